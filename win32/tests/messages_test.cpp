/*
 * Checks the order in which posted, sent and paint messages are delivered, and how signed values
 * survive packing into message parameters. Posts wait until Win32PumpMessages runs, while sends
 * call the window procedure at once, even from inside another message. Hooks set with onMessage
 * post or send more messages during delivery, and the log or a counter shows what happened. State
 * is reset before and after each test, so no hook outlives its test.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "support/test_windows.h"

namespace {

using win32_test::logged;
using win32_test::messageLog;

class Messages : public testing::Test {
 protected:
  void SetUp() override { win32_test::resetTestState(); }
  void TearDown() override { win32_test::resetTestState(); }
};

TEST_F(Messages, PostsArriveInOrderWithThoseMadeDuringThePumpAndPaintsComeLast) {
  HWND window = win32_test::topWindow(10, 10);
  Win32PumpMessages();
  win32_test::onMessage([](HWND w, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    // Posted while message 1 is being delivered, so 3 queues up behind 2, which is already
    // waiting.
    if (message == WM_USER && wParam == 1) PostMessageA(w, WM_USER, 3, 0);
    return false;
  });
  // Invalidated before the posts, yet its WM_PAINT must come after them.
  InvalidateRect(window, nullptr, FALSE);
  PostMessageA(window, WM_USER, 1, 0);
  PostMessageA(window, WM_USER, 2, 0);
  messageLog().clear();

  // Three posted messages, one of them made during the pump, and one paint.
  EXPECT_EQ(Win32PumpMessages(), 4);

  std::vector<std::pair<UINT, WPARAM>> seen;
  for (const auto& l : messageLog()) {
    if (l.message == WM_USER || l.message == WM_PAINT) seen.emplace_back(l.message, l.wParam);
  }
  using Seen = std::vector<std::pair<UINT, WPARAM>>;
  EXPECT_EQ(seen, (Seen{{WM_USER, 1}, {WM_USER, 2}, {WM_USER, 3}, {WM_PAINT, 0}}));
  DestroyWindow(window);
}

TEST_F(Messages, SendsAreReentrantAndNotifySendsAtOnce) {
  HWND parent = win32_test::topWindow(10, 10);
  HWND child = win32_test::childWindow(parent, 42, 0, 0, 5, 5);
  int depth = 0, deepest = 0;
  win32_test::onMessage([&](HWND w, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    if (w != parent || message != WM_USER) return false;
    // Each send nests inside the one before, with wParam 3, 2, 1 and 0, so four calls are open at
    // the deepest point.
    deepest = std::max(deepest, ++depth);
    if (wParam > 0) SendMessageA(parent, WM_USER, wParam - 1, 0);
    --depth;
    return true;
  });
  SendMessageA(parent, WM_USER, 3, 0);
  EXPECT_EQ(deepest, 4);
  messageLog().clear();
  // No pump follows, so the WM_COMMAND must have been sent, not posted. Its low word is the
  // child's id.
  SendMessageA(child, win32_test::notifyParent, 0, 0);
  auto commands = logged(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(LOWORD(commands[0].wParam), 42);
  DestroyWindow(parent);
}

TEST_F(Messages, SignedWordsComeBackOutOfPackedParameters) {
  // The words are stored as 16 bits: a plain LOWORD would give 65533 for -3, so the macros must
  // extend the sign.
  LPARAM packed = MAKELPARAM(-3, -200);
  EXPECT_EQ(GET_X_LPARAM(packed), -3);
  EXPECT_EQ(GET_Y_LPARAM(packed), -200);
  WPARAM wheel = MAKEWPARAM(MK_SHIFT, -120);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel), -120);
  EXPECT_EQ(GET_KEYSTATE_WPARAM(wheel), MK_SHIFT);
}

using MessagesDeathTest = Messages;

TEST_F(MessagesDeathTest, AWindowThatPostsToItselfOnEveryMessageIsAStorm) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HWND window = win32_test::topWindow(10, 10);
  win32_test::onMessage([](HWND w, UINT message, WPARAM, LPARAM, LRESULT&) {
    // Each delivery queues the next, so the queue never runs empty and the pump must stop by its
    // limit. The 0x0400 expected in its text is WM_USER, the message that keeps coming.
    if (message == WM_USER) PostMessageA(w, WM_USER, 0, 0);
    return false;
  });
  PostMessageA(window, WM_USER, 0, 0);
  EXPECT_DEATH(Win32PumpMessages(), "Win32PumpMessages: more than 100000 deliveries.*0x0400");
  // The pump ran and died in the child process alone; here the hook and the unpumped post are
  // still in place.
  win32_test::resetTestState();
  DestroyWindow(window);
}

}  // namespace
