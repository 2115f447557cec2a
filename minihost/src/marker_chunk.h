// The map's saved marker chunk, written the way the map itself writes it: how minihost gives a
// map its markers (the map offers no other way to set them from outside its code), and how the
// reload check reads a map's saved chunks back.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "scene_description.h"

class Texmap;

// The chunk's contents: the count, then one record per marker in the given order, the marker
// at index active with the active flag, default active and reactive colours.
std::vector<BYTE> MarkerChunkContents(const std::vector<MarkerDescription>& markers,
                                      std::size_t active);

// Hands the map the markers through its Load, over an in-memory chunk, and runs the steps the
// map asks for once loaded.
void LoadMarkers(Texmap* map, const std::vector<MarkerDescription>& markers, std::size_t active);

// The contents of the map's saved top-level chunk id; empty when the map writes none.
std::vector<BYTE> SavedChunk(Texmap* map, USHORT id);
