/*
 * Creates modeless dialogs from the templates of a loaded module and checks their layout,
 * messages, button behaviour and composed picture. Dialogs opened through the fixture share
 * testDialogProc, which records a message in dialogLog and then calls dialogHook, where a test can
 * act or look while that message is still being handled. The module is loaded once for the suite,
 * whereas the log, the hook and the parent window are renewed for each test. Hooks capture locals
 * of the test by reference, so a test that sets one has to destroy its dialog before it returns.
 */
#include <dlfcn.h>

#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

#include "support/test_windows.h"

namespace {

using win32_test::logged;
using win32_test::messageLog;

struct DialogMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

std::vector<DialogMessage>& dialogLog() {
  static std::vector<DialogMessage> log;
  return log;
}

std::function<void(HWND, UINT, WPARAM, LPARAM)>& dialogHook() {
  static std::function<void(HWND, UINT, WPARAM, LPARAM)> hook;
  return hook;
}

INT_PTR CALLBACK testDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The message is logged before the hook runs, so one that the hook sends in turn lands after the
  // message that caused it.
  dialogLog().push_back(DialogMessage{message, wParam, lParam});
  if (dialogHook()) dialogHook()(dialog, message, wParam, lParam);
  // FALSE leaves a message to the default dialog handling. TRUE for WM_INITDIALOG lets the dialog
  // set the focus itself.
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

// The test module, opened once for the suite as the loader opens a module.
class Dialogs : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // RTLD_NOW resolves the symbols at once, so a missing one fails here and not in the middle of
    // a test. RTLD_LOCAL keeps the module's symbols out of later lookups by other libraries.
    handle = dlopen(WIN32_TEST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    module = Win32ModuleFromHandle(handle);
  }
  static void TearDownTestSuite() {
    // The module was obtained from the library handle, so it is given up before the library is
    // closed.
    Win32FreeModule(module);
    dlclose(handle);
  }
  void SetUp() override {
    win32_test::resetTestState();
    win32_test::registerTestClasses();
    dialogLog().clear();
    dialogHook() = nullptr;
    parent = win32_test::topWindow(400, 500);
  }
  void TearDown() override {
    DestroyWindow(parent);
    dialogHook() = nullptr;
    win32_test::resetTestState();
  }

  // Answers null if the dialog cannot be made. The parameter reaches the dialog procedure as the
  // lParam of WM_INITDIALOG.
  HWND open(int id, LPARAM parameter = 0) {
    return CreateDialogParamA(module, MAKEINTRESOURCEA(id), parent, testDialogProc, parameter);
  }
  // GetWindowRect answers in screen pixels, so the screen position of the parent's client corner
  // is subtracted. The result is the whole control, border included, in client pixels of the
  // dialog.
  static RECT placeOf(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    POINT origin{0, 0};
    ClientToScreen(GetParent(control), &origin);
    return RECT{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
  }
  // Clicks the middle of a control as a user would.
  static void clickControl(HWND control) {
    // A client rectangle starts at 0, 0, so half of right and bottom is its middle: a client area
    // of 60 by 23 is clicked at 30, 11.
    RECT client;
    GetClientRect(control, &client);
    Win32Click(control, client.right / 2, client.bottom / 2);
  }
  // The ids come in order of arrival and with repeats, so comparing with a list of one id also
  // proves that there was just one notification.
  std::vector<int> commandsSeen() const {
    std::vector<int> ids;
    for (const DialogMessage& m : dialogLog()) {
      if (m.message == WM_COMMAND) ids.push_back(LOWORD(m.wParam));
    }
    return ids;
  }

  // These are static because SetUpTestSuite runs before any fixture object exists.
  static inline void* handle = nullptr;
  static inline HINSTANCE module = nullptr;
  HWND parent = nullptr;
};

TEST_F(Dialogs, ControlsComeInTemplateOrderPlacedInDialogUnits) {
  HWND dialog = open(901, 1234);
  ASSERT_NE(dialog, nullptr);
  ASSERT_FALSE(dialogLog().empty());
  EXPECT_EQ(dialogLog()[0].message, static_cast<UINT>(WM_INITDIALOG));
  EXPECT_EQ(dialogLog()[0].lParam, 1234);
  EXPECT_FALSE(IsWindowVisible(dialog));  // the template has no WS_VISIBLE
  RECT client;
  GetClientRect(dialog, &client);
  // A horizontal unit is 6/4 pixel and a vertical one 13/8, from a font cell of 6 by 13. So 108
  // units become 162 pixels, and a half, as in the 154.5 below, is rounded up.
  EXPECT_EQ(client.right, 162);   // 108 units
  EXPECT_EQ(client.bottom, 258);  // 159 units: 258.4
  RECT list = placeOf(GetDlgItem(dialog, 1179));
  EXPECT_EQ(list.left, 3);
  EXPECT_EQ(list.top, 3);                  // 3.25
  EXPECT_EQ(list.right - list.left, 155);  // 103 units: 154.5
  EXPECT_EQ(list.bottom - list.top, 156);
  char text[16];
  GetDlgItemTextA(dialog, 1139, text, sizeof text);
  EXPECT_STREQ(text, "Region");
  DestroyWindow(dialog);
}

TEST_F(Dialogs, DialogUnitsBecomePixelsWithTheFontsBaseUnits) {
  struct Case {
    RECT units;
    RECT pixels;
  };
  // The second case gives 204 * 6 / 4 = 306 and 25 * 13 / 8 = 40.6, rounded to 41. In the third, 7
  // becomes 10.5 and then 11, and 24 becomes exactly 39. Left and right scale as x values, top and
  // bottom as y values.
  for (Case c : {Case{{0, 0, 104, 96}, {0, 0, 156, 156}}, Case{{0, 0, 204, 25}, {0, 0, 306, 41}},
                 Case{{7, 24, 1, 1}, {11, 39, 2, 2}}}) {
    RECT r = c.units;
    MapDialogRect(nullptr, &r);
    EXPECT_EQ(r.left, c.pixels.left);
    EXPECT_EQ(r.top, c.pixels.top);
    EXPECT_EQ(r.right, c.pixels.right);
    EXPECT_EQ(r.bottom, c.pixels.bottom);
  }
  HWND dialog = open(902);
  // This control must get the same size as the second case above, so creating a dialog and
  // MapDialogRect have to round alike.
  RECT ramp = placeOf(GetDlgItem(dialog, 259));
  EXPECT_EQ(ramp.right - ramp.left, 306);
  EXPECT_EQ(ramp.bottom - ramp.top, 41);
  EXPECT_TRUE(IsWindowVisible(dialog));
  DestroyWindow(dialog);
}

TEST_F(Dialogs, ASendFromInitDialogReachesTheSameProcedureBeforeInitDialogReturns) {
  bool commandDuringInit = false;
  bool initialising = false;
  dialogHook() = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
      initialising = true;
      // The flag is true only while this send runs. A command that was queued and delivered later
      // would find it false and fail the test.
      SendMessageA(GetDlgItem(dialog, 77), win32_test::notifyParent, 0, 0);
      initialising = false;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == 77) commandDuringInit = initialising;
  };
  HWND dialog = open(905);
  EXPECT_TRUE(commandDuringInit);
  EXPECT_TRUE(SetDlgItemTextA(dialog, 2983, "version 1.0"));
  ShowWindow(dialog, SW_SHOW);
  // WM_PAINT arrives through the message loop, so the messages are pumped before the drawn text is
  // read.
  Win32PumpMessages();
  EXPECT_EQ(Win32WindowTextLines(GetDlgItem(dialog, 2983)), "version 1.0");
  DestroyWindow(dialog);
}

TEST_F(Dialogs, RadioGroupsFollowWsGroupInTemplateOrder) {
  struct Case {
    int dialog;
    int clicked;
    std::vector<int> checkedBefore;
    std::vector<int> checkedAfter;
  };
  const std::vector<int> insertRadios{1121, 1122, 1123, 1139};
  const std::vector<int> gradientRadios{240, 242, 243, 244, 258, 262};
  const std::vector<int> groupRadios{1, 2, 3, 4};
  // Before a click, several radios of one group may be checked, because CheckDlgButton sets one
  // button and leaves the others alone. The click then clears the rest of its own group only: in
  // dialog 903, with 1 and 3 checked, clicking 2 clears 1 but keeps 3, which belongs to the group
  // that starts at "C".
  const Case cases[] = {
      {901, 1122, {1121, 1139}, {1122}},  // no WS_GROUP: all four are one group
      {901, 1139, {1122}, {1139}},
      {902, 243, {240, 258}, {243}},  // between "Dist:" and "C-mult:": one group of six
      {902, 262, {242, 244}, {262}},
      {903, 2, {1, 3}, {2, 3}},  // WS_GROUP on "C" starts a second group
      {903, 4, {1, 3}, {1, 4}},
      {903, 1, {1}, {1}},  // already checked: stays so, and still notifies
  };
  for (const Case& c : cases) {
    HWND dialog = open(c.dialog);
    const std::vector<int>& radios = c.dialog == 901   ? insertRadios
                                     : c.dialog == 902 ? gradientRadios
                                                       : groupRadios;
    for (int id : c.checkedBefore) CheckDlgButton(dialog, id, BST_CHECKED);
    // Emptied after the radios are set up, so that the log holds only what the click causes.
    dialogLog().clear();
    clickControl(GetDlgItem(dialog, c.clicked));
    std::vector<int> checked;
    for (int id : radios) {
      if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) checked.push_back(id);
    }
    EXPECT_EQ(checked, c.checkedAfter) << c.dialog << " " << c.clicked;
    // Only the clicked radio notifies; those that lose their check stay silent.
    EXPECT_EQ(commandsSeen(), std::vector<int>{c.clicked}) << c.dialog << " " << c.clicked;
    DestroyWindow(dialog);
  }
}

TEST_F(Dialogs, ButtonsNotifyTheirParentAndACheckBoxTogglesFirst) {
  HWND dialog = open(901);
  HWND split = GetDlgItem(dialog, 1124);
  bool checkedWhenNotified = false;
  dialogHook() = [&](HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND || LOWORD(wParam) != 1124) return;
    EXPECT_EQ(HIWORD(wParam), BN_CLICKED);
    EXPECT_EQ(reinterpret_cast<HWND>(lParam), split);
    // Read inside the notification on purpose: the parent must already find the new state when it
    // hears of the click.
    checkedWhenNotified = IsDlgButtonChecked(d, 1124) == BST_CHECKED;
  };
  clickControl(split);
  EXPECT_TRUE(checkedWhenNotified);
  clickControl(split);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 1124), static_cast<UINT>(BST_UNCHECKED));
  dialogLog().clear();
  clickControl(GetDlgItem(dialog, 1013));
  EXPECT_EQ(commandsSeen(), std::vector<int>{1013});
  // A press that leaves the button before the release is no click.
  dialogLog().clear();
  HWND up = GetDlgItem(dialog, 1013);
  // Press and release are sent apart here, since clickControl would do both at the same point.
  Win32MouseDown(up, 3, 3);
  Win32MouseUp(up, 60, 3);
  EXPECT_TRUE(commandsSeen().empty());
  DestroyWindow(dialog);
}

TEST_F(Dialogs, ADisabledButtonTakesNoClick) {
  HWND dialog = open(901);
  HWND up = GetDlgItem(dialog, 1013);
  // A disabled button must ignore the mouse and BM_CLICK alike. Enabling it again and clicking
  // shows that the silence came from the disabled state and not from a missed button.
  EnableWindow(up, FALSE);
  dialogLog().clear();
  clickControl(up);
  SendMessageA(up, BM_CLICK, 0, 0);
  EXPECT_TRUE(commandsSeen().empty());
  EnableWindow(up, TRUE);
  clickControl(up);
  EXPECT_EQ(commandsSeen(), std::vector<int>{1013});
  DestroyWindow(dialog);
}

TEST_F(Dialogs, AnUnregisteredControlClassFailsTheWholeDialog) {
  // The control that fails is the second one, so the dialog and its first control may exist by
  // then. Comparing the counts afterwards shows that nothing of them is left.
  std::size_t windows = Win32LiveWindowCount();
  testing::internal::CaptureStderr();
  SetLastError(0);
  EXPECT_EQ(open(904), nullptr);
  std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
  EXPECT_EQ(message,
            "win32: CreateDialogParamA: dialog 904, control 1179 (number 2): window class "
            "\"NoSuchControlClass\" is not registered\n");
  EXPECT_EQ(Win32LiveWindowCount(), windows);
  // The procedure must not hear of a dialog that fails, not even through WM_INITDIALOG.
  EXPECT_TRUE(dialogLog().empty());
  SetLastError(0);
  // A template that does not exist is told apart from a missing control class by its error code.
  EXPECT_EQ(open(999), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

// Dialog 900, composed: pixels of each control in client pixels of the dialog.
TEST_F(Dialogs, AComposedDialogShowsEachControl) {
  HWND dialog = open(900);
  ASSERT_NE(dialog, nullptr);
  HWND scroller = GetDlgItem(dialog, 20);
  HWND covered = GetDlgItem(dialog, 30);
  // The state of the controls is set up first and the picture composed after it, because the
  // picture is checked against these changes.
  ShowScrollBar(scroller, SB_VERT, TRUE);
  SetScrollRange(scroller, SB_VERT, 0, 10, FALSE);
  win32_test::paintIn(scroller, RGB(0, 0, 255));
  win32_test::paintIn(covered, RGB(255, 0, 0));
  clickControl(GetDlgItem(dialog, 11));  // check the box
  clickControl(GetDlgItem(dialog, 13));  // the second radio
  Win32TypeText(scroller, "x");
  Win32ClickScrollBar(scroller, Win32ScrollDownArrow);

  Win32Picture picture = Win32ComposeWindow(dialog);
  ASSERT_EQ(picture.width, 300);
  ASSERT_EQ(picture.height, 260);
  const COLORREF background = WIN32_DIALOG_BACKGROUND;
  const COLORREF black = RGB(0, 0, 0);
  // Offsets count from the control's upper left corner. placeOf already answers in client pixels
  // of the dialog, which are also the picture's coordinates.
  auto at = [&](RECT place, int dx, int dy) { return picture.at(place.left + dx, place.top + dy); };

  RECT push = placeOf(GetDlgItem(dialog, 10));    // 6, 7, 60 x 23
  EXPECT_EQ(at(push, 0, 0), RGB(64, 64, 64));     // the frame
  EXPECT_EQ(at(push, 2, 2), RGB(225, 225, 225));  // the face
  EXPECT_EQ(Win32WindowTextLines(GetDlgItem(dialog, 10)), "Push");

  RECT check = placeOf(GetDlgItem(dialog, 11));  // a 12-pixel box, centred
  // The box is centred vertically with whole numbers: a control 23 pixels high would have it start
  // at row 5.
  int boxTop = (check.bottom - check.top - 12) / 2;
  EXPECT_EQ(at(check, 0, boxTop), RGB(64, 64, 64));
  EXPECT_EQ(at(check, 1, boxTop + 1), RGB(255, 255, 255));
  EXPECT_EQ(at(check, 5, boxTop + 7), black);  // the check mark
  EXPECT_EQ(Win32WindowTextLines(GetDlgItem(dialog, 11)), "Check");

  RECT one = placeOf(GetDlgItem(dialog, 12));
  RECT two = placeOf(GetDlgItem(dialog, 13));
  int ringTop = (two.bottom - two.top - 12) / 2;
  // Six pixels in and six down is the middle of a 12-pixel ring, which is filled only in the radio
  // that was clicked.
  EXPECT_EQ(at(two, 6, ringTop + 6), black);  // the dot of the checked one
  EXPECT_EQ(at(one, 6, ringTop + 6), RGB(255, 255, 255));

  // The group box: its frame and caption show, and its inside lets what lies beneath show.
  RECT pair{90, 33, 195, 98};
  EXPECT_EQ(at(pair, 0, 20), RGB(128, 128, 128));
  // The top line of the frame runs 6 pixels below the control's edge, level with the middle of the
  // 13-pixel caption.
  EXPECT_EQ(at(pair, 2, 6), RGB(128, 128, 128));
  EXPECT_EQ(at(pair, 3, 50), background);

  // The static "Label" at (6, 65): the stem of its L.
  EXPECT_EQ(picture.at(6, 65 + 3), black);
  // Rows 3 and 9 of the text cell are both black in the first column and the next column is clear
  // at row 3, so the stem is one pixel wide.
  EXPECT_EQ(picture.at(6, 65 + 9), black);
  EXPECT_EQ(picture.at(6 + 1, 65 + 3), background);

  // The scroller: its border, blue client, and its bar's arrow box at the right.
  RECT scroll = placeOf(scroller);
  EXPECT_EQ(at(scroll, 0, 0), RGB(100, 100, 100));
  EXPECT_EQ(at(scroll, 5, 30), RGB(0, 0, 255));
  // Counted from the right: one pixel of border, then the width of the bar.
  int barLeft = scroll.right - scroll.left - 1 - WIN32_SCROLLBAR_WIDTH;
  EXPECT_EQ(at(scroll, barLeft + 8, 1 + 8), black);  // the up arrow's point region
  EXPECT_EQ(at(scroll, barLeft + 1, 1), RGB(128, 128, 128));

  // "Top" lies above the red sibling made after it.
  RECT top = placeOf(GetDlgItem(dialog, 14));
  EXPECT_EQ(at(top, 2, 2), RGB(225, 225, 225));
  RECT red = placeOf(covered);
  // The red window and the button overlap, so its colour is read at a point that the button leaves
  // free.
  EXPECT_EQ(at(red, 70, 25), RGB(255, 0, 0));  // outside the button

  // The disabled button's caption is grey; the right-aligned static ends at its right edge.
  auto off = Win32WindowTextLog(GetDlgItem(dialog, 15));
  ASSERT_EQ(off.size(), 1u);
  EXPECT_EQ(off[0].textColor, RGB(128, 128, 128));
  auto right = Win32WindowTextLog(GetDlgItem(dialog, 40));
  ASSERT_EQ(right.size(), 1u);
  // The text has five characters of 6 pixels each, so it must start at 60 to end at 90.
  EXPECT_EQ(right[0].x + 5 * WIN32_FONT_CELL_WIDTH, 90);

  EXPECT_EQ(logged(WM_CHAR).size(), 1u);
  // One click on an arrow sends two messages, the scroll step and then SB_ENDSCROLL.
  EXPECT_EQ(logged(WM_VSCROLL).size(), 2u);
  DestroyWindow(dialog);
}

}  // namespace
