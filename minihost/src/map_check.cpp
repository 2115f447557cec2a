/*
 * Checks the texture map settings of a scene description against the parameter block that the
 * map's class describes. Faults that belong to the scene throw a SceneError with a place in the
 * file; a class whose block lacks what minihost expects throws a runtime_error instead. A scene
 * without texture maps passes before the class is looked up.
 */
#include "map_check.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "scene_error.h"
#include "texture_map_class.h"
#include "value_text.h"

namespace {

ParamBlockDesc2& MapBlockDesc(ClassDesc2& desc) {
  ParamBlockDesc2* block = desc.GetParamBlockDescByID(kTextureMapBlockID);
  if (block == nullptr)
    throw std::runtime_error("the texture map class has no parameter block description");
  return *block;
}

void CheckSetting(const std::string& file, ParamBlockDesc2& block, const MapSettingDescription& s) {
  const MapSetting* setting = FindMapSetting(s.name);
  // Found by id, then confirmed by internal name, so a block that uses the id for another
  // parameter is refused instead of lending its range.
  const ParamDef* def = setting != nullptr ? block.GetParamDef(setting->id) : nullptr;
  if (def == nullptr || def->internalName == nullptr || s.name != def->internalName) {
    throw std::runtime_error("the texture map's block has no parameter \"" + s.name + "\"");
  }
  if (!def->range.present) return;
  const double lo = def->range.low.number;
  const double hi = def->range.high.number;
  // Both ends are allowed: with a range of 0 to 1, 1 passes and 1.5 throws.
  if (s.value < lo || s.value > hi) {
    char range[64];
    std::snprintf(range, sizeof range, "%g to %g", lo, hi);
    throw SceneError(file, s.pointer,
                     "the value " + ShortestText(s.value) + " is outside the range " + range +
                         " of the texture map's \"" + s.name + "\"");
  }
}

}  // namespace

void CheckMapsAgainstModule(const SceneDescription& scene) {
  if (scene.textureMaps.empty()) return;
  ClassDesc2* desc = FindTextureMapDesc();
  if (desc == nullptr) {
    throw SceneError(
        scene.file, scene.textureMaps.front().pointer,
        "no loaded module offers the texture map class " + ClassIdText(kTextureMapClassID));
  }
  ParamBlockDesc2& block = MapBlockDesc(*desc);
  for (const TextureMapDescription& map : scene.textureMaps) {
    for (const MapSettingDescription& s : map.settings) CheckSetting(scene.file, block, s);
  }
}
