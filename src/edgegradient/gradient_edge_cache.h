// One entry of the texture map's edge cache: the marked edges of one shaded node.
#pragma once

#include "edgegradient/edge_distance_entry.h"
