// The loaded module's dialogs: each opens from the module and has the controls its rollout
// handlers and block descriptions name, with their classes and texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/parammap.h"
#include "loaded_module.h"

namespace {

INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

struct ControlCase {
  int dialog;
  int id;
  const char* className;
  const char* text;  // none: not checked
};

class TerrafoldDialogs : public LoadedModule {};

TEST_F(TerrafoldDialogs, EveryDialogOpensWithTheControlsThePartsName) {
  HINSTANCE instance = TerrainDesc()->HInstance();
  ASSERT_NE(instance, nullptr);
  const std::vector<ControlCase> cases = {
      {124, 1016, "CustButton", "OnRunDriving"},
      {125, 1088, "CustEdit", nullptr},
      {125, 1089, "SpinnerControl", nullptr},
      {125, 1090, "CustEdit", nullptr},
      {125, 1091, "SpinnerControl", nullptr},
      {125, 253, "CustButton", "Generate Surface"},
      {125, 2983, "Static", "Version:"},
      {148, 1022, "CustButton", "Add Object"},
      {148, 1023, "CustButton", "Remove"},
      {148, 1120, "SpinnerControl", nullptr},
      {148, 1179, "SplinesListBoxView", nullptr},
      {149, 1124, "SpinnerControl", nullptr},
      {149, 1179, "PlatformListBoxView", nullptr},
      {150, 1121, "Button", "Set ID"},
      {150, 1122, "Button", "None"},
      {150, 1123, "Button", "Hole"},
      {150, 1139, "Button", "Region"},
      {150, 1124, "Button", "Split"},
      {150, 1013, "Button", "UP"},
      {150, 1014, "Button", "DW"},
      {150, 1179, "InsertListBoxView", nullptr},
      {151, 253, "Button", "Update"},
      {151, 1138, "SpinnerControl", nullptr},
      {151, 1136, "SpinnerControl", nullptr},
      {151, 1179, "UVWMapListBoxView", nullptr},
      {101, 259, "CustGradientRamp", nullptr},
      {101, 275, "ComboBox", nullptr},
      {101, 277, "ComboBox", nullptr},
      {101, 284, "ColorSwatch", nullptr},
      {101, 289, "CustButton", "None"},
      {101, 241, "Button", "Complanar faces, \xB0:"},
      {101, 309, "SpinnerControl", nullptr},
  };
  for (int dialogID : {124, 125, 148, 149, 150, 151, 101}) {
    SCOPED_TRACE(dialogID);
    HWND dialog =
        CreateDialogParamA(instance, MAKEINTRESOURCEA(dialogID), GetCommandPanelWindow(), Quiet, 0);
    ASSERT_NE(dialog, nullptr);
    for (const ControlCase& c : cases) {
      if (c.dialog != dialogID) continue;
      SCOPED_TRACE(c.id);
      HWND control = GetDlgItem(dialog, c.id);
      ASSERT_NE(control, nullptr);
      WNDCLASSA wc{};
      char text[64] = "";
      GetWindowTextA(control, text, sizeof text);
      if (c.text != nullptr) {
        EXPECT_STREQ(text, c.text);
      }
      // The class: the window's procedure is the one registered under the expected name.
      ASSERT_TRUE(GetClassInfoA(instance, c.className, &wc));
      EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(control, GWLP_WNDPROC)),
                wc.lpfnWndProc);
    }
    DestroyWindow(dialog);
  }
}

}  // namespace
