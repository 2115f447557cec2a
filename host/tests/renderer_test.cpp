/*
 * Renders flat squares from above and checks the pixels, using a map that writes the shaded point,
 * a tag and the time into the colour, so that a pixel tells where it came from. The fixture tests
 * build a scene from Square and AddNode, pair its nodes with maps and pass both to RenderTopView,
 * which returns one image per time or hands the images to a callback. The host is reset around
 * these tests, and the maps are freed after the last reset. The remaining tests need no scene and
 * check RenderImage by itself.
 */
#include "host/renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/shading.h"

namespace {

// Colours a sample by its object-space point; counts its updates.
class PositionMap : public Texmap {
 public:
  AColor EvalColor(ShadeContext& sc) override {
    const Point3 p = sc.PointTo(sc.P(), REF_OBJECT);
    // A square of side 4 spreads red and green over 0 to 1, so object point (2, 2) gives 0.5 in
    // both. Blue tells maps and frames apart: tag 0.25 at time 0 gives 0.25, and tag 0 at time 10
    // gives 0.1.
    return AColor(p.x / 4.0f, p.y / 4.0f, tag + sc.CurTime() / 100.0f, 1.0f);
  }
  Point3 EvalNormalPerturb(ShadeContext&) override { return perturb; }
  void Update(TimeValue, Interval&) override { ++updates; }

  Point3 perturb = Point3(0, 0, 0);
  float tag = 0.0f;
  std::atomic<int> updates{0};
};

TriObject* Square(float side, float z) {
  auto* obj = new TriObject;
  Mesh& m = obj->mesh;
  m.setNumVerts(4);
  m.setVert(0, 0, 0, z);
  m.setVert(1, side, 0, z);
  m.setVert(2, side, side, z);
  m.setVert(3, 0, side, z);
  m.setNumFaces(2);
  // Both triangles run counterclockwise seen from above, so their normals point up along z, which
  // the bump test relies on.
  m.faces[0].setVerts(0, 1, 2);
  m.faces[1].setVerts(0, 2, 3);
  return obj;
}

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetHost(); }
  void TearDown() override {
    ResetHost();
    for (PositionMap* m : maps_) m->DeleteThis();
  }

  PositionMap* NewMap() {
    maps_.push_back(new PositionMap);
    return maps_.back();
  }
  INode* AddNode(Object* obj) { return GetCOREInterface()->CreateObjectNode(obj); }

 private:
  std::vector<PositionMap*> maps_;
};

TEST_F(RendererTest, TopViewShowsTheObjectSpacePointOfEveryCoveredPixel) {
  INode* node = AddNode(Square(4, 0));
  Matrix3 tm = TransMatrix(Point3(10, 5, 2));
  node->SetNodeTM(0, tm);
  PositionMap* map = NewMap();
  RenderSettings s;
  s.width = 40;
  s.height = 40;
  s.threads = 1;
  const RenderImage image = RenderTopView({{node, map}}, s).at(0);
  // The square fills the middle with a margin of 5% of its side.
  EXPECT_EQ(image.at(0, 0).a, 0.0f) << "uncovered pixels stay transparent";
  EXPECT_EQ(image.at(39, 39).a, 0.0f);
  // Column x sees object X rising to the right, row y object Y rising upwards.
  const AColor left = image.at(5, 20), right = image.at(34, 20);
  const AColor low = image.at(20, 34), high = image.at(20, 5);
  EXPECT_EQ(left.a, 1.0f);
  EXPECT_LT(left.r, right.r);
  EXPECT_LT(low.g, high.g);
  // The middle is object point (2, 2) or close to it, hence 2 / 4. The world point there is about
  // (12, 7) and would give 3 and 1.75.
  EXPECT_NEAR(image.at(20, 20).r, 0.5f, 0.05f);
  EXPECT_NEAR(image.at(20, 20).g, 0.5f, 0.05f);
}

TEST_F(RendererTest, HighestSurfaceWins) {
  INode* low = AddNode(Square(4, 0));
  INode* high = AddNode(Square(2, 1));
  PositionMap* lowMap = NewMap();
  PositionMap* highMap = NewMap();
  highMap->tag = 0.25f;
  RenderSettings s;
  s.width = 20;
  s.height = 20;
  s.threads = 2;
  const RenderImage image = RenderTopView({{low, lowMap}, {high, highMap}}, s).at(0);
  // Both squares start at the origin, so the smaller covers the lower left quarter of the larger.
  // Rows count downwards, which puts row 17 of 20 near the bottom.
  EXPECT_EQ(image.at(2, 17).b, 0.25f) << "where both lie, the upper square";
  EXPECT_EQ(image.at(15, 5).b, 0.0f) << "beyond it, the lower one";
  EXPECT_EQ(lowMap->updates.load(), 1);
  EXPECT_EQ(highMap->updates.load(), 1);
}

TEST_F(RendererTest, EveryFrameUpdatesEachMapOnceAndAnyThreadCountGivesTheSamePicture) {
  INode* a = AddNode(Square(4, 0));
  INode* b = AddNode(Square(3, 2));
  Matrix3 tm = RotateZMatrix(0.5f) * TransMatrix(Point3(1, 1, 0));
  b->SetNodeTM(0, tm);
  PositionMap* shared = NewMap();
  RenderSettings s;
  s.width = 33;
  s.height = 21;
  s.times = {0, 10, 20};
  s.threads = 1;
  const std::vector<RenderImage> one = RenderTopView({{a, shared}, {b, shared}}, s);
  // Three times give three updates, not six, although two nodes share the map. The count is read
  // before the second render adds its own.
  EXPECT_EQ(shared->updates.load(), 3);
  s.threads = 8;
  const std::vector<RenderImage> eight = RenderTopView({{a, shared}, {b, shared}}, s);
  ASSERT_EQ(one.size(), 3u);
  ASSERT_EQ(eight.size(), 3u);
  for (size_t i = 0; i < one.size(); ++i) EXPECT_TRUE(one[i] == eight[i]) << "frame " << i;
  EXPECT_FALSE(one[0] == one[1]);
}

TEST_F(RendererTest, EachFrameIsHandedOverBeforeTheNextIsShaded) {
  INode* node = AddNode(Square(4, 0));
  PositionMap* map = NewMap();
  RenderSettings s;
  s.width = 12;
  s.height = 9;
  s.threads = 4;
  s.times = {30, 10, 20};
  const std::vector<RenderImage> all = RenderTopView({{node, map}}, s);
  // The render above already made three updates. From zero, the callback for frame k must find k +
  // 1: frame 0 finds 1, and 2 would mean frame 1 had been started.
  map->updates = 0;
  std::vector<size_t> order;
  RenderTopView({{node, map}}, s, [&](size_t k, RenderImage&& frame) {
    EXPECT_EQ(map->updates.load(), static_cast<int>(k) + 1) << "no later frame updated yet";
    EXPECT_FALSE(FrameShadingWith(map)) << "its threads are done";
    EXPECT_TRUE(frame == all.at(k));
    order.push_back(k);
  });
  EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2}));

  // A failure of the taker ends the render, and the map is free for the next one.
  int taken = 0;
  EXPECT_THROW(RenderTopView({{node, map}}, s,
                             [&](size_t, RenderImage&&) {
                               ++taken;
                               throw std::runtime_error("disk full");
                             }),
               std::runtime_error);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(RenderTopView({{node, map}}, s).size(), 3u);
}

TEST_F(RendererTest, BumpModeLightsTheFaceNormalPlusThePerturbation) {
  INode* node = AddNode(Square(4, 0));
  PositionMap* map = NewMap();
  RenderSettings s;
  s.width = 8;
  s.height = 8;
  s.bump = true;
  const Point3 light = Normalize(Point3(0.3f, 0.5f, 1.0f));
  EXPECT_FLOAT_EQ(RenderTopView({{node, map}}, s).at(0).at(4, 4).r, Point3(0, 0, 1) % light);
  map->perturb = Point3(1, 0, 0);
  const AColor c = RenderTopView({{node, map}}, s).at(0).at(4, 4);
  // The perturbation is added to the normal (0, 0, 1) and the sum normalised before the dot
  // product with the light. The value drops from about 0.864 for the flat normal to about 0.794.
  EXPECT_FLOAT_EQ(c.r, Normalize(Point3(1, 0, 1)) % light);
  EXPECT_EQ(c.a, 1.0f);
}

TEST_F(RendererTest, BadSettingsAreRefused) {
  INode* node = AddNode(Square(1, 0));
  PositionMap* map = NewMap();
  struct Case {
    const char* name;
    int width, height, threads;
    bool noTimes;
  };
  for (const Case& c : {Case{"width 0", 0, 8, 1, false}, Case{"width 8193", 8193, 8, 1, false},
                        Case{"height 0", 8, 0, 1, false}, Case{"threads 257", 8, 8, 257, false},
                        Case{"threads -1", 8, 8, -1, false}, Case{"no times", 8, 8, 1, true}}) {
    RenderSettings s;
    s.width = c.width;
    s.height = c.height;
    s.threads = c.threads;
    if (c.noTimes) s.times.clear();
    EXPECT_THROW(RenderTopView({{node, map}}, s), std::invalid_argument) << c.name;
  }
  EXPECT_THROW(RenderTopView({}, RenderSettings()), std::invalid_argument);
  EXPECT_THROW(RenderTopView({{node, nullptr}}, RenderSettings()), std::invalid_argument);
}

TEST(RenderImageTest, PngKeepsRgbaWithChannelsClampedAndRounded) {
  EXPECT_EQ(RenderImage::ToByte(-0.5f), 0);
  EXPECT_EQ(RenderImage::ToByte(2.0f), 255);
  EXPECT_EQ(RenderImage::ToByte(std::nanf("")), 0);
  // 0.5 * 255 is 127.5 and 0.3 * 255 is 76.5, and both round up.
  EXPECT_EQ(RenderImage::ToByte(0.5f), 128);
  EXPECT_EQ(RenderImage::ToByte(0.3f), 77);

  RenderImage image(3, 2);
  image.at(0, 0) = AColor(1, 0, 0, 1);
  // The last pixel of a picture that is not square shows up swapped rows and columns. Its alpha
  // becomes 0.25 * 255 = 63.75, stored as 64.
  image.at(2, 1) = AColor(0.5f, 2.0f, -1.0f, 0.25f);
  // The process id keeps test processes running side by side from sharing the file.
  const std::string path = ::testing::TempDir() + "render_" + std::to_string(getpid()) + ".png";
  std::string error;
  ASSERT_TRUE(image.WritePng(path, error)) << error;
  RenderImage back;
  ASSERT_TRUE(RenderImage::ReadPng(path, back, error)) << error;
  std::remove(path.c_str());
  ASSERT_EQ(back.width(), 3);
  ASSERT_EQ(back.height(), 2);
  EXPECT_EQ(back.at(0, 0).r, 1.0f);
  EXPECT_EQ(back.at(1, 0).a, 0.0f);
  EXPECT_FLOAT_EQ(back.at(2, 1).r, 128 / 255.0f);
  EXPECT_EQ(back.at(2, 1).g, 1.0f);
  EXPECT_EQ(back.at(2, 1).b, 0.0f);
  EXPECT_FLOAT_EQ(back.at(2, 1).a, 64 / 255.0f);
}

TEST(RenderImageTest, UnwritablePathFailsWithItsReason) {
  RenderImage image(2, 2);
  std::string error;
  EXPECT_FALSE(image.WritePng("/nonexistent-dir/x.png", error));
  EXPECT_NE(error.find("/nonexistent-dir"), std::string::npos);
}

}  // namespace
