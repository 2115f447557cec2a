/*
 * Makes a terrain object through the host's class registry, then copies a TerrainDescription into
 * its parameter block 0. An item's position in its list is the slot used in all the tables that
 * describe it, so a node and its settings stay together under one index. A setting absent from the
 * description is not written, which leaves the block's own value in place. Nothing is rolled back
 * when a write is refused: the exception leaves the earlier values set.
 */
#include "terrain_builder.h"

#include <stdexcept>

#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "scene_error.h"
#include "terrain_class.h"

namespace {

using namespace terrain_param;

// Values are written at time 0. Parameters that are not lists use slot 0.
void SetInt(IParamBlock2* pblock, ParamID id, int value, int slot) {
  if (!pblock->SetValue(id, 0, value, slot)) {
    throw std::runtime_error("the terrain block refused parameter " + std::to_string(id) +
                             " slot " + std::to_string(slot));
  }
}

void SetFloat(IParamBlock2* pblock, ParamID id, float value, int slot) {
  if (!pblock->SetValue(id, 0, value, slot)) {
    throw std::runtime_error("the terrain block refused parameter " + std::to_string(id) +
                             " slot " + std::to_string(slot));
  }
}

// A refused node is reported as a SceneError with its place, unlike a refused number, because the
// description itself can cause it by listing nodes that refer to each other in a circle.
void SetNode(IParamBlock2* pblock, ParamID id, INode* node, int slot, const std::string& file,
             const std::string& place) {
  if (!pblock->SetValue(id, 0, node, slot)) {
    throw SceneError(file, place,
                     std::string("the host refused the reference to \"") + node->GetName() +
                         "\": a terrain cannot list its own node or one that refers back to it");
  }
}

}  // namespace

Object* MakeTerrainObject() {
  Animatable* made = GetClassRegistry().CreateInstance(GEOMOBJECT_CLASS_ID, kTerrainClassID);
  // The cast gives null both for a null instance and for one that is not an Object. The second
  // case still has an instance to delete, hence the inner test.
  Object* obj = dynamic_cast<Object*>(made);
  if (obj == nullptr) {
    if (made != nullptr) made->DeleteThis();
    throw std::runtime_error("the terrain object class's Create gave no object");
  }
  return obj;
}

void FillTerrain(Object* terrain, const TerrainDescription& d, const std::string& file,
                 const std::map<std::string, INode*>& byName) {
  // The node lookups below use at(), which throws std::out_of_range for a name missing from the
  // map, so byName must already hold the nodes the terrain refers to.
  IParamBlock2* pblock = terrain->GetParamBlock(0);
  if (pblock == nullptr) throw std::runtime_error("the terrain object has no parameter block");
  // For a description that came from ReadTerrain the integer casts here and below lose nothing, as
  // its reader keeps these values within 32 bits.
  if (d.iterations) SetInt(pblock, kInterations, static_cast<int>(*d.iterations), 0);
  if (d.splineId) SetInt(pblock, kSplineId, static_cast<int>(*d.splineId), 0);
  for (std::size_t i = 0; i < d.splines.size(); ++i) {
    // For splines ["A", "B"], node "B" goes into slot 1, and a refusal of it is reported at the
    // terrain's pointer followed by "/splines/1".
    SetNode(pblock, kSplineNode, byName.at(d.splines[i]), static_cast<int>(i), file,
            d.pointer + "/splines/" + std::to_string(i));
  }
  for (std::size_t i = 0; i < d.inserts.size(); ++i) {
    const InsertDescription& insert = d.inserts[i];
    const int slot = static_cast<int>(i);
    SetNode(pblock, kInsertNode, byName.at(insert.node), slot, file, insert.pointer + "/node");
    if (insert.id) SetInt(pblock, kInsertId, static_cast<int>(*insert.id), slot);
    if (insert.type) SetInt(pblock, kInsertType, *insert.type, slot);
    if (insert.split) SetInt(pblock, kInsertSplit, *insert.split, slot);
  }
  for (std::size_t i = 0; i < d.platforms.size(); ++i) {
    const PlatformDescription& p = d.platforms[i];
    const int slot = static_cast<int>(i);
    SetNode(pblock, kPlatformNode, byName.at(p.node), slot, file, p.pointer + "/node");
    if (p.slopeUp) SetFloat(pblock, kSlopeUp, *p.slopeUp, slot);
    if (p.slopeDown) SetFloat(pblock, kSlopeDown, *p.slopeDown, slot);
    if (p.platformId) SetInt(pblock, kPlatformId, static_cast<int>(*p.platformId), slot);
    if (p.slopeUpId) SetInt(pblock, kSlopeUpId, static_cast<int>(*p.slopeUpId), slot);
    if (p.slopeDownId) SetInt(pblock, kSlopeDownId, static_cast<int>(*p.slopeDownId), slot);
  }
  // These three apply to the terrain as a whole; the zones below have a channel, width and angle
  // of their own, stored in separate tables by slot.
  if (d.uvwChannel) SetInt(pblock, kMapCh, static_cast<int>(*d.uvwChannel), 0);
  if (d.uvwWidth) SetFloat(pblock, kWidth, *d.uvwWidth, 0);
  if (d.uvwAngle) SetFloat(pblock, kGlobalAngle, *d.uvwAngle, 0);
  for (std::size_t i = 0; i < d.uvwZones.size(); ++i) {
    const UvwZoneDescription& z = d.uvwZones[i];
    const int slot = static_cast<int>(i);
    SetNode(pblock, kUvwNode, byName.at(z.node), slot, file, z.pointer + "/node");
    if (z.channel) SetInt(pblock, kZoneChannel, static_cast<int>(*z.channel), slot);
    if (z.width) SetFloat(pblock, kZoneWidth, *z.width, slot);
    if (z.outline) SetFloat(pblock, kZoneOutline, *z.outline, slot);
    if (z.angle) SetFloat(pblock, kZoneAngle, *z.angle, slot);
  }
}
