// The material editor: a host window that shows one material or texture map at a time in the
// rollouts of its master dialog, answers the rollouts' sub-map requests through the map
// browser, and lets maps be dropped onto the rollouts' controls.
//
// A rollout asks for a sub-map by posting WM_MTLEDIT_SUBMAP to the editor (wParam the sub-map
// index, lParam the map asking). The editor answers only the map it shows: it takes the map
// browser's next answer (SetMapBrowserAnswer) and sets it as that sub-map; with no answer set
// the browser cancels, so an unattended run never waits.
#pragma once

#include <windows.h>

#include "host/shading.h"

constexpr UINT WM_MTLEDIT_SUBMAP = 0x4402;

// The master dialog of the automatic rollouts the descriptor built (ClassDesc2::CreateParamDlgs).
// SetThing rebinds the rollouts to the new owner's blocks and hands each added dialog to the
// new owner (its SetDlgThing first, the dialog's own SetThing only when that answers FALSE).
// DeleteThis closes the rollouts and deletes the added dialogs.
class IAutoMParamDlg : public ParamDlg {
 public:
  virtual void AddDlg(ParamDlg* dlg) = 0;
  virtual int NumDlgs() = 0;
  virtual ParamDlg* GetDlg(int i) = 0;
};

// What a control does with a map dropped onto it.
class DADMgr {
 public:
  virtual ~DADMgr() = default;
  // TRUE when the drop was taken.
  virtual BOOL Drop(ReferenceTarget* dropThis, HWND hwnd) = 0;
};

// Drops maps into the sub-map slot that its dialog finds for the control window.
class TexDADMgr : public DADMgr {
 public:
  explicit TexDADMgr(ParamDlg* dlg = nullptr) : dlg_(dlg) {}
  void Init(ParamDlg* dlg) { dlg_ = dlg; }
  ParamDlg* Dialog() const { return dlg_; }
  // The dialog's FindSubTexFromHWND; for 0 or more, SetSubTexmap on its thing, TRUE when the
  // slot then holds the map (a map that refers back to the thing is refused). -1 takes nothing.
  BOOL Drop(ReferenceTarget* dropThis, HWND hwnd) override;

 private:
  ParamDlg* dlg_;
};

// Dropping map onto a control window: the control's drag-and-drop manager takes it. FALSE when
// the control has none, or the manager or the references refuse it.
BOOL DropMapOnControl(HWND control, Texmap* map);

// What the editor tells the rollouts: a time the caller sets, and a count of MtlChanged calls.
class MtlEditorParams : public IMtlParams {
 public:
  TimeValue GetTime() override { return time_; }
  void SetTime(TimeValue t) { time_ = t; }
  void MtlChanged() override { ++changes_; }
  int MtlChangedCount() const { return changes_; }
  void ResetMtlChangedCount() { changes_ = 0; }

 private:
  TimeValue time_ = 0;
  int changes_ = 0;
};

// The editor's window (made on first use) and its parameters.
HWND GetMtlEditorWindow();
MtlEditorParams& GetMtlEditorParams();

// Shows m in the editor through its CreateParamDlg, closing what was shown before. FALSE (and
// nothing shown) for none or a map without a rollout.
BOOL MtlEditorShowMap(MtlBase* m);
// Closes the shown map's rollouts (the master dialog's DeleteThis).
void MtlEditorClose();
// Shows m in the rollouts already open (the master dialog's SetThing). FALSE, and nothing
// changed, when nothing is shown or m is of another class.
BOOL MtlEditorSwitchMap(MtlBase* m);
MtlBase* MtlEditorShownMap();
ParamDlg* MtlEditorMasterDialog();

// The editor's rollouts, top to bottom; the open rollout with that title, or none.
struct MtlEditorRollout {
  HWND dialog;
  const char* title;
};
int MtlEditorNumRollouts();
MtlEditorRollout MtlEditorGetRollout(int i);
HWND FindMtlEditorRollout(const char* title);

// The map browser's next answer: a map, or none for a cancel. Each answer is taken once.
void SetMapBrowserAnswer(Texmap* map);
void ClearMapBrowserAnswer();

// Rollouts opened in the editor (host side): a dialog under a title, stacked in opening order.
void MtlEditorAddRollout(HWND dialog, const char* title);
void MtlEditorRemoveRollout(HWND dialog);
