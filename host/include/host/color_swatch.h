// The host's colour swatch: a custom control "ColorSwatch" that shows a colour and lets the
// user pick another with the colour picker (host/color_picker.h).
//
// Notifications, sent to the swatch's parent with the swatch's id in the low word of wParam and
// its IColorSwatch in lParam (valid during the sent message):
// - CC_COLOR_CHANGE: the colour changed, by the user's pick or by SetAColor with notify TRUE;
// - CC_COLOR_CLOSE (our name): the picker closed after an accepted pick. A cancelled pick
//   changes and sends nothing.
#pragma once

#include <windows.h>

#include "host/custcont.h"
#include "host/geometry.h"

constexpr UINT CC_COLOR_CHANGE = 0x65B;
constexpr UINT CC_COLOR_CLOSE = 0x660;

inline constexpr const char* COLORSWATCHWINDOWCLASS = "ColorSwatch";

class IColorSwatch : public ICustomControl {
 public:
  // Each answers the colour it replaced. A COLORREF becomes a colour channel by channel over
  // 255, alpha 1; an AColor is kept exactly, all four channels.
  virtual COLORREF SetColor(COLORREF color, int notify = FALSE) = 0;
  virtual COLORREF GetColor() = 0;
  virtual AColor SetAColor(AColor color, int notify = FALSE) = 0;
  virtual AColor GetAColor() = 0;
};

// None for a window that is not a swatch. The swatch takes color and the picker's title.
IColorSwatch* GetIColorSwatch(HWND hwnd, COLORREF color, const char* title);
void ReleaseIColorSwatch(IColorSwatch* swatch);
