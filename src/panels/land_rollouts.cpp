#include "panels/land_rollouts.h"

#include "host/paramblock.h"
#include "landblock/land_block.h"
#include "panels/insert_list_dlg_proc.h"
#include "panels/platform_list_dlg_proc.h"
#include "panels/spline_list_dlg_proc.h"
#include "panels/spline_object_dlg_proc.h"
#include "panels/uvw_map_list_dlg_proc.h"

void AttachLandRolloutProcs(ParamBlockDesc2& desc) {
  desc.SetUserDlgProc(kLandSplineMap, GetSplineListDlgProc());
  desc.SetUserDlgProc(kLandPlatformMap, GetPlatformListDlgProc());
  desc.SetUserDlgProc(kLandInsertMap, GetInsertListDlgProc());
  desc.SetUserDlgProc(kLandUVWMap, GetUVWMapListDlgProc());
  desc.SetUserDlgProc(kLandParametersMap, GetSplineObjectDlgProc());
}
