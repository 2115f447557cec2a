// user32: string resources, window classes, windows, messages and the pump, painting, scroll
// bars, capture, key state, dialogs and their standard controls.
//
// Rules of this stand-in that Win32 leaves open or that differ from it:
// - Windows belong to the thread that made them; a window call from another thread stops the
//   program (naming the call). The message queue is the calling thread's.
// - Handles are never reused. A call on a destroyed or unknown window does nothing, answers 0
//   or FALSE and sets ERROR_INVALID_WINDOW_HANDLE.
// - There is no screen and no top-level frame: a window without a parent lies at its position
//   in screen coordinates, and its window area is its client area plus border and scroll bar.
// - WS_BORDER gives a one-pixel frame, taken from the client area.
// - Siblings overlap in creation order: an earlier sibling lies on top (it is hit first and
//   composed last), so a dialog's controls stack in template order.
// - There is no keyboard focus: the simulator (simulator.h) types into a given window.
#pragma once

#include "win32/gdi.h"

struct HICON__;
typedef HICON__* HICON;
typedef HICON HCURSOR;
struct HMENU__;
typedef HMENU__* HMENU;
typedef WORD ATOM;

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// A class name or an atom in the low word of the pointer.
#define MAKEINTATOM(atom) ((LPCSTR)((ULONG_PTR)((WORD)(atom))))
#define MAKEINTRESOURCEA(id) ((LPSTR)((ULONG_PTR)((WORD)(id))))
#define MAKEINTRESOURCE MAKEINTRESOURCEA

#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// Signed 16-bit values out of a word: mouse coordinates (which may be negative under a
// capture) and wheel deltas.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#define GET_WHEEL_DELTA_WPARAM(wp) ((short)HIWORD(wp))
#define GET_KEYSTATE_WPARAM(wp) (LOWORD(wp))

// ---- Window messages ----------------------------------------------------------------------------
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_SETFONT 0x0030
#define WM_DRAWITEM 0x002B
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCHITTEST 0x0084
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
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MOUSEWHEEL 0x020A
#define WM_CAPTURECHANGED 0x0215
#define WM_USER 0x0400

// WM_NCHITTEST answers. HTTRANSPARENT passes the mouse on to the window beneath.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTVSCROLL 7

#define WHEEL_DELTA 120

// Mouse-message key flags.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008

// Virtual keys.
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E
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
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8

// Scroll-bar kinds. Only vertical bars exist here: the others are refused.
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

// Window fields (GetWindowLongPtrA, SetWindowLongPtrA). Non-negative indexes are byte offsets
// into the class's window extra bytes (cbWndExtra).
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_USERDATA (-21)
#define GWLP_USERDATA (-21)
#define GWL_ID (-12)
#define GWLP_ID (-12)

// Dialog window fields, offsets into a dialog's extra bytes.
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC 8
#define DWLP_USER 16
#define DLGWINDOWEXTRA 30

// ShowWindow commands.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_SHOWNA 8

// GetWindow relations.
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

// Stock cursors (LoadCursorA with no instance).
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_SIZEWE MAKEINTRESOURCEA(32644)
#define IDC_SIZENS MAKEINTRESOURCEA(32645)

// Button messages, notifications and states.
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BN_CLICKED 0
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004

// ---- Styles -------------------------------------------------------------------------------------
#define WS_OVERLAPPED 0x00000000
#define WS_POPUP 0x80000000
#define WS_CHILD 0x40000000
#define WS_VISIBLE 0x10000000
#define WS_DISABLED 0x08000000
#define WS_BORDER 0x00800000
#define WS_DLGFRAME 0x00400000
#define WS_CAPTION 0x00C00000
#define WS_VSCROLL 0x00200000
#define WS_HSCROLL 0x00100000
#define WS_SYSMENU 0x00080000
#define WS_GROUP 0x00020000
#define WS_TABSTOP 0x00010000
#define WS_CLIPSIBLINGS 0x04000000
#define WS_CLIPCHILDREN 0x02000000

#define WS_EX_CLIENTEDGE 0x00000200
#define WS_EX_CONTROLPARENT 0x00010000

#define DS_FIXEDSYS 0x0008
#define DS_SETFONT 0x0040
#define DS_CONTROL 0x0400

// The button's kind is the low four bits of its style.
#define BS_PUSHBUTTON 0x00000000
#define BS_DEFPUSHBUTTON 0x00000001
#define BS_CHECKBOX 0x00000002
#define BS_AUTOCHECKBOX 0x00000003
#define BS_RADIOBUTTON 0x00000004
#define BS_3STATE 0x00000005
#define BS_AUTO3STATE 0x00000006
#define BS_GROUPBOX 0x00000007
#define BS_AUTORADIOBUTTON 0x00000009
#define BS_TYPEMASK 0x0000000F
#define BS_LEFTTEXT 0x00000020
#define BS_PUSHLIKE 0x00001000

#define SS_LEFT 0x00000000
#define SS_CENTER 0x00000001
#define SS_RIGHT 0x00000002
#define SS_TYPEMASK 0x0000001F
#define SS_NOTIFY 0x00000100

// ---- Window classes -----------------------------------------------------------------------------
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_GLOBALCLASS 0x4000

// A child's position in its parent's client pixels; a window without a parent's in screen
// pixels. CW_USEDEFAULT is 0 here.
#define CW_USEDEFAULT ((int)0x80000000)

// The names of the standard control classes. The stand-in registers them (and its dialog class)
// the first time a window, a dialog or a class lookup needs them.
#define WC_BUTTONA "Button"
#define WC_STATICA "Static"
// The stand-in's dialog class (Win32's name for it).
#define WIN32_DIALOG_CLASS "#32770"

struct CREATESTRUCTA {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
};
typedef CREATESTRUCTA* LPCREATESTRUCTA;

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
typedef MSG* LPMSG;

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
// className is a name or MAKEINTATOM of a registered class's atom; module is the instance the
// class was registered with. FALSE (ERROR_CLASS_DOES_NOT_EXIST) for a class that is not
// registered, one registered with another module and the system's own classes; FALSE
// (ERROR_CLASS_HAS_WINDOWS) while a window of the class exists. A module's classes outlive the
// module, procedure and all: a module unregisters its classes itself before it goes.
BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE module);
BOOL WINAPI GetClassInfoA(HINSTANCE module, LPCSTR className, LPWNDCLASSA windowClass);
BOOL WINAPI GetClassInfoExA(HINSTANCE module, LPCSTR className, LPWNDCLASSEXA windowClass);

// ---- Windows ------------------------------------------------------------------------------------
// className is a registered class's name or MAKEINTATOM of its atom; menu is a child's control
// id. The class's procedure gets WM_NCCREATE and WM_CREATE (lParam the CREATESTRUCTA) before
// this returns; a WM_NCCREATE answering 0 or a WM_CREATE answering -1 gives no window (NULL).
// An unknown class: NULL, ERROR_CANNOT_FIND_WND_CLASS. A dead parent: NULL,
// ERROR_INVALID_WINDOW_HANDLE. A visible window starts with an update and an erase pending.
HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                            int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID parameter);
// WM_DESTROY to the window and then to its children, depth first; the capture is released when
// the window or a child holds it; the messages queued for them are dropped; WM_NCDESTROY
// (children first) and the handles die. A window destroyed while its own destruction runs (from
// a WM_DESTROY) is left to that destruction: TRUE, nothing more.
BOOL WINAPI DestroyWindow(HWND window);
BOOL WINAPI IsWindow(HWND window);
HWND WINAPI GetParent(HWND window);
// The first child with that id. NULL (ERROR_CONTROL_ID_NOT_FOUND) when there is none.
HWND WINAPI GetDlgItem(HWND dialog, int id);
int WINAPI GetDlgCtrlID(HWND window);
// The client area: (0, 0) to its size. The window area less border and shown scroll bar.
BOOL WINAPI GetClientRect(HWND window, LPRECT rect);
// The window area in screen pixels (a child's parents' positions added up).
BOOL WINAPI GetWindowRect(HWND window, LPRECT rect);
BOOL WINAPI ClientToScreen(HWND window, LPPOINT point);
BOOL WINAPI ScreenToClient(HWND window, LPPOINT point);
// Position in the parent's client pixels. A new size sends WM_SIZE (client width and height)
// and starts the client image anew (dialog background); repaint or a new size invalidates it
// with erase.
BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
// Answers whether the window was visible before. Showing a hidden window invalidates it with
// erase; a window counts as visible when it and all its parents are shown.
BOOL WINAPI ShowWindow(HWND window, int command);
BOOL WINAPI IsWindowVisible(HWND window);
// Answers whether the window was disabled before; sends WM_ENABLE when the state changes.
BOOL WINAPI EnableWindow(HWND window, BOOL enable);
BOOL WINAPI IsWindowEnabled(HWND window);
BOOL WINAPI IsChild(HWND parent, HWND window);
// Siblings in creation order (the first lies on top); GW_CHILD is the first child. Top-level
// windows have no siblings here, and no window has an owner: NULL.
HWND WINAPI GetWindow(HWND window, UINT relation);
// The parent's first child (not grandchild) in creation order whose window area holds the point
// (in the parent's client pixels), shown or not; the parent itself when none does and the point
// lies in its client area; NULL outside it.
HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point);

// Through WM_SETTEXT and WM_GETTEXT. GetWindowTextA copies at most size - 1 bytes and a
// terminator and answers the bytes copied.
BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text);
int WINAPI GetWindowTextA(HWND window, LPSTR buffer, int size);
int WINAPI GetWindowTextLengthA(HWND window);
BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size);

// User data (GWLP_USERDATA), style, id, procedure, extra bytes. Answers the previous value. An
// index outside the window's fields: 0, ERROR_INVALID_INDEX. There is deliberately no
// SetWindowLongA: on this 64-bit build it would cut a pointer in half.
LONG_PTR WINAPI SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
LONG_PTR WINAPI GetWindowLongPtrA(HWND window, int index);

// Handles WM_NCCREATE (TRUE), WM_NCHITTEST (HTCLIENT), WM_SETTEXT, WM_GETTEXT,
// WM_GETTEXTLENGTH, WM_PAINT (BeginPaint and EndPaint), WM_ERASEBKGND (fills the client area
// with the class brush and answers 1; a null or NULL_BRUSH class brush fills nothing and
// answers 0), WM_CLOSE (DestroyWindow); 0 for anything else.
LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                               LPARAM lParam);

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name);
HCURSOR WINAPI SetCursor(HCURSOR cursor);

// ---- Messages -----------------------------------------------------------------------------------
// Calls the window procedure at once; re-entrant. 0 for a dead window.
LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Windows are all of one thread here, so this is SendMessageA; TRUE when delivered.
BOOL WINAPI SendNotifyMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Appends to the thread's one first-in-first-out queue. A dead or null window: FALSE, nothing
// queued (Win32 would post a thread message for null; nothing here uses that).
BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// The pump (our own API). One call:
// 1. delivers the posted messages in order, including those posted while it delivers;
// 2. then sends WM_PAINT to every visible window of the thread with a pending update, parents
//    before children, and goes back to 1 until no message and no update is left;
// 3. stops the program with a message naming the last message and window after
//    WIN32_PUMP_DELIVERY_LIMIT deliveries in one call: a message storm is a fault.
// Answers the number of deliveries. Every simulated user action ends with a pump.
#define WIN32_PUMP_DELIVERY_LIMIT 100000
int Win32PumpMessages(void);
// Posted messages waiting on the calling thread (tests).
std::size_t Win32PendingMessageCount(void);

// ---- Painting -----------------------------------------------------------------------------------
// The update is the whole client area: the rectangle is accepted and not kept. erase makes the
// next BeginPaint send WM_ERASEBKGND. A null window invalidates every window of the thread.
BOOL WINAPI InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL WINAPI ValidateRect(HWND window, const RECT* rect);
// Sends WM_PAINT at once when an update is pending and the window is visible.
BOOL WINAPI UpdateWindow(HWND window);
// Whether an update is pending (rect, when given, gets the client area or an empty one).
BOOL WINAPI GetUpdateRect(HWND window, LPRECT rect, BOOL erase);

// ---- Scroll bars --------------------------------------------------------------------------------
// Vertical bars only (SB_VERT; SB_BOTH acts on the vertical one): a shown bar is
// WIN32_SCROLLBAR_WIDTH pixels wide at the right of the window area, taken from the client area.
// A new bar has range 0 to 100 and position 0 (Win32's for a WS_VSCROLL window). The bar only
// reports user input (WM_VSCROLL); the window sets the position itself.
#define WIN32_SCROLLBAR_WIDTH 17
BOOL WINAPI ShowScrollBar(HWND window, int bar, BOOL show);
// Moves the position back into the new range (a reversed range is taken in order).
BOOL WINAPI SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
// Keeps the position within the range; answers the previous position.
int WINAPI SetScrollPos(HWND window, int bar, int position, BOOL redraw);
int WINAPI GetScrollPos(HWND window, int bar);
BOOL WINAPI GetScrollRange(HWND window, int bar, LPINT minimum, LPINT maximum);

// ---- Capture and keys ---------------------------------------------------------------------------
// While a window holds the capture, every mouse message goes to it in its client coordinates.
// SetCapture answers the previous holder; the one that loses it gets WM_CAPTURECHANGED.
HWND WINAPI SetCapture(HWND window);
BOOL WINAPI ReleaseCapture(void);
HWND WINAPI GetCapture(void);
// High bit set (negative) while the key is down; low bit toggled at each press.
SHORT WINAPI GetKeyState(int key);
// 0x8000 while the key is down, plus 1 when it was pressed since the last query of this key;
// the query clears that bit. VK_SHIFT and VK_CONTROL are down while either sided key is.
SHORT WINAPI GetAsyncKeyState(int key);

// ---- Dialogs ------------------------------------------------------------------------------------
// Finds template MAKEINTRESOURCE(id) in the module's resources; creates the dialog window (class
// WIN32_DIALOG_CLASS, hidden), then its controls in template order (positions in dialog units;
// the control id is the menu argument), sends WM_INITDIALOG with parameter in lParam and shows
// the dialog when its template has WS_VISIBLE. The dialog's procedure gets every message; what
// it answers FALSE for gets the default handling (see DefDlgProcA). NULL and no window left when
// the template is missing (ERROR_RESOURCE_NAME_NOT_FOUND), when a control's class is not registered
// (ERROR_CANNOT_FIND_WND_CLASS, and one line on stderr naming the dialog, the control and the
// class) or when a control refuses its creation.
HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent,
                               DLGPROC dialogProc, LPARAM parameter);
// The dialog class's window procedure: it hands the message to the dialog procedure (DWLP_DLGPROC)
// and, when that answers FALSE, gives the default handling (the class brush paints the dialog
// background; the rest is DefWindowProcA's, except that WM_CLOSE does nothing). When the dialog
// procedure answers TRUE, the answer is DWLP_MSGRESULT (WM_INITDIALOG: the procedure's own).
LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Dialog units to pixels with base units WIN32_FONT_CELL_WIDTH x WIN32_FONT_CELL_HEIGHT: x * 6 / 4
// and y * 13 / 8, each rounded to the nearest pixel (MulDiv).
BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect);
LONG WINAPI GetDialogBaseUnits(void);
// a * b / c rounded to the nearest integer (halves away from zero); -1 when c is 0.
int WINAPI MulDiv(int a, int b, int c);

// ---- Buttons ------------------------------------------------------------------------------------
// "Button": BS_PUSHBUTTON sends WM_COMMAND (MAKEWPARAM(id, BN_CLICKED), the button) to its
// parent when clicked; BS_AUTOCHECKBOX toggles first; BS_AUTORADIOBUTTON checks itself and
// unchecks the other auto radio buttons of its group, then notifies, also when it was checked
// already. A group runs from a sibling with WS_GROUP to the next one, in creation order; with no
// WS_GROUP before it a group starts at the first sibling. BS_GROUPBOX draws a frame with its
// caption and lets the mouse through (HTTRANSPARENT). A click is a left press and a release
// inside the button; BM_CLICK is one too.
// "Static": its text, SS_LEFT, SS_CENTER or SS_RIGHT; it lets the mouse through unless SS_NOTIFY.
// Disabled controls are drawn greyed and take no mouse input.
BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check);
UINT WINAPI IsDlgButtonChecked(HWND dialog, int id);
BOOL WINAPI CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

}  // extern "C"
