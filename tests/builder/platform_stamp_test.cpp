/*
 * Checks how platforms picked into a terrain block reshape a height grid and its ids. Most tests
 * pick nodes into slots, set a ground and call Stamp, which gathers the slots' floors and ceilings
 * in one PlatformStamper and then applies them to the grid. Heights and ids are compared with
 * values worked out by hand, or the host's progress records are read back. Applying the bounds
 * overwrites the grid, so a test that stamps twice sets its ground anew in between. The last two
 * tests drive a stamper directly, without the fixture.
 */
#include "builder/platform_stamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "builder/surface_builder.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "support/scene_builder.h"
#include "terrain/land_params.h"

namespace {

constexpr int kN = 41;
constexpr int kDefaultId = 1;

// A flat square from lo to hi at height z: 2 faces.
TriObject* MakeSquare(Point2 lo, Point2 hi, float z) {
  auto* tri = new TriObject();
  Mesh& m = tri->GetMesh();
  m.setNumVerts(4);
  m.setVert(0, lo.x, lo.y, z);
  m.setVert(1, hi.x, lo.y, z);
  m.setVert(2, hi.x, hi.y, z);
  m.setVert(3, lo.x, hi.y, z);
  m.setNumFaces(2);
  // Both faces share the diagonal from lo to hi and run counter-clockwise seen from above, as long
  // as lo is below and left of hi.
  m.faces[0].setVerts(0, 1, 2);
  m.faces[1].setVerts(0, 2, 3);
  return tri;
}

// At 45 degrees a slope changes height by 1 per unit of plan distance, which keeps the expected
// values easy to work out. The three ids differ from each other and from kDefaultId, so an id
// tells which part of a platform decided a point.
struct SlotValues {
  float up = 45.0f;
  float down = 45.0f;
  int platformId = 2;
  int upId = 3;
  int downId = 4;
};

// A terrain block with platforms picked into it, over a 41 x 41 grid of cell 1 at the origin.
class PlatformScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    block = CreateParameterBlock2(&GetLandParamBlockDesc(), nullptr);
    SetGround([](int, int) { return 0.0f; });
  }
  // The block goes before the host is reset, in the reverse order of SetUp.
  void TearDown() override {
    block->DeleteThis();
    ResetHost();
  }

  INode* AddPlatform(int slot, Object* obj, const SlotValues& v = {}, const char* name = "Pad") {
    INode* node = GetCOREInterface()->CreateObjectNode(obj);
    node->SetName(name);
    Pick(slot, node, v);
    return node;
  }
  // Separate from AddPlatform so that a test can put one node into two slots, or give a filled
  // slot new values.
  void Pick(int slot, INode* node, const SlotValues& v) {
    block->SetValue(land_platform_node, 0, node, slot);
    block->SetValue(land_slope_up, 0, v.up, slot);
    block->SetValue(land_slope_down, 0, v.down, slot);
    block->SetValue(land_platform_id, 0, v.platformId, slot);
    block->SetValue(land_slopeup_id, 0, v.upId, slot);
    block->SetValue(land_slopedown_id, 0, v.downId, slot);
  }
  // Restores the whole starting state: the heights, a copy in ground to compare with after
  // stamping, and the default id at every point.
  void SetGround(const std::function<float(int, int)>& h) {
    heights.assign(size_t(kN) * kN, 0.0f);
    for (int y = 0; y < kN; ++y)
      for (int x = 0; x < kN; ++x) heights[size_t(y) * kN + x] = h(x, y);
    ground = heights;
    ids.assign(size_t(kN) * kN, kDefaultId);
  }
  // Every slot in order, then the bounds, as the generation does.
  void Stamp() {
    // A new stamper for each run, so no bounds are left over from an earlier one. A failed
    // assertion here leaves Stamp but not the calling test.
    PlatformStamper stamper(Point2(0.0f, 0.0f), 1.0f, kN, kDefaultId);
    ASSERT_TRUE(stamper.Allocated());
    for (int slot = 0; slot < kLandListSlots; ++slot) StampPlatform(stamper, block, slot);
    ApplyPlatformBounds(stamper, heights.data(), ids.data());
  }
  float H(int x, int y) const { return heights[size_t(y) * kN + x]; }
  int Id(int x, int y) const { return ids[size_t(y) * kN + x]; }

  IParamBlock2* block = nullptr;
  std::vector<float> heights;
  std::vector<float> ground;
  std::vector<int> ids;
};

// The corners lie off the grid points, so no point sits on the outline; the inner diagonal
// runs from (10.5, 10.5) to (20.5, 20.5), through the points with x = y, which are on the
// platform like every other point inside.
const Point2 kLo(10.5f, 10.5f);
const Point2 kHi(20.5f, 20.5f);

// Points along the axes through (15, 15), leaving the square, with their plan distance from it.
struct AxisPoint {
  int x, y;
  float d;
};
std::vector<AxisPoint> AxisPoints() {
  std::vector<AxisPoint> points;
  // At k = 0 the points are (21, 15), (10, 15), (15, 21) and (15, 10), each 0.5 from its side. To
  // the left and below the grid ends after k = 10, so the later points there are dropped at the
  // end.
  for (int k = 0; k <= 14; ++k) {
    const float d = 0.5f + float(k);
    points.push_back({21 + k, 15, d});
    points.push_back({10 - k, 15, d});
    points.push_back({15, 21 + k, d});
    points.push_back({15, 10 - k, d});
  }
  std::vector<AxisPoint> inside;
  for (AxisPoint p : points)
    if (p.x >= 0 && p.x < kN && p.y >= 0 && p.y < kN) inside.push_back(p);
  return inside;
}

TEST_F(PlatformScene, FillsUpToARaisedSquareAndDownItsSlope) {
  AddPlatform(0, MakeSquare(kLo, kHi, 10.0f), {.down = 45.0f});
  Stamp();
  for (int y = 11; y <= 20; ++y)
    for (int x = 11; x <= 20; ++x) {
      EXPECT_EQ(H(x, y), 10.0f) << x << ", " << y;
      EXPECT_EQ(Id(x, y), 2) << x << ", " << y;
    }
  for (AxisPoint p : AxisPoints()) {
    // The slope falls 1 per unit from height 10 and meets the ground at distance 10. The distances
    // end in .5, so no point lies on that line: at 9.5 the slope is still 0.5 high, at 10.5 the
    // ground is left as it was.
    if (p.d < 10.0f) {
      EXPECT_NEAR(H(p.x, p.y), 10.0f - p.d, 1e-4f) << p.x << ", " << p.y;
      EXPECT_EQ(Id(p.x, p.y), 4) << p.x << ", " << p.y;
    } else {
      EXPECT_EQ(H(p.x, p.y), 0.0f) << p.x << ", " << p.y;
      EXPECT_EQ(Id(p.x, p.y), kDefaultId) << p.x << ", " << p.y;
    }
  }
  // Far corners, off the axes: (40, 40) is about 27.6 from the square, well past the foot of the
  // slope.
  EXPECT_EQ(H(40, 40), 0.0f);
  EXPECT_EQ(Id(0, 40), kDefaultId);
}

TEST_F(PlatformScene, CutsDownToASunkenSquareAndUpItsSlope) {
  AddPlatform(0, MakeSquare(kLo, kHi, -10.0f), {.up = 45.0f});
  Stamp();
  for (int y = 11; y <= 20; ++y)
    for (int x = 11; x <= 20; ++x) {
      EXPECT_EQ(H(x, y), -10.0f) << x << ", " << y;
      EXPECT_EQ(Id(x, y), 2) << x << ", " << y;
    }
  for (AxisPoint p : AxisPoints()) {
    // The mirror image of the fill: the cut rises 1 per unit from -10 and comes out at the ground
    // at distance 10, now with the up slope's id.
    if (p.d < 10.0f) {
      EXPECT_NEAR(H(p.x, p.y), -10.0f + p.d, 1e-4f) << p.x << ", " << p.y;
      EXPECT_EQ(Id(p.x, p.y), 3) << p.x << ", " << p.y;
    } else {
      EXPECT_EQ(H(p.x, p.y), 0.0f) << p.x << ", " << p.y;
      EXPECT_EQ(Id(p.x, p.y), kDefaultId) << p.x << ", " << p.y;
    }
  }
}

TEST_F(PlatformScene, ASlopedTopGivesItsOwnPlaneInside) {
  // z = 8 + 0.2 (x - 10.5) + 0.1 (y - 10.5) over the square, gentler than its 45-degree
  // slopes, above flat ground: every point inside takes the top's plane and the platform's id.
  auto plane = [](float x, float y) { return 8.0f + 0.2f * (x - 10.5f) + 0.1f * (y - 10.5f); };
  auto* tri = new TriObject();
  Mesh& m = tri->GetMesh();
  const Point2 corners[4] = {kLo, {kHi.x, kLo.y}, kHi, {kLo.x, kHi.y}};
  m.setNumVerts(4);
  // The corners come to 8, 10, 11 and 9. They lie in one plane, so both faces give the same
  // heights along their shared diagonal.
  for (int i = 0; i < 4; ++i)
    m.setVert(i, corners[i].x, corners[i].y, plane(corners[i].x, corners[i].y));
  m.setNumFaces(2);
  m.faces[0].setVerts(0, 1, 2);
  m.faces[1].setVerts(0, 2, 3);
  AddPlatform(0, tri);
  Stamp();
  for (int y = 11; y <= 20; ++y)
    for (int x = 11; x <= 20; ++x) {
      EXPECT_NEAR(H(x, y), plane(float(x), float(y)), 1e-4f) << x << ", " << y;
      EXPECT_EQ(Id(x, y), 2) << x << ", " << y;
    }
  // Half a cell outside the left side, whose edge climbs 0.1 per cell: the highest of the cones
  // falling at 1 per cell from the edge's points lies sqrt(1 - 0.1^2) per cell of distance
  // below the edge's height there.
  EXPECT_NEAR(H(10, 15), plane(10.5f, 15.0f) - 0.5f * std::sqrt(0.99f), 1e-4f);
  EXPECT_EQ(Id(10, 15), 4);
}

TEST_F(PlatformScene, APlatformLevelWithTheGroundChangesNothing) {
  SetGround([](int, int) { return 0.0f; });
  AddPlatform(0, MakeSquare(kLo, kHi, 0.0f));
  Stamp();
  EXPECT_EQ(heights, ground);
  // The ids are compared as well: a bound level with the ground must not claim the point, even
  // though its height would come out the same.
  EXPECT_EQ(ids, std::vector<int>(size_t(kN) * kN, kDefaultId));
}

TEST_F(PlatformScene, OverlappingSlopesTakeTheHigherFloorAndTheLowerCeiling) {
  // Two pads 12 cells apart whose fill slopes cross between them.
  AddPlatform(0, MakeSquare(Point2(3.5f, 10.5f), Point2(10.5f, 20.5f), 10.0f),
              {.platformId = 2, .upId = 3, .downId = 4});
  // Each pad has its own three ids, so the id at a point between them names both the pad and the
  // slope that won.
  AddPlatform(1, MakeSquare(Point2(22.5f, 10.5f), Point2(29.5f, 20.5f), 8.0f),
              {.platformId = 5, .upId = 6, .downId = 7});
  Stamp();
  EXPECT_NEAR(H(15, 15), 10.0f - 4.5f, 1e-4f);  // above the second pad's 0.5
  EXPECT_EQ(Id(15, 15), 4);
  EXPECT_NEAR(H(20, 15), 8.0f - 2.5f, 1e-4f);  // above the first pad's 0.5
  EXPECT_EQ(Id(20, 15), 7);
}

TEST_F(PlatformScene, OverlappingCutsTakeTheLowerCeiling) {
  // The ground is above both pads, so the result between them comes from the ceilings alone, with
  // the up slopes' ids.
  SetGround([](int, int) { return 20.0f; });
  AddPlatform(0, MakeSquare(Point2(3.5f, 10.5f), Point2(10.5f, 20.5f), 10.0f),
              {.platformId = 2, .upId = 3, .downId = 4});
  AddPlatform(1, MakeSquare(Point2(22.5f, 10.5f), Point2(29.5f, 20.5f), 8.0f),
              {.platformId = 5, .upId = 6, .downId = 7});
  Stamp();
  EXPECT_NEAR(H(14, 15), 10.0f + 3.5f, 1e-4f);  // below the second pad's 16.5
  EXPECT_EQ(Id(14, 15), 3);
  EXPECT_NEAR(H(20, 15), 8.0f + 2.5f, 1e-4f);  // below the first pad's 19.5
  EXPECT_EQ(Id(20, 15), 6);
}

TEST_F(PlatformScene, OnAnExactTieTheLowerSlotWins) {
  // The same pad in two slots: equal bounds everywhere, for fills and for cuts alike.
  struct Case {
    const char* name;
    float ground;
    int slopeId;  // slot 3's id where the pad's slope decides
  };
  // The pad at height 10 is above the first ground and below the second, so the same slots are
  // decided once by their floors and once by their ceilings.
  for (const Case& c : {Case{"filled", 0.0f, 8}, Case{"cut", 20.0f, 10}}) {
    SCOPED_TRACE(c.name);
    SetGround([&](int, int) { return c.ground; });
    INode* pad =
        AddPlatform(3, MakeSquare(kLo, kHi, 10.0f), {.platformId = 9, .upId = 10, .downId = 8});
    // Slot 7 gets the same node but other ids. Slots are stamped in rising order, so an equal
    // bound arriving later must not replace the one already there.
    Pick(7, pad, {.platformId = 5, .upId = 11, .downId = 6});
    Stamp();
    EXPECT_EQ(Id(12, 15), 9);
    // This point is 4.5 from the pad, where the slope is at 5.5 when filling and 14.5 when
    // cutting, so the slope decides in both cases.
    EXPECT_EQ(Id(25, 15), c.slopeId);
  }
}

TEST_F(PlatformScene, ValuesOutsideTheBlocksRangesAreHeldToThem) {
  // Sloping ground, so the pad both cuts and fills.
  SetGround([](int x, int) { return float(x) - 15.0f; });
  AddPlatform(0, MakeSquare(kLo, kHi, 0.0f),
              {.up = 90.0f, .down = 0.0f, .platformId = 300, .upId = 300, .downId = 0});
  Stamp();
  // Kept from the run with values out of range, to compare exactly with a second run given the
  // limits themselves: 5 to 85 degrees for slopes and 1 to 256 for ids.
  const std::vector<float> clampedHeights = heights;
  const std::vector<int> clampedIds = ids;
  SetGround([](int x, int) { return float(x) - 15.0f; });
  Pick(0, block->GetINode(land_platform_node, 0, 0),
       {.up = 85.0f, .down = 5.0f, .platformId = 256, .upId = 256, .downId = 1});
  Stamp();
  EXPECT_EQ(clampedHeights, heights);
  EXPECT_EQ(clampedIds, ids);
  // The ground here is 2, above the pad at 0; at (12, 14) it is -3, below it. Both points are
  // inside the pad and take the platform's id.
  EXPECT_EQ(Id(17, 14), 256);  // cut
  EXPECT_EQ(Id(12, 14), 256);  // filled
}

TEST_F(PlatformScene, ProgressShowsEachPlatformAndItsSlopes) {
  AddPlatform(0, scene::BoxMesh(Point3(10.5f, 10.5f, 0.0f), Point3(20.5f, 20.5f, 10.0f)));
  GetCOREInterface()->ClearProgressRecords();
  Stamp();
  const std::vector<ProgressRecord> r = GetCOREInterface()->ProgressRecords();
  // These are k * 100 / 12 rounded down for k = 1 to 11, so k = 5 gives 41; neither 0 nor 100 is
  // reported.
  const std::vector<int> faces = {8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91};
  // In order: a start, the face updates and an end for the platform, then a start, 272 updates and
  // an end for its slopes. 272 is twice the 136 slope directions.
  ASSERT_EQ(r.size(), 1 + faces.size() + 1 + 1 + 272 + 1);
  EXPECT_EQ(r[0].kind, ProgressRecord::kStart);
  EXPECT_EQ(r[0].title, "Platform Building: Pad");
  for (size_t i = 0; i < faces.size(); ++i) {
    EXPECT_EQ(r[1 + i].kind, ProgressRecord::kUpdate);
    EXPECT_EQ(r[1 + i].percent, faces[i]);
  }
  size_t at = 1 + faces.size();
  EXPECT_EQ(r[at++].kind, ProgressRecord::kEnd);
  EXPECT_EQ(r[at].kind, ProgressRecord::kStart);
  EXPECT_EQ(r[at++].title, "Slope Building: Pad");
  // The slope values are k * 100 / 272 rounded down, with k from 0: k = 2 still gives 0, k = 3
  // gives 1, and k = 271 gives 99.
  const int first[] = {0, 0, 0, 1};
  const int last[] = {98, 98, 99, 99};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(r[at + size_t(k)].percent, first[k]);
    EXPECT_EQ(r[at + 268 + size_t(k)].percent, last[k]);
  }
  for (size_t k = 0; k < 272; ++k) EXPECT_EQ(r[at + k].kind, ProgressRecord::kUpdate);
  EXPECT_EQ(r.back().kind, ProgressRecord::kEnd);
}

TEST_F(PlatformScene, AnEmptySlotOpensNoBar) {
  PlatformStamper stamper(Point2(0.0f, 0.0f), 1.0f, kN, kDefaultId);
  GetCOREInterface()->ClearProgressRecords();
  // With no node in the slot the call returns false before it opens either bar.
  EXPECT_FALSE(StampPlatform(stamper, block, 0));
  EXPECT_TRUE(GetCOREInterface()->ProgressRecords().empty());
}

TEST_F(PlatformScene, ALongNameWithFormatCharactersIsPrintedLiterallyAndCut) {
  // Used as a printf format, this name would read arguments that were not passed, and %n would
  // write through one of them.
  std::string name = "%s%n";
  while (name.size() < 300) name += 'x';
  AddPlatform(0, MakeSquare(kLo, kHi, 10.0f), {}, name.c_str());
  GetCOREInterface()->ClearProgressRecords();
  Stamp();
  std::vector<std::string> titles;
  for (const ProgressRecord& r : GetCOREInterface()->ProgressRecords())
    if (r.kind == ProgressRecord::kStart) titles.push_back(r.title);
  ASSERT_EQ(titles.size(), 2u);
  // A title holds 255 characters, prefix included, so 236 characters of the name fit here and 239
  // in the shorter slope title.
  EXPECT_EQ(titles[0], ("Platform Building: " + name).substr(0, 255));
  EXPECT_EQ(titles[1], ("Slope Building: " + name).substr(0, 255));
}

TEST_F(PlatformScene, ANodeWithoutATriangleMeshAddsNothingButShowsItsBars) {
  auto* spline = new SplineShape();
  PolyLine& line = spline->shape.NewLine();
  line.Append(PolyPt(Point3(12, 12, 10)));
  line.Append(PolyPt(Point3(18, 18, 10)));
  AddPlatform(0, spline, {}, "Line");
  // A node can exist without any object. Unlike an empty slot it still opens and closes both bars,
  // just as the line does.
  AddPlatform(1, nullptr, {}, "Empty");
  GetCOREInterface()->ClearProgressRecords();
  Stamp();
  EXPECT_EQ(heights, ground);
  EXPECT_EQ(ids, std::vector<int>(size_t(kN) * kN, kDefaultId));
  std::vector<std::string> starts;
  int ends = 0;
  for (const ProgressRecord& r : GetCOREInterface()->ProgressRecords()) {
    if (r.kind == ProgressRecord::kStart) starts.push_back(r.title);
    if (r.kind == ProgressRecord::kEnd) ++ends;
  }
  EXPECT_EQ(starts,
            (std::vector<std::string>{"Platform Building: Line", "Slope Building: Line",
                                      "Platform Building: Empty", "Slope Building: Empty"}));
  EXPECT_EQ(ends, 4);
}

TEST_F(PlatformScene, APlatformFarOutsideTheGridChangesNothing) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    Point2 lo, hi;
  };
  // At height 50 with 45-degree slopes, a pad ending at -3.5 would still be 46.5 high at the
  // grid's edge, far above the ground there. Unchanged heights therefore show that such a pad adds
  // no bounds at all. The huge and infinite corners have no grid index that fits an int, and
  // converting such a float to int is undefined in C++.
  const Case cases[] = {
      {"left by more than the band", Point2(-20.0f, 10.0f), Point2(-3.5f, 20.0f)},
      {"below by more than the band", Point2(10.0f, -20.0f), Point2(20.0f, -3.5f)},
      {"around 1e30", Point2(1e30f, 1e30f), Point2(1.5e30f, 1.5e30f)},
      {"around -1e30", Point2(-1.5e30f, 5.0f), Point2(-1e30f, 30.0f)},
      {"infinite", Point2(5.0f, 5.0f), Point2(inf, 30.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetGround([](int x, int y) { return float(x + y) * 0.25f; });
    AddPlatform(0, MakeSquare(c.lo, c.hi, 50.0f));
    Stamp();
    EXPECT_EQ(heights, ground);
    EXPECT_EQ(ids, std::vector<int>(size_t(kN) * kN, kDefaultId));
  }
}

TEST(PlatformStamperTest, WhereTheMergedCeilingLiesBelowTheFloorTheFloorWins) {
  // Ceiling 3 with id 7 and floor 5 with id 8 at points 0 to 2; point 3 has only a ceiling.
  PlatformStamper stamper(Point2(0.0f, 0.0f), 1.0f, 2, kDefaultId);
  ASSERT_TRUE(stamper.Allocated());
  for (int i = 0; i < 4; ++i) {
    stamper.ceiling[i] = 3.0f;
    stamper.ceilingIds[i] = 7;
    stamper.floor[i] = i < 3 ? 5.0f : -1e30f;
    stamper.floorIds[i] = 8;
  }
  // The ceiling is applied before the floor: point 0 is cut from 10 to 3 and then raised to 5,
  // while point 2 starts at 0, below the ceiling, and is just raised.
  std::vector<float> heights = {10.0f, 4.0f, 0.0f, 3.0f};
  std::vector<int> ids(4, kDefaultId);
  ApplyPlatformBounds(stamper, heights.data(), ids.data());
  EXPECT_EQ(heights, (std::vector<float>{5.0f, 5.0f, 5.0f, 3.0f}));
  // Level with the ceiling is not above it.
  EXPECT_EQ(ids, (std::vector<int>{8, 8, 8, kDefaultId}));
}

TEST(PlatformStamperTest, AFailedAllocationLeavesAStamperThatDoesNothing) {
  ResetHost();
  IParamBlock2* block = CreateParameterBlock2(&GetLandParamBlockDesc(), nullptr);
  INode* node = GetCOREInterface()->CreateObjectNode(MakeSquare(kLo, kHi, 10.0f));
  block->SetValue(land_platform_node, 0, node, 0);
  // Each of the first eight allocations fails in turn, so a stamper left with some of its arrays
  // must count as not allocated too.
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    FailBuilderAllocationAt(k);
    PlatformStamper stamper(Point2(0.0f, 0.0f), 1.0f, kN, kDefaultId);
    // Switched off straight after the constructor, so that the calls below run with allocation
    // working and do nothing because of the stamper's own state.
    FailBuilderAllocationAt(0);
    EXPECT_FALSE(stamper.Allocated());
    GetCOREInterface()->ClearProgressRecords();
    EXPECT_FALSE(StampPlatform(stamper, block, 0));
    EXPECT_TRUE(GetCOREInterface()->ProgressRecords().empty());
    std::vector<float> heights(size_t(kN) * kN, 1.0f);
    std::vector<int> ids(size_t(kN) * kN, kDefaultId);
    ApplyPlatformBounds(stamper, heights.data(), ids.data());
    EXPECT_EQ(heights, std::vector<float>(size_t(kN) * kN, 1.0f));
  }
  block->DeleteThis();
  ResetHost();
}

}  // namespace
