// A texture map as the reload check compares it: its class, every block value, its saved base
// and marker chunks byte for byte (every marker field in order, flags included) and what each
// sub-map slot holds.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "block_snapshot.h"
#include "host/classid.h"

class Texmap;

struct MapSnapshot {
  Class_ID classID;
  std::string firstHolder;  // the first node found holding it, for messages
  std::optional<BlockSnapshot> block;
  std::vector<BYTE> baseChunk;
  std::vector<BYTE> markerChunk;
  std::vector<std::string> subMaps;  // "none", a constant map's colour, another map's class
};

MapSnapshot TakeMapSnapshot(Texmap* map, const std::string& holder);

// Empty when the two agree; otherwise the first difference.
std::string MapDifference(const MapSnapshot& saved, const MapSnapshot& loaded);
