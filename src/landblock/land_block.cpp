#include "landblock/land_block.h"

#include "host/node.h"
#include "host/paramblock.h"

namespace {

INode* SlotNode(IParamBlock2* pblock, ParamID id, int slot) {
  if (pblock == nullptr || slot < 0 || slot >= kLandListSlots) return nullptr;
  INode* node = nullptr;
  if (!pblock->GetValue(id, 0, node, FOREVER, slot)) return nullptr;
  return node;
}

template <typename T>
void ReadSlot(IParamBlock2* pblock, ParamID id, int slot, T& value) {
  // A failed read leaves the record's default.
  pblock->GetValue(id, 0, value, FOREVER, slot);
}

}  // namespace

bool ReadSplineRecord(IParamBlock2* pblock, int slot, SplineRecord& record) {
  record = SplineRecord{};
  record.slot = slot;
  record.node = SlotNode(pblock, land_spline_node, slot);
  return record.node != nullptr;
}

bool ReadPlatformRecord(IParamBlock2* pblock, int slot, PlatformRecord& record) {
  record = PlatformRecord{};
  record.slot = slot;
  record.node = SlotNode(pblock, land_platform_node, slot);
  if (record.node == nullptr) return false;
  ReadSlot(pblock, land_slope_up, slot, record.slopeUp);
  ReadSlot(pblock, land_slope_down, slot, record.slopeDown);
  ReadSlot(pblock, land_platform_id, slot, record.platformId);
  ReadSlot(pblock, land_slopeup_id, slot, record.slopeUpId);
  ReadSlot(pblock, land_slopedown_id, slot, record.slopeDownId);
  return true;
}

bool ReadInsertRecord(IParamBlock2* pblock, int slot, InsertRecord& record) {
  record = InsertRecord{};
  record.slot = slot;
  record.node = SlotNode(pblock, land_insert_node, slot);
  if (record.node == nullptr) return false;
  ReadSlot(pblock, land_insert_id, slot, record.id);
  ReadSlot(pblock, land_insert_type, slot, record.type);
  ReadSlot(pblock, land_insert_split, slot, record.split);
  return true;
}

bool ReadUVWZoneRecord(IParamBlock2* pblock, int slot, UVWZoneRecord& record) {
  record = UVWZoneRecord{};
  record.slot = slot;
  record.node = SlotNode(pblock, land_uvw_node, slot);
  if (record.node == nullptr) return false;
  ReadSlot(pblock, land_map_ch, slot, record.mapChannel);
  ReadSlot(pblock, land_uvw_width, slot, record.width);
  ReadSlot(pblock, land_uvw_zone, slot, record.zone);
  ReadSlot(pblock, land_uvw_angle, slot, record.angle);
  return true;
}
