// The ramp control's mouse rules: a press selects, inserts or duplicates a marker (or, with
// Ctrl, sets the markers' drawing colours), a drag moves it, a right release deletes one.
#include <cmath>

#include "edgegradient/gradient_edge.h"
#include "edgegradient/gradient_ramp_control.h"
#include "host/color_picker.h"
#include "host/window_data.h"

namespace {

// Where a mouse message lies on the ramp.
struct RampPoint {
  float p;          // ramp position, not clamped
  float tolerance;  // how near a marker must be to be picked
};

RampPoint PointOf(HWND window, const GradientRamp& ramp, LPARAM lParam) {
  const RECT r = GetRampRect(window, ramp.markerWidth);
  const LONG width = RampWidth(r);
  const int x = static_cast<short>(LOWORD(lParam));
  const int xr = x - ramp.markerWidth / 2;
  return {static_cast<float>(static_cast<double>(xr) / width),
          static_cast<float>(ramp.markerWidth) / static_cast<float>(width)};
}

void PostToParent(HWND window, GradientRamp& ramp, UINT message) {
  PostMessageA(GetParent(window), message, reinterpret_cast<WPARAM>(window),
               reinterpret_cast<LPARAM>(ramp.FindMarkerWithFlags(MARKER_ACTIVE)));
}

constexpr std::uint32_t kSelected = MARKER_ACTIVE | MARKER_DRAGGED;

// Shift: a copy of the active marker at the press, selected. With no active marker there is
// nothing to copy, and nothing becomes selected.
void DuplicateAtPress(GradientRamp& ramp, float position) {
  RampMarker* copy = ramp.DuplicateActiveMarker(position);
  ramp.ClearMarkerSelection();
  if (copy != nullptr) copy->flags |= kSelected;
}

// Ctrl: the picked marker's drawing colour through the picker, then both of its colours on
// every marker.
void PickMarkerColors(HWND window, GradientRamp& ramp, float position, float tolerance) {
  RampMarker* marker = ramp.FindMarkerNear(position, tolerance);
  if (marker != nullptr) {
    if (marker->flags & MARKER_ACTIVE)
      HSVDlg_Do(window, &marker->activeColor, nullptr, nullptr, "Setup active marker color");
    else
      HSVDlg_Do(window, &marker->reactiveColor, nullptr, nullptr, "Setup reactive marker color");
    const AColor active = marker->activeColor;
    const AColor reactive = marker->reactiveColor;
    ramp.SetMarkerColors(active, reactive);
  }
  RedrawRamp(ramp, window);
}

// A plain press: the marker near it, or a new one in the ramp's colour there, selected.
void SelectOrInsert(GradientRamp& ramp, float position, float tolerance) {
  ramp.ClearMarkerSelection();
  RampMarker* marker = ramp.FindMarkerNear(position, tolerance);
  if (marker == nullptr) marker = ramp.InsertMarker(position, ramp.EvalRampColor(position));
  if (marker != nullptr) marker->flags |= kSelected;
}

void OnLeftButtonDown(HWND window, GradientRamp& ramp, LPARAM lParam) {
  SetCapture(window);
  ramp.SetMarkerFlags(MARKER_DRAGGED, false);
  const RampPoint at = PointOf(window, ramp, lParam);
  // A press in the left margin acts as far into the ramp as it lies outside.
  const float position = ClampMarkerPosition(std::fabs(at.p));
  if (GetKeyState(VK_SHIFT) < 0)
    DuplicateAtPress(ramp, position);
  else if (GetKeyState(VK_CONTROL) < 0)
    PickMarkerColors(window, ramp, position, at.tolerance);
  else
    SelectOrInsert(ramp, position, at.tolerance);
}

// Moves the dragged marker, if any, to the mouse and reports it.
void MoveDraggedMarker(HWND window, GradientRamp& ramp, LPARAM lParam, bool release, UINT message) {
  RampMarker* marker = ramp.FindMarkerWithFlags(MARKER_DRAGGED);
  if (marker == nullptr) return;
  if (release) marker->flags &= ~static_cast<std::uint32_t>(MARKER_DRAGGED);
  marker->pos = ClampMarkerPosition(PointOf(window, ramp, lParam).p);
  ramp.SortMarkers();
  RedrawRamp(ramp, window);
  PostToParent(window, ramp, message);
}

void OnRightButtonUp(HWND window, GradientRamp& ramp, LPARAM lParam) {
  const RampPoint at = PointOf(window, ramp, lParam);
  ramp.DeleteMarkerNear(at.p, at.tolerance);
  RedrawRamp(ramp, window);
  PostToParent(window, ramp, WM_RAMP_MARKER_CHANGED);
}

}  // namespace

LRESULT CALLBACK GradientRampWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  IGradientRamp* control = DLGetWindowLongPtr<IGradientRamp*>(window);
  if (control == nullptr || control->ramp == nullptr)
    return DefWindowProcA(window, message, wParam, lParam);
  GradientRamp& ramp = *control->ramp;
  switch (message) {
    case WM_ERASEBKGND:
    case WM_USER:
      RedrawRamp(ramp, window);
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(window, ramp, lParam);
      return 0;
    case WM_MOUSEMOVE:
      // Only a plain left drag moves: no other button, no Shift or Ctrl.
      if (wParam == MK_LBUTTON)
        MoveDraggedMarker(window, ramp, lParam, false, WM_RAMP_MARKER_DRAGGED);
      return 0;
    case WM_LBUTTONUP:
      MoveDraggedMarker(window, ramp, lParam, true, WM_RAMP_MARKER_CHANGED);
      ReleaseCapture();
      return 0;
    case WM_RBUTTONUP:
      OnRightButtonUp(window, ramp, lParam);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
