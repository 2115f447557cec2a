// user32 and gdi32: string resources, window classes, and the constants of windows and messages.
// Windows, messages, dialogs and painting are added here as the plug-in's panels need them.
#pragma once

struct HICON__;
typedef HICON__* HICON;
typedef HICON HCURSOR;
struct HBRUSH__;
typedef HBRUSH__* HBRUSH;
typedef WORD ATOM;

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// A class name or an atom in the low word of the pointer.
#define MAKEINTATOM(atom) ((LPCSTR)((ULONG_PTR)((WORD)(atom))))
#define MAKEINTRESOURCEA(id) ((LPSTR)((ULONG_PTR)((WORD)(id))))
#define MAKEINTRESOURCE MAKEINTRESOURCEA

// ---- Window messages ----------------------------------------------------------------------------
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_SIZE 0x0005
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_ERASEBKGND 0x0014
#define WM_SETFONT 0x0030
#define WM_DRAWITEM 0x002B
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_VSCROLL 0x0115
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_MOUSEWHEEL 0x020A
#define WM_USER 0x0400

// Mouse-message key flags.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008

// Virtual keys.
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3

// Scroll-bar requests (low word of WM_VSCROLL's wParam).
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5

// Window user data.
#define GWL_USERDATA (-21)
#define GWLP_USERDATA (-21)

// ---- Styles -------------------------------------------------------------------------------------
#define WS_CHILD 0x40000000
#define WS_VISIBLE 0x10000000
#define WS_DISABLED 0x08000000
#define WS_BORDER 0x00800000
#define WS_VSCROLL 0x00200000
#define WS_SYSMENU 0x00080000
#define WS_GROUP 0x00020000
#define WS_TABSTOP 0x00010000

#define DS_FIXEDSYS 0x0008
#define DS_SETFONT 0x0040

#define BS_PUSHBUTTON 0x00000000
#define BS_AUTOCHECKBOX 0x00000003
#define BS_GROUPBOX 0x00000007
#define BS_AUTORADIOBUTTON 0x00000009

#define SS_LEFT 0x00000000
#define SS_RIGHT 0x00000002

// ---- Window classes -----------------------------------------------------------------------------
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_GLOBALCLASS 0x4000

struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
};
typedef WNDCLASSA* LPWNDCLASSA;

struct WNDCLASSEXA {
  UINT cbSize;  // sizeof(WNDCLASSEXA)
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
  HICON hIconSm;
};
typedef WNDCLASSEXA* LPWNDCLASSEXA;

extern "C" {

// ---- String resources ---------------------------------------------------------------------------
// Copies at most size - 1 characters of entry id of the module's string table and a terminator;
// returns the number of characters copied. 0 for a missing entry, an unknown module or size <= 0
// (an empty buffer is terminated when size >= 1).
int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size);

// ---- Window classes -----------------------------------------------------------------------------
// Classes are registered process-wide by name, compared without regard to case. A name that is
// registered already fails (0, ERROR_CLASS_ALREADY_EXISTS); so does a class without a name or a
// procedure, or a WNDCLASSEXA whose cbSize is wrong (ERROR_INVALID_PARAMETER).
ATOM WINAPI RegisterClassA(const WNDCLASSA* windowClass);
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* windowClass);
// className is a name or MAKEINTATOM of a registered class's atom. FALSE
// (ERROR_CLASS_DOES_NOT_EXIST) for a class that is not registered.
BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE module);
BOOL WINAPI GetClassInfoA(HINSTANCE module, LPCSTR className, LPWNDCLASSA windowClass);
BOOL WINAPI GetClassInfoExA(HINSTANCE module, LPCSTR className, LPWNDCLASSEXA windowClass);

}  // extern "C"
