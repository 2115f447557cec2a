#include "panels/platform_list_dlg_proc.h"

#include "panels/land_object_target.h"
#include "panels/list_pick_mode.h"
#include "panels/list_rollout_steps.h"
#include "resources/resource.h"
#include "terrain/land_params.h"

namespace {

const ItemControl kControls[] = {
    {IDC_SLOPE_UP_SPIN, IDC_SLOPE_UP_EDIT, land_slope_up, true, 5, 85, true, false, 0, 45, false},
    {IDC_SLOPE_DOWN_SPIN, IDC_SLOPE_DOWN_EDIT, land_slope_down, true, 5, 85, true, false, 0, 45,
     false},
    {IDC_PLATFORM_ID_SPIN, IDC_PLATFORM_ID_EDIT, land_platform_id, false, 2, 256, true, false, 0, 2,
     false},
    {IDC_SLOPEUP_ID_SPIN, IDC_SLOPEUP_ID_EDIT, land_slopeup_id, false, 2, 256, true, false, 0, 3,
     false},
    {IDC_SLOPEDOWN_ID_SPIN, IDC_SLOPEDOWN_ID_EDIT, land_slopedown_id, false, 2, 256, true, false, 0,
     4, false},
};

}  // namespace

PlatformListDlgProc::PlatformListDlgProc() : controls(kControls, 5) {}

INT_PTR PlatformListDlgProc::DlgProc(TimeValue, IParamMap2*, HWND hWnd, UINT msg, WPARAM wParam,
                                     LPARAM) {
  if (msg == WM_INITDIALOG) {
    InitControls(hWnd);
  } else if (msg == WM_CLOSE) {
    ReleaseControls();
  } else if (msg == WM_COMMAND) {
    const int id = LOWORD(wParam);
    if (!RunListButton(id, list, GetPickPlatformObjectNode(), controls.addButton) && id == IDC_LIST)
      RefreshItemControls(hWnd);
  } else {
    controls.Write(list, msg, wParam);
  }
  return 0;
}

void PlatformListDlgProc::SetThing(ReferenceTarget* m) {
  pblock = AsLandBlock(m);
}

void PlatformListDlgProc::InitControls(HWND hWnd) {
  OpenListRollout(hWnd, controls, list, pblock);
}

void PlatformListDlgProc::ReleaseControls() {
  CloseListRollout(controls, GetPickPlatformObjectNode());
}

void PlatformListDlgProc::RefreshItemControls(HWND /*hWnd*/) {
  controls.Refresh(list);
}

PlatformListDlgProc* GetPlatformListDlgProc() {
  static PlatformListDlgProc proc;
  return &proc;
}
