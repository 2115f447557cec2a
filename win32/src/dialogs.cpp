// Dialogs built from a module's templates, and their default handling.
#include <cstdio>

#include "class_registry.h"
#include "window_internals.h"

namespace {

// Messages whose answer is the dialog procedure's own result rather than DWLP_MSGRESULT.
bool answersDirectly(UINT message) {
  return message == WM_INITDIALOG;
}

// Reports the first control whose class is not registered; true when all are.
bool controlClassesRegistered(const Win32DialogTemplate& t) {
  for (std::size_t i = 0; i < t.controlCount; ++i) {
    const Win32DialogControl& c = t.controls[i];
    if (win32::findWindowClass(c.className)) continue;
    std::fprintf(stderr,
                 "win32: CreateDialogParamA: dialog %d, control %d (number %zu): window class "
                 "\"%s\" is not registered\n",
                 t.id, c.id, i + 1, c.className != nullptr ? c.className : "(none)");
    std::fflush(stderr);
    return false;
  }
  return true;
}

// Dialog units to pixels, x and width by the cell width, y and height by the cell height.
RECT toPixels(short x, short y, short cx, short cy) {
  // Here right and bottom hold a width and a height, not a corner. That works because
  // MapDialogRect scales each field by itself: if the cell were 8 pixels wide, a cx of 50 would
  // become 50 * 8 / 4 = 100, whatever x is.
  RECT r{x, y, cx, cy};
  MapDialogRect(nullptr, &r);
  return r;  // left, top, width, height
}

HWND createDialogWindow(HINSTANCE instance, const Win32DialogTemplate& t, HWND parent) {
  RECT r = toPixels(t.x, t.y, t.cx, t.cy);
  // The dialog stays hidden while it has no controls and WM_INITDIALOG has not run;
  // CreateDialogParamA reads WS_VISIBLE from the template again and shows it last.
  DWORD style = t.style & ~static_cast<DWORD>(WS_VISIBLE);
  return CreateWindowExA(t.exStyle, WIN32_DIALOG_CLASS, t.caption != nullptr ? t.caption : "",
                         style, r.left, r.top, r.right, r.bottom, parent, nullptr, instance,
                         nullptr);
}

bool createControls(HINSTANCE instance, const Win32DialogTemplate& t, HWND dialog) {
  for (std::size_t i = 0; i < t.controlCount; ++i) {
    const Win32DialogControl& c = t.controls[i];
    RECT r = toPixels(c.x, c.y, c.cx, c.cy);
    // For a child window, CreateWindowExA takes the menu argument as the control's id.
    HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id));
    HWND control = CreateWindowExA(c.exStyle, c.className, c.text != nullptr ? c.text : "", c.style,
                                   r.left, r.top, r.right, r.bottom, dialog, id, instance, nullptr);
    // Controls made before the failure are not destroyed here; they go when the caller destroys
    // the dialog.
    if (control == nullptr) return false;
  }
  return true;
}

}  // namespace

extern "C" HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent,
                                          DLGPROC dialogProc, LPARAM parameter) {
  win32::ensureSystemClasses();
  // A value up to 0xFFFF is an integer id from MAKEINTRESOURCE. Anything larger is a pointer to a
  // name, which is not looked up and ends as not found.
  auto name = reinterpret_cast<ULONG_PTR>(templateName);
  const Win32DialogTemplate* t =
      name <= 0xFFFF ? Win32FindDialogTemplate(instance, static_cast<int>(name)) : nullptr;
  if (t == nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  // Checked before any window exists, so an unknown class leaves nothing to undo.
  if (!controlClassesRegistered(*t)) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  HWND dialog = createDialogWindow(instance, *t, parent);
  if (dialog == nullptr) return nullptr;
  // Set before the controls are created, so that messages reaching the dialog meanwhile find the
  // procedure. Those sent while the dialog window itself was being created came too early for it.
  SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(dialogProc));
  if (!createControls(instance, *t, dialog)) {
    DestroyWindow(dialog);
    return nullptr;
  }
  SendMessageA(dialog, WM_INITDIALOG, 0, parameter);
  // The dialog procedure may destroy the dialog during WM_INITDIALOG, and then there is no handle
  // to return.
  if (!IsWindow(dialog)) return nullptr;
  if ((t->style & WS_VISIBLE) != 0) ShowWindow(dialog, SW_SHOW);
  return dialog;
}

extern "C" LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
  if (procedure != nullptr) {
    // Cleared before the call, so a procedure that handles a message without setting a result
    // answers 0 and not what an earlier message left. If it sets 5 and returns TRUE, the sender
    // gets 5, but for WM_INITDIALOG it gets TRUE.
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
    INT_PTR handled = procedure(dialog, message, wParam, lParam);
    if (handled != 0) {
      return answersDirectly(message) ? handled : GetWindowLongPtrA(dialog, DWLP_MSGRESULT);
    }
  }
  if (message == WM_CLOSE) return 0;  // a modeless dialog is closed by its owner
  return DefWindowProcA(dialog, message, wParam, lParam);
}

extern "C" BOOL WINAPI MapDialogRect(HWND, LPRECT rect) {
  if (rect == nullptr) return FALSE;
  // A horizontal unit is a quarter of the cell width and a vertical one an eighth of its height,
  // each rounded to the nearest pixel.
  rect->left = MulDiv(rect->left, WIN32_FONT_CELL_WIDTH, 4);
  rect->right = MulDiv(rect->right, WIN32_FONT_CELL_WIDTH, 4);
  rect->top = MulDiv(rect->top, WIN32_FONT_CELL_HEIGHT, 8);
  rect->bottom = MulDiv(rect->bottom, WIN32_FONT_CELL_HEIGHT, 8);
  return TRUE;
}

extern "C" LONG WINAPI GetDialogBaseUnits(void) {
  return MAKELONG(WIN32_FONT_CELL_WIDTH, WIN32_FONT_CELL_HEIGHT);
}

// Rounds to nearest with halves away from zero, by dividing magnitudes and putting the sign back
// last. MulDiv(-7, 3, 2) has the product -21 and half 1, so (21 + 1) / 2 = 11 and the answer is
// -11. The product is formed in 64 bits because it may not fit an int.
extern "C" int WINAPI MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  long long product = static_cast<long long>(a) * b;
  long long half = (c < 0 ? -c : c) / 2;
  bool negative = (product < 0) != (c < 0);
  long long magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}
