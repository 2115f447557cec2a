/*
 * Tests the mapping pass on flat grids whose results can be worked out by hand. Apply() reads the
 * terrain's parameters, writes a global mapping, black or white vertex colours on channel 0 and
 * the zone strips into the mesh, and fills the outlines. Tests pick faces by their centres and
 * compare map values with a formula in the corner positions. Within a strip, x is the distance
 * walked and y the distance to the right of travel, both scaled by 2 / width, while the separate
 * outline value sets how far the band reaches. The later tests feed in values, splines and
 * transforms that the mapping cannot use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "terrain/uvw_zone_fixture.h"

namespace {

using UVWZonesTest = UVWZoneScene;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The default suits values of around ten; callers that scale positions by a thousand or more pass
// a wider tolerance, because float rounding grows with the value.
void ExpectNear(const Point3& a, const Point3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Tests a band along X, where hz is half its breadth. For a band along Y, callers swap the
// coordinates of the centre. Centres of grid triangles lie a third or two thirds into a square, so
// the strict comparisons never meet a centre on an integer bound.
bool InBand(const Point2& c, float x0, float x1, float y, float hz) {
  return c.x > x0 && c.x < x1 && std::fabs(c.y - y) < hz;
}

// --- global mapping and colours ---------------------------------------------------------------

TEST_F(UVWZonesTest, GlobalMappingTilesByWidthAndTurnsByTheAngle) {
  // The scale is 1 / width, with the width held to at least 0.001. Width 10 sends (2, 1) to (0.2,
  // 0.1), and a further 90 degrees gives (-0.1, 0.2). Width 0 counts as 0.001, hence the factor
  // 1000. For 1e-39 the reciprocal would exceed the largest float and become infinite.
  struct Case {
    float width, degrees;
    Point3 (*expected)(const Point3&);
  } cases[] = {
      {10.0f, 0.0f, [](const Point3& p) { return Point3(p.x / 10, p.y / 10, 0); }},
      {0.0f, 0.0f, [](const Point3& p) { return Point3(1000 * p.x, 1000 * p.y, 0); }},
      // So small that its tiles would not be finite.
      {1e-39f, 0.0f, [](const Point3& p) { return Point3(1000 * p.x, 1000 * p.y, 0); }},
      // A quarter turn counter-clockwise: (1, 0) goes to (0, 1).
      {10.0f, 90.0f, [](const Point3& p) { return Point3(-p.y / 10, p.x / 10, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    SetGlobal(1, c.width, c.degrees);
    Mesh m = Grid(-2, -2, 4, 4);
    Apply(m);
    ASSERT_TRUE(m.mapSupport(1));
    for (int f = 0; f < m.getNumFaces(); ++f)
      for (int k = 0; k < 3; ++k)
        ExpectNear(MapValue(m, 1, f, k), c.expected(Corner(m, f, k)), 2e-3f);
  }
}

TEST_F(UVWZonesTest, VerticesOnMaterialBoundariesTurnBlack) {
  Mesh m = Grid(0, 0, 8, 4);
  for (int f = 0; f < m.getNumFaces(); ++f)
    if (Centre(m, f).x > 4.0f) m.faces[f].setMatID(1);
  Apply(m);
  ASSERT_TRUE(m.mapSupport(0));
  for (int f = 0; f < m.getNumFaces(); ++f) {
    for (int k = 0; k < 3; ++k) {
      // The materials meet along x = 4, so the vertices there belong to edges with a different
      // material on either side. Grid positions are whole numbers, which a float holds exactly, so
      // == is reliable.
      const Point3 expected = Corner(m, f, k).x == 4.0f ? Point3() : Point3(1, 1, 1);
      EXPECT_EQ(MapValue(m, 0, f, k), expected) << f << " " << k;
    }
  }
}

TEST_F(UVWZonesTest, FacesTouchingOnlyAtACornerAndSingleMaterialsStayWhite) {
  // Two triangles of different materials sharing vertex 0 and no edge.
  Mesh bow;
  bow.setNumVerts(5);
  bow.setVert(0, 0, 0, 0);
  bow.setVert(1, 1, 0, 0);
  bow.setVert(2, 0, 1, 0);
  bow.setVert(3, -1, 0, 0);
  bow.setVert(4, 0, -1, 0);
  bow.setNumFaces(2);
  bow.faces[0].setVerts(0, 1, 2);
  bow.faces[1].setVerts(0, 3, 4);
  bow.faces[1].setMatID(3);
  Mesh single = Grid(0, 0, 4, 4);
  // The first mesh has two materials but no edge between them, the second has plenty of edges but
  // one material. Neither gives a boundary, and an open border does not count as one.
  for (Mesh* m : {&bow, &single}) {
    Apply(*m);
    for (int v = 0; v < m->getNumMapVerts(0); ++v) EXPECT_EQ(m->mapVerts(0)[v], Point3(1, 1, 1));
  }
}

TEST_F(UVWZonesTest, BorderEdgesLoseTheirSelectionAndInnerEdgesKeepIt) {
  Mesh m = Grid(0, 0, 2, 2);
  m.edgeSel.SetSize(3 * m.getNumFaces());
  // Face 0 runs (0,0) -> (1,0) -> (1,1): side 0 lies on the border, side 2 is the diagonal
  // that face 1 shares as its side 0.
  m.edgeSel.Set(0);
  m.edgeSel.Set(2);
  m.edgeSel.Set(3);
  Apply(m);
  ASSERT_EQ(m.edgeSel.GetSize(), 3 * m.getNumFaces());
  // Side k of face f is entry 3 * f + k, so an inner edge has one entry in each of its two faces.
  // Entries 2 and 3 are the two sides of the same diagonal, and both must survive.
  for (int e = 0; e < 3 * m.getNumFaces(); ++e) EXPECT_EQ(m.edgeSel[e] != 0, e == 2 || e == 3) << e;
}

// --- strips ------------------------------------------------------------------------------------

TEST_F(UVWZonesTest, StraightZoneTakesTheFacesOfItsBandAndMapsAlongAndAcross) {
  AddZone(0, {{{0, 0, 0}, {10, 0, 0}}}, false, 2, 2.0f, 2.0f);
  Mesh m = Field();
  Apply(m);
  ASSERT_TRUE(m.mapSupport(2));
  int taken = 0;
  for (int f = 0; f < m.getNumFaces(); ++f) {
    const bool in = InBand(Centre(m, f), 0, 10, 0, 1);
    taken += in;
    EXPECT_EQ(Selected(m, f), in) << f;
    for (int k = 0; k < 3; ++k) {
      const Point3 p = Corner(m, f, k);
      // With width 2 the scale 2 / width is 1, so map values equal distances: travel is +X, its
      // right-hand side is -Y, and (4, 1) maps to (4, -1). Faces outside the band hold zero on the
      // zone's channel.
      ExpectNear(MapValue(m, 2, f, k), in ? Point3(p.x, -p.y, 0) : Point3());
    }
  }
  EXPECT_EQ(taken, 40);
}

TEST_F(UVWZonesTest, XCarriesOnAlongThePolylineAndStartsAgainOnTheNext) {
  AddZone(0, {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {{0, 6, 0}, {4, 6, 0}}}, false, 2, 2.0f, 2.0f);
  Mesh m = Field();
  Apply(m);
  int checked = 0;
  for (int f = 0; f < m.getNumFaces(); ++f) {
    const Point2 c = Centre(m, f);
    for (int k = 0; k < 3; ++k) {
      const Point3 p = Corner(m, f, k);
      // Swapped coordinates test the band around x = 10. The range from 2 to 9 keeps clear of the
      // turn at (10, 0), where the strip ends on a slanted edge. For example, (11, 4) maps to (14,
      // 1).
      if (InBand(Point2(c.y, c.x), 2, 9, 10, 1)) {
        // Second segment, (10, 0) -> (10, 10), after s = 10.
        ExpectNear(MapValue(m, 2, f, k), Point3(10 + p.y, p.x - 10, 0));
        ++checked;
      } else if (InBand(c, 0.5f, 3.5f, 6, 1)) {
        // The second polyline starts at 0 again.
        ExpectNear(MapValue(m, 2, f, k), Point3(p.x, 6 - p.y, 0));
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

TEST_F(UVWZonesTest, ZoneAngleTurnsEachSegmentAboutItsStartSoXNoLongerJoins) {
  AddZone(0, {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}}, false, 2, 2.0f, 2.0f, 90.0f);
  Mesh m = Field();
  Apply(m);
  int first = 0, second = 0;
  for (int f = 0; f < m.getNumFaces(); ++f) {
    const Point2 c = Centre(m, f);
    const bool onFirst = InBand(c, 1, 8, 0, 1);
    const bool onSecond = InBand(Point2(c.y, c.x), 2, 9, 10, 1);
    if (!onFirst && !onSecond) continue;
    first += onFirst;
    second += onSecond;
    for (int k = 0; k < 3; ++k) {
      const Point3 p = Corner(m, f, k);
      // Along and across (x, -y) turned a quarter counter-clockwise about (0, 0); the
      // second segment's (y, x - 10) turned about (10, 0), then moved on by s = 10.
      const Point3 expected = onFirst ? Point3(p.y, p.x, 0) : Point3(20 - p.x, p.y, 0);
      // At the joint (10, 0) the first segment gives (0, 10) and the second (10, 0). With no angle
      // both would give (10, 0).
      ExpectNear(MapValue(m, 2, f, k), expected);
    }
  }
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
}

TEST_F(UVWZonesTest, ClosedPolylineMapsItsClosingSegmentAndAnOpenOneDoesNot) {
  const std::vector<Point3> square = {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}};
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed);
    // Writes to the same slot again, so the second pass replaces the open zone with the closed
    // one.
    AddZone(0, {square}, closed, 2, 2.0f, 2.0f);
    Mesh m = Field();
    Apply(m);
    for (int f = 0; f < m.getNumFaces(); ++f) {
      const Point2 c = Centre(m, f);
      // Along the closing side, (0, 6) -> (0, 0), away from its corners.
      if (!(std::fabs(c.x) < 1 && c.y > 2 && c.y < 4)) continue;
      EXPECT_EQ(Selected(m, f), closed) << f;
      for (int k = 0; k < 3; ++k) {
        const Point3 p = Corner(m, f, k);
        // s = 18 at (0, 6); travel is -Y and the right-hand side is -X.
        const Point3 expected = closed ? Point3(18 + 6 - p.y, -p.x, 0) : Point3();
        // The three earlier sides of 6 add up to 18, so the corner (1, 3) maps to (21, -1).
        ExpectNear(MapValue(m, 2, f, k), expected);
      }
    }
  }
}

TEST_F(UVWZonesTest, HairpinSegmentQuadIsARectangleNotABowTie) {
  AddZone(0, {{{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}}, false, 2, 2.0f, 2.0f);
  Mesh m = Field();
  Apply(m);
  for (int f = 0; f < m.getNumFaces(); ++f) {
    // The corner directions at the first segment's two ends are opposite, (0, -1) and (0, 1).
    // Joined as they are, the quad would cross itself and miss part of the band; with the signs
    // aligned it covers all of it.
    const bool in = InBand(Centre(m, f), 0, 10, 0, 1);
    EXPECT_EQ(Selected(m, f), in) << f;
    if (!in) continue;
    for (int k = 0; k < 3; ++k) {
      const Point3 p = Corner(m, f, k);
      // The way back covers the same faces but finds them taken. Had it mapped them again, the
      // values would be (20 - x, y).
      ExpectNear(MapValue(m, 2, f, k), Point3(p.x, -p.y, 0));
    }
  }
  // The outlines keep each point's own corner direction: no sign alignment there.
  ASSERT_EQ(outlines.numLines, 4);
  ASSERT_EQ(outlines[0].numPts, 3);
  EXPECT_EQ(outlines[0][0].p, Point3(0, -1, 0));
  EXPECT_EQ(outlines[0][1].p, Point3(10, 1, 0));
  EXPECT_EQ(outlines[0][2].p, Point3(0, 1, 0));
}

TEST_F(UVWZonesTest, OverlappingBandsGiveTheFacesToTheLowerSlotWhateverTheChannels) {
  for (int second : {2, 3}) {
    SCOPED_TRACE(second);
    AddZone(0, {{{0, 0, 0}, {10, 0, 0}}}, false, 2, 2.0f, 2.0f);
    AddZone(1, {{{0, 0.5f, 0}, {10, 0.5f, 0}}}, false, second, 2.0f, 2.0f);
    Mesh m = Field();
    Apply(m);
    for (int f = 0; f < m.getNumFaces(); ++f) {
      const Point2 c = Centre(m, f);
      const bool first = InBand(c, 0, 10, 0, 1);
      // The second band reaches from y = -0.5 to 1.5, and a face goes by its centre. In the row of
      // squares from y = 1 to 2, the triangles centred at y = 1.333 are taken and those at 1.667
      // are not.
      const bool later = !first && InBand(c, 0, 10, 0.5f, 1);
      for (int k = 0; k < 3; ++k) {
        const Point3 p = Corner(m, f, k);
        const Point3 own = first ? Point3(p.x, -p.y, 0) : Point3();
        const Point3 other = later ? Point3(p.x, 0.5f - p.y, 0) : Point3();
        if (second == 2) {
          ExpectNear(MapValue(m, 2, f, k), first ? own : other);
        } else {
          // On separate channels, a face taken by the first zone stays zero on the second zone's
          // channel, even where both bands cover it.
          ExpectNear(MapValue(m, 2, f, k), own);
          ExpectNear(MapValue(m, 3, f, k), other);
        }
      }
    }
  }
}

TEST_F(UVWZonesTest, TwoZonesOnOneChannelEachKeepTheirFaces) {
  AddZone(0, {{{0, 0, 0}, {10, 0, 0}}}, false, 2, 2.0f, 2.0f);
  AddZone(1, {{{0, 6, 0}, {10, 6, 0}}}, false, 2, 4.0f, 2.0f);
  Mesh m = Field();
  Apply(m);
  for (int f = 0; f < m.getNumFaces(); ++f) {
    const Point2 c = Centre(m, f);
    for (int k = 0; k < 3; ++k) {
      const Point3 p = Corner(m, f, k);
      if (InBand(c, 0, 10, 0, 1)) ExpectNear(MapValue(m, 2, f, k), Point3(p.x, -p.y, 0));
      // Width 4 halves the values, so (4, 5) maps to (2, 0.5), while the band keeps its
      // half-breadth of 1 from the outline value. The first zone's values must survive the second
      // zone's work on the shared channel.
      if (InBand(c, 0, 10, 6, 1))
        ExpectNear(MapValue(m, 2, f, k), Point3(p.x / 2, (6 - p.y) / 2, 0));
    }
  }
}

TEST_F(UVWZonesTest, ZoneOnTheGlobalChannelResetsTheFacesItDidNotTake) {
  SetGlobal(1, 10.0f, 0.0f);
  AddZone(0, {{{0, 0, 0}, {10, 0, 0}}}, false, 1, 2.0f, 2.0f);
  Mesh m = Field();
  Apply(m);
  for (int f = 0; f < m.getNumFaces(); ++f) {
    const bool in = InBand(Centre(m, f), 0, 10, 0, 1);
    for (int k = 0; k < 3; ++k) {
      const Point3 p = Corner(m, f, k);
      // The zone claims the whole channel: faces outside its band end at zero and do not keep the
      // p / 10 of the global mapping.
      ExpectNear(MapValue(m, 1, f, k), in ? Point3(p.x, -p.y, 0) : Point3());
    }
  }
}

TEST_F(UVWZonesTest, ZeroOutlineTakesNoFaceButKeepsItsLines) {
  AddZone(0, {{{0, 0, 0}, {10, 0, 0}}}, false, 2, 2.0f, 0.0f);
  Mesh m = Field();
  Apply(m);
  for (int f = 0; f < m.getNumFaces(); ++f) EXPECT_FALSE(Selected(m, f)) << f;
  // An outline of 0 leaves a band without area, but the polyline still contributes its four lines
  // with a point for each of its own.
  ASSERT_EQ(outlines.numLines, 4);
  for (const PolyLine& line : outlines.lines) EXPECT_EQ(line.numPts, 2);
}

TEST_F(UVWZonesTest, ZeroWidthMapsAsTheNarrowestWidth) {
  AddZone(0, {{{0, 0, 0}, {10, 0, 0}}}, false, 2, 0.0f, 2.0f);
  Mesh m = Field();
  Apply(m);
  ExpectAllFinite(m, outlines);
  int taken = 0;
  for (int f = 0; f < m.getNumFaces(); ++f) {
    if (!InBand(Centre(m, f), 0, 10, 0, 1)) continue;
    ++taken;
    for (int k = 0; k < 3; ++k) {
      const Point3 p = Corner(m, f, k);
      // The width is held to at least 0.001 for the mapping, so the scale is 2 / 0.001 = 2000.
      // Values reach 20000 here, which is why the tolerance is wide.
      ExpectNear(MapValue(m, 2, f, k), Point3(2000 * p.x, -2000 * p.y, 0), 0.05f);
    }
  }
  EXPECT_EQ(taken, 40);
  // The outlines keep the width as it is: its two lines lie on the spline.
  ASSERT_EQ(outlines.numLines, 4);
  EXPECT_EQ(outlines[2][0].p.y, 0.0f);
  EXPECT_EQ(outlines[3][1].p.y, 0.0f);
}

// --- outlines ----------------------------------------------------------------------------------

TEST_F(UVWZonesTest, OutlinesOffsetEveryPointByOutlineThenWidth) {
  AddZone(0, {{{0, 0, 2}, {5, 0, 2}, {10, 0, 2}}}, false, 2, 1.0f, 2.0f);
  Mesh m = Field();
  Apply(m);
  ASSERT_EQ(outlines.numLines, 4);
  // The order of the four lines: the outline to the right and left of travel, then the width to
  // the right and left, each at half its value. Heights pass through unchanged.
  const float ys[4] = {-1.0f, 1.0f, -0.5f, 0.5f};
  for (int l = 0; l < 4; ++l) {
    const PolyLine& line = outlines[l];
    EXPECT_FALSE(line.IsClosed());
    ASSERT_EQ(line.numPts, 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(line[i].p, Point3(5.0f * i, ys[l], 2)) << l << " " << i;
      EXPECT_EQ(line[i].flags, 0u);
    }
  }
}

TEST_F(UVWZonesTest, ClosedOutlinesEndWithTheFirstPointAgain) {
  AddZone(0, {{{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}}}, true, 2, 1.0f, 2.0f);
  Mesh m = Field();
  Apply(m);
  ASSERT_EQ(outlines.numLines, 4);
  for (const PolyLine& line : outlines.lines) {
    EXPECT_FALSE(line.IsClosed());
    // The four corners and the repeated first one make 5 points. The line itself is left open, so
    // the repeated point is what closes the figure.
    ASSERT_EQ(line.numPts, 5);
    EXPECT_EQ(line[4].p, line[0].p);
  }
}

TEST_F(UVWZonesTest, OutlinesAreInTheTerrainsOwnSpace) {
  AddZone(0, {{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}}, false, 2, 1.0f, 2.0f);
  Mesh m = Field();
  Apply(m, TransMatrix(Point3(100, 0, 0)));
  ASSERT_EQ(outlines.numLines, 4);
  EXPECT_EQ(outlines[0][1].p, Point3(-95, -1, 0));
  EXPECT_EQ(outlines[3][2].p, Point3(-90, 0.5f, 0));
}

TEST_F(UVWZonesTest, ShortPolylinesStillAddFourLines) {
  AddZone(0, {{{3, 3, 0}}, {{0, 0, 0}, {4, 0, 0}}}, false, 2, 1.0f, 2.0f);
  Mesh m = Field();
  Apply(m);
  ASSERT_EQ(outlines.numLines, 8);
  // A polyline of one point has nothing to offset but still adds four empty lines, so the lines of
  // polyline p keep starting at 4 * p.
  for (int l = 0; l < 4; ++l) EXPECT_EQ(outlines[l].numPts, 0);
  for (int l = 4; l < 8; ++l) EXPECT_EQ(outlines[l].numPts, 2);
}

// --- values the mapping cannot use -------------------------------------------------------------

TEST_F(UVWZonesTest, ZoneWithAnUnusableValueIsSkippedWhole) {
  struct Case {
    int channel;
    float width, zone, angle;
  } cases[] = {
      {0, 2, 2, 0},    {100, 2, 2, 0},  {-1, 2, 2, 0},
      {2, kNaN, 2, 0}, {2, 2, kInf, 0}, {2, 2, 2, kNaN},
  };
  // Slot 0 is rewritten for each case. A skipped zone may leave no trace: no outlines, no map
  // channel and no selected face. Channel 0 matters most, as a zone there would overwrite the
  // vertex colours.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    AddZone(0, {{{0, 0, 0}, {10, 0, 0}}}, false, c.channel, c.width, c.zone, c.angle);
    Mesh m = Grid(0, 0, 8, 2);
    Apply(m);
    EXPECT_EQ(outlines.numLines, 0);
    EXPECT_FALSE(m.mapSupport(2));
    for (int f = 0; f < m.getNumFaces(); ++f) EXPECT_FALSE(Selected(m, f));
    // Channel 0 keeps its colours.
    for (int v = 0; v < m.getNumMapVerts(0); ++v) EXPECT_EQ(m.mapVerts(0)[v], Point3(1, 1, 1));
    ExpectAllFinite(m, outlines);
  }
}

// Answers that it is a shape but converts to nothing.
class NoConversion : public GeomObject {
 public:
  // The yes given here promises nothing about the conversion, so the caller has to check the
  // pointer from ConvertToType as well.
  int CanConvertToType(Class_ID id) override { return id == genericShapeClassID; }
  Object* ConvertToType(TimeValue, Class_ID) override { return nullptr; }
};

TEST_F(UVWZonesTest, ZoneWhoseShapeConvertsToNothingIsPassedOver) {
  // The unusable zone takes the lower slot, so the test also shows that the zones after it still
  // run.
  SetZone(0, Host()->CreateObjectNode(new NoConversion()), 2, 2.0f, 2.0f);
  AddZone(1, {{{0, 6, 0}, {10, 6, 0}}}, false, 3, 2.0f, 2.0f);
  Mesh m = Field();
  Apply(m);
  // Only the later zone's four lines and faces.
  ASSERT_EQ(outlines.numLines, 4);
  EXPECT_EQ(outlines[0][0].p, Point3(0, 5, 0));
  for (int f = 0; f < m.getNumFaces(); ++f)
    EXPECT_EQ(Selected(m, f), InBand(Centre(m, f), 0, 10, 6, 1)) << f;
  ExpectAllFinite(m, outlines);
  // The terrain is neither edited nor moved, so the outline-only path works with the identity as
  // Apply() did, and both must pass over the same zone.
  terrain->mesh = Field();
  BuildZoneOutlines(*terrain);
  EXPECT_EQ(terrain->zoneOutlines, outlines);
}

TEST_F(UVWZonesTest, UnusableGlobalValuesLeaveOutOnlyTheGlobalMapping) {
  struct Case {
    int channel;
    float width, angle;
  } cases[] = {{0, 10, 0}, {100, 10, 0}, {1, kNaN, 0}, {1, 10, kInf}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    SetGlobal(c.channel, c.width, c.angle);
    Mesh m = Grid(0, 0, 8, 2);
    for (int f = 0; f < m.getNumFaces(); ++f)
      if (Centre(m, f).x > 4.0f) m.faces[f].setMatID(1);
    Apply(m);
    EXPECT_FALSE(m.mapSupport(1));
    // A mesh with a channel 100 would report at least 101 maps, so this shows that the map list
    // was not grown for it.
    EXPECT_EQ(m.getNumMaps() > 100, false);
    for (int f = 0; f < m.getNumFaces(); ++f)
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(MapValue(m, 0, f, k), Corner(m, f, k).x == 4.0f ? Point3() : Point3(1, 1, 1));
  }
}

TEST_F(UVWZonesTest, DegenerateSplinesAndTransformsLeaveNoNaN) {
  struct Case {
    const char* what;
    std::vector<Point3> points;
    Matrix3 tm;
  } cases[] = {
      {"repeated point", {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}}, Matrix3()},
      {"one point", {{2, 2, 0}}, Matrix3()},
      {"vertical", {{2, 2, 0}, {2, 2, 5}, {2, 2, 10}}, Matrix3()},
      {"terrain scaled to nothing", {{0, 0, 0}, {10, 0, 0}}, ScaleMatrix(Point3(0, 0, 0))},
  };
  // Each case sets up a possible division by zero, in normalising a step or in inverting the
  // transform. Only finiteness is checked here; exact results for some of these inputs have tests
  // of their own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddZone(0, {c.points}, false, 2, 2.0f, 2.0f);
    Mesh m = Field();
    Apply(m, c.tm);
    ExpectAllFinite(m, outlines);
  }
}

TEST_F(UVWZonesTest, RepeatedPointAddsNothingToTheWalkedLength) {
  AddZone(0, {{{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}}}, false, 2, 2.0f, 2.0f);
  Mesh m = Field();
  Apply(m);
  int taken = 0;
  for (int f = 0; f < m.getNumFaces(); ++f) {
    if (!Selected(m, f)) continue;
    // Counts faces beyond x = 5, which the last segment covers: 5 squares long, 2 wide and 2
    // triangles each make 20. Its x must start at 5, as the step between the equal points has no
    // length.
    taken += Centre(m, f).x > 5.0f;
    for (int k = 0; k < 3; ++k) {
      const Point3 p = Corner(m, f, k);
      ExpectNear(MapValue(m, 2, f, k), Point3(p.x, -p.y, 0));
    }
  }
  // The segment after the repeated point maps on from s = 5.
  EXPECT_EQ(taken, 20);
}

TEST_F(UVWZonesTest, TerrainWithoutAnInverseGetsNoZonesButItsGlobalMappingAndColours) {
  SetGlobal(1, 10.0f, 0.0f);
  AddZone(0, {{{0, 0, 0}, {10, 0, 0}}}, false, 2, 2.0f, 2.0f);
  Mesh m = Field();
  // Zones need the inverse to bring the spline into the terrain's space, and a scale of zero has
  // none. The global mapping and the colours work on the mesh's own positions, so they still run.
  Apply(m, ScaleMatrix(Point3(0, 0, 0)));
  EXPECT_EQ(outlines.numLines, 0);
  EXPECT_FALSE(m.mapSupport(2));
  for (int f = 0; f < m.getNumFaces(); ++f) EXPECT_FALSE(Selected(m, f));
  ASSERT_TRUE(m.mapSupport(1));
  // Corner 1 of face 0 is the vertex (-2, -3), divided by the width of 10.
  ExpectNear(MapValue(m, 1, 0, 1), Point3(-0.2f, -0.3f, 0));
  EXPECT_EQ(MapValue(m, 0, 0, 0), Point3(1, 1, 1));
}

TEST_F(UVWZonesTest, WithoutABlockNothingChanges) {
  Mesh m = Field();
  const Mesh before = m;
  // A line that must survive, so that clearing the outlines before looking at the block would be
  // noticed.
  outlines.NewLine().Append(PolyPt(Point3(1, 2, 3)));
  const PolyShape outlinesBefore = outlines;
  ApplyUVWZones(m, nullptr, Matrix3(), outlines);
  EXPECT_TRUE(m == before);
  EXPECT_EQ(outlines, outlinesBefore);
}

TEST_F(UVWZonesTest, ExistingFaceSelectionIsKeptWhenNoSegmentRuns) {
  Mesh m = Field();
  m.faceSel.SetSize(m.getNumFaces());
  // No slot holds a spline here, so the earlier selection has to come through untouched.
  m.faceSel.Set(7);
  Apply(m);
  for (int f = 0; f < m.getNumFaces(); ++f) EXPECT_EQ(Selected(m, f), f == 7);
}

TEST_F(UVWZonesTest, SegmentsWithoutLengthStillLeaveOnlyTheZonedFacesSelected) {
  struct Case {
    const char* what;
    std::vector<Point3> points;
  } cases[] = {
      {"repeated point", {{2, 2, 0}, {2, 2, 0}}},
      {"one point", {{2, 2, 0}}},
      {"vertical", {{2, 2, 0}, {2, 2, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddZone(0, {c.points}, false, 2, 2.0f, 2.0f);
    Mesh m = Field();
    m.faceSel.SetSize(m.getNumFaces());
    // Unlike in the test before, a zone is present. It takes no face, yet the earlier selection of
    // face 7 must go, because the selection afterwards stands for the zoned faces.
    m.faceSel.Set(7);
    Apply(m);
    for (int f = 0; f < m.getNumFaces(); ++f) EXPECT_FALSE(Selected(m, f)) << f;
  }
}

}  // namespace
