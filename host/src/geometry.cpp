/*
 * Transforms points with affine matrices, grows and transforms bounding boxes, and converts
 * colours between floats and packed bytes. Points are row vectors: a point is multiplied by a
 * matrix on its right, and the last row of the matrix is the translation. In a product A * B, A
 * therefore acts first and B second. Matrix products, inverses and PreTranslate are built from the
 * point product and VectorTransform, which leaves the translation out. Transforming a Box3 in turn
 * goes through the point product, one corner at a time.
 */
#include "host/geometry.h"

#include <algorithm>

const Point2 Point2::Origin(0.0f, 0.0f);
const Point2 Point2::XAxis(1.0f, 0.0f);
const Point2 Point2::YAxis(0.0f, 1.0f);
const Point3 Point3::Origin(0.0f, 0.0f, 0.0f);
const Point3 Point3::XAxis(1.0f, 0.0f, 0.0f);
const Point3 Point3::YAxis(0.0f, 1.0f, 0.0f);
const Point3 Point3::ZAxis(0.0f, 0.0f, 1.0f);

// --- Matrix2 ---------------------------------------------------------------------------------

Point2 operator*(const Point2& p, const Matrix2& m) {
  // With identity axes and a last row of (5, 0), the point (1, 2) goes to (6, 2).
  return Point2(p.x * m[0].x + p.y * m[1].x + m[2].x, p.x * m[0].y + p.y * m[1].y + m[2].y);
}

Point2 VectorTransform(const Matrix2& m, const Point2& p) {
  // The last row is left out, so directions and offsets turn and scale but do not shift.
  return Point2(p.x * m[0].x + p.y * m[1].x, p.x * m[0].y + p.y * m[1].y);
}

Matrix2 Matrix2::operator*(const Matrix2& b) const {
  // The first two rows are directions and the last is a point, so only the last picks up b's
  // translation. This gives p * (A * B) == (p * A) * B.
  return Matrix2(VectorTransform(b, rows_[0]), VectorTransform(b, rows_[1]), rows_[2] * b);
}

bool Matrix2::operator==(const Matrix2& b) const {
  return rows_[0] == b.rows_[0] && rows_[1] == b.rows_[1] && rows_[2] == b.rows_[2];
}

void Matrix2::Translate(const Point2& p) {
  // Added after the existing transform, so p is measured in the outer axes and is not turned or
  // scaled by this matrix.
  rows_[2] += p;
}

void Matrix2::Rotate(float angle) {
  // The rotation is applied last, so an existing translation swings around the origin too. A
  // quarter turn takes (1, 0) to (0, 1).
  const float c = std::cos(angle), s = std::sin(angle);
  *this = *this * Matrix2(Point2(c, s), Point2(-s, c), Point2(0.0f, 0.0f));
}

void Matrix2::Scale(const Point2& s, BOOL trans) {
  rows_[0] = rows_[0] * s;
  rows_[1] = rows_[1] * s;
  // Without trans, the axes are scaled but the translation stays where it was.
  if (trans) rows_[2] = rows_[2] * s;
}

void Matrix2::Invert() {
  *this = Inverse(*this);
}

Matrix2 Inverse(const Matrix2& m) {
  const float det = m[0].x * m[1].y - m[0].y * m[1].x;
  // Only a determinant of exactly zero counts as singular. The caller then gets a default-built
  // matrix and no sign of failure.
  if (det == 0.0f) return Matrix2();
  const Point2 r0(m[1].y / det, -m[0].y / det);
  const Point2 r1(-m[1].x / det, m[0].x / det);
  Matrix2 inv(r0, r1, Point2(0.0f, 0.0f));
  // From q = p * A + t follows p = q * A^-1 - t * A^-1. A scale of 2 with translation (4, 0)
  // inverts to a scale of 0.5 with translation (-2, 0).
  inv.SetTrans(-VectorTransform(inv, m[2]));
  return inv;
}

// --- Matrix3 ---------------------------------------------------------------------------------

Point3 operator*(const Point3& p, const Matrix3& m) {
  return Point3(p.x * m[0].x + p.y * m[1].x + p.z * m[2].x + m[3].x,
                p.x * m[0].y + p.y * m[1].y + p.z * m[2].y + m[3].y,
                p.x * m[0].z + p.y * m[1].z + p.z * m[2].z + m[3].z);
}

Point3 operator*(const Matrix3& m, const Point3& p) {
  // Both orders of operands mean the same transform; writing the matrix first does not switch to
  // column vectors.
  return p * m;
}

Point3& operator*=(Point3& p, const Matrix3& m) {
  return p = p * m;
}

Point3 VectorTransform(const Matrix3& m, const Point3& p) {
  return Point3(p.x * m[0].x + p.y * m[1].x + p.z * m[2].x,
                p.x * m[0].y + p.y * m[1].y + p.z * m[2].y,
                p.x * m[0].z + p.y * m[1].z + p.z * m[2].z);
}

Point3 VectorTransform(const Point3& p, const Matrix3& m) {
  return VectorTransform(m, p);
}

Point3 Matrix3::VectorTransform(const Point3& p) const {
  return ::VectorTransform(*this, p);
}

Point3 Matrix3::PointTransform(const Point3& p) const {
  return p * *this;
}

Matrix3 Matrix3::operator*(const Matrix3& b) const {
  // As in Matrix2, the three axis rows go through without b's translation and the last row with
  // it.
  return Matrix3(::VectorTransform(b, rows_[0]), ::VectorTransform(b, rows_[1]),
                 ::VectorTransform(b, rows_[2]), rows_[3] * b);
}

Matrix3 Matrix3::operator+(const Matrix3& b) const {
  return Matrix3(rows_[0] + b[0], rows_[1] + b[1], rows_[2] + b[2], rows_[3] + b[3]);
}

Matrix3 Matrix3::operator-(const Matrix3& b) const {
  return Matrix3(rows_[0] - b[0], rows_[1] - b[1], rows_[2] - b[2], rows_[3] - b[3]);
}

bool Matrix3::operator==(const Matrix3& b) const {
  for (int i = 0; i < 4; ++i) {
    if (!(rows_[i] == b[i])) return false;
  }
  return true;
}

bool Matrix3::Equals(const Matrix3& b, float epsilon) const {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 3; ++j) {
      // The tolerance is absolute and applies to each element, the translation included. A
      // difference of exactly epsilon still counts as equal.
      if (std::fabs(rows_[i][j] - b[i][j]) > epsilon) return false;
    }
  }
  return true;
}

void Matrix3::NoRot() {
  // Resets scale and shear along with the rotation; the translation row stays.
  rows_[0] = Point3(1.0f, 0.0f, 0.0f);
  rows_[1] = Point3(0.0f, 1.0f, 0.0f);
  rows_[2] = Point3(0.0f, 0.0f, 1.0f);
}

void Matrix3::Zero() {
  for (Point3& r : rows_) r = Point3();
}

// Like the other two axis rotations, this multiplies on the right, so the translation row is
// rotated about the origin as well.
void Matrix3::RotateX(float angle) {
  *this = *this * RotateXMatrix(angle);
}
void Matrix3::RotateY(float angle) {
  *this = *this * RotateYMatrix(angle);
}
void Matrix3::RotateZ(float angle) {
  *this = *this * RotateZMatrix(angle);
}

void Matrix3::Scale(const Point3& s, BOOL trans) {
  for (int i = 0; i < 3; ++i) rows_[i] = rows_[i] * s;
  if (trans) rows_[3] = rows_[3] * s;
}

void Matrix3::PreTranslate(const Point3& p) {
  // The shift happens before the existing transform, so p is in local axes: with a scale of 2, a p
  // of (1, 0, 0) moves the last row by (2, 0, 0).
  rows_[3] += ::VectorTransform(*this, p);
}

Matrix3& Matrix3::Invert() {
  return *this = Inverse(*this);
}

Matrix3 Inverse(const Matrix3& m) {
  // Cofactors of the 3x3 part; the translation follows as -t * A^-1.
  const Point3 &a = m[0], &b = m[1], &c = m[2];
  // Cross products of pairs of rows. Divided by the determinant, which is a dotted with c0, they
  // become the columns of the inverse, so each row below takes one component from all three.
  const Point3 c0 = b ^ c, c1 = c ^ a, c2 = a ^ b;
  const float det = a % c0;
  // Same rule as in the Matrix2 inverse: exactly zero gives a default-built matrix.
  if (det == 0.0f) return Matrix3();
  const float k = 1.0f / det;
  Matrix3 inv(Point3(c0.x * k, c1.x * k, c2.x * k), Point3(c0.y * k, c1.y * k, c2.y * k),
              Point3(c0.z * k, c1.z * k, c2.z * k), Point3());
  inv.SetTrans(-VectorTransform(inv, m[3]));
  return inv;
}

Matrix3 TransMatrix(const Point3& p) {
  Matrix3 m;
  m.SetTrans(p);
  return m;
}

Matrix3 ScaleMatrix(const Point3& s) {
  return Matrix3(Point3(s.x, 0.0f, 0.0f), Point3(0.0f, s.y, 0.0f), Point3(0.0f, 0.0f, s.z),
                 Point3());
}

Matrix3 RotateXMatrix(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  // A positive quarter turn takes Y to Z here, Z to X in RotateYMatrix and X to Y in
  // RotateZMatrix.
  return Matrix3(Point3(1.0f, 0.0f, 0.0f), Point3(0.0f, c, s), Point3(0.0f, -s, c), Point3());
}

Matrix3 RotateYMatrix(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return Matrix3(Point3(c, 0.0f, -s), Point3(0.0f, 1.0f, 0.0f), Point3(s, 0.0f, c), Point3());
}

Matrix3 RotateZMatrix(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return Matrix3(Point3(c, s, 0.0f), Point3(-s, c, 0.0f), Point3(0.0f, 0.0f, 1.0f), Point3());
}

// --- boxes -----------------------------------------------------------------------------------

Box2::Box2(const IPoint2& a, const IPoint2& b) {
  // The corners are stored as given. If b lies left of or above a, the sides stay swapped until
  // Rectify is called.
  left = a.x;
  top = a.y;
  right = b.x;
  bottom = b.y;
}

void Box2::Rectify() {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

Box2& Box2::operator+=(const IPoint2& p) {
  // An empty box takes the point as both of its corners, so its old sides do not leak into the
  // result.
  if (IsEmpty()) {
    left = right = p.x;
    top = bottom = p.y;
  } else {
    left = std::min<LONG>(left, p.x);
    right = std::max<LONG>(right, p.x);
    top = std::min<LONG>(top, p.y);
    bottom = std::max<LONG>(bottom, p.y);
  }
  return *this;
}

FBox2& FBox2::operator+=(const Point2& p) {
  // There is no case for an empty box, so one must hold a pmin above and a pmax below the points
  // to be added; the first point then replaces both corners.
  pmin = Point2(std::min(pmin.x, p.x), std::min(pmin.y, p.y));
  pmax = Point2(std::max(pmax.x, p.x), std::max(pmax.y, p.y));
  return *this;
}

FBox2& FBox2::operator+=(const FBox2& b) {
  // The corners of an empty box are not real points, and adding them would stretch this box.
  if (b.IsEmpty()) return *this;
  *this += b.pmin;
  return *this += b.pmax;
}

Point3 Box3::operator[](int i) const {
  // Bit 0 of i picks x, bit 1 y and bit 2 z, with a set bit meaning the maximum. Corner 5 is
  // (pmax.x, pmin.y, pmax.z).
  return Point3((i & 1) ? pmax.x : pmin.x, (i & 2) ? pmax.y : pmin.y, (i & 4) ? pmax.z : pmin.z);
}

bool Box3::Contains(const Point3& p) const {
  // Points on the faces count as inside.
  return p.x >= pmin.x && p.x <= pmax.x && p.y >= pmin.y && p.y <= pmax.y && p.z >= pmin.z &&
         p.z <= pmax.z;
}

void Box3::MakeCube(const Point3& p, float side) {
  // p is the centre: a side of 2 around the origin spans -1 to 1 on each axis.
  const Point3 h(side * 0.5f, side * 0.5f, side * 0.5f);
  pmin = p - h;
  pmax = p + h;
}

void Box3::EnlargeBy(float s) {
  // An empty box stays as it is, because moving its corners could make it look filled.
  if (IsEmpty()) return;
  pmin -= Point3(s, s, s);
  pmax += Point3(s, s, s);
}

Box3& Box3::operator+=(const Point3& p) {
  pmin = Point3(std::min(pmin.x, p.x), std::min(pmin.y, p.y), std::min(pmin.z, p.z));
  pmax = Point3(std::max(pmax.x, p.x), std::max(pmax.y, p.y), std::max(pmax.z, p.z));
  return *this;
}

Box3& Box3::operator+=(const Box3& b) {
  if (b.IsEmpty()) return *this;
  *this += b.pmin;
  return *this += b.pmax;
}

Box3 Box3::operator*(const Matrix3& m) const {
  if (IsEmpty()) return *this;
  Box3 out;
  // All eight corners are needed, since a rotation can make any of them an extreme. The result is
  // again aligned to the axes and may be larger than the turned box: a cube of side 1 turned 45
  // degrees about Z becomes about 1.414 wide in x and y.
  for (int i = 0; i < 8; ++i) out += (*this)[i] * m;
  return out;
}

// --- colours ---------------------------------------------------------------------------------

namespace {

BYTE ToByte(float v) {
  // Adding a half makes the cast round to nearest: 0.5 gives 128.
  const float scaled = v * 255.0f + 0.5f;
  // Written as a negated test so that NaN also ends up as 0. Together with the next test it keeps
  // the cast within the range of a byte.
  if (!(scaled > 0.0f)) return 0;
  if (scaled >= 255.0f) return 255;
  return static_cast<BYTE>(scaled);
}

float Clamp01(float v) {
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

Color::Color(DWORD rgb)
    : r(GetRValue(rgb) / 255.0f), g(GetGValue(rgb) / 255.0f), b(GetBValue(rgb) / 255.0f) {}

DWORD Color::toRGB() const {
  // Undoes the constructor from DWORD, byte for byte; components outside 0 to 1 are clamped on the
  // way.
  return RGB(ToByte(r), ToByte(g), ToByte(b));
}

void Color::ClampMinMax() {
  r = Clamp01(r);
  g = Clamp01(g);
  b = Clamp01(b);
}

AColor::AColor(DWORD rgb, float alpha) : AColor(Color(rgb), alpha) {}

void AColor::ClampMinMax() {
  r = Clamp01(r);
  g = Clamp01(g);
  b = Clamp01(b);
  a = Clamp01(a);
}
