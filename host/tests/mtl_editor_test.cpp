// The material editor: the master dialog of a map's rollouts, handing added dialogs to a new
// thing, procedures installed on open maps, sub-map requests, drops and the output's rollout.
#include "host/mtl_editor.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "host/sdk.h"

namespace {

enum : int { kSpin = 402, kEdit = 401, kButton = 403 };

const Win32DialogControl controls[] = {
    {"CustEdit", "", kEdit, 4, 4, 40, 11, WS_CHILD | WS_VISIBLE, 0},
    {"SpinnerControl", "", kSpin, 46, 4, 8, 11, WS_CHILD | WS_VISIBLE, 0},
    {"CustButton", "None", kButton, 4, 18, 60, 12, WS_CHILD | WS_VISIBLE, 0},
};
const Win32DialogTemplate dialogs[] = {
    {400, WS_CHILD, 0, 0, 0, 108, 40, nullptr, "MS Shell Dlg", 8, controls, std::size(controls)},
};
// The fixture's rollout names dialog 400 and title string 1; both come from these resources, which
// the editor reaches through MapDesc's HInstance.
const Win32StringEntry strings[] = {{1, "Parameters"}};
const Win32ResourceSection resources = {strings, std::size(strings), dialogs, std::size(dialogs)};

class MapDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return TRUE; }
  // The maps under test are fixture members, so none is made through the description.
  void* Create(BOOL) override { return nullptr; }
  const TCHAR* ClassName() override { return "Edited"; }
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return Class_ID(0x9A9E2, 0x1); }
  const TCHAR* Category() override { return "Tests"; }
  HINSTANCE HInstance() override { return Win32ModuleFromResources(&resources); }
};

// An added dialog recording what it was given.
class RecordingDlg : public ParamDlg {
 public:
  explicit RecordingDlg(int* deletes) : deletes_(deletes) {}
  Class_ID ClassID() override { return Class_ID(1, 1); }
  void SetThing(ReferenceTarget* m) override { things.push_back(m); }
  ReferenceTarget* GetThing() override { return things.empty() ? nullptr : things.back(); }
  // The count lives outside the object because the object is gone by the time a test reads it.
  void DeleteThis() override {
    ++*deletes_;
    delete this;
  }
  std::vector<ReferenceTarget*> things;

 private:
  int* deletes_;
};

class InitProc : public ParamMap2UserDlgProc {
 public:
  INT_PTR DlgProc(TimeValue, IParamMap2*, HWND, UINT msg, WPARAM, LPARAM) override {
    if (msg == WM_INITDIALOG) ++inits;
    return 0;
  }
  void SetThing(ReferenceTarget* m) override { things.push_back(m); }
  // The procedure is a fixture member, so a request to delete itself is counted and nothing is
  // freed.
  void DeleteThis() override { ++deletes; }
  int inits = 0;
  int deletes = 0;
  std::vector<ReferenceTarget*> things;
};

// A map with a block (reference 0) and two sub-maps (references 1 and 2); the button shows
// sub-map 1.
class EditedMap : public Texmap {
 public:
  // The null initialisers of refs run before this body, so they cannot wipe the block that
  // MakeAutoParamBlocks stores as reference 0.
  EditedMap(MapDesc& desc, int* added) : desc_(desc), addedDeletes_(added) {
    desc.MakeAutoParamBlocks(this);
  }
  Class_ID ClassID() override { return desc_.ClassID(); }
  int NumRefs() override { return 3; }
  RefTargetHandle GetReference(int i) override { return refs[i]; }
  void SetReference(int i, RefTargetHandle r) override { refs[i] = r; }
  IParamBlock2* GetParamBlockByID(BlockID) override { return static_cast<IParamBlock2*>(refs[0]); }
  int NumSubTexmaps() override { return 2; }
  // Sub-map i is reference i + 1, since the block takes reference 0.
  Texmap* GetSubTexmap(int i) override { return static_cast<Texmap*>(refs[i + 1]); }
  // Goes through ReplaceReference and not straight into refs, so that the reference is registered
  // and a refused one, such as a cycle, leaves the slot as it was.
  void SetSubTexmap(int i, Texmap* m) override { ReplaceReference(i + 1, m); }
  // TRUE means the map has dealt with the dialog itself, and the editor then skips the dialog's
  // SetThing. FALSE lets the editor hand the dialog its new map.
  BOOL SetDlgThing(ParamDlg* dlg) override { return dlg == ownDlg ? TRUE : FALSE; }
  ParamDlg* CreateParamDlg(HWND editor, IMtlParams* imp) override {
    // The master dialog comes from the description and stands for the automatic rollouts. A dialog
    // added to it is handed over: it is deleted along with the master when the editor closes.
    IAutoMParamDlg* master = desc_.CreateParamDlgs(editor, imp, this);
    added = new RecordingDlg(addedDeletes_);
    master->AddDlg(added);
    return master;
  }
  RecordingDlg* added = nullptr;
  ParamDlg* ownDlg = nullptr;
  RefTargetHandle refs[3] = {nullptr, nullptr, nullptr};

 private:
  MapDesc& desc_;
  int* addedDeletes_;
};

// The dialog side a drop manager asks: the button is sub-map 1.
class ButtonDlg : public RecordingDlg {
 public:
  using RecordingDlg::RecordingDlg;
  // -1 says that the control shows no sub-map. A test changes the answer to make the dialog disown
  // a button it accepted before.
  int FindSubTexFromHWND(HWND hwnd) override { return GetDlgCtrlID(hwnd) == kButton ? answer : -1; }
  int answer = 1;
};

class MtlEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    Win32ResetInput();
  }
  void TearDown() override {
    // The editor closes first, while the maps and blocks its dialogs work on still exist. The maps
    // are not on the heap, so their references are dropped by hand before the host is reset.
    MtlEditorClose();
    ClearMapBrowserAnswer();
    first.DeleteAllRefsFromMe();
    second.DeleteAllRefsFromMe();
    ResetHost();
  }
  HWND Rollout() { return FindMtlEditorRollout("Parameters"); }
  float Shown() {
    ISpinnerControl* s = GetISpinner(GetDlgItem(Rollout(), kSpin));
    const float v = s->GetFVal();
    ReleaseISpinner(s);
    return v;
  }

  // The order of these members matters. The block description attaches itself to desc, and the
  // maps' constructors then ask desc for their blocks, so desc must come before block and block
  // before the maps. With the maps first, they would find no description to build from.
  MapDesc desc;
  InitProc proc;
  ParamBlockDesc2 block{{.id = 0,
                         .internalName = "params",
                         .owner = &desc,
                         .flags = P_AUTO_CONSTRUCT | P_AUTO_UI,
                         .refIndex = 0,
                         .rollouts = {{0, 400, 1, 0, 0, nullptr}},
                         .params = {{.id = 0,
                                     .internalName = "Size",
                                     .type = TYPE_FLOAT,
                                     .ui = UISpinner(0, EDITTYPE_FLOAT, kEdit, kSpin, 0.1f)}}}};
  int addedDeletes = 0;
  EditedMap first{desc, &addedDeletes};
  EditedMap second{desc, &addedDeletes};
};

TEST_F(MtlEditor, SwitchingRebindsTheRolloutsAndHandsAddedDialogsToTheNewThing) {
  // Different values let the spinner tell which map's block it is bound to.
  first.GetParamBlockByID(0)->SetValue(0, 0, 1.5f);
  second.GetParamBlockByID(0)->SetValue(0, 0, 2.5f);
  ASSERT_TRUE(MtlEditorShowMap(&first));
  ASSERT_NE(Rollout(), nullptr);
  EXPECT_FLOAT_EQ(Shown(), 1.5f);
  block.SetUserDlgProc(0, &proc);
  EXPECT_EQ(proc.inits, 1);  // installed on the open map

  RecordingDlg* added = first.added;
  second.ownDlg = added;  // the second map takes this dialog itself
  ASSERT_TRUE(MtlEditorSwitchMap(&second));
  EXPECT_FLOAT_EQ(Shown(), 2.5f);
  // The open procedure hears of the switch once, through SetThing with the new map.
  EXPECT_EQ(proc.things, std::vector<ReferenceTarget*>{&second});
  // The second map answered TRUE from SetDlgThing, so the dialog's own SetThing was not called.
  EXPECT_TRUE(added->things.empty());
  second.ownDlg = nullptr;
  ASSERT_TRUE(MtlEditorSwitchMap(&first));
  // The first map never had ownDlg set and answers FALSE, so this time the dialog is handed the
  // map.
  EXPECT_EQ(added->things, std::vector<ReferenceTarget*>{&first});
  // Typing edits the block now bound.
  Win32TypeText(GetDlgItem(Rollout(), kEdit), "4");
  EXPECT_FLOAT_EQ(first.GetParamBlockByID(0)->GetFloat(0), 4.0f);
  EXPECT_FLOAT_EQ(second.GetParamBlockByID(0)->GetFloat(0), 2.5f);

  ConstantTexmap other;
  // The open rollouts were built for MapDesc's class. A map of another class is turned down, and
  // the shown map stays in place.
  EXPECT_FALSE(MtlEditorSwitchMap(&other));
  EXPECT_EQ(MtlEditorShownMap(), &first);
}

TEST_F(MtlEditor, ClosingDeletesTheProcedureOnceAndTheDescriptionForgetsIt) {
  ASSERT_TRUE(MtlEditorShowMap(&first));
  HWND rollout = Rollout();
  block.SetUserDlgProc(0, &proc);
  MtlEditorClose();
  EXPECT_FALSE(IsWindow(rollout));
  EXPECT_EQ(MtlEditorNumRollouts(), 0);
  EXPECT_EQ(proc.deletes, 1);
  EXPECT_EQ(addedDeletes, 1);
  // The description drops its pointer along with the deletion; otherwise the next map opened would
  // be given a deleted procedure.
  EXPECT_EQ(block.GetUserDlgProc(0), nullptr);
  // A procedure set while no map is open stays for the next map.
  block.SetUserDlgProc(0, &proc);
  EXPECT_EQ(proc.inits, 1);
  ASSERT_TRUE(MtlEditorShowMap(&first));
  EXPECT_EQ(proc.inits, 2);
  MtlEditorClose();
  // This procedure was given to the description before the map opened, and the description keeps
  // it past the close, unlike the one installed on an open map above.
  EXPECT_EQ(block.GetUserDlgProc(0), &proc);
  block.SetUserDlgProc(0, nullptr);
}

TEST_F(MtlEditor, SubMapRequestsAreAnsweredOnlyForTheShownMap) {
  auto* answer = new ConstantTexmap;  // the map's once referenced
  ASSERT_TRUE(MtlEditorShowMap(&first));
  HWND editor = GetMtlEditorWindow();
  SetMapBrowserAnswer(answer);
  // The message carries the sub-map number and the map it is meant for, and takes effect when the
  // messages are pumped. This one names a map that is not shown, so it changes nothing and leaves
  // the browser's answer for the next request.
  PostMessageA(editor, WM_MTLEDIT_SUBMAP, 1, reinterpret_cast<LPARAM>(&second));
  Win32PumpMessages();
  EXPECT_EQ(second.GetSubTexmap(1), nullptr);
  PostMessageA(editor, WM_MTLEDIT_SUBMAP, 1, reinterpret_cast<LPARAM>(&first));
  Win32PumpMessages();
  EXPECT_EQ(first.GetSubTexmap(1), answer);
  // The answer was taken: the next request cancels.
  PostMessageA(editor, WM_MTLEDIT_SUBMAP, 0, reinterpret_cast<LPARAM>(&first));
  Win32PumpMessages();
  EXPECT_EQ(first.GetSubTexmap(0), nullptr);
}

TEST_F(MtlEditor, ADropGoesToTheSlotTheDialogFindsForTheControl) {
  ASSERT_TRUE(MtlEditorShowMap(&first));
  int deletes = 0;
  ButtonDlg dlg(&deletes);
  dlg.SetThing(&first);
  TexDADMgr mgr(&dlg);
  HWND button = GetDlgItem(Rollout(), kButton);
  auto* dropped = new ConstantTexmap;               // the map's once referenced
  EXPECT_FALSE(DropMapOnControl(button, dropped));  // no manager yet
  ICustButton* b = GetICustButton(button);
  b->SetDADMgr(&mgr);
  ReleaseICustButton(b);
  // The button's manager asks the dialog which sub-map the button shows, gets 1, and that slot of
  // the dialog's thing receives the map.
  EXPECT_TRUE(DropMapOnControl(button, dropped));
  EXPECT_EQ(first.GetSubTexmap(1), dropped);
  dlg.answer = -1;
  // This map can live on the stack because the drop is refused and no reference to it is ever
  // made.
  ConstantTexmap refused;
  EXPECT_FALSE(DropMapOnControl(button, &refused));
  EXPECT_EQ(first.GetSubTexmap(1), dropped);
  // A map onto its own button would be a cycle: the references refuse it, and so does the drop.
  dlg.answer = 1;
  EXPECT_FALSE(DropMapOnControl(button, &first));
  EXPECT_EQ(first.GetSubTexmap(1), dropped);
}

TEST_F(MtlEditor, TheStandardOutputShowsOneRolloutTitledOutput) {
  StdTexoutGen out;
  // No map is shown in the editor here. The rollout belongs to the output's own dialog, so
  // deleting that dialog has to take the rollout away.
  ParamDlg* dlg = out.CreateParamDlg(GetMtlEditorWindow(), &GetMtlEditorParams());
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetThing(), &out);
  HWND rollout = FindMtlEditorRollout("Output");
  EXPECT_TRUE(IsWindow(rollout));
  dlg->DeleteThis();
  EXPECT_FALSE(IsWindow(rollout));
  EXPECT_EQ(MtlEditorNumRollouts(), 0);
}

}  // namespace
