// Dialog 101 as the module carries it: the rollout's frame, its controls in tab order, and a
// control for every id that the block description binds or the rollout handler drives.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "edgegradient/gradient_edge_params.h"
#include "host/paramblock.h"
#include "resources/resource.h"

extern "C" const Win32ResourceSection win32_resource_section;

namespace {

// The template is found through a handle made from the linked resource section, so these tests
// need neither the entry point nor a stored module instance.
const Win32DialogTemplate& Dialog101() {
  HINSTANCE module = Win32ModuleFromResources(&win32_resource_section);
  const Win32DialogTemplate* dialog = Win32FindDialogTemplate(module, IDD_GRADIENT_EDGE);
  EXPECT_NE(dialog, nullptr);
  return *dialog;
}

// Gives the first control with this id, or null when there is none. It suits only ids that occur
// once: -1 is shared by many controls, which have to be reached by index.
const Win32DialogControl* FindControl(const Win32DialogTemplate& dialog, int id) {
  for (std::size_t i = 0; i < dialog.controlCount; ++i)
    if (dialog.controls[i].id == id) return &dialog.controls[i];
  return nullptr;
}

TEST(GradientEdgeDialog, FrameAndFont) {
  const Win32DialogTemplate& dialog = Dialog101();
  // DS_SETFONT together with DS_FIXEDSYS is what Windows calls DS_SHELLFONT, which goes with the
  // "MS Shell Dlg" face checked below. The comparison is exact, so an additional style bit fails
  // too.
  EXPECT_EQ(dialog.style, DWORD{WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_FIXEDSYS});
  EXPECT_EQ(dialog.cx, 219);
  EXPECT_EQ(dialog.cy, 275);
  EXPECT_STREQ(dialog.fontName, "MS Shell Dlg");
  EXPECT_EQ(dialog.fontPointSize, 8);
  EXPECT_EQ(dialog.caption, nullptr);
}

TEST(GradientEdgeDialog, ControlsInTabOrder) {
  // The 44 ids stand in template order, which is also the order the Tab key follows. The -1
  // entries are controls such as labels and group boxes that no code looks up by id.
  const int order[] = {295, 302, -1,  296, 304, 284, 238, 239, -1,  241, 240, 242, -1,  243, 244,
                       246, 289, 248, 257, 258, 262, 297, 306, -1,  267, 298, 307, 299, 308, -1,
                       259, 275, 277, -1,  -1,  300, 309, -1,  251, 293, 255, 287, -1,  -1};
  const Win32DialogTemplate& dialog = Dialog101();
  // Stops the test on a different count, because the loop uses the dialog's count to index order.
  ASSERT_EQ(dialog.controlCount, std::size(order));
  for (std::size_t i = 0; i < dialog.controlCount; ++i)
    EXPECT_EQ(dialog.controls[i].id, order[i]) << "control " << i;
}

// Classes, texts, places and styles of the controls the handler and the user rely on.
TEST(GradientEdgeDialog, ControlDetails) {
  struct Case {
    // Position in the template, not an id: rows 2, 8, 23, 29 and 43 describe controls whose id is
    // -1.
    int index;
    const char* className;
    const char* text;
    // In dialog units, not pixels. For the two ComboBox rows cy is the height with the list
    // dropped open, hence 78 and 68.
    short x, y, cx, cy;
    DWORD style;
  };
  const DWORD child = WS_CHILD | WS_VISIBLE;
  // With CBS_SORT an added string lands at its sorted place, so a list index does not tell the
  // order in which the curves were added.
  const DWORD curves = child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT;
  const Case cases[] = {
      {0, "CustEdit", nullptr, 25, 7, 34, 10, child | WS_TABSTOP},
      {1, "SpinnerControl", nullptr, 61, 7, 7, 10, child},
      {2, "Static", "Dist:", 7, 7, 17, 11, child | WS_GROUP | SS_LEFT},
      {5, "ColorSwatch", "Color", 7, 63, 32, 12, child | WS_TABSTOP},
      {8, "Button", "Work on", 7, 134, 204, 132, child | BS_GROUPBOX},
      {9, "Button", "Complanar faces, \xB0:", 16, 167, 72, 11,
       child | WS_TABSTOP | BS_AUTOCHECKBOX},
      {10, "Button", "Equals", 111, 180, 36, 9, child | BS_AUTORADIOBUTTON},
      {16, "CustButton", "None", 46, 63, 152, 12, child | WS_TABSTOP},
      {17, "Button", nullptr, 202, 64, 12, 10, child | WS_TABSTOP | BS_AUTOCHECKBOX},
      {23, "Static", "C-mult:", 77, 7, 25, 11, child | WS_GROUP | SS_RIGHT},
      {29, "Button", "Material ID's", 12, 192, 196, 43, child | BS_GROUPBOX},
      {30, "CustGradientRamp", nullptr, 7, 24, 204, 25, child},
      {31, "ComboBox", nullptr, 7, 115, 94, 78, curves},
      {32, "ComboBox", nullptr, 117, 115, 94, 68, curves},
      {36, "SpinnerControl", nullptr, 189, 7, 7, 10, child},
      {38, "Button", nullptr, 203, 7, 12, 10, child | WS_TABSTOP | BS_AUTOCHECKBOX},
      {41, "ColorSwatch", "Color", 7, 87, 32, 12, child | WS_TABSTOP},
      {43, "Static", "Tranparent:", 7, 76, 38, 8, child | WS_GROUP | SS_LEFT},
  };
  const Win32DialogTemplate& dialog = Dialog101();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const Win32DialogControl& control = dialog.controls[c.index];
    EXPECT_STREQ(control.className, c.className);
    // A null in the table demands that the template has no text at all; an empty string would
    // fail.
    if (c.text == nullptr)
      EXPECT_EQ(control.text, nullptr);
    else
      EXPECT_STREQ(control.text, c.text);
    EXPECT_EQ(control.x, c.x);
    EXPECT_EQ(control.y, c.y);
    EXPECT_EQ(control.cx, c.cx);
    EXPECT_EQ(control.cy, c.cy);
    EXPECT_EQ(control.style, c.style);
  }
}

// The degree sign is the one byte the platform's code page gives it.
TEST(GradientEdgeDialog, DegreeSignIsOneByte) {
  const Win32DialogControl* complanar = FindControl(Dialog101(), IDC_COMPLANAR);
  ASSERT_NE(complanar, nullptr);
  const std::string text = complanar->text;
  // "Complanar faces, " takes 17 bytes, the sign is byte 17 and the colon byte 18, which makes 19.
  // A UTF-8 degree sign takes two bytes and would give 20.
  ASSERT_EQ(text.size(), 19u);
  // Where char is signed, the byte reads as -80 and would not equal 0xB0 without the cast.
  EXPECT_EQ(static_cast<unsigned char>(text[17]), 0xB0);
}

TEST(GradientEdgeDialog, EveryBoundAndDrivenControlExistsOnce) {
  const Win32DialogTemplate& dialog = Dialog101();
  // The ids listed here are joined by those the block description binds. Being a set, it checks an
  // id named by both sources just once.
  std::set<int> wanted = {
      IDC_RAMP,     IDC_IN_CURVE,        IDC_OUT_CURVE,   IDC_BASE_COLOR,  IDC_TRANSPARENT_COLOR,
      IDC_BASE_MAP, IDC_TRANSPARENT_MAP, IDC_BASE_MAP_ON, IDC_WORLD_UNITS, IDC_TRANSPARENT_MAP_ON,
      IDC_POS_EDIT, IDC_POS_SPIN};
  const ParamBlockDesc2* desc = GetGradientEdgeBlockDesc();
  for (int i = 0; i < desc->Count(); ++i)
    for (int id : desc->GetParamDefByIndex(i).ui.controlIDs) wanted.insert(id);
  for (int id : wanted) {
    int found = 0;
    for (std::size_t i = 0; i < dialog.controlCount; ++i) found += dialog.controls[i].id == id;
    // Zero means a binding without a control; two would make a lookup by id ambiguous.
    EXPECT_EQ(found, 1) << "control " << id;
  }
}

}  // namespace
