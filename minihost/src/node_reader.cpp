/*
 * Turns one JSON node into a NodeDescription. ReadNode runs the table kNodeFields, in which simple
 * readers store one field each and ReadObject puts the object into the variant out.object. Rules
 * that span several fields are checked after the table has run, because only then is it known
 * which object the node holds.
 */
#include "node_reader.h"

#include <array>

#include "field_table.h"
#include "object_readers.h"

namespace {

void ReadName(const JsonCursor& v, NodeDescription& out) {
  out.name = v.NonEmptyString();
}
void ReadParent(const JsonCursor& v, NodeDescription& out) {
  out.parent = v.NonEmptyString();
}
void ReadDrape(const JsonCursor& v, NodeDescription& out) {
  out.drape = v.NonEmptyString();
}
void ReadSelected(const JsonCursor& v, NodeDescription& out) {
  out.selected = v.Bool();
}

void ReadTransform(const JsonCursor& v, NodeDescription& out) {
  v.ExpectArraySize(4);
  for (std::size_t i = 0; i < 4; ++i) out.transform[i] = v.Element(i).Point();
}

void ReadWireColor(const JsonCursor& v, NodeDescription& out) {
  v.ExpectArraySize(3);
  for (std::size_t i = 0; i < 3; ++i) {
    // The range 0 to 255 keeps the cast exact; 256 would otherwise wrap to 0.
    out.wireColor[i] = static_cast<std::uint8_t>(v.Element(i).Integer(0, 255));
  }
}

// A node holds one object; the fields of the object kinds exclude each other.
template <class Object, Object (*Read)(const JsonCursor&)>
void ReadObject(const JsonCursor& v, NodeDescription& out) {
  // std::monostate stands for no object yet. A node with both "spline" and "mesh" fails at
  // whichever is read second.
  if (!std::holds_alternative<std::monostate>(out.object)) {
    v.Fail("a node holds one object, and this node already has one");
  }
  out.object = Read(v);
}

// Serves only the message for a node without an object; a new object kind needs an entry both here
// and in kNodeFields.
constexpr std::array<const char*, 3> kObjectKinds = {"spline", "mesh", "terrain"};

// A terrain node may go without a name: the host names it when it is made.
constexpr std::array<FieldSpec<NodeDescription>, 9> kNodeFields = {{
    {"name", false, ReadName},
    {"parent", false, ReadParent},
    {"transform", false, ReadTransform},
    {"wire_color", false, ReadWireColor},
    {"selected", false, ReadSelected},
    {"spline", false, ReadObject<SplineDescription, ReadSpline>},
    {"mesh", false, ReadObject<MeshDescription, ReadMesh>},
    {"terrain", false, ReadObject<TerrainDescription, ReadTerrain>},
    {"drape", false, ReadDrape},
}};

}  // namespace

NodeDescription ReadNode(const JsonCursor& value) {
  NodeDescription out;
  out.pointer = value.pointer();
  ReadFields<NodeDescription>(value, kNodeFields, out);
  if (std::holds_alternative<std::monostate>(out.object)) {
    value.Fail("the node has no object: give one of " + KnownFieldList(kObjectKinds));
  }
  // An empty name can only mean that the field was absent, since ReadName asks for a non-empty
  // string; the same holds for drape below.
  if (out.name.empty() && !std::holds_alternative<TerrainDescription>(out.object)) {
    value.Fail("missing field \"name\"");
  }
  // The draping modifier takes a triangle mesh; on other objects it would never run.
  if (!out.drape.empty() && !std::holds_alternative<MeshDescription>(out.object)) {
    // Raised at the field "drape", not at the node, so the message points to the entry that does
    // not fit.
    value.Member("drape").Fail("only a mesh node can carry the draping modifier");
  }
  return out;
}
