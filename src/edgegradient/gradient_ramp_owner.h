// What the holder of a ramp learns of the ramp's edits, so it can keep its references to the
// markers' sub-maps and its count of them right.
#pragma once

class GradientRamp;
class Texmap;

class GradientRampOwner {
 public:
  // Marker index is about to be erased; it is still in place, with its maps.
  virtual void MarkerErasing(GradientRamp& ramp, int index) = 0;
  // Marker index was erased; the markers after it have closed up.
  virtual void MarkerErased(GradientRamp& ramp, int index) = 0;
  // Marker index was just appended without maps; these are the maps it is to carry (either may
  // be none).
  virtual void MarkerAppended(GradientRamp& ramp, int index, Texmap* baseMap,
                              Texmap* transparentMap) = 0;

 protected:
  ~GradientRampOwner() = default;
};
