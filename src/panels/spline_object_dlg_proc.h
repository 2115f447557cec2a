// Handler of the terrain object's "Parameters" rollout, whose "Generate Surface" button is the
// only way to build the object's surface. One static instance.
#pragma once

#include "host/paramblock.h"
#include "resources/resource.h"

class LandObject;

// The "Generate Surface" button.
constexpr int kGenerateSurfaceButton = IDC_GENERATE_SURFACE;
// The library's version, shown in the rollout.
inline constexpr const char* kLibraryVersion = "1.47";

class SplineObjectDlgProc : public ParamMap2UserDlgProc {
 public:
  // Answers 0 for every message.
  INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override;
  // Static: the host never frees it.
  void DeleteThis() override {}
  // Stores m when it is a terrain object; anything else leaves the handler without one.
  void SetThing(ReferenceTarget* m) override;

  LandObject* object = nullptr;
};

SplineObjectDlgProc* GetSplineObjectDlgProc();
