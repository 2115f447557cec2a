#include "panels/uvw_map_list_dlg_proc.h"

#include "terrain/land_object.h"

INT_PTR UVWMapListDlgProc::DlgProc(TimeValue, IParamMap2*, HWND, UINT, WPARAM, LPARAM)
{
    // The list's own behaviour joins with its rollout.
    return 0;
}

void UVWMapListDlgProc::SetThing(ReferenceTarget* m)
{
    object = static_cast<LandObject*>(m);
}

IParamBlock2* UVWMapListDlgProc::ParamBlock() const
{
    return object != nullptr ? object->pblock : nullptr;
}

UVWMapListDlgProc* GetUVWMapListDlgProc()
{
    static UVWMapListDlgProc proc;
    return &proc;
}
