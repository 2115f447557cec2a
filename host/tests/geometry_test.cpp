/*
 * Checks the arithmetic of the host's points, matrices and boxes, and of the small value types
 * beside them: intervals, colours, strings and class ids. Points are row vectors written to the
 * left of a matrix, so a product reads in the order it is applied, and the matrix and box cases
 * all rest on that. The tests share no state and can run in any order. ExpectNear takes up the
 * rounding left by a turn, while results with exact float values are compared with EXPECT_EQ.
 */
#include "host/geometry.h"

#include <gtest/gtest.h>

#include "host/classid.h"
#include "host/cstr.h"
#include "host/interval.h"

namespace {

// A float cannot hold a quarter turn exactly, so its cosine is a few hundred-millionths off zero.
// Results turned by it need a tolerance.
constexpr float kHalfPi = 1.5707963f;

// The tolerance is absolute and applies to each coordinate on its own.
void ExpectNear(const Point3& a, const Point3& b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// For x the sum is 1 + 4 + 7 + 10 = 22. VectorTransform leaves out the translation row and gives
// 12, as suits a direction.
TEST(Matrix3Test, PointsAreRowVectorsTransformedByRowsThenTranslation) {
  const Matrix3 m(Point3(1, 2, 3), Point3(4, 5, 6), Point3(7, 8, 9), Point3(10, 20, 30));
  // x row0 + y row1 + z row2 + row3
  EXPECT_EQ(Point3(1, 1, 1) * m, Point3(22, 35, 48));
  EXPECT_EQ(VectorTransform(m, Point3(1, 1, 1)), Point3(12, 15, 18));
  EXPECT_EQ(m.GetRow(1), Point3(4, 5, 6));
  EXPECT_EQ(m.GetTrans(), Point3(10, 20, 30));
}

// Scaling first gives 1 * 2 + 1 = 3, moving first gives (1 + 1) * 2 = 4.
TEST(Matrix3Test, ProductAppliesLeftOperandFirst) {
  const Matrix3 scale = ScaleMatrix(Point3(2, 2, 2));
  const Matrix3 move = TransMatrix(Point3(1, 0, 0));
  EXPECT_EQ(Point3(1, 0, 0) * (scale * move), Point3(3, 0, 0));
  EXPECT_EQ(Point3(1, 0, 0) * (move * scale), Point3(4, 0, 0));
  const Point3 p(0.5f, -2, 3);
  ExpectNear(p * (scale * move), (p * scale) * move);
}

TEST(Matrix3Test, RotateZByPositiveAngleTurnsXTowardY) {
  ExpectNear(Point3(1, 0, 0) * RotateZMatrix(kHalfPi), Point3(0, 1, 0));
  ExpectNear(Point3(0, 1, 0) * RotateZMatrix(kHalfPi), Point3(-1, 0, 0));
  Matrix3 m;
  m.RotateZ(0.3f);
  EXPECT_TRUE(m.Equals(RotateZMatrix(0.3f)));
}

// The origin moves to (1, 0, 0) and is then turned to (0, 1, 0); with the turn applied first it
// would end at (1, 0, 0). For the scale by 2, PreTranslate gives (0 + 1) * 2 = 2 and Translate
// gives 0 * 2 + 1 = 1.
TEST(Matrix3Test, MemberOperationsPostMultiplyAndPreTranslatePreMultiplies) {
  Matrix3 m = TransMatrix(Point3(1, 0, 0));
  m.RotateZ(kHalfPi);  // after the move
  ExpectNear(Point3(0, 0, 0) * m, Point3(0, 1, 0));

  Matrix3 s = ScaleMatrix(Point3(2, 2, 2));
  s.PreTranslate(Point3(1, 0, 0));  // before the scale
  EXPECT_EQ(Point3(0, 0, 0) * s, Point3(2, 0, 0));
  s = ScaleMatrix(Point3(2, 2, 2));
  s.Translate(Point3(1, 0, 0));
  EXPECT_EQ(Point3(0, 0, 0) * s, Point3(1, 0, 0));
}

// By default the translation survives a scale, though the other rows are scaled column by column:
// row 1 goes from (0, 1, 0) to (0, 3, 0). Passing TRUE gives (1 * 2, 2 * 3, 3 * 4).
TEST(Matrix3Test, ScaleWithTransAlsoScalesTheTranslationRow) {
  Matrix3 keep = TransMatrix(Point3(1, 2, 3));
  keep.Scale(Point3(2, 3, 4));
  EXPECT_EQ(keep.GetTrans(), Point3(1, 2, 3));
  EXPECT_EQ(keep.GetRow(1), Point3(0, 3, 0));
  Matrix3 all = TransMatrix(Point3(1, 2, 3));
  all.Scale(Point3(2, 3, 4), TRUE);
  EXPECT_EQ(all.GetTrans(), Point3(2, 6, 12));
}

TEST(Matrix3Test, InverseUndoesRotatedScaledTranslatedMatrix) {
  const Matrix3 m =
      ScaleMatrix(Point3(2, 3, 0.5f)) * RotateZMatrix(0.7f) * TransMatrix(Point3(5, -6, 7));
  EXPECT_TRUE((m * Inverse(m)).Equals(Matrix3(), 1e-5f));
  EXPECT_TRUE((Inverse(m) * m).Equals(Matrix3(), 1e-5f));
  const Point3 p(1.5f, -2.25f, 4);
  ExpectNear(p * m * Inverse(m), p, 1e-4f);
  Matrix3 inPlace = m;
  inPlace.Invert();
  EXPECT_EQ(inPlace, Inverse(m));
}

// A zero scale on y has no inverse. The answer is the identity, so a caller cannot tell this case
// from a true identity by the result alone.
TEST(Matrix3Test, SingularMatrixInvertsToIdentity) {
  EXPECT_EQ(Inverse(ScaleMatrix(Point3(1, 0, 1))), Matrix3());
}

// % is the dot product, 4 + 10 + 18 = 32, ^ the cross product, and * works per coordinate. In C++
// ^ binds more loosely than ==, so a cross product inside a comparison needs parentheses. A zero
// vector normalizes to itself instead of dividing by zero.
TEST(Point3Test, OperatorsFollowHostMeaning) {
  const Point3 a(1, 2, 3), b(4, 5, 6);
  EXPECT_EQ(a % b, 32.0f);
  EXPECT_EQ(a ^ b, Point3(-3, 6, -3));
  EXPECT_EQ(a * b, Point3(4, 10, 18));
  EXPECT_EQ(CrossProd(Point3(1, 0, 0), Point3(0, 1, 0)), Point3(0, 0, 1));
  EXPECT_EQ(Normalize(Point3(0, 0, 0)), Point3(0, 0, 0));
  EXPECT_EQ(Normalize(Point3(0, 3, 4)), Point3(0, 0.6f, 0.8f));
}

// An empty box starts with its minimum at 1e30, so the first point added becomes the minimum.
// Adding an empty box must change nothing.
TEST(Box3Test, InitIsEmptyAndGrowsByPointsAndBoxes) {
  Box3 box;
  box.Init();
  EXPECT_TRUE(box.IsEmpty());
  EXPECT_EQ(box.pmin, Point3(1e30f, 1e30f, 1e30f));
  box += Point3(1, 2, 3);
  EXPECT_FALSE(box.IsEmpty());
  box += Box3(Point3(-1, 0, 0), Point3(0, 5, 1));
  EXPECT_EQ(box.pmin, Point3(-1, 0, 0));
  EXPECT_EQ(box.pmax, Point3(1, 5, 3));
  Box3 none;
  box += none;
  EXPECT_EQ(box.pmax, Point3(1, 5, 3));
}

// Bit 0 of the index selects x, bit 1 y and bit 2 z. Corner 5 is binary 101, giving (1, 0, 3).
TEST(Box3Test, CornersTakeMaxOnSetBits) {
  const Box3 box(Point3(0, 0, 0), Point3(1, 2, 3));
  const Point3 expected[8] = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0},
                              {0, 0, 3}, {1, 0, 3}, {0, 2, 3}, {1, 2, 3}};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(box[i], expected[i]) << "corner " << i;
}

// The turn takes (x, y) to (-y, x), so x spans -1 to 0 and y spans 0 to 2; the shift by 10 makes x
// 9 to 10.
TEST(Box3Test, TransformBoundsTheTurnedCornersAndKeepsEmptyEmpty) {
  const Box3 box(Point3(0, 0, 0), Point3(2, 1, 1));
  const Box3 turned = box * (RotateZMatrix(kHalfPi) * TransMatrix(Point3(10, 0, 0)));
  ExpectNear(turned.pmin, Point3(9, 0, 0));
  ExpectNear(turned.pmax, Point3(10, 2, 1));
  EXPECT_TRUE((Box3() * TransMatrix(Point3(1, 1, 1))).IsEmpty());
  EXPECT_EQ(box.Center(), Point3(1, 0.5f, 0.5f));
  EXPECT_EQ(box.Width(), Point3(2, 1, 1));
}

// Points on an edge or corner count as inside, and an empty box holds no point, not even the
// origin.
TEST(FBox2Test, ContainsIncludesTheBorder) {
  const FBox2 box(Point2(0, 0), Point2(1, 2));
  struct Case {
    Point2 p;
    bool inside;
  } cases[] = {{{0.5f, 1}, true}, {{0, 0}, true},        {{1, 2}, true},         {{0, 1}, true},
               {{1, 0.5f}, true}, {{-0.001f, 1}, false}, {{0.5f, 2.001f}, false}};
  for (const Case& c : cases) EXPECT_EQ(box.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
  EXPECT_TRUE(FBox2().IsEmpty());
  EXPECT_FALSE(FBox2().Contains(Point2(0, 0)));
}

// Both ends belong to an interval, so 0 to 10 and 11 to 20 share nothing, and 3 to 3 is one valid
// time. NEVER holds no time, TIME_NegInfinity included.
TEST(IntervalTest, IntersectionAndMembership) {
  struct Case {
    Interval a, b, expected;
  } cases[] = {
      {FOREVER, Interval(0, 10), Interval(0, 10)},
      {Interval(0, 10), Interval(5, 20), Interval(5, 10)},
      {Interval(0, 10), Interval(11, 20), NEVER},
      {NEVER, FOREVER, NEVER},
      {Interval(3, 3), Interval(0, 3), Interval(3, 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a & c.b, c.expected);
    Interval x = c.a;
    x &= c.b;
    EXPECT_EQ(x, c.expected);
  }
  EXPECT_TRUE(FOREVER.InInterval(0));
  EXPECT_FALSE(NEVER.InInterval(TIME_NegInfinity));
  EXPECT_TRUE(Interval(0, 10).InInterval(10));
  EXPECT_FALSE(Interval(0, 10).InInterval(11));
}

// Parts outside 0 to 1 are clamped on the way out. The half is rounded up: 0.5 * 255 = 127.5 gives
// 128. An AColor made from a COLORREF gets alpha 1.
TEST(ColorTest, ConvertsToAndFromColorref) {
  const Color c(RGB(255, 128, 0));
  EXPECT_EQ(c.r, 1.0f);
  EXPECT_EQ(c.g, 128 / 255.0f);
  EXPECT_EQ(c.toRGB(), RGB(255, 128, 0));
  EXPECT_EQ(Color(2.0f, -1.0f, 0.5f).toRGB(), RGB(255, 0, 128));
  EXPECT_EQ(AColor(RGB(0, 0, 255)), AColor(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST(CStrTest, PrintfAndComparisons) {
  CStr s;
  EXPECT_EQ(s.printf("%s-%d", "ab", 42), 5);
  EXPECT_STREQ(s.data(), "ab-42");
  EXPECT_TRUE(s == "ab-42");
  EXPECT_TRUE("ab-42" == s);
  EXPECT_TRUE(s != "ab");
  EXPECT_TRUE(CStr("a") < CStr("b"));
  EXPECT_EQ(s.Length(), 5);
}

// The second part decides only when the first parts are equal, so (1, 9) sorts before (2, 0).
TEST(ClassIdTest, ComparesBothParts) {
  EXPECT_EQ(Class_ID(1, 2), Class_ID(1, 2));
  EXPECT_NE(Class_ID(1, 2), Class_ID(1, 3));
  EXPECT_TRUE(Class_ID(1, 9) < Class_ID(2, 0));
  EXPECT_TRUE(Class_ID(1, 2) < Class_ID(1, 3));
  EXPECT_NE(triObjectClassID, polyObjectClassID);
}

}  // namespace
