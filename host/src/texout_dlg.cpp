// The standard output's rollout in the material editor: one small rollout titled "Output".
#include <iterator>

#include "host/mtl_editor.h"
#include "win32/resource_section.h"

namespace {

constexpr int kOutputDialog = 1;

const Win32DialogControl outputControls[] = {
    {"Static", "Output level: 1.0", -1, 6, 4, 120, 8, WS_CHILD | WS_VISIBLE, 0},
};
const Win32DialogTemplate outputDialogs[] = {
    {kOutputDialog, WS_CHILD, 0, 0, 0, 160, 16, nullptr, "MS Shell Dlg", 8, outputControls,
     std::size(outputControls)},
};
const Win32ResourceSection outputResources = {nullptr, 0, outputDialogs, std::size(outputDialogs)};

INT_PTR CALLBACK OutputProc(HWND, UINT msg, WPARAM, LPARAM) {
  // TRUE for WM_INITDIALOG lets the dialog manager set the initial focus; FALSE leaves other
  // messages to its default handling.
  return msg == WM_INITDIALOG ? TRUE : FALSE;
}

class TexoutDlg : public ParamDlg {
 public:
  TexoutDlg(HWND editor, StdTexoutGen* thing) : thing_(thing) {
    dialog_ = CreateDialogParamA(Win32ModuleFromResources(&outputResources),
                                 MAKEINTRESOURCEA(kOutputDialog), editor, OutputProc, 0);
    MtlEditorAddRollout(dialog_, "Output");
  }
  Class_ID ClassID() override { return stdTexoutGenClassID; }
  void SetThing(ReferenceTarget* m) override {
    // A null pointer or a target of another class fails the cast, and the dialog keeps the thing
    // it had.
    if (auto* t = dynamic_cast<StdTexoutGen*>(m)) thing_ = t;
  }
  ReferenceTarget* GetThing() override { return thing_; }
  void DeleteThis() override {
    if (dialog_ != nullptr) {
      // The rollout leaves the editor while its window still exists, and deleting this object
      // comes last because both calls read dialog_.
      MtlEditorRemoveRollout(dialog_);
      DestroyWindow(dialog_);
    }
    delete this;
  }

 private:
  StdTexoutGen* thing_;
  HWND dialog_ = nullptr;
};

}  // namespace

// The result is a heap object to be ended through DeleteThis; there is no destructor that would
// take down the rollout and its window.
ParamDlg* StdTexoutGen::CreateParamDlg(HWND hwMtlEdit, IMtlParams* /*imp*/) {
  return new TexoutDlg(hwMtlEdit, this);
}
