/*
 * Projects points through tm for planar mapping, scaling before flipping; other types yield a
 * default point.
 */
#include "host/uvwmapper.h"

Point3 UVWMapper::MapPoint(const Point3& p) const {
  if (type != MAP_PLANAR) return Point3();
  const Point3 m = p * tm;
  Point3 uvw(m.x * utile, m.y * vtile, 0.0f);
  if (uflip) uvw.x = -uvw.x;
  if (vflip) uvw.y = -uvw.y;
  if (wflip) uvw.z = -uvw.z;
  return uvw;
}
