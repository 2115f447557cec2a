// Handler of the terrain object's "UVWMap" rollout: one static instance, handed the terrain
// object by its BeginEditParams.
#pragma once

#include "host/paramblock.h"
#include "panels/list_box_view.h"
#include "panels/list_item_controls.h"
#include "resources/resource.h"

class LandObject;

// The "Update" push button of the rollout.
inline constexpr int kUpdateZonesButton = IDC_UPDATE;

class UVWMapListDlgProc : public ParamMap2UserDlgProc {
 public:
  UVWMapListDlgProc();
  // Answers 0 for every message.
  INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override;
  // Static: the host never frees it.
  void DeleteThis() override {}
  // Takes a terrain object only; anything else leaves it without one.
  void SetThing(ReferenceTarget* m) override;
  void InitControls(HWND hWnd);
  void ReleaseControls();
  void RefreshItemControls(HWND hWnd);
  // The edited object's block; none without an object.
  IParamBlock2* ParamBlock() const;

  LandObject* object = nullptr;
  ListBoxView list{kUVWMapList};
  ListItemControls controls;  // the four spinners and the Add button

 private:
  void Command(TimeValue t, HWND hWnd, int id);
};

UVWMapListDlgProc* GetUVWMapListDlgProc();
