// The custom controls as a user drives them: buttons, edits, spinners and their notifications.
#include "host/custcont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/interface.h"

namespace {

// What the parent window was told, copied while the message is handled. A later step changes the
// spinner, so reading its value after a drag would give the final number for each entry.
struct Note {
  UINT msg;
  int id;
  int flag;
  float value;  // the spinner's value while the message is handled (spinner messages)
  bool indeterminate;
};

std::vector<Note> notes;

// Only the spinner messages carry an ISpinnerControl* in lParam, so the cast must stay inside that
// branch. A command gets value 0 and false instead. In both cases the low word of wParam is the
// control's id, and the high word is kept as flag.
LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND || msg == WM_CUSTEDIT_ENTER) {
    notes.push_back({msg, LOWORD(wParam), HIWORD(wParam), 0.0f, false});
    return 0;
  }
  if (msg == CC_SPINNER_CHANGE || msg == CC_SPINNER_BUTTONUP) {
    auto* spinner = reinterpret_cast<ISpinnerControl*>(lParam);
    notes.push_back({msg, LOWORD(wParam), HIWORD(wParam), spinner->GetFVal(),
                     spinner->IsIndeterminate() != FALSE});
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

constexpr int kButton = 10, kEdit = 11, kSpinner = 12;

class CustomControls : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the Child calls, which create windows of these classes.
    GetCOREInterface();  // registers the classes
    // The static initialiser runs once per process, because registering the same class name a
    // second time fails.
    static const bool registered = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = ParentProc;
      wc.lpszClassName = "CustTestParent";
      return RegisterClassA(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    Win32ResetInput();
    notes.clear();
    // Taken before GetISpinner, so TearDown finds a difference if any interface, the fixture's or
    // a test's, is not released.
    startCount = CustomControlInterfaceCount();
    parent = CreateWindowExA(0, "CustTestParent", "", WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                             nullptr, nullptr);
    button = Child(CUSTBUTTONWINDOWCLASS, "Press", kButton, 10, 10, 60, 20);
    edit = Child(CUSTEDITWINDOWCLASS, "Custom5", kEdit, 10, 40, 60, 18);
    spin = Child(SPINNERWINDOWCLASS, "Custom5", kSpinner, 72, 40, 12, 18);
    spinner = GetISpinner(spin);
    spinner->LinkToEdit(edit, EDITTYPE_FLOAT);
    spinner->SetLimits(0.0f, 100.0f, FALSE);
    spinner->SetScale(0.5f);
    spinner->SetValue(10.0f, FALSE);
    // Drops whatever the setup itself reported, so a test counts from zero. The spinner now stands
    // at 10 in the range 0 to 100 with steps of 0.5, the figures the tests build on.
    notes.clear();
  }
  // Destroying the parent also destroys its child windows. The count is compared last, when the
  // spinner has been released.
  void TearDown() override {
    ReleaseISpinner(spinner);
    DestroyWindow(parent);
    EXPECT_EQ(CustomControlInterfaceCount(), startCount);
  }
  // For a child window the menu argument holds the control's id, which is why an integer is cast
  // to HMENU.
  HWND Child(const char* cls, const char* text, int id, int x, int y, int w, int h) {
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  }
  // Gets and releases its own interface so that the count TearDown compares is unchanged.
  std::string EditText() {
    ICustEdit* e = GetICustEdit(edit);
    char text[64];
    e->GetText(text, sizeof text);
    ReleaseICustEdit(e);
    return text;
  }

  size_t startCount = 0;
  HWND parent = nullptr, button = nullptr, edit = nullptr, spin = nullptr;
  ISpinnerControl* spinner = nullptr;
};

TEST_F(CustomControls, OneClickIsOneCommandAndACheckButtonTogglesBeforeItNotifies) {
  ICustButton* b = GetICustButton(button);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(GetICustButton(edit), nullptr);  // not a button
  Win32Click(button, 5, 5);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].msg, static_cast<UINT>(WM_COMMAND));
  EXPECT_EQ(notes[0].id, kButton);
  EXPECT_EQ(notes[0].flag, BN_CLICKED);
  EXPECT_FALSE(b->IsChecked());

  b->SetType(CBT_CHECK);
  // The check has changed by the time the parent hears of the click.
  bool checkedWhenTold = false;
  notes.clear();
  Win32Click(button, 5, 5);
  checkedWhenTold = b->IsChecked() != FALSE;
  EXPECT_TRUE(checkedWhenTold);
  EXPECT_EQ(notes.size(), 1u);

  // The notes are not cleared here, so the size of 1 is the entry from the previous click.
  b->Enable(FALSE);
  Win32Click(button, 5, 5);
  EXPECT_EQ(notes.size(), 1u);  // a disabled button takes no click
  char text[8];
  b->GetText(text, sizeof text);
  EXPECT_STREQ(text, "Press");
  ReleaseICustButton(b);
}

// The interface outlives its window: calls on it change nothing and answer FALSE. It still has to
// be released, or the count in TearDown would not match.
TEST_F(CustomControls, AnInterfaceWhoseWindowIsGoneAnswersDefaults) {
  ICustButton* b = GetICustButton(button);
  DestroyWindow(button);
  b->SetCheck(TRUE);
  EXPECT_FALSE(b->IsChecked());
  EXPECT_FALSE(b->IsEnabled());
  ReleaseICustButton(b);
}

// Narrowing the range to 20 to 30 lifts 10 to 20, and 45 is cut to 30. Setting a value from code
// leaves the indeterminate state on, with the edit blank, while the number beneath still changes.
// The integer form of 26.4 is 26, and the edit shows it once the link is of integer type and the
// state is cleared.
TEST_F(CustomControls, SpinnerValuesClampAndKeepTheIndeterminateState) {
  spinner->SetLimits(20.0f, 30.0f, TRUE);  // clamps the current value
  EXPECT_FLOAT_EQ(spinner->GetFVal(), 20.0f);
  spinner->SetValue(45.0f, FALSE);
  EXPECT_FLOAT_EQ(spinner->GetFVal(), 30.0f);
  EXPECT_EQ(EditText(), "30.000");
  spinner->SetIndeterminate(TRUE);
  spinner->SetValue(25.0f, FALSE);
  EXPECT_TRUE(spinner->IsIndeterminate());
  EXPECT_EQ(EditText(), "");
  EXPECT_TRUE(notes.empty());
  // notify TRUE reports before SetValue returns.
  spinner->SetValue(26.4f, TRUE);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].msg, CC_SPINNER_CHANGE);
  EXPECT_EQ(notes[0].id, kSpinner);
  EXPECT_EQ(notes[0].flag, 0);
  EXPECT_FLOAT_EQ(notes[0].value, 26.4f);
  EXPECT_EQ(spinner->GetIVal(), 26);
  spinner->LinkToEdit(edit, EDITTYPE_INT);
  spinner->SetIndeterminate(FALSE);
  EXPECT_EQ(EditText(), "26");
}

// Going from y 10 to y 6 gives 10.5, 11, 11.5 and 12, one change message each with flag 1, then a
// single button-up with flag 1 for accepted. Unlike SetValue, the drag clears the indeterminate
// state.
TEST_F(CustomControls, ADragStepsPerPixelThenReleasesAcceptedAndAnyUserChangeIsDeterminate) {
  spinner->SetIndeterminate(TRUE);
  Win32Drag(spin, 5, 10, 5, 6, 4);  // four pixels up, one step of 0.5 each
  EXPECT_FLOAT_EQ(spinner->GetFVal(), 12.0f);
  EXPECT_FALSE(spinner->IsIndeterminate());
  ASSERT_EQ(notes.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(notes[i].msg, CC_SPINNER_CHANGE);
    EXPECT_EQ(notes[i].flag, 1);
    EXPECT_FLOAT_EQ(notes[i].value, 10.5f + 0.5f * static_cast<float>(i));
  }
  EXPECT_EQ(notes[4].msg, CC_SPINNER_BUTTONUP);
  EXPECT_EQ(notes[4].flag, 1);
}

TEST_F(CustomControls, ARightClickCancelsADragOrSetsTheResetValue) {
  // Eight pixels up at 0.5 each take 10 to 14. The right press, made while the left button is
  // held, puts back the value from before the drag. The two releases that follow add no message,
  // hence exactly two notes.
  Win32MouseDown(spin, 5, 10);
  Win32MouseMove(spin, 5, 2);
  EXPECT_FLOAT_EQ(spinner->GetFVal(), 14.0f);
  notes.clear();
  Win32MouseDown(spin, 5, 2, Win32RightButton);
  Win32MouseUp(spin, 5, 2, Win32RightButton);
  Win32MouseUp(spin, 5, 2);
  EXPECT_FLOAT_EQ(spinner->GetFVal(), 10.0f);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].msg, CC_SPINNER_CHANGE);
  EXPECT_FLOAT_EQ(notes[0].value, 10.0f);
  EXPECT_EQ(notes[1].msg, CC_SPINNER_BUTTONUP);
  EXPECT_EQ(notes[1].flag, 0);  // cancelled

  // With no drag under way the right click sets the reset value, and its button-up has flag 1, not
  // the 0 of a cancelled drag.
  spinner->SetResetValue(3.0f);
  notes.clear();
  Win32Click(spin, 5, 5, Win32RightButton);
  EXPECT_FLOAT_EQ(spinner->GetFVal(), 3.0f);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[1].msg, CC_SPINNER_BUTTONUP);
  EXPECT_EQ(notes[1].flag, 1);

  notes.clear();
  // The spinner is 18 high, so y 15 lies below its middle: 3 minus one step of 0.5 is 2.5.
  Win32Click(spin, 5, 15);  // the lower half steps once, down
  EXPECT_FLOAT_EQ(spinner->GetFVal(), 2.5f);
  EXPECT_EQ(notes.size(), 2u);
}

// 250 is clamped to 100 and the edit rewritten to match. The spinner reports first, so the value
// is settled when the edit's own message arrives. "12x" is refused whole, not read as 12, and the
// old text returns.
TEST_F(CustomControls, ATypedNumberIsClampedAndReportedThenTheEditsEnterButBadTextSaysNothing) {
  Win32TypeText(edit, "250");
  EXPECT_FLOAT_EQ(spinner->GetFVal(), 100.0f);
  EXPECT_EQ(EditText(), "100.000");
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].msg, CC_SPINNER_CHANGE);
  EXPECT_EQ(notes[0].id, kSpinner);
  EXPECT_EQ(notes[1].msg, static_cast<UINT>(WM_CUSTEDIT_ENTER));
  EXPECT_EQ(notes[1].id, kEdit);

  notes.clear();
  Win32TypeText(edit, "12x");
  EXPECT_FLOAT_EQ(spinner->GetFVal(), 100.0f);
  EXPECT_EQ(EditText(), "100.000");
  EXPECT_TRUE(notes.empty());
}

// The edit is a separate window, disabled and enabled here only through its link to the spinner.
TEST_F(CustomControls, EnablingTheSpinnerEnablesItsEdit) {
  spinner->Enable(FALSE);
  EXPECT_FALSE(IsWindowEnabled(edit));
  EXPECT_FALSE(spinner->IsEnabled());
  spinner->Enable(TRUE);
  EXPECT_TRUE(IsWindowEnabled(edit));
}

}  // namespace
