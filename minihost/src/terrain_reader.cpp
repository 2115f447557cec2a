#include <array>
#include <limits>
#include <string>
#include <vector>

#include "field_table.h"
#include "object_readers.h"

namespace {

// The insert types in the block's order.
constexpr std::array<const char*, 4> kInsertTypes = {"None", "Set ID", "Hole", "Region"};

// Ranges are the block's to say; here a value only has to be an integer the block can hold.
std::int64_t BlockInteger(const JsonCursor& v) {
  return v.Integer(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

void ReadInsertNode(const JsonCursor& v, InsertDescription& out) { out.node = v.NonEmptyString(); }
void ReadInsertId(const JsonCursor& v, InsertDescription& out) { out.id = BlockInteger(v); }
void ReadInsertSplit(const JsonCursor& v, InsertDescription& out) { out.split = v.Bool() ? 1 : 0; }

void ReadInsertType(const JsonCursor& v, InsertDescription& out) {
  const std::string name = v.String();
  for (std::size_t i = 0; i < kInsertTypes.size(); ++i) {
    if (name == kInsertTypes[i]) {
      out.type = static_cast<int>(i);
      return;
    }
  }
  v.Fail("unknown insert type \"" + name + "\"; known types: " + KnownFieldList(kInsertTypes));
}

constexpr std::array<FieldSpec<InsertDescription>, 4> kInsertFields = {{
    {"node", true, ReadInsertNode},
    {"id", false, ReadInsertId},
    {"type", false, ReadInsertType},
    {"split", false, ReadInsertSplit},
}};

void ReadIterations(const JsonCursor& v, TerrainDescription& out) { out.iterations = BlockInteger(v); }
void ReadSplineId(const JsonCursor& v, TerrainDescription& out) { out.splineId = BlockInteger(v); }

void ReadSplines(const JsonCursor& v, TerrainDescription& out) {
  const std::size_t n = v.ArraySize();
  out.splines.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.splines.push_back(v.Element(i).NonEmptyString());
}

void ReadInserts(const JsonCursor& v, TerrainDescription& out) {
  const std::size_t n = v.ArraySize();
  out.inserts.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    out.inserts[i].pointer = v.Element(i).pointer();
    ReadFields<InsertDescription>(v.Element(i), kInsertFields, out.inserts[i]);
  }
}

constexpr std::array<FieldSpec<TerrainDescription>, 4> kTerrainFields = {{
    {"iterations", false, ReadIterations},
    {"spline_id", false, ReadSplineId},
    {"splines", false, ReadSplines},
    {"inserts", false, ReadInserts},
}};

}  // namespace

TerrainDescription ReadTerrain(const JsonCursor& value) {
  TerrainDescription out;
  out.pointer = value.pointer();
  ReadFields<TerrainDescription>(value, kTerrainFields, out);
  return out;
}
