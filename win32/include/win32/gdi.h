// gdi32: device contexts, pens, brushes, regions and the built-in font, drawing into the
// off-screen image of a window (see window_image.h).
//
// Drawing rules (Win32's where it has one):
// - Coordinates are the window's client pixels; everything is clipped to the client area.
// - Pens are one pixel wide whatever width is asked for; PS_NULL draws nothing.
// - Rectangle(l, t, r, b) excludes the right and bottom edges: the pen draws columns l and r - 1
//   and rows t and b - 1, the brush the interior. With the null pen the brush fills columns
//   l to r - 2 and rows t to b - 2, as Win32 does.
// - LineTo steps along the major axis and takes the nearer pixel at each step (halves
//   rounded up); the end point is not drawn and becomes the current position.
// - FillRgn fills the pixels whose centres lie inside the polygon (even-odd rule).
// - Text uses the built-in font (cells of WIN32_FONT_CELL_WIDTH x WIN32_FONT_CELL_HEIGHT); the
//   top left of the first cell is at the given point. OPAQUE fills each cell in the background
//   colour first. Bytes without a glyph show as a hollow box.
#pragma once

struct HDC__;
typedef HDC__* HDC;
// Any object converts to HGDIOBJ; the way back is a cast, as in Win32.
typedef void* HGDIOBJ;
struct HPEN__;
typedef HPEN__* HPEN;
struct HBRUSH__;
typedef HBRUSH__* HBRUSH;
struct HFONT__;
typedef HFONT__* HFONT;
struct HRGN__;
typedef HRGN__* HRGN;

// ---- Stock objects ------------------------------------------------------------------------------
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
#define DC_BRUSH 18
#define DC_PEN 19

// ---- Pens, regions, modes -----------------------------------------------------------------------
#define PS_SOLID 0
#define PS_NULL 5

#define ALTERNATE 1
#define WINDING 2

#define TRANSPARENT 1
#define OPAQUE 2

#define CLR_INVALID 0xFFFFFFFFu

// Object kinds (GetObjectType).
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_REGION 8

// System colours (GetSysColor, GetSysColorBrush, and a class brush of COLOR_x + 1).
#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_BTNHIGHLIGHT 20

// DrawTextA formats (single lines only).
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_SINGLELINE 0x0020
#define DT_NOCLIP 0x0100
#define DT_CALCRECT 0x0400

// The built-in bitmap font: every byte takes one cell of this size.
#define WIN32_FONT_CELL_WIDTH 6
#define WIN32_FONT_CELL_HEIGHT 13

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;  // TRUE when WM_ERASEBKGND answered 0 (the background is not erased)
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

extern "C" {

// ---- Device contexts ----------------------------------------------------------------------------
// A class with CS_OWNDC gives one device context per window that keeps its state between
// GetDC calls (ReleaseDC then does nothing). Any other class gives a fresh one in the default
// state: black pen, white brush, the built-in font, black text, white background, OPAQUE, DC pen
// colour black, DC brush colour white, current position (0, 0). ReleaseDC of a fresh one
// deselects its objects and ends it. GetDC of no window answers NULL here (there is no screen).
HDC WINAPI GetDC(HWND window);
int WINAPI ReleaseDC(HWND window, HDC dc);
HWND WINAPI WindowFromDC(HDC dc);

// BeginPaint sends WM_ERASEBKGND first when an erase is pending, validates the window and
// answers a device context for the whole client area; EndPaint gives that context back.
HDC WINAPI BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL WINAPI EndPaint(HWND window, const PAINTSTRUCT* paint);

// Each answers the previous value (CLR_INVALID or 0 for an unknown device context).
COLORREF WINAPI SetTextColor(HDC dc, COLORREF colour);
COLORREF WINAPI GetTextColor(HDC dc);
COLORREF WINAPI SetBkColor(HDC dc, COLORREF colour);
COLORREF WINAPI GetBkColor(HDC dc);
int WINAPI SetBkMode(HDC dc, int mode);
int WINAPI GetBkMode(HDC dc);
COLORREF WINAPI SetDCPenColor(HDC dc, COLORREF colour);
COLORREF WINAPI GetDCPenColor(HDC dc);
COLORREF WINAPI SetDCBrushColor(HDC dc, COLORREF colour);
COLORREF WINAPI GetDCBrushColor(HDC dc);

// ---- Objects ------------------------------------------------------------------------------------
HPEN WINAPI CreatePen(int style, int width, COLORREF colour);
HBRUSH WINAPI CreateSolidBrush(COLORREF colour);
// Copies the points. Fewer than three points, or a mode other than ALTERNATE and WINDING,
// answers NULL (ERROR_INVALID_PARAMETER). WINDING regions are filled by the even-odd rule too.
HRGN WINAPI CreatePolygonRgn(const POINT* points, int count, int fillMode);
HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom);
// Stock objects are never deleted. NULL for an index this stand-in does not have.
HGDIOBJ WINAPI GetStockObject(int index);
// Answers the object of the same kind that the new one replaces (a region is not selected:
// NULL). NULL (ERROR_INVALID_HANDLE) for an unknown object or device context.
HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object);
// FALSE for an unknown or stock object (stock objects stay), and for an object still selected
// into a device context, which is then kept and counted (Win32RefusedDeleteCount).
BOOL WINAPI DeleteObject(HGDIOBJ object);
DWORD WINAPI GetObjectType(HGDIOBJ object);
// A brush of the system colour; a stock object.
HBRUSH WINAPI GetSysColorBrush(int index);
COLORREF WINAPI GetSysColor(int index);

// ---- Drawing ------------------------------------------------------------------------------------
BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom);
// Fills left..right - 1 by top..bottom - 1 with the brush; the pen is not used.
int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// A one-pixel frame in the brush's colour on the rectangle's edges (right and bottom excluded).
int WINAPI FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT previous);
BOOL WINAPI LineTo(HDC dc, int x, int y);
BOOL WINAPI FillRgn(HDC dc, HRGN region, HBRUSH brush);
// Answers the colour set, or CLR_INVALID outside the client area.
COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF colour);
COLORREF WINAPI GetPixel(HDC dc, int x, int y);

// Draws length bytes of text (length < 0: none); the text is logged (window_image.h).
BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
// A single line in the rectangle, aligned by DT_LEFT, DT_CENTER, DT_RIGHT, DT_TOP, DT_VCENTER,
// DT_BOTTOM; length -1 means zero-terminated. DT_CALCRECT only sets the rectangle's right and
// bottom. Answers the text height.
int WINAPI DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, SIZE* size);

}  // extern "C"
