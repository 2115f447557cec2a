/*
 * Checks the advancing-front mesher, from single operations up to whole meshes. The fixture starts
 * a front over a flat, uniform field; a test either advances that front as it stands or empties it
 * and puts in vertices and triangles by hand, so that the next call meets one known situation. Fan
 * builds a vertex with a single open sector and leaves the sector's ends in fanA and fanB for the
 * checks that follow. The last group grows meshes over height grids and checks orientation, shared
 * edges, edge lengths and coverage instead of exact positions.
 */
#include "builder/mesher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "builder/sizing_field.h"
#include "builder/support/grid_fixture.h"
#include "builder/surface_builder.h"

namespace {

constexpr float kDeg = 3.1415927f / 180.0f;

Point2 Polar(float radius, float degrees) {
  return Point2(radius * std::cos(degrees * kDeg), radius * std::sin(degrees * kDeg));
}

// Half the cross product of the edges from p0: positive when the corners turn counter-clockwise,
// negative when they turn clockwise, zero when they lie on a line. (0,0), (1,0), (0,1) gives 0.5.
float SignedArea(const SurfaceBuilder& b, const FrontTriangle& t) {
  const Point2 p0 = b.front.vertices[t.i0].position;
  const Point2 p1 = b.front.vertices[t.i1].position;
  const Point2 p2 = b.front.vertices[t.i2].position;
  return 0.5f * ((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y));
}

// A uniform field F = step x identity over the square [origin, origin + n x cell], with an
// empty front whose centre is the plan origin.
class FrontFixture : public ::testing::Test {
 protected:
  void SetUp() override { Start(101, 1.0f, Point2(-50.0f, -50.0f), 1.0f); }
  // The failure setting is not part of the builder, so it is put back to 0 after each test, even
  // one that an ASSERT ended early.
  void TearDown() override { FailBuilderAllocationAt(0); }

  // Releases what the builder holds first, so a test can call this again for another square after
  // SetUp has already run.
  void Start(int n, float cell, Point2 origin, float step) {
    b.Release();
    SetHeightGrid(b, n, cell, origin, [](int, int) { return 0.0f; });
    SetUniformField(b, step, 1);
    ASSERT_TRUE(InitMeshFront(b));
  }

  // Resets the counts but keeps the arrays, so the capacity reached so far stays. The radius goes
  // back to 0 because growth refuses vertices much nearer than the radius already reached. The
  // failed flag is left as it is.
  void EmptyFront(Point2 centre) {
    b.front.vertexCount = 0;
    b.front.triangleCount = 0;
    b.front.firstOpen = 0;
    b.front.radius = 0.0f;
    b.centre = centre;
  }

  // v at p with a at angle 0 and b at angle alpha (degrees, counter-clockwise from a), both
  // one unit away, and a fan of triangles closing the rest of the turn from b round to a.
  int32_t Fan(Point2 p, float alpha, float radiusA = 1.0f, float radiusB = 1.0f) {
    const int32_t v = AddFrontVertex(b, p);
    const int32_t a = AddFrontVertex(b, p + Polar(radiusA, 0.0f));
    const int32_t first = AddFrontVertex(b, p + Polar(radiusB, alpha));
    const float rest = 360.0f - alpha;
    // Pieces of at most 90 degrees keep each closing triangle counter-clockwise. With alpha 120
    // the rest is 240, which makes 3 pieces with new vertices at 200 and 280 degrees; with alpha
    // 310 the rest is 50, and one triangle from b to a closes it.
    const int pieces = int(std::ceil(rest / 90.0f));
    int32_t prev = first;
    for (int k = 1; k < pieces; ++k) {
      const int32_t m = AddFrontVertex(b, p + Polar(1.0f, alpha + rest * k / pieces));
      AddFrontTriangle(b, v, prev, m, 1);
      prev = m;
    }
    // Ends on a, so the only gap left round v is the sector from a counter-clockwise to b.
    AddFrontTriangle(b, v, prev, a, 1);
    fanA = a;
    fanB = first;
    return v;
  }

  SurfaceBuilder b;
  // The two ends of the open sector made by the latest Fan call; a second call overwrites them.
  int32_t fanA = -1;
  int32_t fanB = -1;
};

TEST_F(FrontFixture, StartsWithAHexagonOfSixTrianglesAroundTheCentre) {
  // The square is 101 cells wide from -50, so its middle is -50 + 50.5 = 0.5, which a float holds
  // exactly.
  EXPECT_EQ(b.centre.x, 0.5f);
  EXPECT_EQ(b.centre.y, 0.5f);
  ASSERT_EQ(b.front.vertexCount, 7);
  ASSERT_EQ(b.front.triangleCount, 6);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(Distance(b.centre, b.front.vertices[k].position), 1.0f, 1e-6f);
    EXPECT_TRUE(b.front.vertices[k].open);
    const FrontTriangle& t = b.front.triangles[k - 1];
    EXPECT_EQ(t.i0, 0);
    EXPECT_EQ(t.i1, k);
    // The last triangle wraps round: k = 6 gives vertex 1 again.
    EXPECT_EQ(t.i2, k % 6 + 1);
    EXPECT_GT(SignedArea(b, t), 0.0f);
  }
  // The centre's fan is closed: choosing it only closes it.
  ASSERT_TRUE(AdvanceMeshFront(b));
  EXPECT_FALSE(b.front.vertices[0].open);
  EXPECT_EQ(b.front.vertexCount, 7);
  EXPECT_EQ(b.front.triangleCount, 6);
}

TEST_F(FrontFixture, FirstHexagonVertexGrownFillsItsTwoHundredFortyDegreeSector) {
  ASSERT_TRUE(AdvanceMeshFront(b));
  ASSERT_TRUE(AdvanceMeshFront(b));
  // The six vertices are equally far from the centre up to rounding, so the test looks up which
  // one was grown instead of assuming an index.
  int32_t v = -1;
  for (int k = 1; k <= 6; ++k)
    if (!b.front.vertices[k].open) v = k;
  ASSERT_GE(v, 1);
  // Two hexagon triangles already take 120 degrees of the turn round this vertex. The other 240
  // hold four triangles of 60 degrees with three new vertices between them: 7 + 3 vertices and 6 +
  // 4 triangles.
  ASSERT_EQ(b.front.vertexCount, 10);
  ASSERT_EQ(b.front.triangleCount, 10);
  const Point2 p = b.front.vertices[v].position;
  // Steps back by one within 1..6: v = 3 gives 2, and v = 1 wraps to 6.
  const int32_t a = (v + 4) % 6 + 1;  // the open sector starts at the previous hexagon vertex
  const Point2 toA = b.front.vertices[a].position - p;
  const float startAngle = std::atan2(toA.y, toA.x);
  for (int k = 1; k <= 3; ++k) {
    const Point2 q = b.front.vertices[6 + k].position;
    EXPECT_NEAR(Distance(p, q), 1.0f, 1e-5f);
    const Point2 expected = p + Polar(1.0f, startAngle / kDeg + 60.0f * k);
    EXPECT_NEAR(q.x, expected.x, 1e-5f);
    EXPECT_NEAR(q.y, expected.y, 1e-5f);
  }
  for (int t = 6; t < 10; ++t) {
    EXPECT_EQ(b.front.triangles[t].i0, v);
    EXPECT_GT(SignedArea(b, b.front.triangles[t]), 0.0f);
  }
}

// The whole growth in a uniform field: the regular triangular lattice of side 1, a manifold
// whose triangles all keep their counter-clockwise turn.
TEST_F(FrontFixture, UniformFieldGrowsTheRegularLatticeOverTheSquare) {
  Start(21, 1.0f, Point2(0.0f, 0.0f), 1.0f);
  while (AdvanceMeshFront(b)) {
  }
  // The loop also ends when an allocation fails, so this separates a finished mesh from one that
  // was cut short.
  ASSERT_FALSE(b.front.failed);
  // Counts each edge by direction. Two neighbours that turn the same way run along their shared
  // edge in opposite directions, so a count of 2 means an overlap or a flipped triangle.
  std::map<std::pair<int, int>, int> directed;
  for (int32_t i = 0; i < b.front.triangleCount; ++i) {
    const FrontTriangle& t = b.front.triangles[i];
    // An equilateral triangle of side 1 has area 0.433; the tolerance leaves room for rounding
    // that builds up from vertex to vertex.
    EXPECT_NEAR(SignedArea(b, t), std::sqrt(3.0f) / 4.0f, 2e-3f) << "triangle " << i;
    const int32_t v[3] = {t.i0, t.i1, t.i2};
    for (int e = 0; e < 3; ++e) {
      const Point2 p = b.front.vertices[v[e]].position;
      const Point2 q = b.front.vertices[v[(e + 1) % 3]].position;
      EXPECT_NEAR(Distance(p, q), 1.0f, 2e-3f);
      ++directed[{v[e], v[(e + 1) % 3]}];
    }
  }
  for (const auto& [edge, count] : directed)
    EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;

  // Every point of the square, one step in from its edges, lies in some triangle.
  int uncovered = 0;
  for (float y = 1.0f; y <= 20.0f; y += 0.37f)
    for (float x = 1.0f; x <= 20.0f; x += 0.37f) {
      bool inside = false;
      for (int32_t i = 0; i < b.front.triangleCount && !inside; ++i) {
        const FrontTriangle& t = b.front.triangles[i];
        const Point2 p[3] = {b.front.vertices[t.i0].position, b.front.vertices[t.i1].position,
                             b.front.vertices[t.i2].position};
        bool all = true;
        for (int e = 0; e < 3; ++e) {
          const Point2 d = p[(e + 1) % 3] - p[e];
          // The point is inside when it lies to the left of all three directed edges. The small
          // negative limit lets a point on a shared edge count despite rounding.
          if (d.x * (y - p[e].y) - d.y * (x - p[e].x) < -1e-4f) all = false;
        }
        inside = all;
      }
      if (!inside) ++uncovered;
    }
  EXPECT_EQ(uncovered, 0);
}

// One row of the sector table. Where the sector is filled, newVertices is one less than
// newTriangles; where the ends merge, the test returns before it reads newVertices.
struct SectorCase {
  const char* name;
  float alpha;  // degrees
  int newVertices;
  int newTriangles;  // -1: the ends merge
};

class SectorTable : public FrontFixture, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(SectorTable, FillsTheSectorInSixtyDegreeSteps) {
  const SectorCase& c = GetParam();
  EmptyFront(Point2(0.0f, 0.0f));
  const int32_t v = Fan(Point2(0.0f, 0.0f), c.alpha);
  const int32_t vertices = b.front.vertexCount;
  const int32_t triangles = b.front.triangleCount;
  const Point2 pa = b.front.vertices[fanA].position;
  const Point2 pb = b.front.vertices[fanB].position;
  // GrowFrontVertex is called directly here, without AdvanceMeshFront, so the test closes v
  // itself.
  b.front.vertices[v].open = false;
  ASSERT_TRUE(GrowFrontVertex(b, v));
  // A merge adds nothing: a moves to the midpoint of the two ends, b is closed, and triangles that
  // named b are rewritten to name a.
  if (c.newTriangles < 0) {
    EXPECT_EQ(b.front.vertexCount, vertices);
    EXPECT_EQ(b.front.triangleCount, triangles);
    const Point2 mid = (pa + pb) * 0.5f;
    EXPECT_EQ(b.front.vertices[fanA].position.x, mid.x);
    EXPECT_EQ(b.front.vertices[fanA].position.y, mid.y);
    EXPECT_FALSE(b.front.vertices[fanB].open);
    // The fan's triangle that used b now uses a.
    EXPECT_EQ(b.front.triangles[0].i1, fanA);
    return;
  }
  ASSERT_EQ(b.front.vertexCount, vertices + c.newVertices);
  ASSERT_EQ(b.front.triangleCount, triangles + c.newTriangles);
  const int n = c.newTriangles;
  for (int k = 1; k < n; ++k) {
    const Point2 q = b.front.vertices[vertices + k - 1].position;
    // The new vertices split the sector evenly, not at exactly 60 degrees: 160 degrees in 3
    // triangles puts them at 53.3 and 106.7.
    const Point2 expected = Polar(1.0f, c.alpha * k / n);
    EXPECT_NEAR(q.x, expected.x, 1e-5f) << "vertex " << k;
    EXPECT_NEAR(q.y, expected.y, 1e-5f) << "vertex " << k;
  }
  // The new triangles form a chain from a to b. For 100 degrees they are (v, a, new) and (v, new,
  // b); with a single triangle both conditions hold at once and it is (v, a, b).
  for (int k = 0; k < n; ++k) {
    const FrontTriangle& t = b.front.triangles[triangles + k];
    EXPECT_EQ(t.i0, v);
    EXPECT_EQ(t.i1, k == 0 ? fanA : vertices + k - 1);
    EXPECT_EQ(t.i2, k == n - 1 ? fanB : vertices + k);
    EXPECT_GT(SignedArea(b, t), 0.0f);
  }
  int32_t a = -1, bb = -1;
  EXPECT_FALSE(FindOpenGap(b, v, a, bb)) << "the fan of v is closed";
}

// The filled rows have alpha / 60 triangles, rounded to the nearest whole number: 45 gives 1, 100
// gives 2, 280 gives 5. The ends merge at 20 degrees, where the sector is too narrow, and at 310,
// where only 50 degrees are left on the other side.
INSTANTIATE_TEST_SUITE_P(Angles, SectorTable,
                         ::testing::Values(SectorCase{"NarrowMerges", 20.0f, 0, -1},
                                           SectorCase{"OneTriangle", 45.0f, 0, 1},
                                           SectorCase{"OneVertex", 100.0f, 1, 2},
                                           SectorCase{"TwoVertices", 160.0f, 2, 3},
                                           SectorCase{"ThreeVertices", 220.0f, 3, 4},
                                           SectorCase{"FourVertices", 280.0f, 4, 5},
                                           SectorCase{"OverlapMerges", 310.0f, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrontFixture, FarNeighboursArePulledInAndNearOnesStay) {
  EmptyFront(Point2(0.0f, 0.0f));
  const int32_t v = Fan(Point2(0.0f, 0.0f), 120.0f, 1.0f, 2.0f);
  ASSERT_TRUE(GrowFrontVertex(b, v));
  const Point2 pb = b.front.vertices[fanB].position;
  // With a step of 1, the end at distance 2 comes in to 1.6 along its own direction, while the end
  // at distance 1 keeps its exact position.
  EXPECT_NEAR(Distance(Point2(0, 0), pb), 1.6f, 1e-6f);
  EXPECT_NEAR(std::atan2(pb.y, pb.x), 120.0f * kDeg, 1e-6f);
  // v is also the front's centre, so the stored distance of the moved vertex has to become 1.6
  // too.
  EXPECT_NEAR(b.front.vertices[fanB].distance, 1.6f, 1e-6f);
  EXPECT_EQ(b.front.vertices[fanA].position.x, 1.0f);
  EXPECT_EQ(b.front.vertices[fanA].position.y, 0.0f);
}

TEST_F(FrontFixture, SectorEndOnTheVertexClosesItWithoutGrowing) {
  EmptyFront(Point2(0.0f, 0.0f));
  const int32_t v = Fan(Point2(0.0f, 0.0f), 120.0f);
  // Puts a exactly on v, which leaves the sector's first side without length or direction, so no
  // angle can be measured from it.
  b.front.vertices[fanA].position = Point2(0.0f, 0.0f);
  const int32_t vertices = b.front.vertexCount;
  const int32_t triangles = b.front.triangleCount;
  EXPECT_FALSE(GrowFrontVertex(b, v));
  EXPECT_EQ(b.front.vertexCount, vertices);
  EXPECT_EQ(b.front.triangleCount, triangles);
}

TEST_F(FrontFixture, VerticesOutsideTheSquareAreNotGrownAndOnesOnItsEdgeAre) {
  Start(11, 1.0f, Point2(0.0f, 0.0f), 1.0f);
  EmptyFront(Point2(5.0f, 5.0f));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The square runs from 0 to 11 in x and y. Ordered comparisons with NaN are false, so a range
  // check that only looks for values beyond the limits would let the third point through.
  for (Point2 p : {Point2(11.01f, 5.0f), Point2(5.0f, -0.01f), Point2(nan, 5.0f)}) {
    const int32_t v = Fan(p, 120.0f);
    const int32_t triangles = b.front.triangleCount;
    EXPECT_FALSE(GrowFrontVertex(b, v)) << p.x << ", " << p.y;
    EXPECT_EQ(b.front.triangleCount, triangles);
  }
  for (Point2 p : {Point2(11.0f, 5.0f), Point2(0.0f, 0.0f), Point2(11.0f, 11.0f)}) {
    const int32_t v = Fan(p, 120.0f);
    const int32_t triangles = b.front.triangleCount;
    EXPECT_TRUE(GrowFrontVertex(b, v)) << p.x << ", " << p.y;
    // A sector of 120 degrees takes two triangles, whether or not its neighbours lie beyond the
    // edge of the square.
    EXPECT_EQ(b.front.triangleCount, triangles + 2);
  }
}

TEST_F(FrontFixture, NearestOpenVertexGoesFirstWithTheLowerIndexOnTies) {
  EmptyFront(Point2(0.0f, 0.0f));
  AddFrontVertex(b, Point2(2.5f, 0.0f));
  AddFrontVertex(b, Point2(0.0f, 1.0f));
  AddFrontVertex(b, Point2(1.0f, 0.0f));
  AddFrontVertex(b, Point2(-1.0f, 0.0f));
  std::vector<int> order;
  // These vertices have no triangles, so advancing only closes them, and each round adds the newly
  // closed index to the order. Indices 1, 2 and 3 tie at distance 1; index 0 lies at 2.5 and comes
  // last.
  while (AdvanceMeshFront(b)) {
    for (int i = 0; i < b.front.vertexCount; ++i)
      if (!b.front.vertices[i].open && std::find(order.begin(), order.end(), i) == order.end())
        order.push_back(i);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0}));
  // With no open vertex left the radius becomes 1e30, and firstOpen ends one past the last vertex.
  EXPECT_EQ(b.front.radius, 1e30f);
  EXPECT_EQ(b.front.firstOpen, 4);
}

TEST_F(FrontFixture, GrowthStopsForGoodBelowTwoThirdsOfTheFrontRadius) {
  EmptyFront(Point2(0.0f, 0.0f));
  AddFrontVertex(b, Point2(3.0f, 0.0f));
  ASSERT_TRUE(AdvanceMeshFront(b));
  EXPECT_EQ(b.front.radius, 3.0f);
  // The limit is 3 x 2/3 = 2, so an open vertex at 1.9 ends the growth. The radius stays at 3, so
  // another call would meet the same limit.
  AddFrontVertex(b, Point2(0.0f, 1.9f));
  EXPECT_FALSE(AdvanceMeshFront(b));
  EXPECT_TRUE(b.front.vertices[1].open);
  EXPECT_EQ(b.front.radius, 3.0f);
}

TEST_F(FrontFixture, ArraysGrowByHalfAndKeepTheirRecords) {
  EmptyFront(Point2(0.0f, 0.0f));
  for (int i = 0; i < 226; ++i) ASSERT_EQ(AddFrontVertex(b, Point2(float(i), 1.0f)), i);
  // Capacity starts at 100 and grows by half, rounded down: 150, 225, 337. The 226th vertex is the
  // first to need the third step, and the 101st triangle the first to need 150.
  EXPECT_EQ(b.front.vertices.size(), 337);
  for (int i = 0; i < 226; ++i) EXPECT_EQ(b.front.vertices[i].position.x, float(i));
  for (int i = 0; i < 101; ++i) ASSERT_TRUE(AddFrontTriangle(b, i, i + 1, i + 2, 1));
  EXPECT_EQ(b.front.triangles.size(), 150);
  EXPECT_EQ(b.front.triangles[100].i0, 100);
}

TEST_F(FrontFixture, FailedGrowthStopsTheFrontAndKeepsWhatItHeld) {
  EmptyFront(Point2(0.0f, 0.0f));
  for (int i = 0; i < 100; ++i) AddFrontVertex(b, Point2(float(i), 0.0f));
  // The 100 vertices fill the starting capacity exactly, so the next one has to allocate, and that
  // allocation is made to fail.
  FailBuilderAllocationAt(1);
  EXPECT_EQ(AddFrontVertex(b, Point2(0.0f, 0.0f)), -1);
  FailBuilderAllocationAt(0);
  EXPECT_TRUE(b.front.failed);
  EXPECT_EQ(b.front.vertexCount, 100);
  EXPECT_EQ(b.front.vertices[99].position.x, 99.0f);
  // Open vertices remain, but a failed front no longer advances.
  EXPECT_FALSE(AdvanceMeshFront(b));
}

TEST_F(FrontFixture, EighteenthTriangleIsStoredButNotRecordedWithTheVertex) {
  EmptyFront(Point2(0.0f, 0.0f));
  for (int i = 0; i < 20; ++i) AddFrontVertex(b, Polar(1.0f, i * 18.0f));
  for (int i = 1; i <= 18; ++i) AddFrontTriangle(b, 0, i, i + 1, 1);
  EXPECT_EQ(b.front.triangleCount, 18);
  // A vertex lists at most 17 triangles. Vertex 0 is in all 18 and lists 0 to 16; vertex 19 is
  // only in the last and still lists it, since the limit counts for each vertex separately.
  EXPECT_EQ(b.front.vertices[0].incidentCount, 17);
  EXPECT_EQ(b.front.vertices[0].incident[16], 16);
  EXPECT_EQ(b.front.vertices[19].incidentCount, 1);
  EXPECT_EQ(b.front.vertices[19].incident[0], 17);
}

TEST(FrontTriangleOps, CyclicNeighboursAndReplacement) {
  FrontTriangle t{4, 7, 9, 1};
  EXPECT_EQ(PrevVertex(t, 4), 9);
  EXPECT_EQ(NextVertex(t, 4), 7);
  EXPECT_EQ(PrevVertex(t, 9), 7);
  EXPECT_EQ(NextVertex(t, 9), 4);
  // A vertex that is not a corner of the triangle gives -1.
  EXPECT_EQ(PrevVertex(t, 5), -1);
  EXPECT_EQ(NextVertex(t, 5), -1);
  ReplaceVertex(t, 7, 2);
  EXPECT_EQ(t.i1, 2);
  // Only the first matching corner is replaced, even when the index occurs twice.
  FrontTriangle twice{3, 3, 5, 1};
  ReplaceVertex(twice, 3, 8);
  EXPECT_EQ(twice.i0, 8);
  EXPECT_EQ(twice.i1, 3);
}

struct VoteCase {
  int across01, across12, across20;  // 0: no neighbour there
  int expected;
};

class VoteTable : public FrontFixture, public ::testing::WithParamInterface<VoteCase> {};

TEST_P(VoteTable, TakesTheIdThatTwoEdgeNeighboursShare) {
  const VoteCase& c = GetParam();
  EmptyFront(Point2(0.0f, 0.0f));
  for (Point2 p :
       {Point2(0, 0), Point2(1, 0), Point2(0, 1), Point2(1, -1), Point2(1, 1), Point2(-1, 0)})
    AddFrontVertex(b, p);
  // The triangle under test starts with id 9, so an expected 9 means that it kept its own id. Each
  // neighbour below runs along the shared edge in the opposite direction.
  AddFrontTriangle(b, 0, 1, 2, 9);
  if (c.across01) AddFrontTriangle(b, 1, 0, 3, c.across01);
  if (c.across12) AddFrontTriangle(b, 2, 1, 4, c.across12);
  if (c.across20) AddFrontTriangle(b, 0, 2, 5, c.across20);
  VoteTriangleIds(b);
  EXPECT_EQ(b.front.triangles[0].id, c.expected);
}

// Two equal neighbours decide, whichever edges they lie across and even when the third is absent.
// Three different ids, or a single neighbour, change nothing.
INSTANTIATE_TEST_SUITE_P(Ids, VoteTable,
                         ::testing::Values(VoteCase{3, 3, 5, 3}, VoteCase{3, 5, 3, 3},
                                           VoteCase{5, 3, 3, 3}, VoteCase{3, 5, 7, 9},
                                           VoteCase{0, 4, 4, 4}, VoteCase{0, 0, 4, 9}));

TEST_F(FrontFixture, VotesSeeIdsChangedEarlierInTheSamePass) {
  // Two triangles that share an edge, each also bordered by one triangle of id 6: the first
  // changes to 6 and the second then sees two neighbours of 6.
  EmptyFront(Point2(0.0f, 0.0f));
  for (Point2 p : {Point2(0, 0), Point2(1, 0), Point2(0, 1), Point2(1, 1), Point2(0, -1),
                   Point2(2, 1), Point2(-1, 0)})
    AddFrontVertex(b, p);
  AddFrontTriangle(b, 0, 1, 2, 2);  // t0
  AddFrontTriangle(b, 2, 1, 3, 2);  // t1, across t0's edge 1-2
  AddFrontTriangle(b, 1, 0, 4, 6);  // across t0's edge 0-1
  AddFrontTriangle(b, 0, 2, 6, 6);  // across t0's edge 2-0
  AddFrontTriangle(b, 3, 1, 5, 6);  // across t1's edge 1-3
  // t0 sees 2, 6 and 6 and becomes 6. If the votes used the ids from before the pass, t1 would see
  // one 2 and one 6 and stay at 2.
  VoteTriangleIds(b);
  EXPECT_EQ(b.front.triangles[0].id, 6);
  EXPECT_EQ(b.front.triangles[1].id, 6);
}

}  // namespace

namespace {

// Tries each triangle in turn with the left-of-every-edge test, so it relies on the triangles
// being counter-clockwise. Points on an edge count as covered.
bool Covered(const SurfaceBuilder& b, float x, float y) {
  for (int32_t i = 0; i < b.front.triangleCount; ++i) {
    const FrontTriangle& t = b.front.triangles[i];
    const Point2 p[3] = {b.front.vertices[t.i0].position, b.front.vertices[t.i1].position,
                         b.front.vertices[t.i2].position};
    bool inside = true;
    for (int e = 0; e < 3 && inside; ++e) {
      const Point2 d = p[(e + 1) % 3] - p[e];
      inside = d.x * (y - p[e].y) - d.y * (x - p[e].x) >= -1e-4f;
    }
    if (inside) return true;
  }
  return false;
}

// One grid of n x n heights; the height function takes grid indices, not plan positions.
struct FieldCase {
  const char* name;
  int n;
  std::function<float(int, int)> height;
};

class MesherOverField : public ::testing::TestWithParam<FieldCase> {};

// The sizing field of a real grid: the growth completes with a manifold of counter-clockwise
// triangles over the square whose edges are about one lattice step of the field long.
TEST_P(MesherOverField, GrowsAConsistentManifoldThatCoversTheSquareAtTheFieldsSteps) {
  const FieldCase& c = GetParam();
  SurfaceBuilder b;
  SetHeightGrid(b, c.n, 1.0f, Point2(-7.0f, 3.0f), c.height);
  SetUniformField(b, 1.0f, 1);
  ASSERT_TRUE(BuildDistortionField(b));
  ASSERT_TRUE(InitMeshFront(b));
  while (AdvanceMeshFront(b)) {
  }
  // A front that stopped early, by the two-thirds rule or a failed allocation, would not end with
  // this radius.
  EXPECT_EQ(b.front.radius, 1e30f) << "every vertex was grown";
  std::map<std::pair<int, int>, int> directed;
  for (int32_t i = 0; i < b.front.triangleCount; ++i) {
    const FrontTriangle& t = b.front.triangles[i];
    EXPECT_GT(SignedArea(b, t), 0.0f) << "triangle " << i;
    const int32_t v[3] = {t.i0, t.i1, t.i2};
    for (int e = 0; e < 3; ++e) {
      EXPECT_EQ(++directed[std::make_pair(v[e], v[(e + 1) % 3])], 1);
      const Point2 p = b.front.vertices[v[e]].position;
      const Point2 q = b.front.vertices[v[(e + 1) % 3]].position;
      CellMetric f;
      int id = 0;
      MetricAt(b, (p + q) * 0.5f, f, id);
      // The inverse of the metric at the edge's midpoint turns the plan edge into lattice steps:
      // where the field is 2 x identity, an edge 2 long measures 1. The steps vary over the grid,
      // so lengths from half to double are accepted.
      const Point2 step = Apply2x2(Inverse2x2(f), q - p);
      const float lattice = std::sqrt(step.x * step.x + step.y * step.y);
      EXPECT_GT(lattice, 0.5f);
      EXPECT_LT(lattice, 2.0f);
    }
  }
  const float w = float(c.n) * b.cell;
  // Leaves out a tenth of the width on each side, where the mesh border may run: for 33 cells the
  // samples lie between 3.3 and 29.7 from the origin.
  const float margin = w * 0.1f;
  for (float y = margin; y <= w - margin; y += w / 41.0f)
    for (float x = margin; x <= w - margin; x += w / 41.0f)
      EXPECT_TRUE(Covered(b, b.origin.x + x, b.origin.y + y)) << x << ", " << y;
}

// The bowl's lowest point is at index 32, the middle of its 65 points. The names become part of
// the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Grids, MesherOverField,
    ::testing::Values(
        FieldCase{"Flat", 33, [](int, int) { return 0.0f; }},
        FieldCase{
            "Bowl", 65,
            [](int x, int y) { return 0.02f * float((x - 32) * (x - 32) + (y - 32) * (y - 32)); }},
        FieldCase{"Waves", 65,
                  [](int x, int y) { return 5.0f * std::sin(0.2f * x) * std::cos(0.15f * y); }},
        FieldCase{"LongWaves", 129,
                  [](int x, int y) { return 10.0f * std::sin(0.1f * x) * std::cos(0.15f * y); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
