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

// Step 1: the per-frame update of every distinct map, on the calling thread.
void UpdateMaps(const std::vector<Texmap*>& maps, TimeValue t) {
  for (Texmap* map : maps) {
    // A fresh interval for each map, so nothing carries over from one map to the next.
    Interval valid = FOREVER;
    map->Update(t, valid);
  }
}

// What every shading thread reads of the frame.
struct Frame {
  // Borrowed from the caller of RenderTopView, so the list must outlive the frame.
  const std::vector<RenderItem>* items = nullptr;
  std::vector<Matrix3> worldToObject;  // per item
  // One per pixel, row by row; a negative item marks a pixel that no node covers.
  std::vector<SurfaceSample> samples;
  TopCamera camera;
  TimeValue time = 0;
  bool bump = false;
};

// Step 2: every node evaluated and drawn before any thread starts.
Frame SeeFrame(const std::vector<RenderItem>& items, const RenderSettings& s, TimeValue t) {
  Frame frame;
  frame.items = &items;
  frame.time = t;
  frame.bump = s.bump;
  std::vector<WorldMesh> meshes;
  for (const RenderItem& item : items) {
    meshes.push_back(WorldMeshOf(item.node, t));
    frame.worldToObject.push_back(Inverse(item.node->GetObjectTM(t)));
  }
  // The camera is fitted to all meshes together, so drawing has to wait for a second loop.
  frame.camera = FitTopCamera(meshes, s.width, s.height);
  frame.samples.assign(static_cast<size_t>(s.width) * s.height, SurfaceSample());
  for (size_t i = 0; i < meshes.size(); ++i) {
    // The index i is stored as the sample's item and later selects both the render item and its
    // worldToObject matrix, so the three lists must keep the same order.
    RasteriseTopView(meshes[i], static_cast<int>(i), frame.camera, frame.samples);
  }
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

// Step 3: rows handed out one at a time; each thread has its own shade context.
void ShadeRows(const Frame& frame, std::atomic<int>& nextRow, RenderImage& image) {
  ShadeContext sc;
  // The atomic increment gives each row to one thread, so no two write the same pixel. With 3 rows
  // and 2 threads, they take rows 0 and 1, the first to finish takes row 2, and the values 3 and 4
  // end both loops.
  for (int y = nextRow++; y < image.height(); y = nextRow++) {
    for (int x = 0; x < image.width(); ++x) {
      const SurfaceSample& s = frame.samples[static_cast<size_t>(y) * image.width() + x];
      // Uncovered pixels keep the value the image was created with.
      if (s.item >= 0) image.at(x, y) = ShadePixel(frame, s, sc);
    }
  }
}

RenderImage ShadeFrame(const Frame& frame, int threads) {
  RenderImage image(frame.camera.width, frame.camera.height);
  std::atomic<int> nextRow{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) {
    // Capturing by reference works because every thread is joined before these locals go out of
    // scope.
    workers.emplace_back([&] {
      // An exception leaving a thread's function would terminate the whole program, so it is
      // caught here and carried to the calling thread.
      try {
        ShadeRows(frame, nextRow, image);
      } catch (...) {
        std::lock_guard<std::mutex> lock(failureMutex);
        // Only the first failure is kept.
        if (!failure) failure = std::current_exception();
        // Moving the counter to the end makes the other threads stop after their current row.
        nextRow = image.height();
      }
    });
  }
  // Step 4: every thread joined before the next frame's update.
  for (std::thread& w : workers) w.join();
  // Rethrown only after all joins, as destroying a joinable thread also terminates the program.
  if (failure) std::rethrow_exception(failure);
  return image;
}

}  // namespace

int DefaultRenderThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  // The library returns 0 when it cannot tell the number of processors.
  if (n == 0) return 1;
  return static_cast<int>(std::min<unsigned>(n, RenderSettings::kMaxThreads));
}

// Returns one image per entry of settings.times, in that order; an exception from any frame
// discards them all.
std::vector<RenderImage> RenderTopView(const std::vector<RenderItem>& items,
                                       const RenderSettings& settings) {
  CheckSettings(items, settings);
  const int threads = settings.threads == 0 ? DefaultRenderThreads() : settings.threads;
  const std::vector<Texmap*> maps = DistinctMaps(items);
  // Lives until the function is left, by return or exception, so it spans every update and all
  // shading.
  const MapsInRender inRender(maps);
  std::vector<RenderImage> frames;
  for (TimeValue t : settings.times) {
    UpdateMaps(maps, t);
    const Frame frame = SeeFrame(items, settings, t);
    frames.push_back(ShadeFrame(frame, threads));
  }
  return frames;
}
