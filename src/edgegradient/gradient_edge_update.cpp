// The map's update, validity, reset and clone, and the two caches they empty.
#include <mutex>

#include "edgegradient/gradient_edge.h"
#include "edgegradient/gradient_edge_params.h"
#include "numerics/numerics.h"

namespace {

// Any nonzero value becomes 1. The read also narrows valid to the span over which the parameter
// keeps this value.
std::uint8_t ReadBool(IParamBlock2* pb, ParamID id, TimeValue t, Interval& valid) {
  int v = 0;
  pb->GetValue(id, t, v, valid);
  return v != 0 ? 1 : 0;
}

std::int32_t ReadInt(IParamBlock2* pb, ParamID id, TimeValue t, Interval& valid) {
  int v = 0;
  pb->GetValue(id, t, v, valid);
  return v;
}

float ReadFloat(IParamBlock2* pb, ParamID id, TimeValue t, Interval& valid) {
  float v = 0.0f;
  pb->GetValue(id, t, v, valid);
  return v;
}

void UpdateMap(Texmap* map, TimeValue t, Interval& valid) {
  if (map != nullptr) map->Update(t, valid);
}

}  // namespace

void GradientEdge::ReadConditions(TimeValue t) {
  EdgeConditions& c = conditions;
  c.distance = ReadFloat(pblock, ge_distance, t, ivalid);
  c.angle = DegreesToRadians(ReadFloat(pblock, ge_angle, t, ivalid));
  c.selectionOnly = ReadBool(pblock, ge_selection_only, t, ivalid);
  c.smooth = ReadBool(pblock, ge_smooth, t, ivalid);
  c.matId = ReadBool(pblock, ge_matid, t, ivalid);
  c.complanar = ReadBool(pblock, ge_complanar, t, ivalid);
  c.openEdges = ReadBool(pblock, ge_open_edges, t, ivalid);
  c.smoothEq = ReadInt(pblock, ge_smooth_eq, t, ivalid);
  c.matIdEq = ReadInt(pblock, ge_matid_eq, t, ivalid);
  c.conditions = ReadInt(pblock, ge_conditions, t, ivalid);
  c.cMult = ReadInt(pblock, ge_c_mult, t, ivalid);
  c.matIdRange = ReadBool(pblock, ge_matid_range, t, ivalid);
  c.matId1 = ReadInt(pblock, ge_matid1, t, ivalid) - 1;
  c.matId2 = ReadInt(pblock, ge_matid2, t, ivalid) - 1;
}

void GradientEdge::Update(TimeValue t, Interval& valid) {
  // Widened first because everything below only narrows it; starting from NEVER it would stay
  // empty.
  ivalid = FOREVER;
  if (pblock != nullptr) {
    ReadConditions(t);
    // Cached edges were chosen under the previous conditions, so they must go whenever the
    // conditions are read again.
    ClearEdgeCache();
  }
  if (uvGen != nullptr) uvGen->Update(t, ivalid);
  if (texout != nullptr) texout->Update(t, ivalid);
  for (const RampMarker& marker : ramp.markers) {
    UpdateMap(marker.baseMap, t, ivalid);
    UpdateMap(marker.transparentMap, t, ivalid);
  }
  FreeViewportBitmap();
  valid &= ivalid;
}

// Runs a full Update, with its side effects: the edge cache and the viewport texture are dropped
// even when the caller only wants the interval.
Interval GradientEdge::Validity(TimeValue t) {
  Interval valid = FOREVER;
  Update(t, valid);
  return ivalid;
}

void GradientEdge::Reset() {
  if (uvGen != nullptr) {
    uvGen->Reset();
  } else {
    // A missing object is installed through ReplaceReference, not by plain assignment, so that the
    // host's reference system knows of it.
    ReplaceReference(kCoordsRef, GetNewDefaultUVGen());
  }
  if (texout != nullptr) {
    texout->Reset();
  } else {
    ReplaceReference(kOutputRef, GetNewDefaultTextureOutput());
  }
  ReleaseMarkerMaps();
  ramp.ResetMarkers();
  SyncMarkerMapCount();
  ClearEdgeCache();
  ivalid = NEVER;
}

// References are cloned through remap, so an object shared within the cloned set stays shared
// among the copies. The edge cache and viewport texture are not carried over.
RefTargetHandle GradientEdge::Clone(RemapDir& remap) {
  GradientEdge* copy = new GradientEdge;
  static_cast<MtlBase&>(*copy) = *this;
  copy->ReplaceReference(kParamBlockRef, remap.CloneRef(pblock));
  copy->ReplaceReference(kCoordsRef, remap.CloneRef(uvGen));
  copy->ReplaceReference(kOutputRef, remap.CloneRef(texout));
  copy->conditions = conditions;
  copy->ramp.markerWidth = ramp.markerWidth;
  // The new map's default markers carry no maps, so they can go without the owner hook.
  copy->ramp.markers.clear();
  for (const RampMarker& marker : ramp.markers) {
    RampMarker fresh(marker, CopyAsNewMarker{});
    // The copied pointers belong to the source's references. They are emptied so that the copy
    // gets its maps only through ReplaceReference below.
    fresh.baseMap = nullptr;
    fresh.transparentMap = nullptr;
    copy->ramp.markers.push_back(fresh);
  }
  copy->ramp.SetActiveMarker(0);
  // A second pass, because a map reference number addresses a marker that must already exist:
  // marker 2 takes references 7 and 8.
  for (int k = 0; k < NumMarkers(); ++k) {
    const RampMarker& marker = ramp.markers[static_cast<size_t>(k)];
    copy->ReplaceReference(kFirstMarkerMapRef + 2 * k, remap.CloneRef(marker.baseMap));
    copy->ReplaceReference(kFirstMarkerMapRef + 2 * k + 1, remap.CloneRef(marker.transparentMap));
  }
  copy->paramDlg = nullptr;
  copy->ivalid = NEVER;
  copy->ClearEdgeCache();
  copy->FreeViewportBitmap();
  BaseClone(this, copy, remap);
  return copy;
}

void GradientEdge::ClearEdgeCache() {
  // The same lock is handed to LookUpEdgeCache, so clearing cannot overlap a lookup made by a
  // shading thread.
  std::lock_guard<Quillon::CMutex> guard(cacheLock);
  edgeCache.clear();
}

void GradientEdge::FreeViewportBitmap() {
  if (viewportTex != nullptr) {
    viewportTex->DeleteThis();
    viewportTex = nullptr;
  }
  // Set even when no texture was held, so the interval never outlives the texture it describes.
  viewportValid = NEVER;
}
