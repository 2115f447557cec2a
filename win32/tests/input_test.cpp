/*
 * Plays simulated mouse, wheel, keyboard and scroll-bar actions on a parent window and its child,
 * then checks the messages, scroll positions and key states that result. The Win32-prefixed
 * helpers stand in for the user; the messages they cause are read back through logged() and, for
 * scrolling, through scrolls(). The log keeps growing across actions, so a test clears it before
 * the step it measures. Hooks set with onMessage act while a message is being delivered, for
 * example to take the capture or query a key.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "support/test_windows.h"

namespace {

using win32_test::logged;
using win32_test::messageLog;

class Input : public testing::Test {
 protected:
  // The pump delivers what window creation left queued, such as the first paints. Clearing the log
  // must come after it, or those messages would be counted in the tests.
  void SetUp() override {
    win32_test::resetTestState();
    parent = win32_test::topWindow(300, 200, WS_VISIBLE, 100, 50);
    // The list covers x 20 to 176 and y 10 to 166 of the parent, which leaves parent area to its
    // right for clicks that must miss the child.
    list = win32_test::childWindow(parent, 1179, 20, 10, 156, 156);
    Win32PumpMessages();
    messageLog().clear();
  }
  void TearDown() override {
    // Destroying the parent destroys the child list too, so list needs no call of its own.
    DestroyWindow(parent);
    win32_test::resetTestState();
  }

  // The WM_VSCROLL codes the list received, each with the high word.
  std::vector<std::pair<int, int>> scrolls() const {
    std::vector<std::pair<int, int>> codes;
    for (const auto& l : logged(WM_VSCROLL)) {
      // A window's own scroll bar sends lParam 0; a separate scroll bar control would put its
      // handle there.
      EXPECT_EQ(l.lParam, 0);
      // HIWORD is unsigned, so the cast to short is what keeps a negative position negative.
      codes.emplace_back(LOWORD(l.wParam), static_cast<short>(HIWORD(l.wParam)));
    }
    return codes;
  }

  HWND parent = nullptr;
  HWND list = nullptr;
};

TEST_F(Input, TheScrollPositionStaysWithinTheRange) {
  ShowScrollBar(list, SB_VERT, TRUE);
  SetScrollRange(list, SB_VERT, 0, 7, FALSE);
  // SetScrollPos returns the previous position, not the new one: 9 is cut to 7 while the call
  // returns 0, and the next call returns that 7 while -2 becomes 0.
  EXPECT_EQ(SetScrollPos(list, SB_VERT, 9, TRUE), 0);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 7);
  EXPECT_EQ(SetScrollPos(list, SB_VERT, -2, TRUE), 7);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 0);
  SetScrollPos(list, SB_VERT, 6, TRUE);
  // Narrowing the range pulls a position that no longer fits with it: 6 becomes 3 without another
  // SetScrollPos.
  SetScrollRange(list, SB_VERT, 0, 3, FALSE);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 3);
  int low, high;
  GetScrollRange(list, SB_VERT, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 3);
  // Just the vertical bar was shown, so there is no horizontal one to take a range.
  EXPECT_FALSE(SetScrollRange(list, SB_HORZ, 0, 3, FALSE));
}

TEST_F(Input, AShownBarTakesItsWidthFromTheClientArea) {
  ShowScrollBar(list, SB_VERT, TRUE);
  RECT client;
  GetClientRect(list, &client);
  EXPECT_EQ(client.right, 156 - WIN32_SCROLLBAR_WIDTH);
  EXPECT_EQ(client.bottom, 156);
  // Showing the bar shrinks the client area, and the last WM_SIZE must carry the reduced width.
  EXPECT_EQ(logged(WM_SIZE).back().lParam, MAKELPARAM(156 - WIN32_SCROLLBAR_WIDTH, 156));
}

TEST_F(Input, ClicksOnTheBarAndAThumbDragSendTheirCodes) {
  ShowScrollBar(list, SB_VERT, TRUE);
  SetScrollRange(list, SB_VERT, 0, 12, FALSE);
  SetScrollPos(list, SB_VERT, 6, FALSE);
  using Codes = std::vector<std::pair<int, int>>;
  struct Case {
    Win32ScrollBarPart part;
    int code;
  };
  for (Case c : {Case{Win32ScrollUpArrow, SB_LINEUP}, Case{Win32ScrollDownArrow, SB_LINEDOWN},
                 Case{Win32ScrollPageUp, SB_PAGEUP}, Case{Win32ScrollPageDown, SB_PAGEDOWN}}) {
    messageLog().clear();
    Win32ClickScrollBar(list, c.part);
    EXPECT_EQ(scrolls(), (Codes{{c.code, 0}, {SB_ENDSCROLL, 0}})) << c.code;
  }

  // The thumb travels 156 - 3 * 17 = 105 pixels over the range 0..12; it starts at 6.
  Win32ScrollBarGeometry g;
  ASSERT_TRUE(Win32GetScrollBarGeometry(list, &g));
  // In integers 6 * 105 / 12 is 52, so the thumb's top is at pixel 69.
  EXPECT_EQ(g.thumb.top, 17 + 6 * 105 / 12);
  messageLog().clear();
  // Each drag step counts from the thumb's start offset of 52: 52 + 17 = 69 pixels is 7.9 steps,
  // reported as 8, and 52 + 35 = 87 is 9.9, reported as 10.
  Win32DragScrollThumb(list, 35, 2);  // 17 and 35 pixels: some 2 and 4 steps of the range
  EXPECT_EQ(
      scrolls(),
      (Codes{{SB_THUMBTRACK, 8}, {SB_THUMBTRACK, 10}, {SB_THUMBPOSITION, 10}, {SB_ENDSCROLL, 0}}));
  messageLog().clear();
  // A drag far past either end reports the end of the range, 12 here and 0 below.
  Win32DragScrollThumb(list, 500, 1);
  EXPECT_EQ(scrolls().front(), std::make_pair(static_cast<int>(SB_THUMBTRACK), 12));
  messageLog().clear();
  Win32DragScrollThumb(list, -500, 1);
  EXPECT_EQ(scrolls().front(), std::make_pair(static_cast<int>(SB_THUMBTRACK), 0));
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 6);  // the bar only reports
}

TEST_F(Input, MouseMessagesGoToTheChildUnderThePointWithKeysAndClientCoordinates) {
  // The point is the list's origin (20, 10) plus (11, 32), so the child must see (11, 32) in its
  // own client coordinates.
  Win32Click(parent, 20 + 11, 10 + 32, Win32LeftButton, Win32HoldRightShift);
  auto down = logged(WM_LBUTTONDOWN);
  auto up = logged(WM_LBUTTONUP);
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(down[0].window, list);
  EXPECT_EQ(down[0].wParam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
  // By the time of the up message the button is no longer down, so just the shift flag is left.
  EXPECT_EQ(up[0].wParam, static_cast<WPARAM>(MK_SHIFT));
  EXPECT_EQ(GET_X_LPARAM(down[0].lParam), 11);
  EXPECT_EQ(GET_Y_LPARAM(down[0].lParam), 32);

  messageLog().clear();
  // x = 250 lies beyond the list's right edge at 176, so the parent itself is hit.
  Win32Click(parent, 250, 20, Win32RightButton, Win32HoldLeftControl);
  auto right = logged(WM_RBUTTONDOWN);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_EQ(right[0].window, parent);
  EXPECT_EQ(right[0].wParam, static_cast<WPARAM>(MK_RBUTTON | MK_CONTROL));
}

TEST_F(Input, TheWheelCarriesItsSignedDeltaToTheWindowUnderThePoint) {
  // 47 is not a multiple of 120, so a delta rounded to whole notches would show up here.
  for (int delta : {120, -120, 47}) {
    messageLog().clear();
    Win32MouseWheel(list, 30, 40, delta);
    auto wheel = logged(WM_MOUSEWHEEL);
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_EQ(wheel[0].window, list);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[0].wParam), delta);
    EXPECT_EQ(GET_X_LPARAM(wheel[0].lParam), 30);
    EXPECT_EQ(GET_Y_LPARAM(wheel[0].lParam), 40);
  }
}

TEST_F(Input, UnderACaptureAReleaseLeftOfTheWindowArrivesWithNegativeX) {
  win32_test::onMessage([&](HWND w, UINT message, WPARAM, LPARAM, LRESULT&) {
    if (w == list && message == WM_LBUTTONDOWN) SetCapture(w);
    if (w == list && message == WM_LBUTTONUP) ReleaseCapture();
    return false;
  });
  // The hook takes the capture during this call, so the later points go to the list although (-3,
  // -40) lies outside it, and even above the parent's client area.
  Win32MouseDown(list, 2, 20);
  EXPECT_EQ(GetCapture(), list);
  Win32MouseMove(list, -3, -40);
  Win32MouseUp(list, -3, 20);
  EXPECT_EQ(GetCapture(), nullptr);
  auto moves = logged(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].window, list);
  // The button is still held during the move, so its flag must be set.
  EXPECT_EQ(moves[0].wParam, static_cast<WPARAM>(MK_LBUTTON));
  EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), -40);
  auto up = logged(WM_LBUTTONUP);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].window, list);
  EXPECT_EQ(GET_X_LPARAM(up[0].lParam), -3);
  EXPECT_FALSE(logged(WM_CAPTURECHANGED).empty());
}

TEST_F(Input, ADisabledWindowGetsNoMouseMessage) {
  EnableWindow(list, FALSE);
  messageLog().clear();
  // (30, 30) in the parent falls on the disabled list. The log is not filtered by window, so the
  // messages must not reach the parent instead.
  Win32Click(parent, 30, 30);
  Win32MouseWheel(parent, 30, 30, 120);
  EXPECT_TRUE(logged(WM_LBUTTONDOWN).empty());
  EXPECT_TRUE(logged(WM_MOUSEWHEEL).empty());
}

TEST_F(Input, OnlyAKeyHeldThroughTheClickReadsAsHeldOnTheSecondQuery) {
  struct Case {
    bool holdThrough;
    bool held;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    SHORT second = 0;
    win32_test::onMessage([&](HWND w, UINT message, WPARAM, LPARAM, LRESULT&) {
      if (w == list && message == WM_LBUTTONDOWN) {
        // A query clears the "pressed since the last query" bit. After it, a key already released
        // reads 0 and a key still held keeps its high bit.
        GetAsyncKeyState(VK_LCONTROL);  // dropped, as the list view does
        second = GetAsyncKeyState(VK_LCONTROL);
      }
      return false;
    });
    Win32KeyDown(VK_LCONTROL);
    if (!c.holdThrough) Win32KeyUp(VK_LCONTROL);
    Win32Click(list, 10, 10);
    if (c.holdThrough) Win32KeyUp(VK_LCONTROL);
    EXPECT_EQ(second != 0, c.held) << c.holdThrough;
  }
}

TEST_F(Input, KeyStateReadsSidedKeysThroughTheirSideFreeOnes) {
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  Win32KeyDown(VK_RSHIFT);
  // The sign bit means "down", so a held key reads negative.
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_LT(GetKeyState(VK_RSHIFT), 0);
  EXPECT_GE(GetKeyState(VK_LSHIFT), 0);
  // 0x8001 is "down" plus "pressed since the last query". The first query uses up the low bit, so
  // the second reads 0x8000.
  EXPECT_EQ(static_cast<unsigned short>(GetAsyncKeyState(VK_RSHIFT)), 0x8001u);
  EXPECT_EQ(static_cast<unsigned short>(GetAsyncKeyState(VK_RSHIFT)), 0x8000u);
  Win32KeyUp(VK_RSHIFT);
  // The queries of VK_RSHIFT did not use up the low bit of VK_SHIFT: each key code keeps its own.
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 1);  // pressed since the last query, up now
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
  EXPECT_GE(GetKeyState(VK_CONTROL), 0);
}

TEST_F(Input, TypingSendsTheCharactersThenEnterAndEveryActionRunsTheHook) {
  int hooks = 0;
  Win32SetActionHook([&] { ++hooks; });
  Win32TypeText(list, "4.5");
  std::string typed;
  for (const auto& l : logged(WM_CHAR)) typed += static_cast<char>(l.wParam);
  EXPECT_EQ(typed, "4.5");
  auto down = logged(WM_KEYDOWN);
  auto up = logged(WM_KEYUP);
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(down[0].wParam, static_cast<WPARAM>(VK_RETURN));
  EXPECT_EQ(up[0].wParam, static_cast<WPARAM>(VK_RETURN));
  Win32Click(list, 1, 1);
  Win32MouseWheel(list, 1, 1, 120);
  // The hook runs once for each action, not for each message: the typing with its Enter, the click
  // and the wheel make 3.
  EXPECT_EQ(hooks, 3);
}

TEST_F(Input, EachActionEndsWithAPump) {
  win32_test::onMessage([&](HWND w, UINT message, WPARAM, LPARAM, LRESULT&) {
    if (w == list && message == WM_LBUTTONDOWN) PostMessageA(parent, WM_USER + 3, 0, 0);
    return false;
  });
  Win32MouseDown(list, 5, 5);
  // No pump is called here, so the posted message can be in the log just because Win32MouseDown
  // pumped before it returned.
  EXPECT_EQ(logged(WM_USER + 3).size(), 1u);
  Win32MouseUp(list, 5, 5);
}

}  // namespace
