// Viewports: the top view, line drawing, pick-mode hit testing and the call recorder.
#include "host/viewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "host/mesh.h"
#include "host/polyshape.h"

namespace {

// The colour of an untouched picture; 400 black pixels in the 20 x 20 viewport mean that nothing
// was drawn.
const Rgb kBlack{};
// The fixture's line colour in bytes: 0.2, 0.6 and 1.0 times 255.
const Rgb kWire{51, 153, 255};

void Seg(GraphicsWindow* gw, Point3 a, Point3 b, int vis = 1) {
  Point3 pts[2] = {a, b};
  gw->segment(pts, vis);
}

int CountColored(const RgbImage& img, Rgb c) {
  int n = 0;
  for (const Rgb& p : img.pixels()) n += p == c ? 1 : 0;
  return n;
}

// A 20 x 20 viewport where a world unit is a pixel: world (x, y) lands on screen (x, 20 - y),
// so world (x + 0.5, 19.5 - y) is the centre of pixel (x, y).
class Viewport : public ::testing::Test {
 protected:
  Viewport() : vpt(20, 20) {
    vpt.SetView(1.0, 0.0, 20.0);
    gw = vpt.getGW();
    gw->setColor(LINE_COLOR, 0.2f, 0.6f, 1.0f);
  }
  // Puts the window into pick mode, after which segments are tested against the region instead of
  // being drawn. GW_PICK is added to the limits already set, and the hit code is cleared last so
  // that earlier hits don't count. The region is kept in the member hr because the window is given
  // its address and uses it after this method returns.
  void Pick(int type, int crossing, int epsi, IPoint2 a, IPoint2 b = IPoint2()) {
    IPoint2 p[2] = {a, b};
    MakeHitRegion(hr, type, crossing, epsi, p);
    gw->setHitRegion(&hr);
    gw->setRndLimits(gw->getRndLimits() | GW_PICK);
    gw->clearHitCode();
  }
  Rgb At(int x, int y) const { return vpt.Image().at(x, y); }

  ViewExp vpt;
  GraphicsWindow* gw;
  HitRegion hr;
};

TEST_F(Viewport, TopViewPutsWorldXToTheRightAndWorldYUp) {
  vpt.SetView(2.0, 5.0, 15.0);
  // With scale 2 and origin (5, 15), x is 5 + 2 x 1 = 7 and y is 15 - 2 x 2 = 11. The height of 99
  // plays no part when looking from the top.
  EXPECT_EQ(vpt.MapWorldToScreen(Point3(1.0f, 2.0f, 99.0f)), Point2(7.0f, 11.0f));
  // Screen (7.6, 10.4) falls in pixel (7, 10): the fraction is dropped, not rounded.
  EXPECT_EQ(vpt.MapWorldToPixel(Point3(1.3f, 2.3f, 0.0f)), IPoint2(7, 10));
  Matrix3 tm;
  tm.SetTrans(Point3(1.0f, 1.0f, 0.0f));
  gw->setTransform(tm);
  // The transform moves the point to world (1, 2), the same place as above.
  EXPECT_EQ(gw->ObjectToScreen(Point3(0.0f, 1.0f, 0.0f)), Point2(7.0f, 11.0f));
}

TEST_F(Viewport, FrameBoxFitsTheLargerSideWithItsMarginAndCentresThePlan) {
  ViewExp wide(300, 100);
  wide.FrameBox(Box3(Point3(10, 20, -5), Point3(30, 30, 5)), 0.1);
  // The larger side (20) sets the margin (2 x 0.1 x 20); 10 + 4 high must fit 100 rows, and
  // that is tighter than 20 + 4 wide in 300 columns.
  Point2 lo = wide.MapWorldToScreen(Point3(10, 20, 0));
  Point2 hi = wide.MapWorldToScreen(Point3(30, 30, 0));
  EXPECT_NEAR((lo.x + hi.x) / 2, 150.0f, 1e-3f);
  EXPECT_NEAR((lo.y + hi.y) / 2, 50.0f, 1e-3f);
  // The scale is 100 / 14, about 7.14 pixels a unit, so 20 units take about 142.9 pixels. The
  // width alone would have allowed 300 / 24 = 12.5.
  EXPECT_NEAR(hi.x - lo.x, 20.0f * 100.0f / 14.0f, 1e-2f);
  EXPECT_GT(lo.y, hi.y) << "world Y grows upwards";
  EXPECT_GE(hi.y, 0.0f);
  EXPECT_LE(lo.y, 100.0f);
}

TEST_F(Viewport, FrameBoxOfAnEmptyOrFlatBoxStillGivesAFiniteView) {
  // Neither box has any extent, so the margin, a share of the larger side, is zero as well, and
  // fitting by plain division would give an endless scale. An empty box centres the world origin
  // instead, and a flat one its single point.
  for (const Box3& box : {Box3(), Box3(Point3(4, 4, 0), Point3(4, 4, 0))}) {
    vpt.FrameBox(box, 0.05);
    Point2 c = vpt.MapWorldToScreen(box.IsEmpty() ? Point3() : box.pmin);
    EXPECT_NEAR(c.x, 10.0f, 1e-4f);
    EXPECT_NEAR(c.y, 10.0f, 1e-4f);
    EXPECT_TRUE(std::isfinite(vpt.getGW()->ViewScale()));
  }
}

TEST_F(Viewport, SizeOutsideOneTo16384PixelsIsRefused) {
  EXPECT_THROW(ViewExp(0, 10), std::invalid_argument);
  EXPECT_THROW(ViewExp(10, -1), std::invalid_argument);
  // The limit holds for each side by itself: one pixel too many in width is refused even at a
  // height of 1.
  EXPECT_THROW(ViewExp(16385, 1), std::invalid_argument);
  ViewExp one(1, 1);
  EXPECT_EQ(one.Width(), 1);
}

TEST_F(Viewport, DamageRectStartsAsTheWholePictureAndHitsAreLoggedInOrder) {
  RECT* r = vpt.GetDamageRect();
  EXPECT_EQ(r->left, 0);
  EXPECT_EQ(r->top, 0);
  // Right and bottom name the last pixel, not the one after it, so 20 columns end at 19.
  EXPECT_EQ(r->right, 19);
  EXPECT_EQ(r->bottom, 19);
  // These addresses belong to no node. The log may store and return them but must not read through
  // them.
  auto* a = reinterpret_cast<INode*>(0x10);
  auto* b = reinterpret_cast<INode*>(0x20);
  vpt.LogHit(b, 3);
  vpt.LogHit(a, 1);
  ASSERT_EQ(vpt.HitLog().size(), 2u);
  // The entries keep the order of the calls; the nearer hit, logged second, does not move to the
  // front.
  EXPECT_EQ(vpt.HitLog()[0].node, b);
  EXPECT_EQ(vpt.HitLog()[0].distance, 3u);
  EXPECT_EQ(vpt.HitLog()[1].node, a);
  vpt.ClearHitLog();
  EXPECT_TRUE(vpt.HitLog().empty());
}

// ---------------------------------------------------------------------------------------------
TEST_F(Viewport, SegmentsBecomeOnePixelLinesInTheLineColour) {
  Seg(gw, Point3(2.5f, 11.5f, 0), Point3(12.5f, 11.5f, 0));  // row 8, columns 2..12
  Seg(gw, Point3(15.5f, 0.5f, 0), Point3(15.5f, 9.5f, 0));   // column 15, rows 10..19
  Seg(gw, Point3(0.5f, 19.5f, 0), Point3(5.5f, 14.5f, 0));   // diagonal, 6 pixels
  for (int x = 2; x <= 12; ++x) EXPECT_EQ(At(x, 8), kWire) << x;
  for (int y = 10; y <= 19; ++y) EXPECT_EQ(At(15, y), kWire) << y;
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(At(i, i), kWire) << i;
  // The three lines share no pixel, so the exact total also shows that nothing was drawn beyond
  // them. Both end pixels count: columns 2 to 12 make 11.
  EXPECT_EQ(CountColored(vpt.Image(), kWire), 11 + 10 + 6);
}

TEST_F(Viewport, InvisibleAndNonFiniteSegmentsDrawNothing) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Seg(gw, Point3(1, 1, 0), Point3(10, 10, 0), 0);
  Seg(gw, Point3(1, 1, 0), Point3(inf, 10, 0));
  Seg(gw, Point3(nan, 1, 0), Point3(10, 10, 0));
  // A bad height alone is enough to drop the segment, although the top view doesn't use z for
  // placing it.
  Seg(gw, Point3(1, 1, nan), Point3(10, 10, 0));
  EXPECT_EQ(CountColored(vpt.Image(), kBlack), 400);
}

TEST_F(Viewport, LinesAreClippedToThePictureEvenFromFarAway) {
  // Ends this far out don't fit in an int, so the line has to be clipped while still in floating
  // point, before pixels are computed.
  Seg(gw, Point3(-1e30f, 10.5f, 0), Point3(1e30f, 10.5f, 0));  // row 9, every column
  Seg(gw, Point3(-50, 45.5f, 0), Point3(70, 45.5f, 0));        // above the picture
  Seg(gw, Point3(18.5f, -1e20f, 0), Point3(18.5f, 3.5f, 0));   // column 18, rows 16..19
  for (int x = 0; x < 20; ++x) EXPECT_EQ(At(x, 9), kWire) << x;
  for (int y = 16; y < 20; ++y) EXPECT_EQ(At(18, y), kWire) << y;
  EXPECT_EQ(CountColored(vpt.Image(), kWire), 20 + 4);
}

TEST_F(Viewport, ColoursConvertByRoundingAndClamping) {
  gw->setColor(LINE_COLOR, -1.0f, 0.5f, 7.0f);
  // -1 is raised to 0, 0.5 x 255 = 127.5 rounds up to 128, and 7 is cut to 255.
  EXPECT_EQ(gw->LineColor(), (Rgb{0, 128, 255}));
  gw->setColor(LINE_COLOR, Point3(1.0f, 0.0f, 0.2f));
  EXPECT_EQ(gw->LineColor(), (Rgb{255, 0, 51}));
}

TEST(UIColor, SelectionAndSubObjectOutlineColoursAreDistinctAndInRange) {
  Point3 sel = GetUIColor(0), outline = GetUIColor(25);
  EXPECT_EQ(sel, Point3(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(outline, Point3(1.0f, 0.5f, 0.0f));
  EXPECT_NE(GetUIColor(3), sel);
  EXPECT_NE(GetUIColor(3), outline);
}

// ---------------------------------------------------------------------------------------------
TEST_F(Viewport, RenderLimitsStartAsIllumAndPickModeDrawsNothing) {
  EXPECT_EQ(gw->getRndLimits(), GW_ILLUM);
  Pick(HITTYPE_POINT, 1, 4, IPoint2(5, 5));
  // World y 14.5 is screen y 5.5, straight through the centre of the mouse pixel. The hit is
  // recorded and the picture stays black.
  Seg(gw, Point3(0, 14.5f, 0), Point3(20, 14.5f, 0));
  EXPECT_TRUE(gw->checkHitCode());
  EXPECT_EQ(CountColored(vpt.Image(), kBlack), 400);
}

TEST_F(Viewport, PointRegionKeepsTheSmallestDistanceWithinEpsilon) {
  // Mouse pixel (5, 5) stands for screen (5.5, 5.5), world (5.5, 14.5).
  Pick(HITTYPE_POINT, 1, 4, IPoint2(5, 5));
  Seg(gw, Point3(0, 11.5f, 0), Point3(20, 11.5f, 0));  // 3 pixels away
  EXPECT_TRUE(gw->checkHitCode());
  EXPECT_EQ(gw->getHitDistance(), 3u);
  Seg(gw, Point3(6.5f, 0, 0), Point3(6.5f, 20, 0));  // 1 pixel away
  Seg(gw, Point3(9.5f, 0, 0), Point3(9.5f, 20, 0));  // 4 pixels away
  // The distances came in as 3, 1 and 4. The smallest is kept, so a later, farther segment within
  // epsilon doesn't replace it.
  EXPECT_EQ(gw->getHitDistance(), 1u);
  gw->clearHitCode();
  EXPECT_FALSE(gw->checkHitCode());
  // The distance is 0 both without a hit and for a hit right under the mouse, so checkHitCode has
  // to be asked first to tell them apart.
  EXPECT_EQ(gw->getHitDistance(), 0u);
  Seg(gw, Point3(0, 9.4f, 0), Point3(20, 9.4f, 0));         // 5.1 pixels away
  // A segment of no length is measured as a point and must not cause a division by zero.
  Seg(gw, Point3(5.5f, 14.5f, 0), Point3(5.5f, 14.5f, 0));  // a dot right under the mouse
  EXPECT_TRUE(gw->checkHitCode());
  EXPECT_EQ(gw->getHitDistance(), 0u);
}

TEST_F(Viewport, PointRegionIgnoresNonFiniteSegmentsAndThoseBeyondEpsilon) {
  Pick(HITTYPE_POINT, 1, 2, IPoint2(5, 5));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Seg(gw, Point3(nan, 14.5f, 0), Point3(20, 14.5f, 0));
  // World y 11 is screen y 9, which is 3.5 from the mouse at 5.5 and beyond the epsilon of 2.
  Seg(gw, Point3(0, 11.0f, 0), Point3(20, 11.0f, 0));  // 3.5 pixels away
  EXPECT_FALSE(gw->checkHitCode());
}

// One region test: the segments are sent in order and the answer is read once, after the last of
// them.
struct RectCase {
  const char* what;
  int crossing;
  std::vector<std::array<Point3, 2>> segments;
  bool hit;
};

class RectRegion : public Viewport, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectRegion, CrossingHitsWhatReachesInsideAndWindowOnlyWhatLiesWhollyInside) {
  // Pixels 5..10 both ways: world x 5..11, world y 9..15.
  Pick(HITTYPE_BOX, GetParam().crossing, 0, IPoint2(10, 10), IPoint2(5, 5));
  // The hit code sums up the whole batch. For a crossing region one segment that reaches inside is
  // enough; for a window region one that leaves spoils the result, even if the others lie inside.
  for (auto s : GetParam().segments) Seg(gw, s[0], s[1]);
  EXPECT_EQ(gw->checkHitCode() != 0, GetParam().hit) << GetParam().what;
}

// The last case guards the window rule against an empty batch: with no segments none lies outside,
// yet that must not count as a hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectRegion,
    testing::Values(
        RectCase{"crossing, through", 1, {{Point3(0, 12, 0), Point3(20, 12, 0)}}, true},
        RectCase{"crossing, outside", 1, {{Point3(0, 3, 0), Point3(20, 3, 0)}}, false},
        RectCase{"crossing, one of two",
                 1,
                 {{Point3(0, 3, 0), Point3(20, 3, 0)}, {Point3(8, 0, 0), Point3(8, 20, 0)}},
                 true},
        RectCase{"window, inside",
                 0,
                 {{Point3(6, 10, 0), Point3(10, 14, 0)}, {Point3(7, 10, 0), Point3(7, 11, 0)}},
                 true},
        RectCase{"window, one leaves",
                 0,
                 {{Point3(6, 10, 0), Point3(10, 14, 0)}, {Point3(7, 10, 0), Point3(17, 11, 0)}},
                 false},
        RectCase{"window, nothing tested", 0, {}, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(HitRegions, BoxCornersComeInEitherOrder) {
  HitRegion hr;
  IPoint2 p[2] = {IPoint2(9, 2), IPoint2(3, 7)};
  // The corners (9, 2) and (3, 7) are sorted for each axis by itself, giving 3 to 9 across and 2
  // to 7 down.
  MakeHitRegion(hr, HITTYPE_BOX, 0, 4, p);
  EXPECT_EQ(hr.type, RECT_RGN);
  EXPECT_EQ(hr.crossing, 0);
  EXPECT_EQ(hr.rect.left, 3);
  EXPECT_EQ(hr.rect.right, 9);
  EXPECT_EQ(hr.rect.top, 2);
  EXPECT_EQ(hr.rect.bottom, 7);
  // The same region is filled again as a point, which takes only the first of the two positions
  // and the epsilon.
  MakeHitRegion(hr, HITTYPE_POINT, 1, 4, p);
  EXPECT_EQ(hr.type, POINT_RGN);
  EXPECT_EQ(hr.pt, IPoint2(9, 2));
  EXPECT_EQ(hr.epsilon, 4);
}

// ---------------------------------------------------------------------------------------------
TEST_F(Viewport, RecorderListsTransformsColoursAndSegmentBatchesInOrder) {
  GwRecorder rec;
  gw->SetRecorder(&rec);
  Matrix3 tm;
  tm.SetTrans(Point3(1, 2, 3));
  gw->setTransform(tm);
  gw->setColor(LINE_COLOR, 0.1f, 0.2f, 0.3f);
  // Segments between start and end are gathered into one recorded call. The lone segment after the
  // bracket gets a call of its own that is marked as not bracketed, which makes four calls with
  // the transform and the colour.
  gw->startSegments();
  Seg(gw, Point3(0, 0, 0), Point3(1, 1, 0));
  Seg(gw, Point3(1, 1, 0), Point3(2, 0, 0), 0);
  gw->endSegments();
  Seg(gw, Point3(5, 5, 0), Point3(6, 6, 0));
  ASSERT_EQ(rec.calls.size(), 4u);
  EXPECT_EQ(rec.calls[0].kind, GwCall::kTransform);
  EXPECT_EQ(rec.calls[0].tm, tm);
  EXPECT_EQ(rec.calls[1].kind, GwCall::kColor);
  EXPECT_EQ(rec.calls[1].color, Point3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(rec.calls[2].kind, GwCall::kSegments);
  EXPECT_TRUE(rec.calls[2].bracketed && rec.calls[2].ended);
  EXPECT_EQ(rec.calls[2].segments.size(), 2u);
  // An invisible segment is recorded with its flag even though it draws nothing.
  EXPECT_EQ(rec.calls[2].visible, (std::vector<int>{1, 0}));
  EXPECT_EQ(rec.calls[3].kind, GwCall::kSegments);
  EXPECT_FALSE(rec.calls[3].bracketed);
  EXPECT_EQ(rec.Count(GwCall::kSegments), 2);
}

// ---------------------------------------------------------------------------------------------
// Two triangles sharing the diagonal (2, 2)-(12, 12), which is invisible.
Mesh Square() {
  Mesh m;
  m.setNumVerts(4);
  m.setVert(0, 2, 2, 0);
  m.setVert(1, 12, 2, 0);
  m.setVert(2, 12, 12, 0);
  m.setVert(3, 2, 12, 0);
  m.setNumFaces(2);
  m.faces[0].setVerts(0, 1, 2);
  // The flags follow the edges from corner to corner, so the third belongs to the edge from vertex
  // 2 back to 0. In the other face that diagonal is the first edge, and it has to be hidden in
  // both or it would be drawn.
  m.faces[0].setEdgeVisFlags(1, 1, 0);
  m.faces[1].setVerts(0, 2, 3);
  m.faces[1].setEdgeVisFlags(0, 1, 1);
  return m;
}

TEST_F(Viewport, MeshRenderDrawsOnlyVisibleEdgesAndRecordsItsFlagsAndRectangle) {
  GwRecorder rec;
  gw->SetRecorder(&rec);
  Mesh m = Square();
  RECT r{1, 2, 3, 4};
  m.render(gw, gw->getMaterial(), &r, COMP_ALL | COMP_OBJSELECTED, 1);
  m.render(gw, gw->getMaterial(), nullptr, COMP_ALL, 1);
  auto renders = rec.Of(GwCall::kMeshRender);
  ASSERT_EQ(renders.size(), 2u);
  // COMP_ALL is 0xFF and COMP_OBJSELECTED adds 0x100; the recorder keeps the flags as they were
  // passed.
  EXPECT_EQ(renders[0]->flags, 0x1FF);
  EXPECT_TRUE(renders[0]->hasRect);
  EXPECT_EQ(renders[0]->rect.bottom, 4);
  EXPECT_EQ(renders[1]->flags, 0xFF);
  EXPECT_FALSE(renders[1]->hasRect);
  // Two faces have six edges, and the diagonal is hidden once in each, which leaves the four sides
  // of the square.
  EXPECT_EQ(rec.Of(GwCall::kSegments)[0]->segments.size(), 4u);
  EXPECT_EQ(At(7, 13), kBlack) << "the hidden diagonal";
  EXPECT_EQ(At(7, 18), kWire) << "the bottom edge";
}

struct SelectCase {
  IPoint2 mouse;
  bool hit;
};

class MeshSelect : public Viewport, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(MeshSelect, HitsInsideAFaceOrNearAVisibleEdgeOnly) {
  Mesh m = Square();
  // The mouse stands for the centre of its pixel: (13, 12) is world (13.5, 7.5), 1.5 from the side
  // at x = 12 and within the epsilon of 2. At (16, 12) the gap is 4.5.
  Pick(HITTYPE_POINT, 1, 2, GetParam().mouse);
  EXPECT_EQ(m.select(gw, gw->getMaterial(), &hr, TRUE, 1) != 0, GetParam().hit)
      << GetParam().mouse.x << ", " << GetParam().mouse.y;
}

INSTANTIATE_TEST_SUITE_P(Points, MeshSelect,
                         testing::Values(SelectCase{{7, 12}, true},    // inside
                                         SelectCase{{13, 12}, true},   // 1.5 off the right edge
                                         SelectCase{{16, 12}, false},  // 4.5 off it
                                         SelectCase{{7, 2}, false}));  // above the mesh

TEST_F(Viewport, MeshSelectWindowNeedsAWholeFaceInsideAndRecordsItsCall) {
  GwRecorder rec;
  gw->SetRecorder(&rec);
  Mesh m = Square();
  Pick(HITTYPE_BOX, 0, 0, IPoint2(1, 7), IPoint2(19, 19));  // the lower face only
  EXPECT_TRUE(m.select(gw, gw->getMaterial(), &hr, FALSE, 1));
  // With row 10 at the top the window covers world y 0 to 10. Both faces have a corner at y = 12,
  // so neither lies wholly inside; a top at row 7 reaches up to y = 13.
  Pick(HITTYPE_BOX, 0, 0, IPoint2(1, 10), IPoint2(19, 19));
  EXPECT_FALSE(m.select(gw, gw->getMaterial(), &hr, FALSE, 1));
  auto selects = rec.Of(GwCall::kMeshSelect);
  ASSERT_EQ(selects.size(), 2u);
  EXPECT_EQ(selects[0]->result, TRUE);
  EXPECT_EQ(selects[1]->result, FALSE);
}

TEST_F(Viewport, MeshDrawingPassesOverFacesWhoseIndicesRunPastTheVertices) {
  Mesh m = Square();
  // The mesh has four vertices, so index 99 must make drawing and picking skip the face instead of
  // reading past the vertex array.
  m.faces[1].v[2] = 99;
  m.render(gw, gw->getMaterial(), nullptr, COMP_ALL, 1);
  // This pixel is world (4.5, 9.5), inside the damaged face and outside the intact one, so a miss
  // shows that the face was skipped.
  Pick(HITTYPE_POINT, 1, 0, IPoint2(4, 10));
  EXPECT_FALSE(m.select(gw, gw->getMaterial(), &hr, FALSE, 1));
}

TEST_F(Viewport, ShapeRenderClosesOnlyClosedLines) {
  GwRecorder rec;
  gw->SetRecorder(&rec);
  PolyShape shape;
  PolyLine& open = shape.NewLine();
  for (Point3 p : {Point3(1, 1, 0), Point3(5, 1, 0), Point3(5, 5, 0)}) open.Append(PolyPt(p));
  PolyLine& closed = shape.NewLine();
  for (Point3 p : {Point3(10, 10, 0), Point3(15, 10, 0), Point3(15, 15, 0)})
    closed.Append(PolyPt(p));
  closed.Close();
  shape.Render(gw, gw->getMaterial(), nullptr, COMP_ALL, 1);
  ASSERT_EQ(rec.Count(GwCall::kShapeRender), 1);
  auto batches = rec.Of(GwCall::kSegments);
  ASSERT_EQ(batches.size(), 1u);
  // Three points give two segments in the open line and three in the closed one, and both lines go
  // into one batch. The last segment is the closing one, from (15, 15) back to (10, 10).
  ASSERT_EQ(batches[0]->segments.size(), 5u);
  EXPECT_EQ(batches[0]->segments[4][0], Point3(15, 15, 0));
  EXPECT_EQ(batches[0]->segments[4][1], Point3(10, 10, 0));
}

}  // namespace
