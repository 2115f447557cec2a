#include "obj_writer.h"

#include <cstdio>

#include "staged_file.h"

namespace {

// Nine significant digits bring every float back exactly.
void AppendVertex(std::string& out, const Coord3& p) {
  char line[96];
  std::snprintf(line, sizeof line, "v %.9g %.9g %.9g\n", p.x, p.y, p.z);
  out += line;
}

void AppendFaces(std::string& out, const ObjContent& c) {
  for (const auto& f : c.faces) {
    out += "f " + std::to_string(f[0] + 1) + " " + std::to_string(f[1] + 1) + " " +
           std::to_string(f[2] + 1) + "\n";
  }
}

// A polyline's points follow the mesh vertices; a closed one returns to its first point.
void AppendPolylines(std::string& out, const ObjContent& c) {
  std::size_t next = c.vertices.size() + 1;
  for (const ObjPolyline& line : c.polylines) {
    for (const Coord3& p : line.points) AppendVertex(out, p);
    if (line.points.size() >= 2) {
      out += "l";
      for (std::size_t i = 0; i < line.points.size(); ++i) out += " " + std::to_string(next + i);
      if (line.closed) out += " " + std::to_string(next);
      out += "\n";
    }
    next += line.points.size();
  }
}

}  // namespace

std::string FormatObj(const ObjContent& c) {
  std::string name = c.name;
  // A line break in a name would end the line early.
  for (char& ch : name) {
    if (static_cast<unsigned char>(ch) < 0x20) ch = '_';
  }
  std::string out = "o " + name + "\n";
  for (const Coord3& p : c.vertices) AppendVertex(out, p);
  AppendFaces(out, c);
  AppendPolylines(out, c);
  return out;
}

void WriteObj(const std::filesystem::path& path, const ObjContent& content) {
  StagedFile file(path);
  file.stream() << FormatObj(content);
  file.Commit();
}
