#include "terrain/uvw_zones.h"

void ApplyUVWZones(Mesh& /*mesh*/, IParamBlock2* /*pblock*/, const Matrix3& /*tm*/,
                   PolyShape& /*zones*/)
{
    // No zone mapping yet: the mesh keeps the mapping the builder gave it.
}
