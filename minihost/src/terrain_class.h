// What minihost knows of the plug-in's terrain object without any of its code: the class ID it
// is created by, and the numbers of its parameter block and rollout that a user's edits reach.
#pragma once

#include "host/classdesc.h"
#include "host/classid.h"
#include "host/paramblock.h"

inline constexpr Class_ID kTerrainClassID(0x14EC440D, 0x700C139B);
inline constexpr BlockID kTerrainBlockID = 0;

// The terrain block's stored parameter IDs; scenes and scripts rely on them, so they never change.
namespace terrain_param {
inline constexpr ParamID kSplineNode = 0;
inline constexpr ParamID kSplineId = 1;
inline constexpr ParamID kPlatformNode = 2;
inline constexpr ParamID kSlopeUp = 3;
inline constexpr ParamID kSlopeDown = 4;
inline constexpr ParamID kPlatformId = 5;
inline constexpr ParamID kSlopeUpId = 6;
inline constexpr ParamID kSlopeDownId = 7;
inline constexpr ParamID kInterations = 8;
inline constexpr ParamID kInsertNode = 10;
inline constexpr ParamID kInsertId = 11;
inline constexpr ParamID kInsertType = 12;
inline constexpr ParamID kInsertSplit = 13;
inline constexpr ParamID kUvwNode = 14;
inline constexpr ParamID kZoneChannel = 15;
inline constexpr ParamID kZoneWidth = 16;
inline constexpr ParamID kZoneAngle = 17;
inline constexpr ParamID kMapCh = 18;
inline constexpr ParamID kWidth = 19;
inline constexpr ParamID kGlobalAngle = 20;
inline constexpr ParamID kZoneOutline = 21;
}  // namespace terrain_param

// The "Generate Surface" button on the rollout of the terrain's parameters map.
inline constexpr MapID kTerrainParametersMap = 3;
inline constexpr int kGenerateSurfaceButton = 253;
// The "Update" button of the UVW-map rollout.
inline constexpr MapID kTerrainUvwMap = 4;
inline constexpr int kUpdateZonesButton = 253;

// The descriptor a loaded module registered for the class; none when no module offers it.
ClassDesc2* FindTerrainDesc();

// The terrain's block description; throws std::runtime_error when the class has none.
ParamBlockDesc2& TerrainBlockDesc(ClassDesc2& desc);
