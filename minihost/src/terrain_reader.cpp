/*
 * Reads a terrain's JSON object into a TerrainDescription through field tables: one for the
 * terrain and one each for the items of its insert, platform and zone lists. The list readers size
 * their vector, record where each item stands in the document, then let the item's table fill it.
 * Optional settings stay empty unless their field is read, which later tells FillTerrain to leave
 * the block's value alone. Node names are kept as text, and ranges and list lengths are left to
 * the check against the module.
 */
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
  // These bounds let FillTerrain cast to int without loss; 2147483648, one above the upper bound,
  // is already too large.
  return v.Integer(std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max());
}

void ReadInsertNode(const JsonCursor& v, InsertDescription& out) {
  out.node = v.NonEmptyString();
}
void ReadInsertId(const JsonCursor& v, InsertDescription& out) {
  out.id = BlockInteger(v);
}
// The block takes the flag as an integer. A false in the description still sets the optional, so 0
// is written to the block, which differs from leaving the field out.
void ReadInsertSplit(const JsonCursor& v, InsertDescription& out) {
  out.split = v.Bool() ? 1 : 0;
}

// The position in kInsertTypes is the number written to the block, so "Hole" gives 2 and
// reordering the names would change what descriptions mean. The match is exact: "hole" is refused.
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

// The name is not looked up here; the builder resolves it once it has the map of nodes.
void ReadPlatformNode(const JsonCursor& v, PlatformDescription& out) {
  out.node = v.NonEmptyString();
}
void ReadSlopeUp(const JsonCursor& v, PlatformDescription& out) {
  out.slopeUp = v.Float();
}
void ReadSlopeDown(const JsonCursor& v, PlatformDescription& out) {
  out.slopeDown = v.Float();
}
void ReadPlatformId(const JsonCursor& v, PlatformDescription& out) {
  out.platformId = BlockInteger(v);
}
void ReadSlopeUpId(const JsonCursor& v, PlatformDescription& out) {
  out.slopeUpId = BlockInteger(v);
}
void ReadSlopeDownId(const JsonCursor& v, PlatformDescription& out) {
  out.slopeDownId = BlockInteger(v);
}

constexpr std::array<FieldSpec<PlatformDescription>, 6> kPlatformFields = {{
    {"node", true, ReadPlatformNode},
    {"slope_up", false, ReadSlopeUp},
    {"slope_down", false, ReadSlopeDown},
    {"platform_id", false, ReadPlatformId},
    {"slope_up_id", false, ReadSlopeUpId},
    {"slope_down_id", false, ReadSlopeDownId},
}};

void ReadZoneNode(const JsonCursor& v, UvwZoneDescription& out) {
  out.node = v.NonEmptyString();
}
// A zone's channel, width and angle are separate from the terrain's uvw_channel, uvw_width and
// uvw_angle, which are read further down into the terrain itself.
void ReadZoneChannel(const JsonCursor& v, UvwZoneDescription& out) {
  out.channel = BlockInteger(v);
}
void ReadZoneWidth(const JsonCursor& v, UvwZoneDescription& out) {
  out.width = v.Float();
}
void ReadZoneOutline(const JsonCursor& v, UvwZoneDescription& out) {
  out.outline = v.Float();
}
void ReadZoneAngle(const JsonCursor& v, UvwZoneDescription& out) {
  out.angle = v.Float();
}

constexpr std::array<FieldSpec<UvwZoneDescription>, 5> kZoneFields = {{
    {"node", true, ReadZoneNode},
    {"channel", false, ReadZoneChannel},
    {"width", false, ReadZoneWidth},
    {"outline", false, ReadZoneOutline},
    {"angle", false, ReadZoneAngle},
}};

void ReadIterations(const JsonCursor& v, TerrainDescription& out) {
  out.iterations = BlockInteger(v);
}
void ReadSplineId(const JsonCursor& v, TerrainDescription& out) {
  out.splineId = BlockInteger(v);
}

// Order and repeats are kept, because a name's position becomes its slot in the terrain's spline
// list.
void ReadSplines(const JsonCursor& v, TerrainDescription& out) {
  const std::size_t n = v.ArraySize();
  out.splines.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.splines.push_back(v.Element(i).NonEmptyString());
}

void ReadInserts(const JsonCursor& v, TerrainDescription& out) {
  const std::size_t n = v.ArraySize();
  out.inserts.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The checker and the builder append a field name to this pointer when they report a fault,
    // such as "/id" for a value out of range or "/node" for a refused reference.
    out.inserts[i].pointer = v.Element(i).pointer();
    ReadFields<InsertDescription>(v.Element(i), kInsertFields, out.inserts[i]);
  }
}

// A platform's index here is the slot of its node, slopes and IDs in the block, so items must stay
// in the array's order with none left out. An empty array gives an empty list.
void ReadPlatforms(const JsonCursor& v, TerrainDescription& out) {
  const std::size_t n = v.ArraySize();
  out.platforms.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    out.platforms[i].pointer = v.Element(i).pointer();
    ReadFields<PlatformDescription>(v.Element(i), kPlatformFields, out.platforms[i]);
  }
}

void ReadUvwChannel(const JsonCursor& v, TerrainDescription& out) {
  out.uvwChannel = BlockInteger(v);
}
void ReadUvwWidth(const JsonCursor& v, TerrainDescription& out) {
  out.uvwWidth = v.Float();
}
void ReadUvwAngle(const JsonCursor& v, TerrainDescription& out) {
  out.uvwAngle = v.Float();
}

// Zones follow the same rule as platforms: the index in the array is the slot for the node and its
// four settings.
void ReadUvwZones(const JsonCursor& v, TerrainDescription& out) {
  const std::size_t n = v.ArraySize();
  out.uvwZones.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    out.uvwZones[i].pointer = v.Element(i).pointer();
    ReadFields<UvwZoneDescription>(v.Element(i), kZoneFields, out.uvwZones[i]);
  }
}

// No field is marked true here, unlike "node" in the tables of the items, so a terrain may be
// described by an empty object and keep the block's own settings.
constexpr std::array<FieldSpec<TerrainDescription>, 9> kTerrainFields = {{
    {"iterations", false, ReadIterations},
    {"spline_id", false, ReadSplineId},
    {"splines", false, ReadSplines},
    {"inserts", false, ReadInserts},
    {"platforms", false, ReadPlatforms},
    {"uvw_channel", false, ReadUvwChannel},
    {"uvw_width", false, ReadUvwWidth},
    {"uvw_angle", false, ReadUvwAngle},
    {"uvw_zones", false, ReadUvwZones},
}};

}  // namespace

TerrainDescription ReadTerrain(const JsonCursor& value) {
  TerrainDescription out;
  // The terrain's pointer is the base for the places of its own settings and lists in later
  // errors, for example this pointer followed by "/iterations".
  out.pointer = value.pointer();
  ReadFields<TerrainDescription>(value, kTerrainFields, out);
  return out;
}
