// Entering and leaving editing in the command panel.
#include "host/classdesc.h"
#include "host/interface.h"
#include "panels/insert_list_dlg_proc.h"
#include "panels/land_object_create_callback.h"
#include "panels/platform_list_dlg_proc.h"
#include "panels/spline_list_dlg_proc.h"
#include "panels/spline_object_dlg_proc.h"
#include "panels/uvw_map_list_dlg_proc.h"
#include "plugin/class_registration.h"
#include "terrain/land_object.h"

namespace {

// Borrowed from the host, and set only between BeginEditParams and EndEditParams.
IObjParam* editInterface = nullptr;

}  // namespace

IObjParam* GetLandEditInterface() {
  return editInterface;
}

void LandObject::BeginEditParams(IObjParam* ip, ULONG flags, Animatable* prev) {
  editInterface = ip;
  // Every handler gets its target before the descriptor begins editing, so a rollout opened by
  // that call already finds its data. The three list handlers work on the parameter block, the
  // other two on the object itself.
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
  // Cleared last, so that code running while the descriptor closes the rollouts can still reach
  // the interface.
  editInterface = nullptr;
}

CreateMouseCallBack* LandObject::GetCreateMouseCallBack() {
  GetLandObjectCreateCallBack()->SetObj(this);
  // The host has no creation callback type yet to hand the callback out as.
  return nullptr;
}
