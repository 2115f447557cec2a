// The material editor's sample slot.
#include <stdexcept>
#include <vector>

#include "host/renderer.h"
#include "host/shading.h"
#include "renderer_busy.h"

RenderImage RenderMtlEditorSample(Texmap* map, int size, TimeValue t) {
  if (map == nullptr) throw std::invalid_argument("renderer: no map for the sample slot");
  if (size < 1 || size > RenderSettings::kMaxSide) {
    throw std::invalid_argument("renderer: sample size must be 1 to 8192");
  }
  // Must outlive shading, which keeps a reference to this vector.
  const std::vector<Texmap*> maps{map};
  const MapsInRender inRender(maps);
  // Has to precede the FrameShading mark, because UpdateBetweenFrames throws while the map is
  // marked.
  UpdateBetweenFrames(map, t);
  RenderImage image(size, size);
  const FrameShading shading(maps);
  ShadeContext sc;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      sc.ClearCache();
      sc.node = nullptr;
      sc.inMtlEditor = TRUE;
      sc.curTime = t;
      // Pixel centres with y upwards: at size 4, the top left pixel is (0.125, 0.875).
      sc.point = Point3((x + 0.5f) / size, 1.0f - (y + 0.5f) / size, 0.0f);
      image.at(x, y) = map->EvalColor(sc);
    }
  }
  return image;
}
