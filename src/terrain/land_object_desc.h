// Class descriptor of the terrain object.
#pragma once

#include "host/classdesc.h"

inline constexpr Class_ID kLandObjectClassID(0x14EC440D, 0x700C139B);

class LandObjectClassDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return TRUE; }
  void* Create(BOOL loading = FALSE) override;
  const TCHAR* ClassName() override { return "Ridgeweave"; }
  SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
  Class_ID ClassID() override { return kLandObjectClassID; }
  const TCHAR* Category() override { return "Ridgeweave"; }
  const TCHAR* InternalName() override { return "Ridgeweave"; }
  HINSTANCE HInstance() override;
};

// The descriptor, with the terrain block description registered with it.
ClassDesc2* GetLandObjectDesc();
