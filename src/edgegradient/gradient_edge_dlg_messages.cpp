// The rollout handler's messages: setting up the controls, and carrying edits between the
// controls, the active marker and the ramp control.
#include <cmath>

#include "edgegradient/gradient_edge.h"
#include "edgegradient/gradient_edge_dlg_proc.h"
#include "edgegradient/gradient_edge_params.h"
#include "resources/resource.h"
#include "resources/string_access.h"

namespace {

// Below this Distance shading is transparent black, and no world position maps back.
constexpr float kSmallestDistance = 1e-5f;

bool Checked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

}  // namespace

// Looked up afresh on each use instead of being kept, because a change to the marker list can move
// or remove the marker. Null without a map or an active marker, so callers test it.
RampMarker* GradientEdgeDlgProc::Active() {
  return map != nullptr ? map->ramp.FindMarkerWithFlags(MARKER_ACTIVE) : nullptr;
}

bool GradientEdgeDlgProc::WorldUnits() {
  return panel != nullptr && Checked(panel, IDC_WORLD_UNITS);
}

// The fallback of 0 lies below kSmallestDistance, so SpinnerChanged never divides by it.
float GradientEdgeDlgProc::Distance(TimeValue t) {
  return map != nullptr && map->pblock != nullptr ? map->pblock->GetFloat(ge_distance, t) : 0.0f;
}

void GradientEdgeDlgProc::EnableControl(int id, bool on) {
  EnableWindow(GetDlgItem(panel, id), on ? TRUE : FALSE);
}

void GradientEdgeDlgProc::RepaintRamp(WPARAM wParam, LPARAM lParam) {
  // Posted rather than sent, so the ramp control repaints after the current message has been
  // handled and sees the finished edit.
  if (rampControl != nullptr && rampControl->hwnd != nullptr)
    PostMessageA(rampControl->hwnd, WM_USER, wParam, lParam);
}

// A missing curve name still takes its place, so an item's index stays its curve.
void GradientEdgeDlgProc::FillCurveBox(int id, const RampMarker* m) {
  // Emptying the box first lets it be filled again without doubling its items.
  SendDlgItemMessageA(panel, id, CB_RESETCONTENT, 0, 0);
  for (int s = IDS_CURVE_LINEAR; s <= IDS_CURVE_NO; ++s) {
    const char* text = GetString(s);
    // Index -1 appends, and CB_INSERTSTRING does not sort, so the items keep the order of the
    // string IDs.
    SendDlgItemMessageA(panel, id, CB_INSERTSTRING, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
  }
  if (m == nullptr) return;
  const CurveShape curve = id == IDC_IN_CURVE ? m->inCurve : m->outCurve;
  SendDlgItemMessageA(panel, id, CB_SETCURSEL, curve, 0);
}

// A marker stores its position as a fraction of Distance; world units exist only in the spinner.
// With pos 0.25 and Distance 40 the spinner shows 10. Passing TRUE for notify sends the value back
// through SpinnerChanged.
void GradientEdgeDlgProc::ShowPosition(const RampMarker& m, TimeValue t, BOOL notify) {
  ISpinnerControl* s = GetISpinner(GetDlgItem(panel, IDC_POS_SPIN));
  if (s == nullptr) return;
  s->SetValue(WorldUnits() ? m.pos * Distance(t) : m.pos, notify);
  ReleaseISpinner(s);
}

// The position spinner is scaled, limited and linked with or without a marker.
void GradientEdgeDlgProc::SetupPositionSpinner(const RampMarker* m, TimeValue t, BOOL notify) {
  ISpinnerControl* s = GetISpinner(GetDlgItem(panel, IDC_POS_SPIN));
  if (s == nullptr) return;
  s->SetScale(0.01f);
  // The limits have to be in place before ShowPosition sets the value. Going from fractions to
  // world units, a value of 10 would otherwise be cut to the old upper limit of 1. FALSE keeps the
  // limits from raising a change message halfway.
  if (WorldUnits()) {
    s->SetLimits(0.0f, 10000000.0f, FALSE);
    s->LinkToEdit(GetDlgItem(panel, IDC_POS_EDIT), EDITTYPE_UNIVERSE);
  } else {
    s->SetLimits(0.0f, 1.0f, FALSE);
    s->LinkToEdit(GetDlgItem(panel, IDC_POS_EDIT), EDITTYPE_FLOAT);
  }
  ReleaseISpinner(s);
  if (m != nullptr) ShowPosition(*m, t, notify);
}

void GradientEdgeDlgProc::ApplyEnabling(int id) {
  const bool matid = Checked(panel, IDC_MATID);
  switch (id) {
    case IDC_COMPLANAR:
      EnableControl(IDC_ANGLE_SPIN, Checked(panel, IDC_COMPLANAR));
      break;
    case IDC_SMOOTH:
      EnableControl(IDC_SMOOTH_EQUALS, Checked(panel, IDC_SMOOTH));
      EnableControl(IDC_SMOOTH_DIFFERENCE, Checked(panel, IDC_SMOOTH));
      break;
    case IDC_MATID:
      EnableControl(IDC_MATID_EQUALS, matid);
      EnableControl(IDC_MATID_DIFFERENCE, matid);
      EnableControl(IDC_MATID_RANGE, matid);
      // The two ID spinners need both switches: with the range on but material ID off they stay
      // disabled.
      EnableControl(IDC_MATID1_SPIN, matid && Checked(panel, IDC_MATID_RANGE));
      EnableControl(IDC_MATID2_SPIN, matid && Checked(panel, IDC_MATID_RANGE));
      break;
    // This button is enabled only while material ID is on, so a click here need not test that
    // switch again.
    case IDC_MATID_RANGE:
      EnableControl(IDC_MATID1_SPIN, Checked(panel, IDC_MATID_RANGE));
      EnableControl(IDC_MATID2_SPIN, Checked(panel, IDC_MATID_RANGE));
      break;
    default:
      break;
  }
}

void GradientEdgeDlgProc::InitDialog(HWND hWnd, TimeValue t) {
  // Set before anything else, since the helpers below find their controls through panel.
  panel = hWnd;
  RampMarker* m = Active();
  FillCurveBox(IDC_IN_CURVE, m);
  FillCurveBox(IDC_OUT_CURVE, m);
  baseMapButton = GetICustButton(GetDlgItem(hWnd, IDC_BASE_MAP));
  transparentMapButton = GetICustButton(GetDlgItem(hWnd, IDC_TRANSPARENT_MAP));
  if (baseMapButton != nullptr) baseMapButton->SetDADMgr(&dadMgr);
  if (transparentMapButton != nullptr) transparentMapButton->SetDADMgr(&dadMgr);
  HWND ramp = GetDlgItem(hWnd, IDC_RAMP);
  if (ramp != nullptr && map != nullptr) {
    // The control works on the map's own ramp, not a copy, and is deleted in ReleaseControls.
    rampControl = AttachGradientRamp(ramp, &map->ramp);
    RedrawRamp(map->ramp, ramp);
  }
  SetupPositionSpinner(m, t, TRUE);
  baseSwatch = GetIColorSwatch(GetDlgItem(hWnd, IDC_BASE_COLOR),
                               m != nullptr ? m->baseColor.toRGB() : 0, "Color");
  transparentSwatch = GetIColorSwatch(GetDlgItem(hWnd, IDC_TRANSPARENT_COLOR),
                                      m != nullptr ? m->transparentColor.toRGB() : 0, "Color");
  if (m != nullptr) {
    CheckDlgButton(hWnd, IDC_BASE_MAP_ON, m->baseMapOn ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hWnd, IDC_TRANSPARENT_MAP_ON, m->transparentMapOn ? BST_CHECKED : BST_UNCHECKED);
  }
  if (ISpinnerControl* s = GetISpinner(GetDlgItem(hWnd, IDC_DISTANCE_SPIN))) {
    s->SetAutoScale(TRUE);
    // The same 0.1 as the default of the Distance parameter; the two should change together.
    s->SetResetValue(0.1f);
    ReleaseISpinner(s);
  }
  ApplyEnabling(IDC_COMPLANAR);
  ApplyEnabling(IDC_SMOOTH);
  // Also settles the ID range spinners, so IDC_MATID_RANGE needs no call of its own.
  ApplyEnabling(IDC_MATID);
}

// Refreshes the controls from the marker active now, never from a posted pointer.
void GradientEdgeDlgProc::LoadMarker(TimeValue t) {
  RampMarker* m = Active();
  if (m == nullptr || panel == nullptr) return;
  if (baseSwatch != nullptr) baseSwatch->SetAColor(m->baseColor, TRUE);
  if (transparentSwatch != nullptr) transparentSwatch->SetAColor(m->transparentColor, TRUE);
  // The notified swatches may have changed the list; take the active marker again.
  m = Active();
  if (m == nullptr) return;
  // No notification here: showing a marker must not write the displayed value back into it, which
  // in world units would pass through a multiplication and a division.
  ShowPosition(*m, t, FALSE);
  SendDlgItemMessageA(panel, IDC_IN_CURVE, CB_SETCURSEL, m->inCurve, 0);
  SendDlgItemMessageA(panel, IDC_OUT_CURVE, CB_SETCURSEL, m->outCurve, 0);
  CheckDlgButton(panel, IDC_BASE_MAP_ON, m->baseMapOn ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(panel, IDC_TRANSPARENT_MAP_ON, m->transparentMapOn ? BST_CHECKED : BST_UNCHECKED);
  UpdateMapButtonCaptions();
}

void GradientEdgeDlgProc::SpinnerChanged(TimeValue t, int id, ISpinnerControl* spinner) {
  RampMarker* m = Active();
  if (m == nullptr) return;
  if (id == IDC_DISTANCE_SPIN && spinner != nullptr) {
    if (map->pblock != nullptr) map->pblock->SetValue(ge_distance, t, spinner->GetFVal());
    // The marker keeps its fraction, so its world position moves with Distance: at pos 0.5, going
    // from 10 to 20 changes the display from 5 to 10.
    ShowPosition(*m, t, FALSE);
  } else if (id == IDC_POS_SPIN && spinner != nullptr) {
    float pos = spinner->GetFVal();
    if (WorldUnits()) {
      const float d = Distance(t);
      // World units are turned back into a fraction: 5 at Distance 20 gives 0.25. When Distance is
      // too small to divide by, the marker keeps its position.
      pos = d < kSmallestDistance ? m->pos : pos / d;
    }
    // An infinite or NaN position is dropped, leaving the marker where it was.
    if (std::isfinite(pos)) m->pos = pos;
  }
  RepaintRamp(0, 0);
}

void GradientEdgeDlgProc::ColorChanged(int id) {
  if (RampMarker* m = Active()) {
    if (id == IDC_BASE_COLOR && baseSwatch != nullptr) m->baseColor = baseSwatch->GetAColor();
    if (id == IDC_TRANSPARENT_COLOR && transparentSwatch != nullptr)
      m->transparentColor = transparentSwatch->GetAColor();
  }
}

// A map button asks the material editor for the active marker's sub-map.
void GradientEdgeDlgProc::RequestMap(int id) {
  const int k = map->ramp.ActiveMarkerIndex(MARKER_ACTIVE);
  // Each marker owns two consecutive sub-maps, base then transparent, so marker 2 asks for 4 or 5.
  // FindSubTexFromHWND must use the same numbering.
  const int index = id == IDC_BASE_MAP ? 2 * k : 2 * k + 1;
  HWND editor = map->hwMtlEdit != nullptr ? map->hwMtlEdit : mtlEditWnd;
  if (editor != nullptr)
    PostMessageA(editor, WM_MTLEDIT_SUBMAP, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(map));
}

void GradientEdgeDlgProc::Command(TimeValue t, int id, int code, WPARAM wParam, LPARAM lParam) {
  RampMarker* m = Active();
  switch (id) {
    case IDC_SMOOTH:
    case IDC_COMPLANAR:
    case IDC_MATID:
    case IDC_MATID_RANGE:
      // These boxes are bound to block parameters, whose values the parameter map stores; only the
      // dependent controls are handled here.
      ApplyEnabling(id);
      break;
    case IDC_BASE_MAP_ON:
      if (m != nullptr) m->baseMapOn = Checked(panel, id);
      break;
    case IDC_TRANSPARENT_MAP_ON:
      if (m != nullptr) m->transparentMapOn = Checked(panel, id);
      break;
    case IDC_WORLD_UNITS:
      // The marker is unchanged by the switch; the spinner gets new limits and shows the same
      // position in the other unit.
      if (m != nullptr) SetupPositionSpinner(m, t, TRUE);
      break;
    case IDC_IN_CURVE:
    case IDC_OUT_CURVE:
      if (m != nullptr) {
        // Combo boxes also report focus changes and opening, which must not cause a repaint.
        if (code != CBN_SELCHANGE) return;
        LRESULT sel = SendDlgItemMessageA(panel, id, CB_GETCURSEL, 0, 0);
        // With nothing selected the box answers CB_ERR, which is -1, and the curve becomes linear.
        if (sel < CURVE_LINEAR || sel > CURVE_NO) sel = CURVE_LINEAR;
        (id == IDC_IN_CURVE ? m->inCurve : m->outCurve) = static_cast<CurveShape>(sel);
      }
      RepaintRamp(wParam, lParam);
      // The viewport texture is drawn from the ramp, so it is dropped here and rebuilt at the next
      // request.
      map->FreeViewportBitmap();
      break;
    case IDC_BASE_MAP:
    case IDC_TRANSPARENT_MAP:
      RequestMap(id);
      break;
    default:
      break;
  }
}

INT_PTR GradientEdgeDlgProc::DlgProc(TimeValue t, IParamMap2* /*pmap*/, HWND hWnd, UINT msg,
                                     WPARAM wParam, LPARAM lParam) {
  // Handled ahead of the guard below, because panel is still null until InitDialog sets it.
  if (msg == WM_INITDIALOG) {
    InitDialog(hWnd, t);
    return TRUE;
  }
  // Before WM_INITDIALOG and after WM_DESTROY there is nothing to touch.
  if (panel == nullptr || map == nullptr) return FALSE;
  switch (msg) {
    case WM_DESTROY:
      ReleaseControls();
      break;
    case WM_PAINT:
      if (valid == 0) {
        // Marked before the reload, so a paint that arrives during ReloadDialog does not start
        // another one.
        valid = 1;
        ReloadDialog();
      }
      break;
    case WM_RAMP_MARKER_CHANGED:
      // lParam serves only as a flag; the marker itself is looked up again.
      if (lParam != 0) LoadMarker(t);
      break;
    case WM_RAMP_MARKER_DRAGGED:
      if (lParam != 0) {
        // The notification carries the dragged position on to SpinnerChanged, which also repaints
        // the ramp.
        if (RampMarker* m = Active()) ShowPosition(*m, t, TRUE);
      }
      break;
    case CC_SPINNER_CHANGE:
    case CC_SPINNER_BUTTONUP:
      SpinnerChanged(t, LOWORD(wParam), reinterpret_cast<ISpinnerControl*>(lParam));
      break;
    case WM_CUSTEDIT_ENTER:
      // lParam holds the edit's window here, never an interface.
      if (Active() != nullptr) RepaintRamp(0, 0);
      break;
    case CC_COLOR_CHANGE:
    case CC_COLOR_CLOSE:
      // The colour is stored first, so the repaint that follows draws the new one.
      ColorChanged(LOWORD(wParam));
      RepaintRamp(wParam, lParam);
      break;
    case WM_COMMAND:
      Command(t, LOWORD(wParam), HIWORD(wParam), wParam, lParam);
      break;
    default:
      break;
  }
  return FALSE;
}
