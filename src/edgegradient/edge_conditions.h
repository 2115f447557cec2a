// The texture map's edge-selection settings and the values of its comparison modes.
#pragma once

#include <cstdint>

#include "numerics/numerics.h"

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

// Held as the map uses them: the angle in radians, the material IDs 0-based. A new value holds the
// block's defaults in that form.
struct EdgeConditions {
  float angle = DegreesToRadians(0.1f);
  std::uint8_t selectionOnly = 0;
  std::uint8_t openEdges = 0;
  std::uint8_t smooth = 0;
  std::int32_t smoothEq = EQUALITY_DIFFERENCE;
  std::uint8_t matId = 0;
  std::int32_t matIdEq = EQUALITY_DIFFERENCE;
  std::uint8_t complanar = 0;
  std::int32_t conditions = CONDITIONS_OR;
  float distance = 0.1f;  // object-space units
  std::uint8_t matIdRange = 0;
  std::int32_t matId1 = 0;  // 0-based
  std::int32_t matId2 = 0;  // 0-based
  std::int32_t cMult = 2;
};
