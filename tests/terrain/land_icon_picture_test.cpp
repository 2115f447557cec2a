// The terrain object's icon as a person sees it: a top-view picture of a lone terrain object.
#include <gtest/gtest.h>

#include "host/interface.h"
#include "host/node.h"
#include "host/paramblock.h"
#include "host/viewport.h"
#include "terrain/land_object.h"
#include "terrain/land_object_desc.h"
#include "terrain/land_params.h"

namespace {

class LandIconPicture : public ::testing::Test {
 protected:
  void SetUp() override { ResetHost(); }
  void TearDown() override { ResetHost(); }
  Interface* ip = GetCOREInterface();
};

TEST_F(LandIconPicture, SquareEdgesLieOnThePixelsTheViewMapsPlusMinusSToInTheWireColour) {
  auto* land = static_cast<LandObject*>(GetLandObjectDesc()->Create(FALSE));
  ASSERT_NE(land, nullptr);
  ASSERT_NE(land->GetParamBlock(0), nullptr);
  const float s = 40.0f;
  land->GetParamBlock(0)->SetValue(land_dummy_size, 0, s);
  INode* node = ip->CreateObjectNode(land);
  Matrix3 tm;
  tm.SetTrans(Point3(30.0f, -20.0f, 0.0f));
  node->SetNodeTM(0, tm);
  node->SetWireColor(0x0040C0FF);  // 0x00BBGGRR
  const Rgb wire{255, 192, 64};

  ViewExp vpt(300, 240);
  FrameAndDrawScene(*ip, vpt, 0.05, Rgb{});

  // The view was framed on the icon square of the size the object's evaluation copied in.
  IPoint2 lo = vpt.MapWorldToPixel(Point3(30.0f - s, -20.0f - s, 0.0f));
  IPoint2 hi = vpt.MapWorldToPixel(Point3(30.0f + s, -20.0f + s, 0.0f));
  EXPECT_GT(hi.x - lo.x, 200);
  for (int y = hi.y; y <= lo.y; ++y) {
    EXPECT_EQ(vpt.Image().at(lo.x, y), wire) << "left edge, row " << y;
    EXPECT_EQ(vpt.Image().at(hi.x, y), wire) << "right edge, row " << y;
  }
  for (int x = lo.x; x <= hi.x; ++x) {
    EXPECT_EQ(vpt.Image().at(x, lo.y), wire) << "bottom edge, column " << x;
    EXPECT_EQ(vpt.Image().at(x, hi.y), wire) << "top edge, column " << x;
  }
  EXPECT_EQ(vpt.Image().at(lo.x - 2, (lo.y + hi.y) / 2), Rgb{}) << "nothing outside the square";
}

}  // namespace
