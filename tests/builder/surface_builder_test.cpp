/*
 * Runs whole generations of a contour scene through BuildSurface and checks the grid, heights,
 * material ids and grown front, as well as the progress bars shown on the way. Three pieces of
 * state outside the builder steer a run: the parameter block, the host's record list with its
 * cancel request, and the hook that makes one numbered allocation fail. The fixture therefore
 * clears the records before a build and disarms the hook after the test. Tests that build more
 * than once start each further build with Begin, so that the records they read belong to that
 * build alone.
 */
#include "builder/surface_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "builder/height_grid.h"
#include "builder/mesher.h"
#include "builder/support/contour_scene.h"
#include "host/interface.h"
#include "host/paramblock.h"
#include "landblock/land_block.h"

namespace {

// Percentages of the updates of one titled bar, in order; the bar must be closed once.
std::vector<int> BarPercents(const std::vector<ProgressRecord>& records, const std::string& title) {
  std::vector<int> percents;
  bool inside = false;
  int ends = 0;
  for (const ProgressRecord& r : records) {
    // Each start record turns collecting on or off by its title, so updates and ends of other bars
    // are skipped. Two bars with the same title would both be collected, and ends would then be 2
    // and fail the check.
    if (r.kind == ProgressRecord::kStart)
      inside = r.title == title;
    else if (r.kind == ProgressRecord::kUpdate && inside)
      percents.push_back(r.percent);
    else if (r.kind == ProgressRecord::kEnd && inside) {
      ++ends;
      inside = false;
    }
  }
  EXPECT_EQ(ends, 1) << title;
  return percents;
}

// Titles in the order the bars were opened. It also checks the pairing: open must be 0 at each
// start and again after the last record, so a caller that ignores the result still learns of a bar
// left open.
std::vector<std::string> BarTitles(const std::vector<ProgressRecord>& records) {
  std::vector<std::string> titles;
  int open = 0;
  for (const ProgressRecord& r : records) {
    if (r.kind == ProgressRecord::kStart) {
      titles.push_back(r.title);
      EXPECT_EQ(open++, 0) << "bars do not nest";
    } else if (r.kind == ProgressRecord::kEnd) {
      --open;
    }
  }
  EXPECT_EQ(open, 0);
  return titles;
}

class SurfaceBuilderDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.AddHill();
    Begin();
  }
  // The failure setting outlives the fixture object, so it is disarmed here even when an ASSERT
  // left the test early. Otherwise it could reach into the next test.
  void TearDown() override { FailBuilderAllocationAt(0); }

  void Begin() {
    GetCOREInterface()->BeginUserCommand();
    GetCOREInterface()->ClearProgressRecords();
  }
  void SetIterations(int it) { scene.block->SetValue(land_interations, 0, it); }
  // Returns a copy, which stays as it is when a later Begin clears the host's list.
  std::vector<ProgressRecord> Records() { return GetCOREInterface()->ProgressRecords(); }

  ContourScene scene;
  SurfaceBuilder builder;
};

struct FitProgressCase {
  int it;
  std::vector<int> percents;
};

class FitProgress : public SurfaceBuilderDriver,
                    public ::testing::WithParamInterface<FitProgressCase> {};

TEST_P(FitProgress, SurfaceBuildingStepsThroughEveryCycleOfEveryLevel) {
  SetIterations(GetParam().it);
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  const std::vector<ProgressRecord> records = Records();
  EXPECT_EQ(
      BarTitles(records),
      (std::vector<std::string>{"Surface Building", "Mesh Distortion Building", "Mesh Building"}));
  EXPECT_EQ(BarPercents(records, "Surface Building"), GetParam().percents);
  // Each level doubles the cells along a side: it = 3 gives 8 cells and so 9 grid points.
  EXPECT_EQ(builder.n, (1 << GetParam().it) + 1);
  // Exact equality is fair here because n - 1 is a power of two, and multiplying a float by a
  // power of two does not round in this range.
  EXPECT_EQ(builder.cell * float(builder.n - 1), builder.extent);
}

// The opening 0 comes on top of the counted ones: UpTo(2) gives 0, 0, 1, 2.
std::vector<int> UpTo(int last) {
  std::vector<int> v = {0};
  for (int p = 0; p <= last; ++p) v.push_back(p);
  return v;
}

// Each level has ten cycles, so it levels make 10 x it steps. The bar sends an opening 0 and then
// trunc(100 x k / (10 x it)) for each step k from 0. With it = 3, steps 1, 2, 3 and 29 of 30 give
// 3, 6, 10 and 96; with it = 10 each step is one percent, ending at 99.
INSTANTIATE_TEST_SUITE_P(
    Levels, FitProgress,
    ::testing::Values(FitProgressCase{1, {0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
                      FitProgressCase{
                          3, {0,  0,  3,  6,  10, 13, 16, 20, 23, 26, 30, 33, 36, 40, 43, 46,
                              50, 53, 56, 60, 63, 66, 70, 73, 76, 80, 83, 86, 90, 93, 96}},
                      FitProgressCase{10, UpTo(99)}));

TEST_F(SurfaceBuilderDriver, MeshBuildingReportsOnlyChangedPercentages) {
  SetIterations(3);
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  const std::vector<int> percents = BarPercents(Records(), "Mesh Building");
  ASSERT_FALSE(percents.empty());
  // Starting from 0 also rejects a first update of 0, which the Surface Building bar does send.
  int last = 0;
  for (int p : percents) {
    EXPECT_NE(p, last);
    last = p;
  }
}

TEST_F(SurfaceBuilderDriver, MeshBuildingCountsTheFrontRadiusAgainstTheHalfDiagonal) {
  // After each step of the front, p = trunc(radius x 100 / d) with d = N x cell / sqrt 2,
  // sent when it differs from the last one sent (starting at 0). The same front grown again
  // from its start gives the radii.
  for (int it : {3, 5}) {
    SCOPED_TRACE(it);
    // Clears the records of the previous round, whose bars have the same titles; BarPercents would
    // otherwise count two ends.
    Begin();
    SetIterations(it);
    SurfaceBuilder b;
    ASSERT_TRUE(b.BuildSurface(scene.block));
    const std::vector<int> percents = BarPercents(Records(), "Mesh Building");
    ASSERT_TRUE(InitMeshFront(b));
    const float d = float(b.n) * b.cell / std::sqrt(2.0f);
    std::vector<int> expected;
    int last = 0;
    while (AdvanceMeshFront(b)) {
      // With d = 64, radius 30 gives 46.875 and so p = 46. Growing to 30.05 gives 46.95, still 46,
      // and nothing is sent; 30.1 gives 47.03 and sends 47.
      const int p = int(b.front.radius * 100.0f / d);
      if (p != last) expected.push_back(last = p);
    }
    // Keeps the comparison below from passing on two empty lists.
    EXPECT_GT(expected.size(), 10u);
    EXPECT_EQ(percents, expected);
  }
}

TEST_F(SurfaceBuilderDriver, CancelAtTheFirstPollStillRefinesEveryLevel) {
  SetIterations(3);
  GetCOREInterface()->RequestCancelAtPoll(1);
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  EXPECT_EQ(builder.n, 9);
  // After the cancel each level still does its first cycle and skips the other nine. Those are
  // steps 0, 10 and 20 of 30, which give 0, 33 and 66 behind the opening 0.
  EXPECT_EQ(BarPercents(Records(), "Surface Building"), (std::vector<int>{0, 0, 33, 66}));
  // The cancel stays set, so the front stops after its first step: the start hexagon.
  EXPECT_EQ(builder.front.vertexCount, 7);
  EXPECT_EQ(builder.front.triangleCount, 6);
  // A cancel is not a failure: the build returns true and its shortened result is valid and can be
  // looked up.
  EXPECT_TRUE(builder.valid);
  EXPECT_NE(GridHeightAt(builder, Point2(0, 0)), 0.0f);
}

TEST_F(SurfaceBuilderDriver, CancelDuringMeshBuildingKeepsThePartGrown) {
  SetIterations(3);
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  const int32_t fullTriangles = builder.front.triangleCount;

  Begin();
  // Poll 50 must fall after the start hexagon and before the front is complete, or one of the two
  // triangle count checks below fails.
  GetCOREInterface()->RequestCancelAtPoll(30 + 20);  // the fit polls 30 times
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  EXPECT_EQ(builder.n, 9);
  EXPECT_GT(builder.front.triangleCount, 6);
  EXPECT_LT(builder.front.triangleCount, fullTriangles);
  // The ids start at 1, so this shows that a front stopped halfway has already given every
  // triangle its id.
  for (int32_t i = 0; i < builder.front.triangleCount; ++i)
    EXPECT_GE(builder.front.triangles[i].id, 1);
}

TEST_F(SurfaceBuilderDriver, WithoutSplinesNothingIsAllocatedOrShown) {
  ContourScene empty;
  FailBuilderAllocationAt(0);
  EXPECT_FALSE(builder.BuildSurface(empty.block));
  EXPECT_EQ(BuilderAllocationCount(), 0);
  EXPECT_TRUE(GetCOREInterface()->ProgressRecords().empty());
  EXPECT_FALSE(builder.valid);
  EXPECT_FALSE(builder.BuildSurface(nullptr));
}

TEST_F(SurfaceBuilderDriver, SplinesWithoutPlanLengthGiveAFlatSurfaceAtZero) {
  // Two one-point closed rings apart: a square, but no control point to pull the grid.
  ContourScene apart;
  // The heights 7 and 9 would show in the grid if either ring pulled on it. The rings only set the
  // square.
  apart.AddRing(0, Point2(0, 0), 0.0f, 7.0f, 1);
  apart.AddRing(1, Point2(50, 20), 0.0f, 9.0f, 1);
  apart.block->SetValue(land_interations, 0, 2);
  ASSERT_TRUE(builder.BuildSurface(apart.block));
  EXPECT_EQ(builder.controlPointCount, 0);
  // The larger span of the two points is 50, in x, and the square is a tenth wider: 55.
  EXPECT_FLOAT_EQ(builder.extent, 55.0f);
  for (int64_t i = 0; i < int64_t(builder.n) * builder.n; ++i) ASSERT_EQ(builder.heights[i], 0.0f);
  EXPECT_GT(builder.front.triangleCount, 6);
  for (Point2 p : {Point2(0, 0), Point2(50, 20), Point2(25, 10)})
    EXPECT_EQ(GridHeightAt(builder, p), 0.0f);
}

// A build without failures first counts the allocations; then each of them in turn is made to
// fail. Every such build must return false, leave the builder without arrays and close its bars,
// whatever stage it had reached.
TEST_F(SurfaceBuilderDriver, FailedAllocationAnywhereAbandonsCleanly) {
  SetIterations(2);
  FailBuilderAllocationAt(0);
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  const int64_t allocations = BuilderAllocationCount();
  const int32_t triangles = builder.front.triangleCount;
  ASSERT_GT(allocations, 10);
  for (int64_t k = 1; k <= allocations; ++k) {
    Begin();
    // The numbering starts again with this call, so k counts the allocations of the next build
    // only.
    FailBuilderAllocationAt(k);
    EXPECT_FALSE(builder.BuildSurface(scene.block)) << "allocation " << k;
    FailBuilderAllocationAt(0);
    EXPECT_FALSE(builder.valid);
    EXPECT_EQ(builder.controlPoints, nullptr);
    EXPECT_EQ(builder.heights, nullptr);
    EXPECT_EQ(builder.materialIds, nullptr);
    EXPECT_EQ(builder.sizingField, nullptr);
    EXPECT_EQ(builder.front.vertices, nullptr);
    EXPECT_EQ(builder.front.triangles, nullptr);
    BarTitles(Records());  // every bar opened was closed
  }
  // The same builder, after all the abandoned builds, must still give the full result.
  Begin();
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  EXPECT_EQ(builder.front.triangleCount, triangles);
}

// Compares a builder on its second run with one on its first. Any state left over from the earlier
// run would make the two fronts differ, so positions are compared exactly and not within a
// tolerance.
TEST_F(SurfaceBuilderDriver, GeneratingTwiceGivesTheSameFront) {
  SetIterations(3);
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  SurfaceBuilder fresh;
  Begin();
  ASSERT_TRUE(fresh.BuildSurface(scene.block));
  Begin();
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  ASSERT_EQ(builder.front.vertexCount, fresh.front.vertexCount);
  ASSERT_EQ(builder.front.triangleCount, fresh.front.triangleCount);
  for (int32_t i = 0; i < fresh.front.vertexCount; ++i) {
    EXPECT_EQ(builder.front.vertices[i].position.x, fresh.front.vertices[i].position.x);
    EXPECT_EQ(builder.front.vertices[i].position.y, fresh.front.vertices[i].position.y);
  }
  for (int32_t i = 0; i < fresh.front.triangleCount; ++i) {
    EXPECT_EQ(builder.front.triangles[i].i0, fresh.front.triangles[i].i0);
    EXPECT_EQ(builder.front.triangles[i].id, fresh.front.triangles[i].id);
  }
}

TEST_F(SurfaceBuilderDriver, ReleaseFreesEverythingAndTheLookupAnswersZero) {
  SetIterations(2);
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  EXPECT_NE(GridHeightAt(builder, Point2(0, 0)), 0.0f);
  builder.Release();
  EXPECT_FALSE(builder.valid);
  EXPECT_EQ(builder.heights, nullptr);
  EXPECT_EQ(builder.front.vertices, nullptr);
  // The heights are null by now, so the lookup must answer 0 without reading them.
  EXPECT_EQ(GridHeightAt(builder, Point2(0, 0)), 0.0f);
  builder.Release();  // a second release is harmless
}

struct ClampCase {
  int iterations;
  int splineId;
  int n;
  int id;
};

class ReadValues : public SurfaceBuilderDriver, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ReadValues, AreClampedToTheBlocksRanges) {
  SetIterations(GetParam().iterations);
  scene.block->SetValue(land_spline_id, 0, GetParam().splineId);
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  EXPECT_EQ(builder.n, GetParam().n);
  EXPECT_EQ(builder.defaultId, GetParam().id);
  // The hill asks for no other id, so the one id read from the block must be on every grid point
  // and every triangle.
  for (int64_t i = 0; i < int64_t(builder.n) * builder.n; ++i)
    ASSERT_EQ(builder.materialIds[i], GetParam().id);
  for (int32_t i = 0; i < builder.front.triangleCount; ++i)
    ASSERT_EQ(builder.front.triangles[i].id, GetParam().id);
}

// 0 and -5 iterations both end up as 1, giving n = 3; the ids 0 and 300 end up as 1 and 256. The
// last case lies inside both ranges and passes unchanged, with n = 5.
INSTANTIATE_TEST_SUITE_P(Values, ReadValues,
                         ::testing::Values(ClampCase{0, 0, 3, 1}, ClampCase{-5, 300, 3, 256},
                                           ClampCase{2, 7, 5, 7}));

TEST_F(SurfaceBuilderDriver, HillFitsItsContourRings) {
  SetIterations(6);
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  ASSERT_EQ(builder.n, 65);
  for (auto [radius, height] : scene::HillRings()) {
    const std::vector<Point3> ring =
        scene::RingPoints(Point2(0, 0), radius, height, scene::kHillRingPoints);
    for (int k = 0; k < scene::kHillRingPoints; k += 5) {
      // The grid only approximates the contours, so a ring point may be off by up to half a unit
      // of height. Every fifth point of each ring is tried.
      EXPECT_NEAR(GridHeightAt(builder, Point2(ring[k].x, ring[k].y)), height, 0.5f)
          << "ring " << radius << " point " << k;
    }
  }
}

}  // namespace
