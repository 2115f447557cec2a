// The rings reference scene (bench/rings.json): twelve closed wobbly contour rings around
// (500, 500), read from the scene description's "points" arrays and picked into a terrain's
// spline list. Only that file's layout is read: one closed polyline per node, points as
// [x, y, z] triples.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scene_builder.h"
#include "terrain/land_params.h"

namespace scene {

// Beside this header's folder: tests/support/ -> bench/rings.json.
inline std::string RingsScenePath() {
  std::string here = __FILE__;
  const std::string tail = "tests/support/rings_scene.h";
  if (here.size() >= tail.size()) here.resize(here.size() - tail.size());
  return here + "bench/rings.json";
}

// Every polyline's points, in file order; empty when the file cannot be read.
inline std::vector<std::vector<Point3>> ReadRings(const std::string& path = RingsScenePath()) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  const std::string s = text.str();
  std::vector<std::vector<Point3>> rings;
  const std::string key = "\"points\":";
  for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at)) {
    at += key.size();
    std::vector<Point3> points;
    const size_t end = s.find("]]", at);
    const char* p = s.c_str() + s.find('[', at) + 1;
    while (p < s.c_str() + end) {
      double v[3];
      for (double& c : v) {
        while (*p == '[' || *p == ',' || *p == ' ') ++p;
        c = std::strtod(p, const_cast<char**>(&p));
      }
      points.emplace_back(float(v[0]), float(v[1]), float(v[2]));
      while (*p == ']' && p < s.c_str() + end) ++p;
    }
    rings.push_back(points);
    at = end;
  }
  return rings;
}

// Picks every ring of the file into block's spline list; the number picked.
inline int PickRings(IParamBlock2* block) {
  int slot = 0;
  for (const std::vector<Point3>& points : ReadRings())
    block->SetValue(land_spline_node, 0, SplineNode(points), slot++);
  return slot;
}

}  // namespace scene
