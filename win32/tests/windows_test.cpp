/*
 * Exercises the life of a window from creation to destruction, along with its handle, user data,
 * enabled state, geometry, visibility and owning thread. Most tests create logger windows, act on
 * them and then compare return values, the last error and the message log. Some install a handler
 * to refuse a message or to act in the middle of one. The log also holds creation messages, so
 * tests that count later ones clear it first or pick out the latest entry.
 */
#include <thread>

#include <gtest/gtest.h>
#include <windows.h>

#include "support/test_windows.h"

namespace {

using win32_test::logged;
using win32_test::messageLog;

// Resetting on both sides keeps a test independent of what ran before it and stops its handler
// from outliving the locals it captured.
class Windows : public testing::Test {
 protected:
  void SetUp() override { win32_test::resetTestState(); }
  void TearDown() override { win32_test::resetTestState(); }
};

TEST_F(Windows, CreationSendsNcCreateThenCreateWithTheCreationParameters) {
  int parameter = 7;
  win32_test::registerTestClasses();
  HWND window = CreateWindowExA(0, win32_test::loggerClass, "caption", WS_VISIBLE, 3, 4, 50, 40,
                                nullptr, nullptr, nullptr, &parameter);
  ASSERT_NE(window, nullptr);
  ASSERT_GE(messageLog().size(), 2u);
  EXPECT_EQ(messageLog()[0].message, static_cast<UINT>(WM_NCCREATE));
  auto create = logged(WM_CREATE);
  ASSERT_EQ(create.size(), 1u);
  auto* cs = reinterpret_cast<CREATESTRUCTA*>(create[0].lParam);
  EXPECT_EQ(cs->lpCreateParams, &parameter);
  char text[16];
  // The length leaves out the terminator: "caption" has 7 characters.
  EXPECT_EQ(GetWindowTextA(window, text, sizeof text), 7);
  EXPECT_STREQ(text, "caption");
  RECT client;
  GetClientRect(window, &client);
  // The style has no border, so the client area is as large as the window.
  EXPECT_EQ(client.right, 50);
  EXPECT_EQ(client.bottom, 40);
  DestroyWindow(window);
}

TEST_F(Windows, ARefusedCreationLeavesNoWindow) {
  std::size_t before = Win32LiveWindowCount();
  for (UINT refused : {static_cast<UINT>(WM_NCCREATE), static_cast<UINT>(WM_CREATE)}) {
    win32_test::onMessage([refused](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
      if (message != refused) return false;
      // The two messages refuse differently: WM_NCCREATE by answering FALSE, WM_CREATE by
      // answering -1.
      result = message == WM_NCCREATE ? FALSE : -1;
      return true;
    });
    EXPECT_EQ(win32_test::topWindow(10, 10), nullptr);
    EXPECT_EQ(Win32LiveWindowCount(), before);
  }
  SetLastError(0);
  EXPECT_EQ(
      CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
      nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(Windows, ADestroyedHandleStaysDeadAfterManyNewWindows) {
  HWND parent = win32_test::topWindow(100, 100);
  HWND dead = win32_test::childWindow(parent, 5, 0, 0, 10, 10);
  ASSERT_TRUE(DestroyWindow(dead));
  for (int i = 0; i < 500; ++i) {
    HWND fresh = win32_test::childWindow(parent, 5, 0, 0, 10, 10);
    // Creating and destroying in a loop gives the handle table many chances to reuse the dead
    // window's place. A repeated handle value would make an old handle reach a new window.
    ASSERT_NE(fresh, dead);
    DestroyWindow(fresh);
  }
  EXPECT_FALSE(IsWindow(dead));
  // Zero or null can also be a valid answer from these calls, so the error is cleared before them
  // and checked afterwards to tell a failure apart.
  SetLastError(0);
  EXPECT_EQ(GetParent(dead), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  SetLastError(0);
  EXPECT_EQ(SendMessageA(dead, WM_USER, 0, 0), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  SetLastError(0);
  EXPECT_EQ(SetWindowLongPtrA(dead, GWLP_USERDATA, 42), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_FALSE(PostMessageA(dead, WM_USER, 0, 0));
  EXPECT_FALSE(PostMessageA(nullptr, WM_USER, 0, 0));
  // Neither rejected post may leave an entry in the queue.
  EXPECT_EQ(Win32PendingMessageCount(), 0u);
  DestroyWindow(parent);
}

TEST_F(Windows, DestroyGoesParentFirstReleasesACapturedChildAndDropsItsPosts) {
  HWND parent = win32_test::topWindow(100, 100);
  HWND first = win32_test::childWindow(parent, 1, 0, 0, 10, 10);
  HWND grandchild = win32_test::childWindow(first, 2, 0, 0, 5, 5);
  HWND second = win32_test::childWindow(parent, 3, 20, 0, 10, 10);
  SetCapture(grandchild);
  PostMessageA(second, WM_USER + 9, 0, 0);
  PostMessageA(grandchild, WM_USER + 9, 0, 0);
  // Drops the creation messages so that what follows comes from the destruction.
  messageLog().clear();

  ASSERT_TRUE(DestroyWindow(parent));

  std::vector<HWND> destroyed;
  for (const auto& l : logged(WM_DESTROY)) destroyed.push_back(l.window);
  // A window comes before its children, and a child's whole subtree before the next sibling, which
  // puts grandchild ahead of second.
  EXPECT_EQ(destroyed, (std::vector<HWND>{parent, first, grandchild, second}));
  EXPECT_EQ(logged(WM_NCDESTROY).size(), 4u);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Win32PendingMessageCount(), 0u);
  Win32PumpMessages();
  EXPECT_TRUE(logged(WM_USER + 9).empty());
  for (HWND w : {parent, first, grandchild, second}) EXPECT_FALSE(IsWindow(w));
}

TEST_F(Windows, AChildDestroyedFromItsParentsDestroyIsDestroyedOnce) {
  HWND parent = win32_test::topWindow(100, 100);
  HWND child = win32_test::childWindow(parent, 1, 0, 0, 10, 10);
  HWND other = win32_test::childWindow(parent, 2, 0, 0, 10, 10);
  // Destroys one child while the parent's own destruction is under way, so the walk over the
  // children has to cope with a list that changes. Answering false lets normal handling go on.
  win32_test::onMessage([&](HWND window, UINT message, WPARAM, LPARAM, LRESULT&) {
    if (window == parent && message == WM_DESTROY) {
      EXPECT_TRUE(DestroyWindow(child));
    }
    return false;
  });
  messageLog().clear();
  DestroyWindow(parent);
  int childDestroys = 0, otherDestroys = 0;
  for (const auto& l : logged(WM_DESTROY)) {
    // The comparison adds 1 for a match and 0 otherwise.
    childDestroys += l.window == child;
    otherDestroys += l.window == other;
  }
  EXPECT_EQ(childDestroys, 1);
  EXPECT_EQ(otherDestroys, 1);
  // One for the parent and one for each of the two children.
  EXPECT_EQ(logged(WM_NCDESTROY).size(), 3u);
}

TEST_F(Windows, UserDataKeepsAPointerAboveFourGibibytesWhole) {
  HWND window = win32_test::topWindow(10, 10);
  // Needs more than 32 bits: cut to its low half it would read back as 0x345678a0.
  const LONG_PTR high = static_cast<LONG_PTR>(0x00007f12345678a0LL);
  EXPECT_EQ(SetWindowLongPtrA(window, GWLP_USERDATA, high), 0);
  EXPECT_EQ(GetWindowLongPtrA(window, GWL_USERDATA), high);
  // Setting returns the previous value. Going back to zero also matters to the logger class, which
  // takes non-zero user data as a colour to paint.
  EXPECT_EQ(SetWindowLongPtrA(window, GWLP_USERDATA, 0), high);
  SetLastError(0);
  EXPECT_EQ(GetWindowLongPtrA(window, 0), 0);  // the class has no extra bytes
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  DestroyWindow(window);
}

TEST_F(Windows, EnableWindowAnswersTheOldStateAndSendsEnableOnAChange) {
  HWND window = win32_test::topWindow(10, 10);
  messageLog().clear();
  // The answer tells whether the window was disabled before the call, so the first call gives
  // FALSE and the next two give TRUE.
  EXPECT_FALSE(EnableWindow(window, FALSE));
  EXPECT_FALSE(IsWindowEnabled(window));
  EXPECT_TRUE(EnableWindow(window, FALSE));
  EXPECT_TRUE(EnableWindow(window, TRUE));
  auto enables = logged(WM_ENABLE);
  // Three calls but two messages: the second call found the window already disabled and changed
  // nothing.
  ASSERT_EQ(enables.size(), 2u);
  EXPECT_EQ(enables[0].wParam, static_cast<WPARAM>(FALSE));
  EXPECT_EQ(enables[1].wParam, static_cast<WPARAM>(TRUE));
  DestroyWindow(window);
}

TEST_F(Windows, ChildrenAreFoundByIdAndPlacedInTheParentsClientArea) {
  // The one-pixel border on each side leaves a client area of 98 by 78.
  HWND parent = win32_test::topWindow(100, 80, WS_VISIBLE | WS_BORDER, 10, 20);
  HWND child = win32_test::childWindow(parent, 77, 5, 6, 30, 20);
  EXPECT_EQ(GetDlgItem(parent, 77), child);
  EXPECT_EQ(GetDlgCtrlID(child), 77);
  SetLastError(0);
  EXPECT_EQ(GetDlgItem(parent, 78), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CONTROL_ID_NOT_FOUND));
  POINT p{0, 0};
  ClientToScreen(child, &p);
  EXPECT_EQ(p.x, 10 + 1 + 5);  // the parent's border comes before its client area
  EXPECT_EQ(p.y, 20 + 1 + 6);
  // Points are in the parent's client coordinates. The child covers x from 5 to 34 and y from 6 to
  // 25, so (6, 7) hits it and (60, 7) falls through to the parent.
  EXPECT_EQ(ChildWindowFromPoint(parent, POINT{6, 7}), child);
  EXPECT_EQ(ChildWindowFromPoint(parent, POINT{60, 7}), parent);
  EXPECT_EQ(ChildWindowFromPoint(parent, POINT{98, 7}), nullptr);  // past the 98-pixel client
  MoveWindow(child, 40, 10, 12, 14, TRUE);
  RECT client;
  GetClientRect(child, &client);
  EXPECT_EQ(client.right, 12);
  EXPECT_EQ(client.bottom, 14);
  // The last entry is the one from the move, whatever sizes were logged before it.
  EXPECT_EQ(logged(WM_SIZE).back().lParam, MAKELPARAM(12, 14));
  EXPECT_TRUE(SetDlgItemTextA(parent, 77, "new text"));
  // Room for three characters and the terminator, so "new text" is cut to "new".
  char text[4];
  EXPECT_EQ(GetDlgItemTextA(parent, 77, text, sizeof text), 3u);
  EXPECT_STREQ(text, "new");
  DestroyWindow(parent);
}

TEST_F(Windows, ShowWindowAnswersTheOldVisibilityAndAHiddenParentHidesItsChildren) {
  HWND parent = win32_test::topWindow(50, 50, 0);
  HWND child = win32_test::childWindow(parent, 1, 0, 0, 10, 10);
  // The child has WS_VISIBLE itself, but its parent was created without it, and visibility depends
  // on both.
  EXPECT_FALSE(IsWindowVisible(child));
  EXPECT_FALSE(ShowWindow(parent, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(child));
  EXPECT_TRUE(ShowWindow(parent, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(child));
  DestroyWindow(parent);
}

using WindowsDeathTest = Windows;

TEST_F(WindowsDeathTest, ACallFromAnotherThreadStopsTheProgramNamingIt) {
  // This style runs the test again in a fresh process instead of continuing from a fork, which
  // suits a statement that starts a thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HWND window = win32_test::topWindow(10, 10);
  EXPECT_DEATH(
      {
        std::thread other([window] { GetParent(window); });
        other.join();
      },
      "GetParent: the window belongs to another thread");
  // The death happens in the child process, so the window made in this one still has to be
  // destroyed.
  DestroyWindow(window);
}

}  // namespace
