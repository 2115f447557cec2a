// Entering and leaving editing in the command panel: the terrain object's rollouts get their
// handlers when the library loads and the object being edited when editing begins.
#include "host/classdesc.h"
#include "host/interface.h"
#include "panels/insert_list_dlg_proc.h"
#include "panels/land_object_create_callback.h"
#include "panels/land_rollouts.h"
#include "panels/platform_list_dlg_proc.h"
#include "panels/spline_list_dlg_proc.h"
#include "panels/spline_object_dlg_proc.h"
#include "panels/uvw_map_list_dlg_proc.h"
#include "terrain/land_object.h"
#include "terrain/land_object_desc.h"
#include "terrain/land_params.h"

namespace {

// Built when the library loads, after the block description it fills.
const bool rolloutsAttached = (AttachLandRolloutProcs(GetLandParamBlockDesc()), true);

}  // namespace

void LandObject::BeginEditParams(IObjParam* ip, ULONG flags, Animatable* prev) {
  SetLandEditInterface(ip);
  GetSplineListDlgProc()->SetThing(pblock);
  GetPlatformListDlgProc()->SetThing(pblock);
  GetInsertListDlgProc()->SetThing(pblock);
  GetUVWMapListDlgProc()->SetThing(this);
  GetSplineObjectDlgProc()->SetThing(this);
  GetLandObjectDesc()->BeginEditParams(ip, this, flags, prev);
}

void LandObject::EndEditParams(IObjParam* ip, ULONG flags, Animatable* next) {
  ip->ClearPickMode();
  GetLandObjectDesc()->EndEditParams(ip, this, flags, next);
  SetLandEditInterface(nullptr);
}

CreateMouseCallBack* LandObject::GetCreateMouseCallBack() {
  GetLandObjectCreateCallBack()->SetObj(this);
  return GetLandObjectCreateCallBack();
}
