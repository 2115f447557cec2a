#include <gtest/gtest.h>

#include <vector>

#include "edgegradient/gradient_ramp.h"

namespace {

struct Event {
  bool erasing;
  int index;
  float pos;           // the marker's position at the call
  Texmap* markerBase;  // the marker's base map at the call
  Texmap* givenBase;   // appended: the maps it is to carry
  Texmap* givenTransparent;
};

// Records what the ramp tells it, and gives appended markers their maps as a texture map would.
class RecordingOwner : public GradientRampOwner {
 public:
  void MarkerErasing(GradientRamp& ramp, int index) override {
    const RampMarker& m = ramp.markers[index];
    events.push_back({true, index, m.pos, m.baseMap, nullptr, nullptr});
  }
  void MarkerAppended(GradientRamp& ramp, int index, Texmap* base, Texmap* transparent) override {
    RampMarker& m = ramp.markers[index];
    events.push_back({false, index, m.pos, m.baseMap, base, transparent});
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
  void SetUp() override {
    ramp.markers[1].baseMap = &mapA;
    ramp.SetOwner(&owner);
  }
  Texmap mapA, mapB;
  GradientRamp ramp;
  RecordingOwner owner;
};

TEST_F(GradientRampOwnerTest, DeleteTellsOfTheMarkerWhileItIsStillInPlace) {
  ramp.DeleteMarkerNear(0.5f, 0.03f);
  ASSERT_EQ(owner.events.size(), 1u);
  EXPECT_TRUE(owner.events[0].erasing);
  EXPECT_EQ(owner.events[0].index, 1);
  EXPECT_EQ(owner.events[0].pos, 0.5f);
  EXPECT_EQ(owner.events[0].markerBase, &mapA);
}

TEST_F(GradientRampOwnerTest, SortTellsOfEachDroppedMarkerAtItsSortedIndex) {
  ramp.markers.push_back(Marker(0.50005f));
  ramp.markers.push_back(Marker(0.00002f));
  ramp.SortMarkers();
  ASSERT_EQ(owner.events.size(), 2u);
  EXPECT_EQ(owner.events[0].index, 1);
  EXPECT_EQ(owner.events[0].pos, 0.00002f);
  EXPECT_EQ(owner.events[1].index, 2);
  EXPECT_EQ(owner.events[1].pos, 0.50005f);
  EXPECT_EQ(ramp.markers.size(), 3u);
}

TEST_F(GradientRampOwnerTest, ResetTellsOfEveryOldMarker) {
  ramp.ResetMarkers();
  ASSERT_EQ(owner.events.size(), 3u);
  for (const Event& e : owner.events) EXPECT_TRUE(e.erasing);
  EXPECT_EQ(owner.events[1].index, 1);
  EXPECT_EQ(owner.events[1].markerBase, &mapA);
  EXPECT_EQ(ramp.markers[1].baseMap, nullptr);
}

TEST_F(GradientRampOwnerTest, DuplicateHandsTheMapsToTheOwnerForTheNewSlot) {
  ramp.markers[1].transparentMap = &mapB;
  ramp.SetActiveMarker(1);
  RampMarker* copy = ramp.DuplicateActiveMarker(0.75f);
  ASSERT_EQ(owner.events.size(), 1u);
  const Event& e = owner.events[0];
  EXPECT_FALSE(e.erasing);
  EXPECT_EQ(e.index, 3);  // appended last, before sorting
  EXPECT_EQ(e.pos, 0.75f);
  EXPECT_EQ(e.markerBase, nullptr);  // the owner, not the ramp, puts the maps into the slot
  EXPECT_EQ(e.givenBase, &mapA);
  EXPECT_EQ(e.givenTransparent, &mapB);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->baseMap, &mapA);
  EXPECT_EQ(copy->transparentMap, &mapB);
}

TEST_F(GradientRampOwnerTest, MarkersWithoutMapsAreAppendedSilently) {
  ramp.DuplicateActiveMarker(0.25f);
  ramp.InsertMarker(0.75f, AColor(1, 0, 0, 1));
  EXPECT_TRUE(owner.events.empty());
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
  EXPECT_EQ(owner.events.size(), 1u);
}

}  // namespace
