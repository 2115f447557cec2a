/*
 * Implements the logging window class and the helpers that create, paint and reset its windows. A
 * message passes through loggerProcedure in a fixed order: it is logged, offered to the handler,
 * then matched against the parent notification and the solid paint, and otherwise left to
 * DefWindowProcA. The log and the handler are shared by all windows of the class and have no lock,
 * so they suit tests that drive their windows from one thread.
 */
#include "test_windows.h"

namespace win32_test {

namespace {

std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>& handler() {
  static std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> instance;
  return instance;
}

void paintSolid(HWND window, COLORREF colour) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  EndPaint(window, &ps);
}

LRESULT CALLBACK loggerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Logging comes before the handler, so a message that the handler ends is still recorded. The
  // append can move the log's storage, so don't hold a reference to an entry while messages are
  // being sent.
  messageLog().push_back(Logged{window, message, wParam, lParam});
  LRESULT result = 0;
  if (handler() && handler()(window, message, wParam, lParam, result)) return result;
  if (message == notifyParent) {
    SendNotifyMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                       reinterpret_cast<LPARAM>(window));
    return 0;
  }
  // Zero means that no colour was set. Storing the colour plus one keeps black usable: RGB(0, 0,
  // 0) is stored as 1 and comes back as 0.
  LONG_PTR colour = GetWindowLongPtrA(window, GWLP_USERDATA);
  if (message == WM_PAINT && colour != 0) {
    paintSolid(window, static_cast<COLORREF>(colour - 1));
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

std::vector<Logged>& messageLog() {
  static std::vector<Logged> log;
  return log;
}

std::vector<Logged> logged(UINT message) {
  std::vector<Logged> found;
  for (const Logged& l : messageLog()) {
    if (l.message == message) found.push_back(l);
  }
  return found;
}

void registerTestClasses() {
  WNDCLASSA wc{};
  if (GetClassInfoA(nullptr, loggerClass, &wc)) return;
  wc.lpfnWndProc = loggerProcedure;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = loggerClass;
  RegisterClassA(&wc);
}

void onMessage(std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> h) {
  handler() = std::move(h);
}

HWND topWindow(int width, int height, DWORD style, int x, int y) {
  registerTestClasses();
  return CreateWindowExA(0, loggerClass, "top", style, x, y, width, height, nullptr, nullptr,
                         nullptr, nullptr);
}

HWND childWindow(HWND parent, int id, int x, int y, int width, int height, DWORD style) {
  registerTestClasses();
  return CreateWindowExA(0, loggerClass, "child", style, x, y, width, height, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

void paintIn(HWND window, COLORREF colour) {
  SetWindowLongPtrA(window, GWLP_USERDATA, static_cast<LONG_PTR>(colour) + 1);
  InvalidateRect(window, nullptr, TRUE);
}

void resetTestState() {
  // The handler goes first because it may capture locals of a finished test, and the pump below
  // can still deliver messages. The log is cleared after the pump so that those deliveries are
  // dropped too.
  handler() = nullptr;
  Win32PumpMessages();
  messageLog().clear();
  Win32ResetInput();
  ReleaseCapture();
  Win32SetActionHook(nullptr);
}

}  // namespace win32_test
