/*
 * Resizes the point and line arrays of polylines and shapes, keeping each counter equal to its
 * vector's size, and measures their bounding boxes.
 */
#include "host/polyshape.h"

BOOL PolyLine::SetNumPts(int n, BOOL keep) {
  if (n < 0) return FALSE;
  if (!keep) pts.clear();
  pts.resize(static_cast<size_t>(n));
  numPts = n;
  return TRUE;
}

Box3 PolyLine::GetBoundingBox(const Matrix3* tm) const {
  Box3 box;
  // Each point is transformed before it joins the box, which therefore fits the transformed points
  // closely.
  for (const PolyPt& pt : pts) box += tm ? pt.p * *tm : pt.p;
  return box;
}

BOOL PolyShape::SetNumLines(int n, BOOL keep) {
  if (n < 0) return FALSE;
  if (!keep) lines.clear();
  lines.resize(static_cast<size_t>(n));
  numLines = n;
  return TRUE;
}

Box3 PolyShape::GetBoundingBox(const Matrix3* tm) const {
  Box3 box;
  for (const PolyLine& line : lines) box += line.GetBoundingBox(tm);
  return box;
}
