#include <gtest/gtest.h>

#include <vector>

#include "edgegradient/gradient_ramp.h"

namespace {

enum class Told { kErasing, kErased, kAppended };

struct Event {
  Told what;
  int index;
  float pos;           // the marker's position at the call; erased: the ramp's size after it
  Texmap* markerBase;  // the marker's base map at the call
  Texmap* givenBase;   // appended: the maps it is to carry
  Texmap* givenTransparent;
};

// Records what the ramp tells it, and gives appended markers their maps as a texture map would.
class RecordingOwner : public GradientRampOwner {
 public:
  void MarkerErasing(GradientRamp& ramp, int index) override {
    const RampMarker& m = ramp.markers[index];
    events.push_back({Told::kErasing, index, m.pos, m.baseMap, nullptr, nullptr});
  }
  void MarkerErased(GradientRamp& ramp, int index) override {
    events.push_back(
        {Told::kErased, index, static_cast<float>(ramp.markers.size()), nullptr, nullptr, nullptr});
  }
  void MarkerAppended(GradientRamp& ramp, int index, Texmap* base, Texmap* transparent) override {
    RampMarker& m = ramp.markers[index];
    events.push_back({Told::kAppended, index, m.pos, m.baseMap, base, transparent});
    m.baseMap = base;
    m.transparentMap = transparent;
  }
  std::vector<Event> events;
};

RampMarker Marker(float pos) {
  return RampMarker(pos, AColor(0, 0, 0, 1), AColor(0, 0, 0, 0), true, true, CURVE_LINEAR,
                    CURVE_LINEAR);
}

class GradientRampOwnerTest : public testing::Test {
 protected:
  // The map is set directly on the marker before the owner is attached, so tests begin with an
  // empty event list.
  void SetUp() override {
    ramp.markers[1].baseMap = &mapA;
    ramp.SetOwner(&owner);
  }
  Texmap mapA, mapB;
  GradientRamp ramp;
  RecordingOwner owner;
};

TEST_F(GradientRampOwnerTest, DeleteTellsOfTheMarkerWhileItIsStillInPlaceAndOnceItIsGone) {
  ramp.DeleteMarkerNear(0.5f, 0.03f);
  ASSERT_EQ(owner.events.size(), 2u);
  EXPECT_EQ(owner.events[0].what, Told::kErasing);
  EXPECT_EQ(owner.events[0].index, 1);
  EXPECT_EQ(owner.events[0].pos, 0.5f);
  EXPECT_EQ(owner.events[0].markerBase, &mapA);
  EXPECT_EQ(owner.events[1].what, Told::kErased);
  EXPECT_EQ(owner.events[1].index, 1);
  EXPECT_EQ(owner.events[1].pos, 2.0f);  // the ramp has closed up
}

TEST_F(GradientRampOwnerTest, SortTellsOfEachDroppedMarkerAtItsSortedIndex) {
  ramp.markers.push_back(Marker(0.50005f));
  ramp.markers.push_back(Marker(0.00002f));
  ramp.SortMarkers();
  ASSERT_EQ(owner.events.size(), 4u);
  EXPECT_EQ(owner.events[0].what, Told::kErasing);
  EXPECT_EQ(owner.events[0].index, 1);
  EXPECT_EQ(owner.events[0].pos, 0.00002f);
  EXPECT_EQ(owner.events[1].what, Told::kErased);
  EXPECT_EQ(owner.events[2].what, Told::kErasing);
  EXPECT_EQ(owner.events[2].index, 2);
  EXPECT_EQ(owner.events[2].pos, 0.50005f);
  EXPECT_EQ(owner.events[3].what, Told::kErased);
  EXPECT_EQ(owner.events[3].pos, 3.0f);
  EXPECT_EQ(ramp.markers.size(), 3u);
}

TEST_F(GradientRampOwnerTest, ResetTellsOfEveryOldMarker) {
  ramp.ResetMarkers();
  ASSERT_EQ(owner.events.size(), 6u);
  for (std::size_t i = 0; i < owner.events.size(); ++i) {
    EXPECT_EQ(owner.events[i].what, i % 2 == 0 ? Told::kErasing : Told::kErased) << i;
  }
  EXPECT_EQ(owner.events[2].index, 1);
  EXPECT_EQ(owner.events[2].markerBase, &mapA);
  EXPECT_EQ(ramp.markers[1].baseMap, nullptr);
}

TEST_F(GradientRampOwnerTest, DuplicateHandsTheMapsToTheOwnerForTheNewSlot) {
  ramp.markers[1].transparentMap = &mapB;
  ramp.SetActiveMarker(1);
  RampMarker* copy = ramp.DuplicateActiveMarker(0.75f);
  ASSERT_EQ(owner.events.size(), 1u);
  const Event& e = owner.events[0];
  EXPECT_EQ(e.what, Told::kAppended);
  EXPECT_EQ(e.index, 3);  // appended last, before sorting
  EXPECT_EQ(e.pos, 0.75f);
  EXPECT_EQ(e.markerBase, nullptr);  // the owner, not the ramp, puts the maps into the slot
  EXPECT_EQ(e.givenBase, &mapA);
  EXPECT_EQ(e.givenTransparent, &mapB);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->baseMap, &mapA);
  EXPECT_EQ(copy->transparentMap, &mapB);
}

// The owner counts its sub-map slots by the markers, so it hears of a marker without maps too.
TEST_F(GradientRampOwnerTest, MarkersWithoutMapsAreAppendedAlike) {
  ramp.DuplicateActiveMarker(0.25f);
  ramp.InsertMarker(0.75f, AColor(1, 0, 0, 1));
  ASSERT_EQ(owner.events.size(), 2u);
  for (const Event& e : owner.events) {
    EXPECT_EQ(e.what, Told::kAppended);
    EXPECT_EQ(e.givenBase, nullptr);
    EXPECT_EQ(e.givenTransparent, nullptr);
  }
  EXPECT_EQ(owner.events[0].index, 3);
  EXPECT_EQ(owner.events[1].index, 4);
  EXPECT_EQ(ramp.markers.size(), 5u);
}

TEST_F(GradientRampOwnerTest, ACopyHasNoOwnerAndAnAssignmentKeepsItsOwn) {
  GradientRamp copy(ramp);
  copy.DeleteMarkerNear(0.5f, 0.03f);
  EXPECT_TRUE(owner.events.empty());

  GradientRamp other;
  other.markers.push_back(Marker(0.7f));
  other.markerWidth = 12;
  ramp = other;
  EXPECT_EQ(ramp.markerWidth, 12);
  ASSERT_EQ(ramp.markers.size(), 4u);
  ramp.DeleteMarkerNear(0.7f, 0.03f);
  EXPECT_EQ(owner.events.size(), 2u);
}

}  // namespace
