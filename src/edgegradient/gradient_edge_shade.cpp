// The map's colour, mono and bump evaluations of a shading sample, by the object-space distance
// from the sample's point to the nearest marked edge of its node.
#include "edgegradient/edge_distance_lookup.h"
#include "edgegradient/gradient_edge.h"
#include "host/node.h"

namespace {

// The answers whenever the map cannot or must not measure a distance.
const AColor kZeroColor(0.0f, 0.0f, 0.0f, 0.0f);
const Point3 kZeroVector(0.0f, 0.0f, 0.0f);

void GiveGBufferID(const GradientEdge& map, ShadeContext& sc) {
  if (map.GetGBufID() != 0) sc.SetGBufferID(static_cast<int>(map.GetGBufID()));
}

// The entry to measure sc against; none when the zero result is the answer. Distance is
// compared in double, so the float nearest 0.00001 counts as below.
EdgeDistanceEntry* EntryToMeasure(GradientEdge& map, ShadeContext& sc) {
  if (static_cast<double>(map.conditions.distance) < 0.00001) return nullptr;
  INode* node = sc.Node();
  if (node == nullptr || sc.InMtlEditor()) return nullptr;
  EdgeDistanceEntry* entry = map.FindOrCreateEdgeEntry(node->GetHandle(), sc.CurTime());
  if (entry == nullptr || entry->object == nullptr) return nullptr;
  return entry;
}

float RampPosition(float d, float distance) {
  float t = d / distance;
  if (t > 1.0f) t = 1.0f;
  if (t < 0.0001f) t = 0.0f;
  return t;
}

}  // namespace

EdgeDistanceEntry* GradientEdge::FindOrCreateEdgeEntry(ULONG handle, TimeValue t) {
  return LookUpEdgeCache(edgeCache, cacheLock, conditions, handle, t);
}

AColor GradientEdge::EvalColor(ShadeContext& sc) {
  AColor cached;
  if (sc.GetCache(this, cached)) return cached;
  GiveGBufferID(*this, sc);
  const EdgeDistanceEntry* entry = EntryToMeasure(*this, sc);
  if (entry == nullptr) return kZeroColor;
  const Point3 p = sc.PointTo(sc.P(), REF_OBJECT);
  Point3 q;
  const float d = entry->NearestEdgeDistance(p, q);
  AColor c = ramp.EvalRampColorShaded(RampPosition(d, conditions.distance), sc);
  if (texout != nullptr) c = texout->Filter(c);
  sc.PutCache(this, c);
  return c;
}

float GradientEdge::EvalMono(ShadeContext& sc) {
  const AColor c = EvalColor(sc);
  return (c.r + c.g + c.b) / 3.0f;
}

Point3 GradientEdge::EvalNormalPerturb(ShadeContext& sc) {
  if (!sc.doMaps) return kZeroVector;
  GiveGBufferID(*this, sc);
  const EdgeDistanceEntry* entry = EntryToMeasure(*this, sc);
  if (entry == nullptr) return kZeroVector;
  const Point3 p = sc.PointTo(sc.P(), REF_OBJECT);
  Point3 q;
  const float d = entry->NearestEdgeDistance(p, q);
  // In the object frame, unfiltered and uncached; the ramp clamps t.
  return ramp.EvalRampBump(d / conditions.distance, sc, Normalize(p - q));
}
