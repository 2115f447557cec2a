// The process's registered window classes, by name (case-insensitive) or atom.
#pragma once

#include <optional>

#include <windows.h>

namespace win32 {

// The class as registered; its name and menu-name pointers stay valid while it is registered.
std::optional<WNDCLASSEXA> findWindowClass(LPCSTR nameOrAtom);

// Registers one of the system's own classes, which UnregisterClassA refuses.
ATOM registerSystemClass(const WNDCLASSA& windowClass);

}  // namespace win32
