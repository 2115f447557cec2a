/*
 * Pins down how GradientRamp edits its markers vector: resetting, deleting, sorting, finding,
 * inserting, duplicating and flagging. The tests write the public markers directly, call an edit
 * and read positions, flags and colours back through small helpers. Inserting and duplicating
 * leave the markers in position order, so an index or pointer taken before such a call may no
 * longer name the same marker, and the tests look markers up again afterwards. Tests that do not
 * replace the markers rely on the default ramp: positions 0, 0.5 and 1, with the first marker
 * active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "edgegradient/gradient_ramp.h"

namespace {

AColor Grey(float v) {
  return AColor(v, v, v, 1.0f);
}

// The base colour defaults to mid grey, so tests about positions need not name one, while those
// about which marker survives can pass a telling colour.
RampMarker Marker(float pos, const AColor& base = Grey(0.5f)) {
  return RampMarker(pos, base, AColor(0, 0, 0, 0), true, true, CURVE_LINEAR, CURVE_LINEAR);
}

// The constructor already fills in markers, so they are cleared first. The positions go in as
// given, unsorted if the caller wants that, and no marker is active.
GradientRamp RampAt(const std::vector<float>& positions) {
  GradientRamp ramp;
  ramp.markers.clear();
  for (float p : positions) ramp.markers.push_back(Marker(p));
  return ramp;
}

// The results are compared exactly. That works because the edits move or drop markers but compute
// no new positions.
std::vector<float> Positions(const GradientRamp& ramp) {
  std::vector<float> out;
  for (const RampMarker& m : ramp.markers) out.push_back(m.pos);
  return out;
}

std::vector<std::uint32_t> Flags(const GradientRamp& ramp) {
  std::vector<std::uint32_t> out;
  for (const RampMarker& m : ramp.markers) out.push_back(m.flags);
  return out;
}

// Valid only for a pointer into the current markers storage. A pointer from before an insertion
// may dangle, so pass only what the latest call answered; null becomes -1.
int IndexOf(const GradientRamp& ramp, const RampMarker* m) {
  return m == nullptr ? -1 : static_cast<int>(m - ramp.markers.data());
}

TEST(GradientRampReset, MakesBlackGreyWhiteWithTheFirstActive) {
  GradientRamp ramp;
  // A width and marker list unlike the defaults, so the checks below can pass only if the reset
  // replaces both.
  ramp.markerWidth = 5;
  ramp.markers = {Marker(0.3f), Marker(0.7f)};
  ramp.ResetMarkers();
  EXPECT_EQ(ramp.markerWidth, 8);
  ASSERT_EQ(Positions(ramp), (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(Flags(ramp), (std::vector<std::uint32_t>{MARKER_ACTIVE, 0, 0}));
  const float greys[] = {0.0f, 0.5f, 1.0f};
  for (int k = 0; k < 3; ++k) {
    const RampMarker& m = ramp.markers[k];
    EXPECT_EQ(m.baseColor.r, greys[k]);
    EXPECT_EQ(m.baseColor.b, greys[k]);
    EXPECT_EQ(m.baseColor.a, 1.0f);
    EXPECT_EQ(m.transparentColor.r + m.transparentColor.a, 0.0f);
    EXPECT_EQ(m.activeColor.r, 1.0f);
    EXPECT_EQ(m.reactiveColor.g, 1.0f);
    EXPECT_TRUE(m.baseMapOn && m.transparentMapOn);
    EXPECT_EQ(m.baseMap, nullptr);
    EXPECT_EQ(m.transparentMap, nullptr);
    EXPECT_EQ(m.inCurve, CURVE_LINEAR);
    EXPECT_EQ(m.outCurve, CURVE_LINEAR);
  }
}

struct DeleteCase {
  const char* name;
  std::vector<float> before;
  float p;
  float tolerance;
  std::vector<float> after;
  // An index into the markers that remain, not into the list before the deletion.
  int active;  // index of the active marker afterwards; -1: unchanged flags
};

class DeleteMarkerNearTable : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteMarkerNearTable, ErasesTheFirstCloseMarkerAndActivatesTheOneBefore) {
  const DeleteCase& c = GetParam();
  GradientRamp ramp = RampAt(c.before);
  // The last marker starts active, so a deletion has to move the flag to satisfy the table, and a
  // call that deletes nothing has to leave it there.
  ramp.SetActiveMarker(static_cast<int>(c.before.size()) - 1);
  const std::vector<std::uint32_t> flagsBefore = Flags(ramp);
  ramp.DeleteMarkerNear(c.p, c.tolerance);
  EXPECT_EQ(Positions(ramp), c.after);
  if (c.active < 0) {
    EXPECT_EQ(Flags(ramp), flagsBefore);
  } else {
    for (int k = 0; k < static_cast<int>(ramp.markers.size()); ++k) {
      // Compares the whole flags word, so a second marker left active fails as well as a missing
      // one.
      EXPECT_EQ(ramp.markers[k].flags, k == c.active ? MARKER_ACTIVE : 0u) << k;
    }
  }
}

// Deleting index 1 activates index 0, and deleting index 2 activates index 1; deleting index 0 has
// no marker before it, so the new first one is activated. In firstOfTwoClose both 0.5 and 0.52 lie
// about 0.01 from 0.51, and only 0.5 goes. The exactlyToleranceAway case sits 0.25 from both 0 and
// 0.5, values a float holds exactly, and shows that the distance must be strictly below the
// tolerance. A ramp of two markers loses none, even on a direct hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteMarkerNearTable,
    testing::Values(
        DeleteCase{"twoMarkersStay", {0.0f, 1.0f}, 0.0f, 0.5f, {0.0f, 1.0f}, -1},
        DeleteCase{"grey", {0.0f, 0.5f, 1.0f}, 0.5f, 0.03f, {0.0f, 1.0f}, 0},
        DeleteCase{"first", {0.0f, 0.5f, 1.0f}, 0.01f, 0.03f, {0.5f, 1.0f}, 0},
        DeleteCase{"last", {0.0f, 0.5f, 1.0f}, 0.99f, 0.03f, {0.0f, 0.5f}, 1},
        DeleteCase{
            "firstOfTwoClose", {0.0f, 0.5f, 0.52f, 1.0f}, 0.51f, 0.03f, {0.0f, 0.52f, 1.0f}, 0},
        DeleteCase{
            "exactlyToleranceAway", {0.0f, 0.5f, 1.0f}, 0.25f, 0.25f, {0.0f, 0.5f, 1.0f}, -1},
        DeleteCase{"nothingNear", {0.0f, 0.5f, 1.0f}, 0.7f, 0.1f, {0.0f, 0.5f, 1.0f}, -1}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

struct SortCase {
  const char* name;
  std::vector<float> before;
  std::vector<float> after;
};

class SortMarkersTable : public testing::TestWithParam<SortCase> {};

TEST_P(SortMarkersTable, SortsAndDropsMarkersCloserThanATenThousandthToTheLastKept) {
  GradientRamp ramp = RampAt(GetParam().before);
  ramp.SortMarkers();
  EXPECT_EQ(Positions(ramp), GetParam().after);
}

// The gap from 0.3 to 0.30005 is 0.00005, below the limit of 0.0001, so the second is dropped;
// 0.3002 is 0.0002 away and stays. The allEqual case ends with a single marker: the minimum of two
// that deletion keeps does not apply here.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortMarkersTable,
    testing::Values(SortCase{"unsorted", {0.8f, 0.2f, 0.5f}, {0.2f, 0.5f, 0.8f}},
                    SortCase{"tooClose", {0.3f, 0.30005f}, {0.3f}},
                    SortCase{"tooCloseUnsorted", {0.30005f, 0.3f, 1.0f}, {0.3f, 1.0f}},
                    SortCase{"farEnough", {0.3f, 0.3002f}, {0.3f, 0.3002f}},
                    // 0.30012 is compared with 0.3, the last kept, not the dropped 0.30006.
                    SortCase{"chain", {0.3f, 0.30006f, 0.30012f}, {0.3f, 0.30012f}},
                    SortCase{"allEqual", {0.5f, 0.5f, 0.5f}, {0.5f}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

// Red stands before blue in the input at the same position, so red must survive. This needs a sort
// that keeps equal positions in their input order before the duplicates are dropped.
TEST(GradientRampSort, KeepsTheEarlierOfTwoEqualPositions) {
  GradientRamp ramp;
  ramp.markers = {Marker(0.9f), Marker(0.5f, AColor(1, 0, 0, 1)), Marker(0.5f, AColor(0, 0, 1, 1))};
  ramp.SortMarkers();
  ASSERT_EQ(Positions(ramp), (std::vector<float>{0.5f, 0.9f}));
  EXPECT_EQ(ramp.markers[0].baseColor.r, 1.0f);
}

TEST(GradientRampFind, LastCloseMarkerWins) {
  GradientRamp ramp = RampAt({0.0f, 0.49f, 0.5f, 0.51f, 1.0f});
  // With tolerance 0.02 the markers at 0.49, 0.5 and 0.51 all qualify and the last is answered,
  // even though 0.5 is an exact hit. DeleteMarkerNear takes the first instead, so the two can name
  // different markers for the same arguments.
  EXPECT_EQ(IndexOf(ramp, ramp.FindMarkerNear(0.5f, 0.02f)), 3);
  EXPECT_EQ(IndexOf(ramp, ramp.FindMarkerNear(0.5f, 0.005f)), 2);
  EXPECT_EQ(ramp.FindMarkerNear(0.25f, 0.1f), nullptr);
  EXPECT_EQ(ramp.FindMarkerNear(0.125f, 0.125f), nullptr);  // exactly the tolerance away
}

// The dragged marker is tried both after and before an exact positional hit, so it must win
// wherever it stands in the vector. That lets a drag keep hold of its marker far from where it
// began.
TEST(GradientRampFind, DraggedMarkerWinsHoweverFar) {
  GradientRamp ramp = RampAt({0.0f, 0.5f, 1.0f});
  ramp.markers[2].flags = MARKER_DRAGGED;
  EXPECT_EQ(IndexOf(ramp, ramp.FindMarkerNear(0.0f, 0.01f)), 2);
  ramp.markers[2].flags = 0;
  ramp.markers[0].flags = MARKER_DRAGGED;
  EXPECT_EQ(IndexOf(ramp, ramp.FindMarkerNear(1.0f, 0.01f)), 0);
}

TEST(GradientRampFind, FindMarkerWithFlagsAnswersTheFirstSharingABit) {
  GradientRamp ramp = RampAt({0.0f, 0.5f, 1.0f});
  EXPECT_EQ(ramp.FindMarkerWithFlags(MARKER_ACTIVE), nullptr);
  ramp.markers[1].flags = MARKER_DRAGGED;
  ramp.markers[2].flags = MARKER_ACTIVE | MARKER_DRAGGED;
  EXPECT_EQ(IndexOf(ramp, ramp.FindMarkerWithFlags(MARKER_ACTIVE)), 2);
  EXPECT_EQ(IndexOf(ramp, ramp.FindMarkerWithFlags(MARKER_DRAGGED)), 1);
  // One shared bit is enough: index 1 has only MARKER_DRAGGED, yet it comes before index 2, which
  // has both.
  EXPECT_EQ(IndexOf(ramp, ramp.FindMarkerWithFlags(MARKER_ACTIVE | MARKER_DRAGGED)), 1);
}

TEST(GradientRampInsert, AddsAPlainMarkerWithTheFirstMarkersDrawingColours) {
  GradientRamp ramp;
  // Colours unlike the defaults on the first marker alone, so the new marker can only have got
  // them from there.
  ramp.markers[0].activeColor = AColor(0.1f, 0.2f, 0.3f, 0.4f);
  ramp.markers[0].reactiveColor = AColor(0.5f, 0.6f, 0.7f, 0.8f);
  RampMarker* m = ramp.InsertMarker(0.25f, AColor(1, 0, 0, 1));
  ASSERT_EQ(IndexOf(ramp, m), 1);
  EXPECT_EQ(Positions(ramp), (std::vector<float>{0.0f, 0.25f, 0.5f, 1.0f}));
  EXPECT_EQ(m->flags, 0u);
  EXPECT_EQ(m->baseColor.r, 1.0f);
  EXPECT_EQ(m->transparentColor.r + m->transparentColor.g + m->transparentColor.a, 0.0f);
  EXPECT_EQ(m->activeColor.g, 0.2f);
  EXPECT_EQ(m->reactiveColor.a, 0.8f);
  EXPECT_TRUE(m->baseMapOn && m->transparentMapOn);
  EXPECT_EQ(m->inCurve, CURVE_LINEAR);
  EXPECT_EQ(m->outCurve, CURVE_LINEAR);
  // Inserting does not select: the new marker has no flags and the first one stays active. A
  // caller that wants it selected must set that itself.
  EXPECT_EQ(ramp.markers[0].flags, static_cast<std::uint32_t>(MARKER_ACTIVE));
}

TEST(GradientRampInsert, AnswersAMarkerJustAfterTheNewOne) {
  GradientRamp ramp;
  RampMarker* m = ramp.InsertMarker(0.4995f, AColor(1, 0, 0, 1));
  EXPECT_EQ(Positions(ramp), (std::vector<float>{0.0f, 0.4995f, 0.5f, 1.0f}));
  // Index 2 is the old marker at 0.5, only 0.0005 past the new one at index 1. The answered
  // pointer is therefore not proof of identity when a neighbour lies this close.
  EXPECT_EQ(IndexOf(ramp, m), 2);
}

TEST(GradientRampInsert, OnAnExistingPositionTheNewMarkerIsDropped) {
  GradientRamp ramp;
  RampMarker* m = ramp.InsertMarker(0.5f, AColor(1, 0, 0, 1));
  EXPECT_EQ(Positions(ramp), (std::vector<float>{0.0f, 0.5f, 1.0f}));
  ASSERT_EQ(IndexOf(ramp, m), 1);
  // Grey 0.5 rather than red 1.0 shows that the answer is the marker that was already there.
  EXPECT_EQ(m->baseColor.r, 0.5f);
}

TEST(GradientRampDuplicate, CopiesTheActiveMarkerAsANewOneAtP) {
  // Declared before the ramp and so destroyed after it, which keeps the markers' map pointers
  // valid for the ramp's whole life.
  Texmap base, transparent;
  GradientRamp ramp;
  // Use this reference only before the duplication: adding a marker may reallocate the vector,
  // which is why the source is read again as markers[1] at the end.
  RampMarker& source = ramp.markers[1];
  source.transparentColor = AColor(0.2f, 0.2f, 0.2f, 0);
  source.inCurve = CURVE_GAMMA;
  source.outCurve = CURVE_NO;
  source.baseMap = &base;
  source.transparentMap = &transparent;
  source.baseMapOn = false;
  ramp.SetActiveMarker(1);
  RampMarker* m = ramp.DuplicateActiveMarker(0.8f);
  ASSERT_EQ(IndexOf(ramp, m), 2);
  EXPECT_EQ(Positions(ramp), (std::vector<float>{0.0f, 0.5f, 0.8f, 1.0f}));
  EXPECT_EQ(m->flags, 0u);
  EXPECT_EQ(m->baseColor.r, 0.5f);
  EXPECT_EQ(m->transparentColor.r, 0.2f);
  EXPECT_EQ(m->inCurve, CURVE_GAMMA);
  EXPECT_EQ(m->outCurve, CURVE_NO);
  EXPECT_FALSE(m->baseMapOn);
  // Without an owner the copy points at the same maps.
  EXPECT_EQ(m->baseMap, &base);
  EXPECT_EQ(m->transparentMap, &transparent);
  EXPECT_EQ(ramp.markers[1].flags, static_cast<std::uint32_t>(MARKER_ACTIVE));
}

TEST(GradientRampDuplicate, WithNoActiveMarkerDoesNothing) {
  GradientRamp ramp;
  // Needed because a new ramp starts with its first marker active.
  ramp.ClearMarkerSelection();
  EXPECT_EQ(ramp.DuplicateActiveMarker(0.8f), nullptr);
  EXPECT_EQ(Positions(ramp), (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

// With three markers, -5 acts as index 0, while 3 is past the end and leaves none active.
// MARKER_DRAGGED on the last marker survives each call, since only the active bit is rewritten.
TEST(GradientRampActive, SetActiveMarkerClampsBelowAndClearsPastTheEnd) {
  GradientRamp ramp;
  ramp.markers[2].flags = MARKER_ACTIVE | MARKER_DRAGGED;
  ramp.SetActiveMarker(-5);
  EXPECT_EQ(Flags(ramp), (std::vector<std::uint32_t>{MARKER_ACTIVE, 0, MARKER_DRAGGED}));
  ramp.SetActiveMarker(3);
  EXPECT_EQ(Flags(ramp), (std::vector<std::uint32_t>{0, 0, MARKER_DRAGGED}));
  ramp.SetActiveMarker(1);
  EXPECT_EQ(Flags(ramp), (std::vector<std::uint32_t>{0, MARKER_ACTIVE, MARKER_DRAGGED}));
}

TEST(GradientRampActive, ActiveMarkerIndexActivatesTheFirstWhenNoneHasTheBits) {
  GradientRamp ramp;
  ramp.SetActiveMarker(2);
  EXPECT_EQ(ramp.ActiveMarkerIndex(MARKER_ACTIVE), 2);
  ramp.SetActiveMarker(3);
  // This query also writes: finding no active marker, it activates the first and answers 0, as the
  // flags checked next show.
  EXPECT_EQ(ramp.ActiveMarkerIndex(MARKER_ACTIVE), 0);
  EXPECT_EQ(Flags(ramp), (std::vector<std::uint32_t>{MARKER_ACTIVE, 0, 0}));
  ramp.markers[1].flags = MARKER_DRAGGED;
  EXPECT_EQ(ramp.ActiveMarkerIndex(MARKER_DRAGGED), 1);
}

TEST(GradientRampFlags, ClearSelectionClearsOnlyActiveAndDragged) {
  GradientRamp ramp;
  // Bits 1 and 8 stand for flags other than the two selection bits; 1 + 8 = 9 must remain.
  ramp.markers[1].flags = MARKER_ACTIVE | MARKER_DRAGGED | 1u | 8u;
  ramp.ClearMarkerSelection();
  EXPECT_EQ(Flags(ramp), (std::vector<std::uint32_t>{0, 9u, 0}));
}

// Setting adds the mask to what is there, so the first marker keeps MARKER_ACTIVE beside the new
// bit. Clearing accepts several bits at once.
TEST(GradientRampFlags, SetMarkerFlagsSetsOrClearsTheMaskOnEveryMarker) {
  GradientRamp ramp;
  ramp.SetMarkerFlags(MARKER_DRAGGED, true);
  EXPECT_EQ(Flags(ramp), (std::vector<std::uint32_t>{MARKER_ACTIVE | MARKER_DRAGGED, MARKER_DRAGGED,
                                                     MARKER_DRAGGED}));
  ramp.SetMarkerFlags(MARKER_ACTIVE | MARKER_DRAGGED, false);
  EXPECT_EQ(Flags(ramp), (std::vector<std::uint32_t>{0, 0, 0}));
}

TEST(GradientRampColors, SetMarkerColorsGivesEveryMarkerBoth) {
  GradientRamp ramp;
  ramp.SetMarkerColors(AColor(0.1f, 0.2f, 0.3f, 0.4f), AColor(0.5f, 0.6f, 0.7f, 0.8f));
  for (const RampMarker& m : ramp.markers) {
    EXPECT_EQ(m.activeColor.b, 0.3f);
    EXPECT_EQ(m.reactiveColor.r, 0.5f);
  }
}

// Equal positions must compare false, because the standard sorting algorithms require a strict
// ordering and have undefined behaviour without one.
TEST(GradientRampOrder, MarkerPosLessIsStrict) {
  EXPECT_TRUE(GradientRamp::MarkerPosLess(Marker(0.2f), Marker(0.3f)));
  EXPECT_FALSE(GradientRamp::MarkerPosLess(Marker(0.3f), Marker(0.3f)));
  EXPECT_FALSE(GradientRamp::MarkerPosLess(Marker(0.4f), Marker(0.3f)));
}

}  // namespace
