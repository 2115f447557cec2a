// Polylines and shapes made of them.
#pragma once

#include <windows.h>

#include <vector>

#include "host/geometry.h"

class GraphicsWindow;
class Material;

constexpr DWORD POLYLINE_CLOSED = 1u << 0;

class PolyPt {
 public:
  Point3 p;
  DWORD flags = 0;
  int aux = 0;

  PolyPt() = default;
  PolyPt(const Point3& p, DWORD flags = 0, int aux = 0) : p(p), flags(flags), aux(aux) {}
  bool operator==(const PolyPt& o) const = default;
};

// numPts is kept equal to pts.size() by SetNumPts and Append.
class PolyLine {
 public:
  int numPts = 0;
  std::vector<PolyPt> pts;
  DWORD flags = 0;

  BOOL IsClosed() const { return (flags & POLYLINE_CLOSED) != 0; }
  void Close() { flags |= POLYLINE_CLOSED; }
  void Open() { flags &= ~POLYLINE_CLOSED; }
  // keep FALSE drops the old points; new points are at the origin with flags 0.
  BOOL SetNumPts(int n, BOOL keep = TRUE);
  void Append(const PolyPt& p) {
    pts.push_back(p);
    numPts = static_cast<int>(pts.size());
  }
  PolyPt& operator[](int i) { return pts[i]; }
  const PolyPt& operator[](int i) const { return pts[i]; }
  // No points, open.
  void Init() { *this = PolyLine(); }
  Box3 GetBoundingBox(const Matrix3* tm = nullptr) const;

  bool operator==(const PolyLine& o) const = default;
};

// numLines is kept equal to lines.size() by SetNumLines, NewLine, Append and NewShape.
class PolyShape {
 public:
  int numLines = 0;
  std::vector<PolyLine> lines;

  // Empties the shape.
  void NewShape() {
    lines.clear();
    numLines = 0;
  }
  // Appends an empty open line and answers it.
  PolyLine& NewLine() {
    lines.emplace_back();
    numLines = static_cast<int>(lines.size());
    return lines.back();
  }
  BOOL SetNumLines(int n, BOOL keep = TRUE);
  // Appends a copy.
  void Append(const PolyLine& l) {
    lines.push_back(l);
    numLines = static_cast<int>(lines.size());
  }
  PolyLine& operator[](int i) { return lines[i]; }
  const PolyLine& operator[](int i) const { return lines[i]; }
  Box3 GetBoundingBox(const Matrix3* tm = nullptr) const;

  // --- viewport drawing (host/src/viewport_mesh.cpp)
  // Each line as segments in gw's line colour, the closed ones closed.
  void Render(GraphicsWindow* gw, Material* ma, RECT* rp, int compFlags, int numMat);

  bool operator==(const PolyShape& o) const = default;
};
