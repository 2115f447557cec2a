// Texture maps made the way the host makes any plug-in map: through the descriptor that a loaded
// module registered, with their settings set through the map's parameter block, their markers
// handed over as the map's saved marker chunk and their sub-maps set as the host's
// constant-colour maps.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "scene_description.h"

#include "host/animatable.h"

class Texmap;

// The maps of one run, by name, held as references: a map lives while this or a node holds it,
// so a map no node was given is freed with this.
class SceneMaps : private ReferenceMaker {
 public:
  SceneMaps() = default;
  SceneMaps(const SceneMaps&) = delete;
  SceneMaps& operator=(const SceneMaps&) = delete;

  void Add(const std::string& name, Texmap* map);
  // The map of that name; throws std::out_of_range when there is none.
  Texmap* at(const std::string& name) const;

 private:
  int NumRefs() override { return static_cast<int>(maps_.size()); }
  RefTargetHandle GetReference(int i) override;
  void SetReference(int i, RefTargetHandle rtarg) override;

  std::vector<std::pair<std::string, Texmap*>> maps_;
};

// Every described map; throws std::runtime_error when the class is not offered or the map
// refuses a setting.
void MakeTextureMaps(const SceneDescription& scene, SceneMaps& out);
