// The standard control classes and the dialog class, registered once in the class registry.
#include <mutex>

#include "class_registry.h"
#include "window_internals.h"

namespace win32 {

namespace {

void addSystemClass(LPCSTR name, WNDPROC procedure, int extraBytes) {
  WNDCLASSA wc{};
  wc.style = CS_GLOBALCLASS;
  wc.lpfnWndProc = procedure;
  wc.cbWndExtra = extraBytes;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  wc.lpszClassName = name;
  registerSystemClass(wc);
}

}  // namespace

void ensureSystemClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    addSystemClass(WC_BUTTONA, buttonProcedure, 0);
    addSystemClass(WC_STATICA, staticProcedure, 0);
    addSystemClass(WC_COMBOBOXA, comboBoxProcedure, sizeof(LONG_PTR));
    addSystemClass(WIN32_DIALOG_CLASS, DefDlgProcA, DLGWINDOWEXTRA);
  });
}

}  // namespace win32
