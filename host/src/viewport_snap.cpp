// Snapping the mouse to the construction plane.
#include "host/viewport.h"

Point3 ViewExp::SnapPoint(IPoint2 in, IPoint2& out, Matrix3* /*plane*/, DWORD /*flags*/) {
  out = in;
  // Undoes WorldToScreen from the pixel's centre: with scale 5 and x offset 75, pixel 100 gives
  // (100.5 - 75) / 5 = 5.1.
  const double scale = gw_.ViewScale();
  const double sx = in.x + 0.5;
  const double sy = in.y + 0.5;
  const Point3 onPlane(static_cast<float>((sx - gw_.ViewOffsetX()) / scale),
                       static_cast<float>((gw_.ViewOffsetY() - sy) / scale), 0.0f);
  // A hook, when set, decides the final point.
  return snapHook_ ? snapHook_(in, onPlane) : onPlane;
}

void ViewExp::SnapPreview(IPoint2 in, IPoint2& out, Matrix3* /*plane*/, DWORD flags) {
  out = in;
  previews_.push_back(SnapPreviewCall{in, static_cast<int>(flags)});
}
