// The terrain object's icon: a square of half-side s in the object's XY plane with a sketch of
// seven contour-like curves inside, so that an object without a surface can be seen and picked.
#pragma once

#include "host/geometry.h"
#include "host/viewport.h"

// One visible segment from a to b.
void DrawSegment(GraphicsWindow* gw, const Point3& a, const Point3& b);
// Ten segments along the quarter ellipse from a to c whose tangents point towards the corner b.
void DrawArcCorner(GraphicsWindow* gw, const Point3& a, const Point3& b, const Point3& c);
// A smooth open curve through the n points (n at least 3).
void DrawRoundedOutline(GraphicsWindow* gw, const Point3* pts, int n);
// The whole icon in gw's current transform and line colour; nothing below s = 0.1.
void DrawDummyIcon(GraphicsWindow* gw, float s);
