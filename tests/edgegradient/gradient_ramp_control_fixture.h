// A ramp control of client size 107 x 30 on a ramp of its own, under a parent that records
// what the control posts. With the default ramp the ramp runs from column 4 to 103 (W = 100),
// column x is p = (x - 4) / 100 and the pick tolerance is 0.08.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "edgegradient/gradient_ramp_control.h"
#include "host/color_picker.h"

namespace ramp_control_test {

constexpr int kWidth = 107;
constexpr int kHeight = 30;
constexpr int kRow = 15;

struct Posted {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

inline std::vector<Posted>& PostedToParent() {
  static std::vector<Posted> posted;
  return posted;
}

inline LRESULT CALLBACK RecordingParentProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  if (message >= WM_USER) {
    PostedToParent().push_back({message, wParam, lParam});
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

inline void RegisterClasses() {
  RegisterGradientRampClass();  // a second registration fails, and is ignored as on attach
  WNDCLASSEXA parentClass{};
  parentClass.cbSize = sizeof(WNDCLASSEXA);
  parentClass.lpfnWndProc = RecordingParentProc;
  parentClass.lpszClassName = "RampRecordingParent";
  RegisterClassExA(&parentClass);
}

inline RampMarker Marker(float pos, float grey) {
  return RampMarker(pos, AColor(grey, grey, grey, 1.0f), AColor(0, 0, 0, 0), true, true,
                    CURVE_LINEAR, CURVE_LINEAR);
}

class RampControlFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterClasses(); }

  void SetUp() override {
    Win32ResetInput();
    ClearColorPickerAnswers();
    ClearColorPickerRequests();
    parent = CreateWindowExA(0, "RampRecordingParent", "", WS_VISIBLE, 0, 0, 200, 100, nullptr,
                             nullptr, nullptr, nullptr);
    window = CreateWindowExA(0, GRADIENT_RAMP_CLASS_NAME, "", WS_CHILD | WS_VISIBLE, 10, 10, kWidth,
                             kHeight, parent, reinterpret_cast<HMENU>(259), nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    control = AttachGradientRamp(window, &ramp);
    Win32PumpMessages();
    PostedToParent().clear();
  }

  void TearDown() override {
    delete control;
    DestroyWindow(parent);
    ClearColorPickerAnswers();
    Win32ResetInput();
  }

  // Markers at these positions, in this order, none active.
  void UseMarkers(std::initializer_list<float> positions) {
    ramp.markers.clear();
    for (float p : positions) ramp.markers.push_back(Marker(p, p));
  }

  void Paint() { SendMessageA(window, WM_USER, 0, 0); }

  COLORREF PixelAt(int x, int y = kRow) { return Win32WindowImage(window).at(x, y); }

  int ActiveIndex() {
    RampMarker* active = ramp.FindMarkerWithFlags(MARKER_ACTIVE);
    return active == nullptr ? -1 : static_cast<int>(active - ramp.markers.data());
  }

  std::vector<float> Positions() const {
    std::vector<float> positions;
    for (const RampMarker& m : ramp.markers) positions.push_back(m.pos);
    return positions;
  }

  LPARAM MarkerParam(int index) { return reinterpret_cast<LPARAM>(&ramp.markers[index]); }

  GradientRamp ramp;
  HWND parent = nullptr;
  HWND window = nullptr;
  IGradientRamp* control = nullptr;
};

}  // namespace ramp_control_test
