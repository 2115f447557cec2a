// Wavefront OBJ output: one object's vertices and triangles, and polylines as "l" lines. Faces
// with material IDs go in groups: a "usemtl" line wherever the ID changes, named by the
// 1-based ID, with a material library beside the file that gives each ID its own colour.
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
  std::vector<std::uint16_t> materials;             // per face, the mesh's 0-based IDs; or none
  std::string mtlLibrary;                           // file name of the material library; or none
  std::vector<ObjPolyline> polylines;               // carry their own points
  // Texture coordinates of one map channel, with three indices into uvs per face; or none.
  std::vector<Coord3> uvs;
  std::vector<std::array<std::uint32_t, 3>> faceUvs;
};

// Text of the file; faces and lines count vertices from 1, as OBJ does. With texture
// coordinates, "vt" lines follow the vertices and faces become "f v/vt".
std::string FormatObj(const ObjContent& content);
// Text of the material library: each ID the faces use, in ascending order, with its colour.
std::string FormatMtl(const ObjContent& content);
// The colour of a 1-based material ID, r, g, b in 0..1; no two IDs share one.
Coord3 MaterialColour(int id);

// Writes under a temporary name, then renames; with a material library, that file is written
// beside path first. Throws OutputError.
void WriteObj(const std::filesystem::path& path, const ObjContent& content);
