// A written OBJ file read back as a surface: vertices, triangles, texture coordinates, and the
// height of its triangles under a point of the plan.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

struct ObjSurface {
  std::vector<std::array<double, 3>> vertices;
  std::vector<std::array<double, 2>> uvs;
  std::vector<std::array<int, 3>> faces;    // vertex indices from 0
  std::vector<std::array<int, 3>> faceUvs;  // uv indices from 0; -1 without "vt"

  static ObjSurface Read(const std::filesystem::path& path);
  // The height of the first triangle whose plan covers (x, y); none off the surface.
  std::optional<double> HeightAt(double x, double y) const;
  // The index of that triangle; -1 off the surface.
  int FaceAt(double x, double y) const;
};
