#include "terrain_check.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "scene_error.h"
#include "terrain_class.h"

namespace {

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

  void Range(ParamID id, std::int64_t value, const std::string& place) const {
    const ParamDef& def = Def(id);
    if (!def.range.present) return;
    const double lo = def.range.low.number;
    const double hi = def.range.high.number;
    if (static_cast<double>(value) < lo || static_cast<double>(value) > hi) {
      char range[64];
      std::snprintf(range, sizeof range, "%g to %g", lo, hi);
      throw SceneError(scene.file, place,
                       "the value " + std::to_string(value) + " is outside the range " + range +
                           " of the terrain's \"" + def.internalName + "\"");
    }
  }

  void ListSize(ParamID nodeTable, std::size_t items, const std::string& place) const {
    const ParamDef& def = Def(nodeTable);
    if (items > static_cast<std::size_t>(def.tabSize)) {
      throw SceneError(scene.file, place,
                       "the list has " + std::to_string(items) + " items; the terrain's \"" +
                           def.internalName + "\" list holds at most " + std::to_string(def.tabSize));
    }
  }

  void Terrain(const TerrainDescription& t) const {
    using namespace terrain_param;
    if (t.iterations) Range(kInterations, *t.iterations, t.pointer + "/iterations");
    if (t.splineId) Range(kSplineId, *t.splineId, t.pointer + "/spline_id");
    ListSize(kSplineNode, t.splines.size(), t.pointer + "/splines");
    ListSize(kInsertNode, t.inserts.size(), t.pointer + "/inserts");
    for (const InsertDescription& insert : t.inserts) {
      if (insert.id) Range(kInsertId, *insert.id, insert.pointer + "/id");
    }
  }
};

std::string ClassIdText(const Class_ID& id) {
  char text[48];
  std::snprintf(text, sizeof text, "(0x%08lX, 0x%08lX)", static_cast<unsigned long>(id.PartA()),
                static_cast<unsigned long>(id.PartB()));
  return text;
}

}  // namespace

void CheckTerrainsAgainstModule(const SceneDescription& scene) {
  for (const NodeDescription& node : scene.nodes) {
    const auto* terrain = std::get_if<TerrainDescription>(&node.object);
    if (terrain == nullptr) continue;
    ClassDesc2* desc = FindTerrainDesc();
    if (desc == nullptr) {
      throw SceneError(scene.file, terrain->pointer,
                       "no loaded module offers the terrain object class " + ClassIdText(kTerrainClassID));
    }
    Checker{scene, TerrainBlockDesc(*desc)}.Terrain(*terrain);
  }
}
