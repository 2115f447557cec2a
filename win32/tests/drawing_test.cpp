/*
 * Draws with GDI calls and reads the pixels back to check shapes, lines, regions, text and the
 * handling of objects and contexts. The Drawing fixture supplies a white window of 160 by 160 and
 * an open device context, and pixel reads through that same context. The DeviceContexts and
 * DrawingObjects tests do without the fixture, because they check the contexts and object counts
 * themselves. An object that is still selected cannot be deleted, so the tests select another one
 * in its place before they clean up.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "support/test_windows.h"

namespace {

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF green = RGB(0, 255, 0);

// A plain window whose image starts in one known colour, drawn into through GetDC.
class Drawing : public testing::Test {
 protected:
  void SetUp() override {
    win32_test::resetTestState();
    window = win32_test::topWindow(160, 160);
    // This has to come before any drawing: a paint still waiting would later wipe out what the
    // test drew.
    Win32PumpMessages();  // the logger's class brush paints it white
    dc = GetDC(window);
  }
  void TearDown() override {
    ReleaseDC(window, dc);
    DestroyWindow(window);
    win32_test::resetTestState();
  }
  COLORREF pixel(int x, int y) const { return GetPixel(dc, x, y); }

  HWND window = nullptr;
  HDC dc = nullptr;
};

TEST_F(Drawing, RectangleLeavesOutItsRightAndBottomEdges) {
  HPEN pen = CreatePen(PS_SOLID, 1, red);
  HBRUSH brush = CreateSolidBrush(blue);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  Rectangle(dc, 1, 1, 130, 16);
  // The outline covers columns 1 to 129 and rows 1 to 15. Column 130 and row 16, the right and
  // bottom given above, stay white.
  for (auto [x, y] : {std::pair{1, 1}, {129, 1}, {1, 15}, {129, 15}, {60, 1}, {60, 15}}) {
    EXPECT_EQ(pixel(x, y), red) << x << ", " << y;
  }
  EXPECT_EQ(pixel(2, 2), blue);
  // The last pixel of the inside, one in from the corner of the outline at 129, 15.
  EXPECT_EQ(pixel(128, 14), blue);
  EXPECT_EQ(pixel(130, 5), RGB(255, 255, 255));
  EXPECT_EQ(pixel(5, 16), RGB(255, 255, 255));
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST_F(Drawing, LinesLeaveOutTheirEndPointAndMoveTheCurrentPosition) {
  HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
  MoveToEx(dc, 0, 154, nullptr);
  // This line stops at row 1. The corner at 0, 0 is black only because the next line starts there,
  // and that one ends at column 138.
  LineTo(dc, 0, 0);
  LineTo(dc, 139, 0);
  EXPECT_EQ(pixel(0, 155), RGB(255, 255, 255));
  EXPECT_EQ(pixel(0, 154), RGB(0, 0, 0));
  EXPECT_EQ(pixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(pixel(138, 0), RGB(0, 0, 0));
  EXPECT_EQ(pixel(139, 0), RGB(255, 255, 255));
  POINT at;
  // MoveToEx hands back the position it replaces. That is the full end point, 139, although the
  // pixel there was left out.
  MoveToEx(dc, 0, 0, &at);
  EXPECT_EQ(at.x, 139);
  // A shallow diagonal takes the nearer pixel at each column.
  MoveToEx(dc, 10, 100, nullptr);
  // The line falls 0.4 pixel per column: column 15 is at 102 exactly, and column 19 at 103.6 takes
  // row 104, not 103.
  LineTo(dc, 20, 104);
  EXPECT_EQ(pixel(10, 100), RGB(0, 0, 0));
  EXPECT_EQ(pixel(15, 102), RGB(0, 0, 0));
  EXPECT_EQ(pixel(19, 104), RGB(0, 0, 0));
  EXPECT_EQ(pixel(19, 103), RGB(255, 255, 255));
  SelectObject(dc, old);
}

TEST_F(Drawing, FillRgnColoursThePixelsWhoseCentresAreInside) {
  // The fourth point repeats the first and closes the outline.
  POINT triangle[4] = {{50, 30}, {58, 30}, {54, 22}, {50, 30}};
  HRGN region = CreatePolygonRgn(triangle, 4, ALTERNATE);
  HBRUSH brush = CreateSolidBrush(green);
  ASSERT_TRUE(FillRgn(dc, region, brush));
  EXPECT_EQ(pixel(54, 25), green);
  EXPECT_EQ(pixel(54, 21), RGB(255, 255, 255));
  EXPECT_EQ(pixel(54, 30), RGB(255, 255, 255));  // the base row's centres lie below it
  EXPECT_EQ(pixel(50, 29), green);               // (50.5, 29.5) lies just inside the left edge
  // At the centre of row 28, y = 28.5, the left edge has moved in to x = 50.75, so the pixel
  // centre at 50.5 lies outside. One row lower the edge is at 50.25 and the pixel is inside.
  EXPECT_EQ(pixel(50, 28), RGB(255, 255, 255));
  DeleteObject(region);
  DeleteObject(brush);
  // Two points enclose no area, so no region is made.
  EXPECT_EQ(CreatePolygonRgn(triangle, 2, ALTERNATE), nullptr);
}

TEST_F(Drawing, OpaqueTextFillsItsCellsAndTransparentTextDoesNot) {
  struct Case {
    int mode;
    COLORREF cellCorner;
  };
  for (Case c : {Case{OPAQUE, blue}, Case{TRANSPARENT, RGB(255, 255, 255)}}) {
    RECT all{0, 0, 160, 160};
    // White again for each case. The fill also removes the previous text from the log, which the
    // count of one below relies on.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, c.mode);
    SetBkColor(dc, blue);
    SetTextColor(dc, red);
    TextOutA(dc, 11, 2, "Ab", 2);
    EXPECT_EQ(pixel(11, 2), c.cellCorner);
    // Two cells of 6 by 13 from 11, 2 cover columns 11 to 22 and rows 2 to 14.
    EXPECT_EQ(pixel(11 + 11, 2 + 12), c.cellCorner);  // the second cell's last pixel
    EXPECT_EQ(pixel(11 + 12, 2), RGB(255, 255, 255));
    EXPECT_EQ(pixel(11 + 2, 2 + 3), red);  // the top of the A
    auto log = Win32WindowTextLog(window);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].x, 11);
    EXPECT_EQ(log[0].y, 2);
    EXPECT_EQ(log[0].text, "Ab");
    EXPECT_EQ(log[0].textColor, red);
    // The background colour is logged in both modes; only the opaque flag tells whether it was
    // painted.
    EXPECT_EQ(log[0].backgroundColor, blue);
    EXPECT_EQ(log[0].opaque, c.mode == OPAQUE);
  }
}

TEST_F(Drawing, TheTextLogForgetsTextsThatAreCoveredAndBytesWithoutGlyphsAreBoxes) {
  TextOutA(dc, 0, 0, "first", 5);
  TextOutA(dc, 0, 20, "second", 6);
  TextOutA(dc, 0, 0, "third", 5);
  // "third" covers the cells of "first" and so replaces it. The lines come from top to bottom and
  // not in drawing order, since "third" was drawn last.
  EXPECT_EQ(Win32WindowTextLines(window), "third\nsecond");
  // Rows 0 to 14 hold the whole 13-pixel line at the top and none of the one that starts at row
  // 20.
  RECT top{0, 0, 160, 15};
  FillRect(dc, &top, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(Win32WindowTextLines(window), "second");

  // Without a filled background the inside of the hollow shapes shows the window's white.
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 40, 40, "\x01\xB0", 2);
  EXPECT_EQ(pixel(40, 3 + 40), RGB(0, 0, 0));        // the box's corner
  EXPECT_EQ(pixel(42, 5 + 40), RGB(255, 255, 255));  // the box is hollow
  // The second character starts one cell further right, at 40 + 6.
  EXPECT_EQ(pixel(46 + 1, 3 + 40), RGB(0, 0, 0));    // the degree sign's ring
  EXPECT_EQ(pixel(46 + 1, 4 + 40), RGB(255, 255, 255));
}

TEST_F(Drawing, DcPenAndDcBrushDrawInTheColoursLastSet) {
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
  EXPECT_EQ(SetDCPenColor(dc, red), RGB(0, 0, 0));
  EXPECT_EQ(SetDCBrushColor(dc, blue), RGB(255, 255, 255));
  Rectangle(dc, 0, 0, 10, 10);
  // The stock pen and brush stay selected: a new colour affects what is drawn from now on, while
  // the first rectangle keeps its pixels.
  SetDCPenColor(dc, green);
  SetDCBrushColor(dc, red);
  Rectangle(dc, 20, 0, 30, 10);
  EXPECT_EQ(pixel(0, 0), red);
  EXPECT_EQ(pixel(5, 5), blue);
  EXPECT_EQ(pixel(20, 0), green);
  EXPECT_EQ(pixel(25, 5), red);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
}

TEST_F(Drawing, SettersAnswerThePreviousValueAndFreshContextsStartFromTheDefaults) {
  EXPECT_EQ(SetTextColor(dc, red), RGB(0, 0, 0));
  EXPECT_EQ(SetTextColor(dc, blue), red);
  EXPECT_EQ(SetBkColor(dc, red), RGB(255, 255, 255));
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  // A second context on the same window starts from the defaults although the first has changed
  // colours, so these settings belong to the context and not to the window.
  HDC second = GetDC(window);
  EXPECT_EQ(GetTextColor(second), RGB(0, 0, 0));
  EXPECT_EQ(GetBkMode(second), OPAQUE);
  ReleaseDC(window, second);
}

LRESULT CALLBACK plainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(DeviceContexts, AnOwnDcKeepsItsPenAcrossGetDcAndAnotherClassDoesNot) {
  for (UINT style : {static_cast<UINT>(CS_OWNDC), 0u}) {
    // The style is part of the name, because the second registration would fail under the name of
    // the first.
    std::string name = "Win32TestDcClass" + std::to_string(style);
    WNDCLASSA wc{};
    wc.style = style;
    wc.lpfnWndProc = plainProcedure;
    wc.lpszClassName = name.c_str();
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, name.c_str(), "", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, red);
    HDC dc = GetDC(window);
    SelectObject(dc, pen);
    ReleaseDC(window, dc);
    dc = GetDC(window);
    // SelectObject answers the object it replaces, which shows whether the pen outlived the
    // release. It also takes the pen out of the context, so that it can be deleted below.
    HGDIOBJ selected = SelectObject(dc, GetStockObject(BLACK_PEN));
    EXPECT_EQ(selected == pen, style == CS_OWNDC) << name;
    ReleaseDC(window, dc);
    EXPECT_TRUE(DeleteObject(pen));
    DestroyWindow(window);
  }
}

TEST(DrawingObjects, PaintingThatCleansUpLeavesNoObjectsAndSelectAnswersWhatItReplaced) {
  HWND window = win32_test::topWindow(40, 40);
  Win32PumpMessages();
  // Both counts are taken before anything is made, so the comparison at the end does not depend on
  // what other tests left behind.
  std::size_t objects = Win32LiveGdiObjectCount();
  std::size_t contexts = Win32OpenDeviceContextCount();

  PAINTSTRUCT ps;
  InvalidateRect(window, nullptr, TRUE);
  HDC dc = BeginPaint(window, &ps);
  HPEN pen = CreatePen(PS_SOLID, 1, red);
  HBRUSH brush = CreateSolidBrush(blue);
  POINT points[3] = {{0, 0}, {5, 0}, {0, 5}};
  HRGN region = CreatePolygonRgn(points, 3, ALTERNATE);
  // The pen, the brush and the region make three; the paint context is not counted among them.
  EXPECT_EQ(Win32LiveGdiObjectCount(), objects + 3);
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  // Selecting a second pen frees the first for deletion while the context is still in use.
  HGDIOBJ second = CreatePen(PS_SOLID, 1, green);
  EXPECT_EQ(SelectObject(dc, second), pen);
  FillRgn(dc, region, brush);

  std::size_t refused = Win32RefusedDeleteCount();
  EXPECT_FALSE(DeleteObject(brush));  // still selected: kept, as Win32 does
  EXPECT_EQ(Win32RefusedDeleteCount(), refused + 1);
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), second);
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(pen), second, static_cast<HGDIOBJ>(brush),
                    static_cast<HGDIOBJ>(region)}) {
    EXPECT_TRUE(DeleteObject(o));
  }
  // Stock objects are shared, so deleting one is refused and it stays available.
  EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_PEN)));
  EXPECT_NE(GetStockObject(BLACK_PEN), nullptr);
  EndPaint(window, &ps);
  EXPECT_EQ(Win32LiveGdiObjectCount(), objects);
  EXPECT_EQ(Win32OpenDeviceContextCount(), contexts);
  DestroyWindow(window);
}

TEST(DrawingObjects, StockObjectsAndCursorsAreThere) {
  for (int index : {WHITE_BRUSH, NULL_BRUSH, BLACK_PEN, NULL_PEN, DC_BRUSH, DC_PEN, SYSTEM_FONT,
                    DEFAULT_GUI_FONT}) {
    EXPECT_NE(GetStockObject(index), nullptr) << index;
  }
  EXPECT_EQ(GetObjectType(GetStockObject(DC_PEN)), static_cast<DWORD>(OBJ_PEN));
  EXPECT_EQ(GetObjectType(GetStockObject(NULL_BRUSH)), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), nullptr);
  // Loading the same system cursor twice answers one shared handle, not a copy for each caller.
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), LoadCursorA(nullptr, IDC_ARROW));
}

}  // namespace
