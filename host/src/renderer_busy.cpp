// Which maps renders are shading with, so that the viewport keeps away from them.
#include "renderer_busy.h"

#include <algorithm>
#include <mutex>

#include "host/renderer.h"

namespace {

// Recursive: a viewport's request may itself start a render or draw a viewport.
std::recursive_mutex& BusyMutex() {
  static std::recursive_mutex m;
  return m;
}

// One entry per render and map; renders on other threads may overlap.
std::vector<Texmap*>& BusyMaps() {
  static std::vector<Texmap*> maps;
  return maps;
}

}  // namespace

MapsInRender::MapsInRender(std::vector<Texmap*> maps) : maps_(std::move(maps)) {
  std::lock_guard<std::recursive_mutex> lock(BusyMutex());
  BusyMaps().insert(BusyMaps().end(), maps_.begin(), maps_.end());
}

MapsInRender::~MapsInRender() {
  std::lock_guard<std::recursive_mutex> lock(BusyMutex());
  std::vector<Texmap*>& busy = BusyMaps();
  for (Texmap* m : maps_) busy.erase(std::find(busy.begin(), busy.end(), m));
}

bool OutsideRenderWith(Texmap* map, const std::function<void()>& use) {
  std::lock_guard<std::recursive_mutex> lock(BusyMutex());
  const std::vector<Texmap*>& busy = BusyMaps();
  if (std::find(busy.begin(), busy.end(), map) != busy.end()) return false;
  use();
  return true;
}
