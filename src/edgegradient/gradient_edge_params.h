// The texture map's parameter block: its parameter IDs and its description.
#pragma once

#include "host/paramblock.h"

enum GradientEdgeParam : ParamID {
  ge_distance = 0,
  ge_angle = 1,
  ge_selection_only = 2,
  ge_smooth = 3,
  ge_smooth_eq = 4,
  ge_complanar = 5,
  ge_conditions = 6,
  ge_open_edges = 7,
  ge_coords = 8,
  ge_marker_map = 9,
  ge_output = 10,
  ge_matid = 11,
  ge_matid_eq = 12,
  ge_c_mult = 13,
  ge_matid_range = 14,
  ge_matid1 = 15,
  ge_matid2 = 16,
};

constexpr BlockID kGradientEdgeBlockID = 0;

// The map's references that the block names.
constexpr int kCoordsRef = 0;
constexpr int kParamBlockRef = 1;
constexpr int kOutputRef = 2;
constexpr int kFirstMarkerMapRef = 3;

// The description, registered with the map's class descriptor.
ParamBlockDesc2* GetGradientEdgeBlockDesc();
