// Window fields by index: user data, style, id, procedure and the class's extra bytes.
#include <cstring>

#include "window_internals.h"

namespace {

bool extraSlot(const win32::Window& window, int index) {
  // The whole slot must fit: with 16 extra bytes and an 8-byte LONG_PTR, index 8 passes (8 + 8 =
  // 16) and 9 fails. Negative indices name fields, which the callers handle first, and are refused
  // here.
  return index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= window.extra.size();
}

}  // namespace

extern "C" LONG_PTR WINAPI GetWindowLongPtrA(HWND handle, int index) {
  win32::WindowPtr window = win32::findWindow(handle, "GetWindowLongPtrA");
  if (!window) return 0;
  switch (index) {
    case GWLP_USERDATA:
      return window->userData;
    case GWL_STYLE:
      return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(window->exStyle);
    case GWLP_ID:
      return window->id;
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(window->parent);
    default:
      break;
  }
  // 0 can also be a stored value, so ERROR_INVALID_INDEX is what tells a bad index apart.
  if (!extraSlot(*window, index)) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  LONG_PTR value;
  // Copied bytewise, since the index need not be a multiple of the slot's alignment.
  std::memcpy(&value, window->extra.data() + index, sizeof value);
  return value;
}

extern "C" LONG_PTR WINAPI SetWindowLongPtrA(HWND handle, int index, LONG_PTR value) {
  win32::WindowPtr window = win32::findWindow(handle, "SetWindowLongPtrA");
  if (!window) return 0;
  LONG_PTR previous = 0;
  switch (index) {
    case GWLP_USERDATA:
      previous = window->userData;
      window->userData = value;
      return previous;
    case GWL_STYLE:
      previous = static_cast<LONG_PTR>(window->style);
      // Only stores the bits: no message is sent and nothing is repainted.
      window->style = static_cast<DWORD>(value);
      return previous;
    case GWL_EXSTYLE:
      previous = static_cast<LONG_PTR>(window->exStyle);
      window->exStyle = static_cast<DWORD>(value);
      return previous;
    case GWLP_ID:
      previous = window->id;
      window->id = static_cast<int>(value);
      return previous;
    case GWLP_WNDPROC:
      previous = reinterpret_cast<LONG_PTR>(window->procedure);
      // A null procedure is ignored and the current one stays; the returned previous one lets a
      // subclassing caller pass messages on to it.
      if (value != 0) window->procedure = reinterpret_cast<WNDPROC>(value);
      return previous;
    default:
      break;
  }
  if (!extraSlot(*window, index)) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  // The old value is read out before the new one overwrites the same bytes.
  std::memcpy(&previous, window->extra.data() + index, sizeof previous);
  std::memcpy(window->extra.data() + index, &value, sizeof value);
  return previous;
}
