/*
 * Builds each described texture map and stores it by name in SceneMaps. MakeTextureMap creates the
 * map through the class registry, writes its settings into parameter block 0, then passes on its
 * markers and fills their sub-maps. Until it returns, an UnfinishedMap owns the new map, so a
 * throw at a later step deletes it. After that, SceneMaps::Add takes the map as a reference.
 */
#include "texture_map_builder.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "host/paramblock.h"
#include "host/shading.h"
#include "marker_chunk.h"
#include "texture_map_class.h"

namespace {

Texmap* MakeMap() {
  Animatable* made = GetClassRegistry().CreateInstance(TEXMAP_CLASS_ID, kTextureMapClassID);
  Texmap* map = dynamic_cast<Texmap*>(made);
  if (map == nullptr) {
    if (made != nullptr) made->DeleteThis();
    throw std::runtime_error("the texture map class's Create gave no texture map");
  }
  return map;
}

// The name must be one from the settings table. The casts pick the SetValue overload: a Number
// goes in as float, an Integer or Boolean as int, so a Boolean held as 1.0 arrives as 1.
void SetSetting(IParamBlock2* pblock, const MapSettingDescription& s) {
  const MapSetting* setting = FindMapSetting(s.name);
  const BOOL set = setting->kind == SettingKind::Number
                       ? pblock->SetValue(setting->id, 0, static_cast<float>(s.value))
                       : pblock->SetValue(setting->id, 0, static_cast<int>(s.value));
  if (!set) throw std::runtime_error("the texture map's block refused \"" + s.name + "\"");
}

// The map sorts its markers once loaded; handing them over sorted keeps the described marker
// that each sub-map belongs to.
std::vector<std::size_t> ByPosition(const std::vector<MarkerDescription>& markers) {
  std::vector<std::size_t> order(markers.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return markers[a].pos < markers[b].pos; });
  return order;
}

Texmap* ConstantMap(const std::optional<Rgba>& c) {
  if (!c) return nullptr;
  return new ConstantTexmap(AColor((*c)[0], (*c)[1], (*c)[2], (*c)[3]));
}

void GiveMarkers(Texmap* map, const TextureMapDescription& d) {
  const std::vector<std::size_t> order = ByPosition(d.markers);
  std::vector<MarkerDescription> sorted;
  std::size_t active = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    sorted.push_back(d.markers[order[k]]);
    // The active index counts described markers, so it has to follow the sort: with positions 0.8
    // and 0.2 and marker 0 active, order is {1, 0} and active becomes 1.
    if (order[k] == d.activeMarker) active = k;
  }
  LoadMarkers(map, sorted, active);
  // Two sub-maps per marker are expected, so 3 markers need 6; with another count the indices
  // below would not match the markers.
  if (map->NumSubTexmaps() != static_cast<int>(2 * sorted.size())) {
    throw std::runtime_error("the texture map \"" + d.name + "\" did not keep its " +
                             std::to_string(sorted.size()) + " markers");
  }
  // Marker k's base map is sub-map 2k, its transparency map 2k + 1.
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    if (Texmap* base = ConstantMap(sorted[k].baseMap))
      map->SetSubTexmap(static_cast<int>(2 * k), base);
    if (Texmap* tr = ConstantMap(sorted[k].transparencyMap))
      map->SetSubTexmap(static_cast<int>(2 * k + 1), tr);
  }
}

// Deletes a map that could not be finished.
struct UnfinishedMap {
  Texmap* map;
  ~UnfinishedMap() {
    if (map != nullptr) map->DeleteMe();
  }
};

Texmap* MakeTextureMap(const TextureMapDescription& d) {
  UnfinishedMap made{MakeMap()};
  IParamBlock2* pblock = made.map->GetParamBlock(0);
  if (pblock == nullptr) throw std::runtime_error("the texture map has no parameter block");
  for (const MapSettingDescription& s : d.settings) SetSetting(pblock, s);
  if (!d.markers.empty()) GiveMarkers(made.map, d);
  // Emptying the guard hands the finished map to the caller; otherwise the guard's destructor
  // would delete the map being returned.
  return std::exchange(made.map, nullptr);
}

}  // namespace

void SceneMaps::Add(const std::string& name, Texmap* map) {
  // The empty slot comes first, because NumRefs counts maps_ and SetReference writes into a slot
  // that must already exist.
  maps_.emplace_back(name, nullptr);
  ReplaceReference(NumRefs() - 1, map);
}

RefTargetHandle SceneMaps::GetReference(int i) {
  return maps_[static_cast<size_t>(i)].second;
}

void SceneMaps::SetReference(int i, RefTargetHandle rtarg) {
  maps_[static_cast<size_t>(i)].second = static_cast<Texmap*>(rtarg);
}

Texmap* SceneMaps::at(const std::string& name) const {
  for (const auto& [n, map] : maps_) {
    if (n == name) return map;
  }
  throw std::out_of_range("no texture map is named \"" + name + "\"");
}

void MakeTextureMaps(const SceneDescription& scene, SceneMaps& out) {
  for (const TextureMapDescription& d : scene.textureMaps) out.Add(d.name, MakeTextureMap(d));
}
