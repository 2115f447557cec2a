// Stock cursors: handles only, as nothing here shows a pointer.
#include <windows.h>

namespace {

// A cursor handle points at its id here.
const ULONG_PTR cursors[] = {32512, 32513, 32514, 32515, 32644, 32645};
thread_local HCURSOR currentCursor = nullptr;

}  // namespace

extern "C" HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (instance != nullptr) return nullptr;  // no module has cursor resources here
  auto id = reinterpret_cast<ULONG_PTR>(name);
  for (const ULONG_PTR& c : cursors) {
    if (c == id) return reinterpret_cast<HCURSOR>(const_cast<ULONG_PTR*>(&c));
  }
  return nullptr;
}

extern "C" HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  HCURSOR previous = currentCursor;
  currentCursor = cursor;
  return previous;
}
