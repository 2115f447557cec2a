#include "panels/spline_object_dlg_proc.h"

#include "host/interface.h"
#include "terrain/land_object.h"

namespace {

// Builds the surface, then tells every dependent and redraws, whether or not it changed.
void GenerateAndRedraw(LandObject* object, TimeValue t) {
  object->GenerateSurface();
  object->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE, NOTIFY_ALL, TRUE);
  GetCOREInterface()->RedrawViews(t, REDRAW_NORMAL);
}

}  // namespace

INT_PTR SplineObjectDlgProc::DlgProc(TimeValue t, IParamMap2* /*map*/, HWND /*hWnd*/, UINT msg,
                                     WPARAM wParam, LPARAM /*lParam*/) {
  if (msg == WM_COMMAND && LOWORD(wParam) == kGenerateSurfaceButton && object != nullptr)
    GenerateAndRedraw(object, t);
  return 0;
}

void SplineObjectDlgProc::SetThing(ReferenceTarget* m) {
  object = static_cast<LandObject*>(m);
}

SplineObjectDlgProc* GetSplineObjectDlgProc() {
  static SplineObjectDlgProc proc;
  return &proc;
}
