// Threads that each run their own windows share the window, object and class tables.
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

LRESULT CALLBACK countingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) {
    // The pointer must be in the user data before a WM_USER arrives; the test stores it before
    // posting.
    auto* count = reinterpret_cast<int*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    ++*count;
    return 0;
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    // Covers the top left 4 by 4 pixels of the 8 by 8 window, which includes the pixel (1, 1) that
    // the test reads.
    RECT r{0, 0, 4, 4};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(WindowThreads, EachThreadMakesPostsToAndPumpsItsOwnWindows) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = countingProcedure;
  // Registered once, before the threads start, so that they all create windows of the same class.
  wc.lpszClassName = "Win32TestThreadWindow";
  RegisterClassA(&wc);
  // A thread increments its own element and the vector is never resized, so the counts need no
  // lock.
  std::vector<int> delivered(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &delivered] {
      for (int round = 0; round < 50; ++round) {
        HWND window = CreateWindowExA(0, "Win32TestThreadWindow", "", WS_VISIBLE, 0, 0, 8, 8,
                                      nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&delivered[t]));
        for (int i = 0; i < 10; ++i) PostMessageA(window, WM_USER, 0, 0);
        // Delivers the ten posts and the paint; it has to run before the image is read and the
        // window destroyed.
        Win32PumpMessages();
        EXPECT_EQ(Win32WindowImage(window).at(1, 1), RGB(1, 2, 3));
        DestroyWindow(window);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Read after the joins: 50 rounds of 10 posts make 500.
  for (int count : delivered) EXPECT_EQ(count, 500);
}

}  // namespace
