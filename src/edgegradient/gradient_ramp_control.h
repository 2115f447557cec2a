// The ramp control: window class "CustGradientRamp", which paints a gradient ramp with a pair
// of triangles per marker and edits its markers with the mouse.
#pragma once

#include <windows.h>

#include "edgegradient/gradient_ramp.h"
#include "host/custcont.h"

#define GRADIENT_RAMP_CLASS_NAME "CustGradientRamp"

// Posted to the control's parent: wParam the control's window, lParam the marker active after
// the edit, or 0. Read lParam only as "some marker is active": the marker may be gone by the
// time the message arrives.
#define WM_RAMP_MARKER_CHANGED (WM_USER + 4)  // an edit ended
#define WM_RAMP_MARKER_DRAGGED (WM_USER + 5)  // a drag moved the marker

// The object the rollout attaches to a ramp window; while the window's user data holds none,
// the window handles nothing itself.
class IGradientRamp : public ICustomControl {
 public:
  IGradientRamp(HWND hwnd, GradientRamp* ramp) : hwnd(hwnd), ramp(ramp) {}
  IGradientRamp(const IGradientRamp&) = delete;
  IGradientRamp& operator=(const IGradientRamp&) = delete;

  // Detaches itself from the window and destroys it.
  ~IGradientRamp() override;
  HWND GetHwnd() override { return hwnd; }
  void Enable(BOOL /*onOff*/ = TRUE) override {}
  void Disable() override {}
  BOOL IsEnabled() override { return TRUE; }
  void Enable2(BOOL /*onOff*/ = TRUE) override {}
  INT_PTR Execute(int /*cmd*/, ULONG_PTR /*arg1*/ = 0, ULONG_PTR /*arg2*/ = 0,
                  ULONG_PTR /*arg3*/ = 0) override {
    return 0;
  }
  // The tooltip operations keep the base's: no tooltip.

  HWND hwnd = nullptr;
  GradientRamp* ramp = nullptr;  // not owned: the texture map's
};

// A new interface object for the window, stored in its user data pointer-sized.
IGradientRamp* AttachGradientRamp(HWND window, GradientRamp* ramp);

ATOM RegisterGradientRampClass();
// Unregisters the class when the library is unloaded; the result is ignored.
void UnregisterGradientRampClass();
LRESULT CALLBACK GradientRampWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The client rectangle less half a marker's width on either side.
RECT GetRampRect(HWND window, int markerWidth);
// Pixel columns a rectangle spans, both edges counted.
LONG RampWidth(const RECT& r);
void RedrawRamp(GradientRamp& ramp, HWND window);
void DrawMarker(RampMarker& marker, HWND window, HDC dc, int markerWidth);
