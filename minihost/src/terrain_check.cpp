/*
 * Holds scene descriptions against what the loaded module declares. The nodes are visited in
 * order: a draped node needs the draping class, and a terrain needs its own class, whose block
 * description then supplies the limits for values and list lengths. Because the limits come from
 * the module, none are repeated here. A fault in the description or a class that is not offered
 * throws SceneError with its place, while a block that lacks an expected parameter or description
 * throws std::runtime_error.
 */
#include "terrain_check.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "drape_class.h"
#include "scene_error.h"
#include "terrain_class.h"
#include "value_text.h"

namespace {

// Both members are references, so the scene and the block description must outlive the checker; it
// is used as a temporary within one statement.
struct Checker {
  const SceneDescription& scene;
  ParamBlockDesc2& block;

  const ParamDef& Def(ParamID id) const {
    const ParamDef* def = block.GetParamDef(id);
    if (def == nullptr) {
      throw std::runtime_error("the terrain block has no parameter " + std::to_string(id));
    }
    return *def;
  }

  // value is an integer or a single-precision number, so a double holds it exactly.
  void Range(ParamID id, double value, const std::string& place) const {
    const ParamDef& def = Def(id);
    // A parameter declared without a range takes any value.
    if (!def.range.present) return;
    const double lo = def.range.low.number;
    const double hi = def.range.high.number;
    // Both ends belong to the range: with 0 to 10, the values 0 and 10 pass and 11 is refused.
    if (value < lo || value > hi) {
      char range[64];
      // %g keeps six significant digits, so the limits may appear rounded in the message while the
      // comparison above uses them in full. Two such numbers and " to " fit well within the
      // buffer.
      std::snprintf(range, sizeof range, "%g to %g", lo, hi);
      throw SceneError(scene.file, place,
                       "the value " + ShortestText(value) + " is outside the range " + range +
                           " of the terrain's \"" + def.internalName + "\"");
    }
  }

  template <class T>
  void Optional(ParamID id, const std::optional<T>& value, const std::string& place) const {
    // A setting left out of the description is not checked, and its parameter is not even looked
    // up in the block.
    if (value) Range(id, static_cast<double>(*value), place);
  }

  void Platform(const PlatformDescription& p) const {
    using namespace terrain_param;
    Optional(kSlopeUp, p.slopeUp, p.pointer + "/slope_up");
    Optional(kSlopeDown, p.slopeDown, p.pointer + "/slope_down");
    Optional(kPlatformId, p.platformId, p.pointer + "/platform_id");
    Optional(kSlopeUpId, p.slopeUpId, p.pointer + "/slope_up_id");
    Optional(kSlopeDownId, p.slopeDownId, p.pointer + "/slope_down_id");
  }

  // FillTerrain uses list positions as slots, so a list may be as long as the table but no longer:
  // a table of 20 takes 20 items, in slots 0 to 19, and refuses 21. The test is made on the node
  // table alone, not on the tables that run beside it.
  void ListSize(ParamID nodeTable, std::size_t items, const std::string& place) const {
    const ParamDef& def = Def(nodeTable);
    if (items > static_cast<std::size_t>(def.tabSize)) {
      throw SceneError(scene.file, place,
                       "the list has " + std::to_string(items) + " items; the terrain's \"" +
                           def.internalName + "\" list holds at most " +
                           std::to_string(def.tabSize));
    }
  }

  void Zone(const UvwZoneDescription& z) const {
    using namespace terrain_param;
    Optional(kZoneChannel, z.channel, z.pointer + "/channel");
    Optional(kZoneWidth, z.width, z.pointer + "/width");
    Optional(kZoneOutline, z.outline, z.pointer + "/outline");
    Optional(kZoneAngle, z.angle, z.pointer + "/angle");
  }

  // The order of the checks decides which fault is reported when there are several, since the
  // first one throws. The sizes of the first three lists are tested before the values inside them.
  void Terrain(const TerrainDescription& t) const {
    using namespace terrain_param;
    Optional(kInterations, t.iterations, t.pointer + "/iterations");
    Optional(kSplineId, t.splineId, t.pointer + "/spline_id");
    ListSize(kSplineNode, t.splines.size(), t.pointer + "/splines");
    ListSize(kInsertNode, t.inserts.size(), t.pointer + "/inserts");
    ListSize(kPlatformNode, t.platforms.size(), t.pointer + "/platforms");
    // An insert's type and split are not checked here: the reader limits them to an index into its
    // four type names and to 0 or 1.
    for (const InsertDescription& insert : t.inserts)
      Optional(kInsertId, insert.id, insert.pointer + "/id");
    for (const PlatformDescription& platform : t.platforms) Platform(platform);
    Optional(kMapCh, t.uvwChannel, t.pointer + "/uvw_channel");
    Optional(kWidth, t.uvwWidth, t.pointer + "/uvw_width");
    Optional(kGlobalAngle, t.uvwAngle, t.pointer + "/uvw_angle");
    ListSize(kUvwNode, t.uvwZones.size(), t.pointer + "/uvw_zones");
    for (const UvwZoneDescription& zone : t.uvwZones) Zone(zone);
  }
};

}  // namespace

void CheckTerrainsAgainstModule(const SceneDescription& scene) {
  for (const NodeDescription& node : scene.nodes) {
    // This stands before the terrain test, so it covers draped nodes whatever object they hold.
    if (!node.drape.empty() && FindDrapeDesc() == nullptr) {
      throw SceneError(
          scene.file, node.pointer + "/drape",
          "no loaded module offers the draping modifier class " + ClassIdText(kDrapeClassID));
    }
    const auto* terrain = std::get_if<TerrainDescription>(&node.object);
    if (terrain == nullptr) continue;
    // The class is looked up when a terrain is met, so a scene without terrains or drapes passes
    // even with no module loaded.
    ClassDesc2* desc = FindTerrainDesc();
    if (desc == nullptr) {
      throw SceneError(
          scene.file, terrain->pointer,
          "no loaded module offers the terrain object class " + ClassIdText(kTerrainClassID));
    }
    Checker{scene, TerrainBlockDesc(*desc)}.Terrain(*terrain);
  }
}
