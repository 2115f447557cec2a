#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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
    Reset();
  }
  void Reset() {
    const int64_t count = s.Count();
    std::fill(s.platformCeiling, s.platformCeiling + count, 1e30f);
    std::fill(s.platformFloor, s.platformFloor + count, -1e30f);
    std::fill(s.platformCeilingIds, s.platformCeilingIds + count, kUpId);
    std::fill(s.platformFloorIds, s.platformFloorIds + count, kDownId);
  }
  int FloorId(int x, int y) const { return s.platformFloorIds[int64_t(y) * kN + x]; }
  int CeilingId(int x, int y) const { return s.platformCeilingIds[int64_t(y) * kN + x]; }
  // FNV-1a over the raw bits of both platform bounds.
  uint64_t BoundBits() const {
    uint64_t h = 0xcbf29ce484222325ull;
    auto add = [&h](const float* values, int64_t count) {
      const auto* p = reinterpret_cast<const unsigned char*>(values);
      for (size_t i = 0; i < size_t(count) * sizeof(float); ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
      }
    };
    add(s.platformFloor, s.Count());
    add(s.platformCeiling, s.Count());
    return h;
  }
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

// A top over the grid square lo..hi, planar with z = z0 + gx x + gy y, split along the
// diagonal from lo to hi.
void PlanarTop(PlatformStamper& s, int lo, int hi, float z0, float gx, float gy) {
  auto at = [&](int x, int y) { return Point3(float(x), float(y), z0 + gx * x + gy * y); };
  RasterizeTriangle(s, at(lo, lo), at(hi, lo), at(hi, hi), kFaceId);
  RasterizeTriangle(s, at(lo, lo), at(hi, hi), at(lo, hi), kFaceId);
}

TEST_F(RasterFixture, APlanarTopIsThePlatformsOnItsEdgesAndRightAndTopSides) {
  // The face's rows are p0.y < y <= p2.y and its columns left < x <= right: of the square 4..16
  // the right and top sides are covered, the left and bottom sides are not.
  struct Case {
    const char* name;
    float z0, gx, gy;
    uint64_t bounds;  // the bounds' bits, as they were before any id rule changed
  };
  const Case cases[] = {
      {"flat", 14.0f, 0.0f, 0.0f, 0xf5debcd096394f35ull},
      {"tilted along x", 10.0f, 0.1f, 0.0f, 0xc1b70b5061f20b98ull},
      {"tilted along both", 10.3f, 0.1f, -0.05f, 0x8119179d98ece664ull},
      {"tilted steeply", -2.0f, 0.35f, 0.2f, 0x5995503c83324195ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlanarTop(s, 4, 16, c.z0, c.gx, c.gy);
    for (int y = 4; y <= 16; ++y)
      for (int x = 4; x <= 16; ++x) {
        const bool covered = x > 4 && y > 4;
        EXPECT_EQ(FloorId(x, y), covered ? kFaceId : kDownId) << x << ", " << y;
        EXPECT_EQ(CeilingId(x, y), covered ? kFaceId : kUpId) << x << ", " << y;
        // Both bounds lie on the top's plane, the sides' bands included.
        const float z = c.z0 + c.gx * float(x) + c.gy * float(y);
        EXPECT_NEAR(Floor(x, y), z, 1e-5f * std::fabs(z) + 1e-6f) << x << ", " << y;
        EXPECT_NEAR(Ceiling(x, y), z, 1e-5f * std::fabs(z) + 1e-6f) << x << ", " << y;
      }
    EXPECT_EQ(BoundBits(), c.bounds) << std::hex << "0x" << BoundBits();
    Reset();
  }
}

TEST_F(RasterFixture, ABoxWithCrossedDiagonalsIsThePlatformsInEitherFaceOrder) {
  // Bottom at 0 split from (4, 4) to (16, 16), top at 10 split the other way; the walls,
  // vertical in plan, only stamp their bands.
  const Point3 b[4] = {{4, 4, 0}, {16, 4, 0}, {16, 16, 0}, {4, 16, 0}};
  const Point3 t[4] = {{4, 4, 10}, {16, 4, 10}, {16, 16, 10}, {4, 16, 10}};
  std::vector<std::array<Point3, 3>> faces = {
      {b[0], b[2], b[1]}, {b[0], b[3], b[2]}, {t[0], t[1], t[3]}, {t[1], t[2], t[3]}};
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    faces.push_back({b[i], b[j], t[i]});
    faces.push_back({b[j], t[j], t[i]});
  }
  std::vector<int> floorIds[2], ceilingIds[2];
  uint64_t bounds[2] = {};
  for (int order = 0; order < 2; ++order) {
    SCOPED_TRACE(order == 0 ? "bottom first" : "top first");
    Reset();
    for (size_t k = 0; k < faces.size(); ++k) {
      const auto& f = faces[order == 0 ? k : faces.size() - 1 - k];
      RasterizeTriangle(s, f[0], f[1], f[2], kFaceId);
    }
    for (int y = 5; y <= 16; ++y)
      for (int x = 5; x <= 16; ++x) {
        EXPECT_EQ(Floor(x, y), 10.0f) << x << ", " << y;
        EXPECT_EQ(Ceiling(x, y), 0.0f) << x << ", " << y;
        EXPECT_EQ(FloorId(x, y), kFaceId) << x << ", " << y;
        EXPECT_EQ(CeilingId(x, y), kFaceId) << x << ", " << y;
      }
    floorIds[order].assign(s.platformFloorIds, s.platformFloorIds + s.Count());
    ceilingIds[order].assign(s.platformCeilingIds, s.platformCeilingIds + s.Count());
    bounds[order] = BoundBits();
  }
  EXPECT_EQ(floorIds[0], floorIds[1]);
  EXPECT_EQ(ceilingIds[0], ceilingIds[1]);
  EXPECT_EQ(bounds[0], bounds[1]);
  // The bounds' bits as they were before the ids on the edges changed.
  EXPECT_EQ(bounds[0], 0xc1edbe9eb3f14d58ull) << std::hex << "0x" << bounds[0];
}

TEST_F(RasterFixture, AFaceWithACornerOutsideTheMeshIsSkipped) {
  Mesh square;
  square.setNumVerts(4);
  square.setVert(0, 4.5f, 4.5f, 5.0f);
  square.setVert(1, 15.5f, 4.5f, 5.0f);
  square.setVert(2, 15.5f, 15.5f, 5.0f);
  square.setVert(3, 4.5f, 15.5f, 5.0f);
  square.setNumFaces(2);
  square.faces[0].setVerts(0, 1, 2);
  square.faces[1].setVerts(0, 2, 3);
  RasterizePlatformMesh(s, square, Matrix3(), kFaceId);
  const std::vector<float> floor(s.platformFloor, s.platformFloor + s.Count());
  const std::vector<int> ids(s.platformFloorIds, s.platformFloorIds + s.Count());
  for (DWORD bad : {DWORD(4), DWORD(1000000), ~DWORD(0)}) {
    SCOPED_TRACE(bad);
    Reset();
    Mesh m = square;
    m.setNumFaces(4, TRUE);
    m.faces[2].setVerts(0, bad, 2);
    m.faces[3].setVerts(bad, bad, bad);
    RasterizePlatformMesh(s, m, Matrix3(), kFaceId);
    EXPECT_EQ(std::vector<float>(s.platformFloor, s.platformFloor + s.Count()), floor);
    EXPECT_EQ(std::vector<int>(s.platformFloorIds, s.platformFloorIds + s.Count()), ids);
  }
}

}  // namespace
