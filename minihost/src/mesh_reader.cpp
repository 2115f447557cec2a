/*
 * Turns the JSON of a mesh into a MeshDescription. ReadMesh runs the table kMeshFields, whose
 * readers fill the vertices, the faces and the polygon flag; ReadFace takes each face either as a
 * bare index array or through kFaceFields. While a face is read its indices are bounded only by
 * their integer range, and CheckFaceIndices compares them with the vertex count as the last step,
 * so the order of the two fields does not matter.
 */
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

void ReadFaceVerts(const JsonCursor& v, FaceDescription& out) {
  v.ExpectArraySize(3);
  for (std::size_t k = 0; k < 3; ++k) {
    // The range starts at 0, so a negative index cannot reach the cast, which would turn -1 into
    // 4294967295.
    out.verts[k] = static_cast<std::uint32_t>(
        v.Element(k).Integer(0, std::numeric_limits<std::int32_t>::max()));
  }
}

void ReadFaceMatId(const JsonCursor& v, FaceDescription& out) {
  // IDs are kept as the description counts them, from 1; nothing is subtracted here.
  out.matId = static_cast<std::uint32_t>(v.Integer(1, kMaxMatId));
}

void ReadFaceSmoothing(const JsonCursor& v, FaceDescription& out) {
  out.smGroup = static_cast<std::uint32_t>(v.Integer(0, std::numeric_limits<std::uint32_t>::max()));
}

void ReadEdgeFlags(const JsonCursor& v, std::array<bool, 3>& out) {
  v.ExpectArraySize(3);
  for (std::size_t k = 0; k < 3; ++k) out[k] = v.Element(k).Bool();
}

void ReadFaceEdgeVis(const JsonCursor& v, FaceDescription& out) {
  ReadEdgeFlags(v, out.edgeVis);
}
void ReadFaceEdgeSel(const JsonCursor& v, FaceDescription& out) {
  ReadEdgeFlags(v, out.edgeSel);
}

constexpr std::array<FieldSpec<FaceDescription>, 5> kFaceFields = {{
    {"verts", true, ReadFaceVerts},
    {"mat_id", false, ReadFaceMatId},
    {"smoothing", false, ReadFaceSmoothing},
    {"edge_vis", false, ReadFaceEdgeVis},
    {"edge_sel", false, ReadFaceEdgeSel},
}};

// A face is its three indices, or an object that also gives what the face carries.
FaceDescription ReadFace(const JsonCursor& face) {
  // Optional fields that the face leaves out, and all of them in the bare array form, keep the
  // defaults of FaceDescription.
  FaceDescription out;
  if (face.value().is_array())
    ReadFaceVerts(face, out);
  else
    ReadFields<FaceDescription>(face, kFaceFields, out);
  return out;
}

// Indices are checked against the vertex count once both fields are read.
void ReadFaces(const JsonCursor& v, MeshDescription& out) {
  const std::size_t n = v.ArraySize();
  out.faces.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.faces.push_back(ReadFace(v.Element(i)));
}

void ReadPolygon(const JsonCursor& v, MeshDescription& out) {
  out.polygon = v.Bool();
}

constexpr std::array<FieldSpec<MeshDescription>, 3> kMeshFields = {{
    {"vertices", true, ReadVertices},
    {"faces", true, ReadFaces},
    {"polygon", false, ReadPolygon},
}};

void CheckFaceIndices(const JsonCursor& value, const MeshDescription& mesh) {
  for (std::size_t i = 0; i < mesh.faces.size(); ++i) {
    for (std::size_t k = 0; k < 3; ++k) {
      // Indices count from 0: with 4 vertices, 3 passes and 4 fails. With no vertices, any face
      // fails.
      if (mesh.faces[i].verts[k] >= mesh.vertices.size()) {
        const JsonCursor face = value.Member("faces").Element(i);
        // Follows the two forms ReadFace accepts, so that the failure is raised at the index
        // itself and not at the whole face.
        const JsonCursor verts = face.value().is_array() ? face : face.Member("verts");
        verts.Element(k).Fail("vertex index " + std::to_string(mesh.faces[i].verts[k]) +
                              " is out of range: the mesh has " +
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
