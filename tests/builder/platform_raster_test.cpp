#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "builder/platform_stamp.h"
#include "host/interface.h"
#include "host/mesh.h"

namespace {

constexpr int kN = 21;
constexpr int kFaceId = 9;
constexpr int kUpId = 3;
constexpr int kDownId = 4;

// A stamper at the origin with cell 1, its platform grids reset as for a new platform.
class RasterFixture : public ::testing::Test {
 protected:
  RasterFixture() : s(Point2(0.0f, 0.0f), 1.0f, kN, 1) {
    s.upRise = 1.0f;
    s.downRise = 1.0f;
    const int64_t count = s.Count();
    std::fill(s.platformCeiling, s.platformCeiling + count, 1e30f);
    std::fill(s.platformFloor, s.platformFloor + count, -1e30f);
    std::fill(s.platformCeilingIds, s.platformCeilingIds + count, kUpId);
    std::fill(s.platformFloorIds, s.platformFloorIds + count, kDownId);
  }
  int FloorId(int x, int y) const { return s.platformFloorIds[int64_t(y) * kN + x]; }
  float Floor(int x, int y) const { return s.platformFloor[int64_t(y) * kN + x]; }
  float Ceiling(int x, int y) const { return s.platformCeiling[int64_t(y) * kN + x]; }

  PlatformStamper s;
};

// The face's three points, or with x and y swapped.
void Face(PlatformStamper& s, Point3 a, Point3 b, Point3 c, bool transposed) {
  auto t = [&](Point3 p) { return transposed ? Point3(p.y, p.x, p.z) : p; };
  RasterizeTriangle(s, t(a), t(b), t(c), kFaceId);
}

TEST_F(RasterFixture, AFaceEndingJustBelowRowZeroFillsNoneOfIt) {
  for (bool transposed : {false, true}) {
    SCOPED_TRACE(transposed ? "column 0" : "row 0");
    Face(s, Point3(5, -1.5f, 2), Point3(15, -1.5f, 2), Point3(10, -0.2f, 2), transposed);
    for (int i = 0; i < kN; ++i) {
      const int x = transposed ? 0 : i, y = transposed ? i : 0;
      EXPECT_EQ(FloorId(x, y), kDownId) << i;
    }
  }
}

TEST_F(RasterFixture, AFaceStartingJustBelowRowZeroFillsItWhereItCoversIt) {
  for (bool transposed : {false, true}) {
    SCOPED_TRACE(transposed ? "column 0" : "row 0");
    // Across row 0 the face covers 5.45 < x < 14.55.
    Face(s, Point3(5, -0.5f, 2), Point3(15, -0.5f, 2), Point3(10, 5, 2), transposed);
    for (int i = 0; i < kN; ++i) {
      const int x = transposed ? 0 : i, y = transposed ? i : 0;
      EXPECT_EQ(FloorId(x, y), i >= 6 && i <= 14 ? kFaceId : kDownId) << i;
    }
  }
}

TEST_F(RasterFixture, TheLastRowAndColumnAreNeverStamped) {
  Face(s, Point3(-5, -5, 1), Point3(40, -5, 1), Point3(-5, 40, 1), false);
  Face(s, Point3(40, -5, 1), Point3(40, 40, 1), Point3(-5, 40, 1), false);
  for (int i = 0; i < kN; ++i) {
    EXPECT_EQ(Floor(kN - 1, i), -1e30f) << i;
    EXPECT_EQ(Floor(i, kN - 1), -1e30f) << i;
    EXPECT_EQ(Ceiling(kN - 1, i), 1e30f) << i;
    EXPECT_EQ(Ceiling(i, kN - 1), 1e30f) << i;
  }
  EXPECT_EQ(FloorId(kN - 2, kN - 2), kFaceId);
}

TEST_F(RasterFixture, ANearlyHorizontalEdgeStampsTheBandOfAHorizontalOne) {
  // At 1e-38 the slant overflows to infinity, and on row 0 the band's centre is 0 x infinity.
  for (float dy : {1e-30f, 1e-38f}) {
    SCOPED_TRACE(dy);
    std::fill(s.platformFloor, s.platformFloor + s.Count(), -1e30f);
    StampEdgeBand(s, Point3(4, 0, 5), Point3(12, dy, 5));
    const std::vector<float> slanted(s.platformFloor, s.platformFloor + s.Count());
    std::fill(s.platformFloor, s.platformFloor + s.Count(), -1e30f);
    StampEdgeBand(s, Point3(4, 0, 5), Point3(12, 0, 5));
    int stamped = 0;
    for (int64_t i = 0; i < s.Count(); ++i) {
      EXPECT_EQ(slanted[size_t(i)] > -1e30f, s.platformFloor[i] > -1e30f) << i;
      if (s.platformFloor[i] > -1e30f) {
        ++stamped;
        EXPECT_NEAR(slanted[size_t(i)], s.platformFloor[i], 1e-5f) << i;
      }
    }
    EXPECT_EQ(stamped, 14 * 4);  // columns 2..15, rows 0..3
  }
}

// A box from height 0 to 10 over the bottom ring, whose top ring is the bottom one grown about
// centre by the factor grow: 12 faces.
Mesh LeaningBox(const Point2 (&bottom)[4], Point2 centre, float grow) {
  Mesh m;
  m.setNumVerts(8);
  for (int i = 0; i < 4; ++i) {
    const Point2 b = bottom[i];
    m.setVert(i, b.x, b.y, 0.0f);
    m.setVert(4 + i, centre.x + (b.x - centre.x) * grow, centre.y + (b.y - centre.y) * grow, 10.0f);
  }
  m.setNumFaces(12);
  m.faces[0].setVerts(0, 2, 1);
  m.faces[1].setVerts(0, 3, 2);
  m.faces[2].setVerts(4, 5, 6);
  m.faces[3].setVerts(4, 6, 7);
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    m.faces[4 + 2 * i].setVerts(i, j, 4 + i);
    m.faces[5 + 2 * i].setVerts(j, 4 + j, 4 + i);
  }
  return m;
}

TEST_F(RasterFixture, ANearlyVerticalWallFillsOnlyHeightsWithinItsFace) {
  // Walls leaning out by 1e-6 rad. The turned box's bottom edges run through grid
  // points, where a wall's plane, taken in single precision, misses its face by whole units.
  struct Case {
    const char* name;
    Point2 bottom[4];
    Point2 centre;
    float grow;
  };
  const Case cases[] = {
      {"walls on the grid lines", {{5, 5}, {15, 5}, {15, 15}, {5, 15}}, {10, 10}, 1.000002f},
      {"walls turned along (3, 4)", {{10, 5}, {16, 13}, {8, 19}, {2, 11}}, {9, 12}, 1.000002f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::fill(s.platformCeiling, s.platformCeiling + s.Count(), 1e30f);
    std::fill(s.platformFloor, s.platformFloor + s.Count(), -1e30f);
    RasterizePlatformMesh(s, LeaningBox(c.bottom, c.centre, c.grow), Matrix3(), kFaceId);
    for (int64_t i = 0; i < s.Count(); ++i) {
      EXPECT_LE(s.platformFloor[i], 10.0f) << i;
      EXPECT_GE(s.platformCeiling[i], 0.0f) << i;
    }
    const int cx = int(c.centre.x), cy = int(c.centre.y);
    EXPECT_EQ(Floor(cx, cy), 10.0f);
    EXPECT_EQ(Ceiling(cx, cy), 0.0f);
  }
}

}  // namespace
