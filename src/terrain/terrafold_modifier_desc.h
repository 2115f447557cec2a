// Class descriptor of the draping modifier.
#pragma once

#include <windows.h>

#include "host/classdesc.h"

class ParamBlockDesc2;

inline constexpr Class_ID kTerrafoldClassID(0x14292E5E, 0x16395A25);

class TerrafoldClassDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return TRUE; }
  void* Create(BOOL loading = FALSE) override;
  const TCHAR* ClassName() override { return "Ridgeweave"; }
  SClass_ID SuperClassID() override { return WSM_CLASS_ID; }
  Class_ID ClassID() override { return kTerrafoldClassID; }
  const TCHAR* Category() override { return ""; }
  const TCHAR* InternalName() override { return "Ridgeweave"; }
  HINSTANCE HInstance() override;
};

// The descriptor, with the modifier's block description registered with it.
ClassDesc2* GetTerrafoldDesc();
// The block description.
ParamBlockDesc2& GetTerrafoldParamBlockDesc();
