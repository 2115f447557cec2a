// Platforms and the slopes around them, stamped into the height grid and the material ids.
// Not built yet: every operation leaves the grid as it is.
#pragma once

#include "host/geometry.h"

class IParamBlock2;

struct PlatformStamper {
    PlatformStamper(Point2 gridOrigin, float gridCell, int gridSize, int gridDefaultId)
        : origin(gridOrigin), cell(gridCell), n(gridSize), defaultId(gridDefaultId)
    {
    }

    Point2 origin;
    float cell;
    int n;
    int defaultId;
};

// One slot of the platform tables; an empty slot does nothing.
inline void StampPlatform(PlatformStamper& /*stamper*/, IParamBlock2* /*pblock*/, int /*slot*/) {}

// Cuts and fills the heights and sets the material ids of what the stamps gathered.
inline void ApplyPlatformBounds(PlatformStamper& /*stamper*/, float* /*heights*/, int* /*ids*/) {}
