// The host's pointer-sized read of a window's user data, as controls find their objects.
#pragma once

#include <windows.h>

#include <type_traits>

template <typename T = LONG_PTR>
T DLGetWindowLongPtr(HWND window, int index = GWLP_USERDATA) {
  const LONG_PTR value = GetWindowLongPtrA(window, index);
  if constexpr (std::is_pointer_v<T>)
    return reinterpret_cast<T>(value);
  else
    return static_cast<T>(value);
}
