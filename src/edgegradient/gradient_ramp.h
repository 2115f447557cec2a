// The gradient ramp: markers with positions, colours and curve shapes, their editing
// operations and the evaluations that turn a ramp position into a colour or a bump vector.
#pragma once

#include <cstdint>
#include <vector>

#include "edgegradient/gradient_ramp_owner.h"
#include "edgegradient/ramp_marker.h"
#include "host/shading.h"

class GradientRamp {
 public:
  // Width in pixels of a marker's triangles in the ramp control.
  int markerWidth = 8;
  // Ascending by pos after SortMarkers. A marker pointer answered below is valid only until the
  // next operation that adds, erases or reorders markers.
  std::vector<RampMarker> markers;

  // Starts with the three default markers.
  GradientRamp();
  // A copy has no owner; an assignment keeps the target's owner.
  GradientRamp(const GradientRamp& other);
  GradientRamp& operator=(const GradientRamp& other);

  // Told of every marker the editing operations append or erase.
  void SetOwner(GradientRampOwner* owner) { owner_ = owner; }

  void ResetMarkers();
  RampMarker* InsertMarker(float p, const AColor& color);
  RampMarker* DuplicateActiveMarker(float p);
  void SortMarkers();
  void DeleteMarkerNear(float p, float tolerance);
  void SetActiveMarker(int k);
  int ActiveMarkerIndex(std::uint32_t mask);
  RampMarker* FindMarkerNear(float p, float tolerance);
  RampMarker* FindMarkerWithFlags(std::uint32_t mask);
  void ClearMarkerSelection();
  void SetMarkerColors(const AColor& active, const AColor& reactive);
  void SetMarkerFlags(std::uint32_t mask, bool on);
  static bool MarkerPosLess(const RampMarker& a, const RampMarker& b);

  // The colour at t from the markers' own colours; t is not clamped.
  AColor EvalRampColor(float t) const;
  // The colour at t with the markers' sub-maps evaluated for sc; t is clamped to [0, 1].
  AColor EvalRampColorShaded(float t, ShadeContext& sc) const;
  // The shaded blend carried out on perturbation vectors.
  Point3 EvalRampBump(float t, ShadeContext& sc, const Point3& dir) const;

 private:
  void AppendMarker(const RampMarker& marker);
  void EraseMarker(int index);

  // Each recursion looks only at the markers below `count`, so it always ends.
  AColor ColorAmong(float t, int count) const;
  AColor ShadedAmong(float t, int count, ShadeContext& sc) const;
  Point3 BumpAmong(float t, int count, ShadeContext& sc, const Point3& dir) const;

  GradientRampOwner* owner_ = nullptr;
};
