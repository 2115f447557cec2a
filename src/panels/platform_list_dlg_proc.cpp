#include "panels/platform_list_dlg_proc.h"

INT_PTR PlatformListDlgProc::DlgProc(TimeValue, IParamMap2*, HWND, UINT, WPARAM, LPARAM) {
  // The list's own behaviour joins with its rollout.
  return 0;
}

void PlatformListDlgProc::SetThing(ReferenceTarget* m) {
  pblock = static_cast<IParamBlock2*>(m);
}

PlatformListDlgProc* GetPlatformListDlgProc() {
  static PlatformListDlgProc proc;
  return &proc;
}
