// The texture map's edge cache: the marked edges of each shaded node.
#pragma once

#include "edgegradient/edge_distance_cache.h"
