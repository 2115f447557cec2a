// Dialog 101 opens with every control class it names, and its ramp control edits the ramp
// attached to it: the interface object survives the trip through the window's user data.
#include <windows.h>

#include <gtest/gtest.h>

#include "edgegradient/gradient_ramp_control.h"
#include "host/custcont.h"
#include "resources/resource.h"

extern "C" const Win32ResourceSection win32_resource_section;

namespace {

INT_PTR CALLBACK NoProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

TEST(GradientRampInDialog, TheRolloutOpensAndItsRampTakesClicks) {
  RegisterCustomControlClasses();
  RegisterGradientRampClass();
  HINSTANCE module = Win32ModuleFromResources(&win32_resource_section);
  HWND dialog = CreateDialogParamA(module, MAKEINTRESOURCEA(IDD_GRADIENT_EDGE), nullptr, NoProc, 0);
  ASSERT_NE(dialog, nullptr);
  for (int id : {IDC_IN_CURVE, IDC_OUT_CURVE}) {
    RECT box{};
    GetClientRect(GetDlgItem(dialog, id), &box);
    EXPECT_LT(box.bottom, 30) << "a closed list is one line high: " << id;
  }

  HWND window = GetDlgItem(dialog, IDC_RAMP);
  ASSERT_NE(window, nullptr);
  GradientRamp ramp;
  IGradientRamp* control = AttachGradientRamp(window, &ramp);
  const RECT r = GetRampRect(window, ramp.markerWidth);
  const int width = r.right - r.left + 1;
  Win32Click(window, r.left + width / 4, 10);
  ASSERT_EQ(ramp.markers.size(), 4u);
  EXPECT_NEAR(ramp.markers[1].pos, 0.25f, 1.0f / width);
  EXPECT_EQ(ramp.markers[1].flags, std::uint32_t{MARKER_ACTIVE});

  delete control;
  EXPECT_FALSE(IsWindow(window));
  DestroyWindow(dialog);
}

}  // namespace
