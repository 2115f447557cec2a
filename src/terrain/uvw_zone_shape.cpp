#include <cmath>

#include "builder/spline_sampling.h"
#include "host/node.h"
#include "terrain/uvw_zone_shape.h"
#include "terrain/uvw_zones.h"

namespace {

constexpr int kFirstZoneChannel = 1;
constexpr int kLastZoneChannel = 99;

bool Finite(const Point3& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool Finite(const Matrix3& m) {
  for (int r = 0; r < 4; ++r)
    if (!Finite(m[r])) return false;
  return true;
}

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

bool ReadUVWZoneShape(IParamBlock2* pblock, int slot, UVWZoneShape& zone) {
  if (!ReadUVWZoneRecord(pblock, slot, zone.record)) return false;
  if (!UsableRecord(zone.record)) return false;
  zone.shape.NewShape();
  if (!NodePolyShape(zone.record.node, zone.shape)) return false;
  zone.tm = zone.record.node->GetObjectTM(0);
  return true;
}

bool InvertTransform(const Matrix3& m, Matrix3& inv) {
  const float det = m[0] % (m[1] ^ m[2]);
  if (det == 0.0f || !std::isfinite(det) || !Finite(m)) return false;
  const Matrix3 result = Inverse(m);
  if (!Finite(result)) return false;
  inv = result;
  return true;
}

void AppendZoneOutlines(PolyShape& outlines, const PolyLine& line, const Matrix3& tm,
                        const Matrix3& invTM, float hz, float hw) {
  PolyLine sides[4];
  const float offsets[4] = {hz, -hz, hw, -hw};
  const int n = line.numPts;
  if (n >= 2) {
    const int last = line.IsClosed() ? n : n - 1;
    for (int i = 0; i <= last; ++i) {
      Matrix3 frame;
      const Point3 corner = PolyLineFrame(line, i % n, tm, frame);
      const Point3 p = frame.GetRow(3);
      for (int s = 0; s < 4; ++s) AppendFinite(sides[s], (p + offsets[s] * corner) * invTM);
    }
  }
  for (const PolyLine& side : sides) outlines.Append(side);
}
