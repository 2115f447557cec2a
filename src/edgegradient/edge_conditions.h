// The texture map's edge-selection settings and the values of its comparison modes.
#pragma once

#include <cstdint>

// How a test compares the two faces of an edge ("smooth_eq", "matid_eq").
enum EqualityMode : std::int32_t {
  EQUALITY_EQUALS = 0,
  EQUALITY_DIFFERENCE = 1,
};

// How the enabled tests combine ("conditions"); any value but And combines as Or.
enum ConditionsMode : std::int32_t {
  CONDITIONS_AND = 0,
  CONDITIONS_OR = 1,
};

// Held as the map uses them: Angle in radians, the material IDs 0-based. A new value holds the
// block's defaults in that form.
struct EdgeConditions {
  float Angle = 0.1f * 0.0174532924f;  // radians
  std::uint8_t Selection_only = 0;
  std::uint8_t openEdges = 0;
  std::uint8_t smooth = 0;
  std::int32_t smooth_eq = EQUALITY_DIFFERENCE;
  std::uint8_t matid = 0;
  std::int32_t matid_eq = EQUALITY_DIFFERENCE;
  std::uint8_t complanar = 0;
  std::int32_t conditions = CONDITIONS_OR;
  float Distance = 0.1f;  // object-space units
  std::uint8_t matId_range = 0;
  std::int32_t MatId1 = 0;  // 0-based
  std::int32_t MatId2 = 0;  // 0-based
  std::int32_t c_mult = 2;
};
