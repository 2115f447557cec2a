/*
 * Lays dialogs out in a column and paints a title bar in the gap left above each. StackRollouts
 * must run first, since PaintRolloutTitles takes each bar's place from where its dialog currently
 * is.
 */
#include "rollout_stack.h"

#include <algorithm>

namespace {

constexpr int kMargin = 4;
constexpr int kTitleHeight = 17;

}  // namespace

void PaintRolloutTitles(HWND host, int width, const std::vector<StackedRollout>& rollouts) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(host, &ps);
  // The stock DC pen and brush take their colours from the dc, so there is nothing to create or
  // delete.
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
  SetDCPenColor(dc, RGB(90, 90, 90));
  SetDCBrushColor(dc, RGB(175, 175, 190));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  for (const StackedRollout& r : rollouts) {
    RECT rc;
    GetWindowRect(r.dialog, &rc);
    POINT p{rc.left, rc.top};
    ScreenToClient(host, &p);
    const int top = p.y - kTitleHeight;
    Rectangle(dc, kMargin, top, width - kMargin, top + kTitleHeight - 2);
    const std::string& title = *r.title;
    SIZE extent{0, 0};
    const int n = static_cast<int>(title.size());
    GetTextExtentPoint32A(dc, title.c_str(), n, &extent);
    TextOutA(dc, (width - extent.cx) / 2, top + 1, title.c_str(), n);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  EndPaint(host, &ps);
}

int StackRollouts(const std::vector<StackedRollout>& rollouts) {
  int y = kMargin;
  for (const StackedRollout& r : rollouts) {
    RECT rc;
    GetWindowRect(r.dialog, &rc);
    y += kTitleHeight;
    // Dialogs 100 and 50 high land at y 21 and 142, and the answer is 196.
    MoveWindow(r.dialog, kMargin + 1, y, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    ShowWindow(r.dialog, SW_SHOW);
    y += rc.bottom - rc.top + kMargin;
  }
  // Only an empty list, with y still 4, is raised to 8.
  return std::max(y, 2 * kMargin);
}
