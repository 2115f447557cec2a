// Handler of the terrain object's "Splines" rollout: one static instance, handed the parameter
// block by the object's BeginEditParams. It has no per-item control.
#pragma once

#include "host/paramblock.h"
#include "panels/compact_list_box_view.h"
#include "panels/list_item_controls.h"

class SplineListDlgProc : public ParamMap2UserDlgProc {
 public:
  SplineListDlgProc();
  // Answers 0 for every message.
  INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override;
  // Static: the host never frees it.
  void DeleteThis() override {}
  // Takes the terrain's block, or a terrain object's; anything else leaves it without one.
  void SetThing(ReferenceTarget* m) override;
  void InitControls(HWND hWnd);
  void ReleaseControls();

  IParamBlock2* pblock = nullptr;
  CompactListBoxView list;
  ListItemControls controls;  // the Add button only
};

SplineListDlgProc* GetSplineListDlgProc();
