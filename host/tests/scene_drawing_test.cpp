// Drawing whole scenes: evaluation before display, framing, and the host's own objects' wires.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/viewport.h"

namespace {

constexpr Class_ID kProbeClass(0x5CE0D001, 0x1);

// Logs what the viewport redraw asks of it; its box depends on its validity call, as a
// terrain object's icon size does.
class Probe : public GeomObject {
 public:
  // The log belongs to the test and is gone when TearDown clears the scene, so the probe's
  // destructor must not write to it.
  explicit Probe(std::vector<std::string>* log) : log_(log) {}
  Class_ID ClassID() override { return kProbeClass; }
  Interval ObjectValidity(TimeValue t) override {
    log_->push_back("validity " + std::to_string(t));
    // Until this call the box is a single point, so a scene box taken without asking validity
    // first comes out too small. The interval returned covers the instant t alone.
    half_ = 5.0f;
    return Interval(t, t);
  }
  int Display(TimeValue t, INode*, ViewExp* vpt, int flags) override {
    log_->push_back("display " + std::to_string(t) + " " + std::to_string(flags));
    displayedIn = vpt;
    return 0;
  }
  void GetWorldBoundBox(TimeValue t, INode* inode, ViewExp*, Box3& box) override {
    Matrix3 tm = inode->GetObjectTM(t);
    box.Init();
    // Two opposite corners are enough while nodes are only moved; a turned node would need all
    // four.
    box += Point3(-half_, -half_, 0) * tm;
    box += Point3(half_, half_, 0) * tm;
  }
  RefTargetHandle Clone(RemapDir& remap) override {
    // The copy writes to the same log and starts again with a half size of 0.
    auto* copy = new Probe(log_);
    BaseClone(this, copy, remap);
    return copy;
  }
  ViewExp* displayedIn = nullptr;

 private:
  std::vector<std::string>* log_;
  float half_ = 0.0f;
};

class SceneDrawing : public ::testing::Test {
 protected:
  void SetUp() override { ResetHost(); }
  void TearDown() override { ResetHost(); }

  INode* Place(Object* obj, Point3 at) {
    INode* node = ip->CreateObjectNode(obj);
    Matrix3 tm;
    tm.SetTrans(at);
    node->SetNodeTM(0, tm);
    return node;
  }
  // A closed square outline of half-side 10 around the node.
  INode* AddSquareSpline(Point3 at, DWORD wire) {
    auto* spline = new SplineShape;
    PolyLine& line = spline->shape.NewLine();
    for (Point3 p :
         {Point3(-10, -10, 0), Point3(10, -10, 0), Point3(10, 10, 0), Point3(-10, 10, 0)}) {
      line.Append(PolyPt(p));
    }
    // Adds the left side, from the last point back to the first; the colour test reads a pixel on
    // it.
    line.Close();
    INode* node = Place(spline, at);
    // Red sits in the lowest byte: 0x0000FF is red and 0x00FF00 green.
    node->SetWireColor(wire);
    return node;
  }
  INode* AddTriangle(Point3 at, DWORD wire) {
    TriObject* tri = CreateNewTriObject();
    Mesh& m = tri->GetMesh();
    m.setNumVerts(3);
    m.setVert(0, -10, -10, 0);
    m.setVert(1, 10, -10, 0);
    m.setVert(2, 0, 10, 0);
    m.setNumFaces(1);
    m.faces[0].setVerts(0, 1, 2);
    m.faces[0].setEdgeVisFlags(1, 1, 1);
    INode* node = Place(tri, at);
    node->SetWireColor(wire);
    return node;
  }
  Rgb At(const ViewExp& vpt, Point3 world) const {
    // Uses the mapping the view has now, so call it after the scene has been framed, with a point
    // inside the picture.
    IPoint2 px = vpt.MapWorldToPixel(world);
    return vpt.Image().at(px.x, px.y);
  }

  Interface* ip = GetCOREInterface();
};

TEST_F(SceneDrawing, EveryObjectIsAskedItsValidityAtTheCurrentTimeBeforeItIsDisplayed) {
  std::vector<std::string> log;
  auto* probe = new Probe(&log);
  INode* parent = Place(new Probe(&log), Point3());
  INode* child = Place(probe, Point3(50, 0, 0));
  parent->AttachChild(child);
  ip->SetTime(160, FALSE);
  ViewExp vpt(64, 64);
  DrawScene(*ip, vpt, DISP_SHOWSUBOBJECT);
  // Validity and display alternate node by node instead of running as two passes, and the child is
  // visited as well as its parent. The trailing 2 is DISP_SHOWSUBOBJECT, passed through unchanged.
  EXPECT_EQ(log, (std::vector<std::string>{"validity 160", "display 160 2", "validity 160",
                                           "display 160 2"}));
  EXPECT_EQ(probe->displayedIn, &vpt);
}

TEST_F(SceneDrawing, SceneBoxGathersEveryNodesWorldBoxAfterItsEvaluation) {
  std::vector<std::string> log;
  Place(new Probe(&log), Point3(100, 0, 0));
  AddSquareSpline(Point3(0, 40, 0), 0x0000FF);
  ViewExp vpt(64, 64);
  Box3 box = SceneWorldBox(*ip, 0, vpt);
  // The spline spans x -10 to 10 and y 30 to 50, the probe x 95 to 105 and y -5 to 5. Unasked, the
  // probe would be the point (100, 0, 0), giving 100 and 0 for the maximum x and minimum y.
  EXPECT_EQ(box.pmin.x, -10.0f);
  EXPECT_EQ(box.pmax.x, 105.0f) << "the probe's box grew when its validity was asked";
  EXPECT_EQ(box.pmin.y, -5.0f);
  EXPECT_EQ(box.pmax.y, 50.0f);
  EXPECT_EQ(log.front(), "validity 0");
}

TEST_F(SceneDrawing, HostSplinesAndMeshesDrawInTheirWireColourOrTheSelectionColour) {
  AddSquareSpline(Point3(-30, 0, 0), 0x0000FF);          // red
  INode* tri = AddTriangle(Point3(30, 0, 0), 0x00FF00);  // green
  ViewExp vpt(400, 200);
  FrameAndDrawScene(*ip, vpt, 0.05, Rgb{});
  const Rgb red{255, 0, 0}, green{0, 255, 0}, white{255, 255, 255};
  EXPECT_EQ(At(vpt, Point3(-30, -10, 0)), red) << "spline bottom";
  EXPECT_EQ(At(vpt, Point3(-40, 0, 0)), red) << "spline's closing side";
  EXPECT_EQ(At(vpt, Point3(30, -10, 0)), green) << "triangle's bottom edge";
  EXPECT_EQ(At(vpt, Point3(0, 0, 0)), Rgb{}) << "between the two";

  tri->SetSelected(TRUE);
  // The spline is not selected and has to keep its red in the new picture.
  FrameAndDrawScene(*ip, vpt, 0.05, Rgb{});
  EXPECT_EQ(At(vpt, Point3(30, -10, 0)), white);
  EXPECT_EQ(At(vpt, Point3(-40, 0, 0)), red);
}

TEST_F(SceneDrawing, FramingKeepsTheWholeSceneInsideThePictureWithAMargin) {
  AddSquareSpline(Point3(0, 0, 0), 0xFFFFFF);
  AddSquareSpline(Point3(200, 60, 0), 0xFFFFFF);
  ViewExp vpt(300, 300);
  FrameAndDrawScene(*ip, vpt, 0.05, Rgb{});
  // lo and hi are the corners of the scene, 220 wide and 80 high. Screen y grows downwards, so hi
  // has the smaller y.
  Point2 lo = vpt.MapWorldToScreen(Point3(-10, -10, 0));
  Point2 hi = vpt.MapWorldToScreen(Point3(210, 70, 0));
  EXPECT_GT(lo.x, 5.0f);
  EXPECT_LT(hi.x, 295.0f);
  EXPECT_GT(hi.y, 5.0f);
  EXPECT_LT(lo.y, 295.0f);
  for (int y = 0; y < 300; ++y) {
    EXPECT_EQ(vpt.Image().at(0, y), Rgb{});
    EXPECT_EQ(vpt.Image().at(299, y), Rgb{});
  }
}

}  // namespace
