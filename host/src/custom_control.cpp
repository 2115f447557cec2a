// Common ground of the custom controls: their state's lifetime, the interface count, drawing
// the frame, and the classes' registration.
#include <algorithm>
#include <cstring>

#include "custom_control_state.h"
#include "host/color_swatch.h"

namespace custcont {

namespace {

// Interfaces handed out and not yet given back. Atomic, so that counts from several threads are
// not lost.
std::atomic<std::size_t> handedOut{0};

}  // namespace

bool HandleLifetime(HWND hwnd, UINT msg, ControlState* (*make)(), LRESULT& result) {
  if (msg == WM_NCCREATE) {
    // The pointer is stored as a ControlState*, exactly the type StateOf casts it back to before
    // its dynamic_cast. Storing a pointer to the derived type instead would break that round trip.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(make()));
    // Zero here would make CreateWindow fail.
    result = TRUE;
    return true;
  }
  if (msg == WM_NCDESTROY) {
    delete reinterpret_cast<ControlState*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // With the slot cleared, StateOf finds no state for messages or interface calls that come
    // after the delete.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    result = 0;
    return true;
  }
  return false;
}

void CountHandedOut() {
  ++handedOut;
}

void CountGivenBack() {
  --handedOut;
}

void PaintFrame(HWND hwnd, HDC dc, COLORREF fill, const char* text, bool enabled) {
  RECT r;
  GetClientRect(hwnd, &r);
  // Stock pen and brush take their colours from the device context, so nothing is created or has
  // to be deleted; the old objects are only selected back at the end.
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
  SetDCPenColor(dc, RGB(90, 90, 90));
  SetDCBrushColor(dc, fill);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  if (text != nullptr && text[0] != '\0') {
    const int n = static_cast<int>(std::strlen(text));
    SIZE extent{0, 0};
    GetTextExtentPoint32A(dc, text, n, &extent);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, enabled ? RGB(0, 0, 0) : RGB(130, 130, 130));
    // Text 40 wide in a control 100 wide starts at x 30. Text wider than the control starts left
    // of it and is cut off at both ends.
    TextOutA(dc, (r.right - extent.cx) / 2, (r.bottom - extent.cy) / 2, text, n);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
}

void CopyOut(const std::string& s, char* text, int size) {
  if (text == nullptr || size <= 0) return;
  // A buffer of size 4 takes "Hel" from "Hello". Size is known to be positive here; otherwise size
  // - 1 could turn into a huge unsigned count.
  const std::size_t n = std::min(s.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(text, s.data(), n);
  text[n] = '\0';
}

}  // namespace custcont

std::size_t CustomControlInterfaceCount() {
  return custcont::handedOut.load();
}

namespace {

void RegisterControlClass(const char* name, WNDPROC proc) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  RegisterClassA(&wc);
}

}  // namespace

void RegisterCustomControlClasses() {
  // Later calls do nothing, because the static is initialized only once.
  static const bool registered = [] {
    RegisterControlClass(CUSTBUTTONWINDOWCLASS, custcont::ButtonProc);
    RegisterControlClass(CUSTEDITWINDOWCLASS, custcont::EditProc);
    RegisterControlClass(SPINNERWINDOWCLASS, custcont::SpinnerProc);
    RegisterControlClass(COLORSWATCHWINDOWCLASS, custcont::SwatchProc);
    return true;
  }();
  (void)registered;
}
