/*
 * Feeds hand-made spline nodes to SampleSplines and CollectInserts through a parameter block and
 * checks what reaches the SurfaceBuilder. A node goes into a slot of the spline or insert table,
 * its evaluated object is turned into a shape, and the node's transform is applied to the points.
 * SampleSplines then sets the builder's square and control points, while CollectInserts fills its
 * outline list. The fixture resets the host before and after a test, so nodes do not leak into the
 * next one. Small helper objects cover a missing object, a refused conversion and ownership of a
 * temporary copy.
 */
#include "builder/spline_sampling.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "builder/insert_outline.h"
#include "builder/surface_builder.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "support/scene_builder.h"
#include "terrain/land_params.h"

namespace {

using scene::Line;

// Converts to a generic shape through a temporary spline copy, counting deletions.
class ConvertingObject : public GeomObject {
 public:
  ConvertingObject(PolyShape shape, int* copiesDeleted) : shape_(shape), deleted_(copiesDeleted) {}

  // The question and the conversion use different ids: the object says yes to a generic shape, but
  // ConvertToType hands out a copy for the spline shape id alone and null for others.
  int CanConvertToType(Class_ID id) override { return id == genericShapeClassID; }
  Object* ConvertToType(TimeValue, Class_ID id) override {
    if (id != splineShapeClassID) return nullptr;
    // The copy is a separate object from the one evaluated, so whoever asked for it has to call
    // DeleteThis on it.
    auto* copy = new CountedSpline(deleted_);
    copy->shape = shape_;
    return copy;
  }

 private:
  class CountedSpline : public SplineShape {
   public:
    explicit CountedSpline(int* deleted) : deleted_(deleted) {}
    void DeleteThis() override {
      // Counted first, because members must not be read after the object has deleted itself.
      ++*deleted_;
      delete this;
    }

   private:
    int* deleted_;
  };

  PolyShape shape_;
  int* deleted_;
};

// Answers that it is a shape but converts to nothing.
class NoConversion : public GeomObject {
 public:
  int CanConvertToType(Class_ID id) override { return id == genericShapeClassID; }
  Object* ConvertToType(TimeValue, Class_ID) override { return nullptr; }
};

// Its pipeline gives no object at all.
class EvaluatesToNothing : public GeomObject {
 public:
  ObjectState Eval(TimeValue) override { return ObjectState(); }
};

class SamplingSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    block = CreateParameterBlock2(&GetLandParamBlockDesc(), nullptr);
  }
  void TearDown() override {
    block->DeleteThis();
    ResetHost();
  }

  // Puts a new spline node into the given slot, replacing what the slot held; the table argument
  // chooses between the spline list and the insert list. The node is returned so that a test can
  // move it afterwards.
  INode* AddSpline(int slot, const std::vector<PolyLine>& lines, ParamID table = land_spline_node) {
    INode* node = scene::Node(scene::Spline(lines));
    block->SetValue(table, 0, node, slot);
    return node;
  }

  // Owned by the fixture. A test may delete it and put a new block here, as TearDown deletes
  // whichever one is current.
  IParamBlock2* block = nullptr;
  SurfaceBuilder builder;
};

TEST_F(SamplingSceneTest, OpenSplineAtOneLevelGivesTheWorkedExample) {
  AddSpline(3, {Line({Point3(0, 0, 0), Point3(100, 0, 10)}, false)});
  ASSERT_TRUE(SampleSplines(builder, block, 1));
  // The plan box is 100 by 0 around (50, 0), so the side is 100 * 1.1 = 110 and the origin lies 55
  // below the centre on both axes. Samples are 110 / 16 = 6.875 apart: the first at 100 - 3.4375 =
  // 96.5625, the fifteenth at 96.5625 - 14 * 6.875 = 0.3125.
  EXPECT_EQ(builder.extent, 110.0f);
  EXPECT_EQ(builder.origin.x, -5.0f);
  EXPECT_EQ(builder.origin.y, -55.0f);
  ASSERT_EQ(builder.controlPoints.size(), 15);
  EXPECT_FLOAT_EQ(builder.controlPoints[0].x, 96.5625f);
  EXPECT_FLOAT_EQ(builder.controlPoints[14].x, 0.3125f);
  EXPECT_NEAR(builder.controlPoints[14].z, 0.03125f, 1e-6f);
}

TEST_F(SamplingSceneTest, SplinePointsAreTakenThroughTheNodesObjectTransform) {
  INode* node = AddSpline(0, {Line({Point3(0, 0, 0), Point3(100, 0, 10)}, false)});
  Matrix3 tm;
  tm.Translate(Point3(1000, 2000, 5));
  node->SetNodeTM(0, tm);
  ASSERT_TRUE(SampleSplines(builder, block, 1));
  // The square moves with the points: -5 + 1000 = 995 and -55 + 2000 = 1945. Height moves too,
  // from 9.65625 to 14.65625 at the first sample.
  EXPECT_EQ(builder.origin.x, 995.0f);
  EXPECT_EQ(builder.origin.y, 1945.0f);
  EXPECT_FLOAT_EQ(builder.controlPoints[0].x, 1096.5625f);
  EXPECT_FLOAT_EQ(builder.controlPoints[0].z, 5.0f + 9.65625f);
}

TEST_F(SamplingSceneTest, TwoSplinesSampleLikeOneListOfAllTheirSegments) {
  const PolyLine a = Line({Point3(0, 0, 0), Point3(33, 0, 3), Point3(33, 17, 4)}, false);
  const PolyLine b = Line({Point3(5, 40, 1), Point3(60, 40, 2)}, true);
  AddSpline(0, {a});
  AddSpline(9, {b});
  ASSERT_TRUE(SampleSplines(builder, block, 2));
  SurfaceBuilder together;
  // Slot 9 is emptied and slot 0 overwritten below, so the second run sees a single node holding
  // both polylines. Equal points then mean that the sampling remainder carries over from node to
  // node as it does from line to line.
  block->SetValue(land_spline_node, 0, nullptr, 9);
  auto* both = new SplineShape();
  both->shape.Append(a);
  both->shape.Append(b);
  block->SetValue(land_spline_node, 0, GetCOREInterface()->CreateObjectNode(both), 0);
  ASSERT_TRUE(SampleSplines(together, block, 2));
  ASSERT_EQ(builder.controlPoints.size(), together.controlPoints.size());
  for (int64_t i = 0; i < builder.controlPoints.size(); ++i) {
    EXPECT_EQ(builder.controlPoints[i].x, together.controlPoints[i].x);
    EXPECT_EQ(builder.controlPoints[i].y, together.controlPoints[i].y);
  }
}

struct RefusedSet {
  const char* name;
  std::vector<PolyLine> lines;
};

TEST_F(SamplingSceneTest, SetsWithoutAUsableSquareLeaveTheBuilderUntouched) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Reasons for refusal differ: vertical lines have a plan side of zero, a NaN spoils a coordinate
  // even when it is just the height, and 3e38 - (-3e38) = 6e38 is beyond the float maximum of
  // about 3.4e38.
  const RefusedSet sets[] = {
      {"vertical lines only", {Line({Point3(4, 4, 0), Point3(4, 4, 90)}, false)}},
      {"a NaN point", {Line({Point3(0, 0, 0), Point3(10, 0, 0), Point3(nan, 3, 0)}, false)}},
      {"a NaN height", {Line({Point3(0, 0, 0), Point3(10, 0, nan)}, false)}},
      {"an overflowing extent", {Line({Point3(-3e38f, 0, 0), Point3(3e38f, 0, 0)}, false)}},
      {"a closed line without points", {Line({}, true)}},
      {"nothing", {}},
  };
  for (const RefusedSet& set : sets) {
    ResetHost();
    block->DeleteThis();
    block = CreateParameterBlock2(&GetLandParamBlockDesc(), nullptr);
    AddSpline(0, set.lines);
    // A marker no successful run could leave, so a write to the builder before the refusal would
    // show.
    builder.extent = -1.0f;
    EXPECT_FALSE(SampleSplines(builder, block, 3)) << set.name;
    EXPECT_EQ(builder.extent, -1.0f) << set.name;
    EXPECT_EQ(builder.controlPoints, nullptr) << set.name;
  }
}

TEST_F(SamplingSceneTest, ClosedLineWithoutPointsAddsNothingBesideOthers) {
  AddSpline(0, {Line({}, true), Line({Point3(0, 0, 0), Point3(100, 0, 10)}, false)});
  ASSERT_TRUE(SampleSplines(builder, block, 1));
  EXPECT_EQ(builder.controlPoints.size(), 15);
}

TEST_F(SamplingSceneTest, OnePointClosedLinesApartGiveASquareButNoControlPoints) {
  AddSpline(0, {Line({Point3(0, 0, 7)}, true), Line({Point3(50, 20, 9)}, true)});
  ASSERT_TRUE(SampleSplines(builder, block, 2));
  // A closed line of one point has a segment from the point to itself. It widens the box, here to
  // 50 by 20 and so a side of 55, but has no length to place a sample on.
  EXPECT_FLOAT_EQ(builder.extent, 55.0f);
  EXPECT_EQ(builder.controlPoints.size(), 0);
}

TEST_F(SamplingSceneTest, NodesThatGiveNoShapeAreSkipped) {
  struct Case {
    const char* name;
    Object* object;
  };
  const Case cases[] = {
      {"a mesh", new TriObject()},
      {"a shape that converts to nothing", new NoConversion()},
      {"no object reference", nullptr},
      {"an evaluation without an object", new EvaluatesToNothing()},
  };
  // Slots fill up as the loop runs, so by the last pass all four unusable nodes are present
  // together. Sampling fails without segments, whereas collecting inserts succeeds with an empty
  // list.
  for (int slot = 0; slot < 4; ++slot) {
    INode* node = GetCOREInterface()->CreateObjectNode(cases[slot].object);
    block->SetValue(land_spline_node, 0, node, slot);
    block->SetValue(land_insert_node, 0, node, slot);
    SurfaceBuilder alone;
    EXPECT_FALSE(SampleSplines(alone, block, 1)) << cases[slot].name;
    EXPECT_TRUE(CollectInserts(alone, block)) << cases[slot].name;
    EXPECT_EQ(alone.insertOutlines.size(), 0u) << cases[slot].name;
  }
  // Takes over slot 3; the unusable nodes in slots 0 to 2 stay and must be passed over to reach
  // this spline.
  AddSpline(3, {Line({Point3(0, 0, 0), Point3(100, 0, 10)}, false)});
  ASSERT_TRUE(SampleSplines(builder, block, 1));
  EXPECT_EQ(builder.controlPoints.size(), 15);
  EXPECT_FALSE(SampleSplines(builder, nullptr, 1));
}

TEST_F(SamplingSceneTest, ConvertedCopyIsDeletedOnceAndTheEvaluatedObjectNever) {
  int copiesDeleted = 0;
  PolyShape shape;
  shape.Append(Line({Point3(0, 0, 0), Point3(100, 0, 10)}, false));
  auto* object = new ConvertingObject(shape, &copiesDeleted);
  INode* node = GetCOREInterface()->CreateObjectNode(object);
  block->SetValue(land_spline_node, 0, node, 0);
  ASSERT_TRUE(SampleSplines(builder, block, 1));
  // One conversion per call: a count of 0 would be a leaked copy, and a second deletion would
  // touch freed memory. Collecting the inserts below converts once more and brings the count to 2.
  EXPECT_EQ(copiesDeleted, 1);
  EXPECT_EQ(builder.controlPoints.size(), 15);
  EXPECT_EQ(node->GetObjectRef(), object);
  SurfaceBuilder inserts;
  block->SetValue(land_insert_node, 0, node, 0);
  CollectInserts(inserts, block);
  EXPECT_EQ(copiesDeleted, 2);
  EXPECT_EQ(inserts.insertOutlines.size(), 1u);
}

TEST_F(SamplingSceneTest, FailedAllocationsLeaveTheBuilderUntouched) {
  std::vector<Point3> many;
  // 1600 points make 1599 segments, past the list's first capacity of 1000, so failures also
  // strike while a filled list is growing.
  for (int i = 0; i < 1600; ++i) many.push_back(Point3(float(i), float(i % 7), 0));
  AddSpline(0, {Line(many, false)});
  FailBuilderAllocationAt(0);
  ASSERT_TRUE(SampleSplines(builder, block, 1));
  const int64_t allocations = BuilderAllocationCount();
  ASSERT_GE(allocations, 3);  // the segment list twice, then the control points
  // Fails each allocation of the successful run in turn, with a fresh builder every time so that
  // control points from an earlier pass cannot hide a partial write.
  for (int64_t k = 1; k <= allocations; ++k) {
    SurfaceBuilder other;
    FailBuilderAllocationAt(k);
    EXPECT_FALSE(SampleSplines(other, block, 1)) << k;
    EXPECT_EQ(other.controlPoints, nullptr) << k;
  }
  FailBuilderAllocationAt(0);
}

// Insert outlines read through the same evaluation.
TEST_F(SamplingSceneTest, InsertsKeepTheirTypeClampTheirIdAndDropNonFinitePolylines) {
  const float inf = std::numeric_limits<float>::infinity();
  AddSpline(0,
            {Line({Point3(0, 0, 0), Point3(5, 0, 0), Point3(5, 5, 0)}, true),
             Line({Point3(1, 1, 0), Point3(inf, 1, 0)}, false),
             Line({Point3(9, 9, 0), Point3(8, 9, 0)}, false)},
            land_insert_node);
  // The type is kept as the raw number 7, the id 300 is clamped to 256 and any non-zero split,
  // here 5, counts as true. These values belong to the node, so both of its finite polylines share
  // them.
  block->SetValue(land_insert_type, 0, 7, 0);
  block->SetValue(land_insert_id, 0, 300, 0);
  block->SetValue(land_insert_split, 0, 5, 0);
  INode* second = AddSpline(4, {Line({Point3(0, 0, 0), Point3(1, 0, 0)}, false)}, land_insert_node);
  Matrix3 tm;
  tm.Translate(Point3(10, 20, 30));
  second->SetNodeTM(0, tm);
  block->SetValue(land_insert_id, 0, 0, 4);
  block->SetValue(land_insert_type, 0, 2, 4);

  // A leftover outline from an earlier run. The expected 3 are two from slot 0 and one from slot
  // 4, so collecting has to replace the list and not append to it.
  builder.insertOutlines.push_back(InsertOutline(0, 1, false, InsertType::None, false));
  ASSERT_TRUE(CollectInserts(builder, block));
  ASSERT_EQ(builder.insertOutlines.size(), 3u);
  const InsertOutline& a = builder.insertOutlines[0];
  EXPECT_EQ(a.Count(), 3);
  EXPECT_TRUE(a.closed);
  EXPECT_EQ(a.type, static_cast<InsertType>(7));
  EXPECT_EQ(a.id, 256);
  EXPECT_TRUE(a.split);
  EXPECT_EQ(a.points[2].x, 5.0f);
  EXPECT_EQ(builder.insertOutlines[1].points[0].x, 9.0f);
  const InsertOutline& c = builder.insertOutlines[2];
  // An id of 0 is raised to 1, the lower end of the clamp.
  EXPECT_EQ(c.id, 1);
  EXPECT_EQ(c.type, InsertType::Hole);
  EXPECT_FALSE(c.closed);
  EXPECT_FALSE(c.split);
  EXPECT_EQ(c.points[1].x, 11.0f);
  EXPECT_EQ(c.points[1].y, 20.0f);
}

}  // namespace
