#include "plugin/land_object_desc.h"

#include "terrain/land_params.h"

void* LandObjectClassDesc::Create(BOOL /*loading*/)
{
    // The terrain object itself is not part of the library yet.
    return nullptr;
}

LandObjectClassDesc& LandObjectDescInstance()
{
    // Built on first use, so it exists before the block description that registers with it,
    // whatever order the library's files are initialised in.
    static LandObjectClassDesc desc;
    return desc;
}

ClassDesc2* GetLandObjectDesc()
{
    LandObjectClassDesc& desc = LandObjectDescInstance();
    GetLandParamBlockDesc();
    return &desc;
}
