// The maps that renders are shading with (inside the host library only).
#pragma once

#include <vector>

#include "host/interval.h"

class Texmap;

// Marks maps as in a render for its lifetime, from the first Update to the end of the last frame.
// Waits to begin while a viewport is asking one of them for its texture (see OutsideRenderWith),
// and then while another render holds one of them: a render's Update empties what the other's
// threads read.
class MapsInRender {
 public:
  explicit MapsInRender(std::vector<Texmap*> maps);
  MapsInRender(const MapsInRender&) = delete;
  MapsInRender& operator=(const MapsInRender&) = delete;
  ~MapsInRender();

 private:
  std::vector<Texmap*> maps_;
};

// Marks one frame's maps as shaded from just before its threads start until all are done:
// once a frame, never per sample.
class FrameShading {
 public:
  explicit FrameShading(const std::vector<Texmap*>& maps);
  FrameShading(const FrameShading&) = delete;
  FrameShading& operator=(const FrameShading&) = delete;
  ~FrameShading();

 private:
  const std::vector<Texmap*>& maps_;
};

// A map's Update on the calling thread between frames. Throws std::logic_error when threads of
// a frame are shading with the map, which the renders' turns above rule out.
void UpdateBetweenFrames(Texmap* map, TimeValue t);
