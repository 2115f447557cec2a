#include "panels/uvw_map_list_dlg_proc.h"

#include "panels/land_object_target.h"

#include "terrain/land_object.h"
#include "terrain/uvw_zones.h"

INT_PTR UVWMapListDlgProc::DlgProc(TimeValue t, IParamMap2* /*map*/, HWND /*hWnd*/, UINT msg,
                                   WPARAM wParam, LPARAM /*lParam*/) {
  // "Update" maps the zones onto the stored mesh at once; the rest of the list's behaviour
  // joins with its rollout.
  if (msg == WM_COMMAND && LOWORD(wParam) == kUpdateZonesButton && object != nullptr) {
    UpdateUVWZones(*object, t);
    object->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE, NOTIFY_ALL, TRUE);
  }
  return 0;
}

void UVWMapListDlgProc::SetThing(ReferenceTarget* m) {
  object = AsLandObject(m);
}

IParamBlock2* UVWMapListDlgProc::ParamBlock() const {
  return object != nullptr ? object->pblock : nullptr;
}

UVWMapListDlgProc* GetUVWMapListDlgProc() {
  static UVWMapListDlgProc proc;
  return &proc;
}
