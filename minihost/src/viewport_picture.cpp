/*
 * Draws the scene into an off-screen view of the described size, then saves that picture as a
 * separate step.
 */
#include "viewport_picture.h"

#include <string>

#include "host/interface.h"
#include "host/viewport.h"
#include "output_error.h"

namespace {

constexpr double kMargin = 0.05;  // of the scene box's larger side, on each side
constexpr Rgb kBackground{40, 40, 48};

}  // namespace

// The view ends with this call, so its image is returned by value.
TopView DrawTopView(Interface* ip, const ViewportDescription& view) {
  ViewExp vpt(view.width, view.height);
  FrameAndDrawScene(*ip, vpt, kMargin, kBackground);
  return vpt.Image();
}

std::filesystem::path WriteTopView(const TopView& picture, const ViewportDescription& view,
                                   const std::filesystem::path& dir) {
  const std::filesystem::path path = dir / view.file;
  std::string error;
  if (!picture.WritePng(path.string(), error)) throw OutputError(error);
  return path;
}
