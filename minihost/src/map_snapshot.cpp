/*
 * Records a texture map's state and finds the first point where two records disagree.
 * TakeMapSnapshot gathers the block values, two saved chunks and a text for each sub-map;
 * MapDifference compares them in a fixed order and stops at the first mismatch. Sub-maps are kept
 * as text, so comparing them needs no live map.
 */
#include "map_snapshot.h"

#include <bit>
#include <cstdint>
#include <cstdio>

#include "host/paramblock.h"
#include "host/shading.h"
#include "marker_chunk.h"
#include "texture_map_class.h"

namespace {

// A constant map is told apart by its colour, with enough digits to separate any two different
// floats. Other maps are described by class name alone, so two of the same class compare equal.
std::string SubMapText(Texmap* sub) {
  if (sub == nullptr) return "none";
  if (auto* constant = dynamic_cast<ConstantTexmap*>(sub)) {
    const AColor& c = constant->GetColor();
    char text[128];
    std::snprintf(text, sizeof text, "a constant map (%.9g, %.9g, %.9g, %.9g)", c.r, c.g, c.b, c.a);
    return text;
  }
  TSTR name;
  sub->GetClassName(name);
  return std::string("a ") + name.data();
}

// Little-endian. Bytes past the end count as zero, so an empty chunk reads as a count of 0.
std::uint32_t U32At(const std::vector<BYTE>& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
    v |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return v;
}

// Names the first differing marker field of two marker chunks.
std::string MarkerChunkDifference(const std::vector<BYTE>& a, const std::vector<BYTE>& b) {
  // Returning here on unequal sizes is what lets the loop below index b with a's positions.
  if (U32At(a, 0) != U32At(b, 0) || a.size() != b.size()) {
    return "marker count " + std::to_string(U32At(a, 0)) + " became " +
           std::to_string(U32At(b, 0)) + " (chunk of " + std::to_string(a.size()) +
           " bytes became " + std::to_string(b.size()) + ")";
  }
  for (std::size_t i = 4; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    // The first 4 bytes are the count, so byte 4 + kMarkerRecordSize is offset 0 of marker 1.
    const std::size_t record = (i - 4) / kMarkerRecordSize;
    const MarkerRecordField& field =
        MarkerFieldAt(static_cast<std::uint32_t>((i - 4) % kMarkerRecordSize));
    return "marker " + std::to_string(record) + " " + field.name + " differs";
  }
  return "";
}

}  // namespace

MapSnapshot TakeMapSnapshot(Texmap* map, const std::string& holder) {
  MapSnapshot s;
  s.classID = map->ClassID();
  s.firstHolder = holder;
  if (IParamBlock2* pblock = map->GetParamBlock(0)) s.block = TakeBlockSnapshot(pblock);
  s.baseChunk = SavedChunk(map, kMapBaseChunk);
  s.markerChunk = SavedChunk(map, kMarkerChunk);
  for (int i = 0; i < map->NumSubTexmaps(); ++i)
    s.subMaps.push_back(SubMapText(map->GetSubTexmap(i)));
  return s;
}

// firstHolder takes no part in the comparison.
std::string MapDifference(const MapSnapshot& a, const MapSnapshot& b) {
  if (!(a.classID == b.classID)) return "class differs";
  // Markers first: the block's sub-map table follows from them.
  if (std::string d = MarkerChunkDifference(a.markerChunk, b.markerChunk); !d.empty()) return d;
  if (a.block.has_value() != b.block.has_value()) return "parameter block present on one side only";
  if (a.block) {
    if (std::string d = BlockDifference(*a.block, *b.block); !d.empty()) return d;
  }
  if (a.baseChunk != b.baseChunk) return "saved base data differs";
  if (a.subMaps.size() != b.subMaps.size()) {
    return "sub-map count " + std::to_string(a.subMaps.size()) + " became " +
           std::to_string(b.subMaps.size());
  }
  for (std::size_t i = 0; i < a.subMaps.size(); ++i) {
    if (a.subMaps[i] != b.subMaps[i]) {
      // Slots come in pairs, base map then transparency map: slot 5 is the transparency map of
      // marker 2.
      return "marker " + std::to_string(i / 2) +
             (i % 2 == 0 ? " base map " : " transparency map ") + a.subMaps[i] + " became " +
             b.subMaps[i];
    }
  }
  return "";
}
