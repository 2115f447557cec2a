#include "panels/list_view.h"

#include <cstring>

#include "host/interface.h"
#include "host/node.h"
#include "panels/list_row_text.h"

namespace {

constexpr COLORREF kBackground = RGB(220, 220, 220);
constexpr COLORREF kFrame = RGB(255, 255, 255);
constexpr COLORREF kEdge = RGB(160, 160, 160);
constexpr COLORREF kSelectedFill = RGB(130, 150, 220);
constexpr COLORREF kSelectedText = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kAnchorOutline = RGB(0, 50, 200);
constexpr int kWheelStep = 48;
constexpr int kPage = 8;

void Box(HDC dc, const RECT& r, int y) {
  Rectangle(dc, r.left, y + r.top, r.right, y + r.bottom);
}

}  // namespace

void DrawTextAt(HDC dc, int x, int y, const char* text) {
  TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

ListPaintScope::ListPaintScope(HDC dc) : dc_(dc) {
  pen_ = SelectObject(dc, GetStockObject(DC_PEN));
  brush_ = SelectObject(dc, GetStockObject(DC_BRUSH));
  font_ = SelectObject(dc, GetCOREInterface()->GetAppHFont());
}

ListPaintScope::~ListPaintScope() {
  SelectObject(dc_, font_);
  SelectObject(dc_, brush_);
  SelectObject(dc_, pen_);
}

void ListView::StoreWindow(HWND window) {
  listWindow = window;
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ShowScrollBar(window, SB_VERT, TRUE);
}

void ListView::SetScrollMaximum(int items) {
  int maximum = items - member_.scrollSubtract;
  if (maximum < 0) maximum = 0;
  SetScrollRange(listWindow, SB_VERT, 0, maximum, FALSE);
}

void ListView::NotifyParent() {
  if (listWindow == nullptr) return;
  SendNotifyMessageA(GetParent(listWindow), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(listWindow), 0), 0);
}

void ListView::InvalidateList() {
  if (listWindow != nullptr) InvalidateRect(listWindow, nullptr, TRUE);
}

void ListView::EnableList(bool enable) {
  if (listWindow != nullptr) EnableWindow(listWindow, enable ? TRUE : FALSE);
}

void ListView::PaintBackground(HDC dc, const RECT& client) {
  SetDCBrushColor(dc, kBackground);
  SetDCPenColor(dc, kFrame);
  Rectangle(dc, 0, 0, client.right, client.bottom);
  SetDCPenColor(dc, kEdge);
  MoveToEx(dc, 0, client.bottom - 2, nullptr);
  LineTo(dc, 0, 0);
  LineTo(dc, client.right, 0);
}

void ListView::PaintRow(HDC dc, int screenRow, bool selected, bool isAnchor, INode* node,
                        int slot) {
  const int y = screenRow * member_.rowHeight;
  const COLORREF fill = selected ? kSelectedFill : kBackground;
  SetTextColor(dc, selected ? kSelectedText : kText);
  SetBkColor(dc, fill);
  SetDCBrushColor(dc, fill);
  SetDCPenColor(dc, isAnchor ? kAnchorOutline : kBackground);
  Box(dc, member_.row, y);
  if (node == nullptr) return;  // a stale entry keeps its row, empty
  SetDCPenColor(dc, kText);
  SetDCBrushColor(dc, node->GetWireColor());
  Box(dc, member_.swatch, y);
  char line1[kRowTextSize];
  char line2[kRowTextSize];
  FormatRowText(member_, pblock, slot, node, line1, line2);
  DrawTextAt(dc, member_.text.x, y + member_.text.y, line1);
  if (member_.textKind == ListText::kPlatform) DrawTextAt(dc, member_.text.x, y + 16, line2);
}

void ListView::Scroll(int code, int thumb) {
  int pos = GetScrollPos(listWindow, SB_VERT);
  switch (code) {
    case SB_LINEUP:
      pos -= 1;
      break;
    case SB_LINEDOWN:
      pos += 1;
      break;
    case SB_PAGEUP:
      pos -= kPage;
      break;
    case SB_PAGEDOWN:
      pos += kPage;
      break;
    case SB_THUMBTRACK:
      pos = thumb;
      break;
    default:
      return;  // SB_THUMBPOSITION and the rest
  }
  SetScrollPos(listWindow, SB_VERT, pos, TRUE);
  InvalidateList();
}

// The four key queries are dropped: only what is held when the click is handled counts.
void ListView::Click(LPARAM lParam) {
  GetAsyncKeyState(VK_LCONTROL);
  GetAsyncKeyState(VK_RCONTROL);
  GetAsyncKeyState(VK_LSHIFT);
  GetAsyncKeyState(VK_RSHIFT);
  const int y = GET_Y_LPARAM(lParam);
  const int row = (y - 2) / member_.rowHeight + GetScrollPos(listWindow, SB_VERT);
  const bool ctrl = GetAsyncKeyState(VK_LCONTROL) != 0 || GetAsyncKeyState(VK_RCONTROL) != 0;
  const bool shift = GetAsyncKeyState(VK_LSHIFT) != 0 || GetAsyncKeyState(VK_RSHIFT) != 0;
  ClickRow(row, shift, ctrl);
  InvalidateList();
}

LRESULT ListView::ListWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      PaintList(dc);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_VSCROLL:
      Scroll(LOWORD(wParam), static_cast<int>(HIWORD(wParam)));
      return 0;
    case WM_MOUSEWHEEL:
      SetScrollPos(window, SB_VERT,
                   GetScrollPos(window, SB_VERT) - GET_WHEEL_DELTA_WPARAM(wParam) / kWheelStep,
                   TRUE);
      InvalidateList();
      return 0;
    case WM_LBUTTONDOWN:
      Click(lParam);
      return 0;
    case WM_LBUTTONUP:
      return 0;
    default:
      return DefWindowProcA(window, msg, wParam, lParam);
  }
}
