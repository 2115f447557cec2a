#include "panels/insert_list_dlg_proc.h"

INT_PTR InsertListDlgProc::DlgProc(TimeValue, IParamMap2*, HWND, UINT, WPARAM, LPARAM) {
  // The list's own behaviour joins with its rollout.
  return 0;
}

void InsertListDlgProc::SetThing(ReferenceTarget* m) {
  pblock = static_cast<IParamBlock2*>(m);
}

InsertListDlgProc* GetInsertListDlgProc() {
  static InsertListDlgProc proc;
  return &proc;
}
