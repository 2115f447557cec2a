/*
 * Turns marker descriptions into the bytes of a marker chunk and moves chunks in and out of a map
 * through in-memory streams. LoadMarkers wraps the bytes in a chunk and hands it to the map's
 * Load; SavedChunk has the map save itself and searches the result for one chunk. Failures on
 * either path throw a runtime_error.
 */
#include "marker_chunk.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "host/chunkio.h"
#include "host/shading.h"
#include "texture_map_class.h"

namespace {

constexpr Rgba kActiveColor{1.0f, 0.0f, 0.0f, 0.0f};
constexpr Rgba kReactiveColor{0.0f, 1.0f, 0.0f, 0.0f};

void PutU8(std::vector<BYTE>& out, std::uint8_t v) {
  out.push_back(v);
}

void PutU32(std::vector<BYTE>& out, std::uint32_t v) {
  // Low byte first whatever the machine's own order: 0x0102 is written as 02 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<BYTE>(v >> (8 * i)));
}

void PutF32(std::vector<BYTE>& out, float v) {
  PutU32(out, std::bit_cast<std::uint32_t>(v));
}

void PutColor(std::vector<BYTE>& out, const Rgba& c) {
  for (float channel : c) PutF32(out, channel);
}

// The order and widths are the format, with no padding: with four-channel colours a record takes 4
// + 16 + 16 + 1 + 1 + 4 + 4 + 16 + 16 + 4 = 82 bytes.
void PutRecord(std::vector<BYTE>& out, const MarkerDescription& m, bool active) {
  PutF32(out, m.pos);
  PutColor(out, m.color);
  PutColor(out, m.transparency);
  PutU8(out, m.baseMapOn ? 1 : 0);
  PutU8(out, m.transparencyMapOn ? 1 : 0);
  PutU32(out, m.inCurve);
  PutU32(out, m.outCurve);
  PutColor(out, kActiveColor);
  PutColor(out, kReactiveColor);
  PutU32(out, active ? kMarkerActiveFlag : 0u);
}

}  // namespace

std::vector<BYTE> MarkerChunkContents(const std::vector<MarkerDescription>& markers,
                                      std::size_t active) {
  std::vector<BYTE> out;
  PutU32(out, static_cast<std::uint32_t>(markers.size()));
  // An active index past the last marker leaves no record flagged.
  for (std::size_t k = 0; k < markers.size(); ++k) PutRecord(out, markers[k], k == active);
  return out;
}

void LoadMarkers(Texmap* map, const std::vector<MarkerDescription>& markers, std::size_t active) {
  const std::vector<BYTE> contents = MarkerChunkContents(markers, active);
  MemorySave save;
  save.BeginChunk(kMarkerChunk);
  ULONG written = 0;
  const IOResult wrote = save.Write(contents.data(), static_cast<ULONG>(contents.size()), &written);
  save.EndChunk();
  if (wrote != IO_OK || written != contents.size())
    throw std::runtime_error("the marker chunk could not be built");
  MemoryLoad load(save.Bytes());
  if (map->Load(&load) != IO_OK)
    throw std::runtime_error("the texture map did not load its markers");
  load.RunPostLoadCallbacks();
}

std::vector<BYTE> SavedChunk(Texmap* map, USHORT id) {
  MemorySave save;
  // A save that leaves a chunk open counts as failed, even if it returned IO_OK.
  if (map->Save(&save) != IO_OK || save.OpenChunks() != 0)
    throw std::runtime_error("the texture map did not save");
  MemoryLoad load(save.Bytes());
  while (load.OpenChunk() == IO_OK) {
    if (load.CurChunkID() == id) {
      std::vector<BYTE> out(static_cast<std::size_t>(load.BytesLeftInChunk()));
      ULONG got = 0;
      // A chunk with no contents skips the read and returns an empty vector, the same answer as
      // for a missing id.
      if (!out.empty() && (load.Read(out.data(), static_cast<ULONG>(out.size()), &got) != IO_OK ||
                           got != out.size())) {
        throw std::runtime_error("the texture map's saved chunk could not be read back");
      }
      return out;
    }
    // Chunks with another id are closed unread before the next one is opened, which keeps the
    // search at the top level.
    load.CloseChunk();
  }
  return {};
}
