/*
 * Connects the edge-gradient map to the host's reference, sub-map and material editor interfaces.
 * Reference numbers are the common scheme: the coordinates, block and output come first, then two
 * maps per marker, resolved through the ramp's current marker list. When the ramp gains or loses a
 * marker it calls the owner hooks here, which adjust the references and keep the block's marker
 * map table at two entries per marker. Questions about coordinates and output level are passed on
 * to the objects that hold them.
 */
#include "edgegradient/gradient_edge.h"

#include "edgegradient/gradient_edge_desc.h"
#include "edgegradient/gradient_edge_dlg_proc.h"
#include "edgegradient/gradient_edge_params.h"
#include "resources/resource.h"
#include "resources/string_access.h"

namespace {

// The output's rollout, shared by every map of the class; made with the map's rollout.
ParamDlg* texoutDlg = nullptr;

TSTR Text(int id) {
  return TSTR(GetString(id));
}

}  // namespace

GradientEdge::GradientEdge() {
  ivalid = NEVER;
  viewportValid = NEVER;
  // The owner is set before Reset, so that marker changes from then on can reach this map's hooks.
  ramp.SetOwner(this);
  GetGradientEdgeDesc()->MakeAutoParamBlocks(this);
  Reset();
}

GradientEdge::~GradientEdge() {
  ClearEdgeCache();
  FreeViewportBitmap();
  // The ramp is a member and outlives this body, so it must not be left able to call back into a
  // map that is being destroyed.
  ramp.SetOwner(nullptr);
}

Class_ID GradientEdge::ClassID() {
  return kGradientEdgeClassID;
}

void GradientEdge::GetClassName(TSTR& s) {
  s = Text(IDS_GRADIENT_EDGE_CLASS);
}

// ---- References -------------------------------------------------------------------------------

int GradientEdge::NumRefs() {
  // The count follows the ramp: with marker maps starting at reference 3, two markers give 7
  // references.
  return kFirstMarkerMapRef + 2 * NumMarkers();
}

// With marker maps starting at 3, reference 6 is slot 3: marker 1, and its transparency map
// because 3 is odd. The answer points into the marker vector, so it must not be kept across
// adding, removing or sorting markers.
Texmap** GradientEdge::MarkerMapSlot(int refIndex) {
  const int slot = refIndex - kFirstMarkerMapRef;
  if (slot < 0 || slot >= 2 * NumMarkers()) return nullptr;
  RampMarker& marker = ramp.markers[static_cast<size_t>(slot / 2)];
  return slot % 2 == 0 ? &marker.baseMap : &marker.transparentMap;
}

RefTargetHandle GradientEdge::GetReference(int i) {
  switch (i) {
    case kCoordsRef:
      return uvGen;
    case kParamBlockRef:
      return pblock;
    case kOutputRef:
      return texout;
    default: {
      Texmap** slot = MarkerMapSlot(i);
      return slot != nullptr ? *slot : nullptr;
    }
  }
}

// Only stores the pointer. A target of another type becomes null through dynamic_cast, and an
// index beyond the markers is ignored.
void GradientEdge::SetReference(int i, RefTargetHandle rtarg) {
  switch (i) {
    case kCoordsRef:
      uvGen = dynamic_cast<UVGen*>(rtarg);
      break;
    case kParamBlockRef:
      pblock = dynamic_cast<IParamBlock2*>(rtarg);
      break;
    case kOutputRef:
      texout = dynamic_cast<TextureOutput*>(rtarg);
      break;
    default:
      if (Texmap** slot = MarkerMapSlot(i)) *slot = dynamic_cast<Texmap*>(rtarg);
      break;
  }
}

RefResult GradientEdge::NotifyRefChanged(Interval /*changeInt*/, RefTargetHandle /*hTarget*/,
                                         PartID& partID, RefMessage message) {
  switch (message) {
    case REFMSG_CHANGE:
      // A change to the marker map table may have altered its length, so it is brought back to two
      // entries per marker.
      if (pblock != nullptr && pblock->LastNotifyParamID() == ge_marker_map) SyncMarkerMapCount();
      // The viewport image may show the old settings, so any change discards it.
      FreeViewportBitmap();
      return REF_SUCCEED;
    case REFMSG_GET_PARAM_NAME: {
      // For this message partID carries the address of a request, and the name is written back
      // into it.
      GetParamName* request = reinterpret_cast<GetParamName*>(partID);
      if (request != nullptr) request->name = GetSubTexmapSlotName(request->index);
      return REF_STOP;
    }
    case REFMSG_GET_PARAM_DIM:
      return REF_STOP;
    default:
      return REF_SUCCEED;
  }
}

void GradientEdge::SyncMarkerMapCount() {
  // Setting the count only on a mismatch lets a notification caused by SetCount end here instead
  // of setting it again.
  if (pblock != nullptr && pblock->Count(ge_marker_map) != 2 * NumMarkers()) {
    pblock->SetCount(ge_marker_map, 2 * NumMarkers());
  }
}

// ---- The ramp's owner hook --------------------------------------------------------------------

void GradientEdge::MarkerErasing(GradientRamp& /*ramp*/, int index) {
  // Both references go while the marker still exists, because MarkerMapSlot finds them by
  // position; after the erase the same numbers would belong to the next marker. With maps starting
  // at 3, marker 1 drops references 5 and 6.
  DeleteReference(kFirstMarkerMapRef + 2 * index);
  DeleteReference(kFirstMarkerMapRef + 2 * index + 1);
}

// The table shrinks only once the marker is gone, so its last entries name no other marker's maps.
void GradientEdge::MarkerErased(GradientRamp& /*ramp*/, int /*index*/) {
  SyncMarkerMapCount();
}

void GradientEdge::MarkerAppended(GradientRamp& /*ramp*/, int index, Texmap* baseMap,
                                  Texmap* transparentMap) {
  // The marker is already in the ramp, so the table can grow to cover its two entries before the
  // references are set. A null map leaves its slot alone.
  SyncMarkerMapCount();
  if (baseMap != nullptr) ReplaceReference(kFirstMarkerMapRef + 2 * index, baseMap);
  if (transparentMap != nullptr)
    ReplaceReference(kFirstMarkerMapRef + 2 * index + 1, transparentMap);
}

// Empties the marker slots but leaves the markers themselves and the first three references in
// place.
void GradientEdge::ReleaseMarkerMaps() {
  for (int i = kFirstMarkerMapRef; i < NumRefs(); ++i) DeleteReference(i);
}

// ---- Sub-animations and blocks ----------------------------------------------------------------

int GradientEdge::NumSubs() {
  return NumRefs();
}

Animatable* GradientEdge::SubAnim(int i) {
  switch (i) {
    case kCoordsRef:
      return uvGen;
    case kParamBlockRef:
      return pblock;
    case kOutputRef:
      return texout;
    default:
      // GetSubTexmap checks the range, so an index outside the references gives null.
      return GetSubTexmap(i - kFirstMarkerMapRef);
  }
}

TSTR GradientEdge::SubAnimName(int i) {
  switch (i) {
    case kCoordsRef:
      return Text(IDS_COORDINATES);
    case kParamBlockRef:
      return Text(IDS_PARAMETERS);
    case kOutputRef:
      return Text(IDS_OUTPUT);
    default:
      return GetSubTexmapTVName(i - kFirstMarkerMapRef);
  }
}

IParamBlock2* GradientEdge::GetParamBlock(int /*i*/) {
  return pblock;
}

IParamBlock2* GradientEdge::GetParamBlockByID(BlockID id) {
  // Null when there is no block yet or the id belongs to another block.
  return pblock != nullptr && pblock->ID() == id ? pblock : nullptr;
}

// ---- Sub-maps ---------------------------------------------------------------------------------

int GradientEdge::NumSubTexmaps() {
  return 2 * NumMarkers();
}

Texmap* GradientEdge::GetSubTexmap(int i) {
  if (i < 0 || i >= NumSubTexmaps()) return nullptr;
  // After the range check the reference can only come from a marker slot, which holds a Texmap
  // pointer, so static_cast is enough.
  return static_cast<Texmap*>(GetReference(i + kFirstMarkerMapRef));
}

void GradientEdge::SetSubTexmap(int i, Texmap* m) {
  if (i < 0 || i >= NumSubTexmaps()) return;
  // The table must have its full length before a map is put into one of the marker slots.
  SyncMarkerMapCount();
  ReplaceReference(i + kFirstMarkerMapRef, m);
  // The new map makes the evaluated interval stale, and an open rollout has to show its name on
  // the button.
  ivalid = NEVER;
  if (paramDlg != nullptr) paramDlg->UpdateMapButtonCaptions();
}

TSTR GradientEdge::GetSubTexmapSlotName(int i) {
  return i == 0 ? Text(IDS_MARKER_COLOR) : TSTR();
}

ParamDlg* GradientEdge::CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) {
  IAutoMParamDlg* master = GetGradientEdgeDesc()->CreateParamDlgs(hwMtlEdit, imp, this);
  if (master == nullptr) return nullptr;
  // Remembered at file level so that SetDlgThing can recognise this rollout later; opening another
  // map's rollouts replaces it.
  texoutDlg = texout != nullptr ? texout->CreateParamDlg(hwMtlEdit, imp) : nullptr;
  master->AddDlg(texoutDlg);
  paramDlg = new GradientEdgeDlgProc(this, imp, hwMtlEdit);
  GetGradientEdgeBlockDesc()->SetUserDlgProc(0, paramDlg);
  // The parameter hides the member of the same name, so this-> is required.
  this->hwMtlEdit = hwMtlEdit;
  return master;
}

BOOL GradientEdge::SetDlgThing(ParamDlg* dlg) {
  // The null check comes first because texoutDlg is itself null without an output, and two nulls
  // would otherwise match and be dereferenced.
  if (dlg == nullptr || dlg != texoutDlg) return FALSE;
  dlg->SetThing(texout);
  return TRUE;
}

// ---- Forwards ---------------------------------------------------------------------------------

ULONG GradientEdge::LocalRequirements(int subMtlNum) {
  // Without a coordinates object this and the following forwards do nothing or answer a neutral
  // value.
  return uvGen != nullptr ? uvGen->Requirements(subMtlNum) : 0;
}

void GradientEdge::LocalMappingsRequired(int subMtlNum, BitArray& mapreq, BitArray& bumpreq) {
  if (uvGen != nullptr) uvGen->MappingsRequired(subMtlNum, mapreq, bumpreq);
}

void GradientEdge::GetUVTransform(Matrix3& uvtrans) {
  // Without coordinates the caller's matrix is left unchanged.
  if (uvGen != nullptr) uvGen->GetUVTransform(uvtrans);
}

int GradientEdge::GetTextureTiling() {
  return uvGen != nullptr ? uvGen->GetTextureTiling() : 0;
}

int GradientEdge::GetUVWSource() {
  return uvGen != nullptr ? uvGen->GetUVWSource() : 0;
}

int GradientEdge::GetMapChannel() {
  // Here the fallback is -1 rather than 0, unlike the tiling and the UVW source.
  return uvGen != nullptr ? uvGen->GetMapChannel() : -1;
}

void GradientEdge::InitSlotType(int sType) {
  if (uvGen != nullptr) uvGen->InitSlotType(sType);
}

void GradientEdge::SetOutputLevel(TimeValue t, float v) {
  // The level lives in the output object, so without one the call has no effect.
  if (texout != nullptr) texout->SetOutputLevel(t, v);
}
