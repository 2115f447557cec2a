// Snapping to the construction plane, hit testing the host's own objects, and PickNode.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/viewport.h"

namespace {

// Accepts only the node it names.
class OnlyNode : public PickNodeCallback {
 public:
  explicit OnlyNode(INode* node) : node_(node) {}
  BOOL Filter(INode* node) override { return node == node_ ? TRUE : FALSE; }

 private:
  INode* node_;
};

// The host's viewport at one pixel per world unit: world (x, y) lands on screen (x, 100 - y).
class ViewportPick : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    ip->SetViewportSize(200, 100);
    vpt = ip->GetActiveViewExp();
    vpt->SetView(1.0, 0.0, 100.0);
  }
  void TearDown() override { ResetHost(); }

  // A horizontal line at height y from x 10 to 90.
  INode* AddLine(float y, const char* name) {
    auto* spline = new SplineShape;
    PolyLine& line = spline->shape.NewLine();
    line.Append(PolyPt(Point3(10, y, 0)));
    line.Append(PolyPt(Point3(90, y, 0)));
    INode* node = ip->CreateObjectNode(spline);
    node->SetName(name);
    return node;
  }
  // The pixel whose centre lies dy pixels below the line at height y (dy may be negative);
  // y is a half-integer, so the line runs through pixel centres.
  static IPoint2 Below(float y, int dy) { return IPoint2(50, static_cast<int>(100 - y) + dy); }

  Interface* ip = GetCOREInterface();
  ViewExp* vpt = nullptr;
};

TEST_F(ViewportPick, SnapPointInvertsTheViewOntoThePlaneAndAHookMayAnswerInstead) {
  vpt->SetView(2.0, 10.0, 90.0);
  IPoint2 out;
  EXPECT_EQ(vpt->SnapPoint(IPoint2(13, 84), out), Point3(1.75f, 2.75f, 0.0f));
  EXPECT_EQ(out, IPoint2(13, 84));
  EXPECT_EQ(vpt->MapWorldToPixel(vpt->SnapPoint(IPoint2(57, 31), out)), IPoint2(57, 31));

  vpt->SetSnapHook([](IPoint2, const Point3& p) { return p + Point3(0, 0, 12); });
  EXPECT_EQ(vpt->SnapPoint(IPoint2(13, 84), out).z, 12.0f);
  vpt->SetSnapHook({});
  EXPECT_EQ(vpt->SnapPoint(IPoint2(13, 84), out).z, 0.0f);

  vpt->SnapPreview(IPoint2(4, 5), out, nullptr, 0);
  ASSERT_EQ(vpt->SnapPreviews().size(), 1u);
  EXPECT_EQ(vpt->SnapPreviews()[0].in, IPoint2(4, 5));
}

TEST_F(ViewportPick, ASplineIsHitWithinFourPixelsOfItsLineAndNotAtSix) {
  INode* line = AddLine(49.5f, "Line1");
  struct Case {
    int dy;
    bool hit;
  };
  for (Case c : {Case{0, true}, Case{4, true}, Case{-4, true}, Case{6, false}, Case{-6, false}}) {
    SCOPED_TRACE(c.dy);
    EXPECT_EQ(ip->PickNode(nullptr, Below(49.5f, c.dy)), c.hit ? line : nullptr);
    EXPECT_EQ(vpt->GetClosestHit(), c.hit ? line : nullptr);
  }
}

TEST_F(ViewportPick, ATriangleIsHitInsideItsFaceAndNearItsEdges) {
  TriObject* tri = CreateNewTriObject();
  Mesh& m = tri->GetMesh();
  m.setNumVerts(3);
  m.setVert(0, 10, 10, 0);
  m.setVert(1, 90, 10, 0);
  m.setVert(2, 50, 90, 0);
  m.setNumFaces(1);
  m.faces[0].setVerts(0, 1, 2);
  m.faces[0].setEdgeVisFlags(1, 1, 1);
  INode* node = ip->CreateObjectNode(tri);
  EXPECT_EQ(ip->PickNode(nullptr, IPoint2(50, 50)), node);  // inside
  EXPECT_EQ(ip->PickNode(nullptr, IPoint2(50, 92)), node);  // 2 pixels below the base
  EXPECT_EQ(ip->PickNode(nullptr, IPoint2(50, 97)), nullptr);
  EXPECT_EQ(ip->PickNode(nullptr, IPoint2(150, 50)), nullptr);
}

TEST_F(ViewportPick, PickNodeAnswersTheClosestNodeTheFilterAcceptsAndTheLaterOnATie) {
  INode* low = AddLine(49.5f, "Low");
  INode* high = AddLine(52.5f, "High");
  // One pixel from Low, two from High.
  EXPECT_EQ(ip->PickNode(nullptr, Below(49.5f, 1)), low);
  // The filter passes over the closer node.
  OnlyNode onlyHigh(high);
  EXPECT_EQ(ip->PickNode(nullptr, Below(49.5f, 1), &onlyHigh), high);
  EXPECT_EQ(vpt->GetClosestHit(), high);
  // Halfway between the two: the node drawn last wins.
  INode* twin = AddLine(49.5f, "Twin");
  EXPECT_EQ(ip->PickNode(nullptr, Below(49.5f, 0)), twin);
  OnlyNode none(nullptr);
  EXPECT_EQ(ip->PickNode(nullptr, Below(49.5f, 0), &none), nullptr);
  EXPECT_EQ(vpt->GetClosestHit(), nullptr);
}

TEST_F(ViewportPick, NewNodeNamesTakeTheFirstFreeNumber) {
  auto* spline = new SplineShape;
  EXPECT_EQ(ip->MakeUniqueNodeName(spline), "Line1");
  ip->CreateObjectNode(new SplineShape)->SetName("Line1");
  ip->CreateObjectNode(new SplineShape)->SetName("Line3");
  EXPECT_EQ(ip->MakeUniqueNodeName(spline), "Line2");
  EXPECT_EQ(ip->MakeUniqueNodeName(spline, {"Line2"}), "Line4");
  spline->DeleteThis();
}

}  // namespace
