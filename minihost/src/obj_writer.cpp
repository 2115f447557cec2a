/*
 * Formats ObjContent as OBJ and MTL text and puts the files in place. FormatObj writes mesh
 * vertices, texture coordinates, faces and then polylines, and the polylines rely on that order
 * because their vertex numbers continue after the mesh's. AppendFaces and FormatMtl both name a
 * material by its 0-based ID plus one, which is what ties a "usemtl" line to its "newmtl".
 * WriteObj stages the complete texts before it commits either file.
 */
#include "obj_writer.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "host/staged_write.h"
#include "output_error.h"

namespace {

// Nine significant digits bring every float back exactly.
void AppendVertex(std::string& out, const Coord3& p) {
  char line[96];
  std::snprintf(line, sizeof line, "v %.9g %.9g %.9g\n", p.x, p.y, p.z);
  out += line;
}

std::string CleanName(std::string name) {
  // A line break in a name would end the line early.
  for (char& ch : name) {
    // The cast matters where char is signed: bytes of UTF-8 letters are negative there and would
    // be replaced as well.
    if (static_cast<unsigned char>(ch) < 0x20) ch = '_';
  }
  return name;
}

bool HasUvs(const ObjContent& c) {
  // AppendUvs and AppendFaces share this test, so "f v/vt" never appears without the "vt" lines it
  // refers to.
  return !c.faceUvs.empty() && c.faceUvs.size() == c.faces.size();
}

void AppendFaces(std::string& out, const ObjContent& c) {
  const bool grouped = c.materials.size() == c.faces.size();
  const bool withUvs = HasUvs(c);
  // No 16-bit ID equals -1, so the first face always opens a group. IDs 0, 0, 2, 0 give "usemtl
  // 1", "usemtl 3" and "usemtl 1" again.
  int current = -1;
  for (std::size_t i = 0; i < c.faces.size(); ++i) {
    if (grouped && c.materials[i] != current) {
      current = c.materials[i];
      out += "usemtl " + std::to_string(current + 1) + "\n";
    }
    const auto& f = c.faces[i];
    out += "f";
    for (int k = 0; k < 3; ++k) {
      out += " " + std::to_string(f[k] + 1);
      if (withUvs) out += "/" + std::to_string(c.faceUvs[i][k] + 1);
    }
    out += "\n";
  }
}

void AppendUvs(std::string& out, const ObjContent& c) {
  if (!HasUvs(c)) return;
  for (const Coord3& t : c.uvs) {
    char line[96];
    std::snprintf(line, sizeof line, "vt %.9g %.9g %.9g\n", t.x, t.y, t.z);
    out += line;
  }
}

// A polyline's points follow the mesh vertices; a closed one returns to its first point.
void AppendPolylines(std::string& out, const ObjContent& c) {
  // With 4 mesh vertices, a closed polyline of 3 points becomes "l 5 6 7 5", and the next polyline
  // starts at 8.
  std::size_t next = c.vertices.size() + 1;
  for (const ObjPolyline& line : c.polylines) {
    for (const Coord3& p : line.points) AppendVertex(out, p);
    if (line.points.size() >= 2) {
      out += "l";
      for (std::size_t i = 0; i < line.points.size(); ++i) out += " " + std::to_string(next + i);
      if (line.closed) out += " " + std::to_string(next);
      out += "\n";
    }
    // Advances even for a single point, which gets a "v" line but no "l" line; otherwise later
    // lines would point at the wrong vertices.
    next += line.points.size();
  }
}

}  // namespace

std::string FormatObj(const ObjContent& c) {
  std::string out;
  if (!c.mtlLibrary.empty()) out += "mtllib " + CleanName(c.mtlLibrary) + "\n";
  out += "o " + CleanName(c.name) + "\n";
  for (const Coord3& p : c.vertices) AppendVertex(out, p);
  AppendUvs(out, c);
  AppendFaces(out, c);
  AppendPolylines(out, c);
  return out;
}

// Hues step by the golden angle, so every ID gets a hue of its own and neighbouring IDs lie far
// apart on the colour wheel.
Coord3 MaterialColour(int id) {
  // The fraction of the turn is scaled to 0..6, one unit per sector of the wheel. ID 1 gives about
  // 4.308, hence case 4, and a colour of about 0.495, 0.315, 0.9.
  const double hue = std::fmod(0.1 + 0.6180339887498949 * id, 1.0) * 6.0;
  const double s = 0.65, v = 0.9;
  const double c = v * s;
  const double x = c * (1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0));
  const double m = v - c;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return Coord3{static_cast<float>(r + m), static_cast<float>(g + m), static_cast<float>(b + m)};
}

std::string FormatMtl(const ObjContent& c) {
  const std::set<std::uint16_t> ids(c.materials.begin(), c.materials.end());
  std::string out;
  for (std::uint16_t id : ids) {
    // The sum is computed as int, so ID 65535 becomes 65536 and does not wrap to 0.
    const Coord3 kd = MaterialColour(id + 1);
    char line[128];
    std::snprintf(line, sizeof line, "newmtl %d\nKd %.6f %.6f %.6f\n", id + 1, kd.x, kd.y, kd.z);
    out += line;
  }
  return out;
}

namespace {

void Stage(StagedWrite& file, const std::string& text) {
  std::string error;
  if (!file.Open(&error) || !file.Write(text.data(), text.size(), &error)) throw OutputError(error);
}

void Commit(StagedWrite& file) {
  std::string error;
  if (!file.Commit(&error)) throw OutputError(error);
}

}  // namespace

void WriteObj(const std::filesystem::path& path, const ObjContent& content) {
  // Both are complete before either is put in place.
  std::optional<StagedWrite> mtl;
  if (!content.mtlLibrary.empty()) {
    mtl.emplace((path.parent_path() / content.mtlLibrary).string());
    Stage(*mtl, FormatMtl(content));
  }
  StagedWrite file(path.string());
  Stage(file, FormatObj(content));
  // If this commit throws, the OBJ file is not committed, so no new OBJ file names a library that
  // failed to arrive.
  if (mtl) Commit(*mtl);
  Commit(file);
}
