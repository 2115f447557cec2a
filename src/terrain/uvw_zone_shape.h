// What the mapping and the outlines share of one UVW zone: its slot read and checked, its
// spline's polylines, and the four outline lines of a polyline.
#pragma once

#include "host/geometry.h"
#include "host/polyshape.h"
#include "terrain/land_params.h"

// A zone slot ready to use: the record, the spline's polylines at time 0 and the spline node's
// object transform.
struct UVWZoneShape {
  UVWZoneRecord record;
  PolyShape shape;
  Matrix3 tm;
};

// False for a free slot, a channel outside 1 to 99, a width, outline or angle that is not
// finite, or a node whose object does not give a spline shape.
bool ReadUVWZoneShape(IParamBlock2* pblock, int slot, UVWZoneShape& zone);

// v in plan (Z = 0), unit length; the zero vector when it has no finite direction.
Point3 PlanNormalize(const Point3& v);
float PlanLength(const Point3& v);

// Appends the four outline lines of line (+hz, -hz, +hw, -hw along each point's corner
// direction), taken through invTM; a polyline of fewer than two points gives them empty and a
// point that is not finite is left out.
void AppendZoneOutlines(PolyShape& outlines, const PolyLine& line, const Matrix3& tm,
                        const Matrix3& invTM, float hz, float hw);
