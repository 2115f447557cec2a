// Handler of the terrain object's "Platforms" rollout: one static instance, handed the parameter
// block by the object's BeginEditParams.
#pragma once

#include "host/paramblock.h"
#include "panels/list_box_view.h"
#include "panels/list_item_controls.h"

class PlatformListDlgProc : public ParamMap2UserDlgProc {
 public:
  PlatformListDlgProc();
  // Answers 0 for every message.
  INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override;
  // Static: the host never frees it.
  void DeleteThis() override {}
  // Takes the terrain's block, or a terrain object's; anything else leaves it without one.
  void SetThing(ReferenceTarget* m) override;
  void InitControls(HWND hWnd);
  void ReleaseControls();
  void RefreshItemControls(HWND hWnd);

  IParamBlock2* pblock = nullptr;
  ListBoxView list{kPlatformList};
  ListItemControls controls;  // the five spinners and the Add button
};

PlatformListDlgProc* GetPlatformListDlgProc();
