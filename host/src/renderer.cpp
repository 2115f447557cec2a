// The renderer's frames: maps updated, nodes evaluated and drawn, pixels shaded on threads.
#include "host/renderer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "host/node.h"
#include "host/shading.h"
#include "render_threads.h"
#include "renderer_busy.h"
#include "renderer_raster.h"

namespace {

// Runs before any map or node is touched, so bad settings throw with nothing started. A thread
// count of 0 passes, because RenderTopView replaces it with the default.
void CheckSettings(const std::vector<RenderItem>& items, const RenderSettings& s) {
  auto fail = [](const std::string& what) { throw std::invalid_argument("renderer: " + what); };
  if (s.width < 1 || s.width > RenderSettings::kMaxSide) fail("width must be 1 to 8192");
  if (s.height < 1 || s.height > RenderSettings::kMaxSide) fail("height must be 1 to 8192");
  if (s.threads < 0 || s.threads > RenderSettings::kMaxThreads) fail("threads must be 1 to 256");
  if (s.times.empty()) fail("no frame time given");
  if (items.empty()) fail("no node given");
  for (const RenderItem& item : items) {
    // Tested before the map, since the next message reads the node's name.
    if (item.node == nullptr) fail("a node is none");
    if (item.map == nullptr) fail("node \"" + std::string(item.node->GetName()) + "\" has no map");
  }
}

std::vector<Texmap*> DistinctMaps(const std::vector<RenderItem>& items) {
  std::vector<Texmap*> maps;
  for (const RenderItem& item : items) {
    // Items sharing a map yield it once, so it gets one update per frame; the order of first use
    // is kept.
    if (std::find(maps.begin(), maps.end(), item.map) == maps.end()) maps.push_back(item.map);
  }
  return maps;
}

// Step 1: the per-frame update of every distinct map, on the calling thread while no thread
// shades: the update may empty what the threads read.
void UpdateMaps(const std::vector<Texmap*>& maps, TimeValue t) {
  for (Texmap* map : maps) UpdateBetweenFrames(map, t);
}

// What every shading thread reads of the frame.
struct Frame {
  const std::vector<RenderItem>* items = nullptr;
  std::vector<Matrix3> worldToObject;  // per item
  std::vector<WorldMesh> meshes;       // per item
  TopCamera camera;
  TimeValue time = 0;
  bool bump = false;
};

// Step 2: every node evaluated on the calling thread before any thread starts.
Frame SeeFrame(const std::vector<RenderItem>& items, const RenderSettings& s, TimeValue t) {
  Frame frame;
  frame.items = &items;
  frame.time = t;
  frame.bump = s.bump;
  for (const RenderItem& item : items) {
    frame.meshes.push_back(WorldMeshOf(item.node, t));
    frame.worldToObject.push_back(Inverse(item.node->GetObjectTM(t)));
  }
  frame.camera = FitTopCamera(frame.meshes, s.width, s.height);
  for (WorldMesh& mesh : frame.meshes) ProjectFaceRows(mesh, frame.camera);
  return frame;
}

AColor ShadePixel(const Frame& frame, const SurfaceSample& s, ShadeContext& sc) {
  const RenderItem& item = (*frame.items)[static_cast<size_t>(s.item)];
  // The context is reused from pixel to pixel, so its cache is cleared before the new values go
  // in; otherwise results of the previous pixel could be taken for this one.
  sc.ClearCache();
  sc.node = item.node;
  sc.curTime = frame.time;
  sc.inMtlEditor = FALSE;
  sc.doMaps = TRUE;
  sc.gbufferID = 0;
  // The point is given relative to the camera, and cameraToWorld adds the position back: world (5,
  // 0, 0) seen from (5, 0, 100) becomes (0, 0, -100).
  sc.point = s.point - frame.camera.position;
  sc.cameraToWorld = TransMatrix(frame.camera.position);
  sc.worldToObject = frame.worldToObject[static_cast<size_t>(s.item)];
  // Without bump the map's colour is the result. With it the colour is not evaluated, and the
  // perturbed normal is shown as grey under a fixed light.
  if (!frame.bump) return item.map->EvalColor(sc);
  static const Point3 light = Normalize(Point3(0.3f, 0.5f, 1.0f));
  const Point3 n = Normalize(s.normal + item.map->EvalNormalPerturb(sc));
  // A normal turned away from the light gives a negative value, which becomes black.
  const float grey = std::max(0.0f, n % light);
  return AColor(grey, grey, grey, 1.0f);
}

// Step 3: threads take bands of rows in turn; each draws every node into its band, in the
// nodes' order, then shades the band with a shade context of its own. A failure elsewhere
// stops the thread before its next band.
struct Bands {
  int rows = 1;   // of each band but the last
  int count = 1;  // bands in the picture
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
};

void DrawAndShadeBands(const Frame& frame, Bands& bands, RenderImage& image) {
  const int width = image.width();
  ShadeContext sc;
  std::vector<SurfaceSample> samples;
  for (int b = bands.next++; b < bands.count && !bands.stop; b = bands.next++) {
    const RowBand band{b * bands.rows, std::min(bands.rows, image.height() - b * bands.rows)};
    samples.assign(static_cast<size_t>(band.count) * width, SurfaceSample());
    for (size_t i = 0; i < frame.meshes.size(); ++i) {
      RasteriseTopView(frame.meshes[i], static_cast<int>(i), frame.camera, band, samples);
    }
    for (int k = 0; k < band.count; ++k) {
      for (int x = 0; x < width; ++x) {
        const SurfaceSample& s = samples[static_cast<size_t>(k) * width + x];
        image.at(x, band.first + k) = s.item >= 0 ? ShadePixel(frame, s, sc) : AColor();
      }
    }
  }
}

RenderImage ShadeFrame(const Frame& frame, const std::vector<Texmap*>& maps, int threads) {
  // Every pixel is written by the band that holds its row.
  RenderImage image = RenderImage::Unset(frame.camera.width, frame.camera.height);
  // About eight bands a thread: small enough to share out evenly, few enough that going over
  // every face once a band stays cheap.
  Bands bands;
  bands.rows = std::max(1, (image.height() + 8 * threads - 1) / (8 * threads));
  bands.count = (image.height() + bands.rows - 1) / bands.rows;
  std::exception_ptr failure;
  std::mutex failureMutex;
  const FrameShading shading(maps);
  RunOnRenderThreads(std::min(threads, bands.count), [&] {
    try {
      DrawAndShadeBands(frame, bands, image);
    } catch (...) {
      std::lock_guard<std::mutex> lock(failureMutex);
      if (!failure) failure = std::current_exception();
      bands.stop = true;
    }
  });
  // Step 4: every thread done with the frame before the next frame's update.
  if (failure) std::rethrow_exception(failure);
  return image;  // the frame's shading ends when its last thread is done
}

}  // namespace

int DefaultRenderThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  // The library returns 0 when it cannot tell the number of processors.
  if (n == 0) return 1;
  return static_cast<int>(std::min<unsigned>(n, RenderSettings::kMaxThreads));
}

void RenderTopView(const std::vector<RenderItem>& items, const RenderSettings& settings,
                   const FrameSink& onFrame) {
  CheckSettings(items, settings);
  const int threads = settings.threads == 0 ? DefaultRenderThreads() : settings.threads;
  const std::vector<Texmap*> maps = DistinctMaps(items);
  const MapsInRender inRender(maps);
  for (std::size_t k = 0; k < settings.times.size(); ++k) {
    const TimeValue t = settings.times[k];
    UpdateMaps(maps, t);
    const Frame frame = SeeFrame(items, settings, t);
    onFrame(k, ShadeFrame(frame, maps, threads));
  }
}

std::vector<RenderImage> RenderTopView(const std::vector<RenderItem>& items,
                                       const RenderSettings& settings) {
  std::vector<RenderImage> frames;
  RenderTopView(items, settings,
                [&](std::size_t, RenderImage&& frame) { frames.push_back(std::move(frame)); });
  return frames;
}
