// The standard "Button" class: push buttons, check boxes, radio buttons and group boxes.
#include "control_painting.h"
#include "window_internals.h"

namespace win32 {

namespace {

constexpr int boxSize = 12;        // check box and radio circle
constexpr int captionOffset = 16;  // caption of a check box or radio button

UINT kindOf(const Window& button) {
  return button.style & BS_TYPEMASK;
}

bool isAutoRadio(const WindowPtr& w) {
  return w && w->className == WC_BUTTONA && kindOf(*w) == BS_AUTORADIOBUTTON;
}

// Replaces both check bits at once and leaves BST_PUSHED alone; other bits in check are dropped.
// An unchanged state returns early, so it causes no repaint.
void setCheck(const WindowPtr& button, UINT check) {
  UINT state = (button->buttonState & ~static_cast<UINT>(BST_CHECKED | BST_INDETERMINATE)) |
               (check & (BST_CHECKED | BST_INDETERMINATE));
  if (state == button->buttonState) return;
  button->buttonState = state;
  InvalidateRect(button->handle, nullptr, TRUE);
}

// The siblings of a radio button's group: from the nearest sibling at or before it with WS_GROUP
// (or the first sibling) up to the next sibling with WS_GROUP.
std::vector<WindowPtr> groupOf(const Window& button) {
  WindowPtr parent = findWindowQuietly(button.parent, "Button");
  if (!parent) return {};
  std::vector<WindowPtr> siblings;
  for (HWND h : parent->children) {
    if (WindowPtr w = findWindowQuietly(h, "Button")) siblings.push_back(w);
  }
  std::size_t self = 0;
  while (self < siblings.size() && siblings[self]->handle != button.handle) ++self;
  // With siblings A (WS_GROUP), B, C and D (WS_GROUP), a click on C walks first from 2 back to 0.
  std::size_t first = self;
  while (first > 0 && (siblings[first]->style & WS_GROUP) == 0) --first;
  // Starts one past first so that the group's own WS_GROUP does not end it; in the example end
  // stops at 3, on D, and the result is A, B and C.
  std::size_t end = first + 1;
  while (end < siblings.size() && (siblings[end]->style & WS_GROUP) == 0) ++end;
  return std::vector<WindowPtr>(siblings.begin() + first, siblings.begin() + end);
}

// Carries out a completed click, from the mouse or from BM_CLICK: the auto kinds update their own
// check state, then the parent hears BN_CLICKED.
void click(const WindowPtr& button) {
  switch (kindOf(*button)) {
    case BS_GROUPBOX:
      return;
    case BS_AUTOCHECKBOX:
      setCheck(button, (button->buttonState & BST_CHECKED) != 0 ? BST_UNCHECKED : BST_CHECKED);
      break;
    case BS_AUTO3STATE:
      // The cycle is unchecked, checked, indeterminate, unchecked.
      setCheck(button, (button->buttonState & BST_CHECKED) != 0         ? BST_INDETERMINATE
                       : (button->buttonState & BST_INDETERMINATE) != 0 ? BST_UNCHECKED
                                                                        : BST_CHECKED);
      break;
    case BS_AUTORADIOBUTTON:
      // The group can hold labels or other controls, so only auto radio buttons are cleared. The
      // clicked one is skipped, otherwise a click on the one already on would switch it off and on
      // again and repaint it.
      for (const WindowPtr& other : groupOf(*button)) {
        if (other != button && isAutoRadio(other)) setCheck(other, BST_UNCHECKED);
      }
      setCheck(button, BST_CHECKED);
      break;
    // Push buttons and the kinds without AUTO keep their check state; changing it is left to the
    // parent's handler.
    default:
      break;
  }
  // Sent after the state is stored, so a parent that asks BM_GETCHECK in its handler gets the new
  // value.
  SendMessageA(button->parent, WM_COMMAND, MAKEWPARAM(button->id, BN_CLICKED),
               reinterpret_cast<LPARAM>(button->handle));
}

void paintPushButton(HDC dc, const Window& button, RECT client) {
  bool pushed = (button.buttonState & BST_PUSHED) != 0;
  drawBox(dc, client, controlFrame, pushed ? RGB(160, 160, 160) : RGB(225, 225, 225));
  drawControlTextIn(dc, button.handle, client, DT_CENTER | DT_VCENTER);
}

void paintCheckBox(HDC dc, const Window& button, RECT client) {
  int top = (client.bottom - boxSize) / 2;
  bool enabled = (button.style & WS_DISABLED) == 0;
  drawBox(dc, RECT{0, top, boxSize, top + boxSize}, controlFrame,
          enabled ? RGB(255, 255, 255) : WIN32_DIALOG_BACKGROUND);
  COLORREF mark = enabled ? controlText : greyedText;
  if ((button.buttonState & BST_CHECKED) != 0) {
    // The tick is drawn twice, the second time one pixel lower, which makes its strokes two pixels
    // thick.
    for (int dy = 0; dy < 2; ++dy) {
      drawLine(dc, 3, top + 5 + dy, 5, top + 7 + dy, mark);
      drawLine(dc, 5, top + 7 + dy, 10, top + 2 + dy, mark);
    }
  } else if ((button.buttonState & BST_INDETERMINATE) != 0) {
    drawBox(dc, RECT{3, top + 3, boxSize - 3, top + boxSize - 3}, greyedText, greyedText);
  }
  drawControlTextIn(dc, button.handle, RECT{captionOffset, 0, client.right, client.bottom},
                    DT_LEFT | DT_VCENTER);
}

void paintRadioButton(HDC dc, const Window& button, RECT client) {
  int top = (client.bottom - boxSize) / 2;
  bool enabled = (button.style & WS_DISABLED) == 0;
  // An octagon for the circle.
  POINT ring[8] = {{3, top},      {9, top},      {12, top + 3}, {12, top + 9},
                   {9, top + 12}, {3, top + 12}, {0, top + 9},  {0, top + 3}};
  HRGN region = CreatePolygonRgn(ring, 8, ALTERNATE);
  HBRUSH fill = CreateSolidBrush(enabled ? RGB(255, 255, 255) : WIN32_DIALOG_BACKGROUND);
  FillRgn(dc, region, fill);
  DeleteObject(fill);
  DeleteObject(region);
  // The outline goes on after the fill so that it covers the region's edge. The modulo closes the
  // ring: for i = 7 the line runs from point 7 back to point 0.
  for (int i = 0; i < 8; ++i) {
    const POINT& a = ring[i];
    const POINT& b = ring[(i + 1) % 8];
    drawLine(dc, a.x, a.y, b.x, b.y, controlFrame);
  }
  if ((button.buttonState & BST_CHECKED) != 0) {
    COLORREF dot = enabled ? controlText : greyedText;
    drawBox(dc, RECT{4, top + 4, 9, top + 9}, dot, dot);
  }
  drawControlTextIn(dc, button.handle, RECT{captionOffset, 0, client.right, client.bottom},
                    DT_LEFT | DT_VCENTER);
}

// The frame runs through the caption's middle; the inside stays see-through.
void paintGroupBox(HDC dc, const Window& button, RECT client) {
  int mid = WIN32_FONT_CELL_HEIGHT / 2;
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, 0, mid, nullptr);
  LineTo(dc, client.right - 1, mid);
  LineTo(dc, client.right - 1, client.bottom - 1);
  LineTo(dc, 0, client.bottom - 1);
  LineTo(dc, 0, mid);
  // The pen must leave the device context before it is deleted, so the old one is selected back
  // first.
  SelectObject(dc, old);
  DeleteObject(pen);
  if (button.text.empty()) return;
  // The opaque text background paints over the frame line behind the caption, which makes the gap
  // in the frame.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, WIN32_DIALOG_BACKGROUND);
  SetTextColor(dc, (button.style & WS_DISABLED) == 0 ? controlText : greyedText);
  TextOutA(dc, 8, 0, button.text.c_str(), static_cast<int>(button.text.size()));
}

void paint(const WindowPtr& button) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(button->handle, &ps);
  RECT client;
  GetClientRect(button->handle, &client);
  switch (kindOf(*button)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      paintCheckBox(dc, *button, client);
      break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      paintRadioButton(dc, *button, client);
      break;
    case BS_GROUPBOX:
      paintGroupBox(dc, *button, client);
      break;
    default:
      paintPushButton(dc, *button, client);
      break;
  }
  EndPaint(button->handle, &ps);
}

// Fills the window's own image directly. A group box gets transparentPixel, which copyClient skips
// when windows are composed, so what lies behind the box stays visible.
void erase(const WindowPtr& button) {
  COLORREF background = kindOf(*button) == BS_GROUPBOX ? transparentPixel : WIN32_DIALOG_BACKGROUND;
  button->image.fill(0, 0, button->image.width, button->image.height, background);
}

void setPushed(const WindowPtr& button, bool pushed) {
  UINT state = pushed ? button->buttonState | BST_PUSHED
                      : button->buttonState & ~static_cast<UINT>(BST_PUSHED);
  if (state == button->buttonState) return;
  button->buttonState = state;
  InvalidateRect(button->handle, nullptr, TRUE);
}

void release(const WindowPtr& button, LPARAM lParam) {
  // Read before ReleaseCapture, which sends WM_CAPTURECHANGED back to this button and so clears
  // BST_PUSHED; read later, it would be false and no click would follow.
  bool wasPushed = (button->buttonState & BST_PUSHED) != 0;
  if (GetCapture() == button->handle) ReleaseCapture();
  setPushed(button, false);
  // The coordinates are signed: under capture the mouse may be let go left of or above the button,
  // and a low word of 0xFFFF must read as -1.
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  bool inside = x >= 0 && y >= 0 && x < clientWidth(*button) && y < clientHeight(*button);
  if (wasPushed && inside) click(button);
}

}  // namespace

LRESULT CALLBACK buttonProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowPtr button = findWindow(handle, "Button");
  if (!button) return 0;
  switch (message) {
    case WM_PAINT:
      paint(button);
      return 0;
    case WM_ERASEBKGND:
      erase(button);
      return 1;
    case WM_NCHITTEST:
      // Lets the mouse pass through a group box to the controls it surrounds, which could
      // otherwise lose their clicks to it.
      return kindOf(*button) == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Capture makes WM_LBUTTONUP arrive here even when the mouse has left the button; release
      // then decides whether it counts as a click.
      SetCapture(handle);
      setPushed(button, true);
      return 0;
    case WM_LBUTTONUP:
      release(button, lParam);
      return 0;
    case WM_CAPTURECHANGED:
      // Losing capture cancels the press: a later WM_LBUTTONUP finds BST_PUSHED clear and does not
      // click.
      setPushed(button, false);
      return 0;
    case BM_GETCHECK:
      return button->buttonState & (BST_CHECKED | BST_INDETERMINATE);
    case BM_SETCHECK:
      setCheck(button, static_cast<UINT>(wParam));
      return 0;
    case BM_GETSTATE:
      return button->buttonState;
    case BM_SETSTATE:
      setPushed(button, wParam != 0);
      return 0;
    case BM_CLICK:
      if (IsWindowEnabled(handle)) click(button);
      return 0;
    case WM_ENABLE:
      InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case WM_SETTEXT:
      // Breaks instead of returning, since DefWindowProcA still has to handle the new text.
      InvalidateRect(handle, nullptr, TRUE);
      break;
    default:
      break;
  }
  return DefWindowProcA(handle, message, wParam, lParam);
}

}  // namespace win32

extern "C" BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = GetDlgItem(dialog, id);
  if (button == nullptr) return FALSE;
  // BM_SETCHECK reaches setCheck and not click, so the dialog gets no BN_CLICKED. The TRUE below
  // means only that the control exists.
  SendMessageA(button, BM_SETCHECK, check, 0);
  return TRUE;
}

extern "C" UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  return button != nullptr ? static_cast<UINT>(SendMessageA(button, BM_GETCHECK, 0, 0)) : 0;
}

extern "C" BOOL WINAPI CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  if (!IsWindow(dialog)) return FALSE;
  // Both ends are included and ids without a control are skipped. A checkId outside the range
  // leaves the whole range unchecked.
  for (int id = firstId; id <= lastId; ++id) {
    if (HWND button = GetDlgItem(dialog, id)) {
      SendMessageA(button, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }
  return TRUE;
}
