// The module's string table: one entry per id of resource.h.
#pragma once

#include <windows.h>

#include "resources/resource.h"

namespace resources {

// Entries are not in id order (3002 precedes 2), so a lookup must compare ids rather than assume
// sorting. The curve names do run in CurveShape order: CURVE_GAMMA is 2, and 213 + 2 = 215 is
// "Gamma". Keep each text within 255 characters, because GetString copies it into a 256-character
// buffer with its terminator. The resource section takes the count from std::size, so a new entry
// needs no other change there.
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

    // Edge-gradient texture map
    {IDS_CATEGORY, "Standard Primitives"},
    {IDS_GRADIENT_EDGE_CLASS, "RidgeweaveBorder"},
    {IDS_OUTPUT, "Output"},
    {IDS_COORDINATES, "Coordinates"},
    {IDS_DISTANCE, "Distance"},
    {IDS_ANGLE, "Angle"},
    {IDS_SELECTED_ONLY, "Selected only"},
    {IDS_SMOOTH_GROUP, "Smooth group"},
    {IDS_SMOOTH_TYPE, "Smooth type"},
    {IDS_MATERIAL_ID, "Material ID"},
    {IDS_MATERIAL_ID_EQ, "Material ID EQ"},
    {IDS_COMPLANAR_FACES, "Complanar faces"},
    {IDS_CONDITIONS, "Conditions"},
    {IDS_OPEN_EDGES, "Open edges"},
    {IDS_CURVE_LINEAR, "Linear"},
    {IDS_CURVE_EXPONENTIAL, "Exponential"},
    {IDS_CURVE_GAMMA, "Gamma"},
    {IDS_CURVE_SOLID, "Solid"},
    {IDS_CURVE_NO, "NO"},
    {IDS_MARKER_COLOR, "Marker color"},
    {IDS_MARKER_MAP, "Marker map"},
    {IDS_C_MULT, "C_mult"},
    {IDS_MATERIAL_ID_RANGE, "Material ID Range"},
    {IDS_MATERIAL_ID1, "Material ID1"},
    {IDS_MATERIAL_ID2, "Material ID2"},

    // Draping modifier
    {IDS_PARAM, "Param"},
};

}  // namespace resources
