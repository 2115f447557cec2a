#include "panels/list_rollout_steps.h"

void OpenListRollout(HWND hWnd, ListItemControls& controls, ListBoxView& list,
                     IParamBlock2* block) {
  controls.Take(hWnd);
  list.Attach(GetDlgItem(hWnd, IDC_LIST), block);
  list.ClearSelection();
}

bool RunMoveButton(int id, ListBoxView& list) {
  if (id != IDC_UP && id != IDC_DOWN) return false;
  list.MoveSelected(id == IDC_UP ? -1 : +1);
  return true;
}
