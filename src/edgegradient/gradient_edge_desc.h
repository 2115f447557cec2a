// Class descriptor of the edge-gradient texture map.
#pragma once

#include "host/classdesc.h"
#include "host/shading.h"

inline constexpr Class_ID kGradientEdgeClassID(0x51DC051A, 0x866D966F);

class GradientEdgeClassDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return 1; }
  // The same new map whether or not the host is loading.
  void* Create(BOOL loading = FALSE) override;
  const TCHAR* ClassName() override;
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return kGradientEdgeClassID; }
  const TCHAR* Category() override;
  const TCHAR* InternalName() override { return "RidgeweaveBorder"; }
  // Where the host finds the map's rollout template.
  HINSTANCE HInstance() override;
};

// The descriptor, with the map's block description registered with it.
ClassDesc2* GetGradientEdgeDesc();
