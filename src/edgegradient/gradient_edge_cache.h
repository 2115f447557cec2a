// One entry of the texture map's edge cache: the marked edges of one shaded node.
#pragma once

#include <cstdint>

struct EdgeDistanceEntry {
  std::uint32_t nodeHandle = 0;  // the cache key
};
