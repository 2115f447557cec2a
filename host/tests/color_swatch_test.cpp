// The colour swatch: its colour exactly as set, what it tells its parent, and the picker a
// click opens.
#include "host/color_swatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/color_picker.h"

namespace {

struct Notice {
  UINT message;
  int id;
  LPARAM lParam;
  AColor color;  // the swatch's colour as the parent saw it
};

// Static because the window procedure is a free function and can't reach the fixture; tests clear
// it themselves.
std::vector<Notice>& Notices() {
  static std::vector<Notice> notices;
  return notices;
}

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CC_COLOR_CHANGE || message == CC_COLOR_CLOSE) {
    auto* swatch = reinterpret_cast<IColorSwatch*>(lParam);
    // The colour is read while the message is being handled, which shows whether the swatch
    // already holds its new value when the parent is told.
    Notices().push_back({message, LOWORD(wParam), lParam, swatch->GetAColor()});
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class ColorSwatch : public ::testing::Test {
 protected:
  // Window classes are registered once per process, so this runs once for the suite and not for
  // each test.
  static void SetUpTestSuite() {
    RegisterCustomControlClasses();
    WNDCLASSEXA parentClass{};
    parentClass.cbSize = sizeof(WNDCLASSEXA);
    parentClass.lpfnWndProc = ParentProc;
    parentClass.lpszClassName = "SwatchTestParent";
    RegisterClassExA(&parentClass);
  }
  void SetUp() override {
    ClearColorPickerAnswers();
    ClearColorPickerRequests();
    parent = CreateWindowExA(0, "SwatchTestParent", "", WS_VISIBLE, 0, 0, 100, 60, nullptr, nullptr,
                             nullptr, nullptr);
    // For a child window the menu argument carries the control ID, so 284 is what the parent later
    // finds in the low word of wParam.
    window = CreateWindowExA(0, COLORSWATCHWINDOWCLASS, "Color", WS_CHILD | WS_VISIBLE, 5, 5, 32,
                             12, parent, reinterpret_cast<HMENU>(284), nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    swatch = GetIColorSwatch(window, RGB(255, 128, 0), "Color");
    ASSERT_NE(swatch, nullptr);
    // Cleared last, so that anything sent during set-up is not counted by a test.
    Notices().clear();
  }
  void TearDown() override {
    // The swatch is released while its window still exists; destroying the parent then destroys
    // the child window as well.
    ReleaseIColorSwatch(swatch);
    DestroyWindow(parent);
    ClearColorPickerAnswers();
  }

  HWND parent = nullptr;
  HWND window = nullptr;
  IColorSwatch* swatch = nullptr;
};

TEST_F(ColorSwatch, TakesItsFirstColourOverTwoHundredFiftyFive) {
  // Bytes are divided by 255, so 128 becomes about 0.502, and alpha starts at 1 because an RGB
  // value has none.
  EXPECT_EQ(swatch->GetAColor(), AColor(1.0f, 128 / 255.0f, 0.0f, 1.0f));
  EXPECT_EQ(swatch->GetColor(), RGB(255, 128, 0));
  EXPECT_EQ(GetIColorSwatch(parent, 0, "Color"), nullptr);  // not a swatch
}

TEST_F(ColorSwatch, KeepsAnAColorExactlyAndTellsOnlyWhenAsked) {
  const AColor exact(0.123456f, 1.5f, -0.25f, 0.3f);
  // FALSE keeps the parent from being told; the values outside 0 to 1 must come back unchanged.
  swatch->SetAColor(exact, FALSE);
  EXPECT_EQ(swatch->GetAColor(), exact);
  EXPECT_TRUE(Notices().empty());

  const AColor next(0.5f, 0.25f, 0.75f, 0.5f);
  // The setter returns the colour it replaced, here the unclamped one.
  EXPECT_EQ(swatch->SetAColor(next, TRUE), exact);
  ASSERT_EQ(Notices().size(), 1u);  // sent before SetAColor returned
  EXPECT_EQ(Notices()[0].message, CC_COLOR_CHANGE);
  EXPECT_EQ(Notices()[0].id, 284);
  EXPECT_EQ(Notices()[0].lParam, reinterpret_cast<LPARAM>(swatch));
  EXPECT_EQ(Notices()[0].color, next);

  EXPECT_EQ(swatch->SetColor(RGB(0, 0, 255)), next.toRGB());
  // Setting an RGB value puts alpha back to 1, although the colour before it had 0.5.
  EXPECT_EQ(swatch->GetAColor(), AColor(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(ColorSwatch, AClickPicksAColourAndACancelChangesNothing) {
  const AColor picked(0.2f, 0.4f, 0.6f, 0.8f);
  QueueColorPickerAnswer(picked);
  // The point (10, 6) lies inside the 32 x 12 swatch, in its own client coordinates.
  Win32Click(window, 10, 6);
  ASSERT_EQ(ColorPickerRequests().size(), 1u);
  EXPECT_EQ(ColorPickerRequests()[0].title, "Color");
  EXPECT_EQ(ColorPickerRequests()[0].owner, window);
  EXPECT_EQ(ColorPickerRequests()[0].offered, AColor(1.0f, 128 / 255.0f, 0.0f, 1.0f));
  EXPECT_EQ(swatch->GetAColor(), picked);
  // An accepted pick sends two notices, and their order matters: the change first, then the close.
  ASSERT_EQ(Notices().size(), 2u);
  EXPECT_EQ(Notices()[0].message, CC_COLOR_CHANGE);
  EXPECT_EQ(Notices()[0].color, picked);
  EXPECT_EQ(Notices()[1].message, CC_COLOR_CLOSE);
  EXPECT_EQ(Notices()[1].id, 284);

  Notices().clear();
  Win32Click(window, 10, 6);  // nothing queued: the picker cancels
  EXPECT_EQ(ColorPickerRequests().size(), 2u);
  EXPECT_EQ(swatch->GetAColor(), picked);
  // A cancel sends neither notice, so a parent can't rely on CC_COLOR_CLOSE to learn that the
  // picker has gone.
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ColorSwatch, ShowsItsColour) {
  swatch->SetAColor(AColor(0.0f, 1.0f, 0.0f, 1.0f));
  const Win32Picture picture = Win32ComposeWindow(window);
  // Samples the middle of the 32 x 12 window, away from any border.
  EXPECT_EQ(picture.at(16, 6), RGB(0, 255, 0));
}

}  // namespace
