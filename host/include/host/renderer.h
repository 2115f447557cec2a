// The host's renderer: a top view of one or more nodes, each shaded by its texture map, on
// several threads.
//
// Stand-in choices:
// - The camera is orthographic and looks down -Z: the picture's X runs along world X and its Y
//   along world Y (up in the picture). It is fitted to the nodes' world bounding box with a
//   margin of 5% of the larger side on every side, with square pixels, and sits above the box.
//   Camera space is world space moved so that the camera is at its origin.
// - Each node's world-state object, made a triangle mesh when it is not one, is rasterised at
//   pixel centres; the highest surface wins, and of equal heights the first drawn (nodes in the
//   order given, faces in order).
// - Each frame calls Update once for every distinct map on the calling thread, evaluates every
//   node, then draws and shades the picture on the threads asked for, each taking bands of rows
//   in turn, all of them done before the next frame. The threads are kept between frames and
//   renders. Every thread owns its shade context and resets it for every pixel, so the picture
//   is the same for any thread count. Uncovered pixels stay transparent.
// - A map's Update runs only while no thread of a frame shades with it, so it may empty caches
//   that shading reads without a lock: renders that share a map take turns (a later one waits
//   to start until the earlier one has ended), and the renderer checks, once per frame, that
//   no frame of the map is shading when it updates the map.
// - The bump mode shades grey by a fixed light (0.3, 0.5, 1, normalised) on the face's world
//   normal plus the map's EvalNormalPerturb as it comes, normalised; alpha 1.
// - From a render's first Update to its last frame's end its maps count as in a render: the
//   viewport asks none of them for its texture then (OutsideRenderWith), and a render waits to
//   start while the viewport is asking one of its maps.
// - Bad settings (a size outside 1 to 8192, threads outside 1 to 256, no times, no node, a node
//   or map that is none) throw std::invalid_argument naming the setting.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/geometry.h"
#include "host/interval.h"

class INode;
class Texmap;

// Leaves the elements that a vector makes without a value unset, for storage whose every
// element is written before it is read.
template <typename T>
struct UnsetAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  UnsetAllocator() = default;
  template <typename U>
  UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// A rendered picture: float RGBA, row 0 at the top.
class RenderImage {
 public:
  using Pixels = std::vector<AColor, UnsetAllocator<AColor>>;
  RenderImage() = default;
  // Transparent black.
  RenderImage(int width, int height);
  // Pixels without a value, for a renderer that writes every one of them.
  static RenderImage Unset(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Throws std::out_of_range outside the picture.
  const AColor& at(int x, int y) const;
  AColor& at(int x, int y);
  const Pixels& pixels() const { return pixels_; }
  bool operator==(const RenderImage& o) const;

  // 8-bit RGBA: each channel clamped to 0 to 1 (not finite: 0), times 255, rounded.
  static BYTE ToByte(float v);
  // Written through a temporary name beside path, then renamed. False with the reason in error;
  // nothing is left behind then.
  bool WritePng(const std::string& path, std::string& error) const;
  // Any PNG, as RGBA with channels / 255. False with the reason in error.
  static bool ReadPng(const std::string& path, RenderImage& out, std::string& error);

 private:
  int width_ = 0;
  int height_ = 0;
  Pixels pixels_;
};

// One node to render and the texture map it is shaded with.
struct RenderItem {
  INode* node = nullptr;
  Texmap* map = nullptr;
};

struct RenderSettings {
  static constexpr int kMaxSide = 8192;
  static constexpr int kMaxThreads = 256;

  int width = 256;
  int height = 256;
  // 0: the machine's hardware threads.
  int threads = 0;
  std::vector<TimeValue> times{0};
  bool bump = false;
};

// The machine's hardware threads, at least 1 and at most RenderSettings::kMaxThreads.
int DefaultRenderThreads();

// Takes frame k (the index into settings.times) as soon as it is shaded, on the calling thread,
// before the next frame is shaded; it must not start a render with the same maps.
using FrameSink = std::function<void(std::size_t k, RenderImage&& frame)>;

// Hands each time's picture to onFrame in the order of settings.times, so that only one frame
// is held at once. An exception from onFrame ends the render.
void RenderTopView(const std::vector<RenderItem>& items, const RenderSettings& settings,
                   const FrameSink& onFrame);
// One picture per time in settings.times.
std::vector<RenderImage> RenderTopView(const std::vector<RenderItem>& items,
                                       const RenderSettings& settings);

// Whether threads of a frame are shading with map now, in any render.
bool FrameShadingWith(Texmap* map);

// Runs use unless a render is shading with map, from any thread; a render with that map waits
// to start until use has returned. Whether use ran.
bool OutsideRenderWith(Texmap* map, const std::function<void()>& use);

// The material editor's sample slot: a size x size square of map shaded with contexts that
// belong to the material editor and have no node, the point running from (0, 0, 0) to
// (1, 1, 0) in every frame. It takes its turn with renders of the same map, as they do. Throws
// std::invalid_argument for a size outside 1 to 8192 or no map.
RenderImage RenderMtlEditorSample(Texmap* map, int size, TimeValue t = 0);
