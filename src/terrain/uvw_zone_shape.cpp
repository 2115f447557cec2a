/*
 * Reads a zone slot into checked form and traces the outline lines beside a polyline. The reader
 * rejects unfit records before it asks the node for its polylines. The tracer offsets points in
 * world space and then takes them through invTM.
 */
#include <cmath>

#include "builder/spline_sampling.h"
#include "host/node.h"
#include "numerics/numerics.h"
#include "terrain/uvw_zone_shape.h"
#include "terrain/uvw_zones.h"

namespace {

constexpr int kFirstZoneChannel = 1;
constexpr int kLastZoneChannel = 99;

// A channel past the mesh's channels, or channel 0 with its boundary colours, cannot take a
// strip; values that are not numbers would spread into every face they reach.
bool UsableRecord(const UVWZoneRecord& record) {
  return record.mapChannel >= kFirstZoneChannel && record.mapChannel <= kLastZoneChannel &&
         std::isfinite(record.width) && std::isfinite(record.zone) && std::isfinite(record.angle);
}

void AppendFinite(PolyLine& line, const Point3& p) {
  if (Finite(p)) line.Append(PolyPt(p));
}

}  // namespace

// On false, zone may be partly filled, so its contents count only after true.
bool ReadUVWZoneShape(IParamBlock2* pblock, int slot, UVWZoneShape& zone) {
  if (!ReadUVWZoneRecord(pblock, slot, zone.record)) return false;
  if (!UsableRecord(zone.record)) return false;
  zone.shape.NewShape();
  if (!NodePolyShape(zone.record.node, zone.shape)) return false;
  zone.tm = zone.record.node->GetObjectTM(0);
  return true;
}

void AppendZoneOutlines(PolyShape& outlines, const PolyLine& line, const Matrix3& tm,
                        const Matrix3& invTM, float hz, float hw) {
  PolyLine sides[4];
  const float offsets[4] = {hz, -hz, hw, -hw};
  const int n = line.numPts;
  if (n >= 2) {
    // A closed line visits its first point again: four points give 0, 1, 2, 3, 0, while an open
    // line stops at 3.
    const int last = line.IsClosed() ? n : n - 1;
    for (int i = 0; i <= last; ++i) {
      Matrix3 frame;
      const Point3 corner = PolyLineFrame(line, i % n, tm, frame);
      const Point3 p = frame.GetRow(3);
      // A point without a usable direction has a zero corner, so all four lines pass through the
      // point itself.
      for (int s = 0; s < 4; ++s) AppendFinite(sides[s], (p + offsets[s] * corner) * invTM);
    }
  }
  for (const PolyLine& side : sides) outlines.Append(side);
}
