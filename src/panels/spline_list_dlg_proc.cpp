#include "panels/spline_list_dlg_proc.h"

INT_PTR SplineListDlgProc::DlgProc(TimeValue, IParamMap2*, HWND, UINT, WPARAM, LPARAM) {
  // The list's own behaviour joins with its rollout.
  return 0;
}

void SplineListDlgProc::SetThing(ReferenceTarget* m) {
  pblock = static_cast<IParamBlock2*>(m);
}

SplineListDlgProc* GetSplineListDlgProc() {
  static SplineListDlgProc proc;
  return &proc;
}
