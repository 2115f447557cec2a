// Wavefront OBJ output: one object's vertices and triangles, and polylines as "l" lines.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "scene_description.h"

struct ObjPolyline {
  std::vector<Coord3> points;
  bool closed = false;
};

struct ObjContent {
  std::string name;
  std::vector<Coord3> vertices;
  std::vector<std::array<std::uint32_t, 3>> faces;  // indices into vertices, from 0
  std::vector<ObjPolyline> polylines;               // carry their own points
};

// Text of the file; faces and lines count vertices from 1, as OBJ does.
std::string FormatObj(const ObjContent& content);

// Writes under a temporary name, then renames; throws OutputError.
void WriteObj(const std::filesystem::path& path, const ObjContent& content);
