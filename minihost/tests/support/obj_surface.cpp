/*
 * Parses the v, vt and f lines of an OBJ text file into arrays and answers plan queries on the
 * triangles. Read passes over other tags and turns the file's indices, counted from 1, into
 * indices from 0, which FaceAt and HeightAt use directly on vertices. HeightAt asks FaceAt for the
 * triangle, then interpolates its z.
 */
#include "obj_surface.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// One "f" corner: "v", "v/vt" or "v/vt/vn", counted from 1.
void ReadCorner(const std::string& token, int& v, int& vt) {
  // "7/3/5" gives 6 and 2; in "7//5" the second number does not parse, so vt stays -1.
  v = -1;
  vt = -1;
  if (std::sscanf(token.c_str(), "%d/%d", &v, &vt) < 1) return;
  --v;
  if (vt > 0)
    --vt;
  else
    vt = -1;
}

}  // namespace

ObjSurface ObjSurface::Read(const std::filesystem::path& path) {
  ObjSurface out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::istringstream s(line);
    std::string tag;
    s >> tag;
    if (tag == "v") {
      std::array<double, 3> p{};
      s >> p[0] >> p[1] >> p[2];
      out.vertices.push_back(p);
    } else if (tag == "vt") {
      std::array<double, 2> t{};
      s >> t[0] >> t[1];
      out.uvs.push_back(t);
    } else if (tag == "f") {
      std::array<int, 3> f{}, ft{};
      // Takes three corners; a fourth on the same line is ignored.
      for (int k = 0; k < 3; ++k) {
        std::string token;
        s >> token;
        ReadCorner(token, f[k], ft[k]);
      }
      out.faces.push_back(f);
      out.faceUvs.push_back(ft);
    }
  }
  return out;
}

int ObjSurface::FaceAt(double x, double y) const {
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const auto& a = vertices[faces[i][0]];
    const auto& b = vertices[faces[i][1]];
    const auto& c = vertices[faces[i][2]];
    const double d = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
    // A vertical or collapsed triangle has no plan area, and dividing by d would fail.
    if (d == 0) continue;
    const double u = ((x - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (y - a[1])) / d;
    const double v = ((b[0] - a[0]) * (y - a[1]) - (x - a[0]) * (b[1] - a[1])) / d;
    const double eps = 1e-9;
    if (u >= -eps && v >= -eps && u + v <= 1 + eps) return static_cast<int>(i);
  }
  return -1;
}

std::optional<double> ObjSurface::HeightAt(double x, double y) const {
  const int i = FaceAt(x, y);
  if (i < 0) return std::nullopt;
  const auto& a = vertices[faces[i][0]];
  const auto& b = vertices[faces[i][1]];
  const auto& c = vertices[faces[i][2]];
  const double d = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
  // FaceAt returns no triangle with d of 0. Corner heights 0, 8 and 4 with u 0.25 and v 0.5 give
  // 4.
  const double u = ((x - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (y - a[1])) / d;
  const double v = ((b[0] - a[0]) * (y - a[1]) - (x - a[0]) * (b[1] - a[1])) / d;
  return a[2] + u * (b[2] - a[2]) + v * (c[2] - a[2]);
}
