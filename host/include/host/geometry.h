// Points, matrices, boxes and colours.
//
// Conventions of this host:
// - Points are row vectors and transform as p * M. A product A * B applies A first:
//   p * (A * B) == (p * A) * B.
// - Matrix3 is four rows of three: rows 0 to 2 are the images of the X, Y and Z axes, row 3 is
//   the translation. A default-constructed Matrix3 is the identity.
// - The member operations Translate, RotateZ and Scale post-multiply: m.RotateZ(a) makes
//   m = m * RotateZMatrix(a), so the rotation applies after what m already did. PreTranslate
//   pre-multiplies: the translation applies first.
// - RotateZ by a positive angle turns counter-clockwise seen from +Z looking down: (1, 0, 0)
//   goes to (cos a, sin a, 0) and (0, 1, 0) to (-sin a, cos a, 0).
// - On Point3, % is the dot product, ^ the cross product and * between points multiplies
//   component by component (DotProd and CrossProd say the same by name).
// - Normalize of the zero vector is the zero vector.
#pragma once

#include <windows.h>

#include <cmath>

constexpr float BIGFLOAT = 1.0e30f;

// ---------------------------------------------------------------------------------------------
class Point2 {
 public:
  float x = 0.0f, y = 0.0f;

  constexpr Point2() = default;
  constexpr Point2(float x, float y) : x(x), y(y) {}

  float& operator[](int i) { return i == 0 ? x : y; }
  constexpr float operator[](int i) const { return i == 0 ? x : y; }

  constexpr Point2 operator-() const { return Point2(-x, -y); }
  constexpr Point2 operator+(const Point2& b) const { return Point2(x + b.x, y + b.y); }
  constexpr Point2 operator-(const Point2& b) const { return Point2(x - b.x, y - b.y); }
  constexpr Point2 operator*(float f) const { return Point2(x * f, y * f); }
  constexpr Point2 operator/(float f) const { return Point2(x / f, y / f); }
  constexpr Point2 operator*(const Point2& b) const { return Point2(x * b.x, y * b.y); }
  Point2& operator+=(const Point2& b) {
    x += b.x;
    y += b.y;
    return *this;
  }
  Point2& operator-=(const Point2& b) {
    x -= b.x;
    y -= b.y;
    return *this;
  }
  Point2& operator*=(float f) {
    x *= f;
    y *= f;
    return *this;
  }
  Point2& operator/=(float f) {
    x /= f;
    y /= f;
    return *this;
  }
  constexpr bool operator==(const Point2& b) const = default;

  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  Point2 Normalize() const {
    float l = Length();
    return l == 0.0f ? Point2() : Point2(x / l, y / l);
  }

  static const Point2 Origin;
  static const Point2 XAxis;
  static const Point2 YAxis;
};

inline constexpr Point2 operator*(float f, const Point2& p) {
  return p * f;
}
inline constexpr float DotProd(const Point2& a, const Point2& b) {
  return a.x * b.x + a.y * b.y;
}
inline float Length(const Point2& p) {
  return p.Length();
}
inline float LengthSquared(const Point2& p) {
  return p.LengthSquared();
}
inline Point2 Normalize(const Point2& p) {
  return p.Normalize();
}

// ---------------------------------------------------------------------------------------------
class Point3 {
 public:
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr Point3() = default;
  constexpr Point3(float x, float y, float z) : x(x), y(y), z(z) {}

  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  constexpr Point3 operator-() const { return Point3(-x, -y, -z); }
  constexpr Point3 operator+(const Point3& b) const { return Point3(x + b.x, y + b.y, z + b.z); }
  constexpr Point3 operator-(const Point3& b) const { return Point3(x - b.x, y - b.y, z - b.z); }
  constexpr Point3 operator*(float f) const { return Point3(x * f, y * f, z * f); }
  constexpr Point3 operator/(float f) const { return Point3(x / f, y / f, z / f); }
  // Component by component.
  constexpr Point3 operator*(const Point3& b) const { return Point3(x * b.x, y * b.y, z * b.z); }
  // Dot product.
  constexpr float operator%(const Point3& b) const { return x * b.x + y * b.y + z * b.z; }
  // Cross product.
  constexpr Point3 operator^(const Point3& b) const {
    return Point3(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x);
  }
  Point3& operator+=(const Point3& b) {
    x += b.x;
    y += b.y;
    z += b.z;
    return *this;
  }
  Point3& operator-=(const Point3& b) {
    x -= b.x;
    y -= b.y;
    z -= b.z;
    return *this;
  }
  Point3& operator*=(float f) {
    x *= f;
    y *= f;
    z *= f;
    return *this;
  }
  Point3& operator/=(float f) {
    x /= f;
    y /= f;
    z /= f;
    return *this;
  }
  constexpr bool operator==(const Point3& b) const = default;

  constexpr float LengthSquared() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(LengthSquared()); }
  float FLength() const { return Length(); }
  // A unit copy; the zero vector stays zero.
  Point3 Normalize() const {
    float l = Length();
    return l == 0.0f ? Point3() : Point3(x / l, y / l, z / l);
  }
  Point3 FNormalize() const { return Normalize(); }
  // Normalizes in place.
  Point3& Unify() { return *this = Normalize(); }

  static const Point3 Origin;
  static const Point3 XAxis;
  static const Point3 YAxis;
  static const Point3 ZAxis;
};

inline constexpr Point3 operator*(float f, const Point3& p) {
  return p * f;
}
inline constexpr float DotProd(const Point3& a, const Point3& b) {
  return a % b;
}
inline constexpr Point3 CrossProd(const Point3& a, const Point3& b) {
  return a ^ b;
}
inline float Length(const Point3& p) {
  return p.Length();
}
inline float FLength(const Point3& p) {
  return p.Length();
}
inline float LengthSquared(const Point3& p) {
  return p.LengthSquared();
}
inline Point3 Normalize(const Point3& p) {
  return p.Normalize();
}
inline Point3 FNormalize(const Point3& p) {
  return p.Normalize();
}

// ---------------------------------------------------------------------------------------------
class IPoint2 {
 public:
  int x = 0, y = 0;

  constexpr IPoint2() = default;
  constexpr IPoint2(int x, int y) : x(x), y(y) {}

  constexpr IPoint2 operator-() const { return IPoint2(-x, -y); }
  constexpr IPoint2 operator+(const IPoint2& b) const { return IPoint2(x + b.x, y + b.y); }
  constexpr IPoint2 operator-(const IPoint2& b) const { return IPoint2(x - b.x, y - b.y); }
  constexpr IPoint2 operator*(int f) const { return IPoint2(x * f, y * f); }
  IPoint2& operator+=(const IPoint2& b) {
    x += b.x;
    y += b.y;
    return *this;
  }
  IPoint2& operator-=(const IPoint2& b) {
    x -= b.x;
    y -= b.y;
    return *this;
  }
  constexpr bool operator==(const IPoint2& b) const = default;
};

// ---------------------------------------------------------------------------------------------
// 2-D affine transform: rows 0 and 1 are the axes' images, row 2 the translation.
class Matrix2 {
 public:
  constexpr Matrix2() = default;  // identity
  constexpr Matrix2(const Point2& r0, const Point2& r1, const Point2& r2) : rows_{r0, r1, r2} {}

  Point2& operator[](int i) { return rows_[i]; }
  const Point2& operator[](int i) const { return rows_[i]; }
  Point2 GetRow(int i) const { return rows_[i]; }
  void SetRow(int i, const Point2& p) { rows_[i] = p; }
  Point2 GetTrans() const { return rows_[2]; }
  void SetTrans(const Point2& p) { rows_[2] = p; }
  void NoTrans() { rows_[2] = Point2(); }

  void IdentityMatrix() { *this = Matrix2(); }
  // Post-multiplying, like Matrix3's.
  void Translate(const Point2& p);
  void Rotate(float angle);
  void Scale(const Point2& s, BOOL trans = FALSE);
  void Invert();

  Matrix2 operator*(const Matrix2& b) const;
  Matrix2& operator*=(const Matrix2& b) { return *this = *this * b; }
  bool operator==(const Matrix2& b) const;

 private:
  Point2 rows_[3] = {Point2(1.0f, 0.0f), Point2(0.0f, 1.0f), Point2(0.0f, 0.0f)};
};

Point2 operator*(const Point2& p, const Matrix2& m);
Point2 VectorTransform(const Matrix2& m, const Point2& p);
Matrix2 Inverse(const Matrix2& m);

// ---------------------------------------------------------------------------------------------
class Matrix3 {
 public:
  constexpr Matrix3() = default;  // identity
  // Matrix3(TRUE) or Matrix3(FALSE): identity either way; no matrix here starts uninitialised.
  constexpr explicit Matrix3(BOOL) {}
  constexpr Matrix3(const Point3& r0, const Point3& r1, const Point3& r2, const Point3& r3)
      : rows_{r0, r1, r2, r3} {}

  Point3& operator[](int i) { return rows_[i]; }
  const Point3& operator[](int i) const { return rows_[i]; }
  Point3 GetRow(int i) const { return rows_[i]; }
  void SetRow(int i, const Point3& p) { rows_[i] = p; }
  Point3 GetTrans() const { return rows_[3]; }
  void SetTrans(const Point3& p) { rows_[3] = p; }
  void SetTrans(int i, float v) { rows_[3][i] = v; }
  void NoTrans() { rows_[3] = Point3(); }
  void NoRot();
  void Zero();

  void IdentityMatrix() { *this = Matrix3(); }
  bool IsIdentity() const { return *this == Matrix3(); }

  // Post-multiplying: each applies after what the matrix already does.
  void Translate(const Point3& p) { rows_[3] += p; }
  void RotateX(float angle);
  void RotateY(float angle);
  void RotateZ(float angle);
  // trans TRUE also scales the translation row (a full post-multiplied scale); FALSE keeps it.
  void Scale(const Point3& s, BOOL trans = FALSE);
  // Pre-multiplying: the translation applies before what the matrix already does.
  void PreTranslate(const Point3& p);

  // Inverts in place. A singular matrix (no inverse) becomes the identity.
  Matrix3& Invert();

  // The direction p turned by rows 0 to 2, without the translation.
  Point3 VectorTransform(const Point3& p) const;
  Point3 PointTransform(const Point3& p) const;

  Matrix3 operator*(const Matrix3& b) const;
  Matrix3& operator*=(const Matrix3& b) { return *this = *this * b; }
  Matrix3 operator+(const Matrix3& b) const;
  Matrix3 operator-(const Matrix3& b) const;
  bool operator==(const Matrix3& b) const;
  bool Equals(const Matrix3& b, float epsilon = 1e-6f) const;

 private:
  Point3 rows_[4] = {Point3(1.0f, 0.0f, 0.0f), Point3(0.0f, 1.0f, 0.0f), Point3(0.0f, 0.0f, 1.0f),
                     Point3(0.0f, 0.0f, 0.0f)};
};

// p * M, p as a point: p.x row0 + p.y row1 + p.z row2 + row3. M * p means the same.
Point3 operator*(const Point3& p, const Matrix3& m);
Point3 operator*(const Matrix3& m, const Point3& p);
Point3& operator*=(Point3& p, const Matrix3& m);
Point3 VectorTransform(const Matrix3& m, const Point3& p);
Point3 VectorTransform(const Point3& p, const Matrix3& m);
Matrix3 Inverse(const Matrix3& m);
Matrix3 TransMatrix(const Point3& p);
Matrix3 ScaleMatrix(const Point3& s);
Matrix3 RotateXMatrix(float angle);
Matrix3 RotateYMatrix(float angle);
Matrix3 RotateZMatrix(float angle);

// ---------------------------------------------------------------------------------------------
// An integer screen rectangle, edges included (left <= x <= right, top <= y <= bottom).
class Box2 : public RECT {
 public:
  Box2() { SetEmpty(); }
  Box2(const IPoint2& a, const IPoint2& b);

  void SetEmpty() {
    left = 0;
    top = 0;
    right = -1;
    bottom = -1;
  }
  bool IsEmpty() const { return left > right || top > bottom; }
  void Rectify();
  int x() const { return left; }
  int y() const { return top; }
  int w() const { return IsEmpty() ? 0 : right - left + 1; }
  int h() const { return IsEmpty() ? 0 : bottom - top + 1; }
  bool Contains(const IPoint2& p) const {
    return !IsEmpty() && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  Box2& operator+=(const IPoint2& p);
};

// A float plan box. Empty is pmin (1e30, 1e30), pmax (-1e30, -1e30).
class FBox2 {
 public:
  Point2 pmin = Point2(BIGFLOAT, BIGFLOAT);
  Point2 pmax = Point2(-BIGFLOAT, -BIGFLOAT);

  constexpr FBox2() = default;
  constexpr FBox2(const Point2& a, const Point2& b) : pmin(a), pmax(b) {}

  void SetEmpty() { *this = FBox2(); }
  bool IsEmpty() const { return pmin.x > pmax.x || pmin.y > pmax.y; }
  // A point on the border is inside.
  bool Contains(const Point2& p) const {
    return p.x >= pmin.x && p.x <= pmax.x && p.y >= pmin.y && p.y <= pmax.y;
  }
  Point2 Center() const { return (pmin + pmax) * 0.5f; }
  Point2 Width() const { return pmax - pmin; }
  FBox2& operator+=(const Point2& p);
  FBox2& operator+=(const FBox2& b);
  bool operator==(const FBox2& b) const = default;
};

// A 3-D axis-aligned box. Init() makes it empty: pmin (1e30, ...), pmax (-1e30, ...).
class Box3 {
 public:
  Point3 pmin = Point3(BIGFLOAT, BIGFLOAT, BIGFLOAT);
  Point3 pmax = Point3(-BIGFLOAT, -BIGFLOAT, -BIGFLOAT);

  constexpr Box3() = default;
  constexpr Box3(const Point3& a, const Point3& b) : pmin(a), pmax(b) {}

  void Init() { *this = Box3(); }
  bool IsEmpty() const { return pmin.x > pmax.x || pmin.y > pmax.y || pmin.z > pmax.z; }
  Point3 Min() const { return pmin; }
  Point3 Max() const { return pmax; }
  Point3 Center() const { return (pmin + pmax) * 0.5f; }
  Point3 Width() const { return pmax - pmin; }
  // Corner i takes x from pmax when bit 0 is set, y when bit 1 is, z when bit 2 is.
  Point3 operator[](int i) const;
  // A point on the border is inside; an empty box holds nothing.
  bool Contains(const Point3& p) const;
  void MakeCube(const Point3& p, float side);
  // Grows by s on every side; an empty box stays empty.
  void EnlargeBy(float s);
  Box3& operator+=(const Point3& p);
  Box3& operator+=(const Box3& b);
  // The box around the eight transformed corners; an empty box stays empty.
  Box3 operator*(const Matrix3& m) const;
  Box3& operator*=(const Matrix3& m) { return *this = *this * m; }
  bool operator==(const Box3& b) const = default;
};

// ---------------------------------------------------------------------------------------------
// Colours with float channels, 1 for full. From and to a Win32 COLORREF (0x00BBGGRR) by /255
// and *255 rounded, clamped to 0..255.
class Color {
 public:
  float r = 0.0f, g = 0.0f, b = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b) : r(r), g(g), b(b) {}
  constexpr explicit Color(const Point3& p) : r(p.x), g(p.y), b(p.z) {}
  explicit Color(DWORD rgb);

  DWORD toRGB() const;
  explicit operator Point3() const { return Point3(r, g, b); }
  float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : b); }
  constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : b); }

  constexpr Color operator-() const { return Color(-r, -g, -b); }
  constexpr Color operator+(const Color& c) const { return Color(r + c.r, g + c.g, b + c.b); }
  constexpr Color operator-(const Color& c) const { return Color(r - c.r, g - c.g, b - c.b); }
  constexpr Color operator*(const Color& c) const { return Color(r * c.r, g * c.g, b * c.b); }
  constexpr Color operator*(float f) const { return Color(r * f, g * f, b * f); }
  constexpr Color operator/(float f) const { return Color(r / f, g / f, b / f); }
  Color& operator+=(const Color& c) {
    r += c.r;
    g += c.g;
    b += c.b;
    return *this;
  }
  Color& operator-=(const Color& c) {
    r -= c.r;
    g -= c.g;
    b -= c.b;
    return *this;
  }
  Color& operator*=(float f) {
    r *= f;
    g *= f;
    b *= f;
    return *this;
  }
  constexpr bool operator==(const Color& c) const = default;
  void ClampMinMax();
};

inline constexpr Color operator*(float f, const Color& c) {
  return c * f;
}

class AColor {
 public:
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

  constexpr AColor() = default;
  constexpr AColor(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  constexpr AColor(const Color& c, float alpha = 1.0f) : r(c.r), g(c.g), b(c.b), a(alpha) {}
  // From a COLORREF; alpha 1.
  explicit AColor(DWORD rgb, float alpha = 1.0f);

  DWORD toRGB() const { return Color(r, g, b).toRGB(); }
  explicit operator Color() const { return Color(r, g, b); }
  explicit operator Point3() const { return Point3(r, g, b); }
  float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

  constexpr AColor operator-() const { return AColor(-r, -g, -b, -a); }
  constexpr AColor operator+(const AColor& c) const {
    return AColor(r + c.r, g + c.g, b + c.b, a + c.a);
  }
  constexpr AColor operator-(const AColor& c) const {
    return AColor(r - c.r, g - c.g, b - c.b, a - c.a);
  }
  constexpr AColor operator*(const AColor& c) const {
    return AColor(r * c.r, g * c.g, b * c.b, a * c.a);
  }
  constexpr AColor operator*(float f) const { return AColor(r * f, g * f, b * f, a * f); }
  constexpr AColor operator/(float f) const { return AColor(r / f, g / f, b / f, a / f); }
  AColor& operator+=(const AColor& c) {
    r += c.r;
    g += c.g;
    b += c.b;
    a += c.a;
    return *this;
  }
  AColor& operator-=(const AColor& c) {
    r -= c.r;
    g -= c.g;
    b -= c.b;
    a -= c.a;
    return *this;
  }
  AColor& operator*=(float f) {
    r *= f;
    g *= f;
    b *= f;
    a *= f;
    return *this;
  }
  constexpr bool operator==(const AColor& c) const = default;
  void ClampMinMax();
};

inline constexpr AColor operator*(float f, const AColor& c) {
  return c * f;
}
