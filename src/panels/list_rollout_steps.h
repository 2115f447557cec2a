// The steps every list rollout shares: opening and closing its controls, and the list buttons.
#pragma once

#include <windows.h>

#include "panels/list_box_view.h"
#include "panels/list_item_controls.h"
#include "resources/resource.h"

// Takes the controls, then attaches the list to block with nothing selected.
void OpenListRollout(HWND hWnd, ListItemControls& controls, ListBoxView& list, IParamBlock2* block);

// Gives the controls back; the pick mode keeps no button of this rollout.
template <typename Mode>
void CloseListRollout(ListItemControls& controls, Mode* mode) {
  mode->ForgetButton(controls.addButton);
  controls.Release();
}

// "Add" starts the list's pick mode on every press, "Remove" removes the selection; false for
// any other control.
template <typename List, typename Mode>
bool RunListButton(int id, List& list, Mode* mode, ICustButton* add) {
  if (id == IDC_ADD)
    mode->Start(&list, add);
  else if (id == IDC_REMOVE)
    list.RemoveSelected();
  else
    return false;
  return true;
}

// "UP" and "DW" of the lists that move items; false for any other control.
bool RunMoveButton(int id, ListBoxView& list);
