#include "panels/uvw_map_list_dlg_proc.h"

#include "panels/land_object_target.h"
#include "panels/list_pick_mode.h"
#include "panels/list_rollout_steps.h"
#include "terrain/land_object.h"
#include "terrain/land_params.h"
#include "terrain/uvw_zones.h"

namespace {

// The "Global" group (1131 to 1136) belongs to the block's own controls.
const ItemControl kControls[] = {
    {IDC_MAP_CH_SPIN, IDC_MAP_CH_EDIT, land_map_ch, false, 2, 99, true, false, 0, 2, false},
    {IDC_UVW_WIDTH_SPIN, IDC_UVW_WIDTH_EDIT, land_uvw_width, true, 0.001f, 1e7f, false, true, 1, 1,
     true},
    {IDC_UVW_ZONE_SPIN, IDC_UVW_ZONE_EDIT, land_uvw_zone, true, 0.001f, 1e7f, false, true, 1, 1,
     true},
    {IDC_UVW_ANGLE_SPIN, IDC_UVW_ANGLE_EDIT, land_uvw_angle, true, 0, 360, true, false, 0, 0,
     false},
};

}  // namespace

UVWMapListDlgProc::UVWMapListDlgProc() : controls(kControls, 4) {}

INT_PTR UVWMapListDlgProc::DlgProc(TimeValue t, IParamMap2* /*map*/, HWND hWnd, UINT msg,
                                   WPARAM wParam, LPARAM /*lParam*/) {
  if (msg == WM_INITDIALOG) {
    InitControls(hWnd);
  } else if (msg == WM_CLOSE) {
    ReleaseControls();
  } else if (msg == WM_COMMAND) {
    Command(t, hWnd, LOWORD(wParam));
  } else {
    const ItemControl* written = controls.Write(list, msg, wParam);
    if (written != nullptr && written->rebuildsOutlines && object != nullptr)
      BuildZoneOutlines(*object);
  }
  return 0;
}

void UVWMapListDlgProc::Command(TimeValue t, HWND hWnd, int id) {
  if (RunListButton(id, list, GetPickUVWMapObjectNode(), controls.addButton)) return;
  if (RunMoveButton(id, list)) return;
  if (id == IDC_LIST) RefreshItemControls(hWnd);
  // "Update" maps the zones onto the stored mesh at once, whatever the list holds.
  if (id == kUpdateZonesButton && object != nullptr) {
    UpdateUVWZones(*object, t);
    object->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE, NOTIFY_ALL, TRUE);
  }
}

void UVWMapListDlgProc::SetThing(ReferenceTarget* m) {
  object = AsLandObject(m);
}

IParamBlock2* UVWMapListDlgProc::ParamBlock() const {
  return object != nullptr ? object->pblock : nullptr;
}

void UVWMapListDlgProc::InitControls(HWND hWnd) {
  OpenListRollout(hWnd, controls, list, ParamBlock());
}

void UVWMapListDlgProc::ReleaseControls() {
  CloseListRollout(controls, GetPickUVWMapObjectNode());
}

void UVWMapListDlgProc::RefreshItemControls(HWND /*hWnd*/) {
  controls.Refresh(list);
}

UVWMapListDlgProc* GetUVWMapListDlgProc() {
  static UVWMapListDlgProc proc;
  return &proc;
}
