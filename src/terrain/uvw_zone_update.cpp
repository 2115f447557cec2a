// The two zone operations of the terrain object that the "UVWMap" rollout calls.
#include "host/interface.h"
#include "host/node.h"
#include "numerics/numerics.h"
#include "terrain/land_object.h"
#include "terrain/uvw_zone_shape.h"
#include "terrain/uvw_zones.h"

namespace {

// The object's node among the selected nodes of the edited scene; none while no terrain
// object is edited.
INode* SelectedNodeOf(LandObject& object) {
  IObjParam* ip = GetLandEditInterface();
  if (ip == nullptr) return nullptr;
  return LandObject::FindNodeOf(ip->GetRootNode(), &object);
}

Matrix3 NodeTransform(INode* node, TimeValue t) {
  Matrix3 tm;
  tm.IdentityMatrix();
  if (node != nullptr) tm = node->GetObjectTM(t);
  return tm;
}

}  // namespace

void BuildZoneOutlines(LandObject& object) {
  if (object.pblock == nullptr) return;
  const Matrix3 tm = NodeTransform(SelectedNodeOf(object), 0);
  object.zoneOutlines.NewShape();
  Matrix3 invTM;
  if (!InvertTransform(tm, invTM)) return;
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    UVWZoneShape zone;
    if (!ReadUVWZoneShape(object.pblock, slot, zone)) continue;
    const float hw = zone.record.width / 2.0f;
    const float hz = zone.record.zone / 2.0f;
    for (int i = 0; i < zone.shape.numLines; ++i)
      AppendZoneOutlines(object.zoneOutlines, zone.shape[i], zone.tm, invTM, hz, hw);
  }
}

void UpdateUVWZones(LandObject& object, TimeValue t) {
  if (object.pblock == nullptr) return;
  const Matrix3 tm = NodeTransform(SelectedNodeOf(object), t);
  ApplyUVWZones(object.mesh, object.pblock, tm, object.zoneOutlines);
  object.heightLookup.Build(object.mesh);
}

void LandObject::BuildZoneOutlines() {
  ::BuildZoneOutlines(*this);
}

void LandObject::UpdateUVWZones(TimeValue t) {
  ::UpdateUVWZones(*this, t);
}
