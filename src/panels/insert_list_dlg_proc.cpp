#include "panels/insert_list_dlg_proc.h"

#include "panels/land_object_target.h"
#include "panels/list_pick_mode.h"
#include "panels/list_rollout_steps.h"
#include "resources/resource.h"
#include "terrain/land_params.h"

namespace {

const ItemControl kControls[] = {
    {IDC_INSERT_ID_SPIN, IDC_INSERT_ID_EDIT, land_insert_id, false, 2, 256, true, false, 0, 2,
     false},
};

struct TypeButton {
  int id;
  int type;
};
constexpr TypeButton kTypeButtons[] = {
    {IDC_TYPE_NONE, 0}, {IDC_TYPE_SET_ID, 1}, {IDC_TYPE_HOLE, 2}, {IDC_TYPE_REGION, 3}};

}  // namespace

InsertListDlgProc::InsertListDlgProc() : controls(kControls, 1) {}

INT_PTR InsertListDlgProc::DlgProc(TimeValue, IParamMap2*, HWND hWnd, UINT msg, WPARAM wParam,
                                   LPARAM) {
  if (msg == WM_INITDIALOG)
    InitControls(hWnd);
  else if (msg == WM_CLOSE)
    ReleaseControls();
  else if (msg == WM_COMMAND)
    Command(hWnd, LOWORD(wParam));
  else
    controls.Write(list, msg, wParam);
  return 0;
}

void InsertListDlgProc::Command(HWND hWnd, int id) {
  if (RunListButton(id, list, GetPickInsertObjectNode(), controls.addButton)) return;
  if (RunMoveButton(id, list)) return;
  if (id == IDC_SPLIT)
    list.SetOnSelected(land_insert_split, IsDlgButtonChecked(hWnd, IDC_SPLIT) != 0 ? 1 : 0);
  if (id == IDC_LIST) RefreshItemControls(hWnd);
  for (const TypeButton& b : kTypeButtons) {
    if (b.id == id) SetType(b.type);
  }
}

// Only "Set ID" uses the ID.
void InsertListDlgProc::SetType(int type) {
  if (ISpinnerControl* idSpinner = controls.spinners[0]) idSpinner->Enable(type == 1);
  list.SetOnSelected(land_insert_type, type);
}

void InsertListDlgProc::SetThing(ReferenceTarget* m) {
  pblock = AsLandBlock(m);
}

void InsertListDlgProc::InitControls(HWND hWnd) {
  OpenListRollout(hWnd, controls, list, pblock);
}

void InsertListDlgProc::ReleaseControls() {
  CloseListRollout(controls, GetPickInsertObjectNode());
}

void InsertListDlgProc::RefreshItemControls(HWND hWnd) {
  controls.Refresh(list);
  int type = 0;
  const bool common = list.CommonValue(land_insert_type, type);
  for (const TypeButton& b : kTypeButtons)
    CheckDlgButton(hWnd, b.id, common && type == b.type ? BST_CHECKED : BST_UNCHECKED);
  if (ISpinnerControl* idSpinner = controls.spinners[0]) idSpinner->Enable(common && type == 1);
  // A loaded or scripted value other than 1 splits too.
  int split = 0;
  if (list.CommonValue(land_insert_split, split))
    CheckDlgButton(hWnd, IDC_SPLIT, split != 0 ? BST_CHECKED : BST_UNCHECKED);
}

InsertListDlgProc* GetInsertListDlgProc() {
  static InsertListDlgProc proc;
  return &proc;
}
