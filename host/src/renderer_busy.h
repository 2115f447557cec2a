// The maps that renders are shading with (inside the host library only).
#pragma once

#include <vector>

class Texmap;

// Marks maps as in a render for its lifetime, from the first Update to the last join. Waits to
// begin while a viewport is asking one of them for its texture (see OutsideRenderWith).
class MapsInRender {
 public:
  explicit MapsInRender(std::vector<Texmap*> maps);
  MapsInRender(const MapsInRender&) = delete;
  MapsInRender& operator=(const MapsInRender&) = delete;
  ~MapsInRender();

 private:
  std::vector<Texmap*> maps_;
};
