// The combo box: its items, its selection, the closed box's painting, and the user's choice.
#include <windows.h>

#include <strings.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "window_internals.h"

namespace {

// Height of the closed box in pixels: one line of text and a margin.
constexpr int kClosedHeight = WIN32_FONT_CELL_HEIGHT + 6;
constexpr int kArrowWidth = 12;

// One window's state, held on the heap with its pointer in the window's extra bytes at offset 0.
// selection is CB_ERR or a valid index into texts.
struct ComboItems {
  std::vector<std::string> texts;
  int selection = CB_ERR;
};

ComboItems* ItemsOf(HWND window) {
  return reinterpret_cast<ComboItems*>(GetWindowLongPtrA(window, 0));
}

bool IsSorted(HWND window) {
  return (GetWindowLongPtrA(window, GWL_STYLE) & CBS_SORT) != 0;
}

LRESULT Insert(ComboItems& items, int index, const char* text) {
  const int count = static_cast<int>(items.texts.size());
  if (index == -1) index = count;
  if (index < 0 || index > count) return CB_ERR;
  items.texts.insert(items.texts.begin() + index, text != nullptr ? text : "");
  // With item 1 selected, inserting at 1 moves the selection to 2 and inserting at 2 leaves it;
  // CB_ERR is below every valid index and stays.
  if (items.selection >= index) ++items.selection;  // the selected item stays selected
  return index;
}

// Where a sorted box puts a new text: after every item that does not sort after it.
int SortedIndex(const ComboItems& items, const char* text) {
  const char* t = text != nullptr ? text : "";
  // Equal texts keep their order of arrival: "PEAR" added to "apple" and "Pear" goes to index 2.
  // The binary search relies on the list already being in caseless order.
  auto at = std::upper_bound(
      items.texts.begin(), items.texts.end(), t,
      [](const char* a, const std::string& b) { return strcasecmp(a, b.c_str()) < 0; });
  return static_cast<int>(at - items.texts.begin());
}

LRESULT SetSelection(HWND window, ComboItems& items, WPARAM wParam) {
  // The message carries a signed index, so the -1 that clears the selection arrives as a huge
  // unsigned value and is turned back here.
  const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
  const bool inRange = index >= 0 && index < static_cast<int>(items.texts.size());
  items.selection = inRange ? index : CB_ERR;
  InvalidateRect(window, nullptr, TRUE);
  return inRange ? index : CB_ERR;
}

LRESULT ItemText(const ComboItems& items, WPARAM wParam, LPARAM lParam, bool copy) {
  const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
  if (index < 0 || index >= static_cast<int>(items.texts.size())) return CB_ERR;
  const std::string& text = items.texts[static_cast<std::size_t>(index)];
  // The message passes no buffer size: the caller's buffer must hold the text and its terminator,
  // which is the CB_GETLBTEXTLEN result plus one.
  if (copy && lParam != 0)
    std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

// The closed box: its current text on white, framed, with the arrow button at its right.
void Paint(HWND window, const ComboItems& items) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(window, &paint);
  RECT client{};
  GetClientRect(window, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // One pixel in from the top, right and bottom keeps the frame visible: a client 100 wide puts
  // the button at 88 to 99.
  RECT arrow = {client.right - kArrowWidth, client.top + 1, client.right - 1, client.bottom - 1};
  FillRect(dc, &arrow, GetSysColorBrush(COLOR_BTNFACE));
  if (items.selection != CB_ERR) {
    RECT text = {client.left + 3, client.top, arrow.left - 1, client.bottom};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawTextA(dc, items.texts[static_cast<std::size_t>(items.selection)].c_str(), -1, &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  EndPaint(window, &paint);
}

// A drop-down list box is one line high whatever height its template gives (that height is
// the open list's).
void ShrinkToClosedHeight(HWND window) {
  RECT box{};
  GetWindowRect(window, &box);
  // GetWindowRect gives screen coordinates while MoveWindow wants a child's position in its
  // parent's client area, so the corner is converted; otherwise the box would shift by the
  // parent's position.
  POINT topLeft = {box.left, box.top};
  HWND parent = GetParent(window);
  if (parent != nullptr) ScreenToClient(parent, &topLeft);
  MoveWindow(window, topLeft.x, topLeft.y, box.right - box.left, kClosedHeight, FALSE);
}

}  // namespace

LRESULT CALLBACK win32::comboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ComboItems* items = ItemsOf(window);
  if (message == WM_NCCREATE) {
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(new ComboItems));
    return DefWindowProcA(window, message, wParam, lParam);
  }
  if (items == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      ShrinkToClosedHeight(window);
      return 0;
    case WM_NCDESTROY:
      // Cleared before the delete so that a later message takes the null path above instead of
      // using freed state.
      SetWindowLongPtrA(window, 0, 0);
      delete items;
      return 0;
    case WM_PAINT:
      Paint(window, *items);
      return 0;
    case CB_RESETCONTENT:
      items->texts.clear();
      items->selection = CB_ERR;
      InvalidateRect(window, nullptr, TRUE);
      return CB_OKAY;
    // No repaint is needed: the closed box shows just the selected text, and Insert keeps that
    // item selected.
    case CB_ADDSTRING: {
      const char* text = reinterpret_cast<const char*>(lParam);
      const int at = IsSorted(window) ? SortedIndex(*items, text) : -1;
      return Insert(*items, at, text);
    }
    case CB_INSERTSTRING:
      return Insert(*items, static_cast<int>(static_cast<INT_PTR>(wParam)),
                    reinterpret_cast<const char*>(lParam));
    case CB_SETCURSEL:
      return SetSelection(window, *items, wParam);
    case CB_GETCURSEL:
      return items->selection;
    case CB_GETCOUNT:
      return static_cast<LRESULT>(items->texts.size());
    case CB_GETLBTEXT:
      return ItemText(*items, wParam, lParam, true);
    case CB_GETLBTEXTLEN:
      return ItemText(*items, wParam, lParam, false);
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

namespace {

void Notify(HWND combo, int code) {
  SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), code),
               reinterpret_cast<LPARAM>(combo));
}

// The user opens the list, picks index (or nothing for -1), and the list closes.
BOOL OpenAndChoose(HWND combo, int index) {
  ComboItems* items = IsWindow(combo) ? ItemsOf(combo) : nullptr;
  // Checking the procedure makes sure that the extra bytes really hold a ComboItems before it is
  // read; a window with another procedure, even a subclassed combo box, is refused.
  if (items == nullptr || GetWindowLongPtrA(combo, GWLP_WNDPROC) !=
                              reinterpret_cast<LONG_PTR>(&win32::comboBoxProcedure))
    return FALSE;
  if (index < -1 || index >= static_cast<int>(items->texts.size())) return FALSE;
  win32::runActionHook();
  Notify(combo, CBN_DROPDOWN);
  // The parent may have refilled or destroyed the box while the list opened.
  ComboItems* now = IsWindow(combo) ? ItemsOf(combo) : nullptr;
  // Picking the item that is already selected sends no CBN_SELCHANGE.
  if (now != nullptr && index != -1 && index != now->selection &&
      index < static_cast<int>(now->texts.size())) {
    // SetSelection does not notify the parent, so that is done here, once the selection is stored
    // and the parent can read it with CB_GETCURSEL.
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Notify(combo, CBN_SELCHANGE);
  }
  if (IsWindow(combo)) Notify(combo, CBN_CLOSEUP);
  Win32PumpMessages();
  // TRUE tells that the box was opened; the item may still be unselected if the parent shortened
  // the list during CBN_DROPDOWN.
  return TRUE;
}

}  // namespace

BOOL Win32ChooseComboItem(HWND combo, int index) {
  // Refused here because OpenAndChoose takes -1 as opening and closing without a choice.
  if (index < 0) return FALSE;
  return OpenAndChoose(combo, index);
}

BOOL Win32OpenCloseCombo(HWND combo) {
  return OpenAndChoose(combo, -1);
}
