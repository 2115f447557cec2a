// The rollout handler's life and its material-editor side.
#include "edgegradient/gradient_edge_dlg_proc.h"

#include "edgegradient/gradient_edge.h"
#include "edgegradient/gradient_edge_desc.h"
#include "resources/resource.h"

// Ties one rollout to one map at a time and answers the material editor for it. The map and its
// paramDlg field point at each other, and SetThing moves that link to another map while the
// controls stay. ReleaseControls ends the link and clears the pointers, after which the other
// methods find no map and do nothing.
GradientEdgeDlgProc::GradientEdgeDlgProc(GradientEdge* m, IMtlParams* imp, HWND hwMtlEdit)
    : mtlEditWnd(hwMtlEdit), mtlParams(imp), map(m), dadMgr(static_cast<ParamDlg*>(this)) {}

GradientEdgeDlgProc::~GradientEdgeDlgProc() {
  ReleaseControls();
}

void GradientEdgeDlgProc::ReleaseControls() {
  // Must run before map is cleared, and only when the map still names this handler, so that
  // another handler's record survives.
  if (map != nullptr && map->paramDlg == this) map->paramDlg = nullptr;
  ReleaseIColorSwatch(baseSwatch);
  ReleaseIColorSwatch(transparentSwatch);
  ReleaseICustButton(baseMapButton);
  ReleaseICustButton(transparentMapButton);
  delete rampControl;
  // WM_DESTROY and the destructor both come through here; clearing the pointers keeps the second
  // pass from releasing a control again.
  baseSwatch = nullptr;
  transparentSwatch = nullptr;
  baseMapButton = nullptr;
  transparentMapButton = nullptr;
  rampControl = nullptr;
  panel = nullptr;
  map = nullptr;
  mtlParams = nullptr;
  mtlEditWnd = nullptr;
}

Class_ID GradientEdgeDlgProc::ClassID() {
  return kGradientEdgeClassID;
}

ReferenceTarget* GradientEdgeDlgProc::GetThing() {
  return map;
}

// Only another map of this class is taken; the controls then show its ramp and marker.
void GradientEdgeDlgProc::SetThing(ReferenceTarget* target) {
  if (target == nullptr || target->ClassID() != kGradientEdgeClassID) return;
  auto* next = dynamic_cast<GradientEdge*>(target);
  if (next == nullptr) return;
  // The old map lets go before map is overwritten, or it would keep pointing at a handler that no
  // longer serves it.
  if (map != nullptr && map->paramDlg == this) map->paramDlg = nullptr;
  map = next;
  map->paramDlg = this;
  UpdateMapButtonCaptions();
  // Without a ramp control the dialog is not set up, and InitDialog will read the new map itself.
  if (rampControl == nullptr) return;
  rampControl->ramp = &map->ramp;
  RedrawRamp(map->ramp, rampControl->hwnd);
  LoadMarker(mtlParams != nullptr ? mtlParams->GetTime() : 0);
}

void GradientEdgeDlgProc::SetTime(TimeValue t) {
  if (map == nullptr) return;
  // A throwaway interval, separate from the member of the same name; only the effect of Update is
  // wanted.
  Interval valid = NEVER;
  map->Update(t, valid);
}

void GradientEdgeDlgProc::ReloadDialog() {
  if (map == nullptr || mtlParams == nullptr) return;
  Interval valid = NEVER;
  map->Update(mtlParams->GetTime(), valid);
  UpdateMapButtonCaptions();
  NotifyMtlChanged();
}

void GradientEdgeDlgProc::NotifyMtlChanged() {
  if (mtlParams != nullptr) mtlParams->MtlChanged();
}

int GradientEdgeDlgProc::FindSubTexFromHWND(HWND hwnd) {
  if (map == nullptr || panel == nullptr || hwnd == nullptr) return -1;
  const bool base = hwnd == GetDlgItem(panel, IDC_BASE_MAP);
  const bool transparent = hwnd == GetDlgItem(panel, IDC_TRANSPARENT_MAP);
  if (!base && !transparent) return -1;
  const int k = map->ramp.ActiveMarkerIndex(MARKER_ACTIVE);
  // For marker 1 the buttons answer 2 and 3, matching RequestMap.
  return base ? 2 * k : 2 * k + 1;
}

void GradientEdgeDlgProc::UpdateMapButtonCaptions() {
  if (map == nullptr) return;
  RampMarker* m = map->ramp.FindMarkerWithFlags(MARKER_ACTIVE);
  if (m == nullptr) return;
  const auto caption = [](ICustButton* button, Texmap* sub) {
    if (button == nullptr) return;
    button->SetText(sub != nullptr ? sub->GetFullName().data() : "None");
  };
  caption(baseMapButton, m->baseMap);
  caption(transparentMapButton, m->transparentMap);
}
