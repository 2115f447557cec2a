// Mapping generators that turn object-space points into map coordinates.
//
// Stand-in choices:
// - Only the planar type is offered (MAP_PLANAR, 0). A point p of object space goes into mapping
//   space as m = p * tm, and its coordinates are (m.x * utile, m.y * vtile, 0). A set flip
//   negates its coordinate afterwards. cap has no effect on a planar map.
// - With that formula a mapping space whose unit is half a strip's width spans -1 to +1 across
//   the strip, and tiles of 1 / w span w units.
// - A mapper of another type maps every point to (0, 0, 0).
#pragma once

#include <windows.h>

#include "host/geometry.h"

constexpr int MAP_PLANAR = 0;

class UVWMapper {
 public:
  int type = MAP_PLANAR;
  int cap = FALSE;
  float utile = 1.0f, vtile = 1.0f, wtile = 1.0f;
  int uflip = FALSE, vflip = FALSE, wflip = FALSE;
  Matrix3 tm;

  UVWMapper() = default;
  UVWMapper(int type, const Matrix3& tm, int cap = FALSE, float utile = 1.0f, float vtile = 1.0f,
            float wtile = 1.0f, int uflip = FALSE, int vflip = FALSE, int wflip = FALSE)
      : type(type),
        cap(cap),
        utile(utile),
        vtile(vtile),
        wtile(wtile),
        uflip(uflip),
        vflip(vflip),
        wflip(wflip),
        tm(tm) {}

  // The map coordinates of the object-space point p.
  Point3 MapPoint(const Point3& p) const;
};
