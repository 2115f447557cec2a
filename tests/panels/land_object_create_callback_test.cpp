// Creating a terrain object with two mouse points: placement at the first, icon size from the
// distance to the second.
#include "panels/land_object_create_callback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "host/sdk.h"
#include "support/terrain_scene.h"
#include "terrain/land_object_desc.h"

namespace {

// The two pixels lie ten apart on one row. The snap hook below recognises the creation's points by
// comparing against these exact values, so a case that clicks elsewhere gets no offset.
const IPoint2 kFirst(50, 40);
const IPoint2 kSecond(60, 40);

class TerrainCreation : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    vpt = ip->GetActiveViewExp();
    // At scale 1 one pixel covers one world unit, which lets the tests read expected sizes
    // straight from pixel distances.
    vpt->SetView(1.0, 0.0, 100.0);
    vpt->SetSnapHook({});
  }
  void TearDown() override {
    // The hook set by SnapSecondTo captures this fixture, so it has to leave the viewport before
    // the fixture is destroyed.
    vpt->SetSnapHook({});
    ResetHost();
  }
  // The first point snaps to the plane; the second is moved by offset from it when given.
  void SnapSecondTo(std::optional<Point3> offset) {
    // Snapping kFirst records the plane point in first, and snapping kSecond answers with that
    // record plus the offset. The first point must therefore be snapped before the second. With no
    // offset, p passes through unchanged.
    vpt->SetSnapHook([this, offset](IPoint2 in, const Point3& p) {
      if (in == kFirst) first = p;
      return in == kSecond && offset ? first + *offset : p;
    });
  }
  // Runs a whole creation with two clicks and reads the size from the new object's block. When no
  // node is made it answers -1, which no case expects, so the comparison fails instead of a null
  // pointer being followed.
  float CreatedSize(IPoint2 second) {
    INode* node = ip->CreateWithClicks(GetLandObjectDesc(), {kFirst, second});
    if (node == nullptr) return -1.0f;
    return static_cast<LandObject*>(node->GetObjectRef())->pblock->GetFloat(land_dummy_size);
  }

  Interface* ip = GetCOREInterface();
  ViewExp* vpt = nullptr;
  Point3 first;
};

TEST_F(TerrainCreation, TheSizeIsTheDistanceBetweenTheSnappedPointsOrTenWhenTooShort) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    IPoint2 second;
    std::optional<Point3> snap;
    float size;
  };
  // Distances of 0, 0.00005 and NaN all end as the fallback 10. The raised snap counts all three
  // axes: the square root of 9 + 16 + 144 is 13, where the plane alone would give 5.
  const Case cases[] = {
      {"the first point's pixel", kFirst, std::nullopt, 10.0f},
      {"a snap 0.00005 away", kSecond, Point3(0.00005f, 0, 0), 10.0f},
      {"5 pixels away at scale 1", IPoint2(55, 40), std::nullopt, 5.0f},
      {"a snap answering NaN", kSecond, Point3(nan, nan, nan), 10.0f},
      {"a snap raised to (3, 4, 12) away", kSecond, Point3(3, 4, 12), 13.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapSecondTo(c.snap);
    EXPECT_FLOAT_EQ(CreatedSize(c.second), c.size);
  }
}

TEST_F(TerrainCreation, TheNodeStaysAtTheFirstPointAndKeepsItsRolloutsOpen) {
  INode* node = ip->CreateWithClicks(GetLandObjectDesc(), {kFirst, IPoint2(80, 10)});
  ASSERT_NE(node, nullptr);
  EXPECT_STREQ(node->GetName(), "Ridgeweave_1");
  IPoint2 out;
  // No hook is set here, so snapping the same pixel again gives the point the creation used.
  EXPECT_EQ(node->GetNodeTM(0).GetTrans(), vpt->SnapPoint(kFirst, out));
  // The new object is still being edited after the second click, so the test ends the editing
  // itself.
  EXPECT_EQ(ip->EditedAnimatable(), node->GetObjectRef());
  ip->EndEditing();
}

// Calls the callback's proc directly, message by message, with no creation running in the host.
// The callback writes the placement into mat, and the size goes into the block of the object it
// was given.
class CreateCallBackProc : public TerrainCreation {
 protected:
  void SetUp() override {
    TerrainCreation::SetUp();
    terrain = scene::TerrainNode();
  }
  int Proc(int msg, int point, IPoint2 m) { return callback->proc(vpt, msg, point, 0, m, mat); }

  LandObject* terrain = nullptr;
  LandObjectCreateCallBack* callback = GetLandObjectCreateCallBack();
  Matrix3 mat;
};

TEST_F(CreateCallBackProc, EachMessageAndPointIndexDoesWhatItShould) {
  // The returned callback is not needed. The call is made so that the shared callback works on
  // this terrain, whose block is read below.
  terrain->GetCreateMouseCallBack();
  ParamBlockDesc2& desc = *terrain->pblock->GetDesc();
  // Refreshes are counted from here, since the description may have been refreshed earlier.
  const int refreshes = desc.InvalidateUICount();

  EXPECT_EQ(Proc(MOUSE_FREEMOVE, 0, IPoint2(3, 4)), CREATE_CONTINUE);
  ASSERT_EQ(vpt->SnapPreviews().size(), 1u);
  EXPECT_EQ(vpt->SnapPreviews()[0].in, IPoint2(3, 4));

  EXPECT_EQ(Proc(MOUSE_POINT, 0, kFirst), CREATE_CONTINUE);
  IPoint2 out;
  const Point3 p0 = vpt->SnapPoint(kFirst, out);
  EXPECT_EQ(mat.GetTrans(), p0);
  // The first point stores a tiny size rather than zero.
  EXPECT_FLOAT_EQ(terrain->pblock->GetFloat(land_dummy_size), 0.0001f);
  EXPECT_EQ(desc.InvalidateUICount(), refreshes);  // stored without a refresh

  // From (50, 40) to (50, 33) is 7 pixels, hence a size of 7. The final point at (53, 40) is 3
  // pixels away and replaces it with 3.
  EXPECT_EQ(Proc(MOUSE_MOVE, 1, IPoint2(50, 33)), CREATE_CONTINUE);
  EXPECT_EQ(mat.GetTrans(), p0);  // the node does not follow the mouse
  EXPECT_FLOAT_EQ(terrain->pblock->GetFloat(land_dummy_size), 7.0f);
  EXPECT_EQ(desc.InvalidateUICount(), refreshes + 1);

  EXPECT_EQ(Proc(MOUSE_POINT, 1, IPoint2(53, 40)), CREATE_STOP);
  EXPECT_FLOAT_EQ(terrain->pblock->GetFloat(land_dummy_size), 3.0f);

  // A point index past the second and an unknown message both just continue. The size check after
  // the abort shows that none of these three calls wrote to the block.
  EXPECT_EQ(Proc(MOUSE_POINT, 2, IPoint2(0, 0)), CREATE_CONTINUE);
  EXPECT_EQ(Proc(99, 1, IPoint2(0, 0)), CREATE_CONTINUE);
  EXPECT_EQ(Proc(MOUSE_ABORT, 1, IPoint2(0, 0)), CREATE_ABORT);
  EXPECT_FLOAT_EQ(terrain->pblock->GetFloat(land_dummy_size), 3.0f);
}

TEST_F(CreateCallBackProc, AnObjectWithoutABlockIsPlacedAndNothingIsStored) {
  callback->SetObj(nullptr);
  EXPECT_EQ(Proc(MOUSE_POINT, 0, kFirst), CREATE_CONTINUE);
  IPoint2 out;
  EXPECT_EQ(mat.GetTrans(), vpt->SnapPoint(kFirst, out));
  EXPECT_EQ(Proc(MOUSE_POINT, 1, kSecond), CREATE_STOP);

  // The second way to have no block: the object is there but its pblock is null. The block is put
  // back before the read, and the untouched 100 shows that neither round stored a size.
  IParamBlock2* block = terrain->pblock;
  terrain->pblock = nullptr;
  callback->SetObj(terrain);
  EXPECT_EQ(Proc(MOUSE_POINT, 0, kFirst), CREATE_CONTINUE);
  EXPECT_EQ(Proc(MOUSE_POINT, 1, kSecond), CREATE_STOP);
  terrain->pblock = block;
  EXPECT_FLOAT_EQ(block->GetFloat(land_dummy_size), 100.0f);
}

TEST_F(TerrainCreation, AnAbortDeletesTheNewNodeAndItsObject) {
  ASSERT_NE(ip->BeginCreation(GetLandObjectDesc()), nullptr);
  ip->ViewportMouseEvent(ViewportMouse::kMove, kFirst);
  ip->ViewportMouseEvent(ViewportMouse::kLeftDown, kFirst);
  // The right click comes after the first point has been placed, so a node already exists and has
  // to be taken away again. This fixture adds no terrain of its own, which is why the root must
  // end up with no children.
  ip->ViewportMouseEvent(ViewportMouse::kRightDown, kSecond);
  EXPECT_EQ(ip->CreatingNode(), nullptr);
  EXPECT_EQ(ip->GetRootNode()->NumberOfChildren(), 0);
  EXPECT_EQ(ip->EditedAnimatable(), nullptr);
}

}  // namespace
