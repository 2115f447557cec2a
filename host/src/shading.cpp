#include "host/shading.h"

AColor Texmap::EvalColor(ShadeContext& /*sc*/) { return AColor(0.0f, 0.0f, 0.0f, 0.0f); }

float Texmap::EvalMono(ShadeContext& sc) {
  const AColor c = EvalColor(sc);
  return (c.r + c.g + c.b) / 3.0f;
}

Point3 Texmap::EvalNormalPerturb(ShadeContext& /*sc*/) { return Point3(0.0f, 0.0f, 0.0f); }
