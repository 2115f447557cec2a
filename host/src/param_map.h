// A rollout: its dialog, the map that binds it to a block, and its user procedure.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "host/custcont.h"
#include "host/interface.h"
#include "host/parammap.h"

class ParamMap;

// The pick mode a pick-node button starts: every node is offered.
class PickNodeButtonMode : public PickModeCallback {
 public:
  PickNodeButtonMode(ParamMap* map, ParamID id) : map_(map), id_(id) {}
  BOOL HitTest(IObjParam* ip, HWND hWnd, ViewExp* vpt, IPoint2 m, int flags) override;
  BOOL Pick(IObjParam* ip, ViewExp* vpt) override;
  void ExitMode(IObjParam* ip) override;

 private:
  ParamMap* map_;
  ParamID id_;
};

// One bound control.
struct Binding {
  const ParamDef* def = nullptr;
  ISpinnerControl* spinner = nullptr;        // spinners
  ICustButton* button = nullptr;             // pick-node buttons
  std::string noneText;                      // pick-node buttons: the template text
  std::unique_ptr<PickNodeButtonMode> pick;  // pick-node buttons
};

class ParamMap : public IParamMap2 {
 public:
  ParamMap(ClassDesc2* owner, ParamBlockDesc2* desc, const ParamRollout& rollout,
           IParamBlock2* block);
  ~ParamMap() override;

  HWND GetHWnd() override { return hwnd_; }
  IParamBlock2* GetParamBlock() override { return block_; }
  void Invalidate() override { ShowAll(); }

  // Makes the dialog in the panel; false when the module lacks it (reported).
  bool Open(HINSTANCE module, HWND panel, const std::string& title);
  // WM_CLOSE, DestroyWindow, then the user procedure's DeleteThis. A procedure installed on
  // the open map is then forgotten by the description, when it still names it.
  void Close();
  // Shows another object's block in the same controls.
  void SetBlock(IParamBlock2* block);
  // Installs proc on the open map and sends it WM_INITDIALOG.
  void InstallUserProc(ParamMap2UserDlgProc* proc);
  ParamMap2UserDlgProc* UserProc() const { return rollout_.dlgProc; }

  ParamBlockDesc2* Desc() const { return desc_; }
  const ParamRollout& Rollout() const { return rollout_; }
  ClassDesc2* Owner() const { return owner_; }
  const std::string& Title() const { return title_; }

  // The pick mode ended: the button unchecked, the controls shown again.
  void PickEnded(ParamID id);
  // The user picked node for parameter id.
  void Picked(ParamID id, INode* node);

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT msg, WPARAM wParam, LPARAM lParam);
  void Bind();
  void BindOne(const ParamDef& def);
  void ShowAll();
  void Show(Binding& b);
  void UserEdit(UINT msg, WPARAM wParam);
  void Command(int id);
  TimeValue Now() const { return GetCOREInterface()->GetTime(); }

  ClassDesc2* owner_;
  ParamBlockDesc2* desc_;
  ParamRollout rollout_;
  IParamBlock2* block_;
  HWND hwnd_ = nullptr;
  std::string title_;
  std::vector<Binding> bindings_;
  bool procInstalledOpen_ = false;
};

// Every open map of desc shows its block again (ParamBlockDesc2::InvalidateUI).
void InvalidateOpenMaps(ParamBlockDesc2* desc);
// Opens every automatic rollout of cd's blocks in parent, bound to obj's blocks, in
// declaration order; a missing dialog or module instance is reported and skipped.
std::vector<ParamMap*> OpenAutoRollouts(ClassDesc2* cd, ReferenceMaker* obj, HWND parent);
// Installs proc on every open map of desc with that map ID, in the panel or the editor.
void InstallOnOpenMaps(ParamBlockDesc2* desc, MapID mapID, ParamMap2UserDlgProc* proc);
// The command panel's own: adding and removing rollouts.
void PanelAdd(ParamMap* map);
void PanelRemove(ParamMap* map);
ParamMap* PanelFind(ClassDesc2* owner, MapID mapID);
