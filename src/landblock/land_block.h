// The terrain object's parameter block as the builder, the object and its rollouts read it:
// parameter and rollout IDs and the four lists, each a set of parallel tables of kLandListSlots
// entries (one item per slot whose node entry is set).
#pragma once

class INode;
class IParamBlock2;

// Block and rollout (map) IDs.
constexpr short kLandParamBlockId = 0;
constexpr int kLandSplineMap = 0;
constexpr int kLandPlatformMap = 1;
constexpr int kLandInsertMap = 2;
constexpr int kLandParametersMap = 3;
constexpr int kLandUVWMap = 4;

constexpr int kLandListSlots = 200;

// Every material id the lists and "Spline_ID" hold runs 1 to kLandMaxMaterialId.
constexpr int kLandMinMaterialId = 1;
constexpr int kLandMaxMaterialId = 256;

// "Interations": the height grid's levels of refinement.
constexpr int kLandMinIterations = 1;
constexpr int kLandMaxIterations = 16;
constexpr int kLandDefaultIterations = 10;

// Stored in scenes and scripts: the values never change.
enum LandParamId {
  land_spline_node = 0,
  land_spline_id = 1,
  land_platform_node = 2,
  land_slope_up = 3,
  land_slope_down = 4,
  land_platform_id = 5,
  land_slopeup_id = 6,
  land_slopedown_id = 7,
  land_interations = 8,
  land_dummy_size = 9,
  land_insert_node = 10,
  land_insert_id = 11,
  land_insert_type = 12,
  land_insert_split = 13,
  land_uvw_node = 14,
  land_map_ch = 15,
  land_uvw_width = 16,
  land_uvw_angle = 17,
  land_mapch = 18,
  land_width = 19,
  land_globalangle = 20,
  land_uvw_zone = 21,
};

// One item of each list: slot i across the list's tables, read at time 0.
struct SplineRecord {
  int slot = -1;
  INode* node = nullptr;
};

struct PlatformRecord {
  int slot = -1;
  INode* node = nullptr;
  float slopeUp = 45.0f;
  float slopeDown = 45.0f;
  int platformId = 2;
  int slopeUpId = 3;
  int slopeDownId = 4;
};

struct InsertRecord {
  int slot = -1;
  INode* node = nullptr;
  int id = 2;
  int type = 0;
  int split = 0;
};

struct UVWZoneRecord {
  int slot = -1;
  INode* node = nullptr;
  int mapChannel = 2;
  float width = 1.0f;
  float zone = 1.0f;
  float angle = 0.0f;
};

// Each reader fills the record of one slot and answers whether the slot holds an item; a free
// slot (no node, or no block) leaves the other tables unread.
bool ReadSplineRecord(IParamBlock2* pblock, int slot, SplineRecord& record);
bool ReadPlatformRecord(IParamBlock2* pblock, int slot, PlatformRecord& record);
bool ReadInsertRecord(IParamBlock2* pblock, int slot, InsertRecord& record);
bool ReadUVWZoneRecord(IParamBlock2* pblock, int slot, UVWZoneRecord& record);
