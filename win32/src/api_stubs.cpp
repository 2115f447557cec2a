// First versions of the window-system calls: they answer nothing yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <windows.h>

// Gives the window-system calls and the test helpers fixed answers, so that code using them can be
// compiled and linked. No function reads its arguments, calls another or keeps state, so the order
// of calls makes no difference. Results come from value-initialisation: a null pointer, 0, FALSE
// or an empty object, with CLR_INVALID from the picture lookup as the exception. Parameters that
// point to results are left untouched, so a caller must set its variables beforehand or test the
// return value before using them. The Win32 calls have C linkage, while the helpers with the Win32
// prefix have C++ linkage, and each definition must keep the linkage of its declaration.
extern "C" HDC WINAPI GetDC(HWND window) {
  return {};
}
extern "C" int WINAPI ReleaseDC(HWND window, HDC dc) {
  return {};
}
extern "C" HWND WINAPI WindowFromDC(HDC dc) {
  return {};
}
// The paint structure is not filled in, so its fields hold whatever the caller put there.
extern "C" HDC WINAPI BeginPaint(HWND window, LPPAINTSTRUCT paint) {
  return {};
}
extern "C" BOOL WINAPI EndPaint(HWND window, const PAINTSTRUCT* paint) {
  return {};
}
// The previous colour is reported as 0, which is also a real colour: RGB(0, 0, 0), black. The new
// colour is not kept, so GetTextColor gives 0 after any call here.
extern "C" COLORREF WINAPI SetTextColor(HDC dc, COLORREF colour) {
  return {};
}
extern "C" COLORREF WINAPI GetTextColor(HDC dc) {
  return {};
}
extern "C" COLORREF WINAPI SetBkColor(HDC dc, COLORREF colour) {
  return {};
}
extern "C" COLORREF WINAPI GetBkColor(HDC dc) {
  return {};
}
extern "C" int WINAPI SetBkMode(HDC dc, int mode) {
  return {};
}
extern "C" int WINAPI GetBkMode(HDC dc) {
  return {};
}
extern "C" COLORREF WINAPI SetDCPenColor(HDC dc, COLORREF colour) {
  return {};
}
extern "C" COLORREF WINAPI GetDCPenColor(HDC dc) {
  return {};
}
extern "C" COLORREF WINAPI SetDCBrushColor(HDC dc, COLORREF colour) {
  return {};
}
extern "C" COLORREF WINAPI GetDCBrushColor(HDC dc) {
  return {};
}
extern "C" HPEN WINAPI CreatePen(int style, int width, COLORREF colour) {
  return {};
}
extern "C" HBRUSH WINAPI CreateSolidBrush(COLORREF colour) {
  return {};
}
extern "C" HRGN WINAPI CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  return {};
}
extern "C" HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom) {
  return {};
}
extern "C" HGDIOBJ WINAPI GetStockObject(int index) {
  return {};
}
// No previous object comes back, so a caller that saves the result to restore it later holds an
// empty value.
extern "C" HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object) {
  return {};
}
// Answers FALSE without counting a refusal: Win32RefusedDeleteCount stays 0 however often this is
// called.
extern "C" BOOL WINAPI DeleteObject(HGDIOBJ object) {
  return {};
}
extern "C" DWORD WINAPI GetObjectType(HGDIOBJ object) {
  return {};
}
extern "C" HBRUSH WINAPI GetSysColorBrush(int index) {
  return {};
}
extern "C" COLORREF WINAPI GetSysColor(int index) {
  return {};
}
extern "C" BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return {};
}
extern "C" int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  return {};
}
extern "C" int WINAPI FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  return {};
}
extern "C" BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
  return {};
}
extern "C" BOOL WINAPI LineTo(HDC dc, int x, int y) {
  return {};
}
extern "C" BOOL WINAPI FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  return {};
}
extern "C" COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF colour) {
  return {};
}
// Answers 0, which reads as black, whereas Win32Picture::at answers CLR_INVALID. The two can't be
// compared to check a pixel.
extern "C" COLORREF WINAPI GetPixel(HDC dc, int x, int y) {
  return {};
}
// Nothing is added to a text log, which agrees with the empty list from Win32WindowTextLog.
extern "C" BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  return {};
}
extern "C" int WINAPI DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
  return {};
}
// The size is not written. A caller that ignores the FALSE result measures with its own earlier
// values.
extern "C" BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, SIZE* size) {
  return {};
}
// Makes no window and sends no creation messages, so a window procedure never sees the parameter.
// The null result is the one Win32 uses for failure.
extern "C" HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName,
                                       DWORD style, int x, int y, int width, int height,
                                       HWND parent, HMENU menu, HINSTANCE instance,
                                       LPVOID parameter) {
  return {};
}
extern "C" BOOL WINAPI DestroyWindow(HWND window) {
  return {};
}
// FALSE for every handle, null or not, in line with CreateWindowExA, which hands out none.
extern "C" BOOL WINAPI IsWindow(HWND window) {
  return {};
}
extern "C" HWND WINAPI GetParent(HWND window) {
  return {};
}
extern "C" HWND WINAPI GetDlgItem(HWND dialog, int id) {
  return {};
}
extern "C" int WINAPI GetDlgCtrlID(HWND window) {
  return {};
}
extern "C" BOOL WINAPI GetClientRect(HWND window, LPRECT rect) {
  return {};
}
extern "C" BOOL WINAPI GetWindowRect(HWND window, LPRECT rect) {
  return {};
}
extern "C" BOOL WINAPI ClientToScreen(HWND window, LPPOINT point) {
  return {};
}
extern "C" BOOL WINAPI ScreenToClient(HWND window, LPPOINT point) {
  return {};
}
extern "C" BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  return {};
}
extern "C" BOOL WINAPI ShowWindow(HWND window, int command) {
  return {};
}
extern "C" BOOL WINAPI IsWindowVisible(HWND window) {
  return {};
}
extern "C" BOOL WINAPI EnableWindow(HWND window, BOOL enable) {
  return {};
}
extern "C" BOOL WINAPI IsWindowEnabled(HWND window) {
  return {};
}
extern "C" BOOL WINAPI IsChild(HWND parent, HWND window) {
  return {};
}
extern "C" HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point) {
  return {};
}
extern "C" BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) {
  return {};
}
// The buffer gets no terminating zero either, so it must already hold a valid string if the caller
// reads it despite the 0 length.
extern "C" int WINAPI GetWindowTextA(HWND window, LPSTR buffer, int size) {
  return {};
}
extern "C" int WINAPI GetWindowTextLengthA(HWND window) {
  return {};
}
extern "C" BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  return {};
}
extern "C" UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
  return {};
}
// Under Win32 a 0 here can mean failure or a previous value of 0. The value is not stored, so
// GetWindowLongPtrA does not give it back.
extern "C" LONG_PTR WINAPI SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  return {};
}
extern "C" LONG_PTR WINAPI GetWindowLongPtrA(HWND window, int index) {
  return {};
}
extern "C" LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return {};
}
// The given procedure is not called, so a subclassed window's chain ends here with 0.
extern "C" LRESULT WINAPI CallWindowProcA(WNDPROC procedure, HWND window, UINT message,
                                          WPARAM wParam, LPARAM lParam) {
  return {};
}
extern "C" HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
  return {};
}
extern "C" HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  return {};
}
// Returns at once without reaching a window procedure; the 0 is not a handler's answer.
extern "C" LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return {};
}
extern "C" BOOL WINAPI SendNotifyMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return {};
}
// Queues nothing and says so with FALSE, which keeps Win32PendingMessageCount at 0 truthful.
extern "C" BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return {};
}
extern "C" LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  return {};
}
extern "C" BOOL WINAPI InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  return {};
}
extern "C" BOOL WINAPI ValidateRect(HWND window, const RECT* rect) {
  return {};
}
extern "C" BOOL WINAPI UpdateWindow(HWND window) {
  return {};
}
extern "C" BOOL WINAPI GetUpdateRect(HWND window, LPRECT rect, BOOL erase) {
  return {};
}
extern "C" BOOL WINAPI ShowScrollBar(HWND window, int bar, BOOL show) {
  return {};
}
extern "C" BOOL WINAPI SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) {
  return {};
}
extern "C" int WINAPI SetScrollPos(HWND window, int bar, int position, BOOL redraw) {
  return {};
}
extern "C" int WINAPI GetScrollPos(HWND window, int bar) {
  return {};
}
extern "C" BOOL WINAPI GetScrollRange(HWND window, int bar, LPINT minimum, LPINT maximum) {
  return {};
}
extern "C" HWND WINAPI SetCapture(HWND window) {
  return {};
}
extern "C" BOOL WINAPI ReleaseCapture(void) {
  return {};
}
extern "C" HWND WINAPI GetCapture(void) {
  return {};
}
// A 0 has the high bit clear, which Win32 callers read as "key is up", and the low bit clear,
// which they read as "not toggled".
extern "C" SHORT WINAPI GetKeyState(int key) {
  return {};
}
extern "C" SHORT WINAPI GetAsyncKeyState(int key) {
  return {};
}
// The dialog procedure is never called, so no WM_INITDIALOG arrives and the parameter goes unused.
extern "C" HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent,
                                          DLGPROC dialogProc, LPARAM parameter) {
  return {};
}
extern "C" LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return {};
}
extern "C" BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
  return {};
}
// Both halves are 0: LOWORD and HIWORD of the result give 0, so neither can serve as a divisor.
extern "C" LONG WINAPI GetDialogBaseUnits(void) {
  return {};
}
// The result is 0 whatever the operands: MulDiv(6, 4, 8) gives 0, not 3. A c of 0 causes no
// division.
extern "C" int WINAPI MulDiv(int a, int b, int c) {
  return {};
}
extern "C" BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
  return {};
}
extern "C" UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) {
  return {};
}
extern "C" BOOL WINAPI CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  return {};
}
int Win32PumpMessages(void) {
  return 0;
}
std::size_t Win32PendingMessageCount(void) {
  return 0;
}
// The pixel rows are not consulted, so coordinates inside a filled picture give CLR_INVALID just
// as those outside do.
COLORREF Win32Picture::at(int, int) const {
  return CLR_INVALID;
}
Win32Picture Win32WindowImage(HWND) {
  return {};
}
// The default picture has width 0, height 0 and no bytes, the same answer a dead window gets.
// Nothing is pumped or painted on the way.
Win32Picture Win32ComposeWindow(HWND) {
  return {};
}
std::vector<Win32TextLogEntry> Win32WindowTextLog(HWND) {
  return {};
}
void Win32ClearTextLog(HWND) {}
std::string Win32WindowTextLines(HWND) {
  return {};
}
// A constant, so a before-and-after comparison shows no difference whatever was created between
// the two readings.
std::size_t Win32LiveGdiObjectCount(void) {
  return 0;
}
std::size_t Win32RefusedDeleteCount(void) {
  return 0;
}
std::size_t Win32OpenDeviceContextCount(void) {
  return 0;
}
std::size_t Win32LiveWindowCount(void) {
  return 0;
}
// The hook is taken by value and destroyed on return without being run, so anything its captures
// own is released then.
void Win32SetActionHook(std::function<void()>) {}
void Win32MouseDown(HWND, int, int, Win32MouseButton) {}
void Win32MouseMove(HWND, int, int) {}
void Win32MouseUp(HWND, int, int, Win32MouseButton) {}
void Win32Click(HWND, int, int, Win32MouseButton, unsigned) {}
void Win32Drag(HWND, int, int, int, int, int, Win32MouseButton, unsigned) {}
void Win32MouseWheel(HWND, int, int, int, unsigned) {}
// Gives the point (0, 0), which can't be told from a cursor really at the origin. GetCursorPos
// differs: it answers FALSE and leaves the caller's point alone.
POINT Win32CursorPosition(void) {
  return {};
}
void Win32KeyDown(int, HWND) {}
void Win32KeyUp(int, HWND) {}
void Win32TypeText(HWND, const char*) {}
void Win32ResetInput(void) {}
// FALSE means the geometry structure was not filled in, so its fields must not be used to aim a
// click or a drag.
BOOL Win32GetScrollBarGeometry(HWND, Win32ScrollBarGeometry*) {
  return FALSE;
}
void Win32ClickScrollBar(HWND, Win32ScrollBarPart) {}
void Win32DragScrollThumb(HWND, int, int) {}
extern "C" BOOL WINAPI GetCursorPos(LPPOINT) {
  return FALSE;
}
