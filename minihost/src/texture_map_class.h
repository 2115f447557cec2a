// What minihost knows of the plug-in's texture map without any of its code: the class ID it is
// created by, the parameters of its block that a scene description sets, and its saved marker
// chunk, through which the host hands a map its markers as a scene file would.
#pragma once

#include <cstdint>
#include <string>

#include "host/classdesc.h"
#include "host/classid.h"
#include "host/paramblock.h"
#include "host/shading.h"

inline constexpr Class_ID kTextureMapClassID(0x51DC051A, 0x866D966F);
inline constexpr BlockID kTextureMapBlockID = 0;

enum class SettingKind { Number, Integer, Boolean };

// One settable parameter of the map's block: its internal name and stored ID.
struct MapSetting {
  const char* name;
  ParamID id;
  SettingKind kind;
};

// The block's value parameters; its references (coordinates, output, marker maps) are not set here.
inline constexpr MapSetting kMapSettings[] = {
    {"Distance", 0, SettingKind::Number},        {"Angle", 1, SettingKind::Number},
    {"Selection_only", 2, SettingKind::Boolean}, {"smooth", 3, SettingKind::Boolean},
    {"smooth_eq", 4, SettingKind::Integer},      {"matid", 11, SettingKind::Boolean},
    {"matid_eq", 12, SettingKind::Integer},      {"complanar", 5, SettingKind::Boolean},
    {"conditions", 6, SettingKind::Integer},     {"open edges", 7, SettingKind::Boolean},
    {"c_mult", 13, SettingKind::Integer},        {"matId_range", 14, SettingKind::Boolean},
    {"MatId1", 15, SettingKind::Integer},        {"MatId2", 16, SettingKind::Integer},
};

const MapSetting* FindMapSetting(const std::string& name);

// The ramp's curve shapes by their values.
inline constexpr const char* kCurveNames[] = {"Linear", "Exponential", "Gamma", "Solid", "NO"};

// The saved marker chunk: a u32 count, then one 82-byte record per marker, little-endian, fields
// in this order.
inline constexpr USHORT kMapBaseChunk = 0x4000;
inline constexpr USHORT kMarkerChunk = 0x4001;
inline constexpr std::uint32_t kMarkerRecordSize = 82;
inline constexpr std::uint32_t kMarkerActiveFlag = 2;

struct MarkerRecordField {
  const char* name;
  std::uint32_t offset;
  std::uint32_t size;
};

inline constexpr MarkerRecordField kMarkerRecordFields[] = {
    {"pos", 0, 4},
    {"colour", 4, 16},
    {"transparency colour", 20, 16},
    {"base map on", 36, 1},
    {"transparency map on", 37, 1},
    {"in curve", 38, 4},
    {"out curve", 42, 4},
    {"active colour", 46, 16},
    {"reactive colour", 62, 16},
    {"flags", 78, 4},
};

// The field of a record that holds byte offset.
const MarkerRecordField& MarkerFieldAt(std::uint32_t offset);

// The descriptor a loaded module registered for the class; none when no module offers it.
ClassDesc2* FindTextureMapDesc();
