#include "edgegradient/gradient_ramp.h"

#include <algorithm>
#include <cmath>

namespace {

const float kMinMarkerGap = 1e-4f;
// Ten times the merge gap, so a lookup after sorting still finds the survivor when the new marker
// was merged away.
const float kFindTolerance = 0.001f;

RampMarker DefaultMarker(float pos, float grey) {
  return RampMarker(pos, AColor(grey, grey, grey, 1.0f), AColor(0.0f, 0.0f, 0.0f, 0.0f), true, true,
                    CURVE_LINEAR, CURVE_LINEAR);
}

bool HasBits(const RampMarker& marker, std::uint32_t mask) {
  return (marker.flags & mask) != 0;
}

}  // namespace

GradientRamp::GradientRamp() {
  ResetMarkers();
}

// owner_ keeps its null default, so edits to the copy do not reach the owner of the original.
GradientRamp::GradientRamp(const GradientRamp& other)
    : markerWidth(other.markerWidth), markers(other.markers) {}

GradientRamp& GradientRamp::operator=(const GradientRamp& other) {
  markerWidth = other.markerWidth;
  markers = other.markers;
  return *this;
}

void GradientRamp::ResetMarkers() {
  // Erasing from the back keeps the remaining indices valid, and each erase still reaches the
  // owner. The three defaults are black, mid grey and white.
  for (int k = static_cast<int>(markers.size()) - 1; k >= 0; --k) EraseMarker(k);
  markers.push_back(DefaultMarker(0.0f, 0.0f));
  markers.push_back(DefaultMarker(0.5f, 0.5f));
  markers.push_back(DefaultMarker(1.0f, 1.0f));
  SetActiveMarker(0);
  markerWidth = 8;
}

RampMarker* GradientRamp::InsertMarker(float p, const AColor& color) {
  RampMarker marker(p, color, AColor(0.0f, 0.0f, 0.0f, 0.0f), true, true, CURVE_LINEAR,
                    CURVE_LINEAR);
  // Highlight colours are shared by the whole ramp, so a new marker takes them from the first one.
  if (!markers.empty()) {
    marker.activeColor = markers[0].activeColor;
    marker.reactiveColor = markers[0].reactiveColor;
  }
  AppendMarker(marker);
  SortMarkers();
  return FindMarkerNear(p, kFindTolerance);
}

RampMarker* GradientRamp::DuplicateActiveMarker(float p) {
  const RampMarker* active = FindMarkerWithFlags(MARKER_ACTIVE);
  // A drag can de-duplicate the active marker away; then there is nothing to copy.
  if (active == nullptr) return nullptr;
  // Copied before the append, which may reallocate the vector and leave active dangling.
  RampMarker copy(*active, CopyAsNewMarker{});
  copy.pos = p;
  AppendMarker(copy);
  SortMarkers();
  return FindMarkerNear(p, kFindTolerance);
}

void GradientRamp::SortMarkers() {
  // Stability decides which of two equal markers survives: one appended at 0.5 lands behind an
  // existing 0.5 and is dropped. One appended at 0.49995 sorts first, so the existing marker goes
  // instead.
  std::stable_sort(markers.begin(), markers.end(), MarkerPosLess);
  std::size_t i = 1;
  while (i < markers.size()) {
    if (std::fabs(markers[i].pos - markers[i - 1].pos) < kMinMarkerGap) {
      // The index stays put because the next marker slides into this place and must be compared
      // with the same predecessor. From 0.2, 0.20005 and 0.20012 the second goes, and the third
      // stays, being 0.00012 from the first.
      EraseMarker(static_cast<int>(i));
    } else {
      ++i;
    }
  }
}

void GradientRamp::DeleteMarkerNear(float p, float tolerance) {
  // Two markers always remain, as a blend needs both ends.
  if (markers.size() < 3) return;
  for (std::size_t i = 0; i < markers.size(); ++i) {
    if (std::fabs(markers[i].pos - p) < tolerance) {
      EraseMarker(static_cast<int>(i));
      // The left neighbour becomes active. After erasing marker 0 the argument is -1, which
      // SetActiveMarker raises to 0.
      SetActiveMarker(static_cast<int>(i) - 1);
      return;
    }
  }
}

// Leaves at most one active marker. An index past the end clears the flag everywhere.
void GradientRamp::SetActiveMarker(int k) {
  const std::size_t active = static_cast<std::size_t>(std::max(k, 0));
  for (std::size_t i = 0; i < markers.size(); ++i) {
    if (i == active) {
      markers[i].flags |= MARKER_ACTIVE;
    } else {
      markers[i].flags &= ~static_cast<std::uint32_t>(MARKER_ACTIVE);
    }
  }
}

// Not a pure query: when no marker matches, it activates the first one and returns 0.
int GradientRamp::ActiveMarkerIndex(std::uint32_t mask) {
  for (std::size_t i = 0; i < markers.size(); ++i) {
    if (HasBits(markers[i], mask)) return static_cast<int>(i);
  }
  SetActiveMarker(0);
  return 0;
}

RampMarker* GradientRamp::FindMarkerNear(float p, float tolerance) {
  RampMarker* candidate = nullptr;
  for (RampMarker& marker : markers) {
    // The marker being dragged keeps the mouse however far the pointer has run.
    if (HasBits(marker, MARKER_DRAGGED)) return &marker;
    if (std::fabs(marker.pos - p) < tolerance) candidate = &marker;
  }
  return candidate;
}

RampMarker* GradientRamp::FindMarkerWithFlags(std::uint32_t mask) {
  for (RampMarker& marker : markers) {
    if (HasBits(marker, mask)) return &marker;
  }
  return nullptr;
}

void GradientRamp::ClearMarkerSelection() {
  SetMarkerFlags(MARKER_ACTIVE | MARKER_DRAGGED, false);
}

void GradientRamp::SetMarkerColors(const AColor& active, const AColor& reactive) {
  for (RampMarker& marker : markers) {
    marker.activeColor = active;
    marker.reactiveColor = reactive;
  }
}

void GradientRamp::SetMarkerFlags(std::uint32_t mask, bool on) {
  for (RampMarker& marker : markers) {
    if (on) {
      marker.flags |= mask;
    } else {
      marker.flags &= ~mask;
    }
  }
}

// Strictly less, as stable_sort requires, so equal positions compare false both ways. NaN would
// break that ordering, which is why loading turns it into 0.
bool GradientRamp::MarkerPosLess(const RampMarker& a, const RampMarker& b) {
  return a.pos < b.pos;
}

void GradientRamp::AppendMarker(const RampMarker& marker) {
  if (owner_ == nullptr) {
    markers.push_back(marker);
    return;
  }
  // The owner makes the maps references of the new marker's own slots.
  RampMarker bare(marker);
  bare.baseMap = nullptr;
  bare.transparentMap = nullptr;
  markers.push_back(bare);
  owner_->MarkerAppended(*this, static_cast<int>(markers.size()) - 1, marker.baseMap,
                         marker.transparentMap);
}

void GradientRamp::EraseMarker(int index) {
  if (owner_ != nullptr) owner_->MarkerErasing(*this, index);
  markers.erase(markers.begin() + index);
  if (owner_ != nullptr) owner_->MarkerErased(*this, index);
}
