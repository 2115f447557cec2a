// The modifier's class descriptor and its block description, built in this order when the
// library loads: building the description registers it with the descriptor.
#include "plugin/terrafold_modifier_desc.h"

#include "host/paramblock.h"
#include "plugin/plugin.h"
#include "resources/resource.h"
#include "terrain/terrafold_modifier.h"

namespace {

TerrafoldClassDesc terrafoldDesc;

ParamBlockDesc2 terrafoldBlock({
    .id = 0,
    .internalName = "parameters",
    .localName = 0,
    .owner = &terrafoldDesc,
    .flags = P_AUTO_CONSTRUCT | P_AUTO_UI,
    .refIndex = 0,
    .rollouts = {{0, IDD_TERRAFOLD, IDS_PARAM, 0, 0, nullptr}},
    .params = {{.id = terrafold_land_object,
                .internalName = "Land_Object",
                .type = TYPE_INODE,
                .flags = 0,
                .localName = 0,
                .ui = UIPickNodeButton(0, IDC_LAND_OBJECT_PICK)}},
});

}  // namespace

void* TerrafoldClassDesc::Create(BOOL /*loading*/) {
  return new Terrafold();
}

HINSTANCE TerrafoldClassDesc::HInstance() {
  return GetModuleInstance();
}

ClassDesc2* GetTerrafoldDesc() {
  return &terrafoldDesc;
}

ParamBlockDesc2& GetTerrafoldParamBlockDesc() {
  return terrafoldBlock;
}
