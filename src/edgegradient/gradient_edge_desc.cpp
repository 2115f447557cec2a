// The texture map's class descriptor and its block description: built first among the library's
// static objects, the descriptor before the description that registers with it.
#include "edgegradient/gradient_edge_desc.h"

#include "edgegradient/gradient_edge.h"
#include "edgegradient/gradient_edge_params.h"
#include "resources/resource.h"
#include "resources/string_access.h"

namespace {

ParamDef Bool(ParamID id, const char* name, int label, int checkBox) {
  return {.id = id,
          .internalName = name,
          .type = TYPE_BOOL,
          .flags = P_ANIMATABLE,
          .localName = label,
          .def = 0,
          .ui = UICheckBox(0, checkBox)};
}

// The stored value is the index of the chosen button: 0 for first, 1 for second. The default of 1
// therefore starts a new map on difference for smoothing groups and material IDs, and on OR for
// the conditions.
ParamDef Mode(ParamID id, const char* name, int label, int first, int second) {
  return {.id = id,
          .internalName = name,
          .type = TYPE_INT,
          .flags = 0,
          .localName = label,
          .def = 1,
          .range = {0, 1},
          .ui = UIRadio(0, {first, second})};
}

// The low end is fixed at 1 and the caller gives the high end: c_mult runs from 1 to 1000000 and
// starts at 2, while both material IDs run from 1 to 1000 and start at 1.
ParamDef Count(ParamID id, const char* name, int label, int def, int hi, int edit, int spin) {
  return {.id = id,
          .internalName = name,
          .type = TYPE_INT,
          .flags = P_ANIMATABLE,
          .localName = label,
          .def = def,
          .range = {1, hi},
          .ui = UISpinner(0, EDITTYPE_INT, edit, spin, 1.0f)};
}

// With P_OWNERS_REF the map itself holds the reference, at index refno, so that number has to
// agree with the map's own reference numbering.
ParamDef OwnersRef(ParamID id, const char* name, int label, int refno) {
  return {.id = id,
          .internalName = name,
          .type = TYPE_REFTARG,
          .flags = P_OWNERS_REF,
          .localName = label,
          .refno = refno};
}

// Parameters are known by ID, not by place, so this list need not follow the enum: ge_matid is 11
// yet stands before ge_complanar, which is 5. All references share one numbering: coordinates 0,
// this block 1, output 2, marker maps from 3 up. The marker maps come last because their table can
// grow.
ParamBlockSpec GradientEdgeBlockSpec(ClassDesc2* owner) {
  return {
      .id = kGradientEdgeBlockID,
      // Filled in once the module runs: the name is a string-table text.
      .internalName = nullptr,
      .localName = 0,
      .owner = owner,
      .flags = P_AUTO_CONSTRUCT | P_AUTO_UI,
      .refIndex = kParamBlockRef,
      .rollouts = {{0, IDD_GRADIENT_EDGE, IDS_PARAMETERS, 0, 0, nullptr}},
      .params = {
          {.id = ge_distance,
           .internalName = "Distance",
           .type = TYPE_FLOAT,
           .flags = P_ANIMATABLE,
           .localName = IDS_DISTANCE,
           .def = 0.1f,
           .range = {0.0f, 10000000.0f},
           .ui = UISpinner(0, EDITTYPE_UNIVERSE, IDC_DISTANCE_EDIT, IDC_DISTANCE_SPIN, 0.01f)},
          {.id = ge_angle,
           .internalName = "Angle",
           .type = TYPE_FLOAT,
           .flags = P_ANIMATABLE,
           .localName = IDS_ANGLE,
           .def = 0.1f,
           .range = {0.0f, 360.0f},
           .ui = UISpinner(0, EDITTYPE_FLOAT, IDC_ANGLE_EDIT, IDC_ANGLE_SPIN, 0.01f)},
          Bool(ge_selection_only, "Selection_only", IDS_SELECTED_ONLY, IDC_SELECTED_ONLY),
          Bool(ge_smooth, "smooth", IDS_SMOOTH_GROUP, IDC_SMOOTH),
          Mode(ge_smooth_eq, "smooth_eq", IDS_SMOOTH_TYPE, IDC_SMOOTH_EQUALS,
               IDC_SMOOTH_DIFFERENCE),
          Bool(ge_matid, "matid", IDS_MATERIAL_ID, IDC_MATID),
          Mode(ge_matid_eq, "matid_eq", IDS_MATERIAL_ID_EQ, IDC_MATID_EQUALS, IDC_MATID_DIFFERENCE),
          Bool(ge_complanar, "complanar", IDS_COMPLANAR_FACES, IDC_COMPLANAR),
          Mode(ge_conditions, "conditions", IDS_CONDITIONS, IDC_CONDITIONS_AND, IDC_CONDITIONS_OR),
          Bool(ge_open_edges, "open edges", IDS_OPEN_EDGES, IDC_OPEN_EDGES),
          OwnersRef(ge_coords, "coords", IDS_COORDINATES, kCoordsRef),
          {.id = ge_marker_map,
           .internalName = "marker_map",
           .type = TYPE_TEXMAP_TAB,
           .tabSize = 2,
           .flags = P_OWNERS_REF | P_VARIABLE_SIZE,
           .localName = IDS_MARKER_MAP,
           .refno = kFirstMarkerMapRef},
          OwnersRef(ge_output, "output", IDS_OUTPUT, kOutputRef),
          Count(ge_c_mult, "c_mult", IDS_C_MULT, 2, 1000000, IDC_C_MULT_EDIT, IDC_C_MULT_SPIN),
          Bool(ge_matid_range, "matId_range", IDS_MATERIAL_ID_RANGE, IDC_MATID_RANGE),
          Count(ge_matid1, "MatId1", IDS_MATERIAL_ID1, 1, 1000, IDC_MATID1_EDIT, IDC_MATID1_SPIN),
          Count(ge_matid2, "MatId2", IDS_MATERIAL_ID2, 1, 1000, IDC_MATID2_EDIT, IDC_MATID2_SPIN),
      }};
}

// Built on the first call, so other static objects can use it during loading whatever the
// initialization order.
GradientEdgeClassDesc& DescInstance() {
  static GradientEdgeClassDesc desc;
  return desc;
}

// Evaluating the argument completes the descriptor before the block takes its address. Statics are
// destroyed in reverse, so the block also goes before its owner.
ParamBlockDesc2& BlockDescInstance() {
  static ParamBlockDesc2 block(GradientEdgeBlockSpec(&DescInstance()));
  return block;
}

// The block's internal name is a string-table text, readable only once the module handle is
// stored; the description keeps its own copy.
void TakeBlockName() {
  ParamBlockDesc2& block = BlockDescInstance();
  // A name already set ends the work, so every accessor can call this. If the text cannot be read
  // yet, the name stays empty and the next call tries again.
  if (*block.InternalName() != '\0') return;
  if (const TCHAR* name = GetString(IDS_PARAMETERS)) block.SetInternalName(name);
}

// Built when the library loads, before the entry point runs.
const bool staticsBuilt = (BlockDescInstance(), true);

}  // namespace

void* GradientEdgeClassDesc::Create(BOOL /*loading*/) {
  TakeBlockName();
  // A void* carries no type, so the pointer is first converted to the base the host casts it back
  // to; with several bases the two addresses can differ.
  return static_cast<Animatable*>(new GradientEdge);
}

const TCHAR* GradientEdgeClassDesc::ClassName() {
  return GetString(IDS_GRADIENT_EDGE_CLASS);
}

const TCHAR* GradientEdgeClassDesc::Category() {
  return GetString(IDS_CATEGORY);
}

HINSTANCE GradientEdgeClassDesc::HInstance() {
  return GetModuleInstance();
}

ParamBlockDesc2* GetGradientEdgeBlockDesc() {
  TakeBlockName();
  return &BlockDescInstance();
}

ClassDesc2* GetGradientEdgeDesc() {
  TakeBlockName();
  return &DescInstance();
}
