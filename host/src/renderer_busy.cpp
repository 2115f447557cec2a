// Which maps renders are shading with, so that the viewport keeps away from them and renders
// that share a map take turns.
#include "renderer_busy.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "host/renderer.h"
#include "host/shading.h"

namespace {

// Recursive: a viewport's request may itself start a render or draw a viewport.
std::recursive_mutex& BusyMutex() {
  static std::recursive_mutex m;
  return m;
}

// One entry per render and map: what the viewport keeps away from.
std::vector<Texmap*>& BusyMaps() {
  static std::vector<Texmap*> maps;
  return maps;
}

// The renders' turns, apart from BusyMutex, so that a render waiting for its turn never holds
// what the viewport or a finishing render needs.
struct Turns {
  std::mutex mutex;
  std::condition_variable freed;
  std::vector<Texmap*> held;     // maps whose render has its turn
  std::vector<Texmap*> shading;  // maps whose frame threads are running
};

Turns& RenderTurns() {
  static Turns turns;
  return turns;
}

bool Holds(const std::vector<Texmap*>& list, Texmap* map) {
  return std::find(list.begin(), list.end(), map) != list.end();
}

void EraseEach(std::vector<Texmap*>& list, const std::vector<Texmap*>& maps) {
  for (Texmap* m : maps) list.erase(std::find(list.begin(), list.end(), m));
}

}  // namespace

MapsInRender::MapsInRender(std::vector<Texmap*> maps) : maps_(std::move(maps)) {
  {
    std::lock_guard<std::recursive_mutex> lock(BusyMutex());
    BusyMaps().insert(BusyMaps().end(), maps_.begin(), maps_.end());
  }
  Turns& turns = RenderTurns();
  std::unique_lock<std::mutex> lock(turns.mutex);
  // All maps at once, so two renders never hold one map each and wait for the other's.
  turns.freed.wait(lock, [&] {
    return std::none_of(maps_.begin(), maps_.end(),
                        [&](Texmap* m) { return Holds(turns.held, m); });
  });
  turns.held.insert(turns.held.end(), maps_.begin(), maps_.end());
}

MapsInRender::~MapsInRender() {
  Turns& turns = RenderTurns();
  {
    std::lock_guard<std::mutex> lock(turns.mutex);
    EraseEach(turns.held, maps_);
  }
  turns.freed.notify_all();
  std::lock_guard<std::recursive_mutex> lock(BusyMutex());
  EraseEach(BusyMaps(), maps_);
}

FrameShading::FrameShading(const std::vector<Texmap*>& maps) : maps_(maps) {
  Turns& turns = RenderTurns();
  std::lock_guard<std::mutex> lock(turns.mutex);
  turns.shading.insert(turns.shading.end(), maps_.begin(), maps_.end());
}

FrameShading::~FrameShading() {
  Turns& turns = RenderTurns();
  std::lock_guard<std::mutex> lock(turns.mutex);
  EraseEach(turns.shading, maps_);
}

void UpdateBetweenFrames(Texmap* map, TimeValue t) {
  if (FrameShadingWith(map)) {
    throw std::logic_error("renderer: a map is updated while a frame's threads shade with it");
  }
  Interval valid = FOREVER;
  map->Update(t, valid);
}

bool FrameShadingWith(Texmap* map) {
  Turns& turns = RenderTurns();
  std::lock_guard<std::mutex> lock(turns.mutex);
  return Holds(turns.shading, map);
}

bool OutsideRenderWith(Texmap* map, const std::function<void()>& use) {
  std::lock_guard<std::recursive_mutex> lock(BusyMutex());
  if (Holds(BusyMaps(), map)) return false;
  use();
  return true;
}
