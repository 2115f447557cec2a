// The module's string table: one entry per id of resource.h.
#pragma once

#include <windows.h>

#include "resources/resource.h"

namespace resources {

inline constexpr Win32StringEntry stringTable[] = {
    {IDS_LIBDESCRIPTION, "Terrafold"},
    {IDS_PARAMETERS, "Parameters"},
    {IDS_SPLINES, "Splines"},
    {IDS_PLATFORMS, "Platforms"},
    {IDS_INSERT, "Insert"},
    {IDS_UVWMAP, "UVWMap"},
    {IDS_WIDTH, "Width"},
    {IDS_MAPCH, "MapCh"},
    {IDS_GLOBALANGLE, "globalangle"},
};

}  // namespace resources
