#include <array>
#include <limits>

#include "field_table.h"
#include "object_readers.h"

namespace {

void ReadVertices(const JsonCursor& v, MeshDescription& out) {
  const std::size_t n = v.ArraySize();
  out.vertices.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.vertices.push_back(v.Element(i).Point());
}

// Indices are checked against the vertex count once both fields are read.
void ReadFaces(const JsonCursor& v, MeshDescription& out) {
  const std::size_t n = v.ArraySize();
  out.faces.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const JsonCursor face = v.Element(i);
    face.ExpectArraySize(3);
    std::array<std::uint32_t, 3> f{};
    for (std::size_t k = 0; k < 3; ++k) {
      f[k] = static_cast<std::uint32_t>(
          face.Element(k).Integer(0, std::numeric_limits<std::int32_t>::max()));
    }
    out.faces.push_back(f);
  }
}

constexpr std::array<FieldSpec<MeshDescription>, 2> kMeshFields = {{
    {"vertices", true, ReadVertices},
    {"faces", true, ReadFaces},
}};

void CheckFaceIndices(const JsonCursor& value, const MeshDescription& mesh) {
  for (std::size_t i = 0; i < mesh.faces.size(); ++i) {
    for (std::size_t k = 0; k < 3; ++k) {
      if (mesh.faces[i][k] >= mesh.vertices.size()) {
        value.Member("faces").Element(i).Element(k).Fail(
            "vertex index " + std::to_string(mesh.faces[i][k]) + " is out of range: the mesh has " +
            std::to_string(mesh.vertices.size()) + " vertices");
      }
    }
  }
}

}  // namespace

MeshDescription ReadMesh(const JsonCursor& value) {
  MeshDescription out;
  ReadFields<MeshDescription>(value, kMeshFields, out);
  CheckFaceIndices(value, out);
  return out;
}
