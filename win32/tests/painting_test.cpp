/*
 * Checks when windows are erased and painted, by reading back pixels and by counting logged paint
 * messages. Invalidation just marks an area; the drawing happens later, in Win32PumpMessages or
 * UpdateWindow. One window class draws in its erase handler alone, so its pixels show whether an
 * erase took place. The logger windows show the order and number of the messages.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "support/test_windows.h"

namespace {

using win32_test::logged;
using win32_test::messageLog;

constexpr COLORREF rampColour = RGB(10, 200, 30);

// A class with the null brush that draws only when it is asked to erase, as the ramp does.
LRESULT CALLBACK eraseOnlyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_PAINT falls through to DefWindowProcA, whose BeginPaint sends this message when the invalid
  // area is marked for erasing. That is the way a pump gets here.
  if (message == WM_ERASEBKGND) {
    HDC dc = GetDC(window);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(rampColour);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class Painting : public testing::Test {
 protected:
  void SetUp() override {
    win32_test::resetTestState();
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = eraseOnlyProcedure;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // With the null brush the default erase draws nothing, so rampColour can come from the
    // procedure alone.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    wc.lpszClassName = "Win32TestEraseOnly";
    RegisterClassExA(&wc);
  }
  void TearDown() override { win32_test::resetTestState(); }

  static HWND eraseOnly(HWND parent) {
    // For a child window the menu argument carries the control id, here 259.
    return CreateWindowExA(0, "Win32TestEraseOnly", "", WS_CHILD | WS_VISIBLE, 5, 5, 20, 10, parent,
                           reinterpret_cast<HMENU>(259), nullptr, nullptr);
  }
  static COLORREF pixel(HWND window, int x, int y) { return Win32WindowImage(window).at(x, y); }
  static void paintOver(HWND window, COLORREF colour) {
    HDC dc = GetDC(window);
    // Larger than the 20 by 10 child; drawing is clipped to the window.
    RECT all{0, 0, 100, 100};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
  }
};

TEST_F(Painting, AWindowDrawnOnlyInEraseBackgroundIsDrawnAtEveryUpdateWithErase) {
  HWND parent = win32_test::topWindow(50, 50);
  HWND ramp = eraseOnly(parent);
  // Creation alone draws nothing: the colour appears with the first pump.
  EXPECT_NE(pixel(ramp, 3, 3), rampColour);
  Win32PumpMessages();
  EXPECT_EQ(pixel(ramp, 3, 3), rampColour);

  const COLORREF other = RGB(1, 2, 3);
  paintOver(ramp, other);
  // FALSE asks for a paint without an erase, so the foreign colour stays; TRUE below brings the
  // ramp back.
  InvalidateRect(ramp, nullptr, FALSE);
  Win32PumpMessages();
  EXPECT_EQ(pixel(ramp, 3, 3), other);
  InvalidateRect(ramp, nullptr, TRUE);
  Win32PumpMessages();
  EXPECT_EQ(pixel(ramp, 3, 3), rampColour);
  DestroyWindow(parent);
}

TEST_F(Painting, UpdateWindowPaintsOnlyWhatIsPendingAndParentsPaintBeforeChildren) {
  HWND parent = win32_test::topWindow(50, 50);
  HWND child = win32_test::childWindow(parent, 1, 0, 0, 10, 10);
  messageLog().clear();
  Win32PumpMessages();
  auto paints = logged(WM_PAINT);
  ASSERT_EQ(paints.size(), 2u);
  EXPECT_EQ(paints[0].window, parent);
  EXPECT_EQ(paints[1].window, child);

  messageLog().clear();
  // The pump has already painted the child, so nothing is pending and no message may be sent.
  UpdateWindow(child);
  EXPECT_TRUE(logged(WM_PAINT).empty());
  InvalidateRect(child, nullptr, TRUE);
  // Paints at once, without a pump.
  UpdateWindow(child);
  EXPECT_EQ(logged(WM_PAINT).size(), 1u);
  EXPECT_EQ(logged(WM_ERASEBKGND).size(), 1u);
  EXPECT_EQ(pixel(child, 2, 2), RGB(255, 255, 255));  // the logger's class brush
  DestroyWindow(parent);
}

TEST_F(Painting, AHiddenWindowIsPaintedWhenItIsShown) {
  // Style 0 leaves out WS_VISIBLE, so the pump has nothing to paint until ShowWindow.
  HWND window = win32_test::topWindow(10, 10, 0);
  messageLog().clear();
  Win32PumpMessages();
  EXPECT_TRUE(logged(WM_PAINT).empty());
  ShowWindow(window, SW_SHOW);
  Win32PumpMessages();
  EXPECT_EQ(logged(WM_PAINT).size(), 1u);
  EXPECT_EQ(logged(WM_ERASEBKGND).size(), 1u);
  DestroyWindow(window);
}

}  // namespace
