#include "builder/triangle_adapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct P {
    double x, y;
};

P PointOf(const TriangleOutput& out, int i) { return {out.points[2 * i], out.points[2 * i + 1]}; }

double Cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double TotalArea(const TriangleOutput& out)
{
    double area = 0;
    for (size_t t = 0; t < out.triangles.size(); t += 3)
        area += 0.5 * std::fabs(Cross(PointOf(out, out.triangles[t]), PointOf(out, out.triangles[t + 1]),
                                      PointOf(out, out.triangles[t + 2])));
    return area;
}

// Length of the output segment pieces that lie on the line a-b, in whichever direction the
// library wrote them, and whose marker is the given one.
double CoveredLength(const TriangleOutput& out, P a, P b, int marker)
{
    double covered = 0;
    for (size_t s = 0; s < out.segments.size() / 2; ++s) {
        if (out.segmentMarkers[s] != marker) continue;
        const P p = PointOf(out, out.segments[2 * s]), q = PointOf(out, out.segments[2 * s + 1]);
        if (std::fabs(Cross(a, b, p)) > 1e-9 || std::fabs(Cross(a, b, q)) > 1e-9) continue;
        covered += std::hypot(q.x - p.x, q.y - p.y);
    }
    return covered;
}

// Unit square with its border (marker 0) and an inner diagonal-free chord (marker given).
TriangleInput SquareWithChord(P c0, P c1, int chordMarker)
{
    TriangleInput in;
    in.points = {0, 0, 1, 0, 1, 1, 0, 1, c0.x, c0.y, c1.x, c1.y};
    in.segments = {0, 1, 1, 2, 2, 3, 3, 0, 4, 5};
    in.segmentMarkers = {0, 0, 0, 0, chordMarker};
    return in;
}

TEST(TriangulateQualityTest, SquareWithInnerSegmentIsCoveredAndKeepsItsMarker)
{
    TriangleOutput out;
    ASSERT_TRUE(TriangulateQuality(SquareWithChord({0.2, 0.3}, {0.8, 0.6}, 1), out));
    EXPECT_NEAR(TotalArea(out), 1.0, 1e-12);
    EXPECT_NEAR(CoveredLength(out, {0.2, 0.3}, {0.8, 0.6}, 1), std::hypot(0.6, 0.3), 1e-12);
    // The library marks border pieces 1 although their input marker is 0.
    EXPECT_NEAR(CoveredLength(out, {0, 0}, {1, 0}, 1), 1.0, 1e-12);
    EXPECT_NEAR(CoveredLength(out, {0, 1}, {0, 0}, 1), 1.0, 1e-12);
    // Input points come first, in order, and every index is in range.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(out.points[2 * i], SquareWithChord({0.2, 0.3}, {0.8, 0.6}, 1).points[2 * i]);
    }
    const int n = static_cast<int>(out.points.size() / 2);
    for (int v : out.triangles) ASSERT_TRUE(v >= 0 && v < n);
    for (int v : out.segments) ASSERT_TRUE(v >= 0 && v < n);
    EXPECT_EQ(out.segmentMarkers.size() * 2, out.segments.size());
}

TEST(TriangulateQualityTest, ReversedInputSegmentIsFoundInEitherDirection)
{
    TriangleOutput forward, reversed;
    ASSERT_TRUE(TriangulateQuality(SquareWithChord({0.2, 0.3}, {0.8, 0.6}, 1), forward));
    ASSERT_TRUE(TriangulateQuality(SquareWithChord({0.8, 0.6}, {0.2, 0.3}, 1), reversed));
    EXPECT_NEAR(CoveredLength(reversed, {0.2, 0.3}, {0.8, 0.6}, 1), std::hypot(0.6, 0.3), 1e-12);
    EXPECT_NEAR(TotalArea(reversed), 1.0, 1e-12);
}

TEST(TriangulateQualityTest, NoAngleBelowFifteenDegrees)
{
    TriangleOutput out;
    ASSERT_TRUE(TriangulateQuality(SquareWithChord({0.1, 0.5}, {0.9, 0.52}, 0), out));
    double smallest = 180;
    for (size_t t = 0; t < out.triangles.size(); t += 3) {
        const P v[3] = {PointOf(out, out.triangles[t]), PointOf(out, out.triangles[t + 1]),
                        PointOf(out, out.triangles[t + 2])};
        for (int k = 0; k < 3; ++k) {
            const P a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
            const double angle = std::atan2(std::fabs(Cross(a, b, c)),
                                            (b.x - a.x) * (c.x - a.x) + (b.y - a.y) * (c.y - a.y));
            smallest = std::min(smallest, angle * 180 / 3.141592653589793);
        }
    }
    EXPECT_GE(smallest, 15.0 - 1e-9);
}

TEST(TriangulateQualityTest, RepeatedPointStaysInOutputUnused)
{
    TriangleInput in = SquareWithChord({0.2, 0.3}, {0.8, 0.6}, 0);
    in.points.insert(in.points.end(), {0.2, 0.3});  // point 6 repeats point 4
    TriangleOutput out;
    ASSERT_TRUE(TriangulateQuality(in, out));
    ASSERT_GE(out.points.size(), 14u);
    EXPECT_EQ(out.points[12], 0.2);
    EXPECT_EQ(out.points[13], 0.3);
    EXPECT_EQ(std::count(out.triangles.begin(), out.triangles.end(), 6), 0);
    EXPECT_NEAR(TotalArea(out), 1.0, 1e-12);
}

TEST(TriangulateQualityTest, NearlyParallelSegmentStopsAtTheSteinerCap)
{
    // An outline edge 1e-5 above the border of a 1000-unit square refines without bound
    // unless the added points are capped.
    TriangleInput in;
    in.points = {0, 0, 1000, 0, 1000, 1000, 0, 1000, 10, 1e-5, 990, 1e-5};
    in.segments = {0, 1, 1, 2, 2, 3, 3, 0, 4, 5};
    in.segmentMarkers = {0, 0, 0, 0, 1};
    TriangleOutput out;
    ASSERT_TRUE(TriangulateQuality(in, out));
    EXPECT_LE(static_cast<long long>(out.points.size() / 2), 6 + TriangleSteinerCap(6));
    EXPECT_NEAR(TotalArea(out), 1e6, 1e-3);
}

TEST(TriangleSteinerCapTest, IsFourPerPointPlusAThousand)
{
    EXPECT_EQ(TriangleSteinerCap(0), 1000);
    EXPECT_EQ(TriangleSteinerCap(250), 2000);
}

struct RefusedCase {
    const char* name;
    TriangleInput in;
};

TEST(TriangulateQualityTest, RefusesInputTheLibraryDoesNotSurvive)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const RefusedCase cases[] = {
        {"no points", {}},
        {"two points", {{0, 0, 1, 1}, {}, {}}},
        {"all at one position", {{3, 4, 3, 4, 3, 4, 3, 4}, {0, 1}, {0}}},
        {"a NaN coordinate", {{0, 0, 1, 0, nan, 1}, {}, {}}},
        {"an infinite coordinate", {{0, 0, 1, 0, 0, inf}, {}, {}}},
        {"odd coordinate count", {{0, 0, 1, 0, 1}, {}, {}}},
        {"segment index out of range", {{0, 0, 1, 0, 0, 1}, {0, 3}, {0}}},
        {"negative segment index", {{0, 0, 1, 0, 0, 1}, {-1, 1}, {0}}},
        {"marker count differs", {{0, 0, 1, 0, 0, 1}, {0, 1}, {}}},
    };
    for (const RefusedCase& c : cases) {
        TriangleOutput out;
        out.points = {9, 9};
        EXPECT_FALSE(TriangleInputUsable(c.in)) << c.name;
        EXPECT_FALSE(TriangulateQuality(c.in, out)) << c.name;
        EXPECT_TRUE(out.points.empty() && out.triangles.empty()) << c.name;
    }
}

TEST(TriangulateQualityTest, TwoDistinctPositionsAmongRepeatsDoNotCrash)
{
    TriangleInput in;
    in.points = {0, 0, 0, 0, 5, 5, 5, 5};
    TriangleOutput out;
    EXPECT_TRUE(TriangulateQuality(in, out));
    EXPECT_TRUE(out.triangles.empty());
}

TEST(TriangulateQualityTest, CollinearPointsGiveNoTriangles)
{
    TriangleInput in;
    in.points = {0, 0, 1, 1, 2, 2, 3, 3};
    TriangleOutput out;
    EXPECT_TRUE(TriangulateQuality(in, out));
    EXPECT_TRUE(out.triangles.empty());
}

}  // namespace
