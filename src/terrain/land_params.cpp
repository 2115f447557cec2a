/*
 * Builds the single description of the terrain object's parameter block: its rollouts, and its
 * parameters with their defaults, ranges and spinners. Small helpers each fill in part of a
 * ParamDef and return it by value, so an entry is made by nesting them, from Param at the core out
 * to WithUI or Global. LandParamSpec gathers the entries and names the class descriptor as owner,
 * and GetLandParamBlockDesc keeps the finished description in a function-local static. A constant
 * at the end calls that function at load time, so registration does not wait for a first caller.
 */
#include "terrain/land_params.h"

#include "host/node.h"
#include "host/paramblock.h"
#include "resources/resource.h"
#include "terrain/land_object_desc.h"

namespace {

// Carried by the four node tables as the block has always stored them; nothing acts on it.
constexpr DWORD kNodeTableFlag = 0x8;

// Tables share one fixed length, so slot i of one table can be read together with slot i of
// another.
constexpr int kTable = kLandListSlots;

// The common start of every entry. Only table types get a size; a single value keeps the default
// tabSize.
ParamDef Param(ParamID id, const char* name, ParamType2 type) {
  ParamDef def;
  def.id = id;
  def.internalName = name;
  def.type = type;
  if (IsParamTable(type)) def.tabSize = kTable;
  return def;
}

ParamDef NodeTable(ParamID id, const char* name) {
  ParamDef def = Param(id, name, TYPE_INODE_TAB);
  def.flags = kNodeTableFlag;
  return def;
}

// T is deduced from the default and both limits together, so the three must have the same type:
// 45.0f with limits 5 and 85 would not compile.
template <typename T>
ParamDef Number(ParamID id, const char* name, ParamType2 type, T value, T lo, T hi) {
  ParamDef def = Param(id, name, type);
  def.def = value;
  def.range = ParamRange(lo, hi);
  return def;
}

ParamDef FloatTable(ParamID id, const char* name, float value, float lo, float hi) {
  return Number(id, name, TYPE_FLOAT_TAB, value, lo, hi);
}

ParamDef IntTable(ParamID id, const char* name, int value, int lo, int hi) {
  return Number(id, name, TYPE_INT_TAB, value, lo, hi);
}

// Works on its own copy of the definition, so calls can be nested freely.
ParamDef WithUI(ParamDef def, ParamUISpec ui) {
  def.ui = ui;
  return def;
}

// The three global mapping settings: animatable, with names users see.
ParamDef Global(ParamDef def, int localName, ParamUISpec ui) {
  // Assigned, not combined: flags set on the definition before this call are lost.
  def.flags = P_ANIMATABLE;
  def.localName = localName;
  return WithUI(def, ui);
}

ParamRollout Rollout(MapID map, int dialog, int title) {
  ParamRollout rollout;
  rollout.mapID = map;
  rollout.dialogID = dialog;
  rollout.titleStringID = title;
  return rollout;
}

ParamBlockSpec LandParamSpec() {
  ParamBlockSpec spec;
  spec.id = kLandParamBlockId;
  spec.internalName = "parameters";
  spec.localName = 0;
  // Asking for the descriptor here forces it to be built first, whatever the initialisation order
  // of the library's files.
  spec.owner = GetLandObjectDesc();
  // The host makes the block together with the object and runs its rollouts; P_MULTIMAP allows
  // several rollouts, each identified by its map ID. The reference index below must match
  // LandObject, which holds the block as reference 0.
  spec.flags = P_AUTO_CONSTRUCT | P_AUTO_UI | P_MULTIMAP;
  spec.refIndex = 0;
  // The rollout handlers are attached by the rollouts themselves.
  spec.rollouts = {
      Rollout(kLandSplineMap, IDD_LAND_SPLINES, IDS_SPLINES),
      Rollout(kLandPlatformMap, IDD_LAND_PLATFORMS, IDS_PLATFORMS),
      Rollout(kLandInsertMap, IDD_LAND_INSERT, IDS_INSERT),
      Rollout(kLandUVWMap, IDD_LAND_UVWMAP, IDS_UVWMAP),
      Rollout(kLandParametersMap, IDD_LAND_PARAMETERS, IDS_PARAMETERS),
  };
  // Only single values are tied to spinners here; the table entries carry no UI of their own. IDs
  // and internal names identify the stored values, so changing one cuts existing scenes and
  // scripts off from that parameter. Note the near twins: Map_ch is a table with default 2, MapCh
  // a single value with default 1, both limited to 1 to 99.
  spec.params = {
      NodeTable(land_spline_node, "Spline_Node"),
      WithUI(
          Number(land_spline_id, "Spline_ID", TYPE_INT, 1, kLandMinMaterialId, kLandMaxMaterialId),
          UISpinner(kLandSplineMap, EDITTYPE_INT, IDC_LAND_ID_EDIT, IDC_LAND_ID_SPIN,
                    SPIN_AUTOSCALE)),
      NodeTable(land_platform_node, "Platform_Node"),
      FloatTable(land_slope_up, "Slope_Up", 45.0f, 5.0f, 85.0f),
      FloatTable(land_slope_down, "Slope_Down", 45.0f, 5.0f, 85.0f),
      IntTable(land_platform_id, "Platform_ID", 2, kLandMinMaterialId, kLandMaxMaterialId),
      IntTable(land_slopeup_id, "SlopeUp_ID", 3, kLandMinMaterialId, kLandMaxMaterialId),
      IntTable(land_slopedown_id, "SlopeDown_ID", 4, kLandMinMaterialId, kLandMaxMaterialId),
      WithUI(Number(land_interations, "Interations", TYPE_INT, kLandDefaultIterations,
                    kLandMinIterations, kLandMaxIterations),
             UISpinner(kLandParametersMap, EDITTYPE_INT, IDC_ITERATIONS_EDIT, IDC_ITERATIONS_SPIN,
                       SPIN_AUTOSCALE)),
      WithUI(Number(land_dummy_size, "Dummy_Size", TYPE_FLOAT, 100.0f, 0.0001f, 1e8f),
             UISpinner(kLandParametersMap, EDITTYPE_UNIVERSE, IDC_DUMMY_SIZE_EDIT,
                       IDC_DUMMY_SIZE_SPIN, SPIN_AUTOSCALE)),
      NodeTable(land_insert_node, "Insert_Node"),
      IntTable(land_insert_id, "Insert_ID", 2, kLandMinMaterialId, kLandMaxMaterialId),
      IntTable(land_insert_type, "Insert_type", 0, 0, 3),
      IntTable(land_insert_split, "Insert_split", 0, 0, 1),
      NodeTable(land_uvw_node, "UVW_Node"),
      IntTable(land_map_ch, "Map_ch", 2, 1, 99),
      FloatTable(land_uvw_width, "UVW_width", 1.0f, 0.0f, 1e7f),
      FloatTable(land_uvw_zone, "UVW_zone", 1.0f, 0.0f, 1e7f),
      FloatTable(land_uvw_angle, "UVW_angle", 0.0f, 0.0f, 360.0f),
      Global(Number(land_width, "Width", TYPE_FLOAT, 10.0f, 0.0001f, 1e7f), IDS_WIDTH,
             UISpinner(kLandUVWMap, EDITTYPE_UNIVERSE, IDC_GLOBAL_WIDTH_EDIT, IDC_GLOBAL_WIDTH_SPIN,
                       0.01f)),
      Global(
          Number(land_mapch, "MapCh", TYPE_INT, 1, 1, 99), IDS_MAPCH,
          UISpinner(kLandUVWMap, EDITTYPE_INT, IDC_GLOBAL_MAPCH_EDIT, IDC_GLOBAL_MAPCH_SPIN, 1.0f)),
      Global(Number(land_globalangle, "globalangle", TYPE_FLOAT, 0.0f, 0.0f, 360.0f),
             IDS_GLOBALANGLE,
             UISpinner(kLandUVWMap, EDITTYPE_UNIVERSE, IDC_GLOBAL_ANGLE_EDIT, IDC_GLOBAL_ANGLE_SPIN,
                       0.01f)),
  };
  return spec;
}

}  // namespace

// The description is constructed by the first call, and later calls return the same one.
ParamBlockDesc2& GetLandParamBlockDesc() {
  static ParamBlockDesc2 desc(LandParamSpec());
  return desc;
}

namespace {

// Built when the library loads, before the entry point runs.
const bool staticsBuilt = (GetLandParamBlockDesc(), true);

}  // namespace
