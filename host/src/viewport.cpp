// The viewport and its graphics window: projection, line drawing and pick-mode testing.
#include "host/viewport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

std::uint8_t ColorByte(float v) {
  // Written as a negated test so that NaN also becomes 0 and never reaches the rounding. In range,
  // 0.5 gives 127.5, which rounds to 128.
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

bool Finite(const Point3& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool Finite(const Point2& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// One bit per border crossed: 1 left, 2 right, 4 above y0, 8 beyond y1. A corner region sets two,
// and 0 means inside or on the border.
int Outcode(double x, double y, double x0, double y0, double x1, double y1) {
  return (x < x0 ? 1 : 0) | (x > x1 ? 2 : 0) | (y < y0 ? 4 : 0) | (y > y1 ? 8 : 0);
}

// Cuts a-b to the box [x0, x1] x [y0, y1]; false when nothing is left. An end outside is moved
// onto the border it crosses, so far-away ends keep the border coordinate exactly.
bool ClipToBox(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1,
               double y1) {
  int ca = Outcode(ax, ay, x0, y0, x1, y1);
  int cb = Outcode(bx, by, x0, y0, x1, y1);
  // An end may need one move for x and another for y. The round limit ends the loop even if
  // rounding keeps an end outside.
  for (int round = 0; round < 8 && (ca | cb) != 0; ++round) {
    // Both ends lie beyond the same border, so nothing can be left. Passing this test also means
    // that the other end is not beyond the border used below, which keeps the divisors from being
    // zero.
    if ((ca & cb) != 0) return false;
    bool moveA = ca != 0;
    double& px = moveA ? ax : bx;
    double& py = moveA ? ay : by;
    double ox = moveA ? bx : ax, oy = moveA ? by : ay;
    int c = moveA ? ca : cb;
    if ((c & 1) != 0 || (c & 2) != 0) {
      double edge = (c & 1) != 0 ? x0 : x1;
      py = py + (oy - py) * ((edge - px) / (ox - px));
      px = edge;
    } else {
      double edge = (c & 4) != 0 ? y0 : y1;
      px = px + (ox - px) * ((edge - py) / (oy - py));
      py = edge;
    }
    (moveA ? ca : cb) = Outcode(px, py, x0, y0, x1, y1);
  }
  if ((ca | cb) != 0) return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
GraphicsWindow::GraphicsWindow(int width, int height) : image_(width, height) {}

void GraphicsWindow::setTransform(const Matrix3& m) {
  tm_ = m;
  if (recorder_ != nullptr) {
    GwCall c;
    c.kind = GwCall::kTransform;
    c.tm = m;
    recorder_->calls.push_back(std::move(c));
  }
}

void GraphicsWindow::setColor(ColorType t, float r, float g, float b) {
  if (t == LINE_COLOR) lineColor_ = Rgb{ColorByte(r), ColorByte(g), ColorByte(b)};
  if (recorder_ != nullptr) {
    GwCall c;
    c.kind = GwCall::kColor;
    c.colorType = t;
    c.color = Point3(r, g, b);
    recorder_->calls.push_back(std::move(c));
  }
}

void GraphicsWindow::startSegments() {
  inBatch_ = true;
  if (recorder_ != nullptr) {
    GwCall c;
    c.kind = GwCall::kSegments;
    c.bracketed = true;
    recorder_->calls.push_back(std::move(c));
  }
}

void GraphicsWindow::endSegments() {
  // Only a batch that is still the last call is marked as ended. A colour or transform recorded
  // since startSegments has already cut it off.
  if (recorder_ != nullptr && inBatch_ && !recorder_->calls.empty() &&
      recorder_->calls.back().kind == GwCall::kSegments && recorder_->calls.back().bracketed) {
    recorder_->calls.back().ended = true;
  }
  inBatch_ = false;
}

void GraphicsWindow::RecordSegment(const Point3* xyz, int vis) {
  // Once another call has interrupted a bracketed batch, later segments are recorded as separate
  // unbracketed calls, because an unbracketed call is not open for more.
  bool open = inBatch_ && !recorder_->calls.empty() &&
              recorder_->calls.back().kind == GwCall::kSegments &&
              recorder_->calls.back().bracketed && !recorder_->calls.back().ended;
  if (!open) {
    GwCall c;
    c.kind = GwCall::kSegments;
    recorder_->calls.push_back(std::move(c));
  }
  GwCall& batch = recorder_->calls.back();
  batch.segments.push_back({xyz[0], xyz[1]});
  batch.visible.push_back(vis);
}

void GraphicsWindow::segment(Point3* xyz, int vis) {
  // Recorded before the checks, so the recording also holds segments that are invisible or have
  // coordinates that are not finite.
  if (recorder_ != nullptr) RecordSegment(xyz, vis);
  if (!Finite(xyz[0]) || !Finite(xyz[1])) return;
  Point2 a = ObjectToScreen(xyz[0]);
  Point2 b = ObjectToScreen(xyz[1]);
  // Finite object coordinates can still overflow in the transform, so the screen points are
  // checked again.
  if (!Finite(a) || !Finite(b)) return;
  // Picking ignores vis: an invisible segment can be hit although it would not be drawn.
  if ((rndLimits_ & GW_PICK) != 0) {
    PickSegment(a, b);
  } else if (vis != 0) {
    DrawLine(a, b);
  }
}

void GraphicsWindow::DrawLine(Point2 a, Point2 b) {
  double ax = a.x, ay = a.y, bx = b.x, by = b.y;
  // A pixel's margin around the picture keeps the walk short and the edge pixels exact.
  if (!ClipToBox(ax, ay, bx, by, -1.0, -1.0, image_.width() + 1.0, image_.height() + 1.0)) {
    return;
  }
  // Flooring to int is possible only after clipping, which has brought the ends near the picture.
  int x0 = static_cast<int>(std::floor(ax)), y0 = static_cast<int>(std::floor(ay));
  int x1 = static_cast<int>(std::floor(bx)), y1 = static_cast<int>(std::floor(by));
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // Bresenham's walk, with dy kept negative so that one error term serves every direction. From
  // (0,0) to (3,1), err starts at 3 - 1 = 2 and the pixels are (0,0), (1,0), (2,1) and (3,1).
  int err = dx + dy;
  for (;;) {
    image_.set(x0, y0, lineColor_);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void GraphicsWindow::PickSegment(const Point2& a, const Point2& b) {
  // A non-crossing rectangle must hold everything drawn, so one end outside spoils the result for
  // all segments since clearHitCode.
  if (region_.type == RECT_RGN && !region_.crossing) {
    windowTested_ = true;
    if (!HitRegionHolds(region_, a) || !HitRegionHolds(region_, b)) windowOutside_ = true;
    return;
  }
  double d = 0.0;
  if (!HitRegionReachesSegment(region_, a, b, &d)) return;
  // The nearest hit wins; hitDistance_ means nothing until hit_ is set, so the first hit is taken
  // whatever its distance.
  if (!hit_ || d < hitDistance_) hitDistance_ = d;
  hit_ = true;
}

void GraphicsWindow::setHitRegion(HitRegion* rgn) {
  // The region is copied, so the caller's may go away; null keeps the current region.
  if (rgn != nullptr) region_ = *rgn;
}

// Results add up over segments, so this has to run before each object that is tested on its own.
void GraphicsWindow::clearHitCode() {
  hit_ = false;
  hitDistance_ = 0.0;
  windowTested_ = false;
  windowOutside_ = false;
}

BOOL GraphicsWindow::checkHitCode() const {
  if (region_.type == RECT_RGN && !region_.crossing) {
    // Without a tested segment there is no hit, so an object that draws nothing is not selected by
    // a window.
    return windowTested_ && !windowOutside_ ? TRUE : FALSE;
  }
  return hit_ ? TRUE : FALSE;
}

DWORD GraphicsWindow::getHitDistance() const {
  // Also the answer for a non-crossing rectangle, which never sets hit_.
  if (!hit_) return 0;
  return static_cast<DWORD>(std::lround(hitDistance_));
}

void GraphicsWindow::SetView(double scale, double offsetX, double offsetY) {
  scale_ = scale;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
}

// Screen y grows downwards while world y grows upwards, hence the minus sign for y.
Point2 GraphicsWindow::WorldToScreen(const Point3& world) const {
  return Point2(static_cast<float>(offsetX_ + scale_ * world.x),
                static_cast<float>(offsetY_ - scale_ * world.y));
}

void GraphicsWindow::RecordRender(GwCall::Kind kind, int flags, const RECT* rp, int numMat) {
  if (recorder_ == nullptr) return;
  GwCall c;
  c.kind = kind;
  c.flags = flags;
  c.hasRect = rp != nullptr;
  if (rp != nullptr) c.rect = *rp;
  c.numMat = numMat;
  recorder_->calls.push_back(std::move(c));
}

void GraphicsWindow::RecordSelect(int abortOnHit, int numMat, int result) {
  if (recorder_ == nullptr) return;
  GwCall c;
  c.kind = GwCall::kMeshSelect;
  c.flags = abortOnHit;
  c.numMat = numMat;
  c.result = result;
  recorder_->calls.push_back(std::move(c));
}

// ---------------------------------------------------------------------------------------------
namespace {

// Returns the side so that it can run in the initializer list, where a bad size throws before the
// window and its image are built.
int CheckedSide(int side, const char* which) {
  if (side < 1 || side > 16384) {
    throw std::invalid_argument(std::string("ViewExp: ") + which + " " + std::to_string(side) +
                                " is outside 1 to 16384 pixels");
  }
  return side;
}

}  // namespace

ViewExp::ViewExp(int width, int height)
    : gw_(CheckedSide(width, "width"), CheckedSide(height, "height")),
      damage_{0, 0, width - 1, height - 1} {}

// Fits the box and its margin on the tighter side and centres it. For a 200 x 100 picture, a box
// from (0,0) to (10,10) and margin 0.5, pad is 10, scale is min(10, 5) = 5 and both offsets are
// 75, so the box centre (5,5) maps to (100,50).
void ViewExp::FrameBox(const Box3& box, double margin) {
  double cx = 0.0, cy = 0.0, ex = 1.0, ey = 1.0;
  if (!box.IsEmpty()) {
    cx = (static_cast<double>(box.pmin.x) + box.pmax.x) * 0.5;
    cy = (static_cast<double>(box.pmin.y) + box.pmax.y) * 0.5;
    ex = static_cast<double>(box.pmax.x) - box.pmin.x;
    ey = static_cast<double>(box.pmax.y) - box.pmin.y;
    // A flat box, such as a single point, would otherwise give a zero divisor when the margin is
    // zero too.
    if (!(ex > 0.0)) ex = 1.0;
    if (!(ey > 0.0)) ey = 1.0;
  }
  double pad = 2.0 * margin * std::max(ex, ey);
  double scale = std::min(Width() / (ex + pad), Height() / (ey + pad));
  gw_.SetView(scale, Width() * 0.5 - scale * cx, Height() * 0.5 + scale * cy);
}

IPoint2 ViewExp::MapWorldToPixel(const Point3& world) const {
  Point2 s = MapWorldToScreen(world);
  // Far-off points stay far off without leaving int's range.
  auto pixel = [](float v) {
    if (std::isnan(v)) return 0;
    // Floor, not truncation, so -0.5 belongs to pixel -1. The clamp comes before the cast because
    // converting an out-of-range double to int is undefined.
    return static_cast<int>(std::clamp(std::floor(static_cast<double>(v)), -1.0e9, 1.0e9));
  };
  return IPoint2(pixel(s.x), pixel(s.y));
}
