// Window texts, through WM_SETTEXT and WM_GETTEXT as Win32 passes them.
#include <cstring>

#include "window_internals.h"

// The answer is that of the window's own procedure, reduced to TRUE for anything but zero.
extern "C" BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) {
  if (!win32::findWindow(window, "SetWindowTextA")) return FALSE;
  return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

extern "C" int WINAPI GetWindowTextA(HWND window, LPSTR buffer, int size) {
  if (!win32::findWindow(window, "GetWindowTextA")) {
    // A failed call still leaves a terminated empty string, so a caller that ignores the 0 reads
    // no stale bytes.
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return 0;
  }
  if (buffer == nullptr || size <= 0) return 0;
  return static_cast<int>(SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size),
                                       reinterpret_cast<LPARAM>(buffer)));
}

extern "C" int WINAPI GetWindowTextLengthA(HWND window) {
  if (!win32::findWindow(window, "GetWindowTextLengthA")) return 0;
  return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}

extern "C" BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  HWND item = GetDlgItem(dialog, id);
  return item != nullptr ? SetWindowTextA(item, text) : FALSE;
}

extern "C" UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
  HWND item = GetDlgItem(dialog, id);
  // GetWindowTextA is not reached without an item, so the buffer has to be emptied here as well.
  if (item == nullptr) {
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return 0;
  }
  return static_cast<UINT>(GetWindowTextA(item, buffer, size));
}

namespace win32 {

// The default handling of the text messages.
LRESULT defaultTextMessage(Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) {
    LPCSTR text = reinterpret_cast<LPCSTR>(lParam);
    // A null text is taken as the empty one.
    window.text = text != nullptr ? text : "";
    return TRUE;
  }
  if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(window.text.size());
  // WM_GETTEXT
  LPSTR buffer = reinterpret_cast<LPSTR>(lParam);
  std::size_t size = static_cast<std::size_t>(wParam);
  // The size counts the terminator. Zero must stop here, because size - 1 is unsigned and would
  // wrap to a huge limit.
  if (buffer == nullptr || size == 0) return 0;
  // "Gamma" with a size of 4 gives n = 3: "Gam" is copied and the terminator goes to index 3. With
  // a size of 16, n is 5.
  std::size_t n = window.text.size() < size - 1 ? window.text.size() : size - 1;
  std::memcpy(buffer, window.text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

}  // namespace win32
