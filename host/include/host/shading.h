// Shading: texture maps and the shade context of one sample.
//
// Stand-in choices: a ShadeContext is a plain object the renderer (or a test) fills; a Texmap's
// evaluations default to transparent black, its mono value to the mean of red, green and blue of
// its colour, and its perturbation to the zero vector.
#pragma once

#include "host/animatable.h"
#include "host/geometry.h"

// Super class of texture maps.
constexpr SClass_ID TEXMAP_CLASS_ID = 0xC10;

// One shading sample, handed to every map evaluated for it.
class ShadeContext {
 public:
  ShadeContext() = default;
  ShadeContext(const ShadeContext&) = delete;
  ShadeContext& operator=(const ShadeContext&) = delete;
  virtual ~ShadeContext() = default;
};

// A texture map; several render threads may evaluate one map at once.
class Texmap : public ReferenceTarget {
 public:
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }

  virtual AColor EvalColor(ShadeContext& sc);
  virtual float EvalMono(ShadeContext& sc);
  // The perturbation of the surface normal at the sample.
  virtual Point3 EvalNormalPerturb(ShadeContext& sc);
};
