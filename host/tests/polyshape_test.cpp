/*
 * Checks that line and point counts keep step with edits, that appended lines are independent
 * copies, and that a bounding box is taken after the transform.
 */
#include "host/polyshape.h"

#include <gtest/gtest.h>

namespace {

TEST(PolyShapeTest, CountsFollowTheLinesAndPoints) {
  PolyShape shape;
  PolyLine& first = shape.NewLine();
  first.Append(PolyPt(Point3(0, 0, 0)));
  first.Append(PolyPt(Point3(1, 0, 0)));
  first.Close();
  EXPECT_EQ(shape.numLines, 1);
  EXPECT_EQ(shape.lines[0].numPts, 2);
  EXPECT_TRUE(shape.lines[0].IsClosed());

  PolyLine copy = shape.lines[0];
  copy.Open();
  shape.Append(copy);
  // Growing from 2 to 5 keeps the existing points and puts the new ones at the origin. The shape's
  // own line must stay at 2.
  copy.SetNumPts(5);
  EXPECT_EQ(shape.numLines, 2);
  EXPECT_EQ(shape.lines[1].numPts, 2);  // appended as a copy
  EXPECT_FALSE(shape.lines[1].IsClosed());
  EXPECT_EQ(copy.numPts, 5);
  EXPECT_EQ(copy.pts[1].p, Point3(1, 0, 0));
  EXPECT_EQ(copy.pts[4].p, Point3(0, 0, 0));

  shape.NewShape();
  EXPECT_EQ(shape.numLines, 0);
  EXPECT_TRUE(shape.lines.empty());
}

TEST(PolyShapeTest, BoundingBoxCoversEveryLineThroughTheTransform) {
  PolyShape shape;
  shape.NewLine().Append(PolyPt(Point3(0, 0, 0)));
  shape.NewLine().Append(PolyPt(Point3(2, 3, 1)));
  const Matrix3 tm = TransMatrix(Point3(1, 0, 0));
  // The x values 0 and 2 move by 1, giving 1 and 3.
  const Box3 box = shape.GetBoundingBox(&tm);
  EXPECT_EQ(box.pmin, Point3(1, 0, 0));
  EXPECT_EQ(box.pmax, Point3(3, 3, 1));
  EXPECT_TRUE(PolyShape().GetBoundingBox().IsEmpty());
}

}  // namespace
