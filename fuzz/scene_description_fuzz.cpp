// The scene description reader over arbitrary bytes: it either reads a description or reports
// one SceneError; anything else escaping, a crash or an oversized allocation is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scene_error.h"
#include "scene_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    ReadSceneDescription(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const SceneError&) {
  }
  return 0;
}
