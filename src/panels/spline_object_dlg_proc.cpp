#include "panels/spline_object_dlg_proc.h"

#include <cstdio>

#include "host/interface.h"
#include "panels/land_object_target.h"
#include "terrain/land_object.h"

namespace {

// Builds the surface, then tells every dependent and redraws, whether or not it changed.
void GenerateAndRedraw(LandObject* object, TimeValue t) {
  object->GenerateSurface();
  object->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE, NOTIFY_ALL, TRUE);
  GetCOREInterface()->RedrawViews(t, REDRAW_NORMAL);
}

// The version line replaces the dialog's own "Version:".
void ShowVersion(HWND hWnd) {
  char line[256];
  std::snprintf(line, sizeof line, "Vesion: %s", kLibraryVersion);
  SetDlgItemTextA(hWnd, IDC_VERSION, line);
}

}  // namespace

INT_PTR SplineObjectDlgProc::DlgProc(TimeValue t, IParamMap2* /*map*/, HWND hWnd, UINT msg,
                                     WPARAM wParam, LPARAM /*lParam*/) {
  if (msg == WM_INITDIALOG) ShowVersion(hWnd);
  if (msg == WM_COMMAND && LOWORD(wParam) == kGenerateSurfaceButton && object != nullptr)
    GenerateAndRedraw(object, t);
  return 0;
}

void SplineObjectDlgProc::SetThing(ReferenceTarget* m) {
  object = AsLandObject(m);
}

SplineObjectDlgProc* GetSplineObjectDlgProc() {
  static SplineObjectDlgProc proc;
  return &proc;
}
