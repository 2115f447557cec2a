// Handler of the terrain object's "Splines" rollout: one static instance, handed the parameter
// block by the object's BeginEditParams.
#pragma once

#include "host/paramblock.h"
#include "panels/compact_list_box_view.h"

class SplineListDlgProc : public ParamMap2UserDlgProc {
 public:
  INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override;
  // Static: the host never frees it.
  void DeleteThis() override {}
  void SetThing(ReferenceTarget* m) override;

  IParamBlock2* pblock = nullptr;
  CompactListBoxView list;
};

SplineListDlgProc* GetSplineListDlgProc();
