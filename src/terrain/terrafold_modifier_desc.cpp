// The modifier's class descriptor and its block description: built when the library loads, the
// descriptor before the description that registers with it.
#include "terrain/terrafold_modifier_desc.h"

#include "host/paramblock.h"
#include "resources/resource.h"
#include "resources/string_access.h"
#include "terrain/terrafold_modifier.h"

namespace {

ParamBlockSpec TerrafoldBlockSpec() {
  return {
      .id = 0,
      .internalName = "parameters",
      .localName = 0,
      .owner = GetTerrafoldDesc(),
      .flags = P_AUTO_CONSTRUCT | P_AUTO_UI,
      .refIndex = 0,
      .rollouts = {{0, IDD_TERRAFOLD, IDS_PARAM, 0, 0, nullptr}},
      .params = {{.id = terrafold_land_object,
                  .internalName = "Land_Object",
                  .type = TYPE_INODE,
                  .flags = 0,
                  .localName = 0,
                  .ui = UIPickNodeButton(0, IDC_LAND_OBJECT_PICK)}},
  };
}

// Built when the library loads, before the entry point runs.
const bool staticsBuilt = (GetTerrafoldParamBlockDesc(), true);

}  // namespace

void* TerrafoldClassDesc::Create(BOOL /*loading*/) {
  return new Terrafold();
}

HINSTANCE TerrafoldClassDesc::HInstance() {
  return GetModuleInstance();
}

ClassDesc2* GetTerrafoldDesc() {
  static TerrafoldClassDesc desc;
  return &desc;
}

ParamBlockDesc2& GetTerrafoldParamBlockDesc() {
  static ParamBlockDesc2 block(TerrafoldBlockSpec());
  return block;
}
