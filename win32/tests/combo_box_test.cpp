// The combo box: items sorted or in place, one selection, what a user's choice tells the
// parent, and the closed box showing its current text.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_windows.h"

namespace {

// Gives each test a new parent window whose procedure logs the WM_COMMAND messages that its combo
// boxes send.
class ComboBox : public ::testing::Test {
 protected:
  void SetUp() override {
    win32_test::resetTestState();
    win32_test::registerTestClasses();
    parent = win32_test::topWindow(300, 200);
  }
  void TearDown() override {
    // Child windows are destroyed with their parent, which is why no test here destroys its combo
    // box.
    DestroyWindow(parent);
    win32_test::resetTestState();
  }

  // The combo box's notifications to its parent: (id, code) with the box's window.
  static std::vector<win32_test::Logged> Commands() { return win32_test::logged(WM_COMMAND); }

  // For a child window the menu parameter carries the control's id, widened through INT_PTR to the
  // size of a pointer. The height of 100 leaves room for the opened list; the closed box is lower.
  HWND MakeCombo(DWORD style, int id = 275) {
    return CreateWindowExA(0, WC_COMBOBOXA, "", WS_CHILD | WS_VISIBLE | style, 10, 10, 120, 100,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                           nullptr);
  }

  static LRESULT Add(HWND combo, const char* text) {
    return SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  // An index of -1 becomes the largest WPARAM in the cast and means the end of the list.
  static LRESULT Insert(HWND combo, int index, const char* text) {
    return SendMessageA(combo, CB_INSERTSTRING, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(text));
  }
  static std::vector<std::string> Items(HWND combo) {
    std::vector<std::string> items;
    const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      char buffer[64] = {};
      // Both messages answer the length without the terminator, so they must agree. CB_GETLBTEXT
      // is given no buffer size, so items in these tests must stay under 64 characters.
      EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0),
                SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i),
                             reinterpret_cast<LPARAM>(buffer)));
      items.push_back(buffer);
    }
    return items;
  }
  // Five items in this order, whatever the style: inserted at the end.
  HWND Curves() {
    // The sort style is set on purpose: only CB_ADDSTRING sorts, so the inserted items keep the
    // order given below.
    HWND combo = MakeCombo(CBS_DROPDOWNLIST | CBS_SORT);
    for (const char* text : {"Linear", "Exponential", "Gamma", "Solid", "NO"})
      Insert(combo, -1, text);
    return combo;
  }

  HWND parent = nullptr;
};

TEST_F(ComboBox, AddSortsOnlyUnderTheSortStyle) {
  struct Case {
    DWORD style;
    std::vector<std::string> items;
    std::vector<LRESULT> answers;
  };
  // Under the sort style "Banana" lands at 0, "apple" goes before it at 0 and "cherry" after both
  // at 2. The comparison ignores case; by plain bytes "B" would come before "a" and "apple" would
  // answer 1.
  const Case cases[] = {
      {CBS_DROPDOWNLIST | CBS_SORT, {"apple", "Banana", "cherry"}, {0, 0, 2}},
      {CBS_DROPDOWNLIST, {"Banana", "apple", "cherry"}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    HWND combo = MakeCombo(c.style);
    ASSERT_NE(combo, nullptr);
    std::vector<LRESULT> answers;
    for (const char* text : {"Banana", "apple", "cherry"}) answers.push_back(Add(combo, text));
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(Items(combo), c.items);
  }
}

TEST_F(ComboBox, InsertPutsItemsWhereAskedEvenWhenSorted) {
  HWND combo = Curves();
  EXPECT_EQ(Items(combo),
            (std::vector<std::string>{"Linear", "Exponential", "Gamma", "Solid", "NO"}));
  EXPECT_EQ(Insert(combo, 1, "Between"), 1);
  // The list holds six items by now, so 7 is beyond even the position after the last one.
  EXPECT_EQ(Insert(combo, 7, "Past the end"), CB_ERR);
  EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 6);
  EXPECT_EQ(Items(combo)[1], "Between");
  char buffer[16] = {};
  // Valid indices run from 0 to 5, which makes 6 the first one refused.
  EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXT, 6, reinterpret_cast<LPARAM>(buffer)), CB_ERR);
}

TEST_F(ComboBox, SelectionInRangeOrNone) {
  HWND combo = Curves();
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 3, 0), 3);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 3);
  // With five items, 5 is one past the last index and -1 asks for no selection. Both answer CB_ERR
  // and both clear the selection, so item 2 is selected again before each try to make the clearing
  // visible.
  for (int outside : {5, -1}) {
    SendMessageA(combo, CB_SETCURSEL, 2, 0);
    EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(outside), 0), CB_ERR);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR) << outside;
  }
  // Emptying the list has to drop the selection too, or it would point at an item that is gone.
  SendMessageA(combo, CB_SETCURSEL, 2, 0);
  EXPECT_EQ(SendMessageA(combo, CB_RESETCONTENT, 0, 0), CB_OKAY);
  EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(ComboBox, AChoiceOpensChangesAndClosesTheList) {
  HWND combo = Curves();
  SendMessageA(combo, CB_SETCURSEL, 1, 0);
  const LPARAM self = reinterpret_cast<LPARAM>(combo);
  struct Case {
    int choice;  // -1: open and close only
    std::vector<int> codes;
    LRESULT selection;
  };
  // The cases share one combo box, so their order matters: the first moves the selection from 1 to
  // 2, and the other two start from there.
  const Case cases[] = {
      {2, {CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP}, 2},
      {2, {CBN_DROPDOWN, CBN_CLOSEUP}, 2},  // the same item again: no change to tell
      {-1, {CBN_DROPDOWN, CBN_CLOSEUP}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    win32_test::messageLog().clear();
    // -1 is not a valid choice for Win32ChooseComboItem, so that case goes through the call that
    // only opens and closes the list.
    EXPECT_TRUE(c.choice == -1 ? Win32OpenCloseCombo(combo)
                               : Win32ChooseComboItem(combo, c.choice));
    std::vector<int> codes;
    for (const win32_test::Logged& command : Commands()) {
      // WM_COMMAND packs the notification code into the high word and the control's id into the
      // low word; lParam is the control's window.
      codes.push_back(HIWORD(command.wParam));
      EXPECT_EQ(LOWORD(command.wParam), 275);
      EXPECT_EQ(command.lParam, self);
    }
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), c.selection);
  }
}

TEST_F(ComboBox, AChoiceOutsideTheItemsOrOfNoComboBoxIsRefused) {
  HWND combo = Curves();
  // Five items end at index 4, so 5 is the nearest index that is out of range.
  EXPECT_FALSE(Win32ChooseComboItem(combo, 5));
  EXPECT_FALSE(Win32ChooseComboItem(combo, -1));
  EXPECT_FALSE(Win32ChooseComboItem(parent, 0));
  EXPECT_FALSE(Win32OpenCloseCombo(parent));
  // A refusal is silent: not even CBN_DROPDOWN may reach the parent.
  EXPECT_TRUE(Commands().empty());
}

TEST_F(ComboBox, TheClosedBoxIsOneLineAndShowsItsText) {
  HWND combo = Curves();
  RECT client{};
  GetClientRect(combo, &client);
  // MakeCombo asked for a height of 100, yet the client area has just one text line and 6 pixels
  // around it. The width is kept as asked.
  EXPECT_EQ(client.bottom - client.top, WIN32_FONT_CELL_HEIGHT + 6);
  EXPECT_EQ(client.right - client.left, 120);
  Win32ChooseComboItem(combo, 2);
  Win32ComposeWindow(parent);
  // The other four items must not show, since the list is closed again after the choice.
  EXPECT_EQ(Win32WindowTextLines(combo), "Gamma");
}

}  // namespace
