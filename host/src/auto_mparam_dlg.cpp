// The material editor's master dialog: the automatic rollouts of one object, and the dialogs
// its owner added (such as the texture output's).
#include <memory>
#include <vector>

#include "host/classdesc.h"
#include "host/mtl_editor.h"
#include "param_map.h"

namespace {

// Drives two lists as one dialog: maps_ holds the rollouts that Open creates, added_ the dialogs
// handed over through AddDlg. Both lists are torn down by DeleteThis, which ends in delete this,
// so an instance must come from new.
class AutoMParamDlg : public IAutoMParamDlg {
 public:
  AutoMParamDlg(ClassDesc2* cd, ReferenceTarget* thing) : cd_(cd), thing_(thing) {}

  void Open(HWND editor, ReferenceTarget* obj);

  Class_ID ClassID() override { return cd_->ClassID(); }
  void SetThing(ReferenceTarget* m) override;
  ReferenceTarget* GetThing() override { return thing_; }
  void SetTime(TimeValue t) override {
    for (ParamDlg* d : added_) d->SetTime(t);
  }
  void ReloadDialog() override {
    for (ParamMap* map : maps_) map->Invalidate();
    for (ParamDlg* d : added_) d->ReloadDialog();
  }
  void DeleteThis() override;
  void ActivateDlg(BOOL onOff) override {
    for (ParamDlg* d : added_) d->ActivateDlg(onOff);
  }

  void AddDlg(ParamDlg* dlg) override {
    if (dlg != nullptr) added_.push_back(dlg);
  }
  int NumDlgs() override { return static_cast<int>(added_.size()); }
  ParamDlg* GetDlg(int i) override {
    return i >= 0 && i < NumDlgs() ? added_[static_cast<size_t>(i)] : nullptr;
  }

 private:
  ClassDesc2* cd_;
  ReferenceTarget* thing_;
  std::vector<ParamMap*> maps_;
  std::vector<ParamDlg*> added_;
};

void AutoMParamDlg::Open(HWND editor, ReferenceTarget* obj) {
  maps_ = OpenAutoRollouts(cd_, obj, editor);
  for (ParamMap* map : maps_) MtlEditorAddRollout(map->GetHWnd(), map->Title().c_str());
}

// Retargets the open rollouts at another object without rebuilding them. A null m is ignored, so
// the dialog keeps showing its last object.
void AutoMParamDlg::SetThing(ReferenceTarget* m) {
  if (m == nullptr) return;
  thing_ = m;
  for (ParamMap* map : maps_) {
    // The block is looked up by its descriptor's ID, so each rollout moves to the matching block
    // of the new object.
    map->SetBlock(m->GetParamBlockByID(map->Desc()->ID()));
    if (map->UserProc() != nullptr) map->UserProc()->SetThing(m);
  }
  auto* owner = dynamic_cast<MtlBase*>(m);
  for (ParamDlg* d : added_) {
    // The owner is asked first, because an added dialog may edit something the owner holds rather
    // than the owner itself. Only when m is no MtlBase, or SetDlgThing declines, is the dialog
    // given m.
    if (owner == nullptr || !owner->SetDlgThing(d)) d->SetThing(m);
  }
}

void AutoMParamDlg::DeleteThis() {
  std::vector<ParamMap*> maps;
  // Emptying the members first means that a call back into this object during the teardown finds
  // no half-deleted maps.
  maps.swap(maps_);
  for (ParamMap* map : maps) {
    // The handle is read before Close because the editor still needs it afterwards to find the
    // rollout to remove.
    HWND dialog = map->GetHWnd();
    map->Close();
    MtlEditorRemoveRollout(dialog);
    delete map;
  }
  std::vector<ParamDlg*> added;
  added.swap(added_);
  for (ParamDlg* d : added) d->DeleteThis();
  delete this;
}

}  // namespace

IAutoMParamDlg* ClassDesc2::CreateParamDlgs(HWND hwMtlEdit, IMtlParams* /*imp*/,
                                            ReferenceTarget* obj) {
  if (obj == nullptr) return nullptr;
  auto* master = new AutoMParamDlg(this, obj);
  master->Open(hwMtlEdit, obj);
  return master;
}
