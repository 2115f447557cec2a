// The ramp control's picture: a column per client pixel in the ramp's colour, the markers'
// triangles over it.
#include <gtest/gtest.h>

#include "gradient_ramp_control_fixture.h"

namespace ramp_control_test {
namespace {

using RampPaint = RampControlFixture;

TEST_F(RampPaint, RampRectangleAndRegisteredClass) {
  const RECT r = GetRampRect(window, ramp.markerWidth);
  EXPECT_EQ(r.left, 4);
  EXPECT_EQ(r.right, 103);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.bottom, kHeight);

  WNDCLASSEXA info{};
  info.cbSize = sizeof(WNDCLASSEXA);
  ASSERT_TRUE(GetClassInfoExA(nullptr, GRADIENT_RAMP_CLASS_NAME, &info));
  EXPECT_EQ(info.style, UINT{CS_VREDRAW | CS_HREDRAW | CS_OWNDC});
  EXPECT_EQ(info.lpfnWndProc, &GradientRampWndProc);
  EXPECT_EQ(info.cbClsExtra, 0);
  EXPECT_EQ(info.cbWndExtra, 0);
  EXPECT_EQ(info.hbrBackground, GetStockObject(NULL_BRUSH));
}

TEST_F(RampPaint, DefaultRampColumnByColumn) {
  struct Case {
    int x, y;
    COLORREF color;
  };
  const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0);
  const Case cases[] = {
      {0, kRow, RGB(0, 0, 0)},
      {3, kRow, RGB(0, 0, 0)},
      {4, kRow, RGB(1, 1, 1)},
      {54, kRow, RGB(126, 126, 126)},
      {57, kRow, RGB(134, 134, 134)},
      {103, kRow, RGB(254, 254, 254)},
      {104, kRow, RGB(255, 255, 255)},
      {106, kRow, RGB(255, 255, 255)},
      {54, 25, green},
      {54, 4, green},
      {54, 21, RGB(126, 126, 126)},
      {4, 25, red},
  };
  Paint();
  for (const Case& c : cases) EXPECT_EQ(PixelAt(c.x, c.y), c.color) << c.x << ", " << c.y;
}

TEST_F(RampPaint, EraseBackgroundPaintsToo) {
  SendMessageA(window, WM_ERASEBKGND, 0, 0);
  EXPECT_EQ(PixelAt(54), RGB(126, 126, 126));
}

TEST_F(RampPaint, PaintingPutsPositionsBackIntoTheRampUnsorted) {
  ramp.markers[1].pos = 1.7f;
  ramp.markers[0].pos = -0.2f;
  Paint();
  EXPECT_EQ(Positions(), (std::vector<float>{0.0f, 1.0f, 1.0f}));
}

// A channel outside 0..1 is clamped, never wrapped: 1.2 would otherwise give 50.
TEST_F(RampPaint, OutOfRangeMarkerColoursAreClamped) {
  ramp.markers[1].reactiveColor = AColor(1.2f, -0.1f, 0.5f, 0.0f);
  Paint();
  EXPECT_EQ(PixelAt(54, 25), RGB(255, 0, 128));
}

TEST_F(RampPaint, LeavesNoDrawingObjectOrContextBehind) {
  const std::size_t objects = Win32LiveGdiObjectCount();
  const std::size_t contexts = Win32OpenDeviceContextCount();
  Paint();
  Win32Click(window, 34, kRow);
  Win32Click(window, 54, kRow, Win32RightButton);
  EXPECT_EQ(Win32LiveGdiObjectCount(), objects);
  EXPECT_EQ(Win32OpenDeviceContextCount(), contexts);
  EXPECT_EQ(Win32RefusedDeleteCount(), 0u);
}

// Without its object the window is an ordinary one: no painting, no edits, nothing posted.
TEST_F(RampPaint, WithoutUserDataEverythingGoesToTheDefault) {
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  const COLORREF before = PixelAt(54);
  Paint();
  Win32Click(window, 34, kRow);
  Win32Click(window, 54, kRow, Win32RightButton);
  EXPECT_EQ(PixelAt(54), before);
  EXPECT_EQ(ramp.markers.size(), 3u);
  EXPECT_TRUE(PostedToParent().empty());
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
}

TEST_F(RampPaint, DeletingTheObjectDetachesAndDestroysTheWindow) {
  delete control;
  control = nullptr;
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace ramp_control_test
