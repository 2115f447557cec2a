// The viewport's window: the simulator's mouse reaches the host's viewport through it. Its
// picture stays the ViewExp picture; the window only takes the mouse.
#include "host/interface.h"
#include "host/viewport.h"

namespace {

constexpr const char* kViewportClass = "HostViewport";

LRESULT CALLBACK ViewportProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const IPoint2 m(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  Interface* ip = GetCOREInterface();
  switch (msg) {
    case WM_MOUSEMOVE:
      ip->ViewportMouseEvent(ViewportMouse::kMove, m);
      return 0;
    case WM_LBUTTONDOWN:
      ip->ViewportMouseEvent(ViewportMouse::kLeftDown, m);
      return 0;
    case WM_RBUTTONDOWN:
      ip->ViewportMouseEvent(ViewportMouse::kRightDown, m);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

HWND MakeViewportWindow(int width, int height) {
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ViewportProc;
    wc.lpszClassName = kViewportClass;
    return RegisterClassA(&wc) != 0;
  }();
  (void)registered;
  // Beside the command panel, where no other window lies.
  return CreateWindowExA(0, kViewportClass, "Viewport", WS_VISIBLE, 400, 0, width, height, nullptr,
                         nullptr, nullptr, nullptr);
}
