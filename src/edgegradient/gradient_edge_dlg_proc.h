// The texture map's rollout handler: the ramp control and the active marker's controls, on
// both the parameter map's side and the material editor's.
#pragma once

#include <windows.h>

#include "edgegradient/gradient_ramp_control.h"
#include "host/color_swatch.h"
#include "host/mtl_editor.h"
#include "host/paramblock.h"
#include "host/parammap.h"
#include "host/shading.h"

class GradientEdge;

class GradientEdgeDlgProc : public ParamMap2UserDlgProc, public ParamDlg {
 public:
  GradientEdgeDlgProc(GradientEdge* m, IMtlParams* imp, HWND hwMtlEdit);
  ~GradientEdgeDlgProc() override;

  // ParamMap2UserDlgProc.
  INT_PTR DlgProc(TimeValue t, IParamMap2* pmap, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override;
  // Both sides.
  void SetThing(ReferenceTarget* target) override;
  void DeleteThis() override { delete this; }

  // ParamDlg.
  Class_ID ClassID() override;
  ReferenceTarget* GetThing() override;
  void SetTime(TimeValue t) override;
  void ReloadDialog() override;
  void ActivateDlg(BOOL /*onOff*/) override {}
  int FindSubTexFromHWND(HWND hwnd) override;
  int FindSubMtlFromHWND(HWND /*hwnd*/) override { return -1; }
  INT_PTR Execute(int /*cmd*/, ULONG_PTR /*arg1*/ = 0, ULONG_PTR /*arg2*/ = 0,
                  ULONG_PTR /*arg3*/ = 0) override {
    return 0;
  }

  void UpdateMapButtonCaptions();
  void NotifyMtlChanged();
  // Gives back every control once and clears the map's record of this handler.
  void ReleaseControls();

  HWND mtlEditWnd = nullptr;
  HWND panel = nullptr;
  int valid = 0;
  IMtlParams* mtlParams = nullptr;
  ICustButton* baseMapButton = nullptr;
  ICustButton* transparentMapButton = nullptr;
  GradientEdge* map = nullptr;
  IColorSwatch* baseSwatch = nullptr;
  IColorSwatch* transparentSwatch = nullptr;
  IGradientRamp* rampControl = nullptr;  // owned
  TexDADMgr dadMgr;

 private:
  void InitDialog(HWND hWnd, TimeValue t);
  void FillCurveBox(int id, const RampMarker* m);
  void SetupPositionSpinner(const RampMarker* m, TimeValue t, BOOL notify);
  void ShowPosition(const RampMarker& m, TimeValue t, BOOL notify);
  void ApplyEnabling(int id);
  void LoadMarker(TimeValue t);
  void SpinnerChanged(TimeValue t, int id, ISpinnerControl* spinner);
  void ColorChanged(int id);
  void Command(TimeValue t, int id, int code, WPARAM wParam, LPARAM lParam);
  void RequestMap(int id);
  void RepaintRamp(WPARAM wParam, LPARAM lParam);
  RampMarker* Active();
  bool WorldUnits();
  float Distance(TimeValue t);
  void EnableControl(int id, bool on);
};
