#include "panels/spline_list_dlg_proc.h"

#include "panels/land_object_target.h"
#include "panels/list_pick_mode.h"
#include "panels/list_rollout_steps.h"
#include "resources/resource.h"

SplineListDlgProc::SplineListDlgProc() : controls(nullptr, 0) {}

// The list's own command message is not needed: nothing shows the selection's values.
INT_PTR SplineListDlgProc::DlgProc(TimeValue, IParamMap2*, HWND hWnd, UINT msg, WPARAM wParam,
                                   LPARAM) {
  if (msg == WM_INITDIALOG) {
    InitControls(hWnd);
  } else if (msg == WM_CLOSE) {
    ReleaseControls();
  } else if (msg == WM_COMMAND) {
    RunListButton(LOWORD(wParam), list, GetPickSplineObjectNode(), controls.addButton);
  }
  return 0;
}

void SplineListDlgProc::SetThing(ReferenceTarget* m) {
  pblock = AsLandBlock(m);
}

void SplineListDlgProc::InitControls(HWND hWnd) {
  controls.Take(hWnd);
  list.Attach(GetDlgItem(hWnd, IDC_LIST));
  list.RebuildEntries(pblock);
  list.ClearSelection();
}

void SplineListDlgProc::ReleaseControls() {
  CloseListRollout(controls, GetPickSplineObjectNode());
}

SplineListDlgProc* GetSplineListDlgProc() {
  static SplineListDlgProc proc;
  return &proc;
}
