#include <cstdio>
#include <cstdlib>
#include <utility>

#include "host/classdesc.h"
#include "host/paramblock.h"
#include "param_map.h"

namespace {

ParamUISpec MakeUI(MapID map, ControlType2 type, std::vector<int> ids) {
  ParamUISpec ui;
  ui.present = true;
  ui.mapID = map;
  ui.type = type;
  ui.controlIDs = std::move(ids);
  return ui;
}

}  // namespace

// Only position tells the two controls apart in controlIDs: the edit ID is at 0, the spinner ID at
// 1.
ParamUISpec UISpinner(MapID map, EditSpinnerType edit, int editID, int spinnerID, float scale) {
  ParamUISpec ui = MakeUI(map, TYPE_SPINNER, {editID, spinnerID});
  ui.editType = edit;
  ui.scale = scale;
  return ui;
}

ParamUISpec UIRadio(MapID map, std::initializer_list<int> buttonIDs) {
  return MakeUI(map, TYPE_RADIO, std::vector<int>(buttonIDs));
}

ParamUISpec UICheckBox(MapID map, int buttonID) {
  return MakeUI(map, TYPE_SINGLECHEKBOX, {buttonID});
}

ParamUISpec UIColorSwatch(MapID map, int swatchID) {
  return MakeUI(map, TYPE_COLORSWATCH, {swatchID});
}

ParamUISpec UIPickNodeButton(MapID map, int buttonID) {
  return MakeUI(map, TYPE_PICKNODEBUTTON, {buttonID});
}

ParamBlockDesc2::ParamBlockDesc2(ParamBlockSpec spec)
    : id_(spec.id),
      internalName_(spec.internalName != nullptr ? spec.internalName : ""),
      localName_(spec.localName),
      owner_(spec.owner),
      flags_(spec.flags),
      refIndex_(spec.refIndex),
      rollouts_(std::move(spec.rollouts)),
      params_(std::move(spec.params)) {
  // A second parameter with the same ID could never be reached: a fault of the table itself.
  for (size_t i = 0; i < params_.size(); ++i) {
    // Comparing with earlier entries alone covers each pair once: IDs 4, 7, 4 stop at i = 2, j =
    // 0.
    for (size_t j = 0; j < i; ++j) {
      if (params_[i].id == params_[j].id) {
        std::fprintf(stderr, "parameter block \"%s\": parameter ID %d is declared twice\n",
                     internalName_.c_str(), params_[i].id);
        std::abort();
      }
    }
  }
  // Registration comes last, so the owner is never handed a descriptor whose table failed the
  // check.
  if (owner_ != nullptr) owner_->AddParamBlockDesc(this);
}

ParamBlockDesc2::~ParamBlockDesc2() {
  if (owner_ != nullptr) owner_->RemoveParamBlockDesc(this);
}

const ParamRollout* ParamBlockDesc2::GetRolloutByMap(MapID mapID) const {
  for (const ParamRollout& r : rollouts_) {
    if (r.mapID == mapID) return &r;
  }
  return nullptr;
}

BOOL ParamBlockDesc2::SetUserDlgProc(MapID mapID, ParamMap2UserDlgProc* proc) {
  for (ParamRollout& r : rollouts_) {
    if (r.mapID == mapID) {
      r.dlgProc = proc;
      InstallOnOpenMaps(this, mapID, proc);
      return TRUE;
    }
  }
  return FALSE;
}

// Null means either an unknown map or a rollout without a procedure.
ParamMap2UserDlgProc* ParamBlockDesc2::GetUserDlgProc(MapID mapID) const {
  const ParamRollout* r = GetRolloutByMap(mapID);
  return r != nullptr ? r->dlgProc : nullptr;
}

int ParamBlockDesc2::IDtoIndex(ParamID id) const {
  for (size_t i = 0; i < params_.size(); ++i) {
    if (params_[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

// The result points into params_, so it must not outlive the descriptor.
const ParamDef* ParamBlockDesc2::GetParamDef(ParamID id) const {
  int i = IDtoIndex(id);
  return i < 0 ? nullptr : &params_[static_cast<size_t>(i)];
}

void ParamBlockDesc2::InvalidateUI(ParamID /*id*/) {
  ++invalidations_;
  InvalidateOpenMaps(this);
}
