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
    RasterFixture() : s(Point2(0.0f, 0.0f), 1.0f, kN, 1)
    {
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
void Face(PlatformStamper& s, Point3 a, Point3 b, Point3 c, bool transposed)
{
    auto t = [&](Point3 p) { return transposed ? Point3(p.y, p.x, p.z) : p; };
    RasterizeTriangle(s, t(a), t(b), t(c), kFaceId);
}

TEST_F(RasterFixture, AFaceEndingJustBelowRowZeroFillsNoneOfIt)
{
    for (bool transposed : {false, true}) {
        SCOPED_TRACE(transposed ? "column 0" : "row 0");
        Face(s, Point3(5, -1.5f, 2), Point3(15, -1.5f, 2), Point3(10, -0.2f, 2), transposed);
        for (int i = 0; i < kN; ++i) {
            const int x = transposed ? 0 : i, y = transposed ? i : 0;
            EXPECT_EQ(FloorId(x, y), kDownId) << i;
        }
    }
}

TEST_F(RasterFixture, AFaceStartingJustBelowRowZeroFillsItWhereItCoversIt)
{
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

TEST_F(RasterFixture, TheLastRowAndColumnAreNeverStamped)
{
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

TEST_F(RasterFixture, ANearlyHorizontalEdgeStampsTheBandOfAHorizontalOne)
{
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

TEST_F(RasterFixture, ANearlyVerticalWallFillsOnlyHeightsWithinItsFace)
{
    // A box whose walls lean out by 1e-6 rad, standing on grid lines.
    const float lean = 1e-5f;
    Mesh m;
    m.setNumVerts(8);
    for (int i = 0; i < 8; ++i) {
        const bool up = (i & 4) != 0;
        const float grow = up ? lean : 0.0f;
        m.setVert(i, (i & 1) ? 15.0f + grow : 5.0f - grow, (i & 2) ? 15.0f + grow : 5.0f - grow,
                  up ? 10.0f : 0.0f);
    }
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    m.setNumFaces(12);
    for (int f = 0; f < 12; ++f) m.faces[f].setVerts(faces[f][0], faces[f][1], faces[f][2]);
    RasterizePlatformMesh(s, m, Matrix3(), kFaceId);
    for (int64_t i = 0; i < s.Count(); ++i) {
        EXPECT_LE(s.platformFloor[i], 10.0f) << i;
        EXPECT_GE(s.platformCeiling[i], 0.0f) << i;
    }
    EXPECT_EQ(Floor(10, 10), 10.0f);
    EXPECT_EQ(Ceiling(10, 10), 0.0f);
}

}  // namespace
