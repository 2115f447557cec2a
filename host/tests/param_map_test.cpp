// Parameter maps and the command panel: rollouts built from a module's dialogs, controls bound
// to a block, the user's edits, refreshing, closing, button presses and the pick-node button.
#include "host/parammap.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "host/sdk.h"

namespace {

enum : int { kEdit = 301, kSpin = 302, kCheck = 303, kRadio0 = 304, kRadio1 = 305, kPick = 306 };
// No parameter is bound to these two buttons. One is there to be pressed and the other, disabled
// in the dialog, to refuse.
enum : int { kGo = 307, kOff = 308 };

const Win32DialogControl firstControls[] = {
    {"CustEdit", "Custom5", kEdit, 4, 4, 40, 11, WS_CHILD | WS_VISIBLE, 0},
    {"SpinnerControl", "Custom5", kSpin, 46, 4, 8, 11, WS_CHILD | WS_VISIBLE, 0},
    {"Button", "Flag", kCheck, 4, 18, 40, 10, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0},
    {"Button", "A", kRadio0, 4, 30, 20, 10, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {"Button", "B", kRadio1, 30, 30, 20, 10, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {"CustButton", "Nothing yet", kPick, 4, 42, 60, 12, WS_CHILD | WS_VISIBLE, 0},
    {"CustButton", "Go", kGo, 4, 56, 60, 12, WS_CHILD | WS_VISIBLE, 0},
    {"CustButton", "Off", kOff, 4, 70, 60, 12, WS_CHILD | WS_VISIBLE | WS_DISABLED, 0},
};
const Win32DialogControl secondControls[] = {
    {"Static", "Second", -1, 4, 4, 40, 8, WS_CHILD | WS_VISIBLE, 0},
};
const Win32DialogTemplate dialogs[] = {
    {300, WS_CHILD, 0, 0, 0, 108, 86, nullptr, "MS Shell Dlg", 8, firstControls,
     std::size(firstControls)},
    {301, WS_CHILD, 0, 0, 0, 108, 20, nullptr, "MS Shell Dlg", 8, secondControls,
     std::size(secondControls)},
};
const Win32StringEntry strings[] = {{1, "First"}, {2, "Second"}};
const Win32ResourceSection resources = {strings, std::size(strings), dialogs, std::size(dialogs)};

struct Seen {
  UINT msg;
  // The low word of wParam, which for WM_COMMAND is the ID of the control.
  int id;
  IParamMap2* map;
  HWND hwnd;
  float spinnerValue;  // WM_INITDIALOG: what the spinner shows
};

class LoggingProc : public ParamMap2UserDlgProc {
 public:
  INT_PTR DlgProc(TimeValue, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam, LPARAM) override {
    // -1 lies outside Count's range of 0 to 50, so it cannot pass for a value the spinner showed.
    // It stays for the other messages and for the second dialog, which has no spinner.
    float shown = -1.0f;
    if (msg == WM_INITDIALOG) {
      // The spinner is read while the message is handled, because the question is whether the
      // controls were filled before the procedure started.
      ISpinnerControl* s = GetISpinner(GetDlgItem(hWnd, kSpin));
      if (s != nullptr) shown = s->GetFVal();
      ReleaseISpinner(s);
    }
    // Other messages are left out, so that tests can count entries and look at the last one.
    if (msg == WM_INITDIALOG || msg == WM_CLOSE || msg == WM_COMMAND || msg == CC_SPINNER_CHANGE)
      seen.push_back({msg, LOWORD(wParam), map, hWnd, shown});
    return 0;
  }
  // The procedures are fixture members that serve several edits in one test, so deletion is
  // counted and not carried out.
  void DeleteThis() override { ++deletes; }
  std::vector<Seen> seen;
  int deletes = 0;
};

class PanelDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return TRUE; }
  void* Create(BOOL) override { return nullptr; }
  const TCHAR* ClassName() override { return "Panelled"; }
  SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
  Class_ID ClassID() override { return Class_ID(0x9A9E1, 0x1); }
  const TCHAR* Category() override { return "Tests"; }
  HINSTANCE HInstance() override { return Win32ModuleFromResources(&resources); }
};

class BlockOwner : public ReferenceTarget {
 public:
  int NumRefs() override { return 1; }
  RefTargetHandle GetReference(int) override { return block; }
  void SetReference(int, RefTargetHandle r) override { block = static_cast<IParamBlock2*>(r); }
  IParamBlock2* GetParamBlockByID(BlockID) override { return block; }
  IParamBlock2* block = nullptr;
};

enum : ParamID { kCount = 0, kFlag = 1, kMode = 2, kTarget = 3 };

class ParamMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    Win32ResetInput();
    // Builds the block from the description already attached to desc and stores it as the owner's
    // reference 0.
    desc.MakeAutoParamBlocks(&owner);
    ASSERT_NE(owner.block, nullptr);
    // Seven differs from the default of 1, so a spinner that shows it must have read the block.
    owner.block->SetValue(kCount, 0, 7);
  }
  void TearDown() override {
    // Ends whatever edit a test left open while the owner and its block still exist; the rollouts
    // work on both.
    desc.EndEditParams(GetIObjParam(), &owner, 0, nullptr);
    owner.DeleteAllRefsFromMe();
    ResetHost();
  }
  void Open() { desc.BeginEditParams(GetIObjParam(), &owner, 0, nullptr); }
  HWND First() { return FindRollout("First"); }
  ISpinnerControl* Spinner() { return GetISpinner(GetDlgItem(First(), kSpin)); }
  std::string PickCaption() {
    ICustButton* b = GetICustButton(GetDlgItem(First(), kPick));
    char text[64];
    b->GetText(text, sizeof text);
    ReleaseICustButton(b);
    return text;
  }

  // Members are built in this order. The procedures must exist before the block description that
  // points to them, and desc before the description that attaches itself to it.
  PanelDesc desc;
  LoggingProc firstProc;
  LoggingProc secondProc;
  // Two rollouts, map 0 from dialog 300 and map 1 from dialog 301, with each bound control on map
  // 0. A radio parameter's value is the position of its button in the list, so Mode = 1 means
  // kRadio1.
  ParamBlockDesc2 block{
      {.id = 0,
       .internalName = "params",
       .owner = &desc,
       .flags = P_AUTO_CONSTRUCT | P_AUTO_UI | P_MULTIMAP,
       .refIndex = 0,
       .rollouts = {{0, 300, 1, 0, 0, &firstProc}, {1, 301, 2, 0, 0, &secondProc}},
       .params = {
           {.id = kCount,
            .internalName = "Count",
            .type = TYPE_INT,
            .def = 1,
            .range = {0, 50},
            .ui = UISpinner(0, EDITTYPE_INT, kEdit, kSpin, 1.0f)},
           {.id = kFlag, .internalName = "Flag", .type = TYPE_INT, .ui = UICheckBox(0, kCheck)},
           {.id = kMode,
            .internalName = "Mode",
            .type = TYPE_INT,
            .ui = UIRadio(0, {kRadio0, kRadio1})},
           {.id = kTarget,
            .internalName = "Target",
            .type = TYPE_INODE,
            .ui = UIPickNodeButton(0, kPick)},
       }}};
  BlockOwner owner;
};

TEST_F(ParamMaps, RolloutsStackInOrderAndShowTheBlockBeforeTheUserProcedureStarts) {
  Open();
  const std::vector<RolloutInfo> rollouts = CommandPanelRollouts();
  ASSERT_EQ(rollouts.size(), 2u);
  EXPECT_EQ(rollouts[0].title, "First");
  EXPECT_EQ(rollouts[1].title, "Second");
  RECT a, b;
  GetWindowRect(rollouts[0].dialog, &a);
  GetWindowRect(rollouts[1].dialog, &b);
  // Window y grows downward, so the first dialog ends above the point where the second begins.
  EXPECT_LT(a.bottom, b.top);
  ASSERT_FALSE(firstProc.seen.empty());
  EXPECT_EQ(firstProc.seen[0].msg, static_cast<UINT>(WM_INITDIALOG));
  EXPECT_FLOAT_EQ(firstProc.seen[0].spinnerValue, 7.0f);
  EXPECT_EQ(firstProc.seen[0].map, rollouts[0].map);
  EXPECT_EQ(firstProc.seen[0].hwnd, rollouts[0].dialog);
  EXPECT_EQ(rollouts[0].map->GetParamBlock(), owner.block);
  EXPECT_EQ(PickCaption(), "Nothing yet");
  // Mode is declared without a default and starts at 0, which selects the first button.
  EXPECT_EQ(IsDlgButtonChecked(First(), kRadio0), static_cast<UINT>(BST_CHECKED));
}

TEST_F(ParamMaps, UserEditsWriteTheBlockAndCodeShowsOnlyAfterInvalidateUI) {
  Open();
  Win32TypeText(GetDlgItem(First(), kEdit), "80");  // clamped into the range
  // The parameter's range ends at 50. The limit applies to what the user types and is in force by
  // the time the value reaches the block.
  EXPECT_EQ(owner.block->GetInt(kCount), 50);
  Win32Click(GetDlgItem(First(), kCheck), 2, 2);
  EXPECT_EQ(owner.block->GetInt(kFlag), 1);
  Win32Click(GetDlgItem(First(), kRadio1), 2, 2);
  EXPECT_EQ(owner.block->GetInt(kMode), 1);
  // The user procedure sees the automatic controls' messages too.
  EXPECT_GE(firstProc.seen.size(), 3u);

  owner.block->SetValue(kCount, 0, 3);
  ISpinnerControl* s = Spinner();
  // The write from code reached the block but not the control, which still shows what the user
  // left there.
  EXPECT_EQ(s->GetIVal(), 50);
  const size_t seen = firstProc.seen.size();
  block.InvalidateUI();
  EXPECT_EQ(s->GetIVal(), 3);
  // If a refresh did send messages, the procedure could not tell it from an edit by the user.
  EXPECT_EQ(firstProc.seen.size(), seen);  // refreshing notifies nobody
  ReleaseISpinner(s);
}

TEST_F(ParamMaps, EndingSendsCloseThenDestroysAndDeletesEachProcedureOnce) {
  // The baseline for checking that the rollouts give back each custom control interface they
  // obtained.
  const size_t interfaces = CustomControlInterfaceCount();
  Open();
  // The handle is kept now because First() has no rollout to find once the edit has ended.
  HWND first = First();
  desc.EndEditParams(GetIObjParam(), &owner, 0, nullptr);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_TRUE(CommandPanelRollouts().empty());
  // WM_CLOSE is the last message logged, so the procedure can still clean up before its dialog
  // goes.
  EXPECT_EQ(firstProc.seen.back().msg, static_cast<UINT>(WM_CLOSE));
  EXPECT_EQ(firstProc.deletes, 1);
  EXPECT_EQ(secondProc.deletes, 1);
  EXPECT_EQ(CustomControlInterfaceCount(), interfaces);
  // Starting an edit while one runs ends the first.
  Open();
  Open();
  EXPECT_EQ(CommandPanelRollouts().size(), 2u);
  // One deletion comes from the explicit end above and one from the second Open closing the first.
  // The edit still running has added none.
  EXPECT_EQ(firstProc.deletes, 2);
}

TEST_F(ParamMaps, APressIsAClickThatADisabledControlRefuses) {
  EXPECT_FALSE(desc.PressRolloutButton(0, kGo));  // nothing edited
  Open();
  // Opening logged messages of its own, which would spoil the counts below.
  firstProc.seen.clear();
  // These three are refused in turn for a disabled button, a control ID the dialog lacks and a map
  // ID that no rollout has. None of them reaches the procedure.
  EXPECT_FALSE(desc.PressRolloutButton(0, kOff));
  EXPECT_FALSE(desc.PressRolloutButton(0, 999));
  EXPECT_FALSE(desc.PressRolloutButton(5, kGo));
  EXPECT_TRUE(firstProc.seen.empty());
  EXPECT_TRUE(desc.PressRolloutButton(0, kGo));
  // One press gives exactly one WM_COMMAND, with the button's ID.
  ASSERT_EQ(firstProc.seen.size(), 1u);
  EXPECT_EQ(firstProc.seen[0].msg, static_cast<UINT>(WM_COMMAND));
  EXPECT_EQ(firstProc.seen[0].id, kGo);
}

TEST_F(ParamMaps, ThePickButtonPicksANodeFromTheViewportAndARightClickChangesNothing) {
  Interface* ip = GetCOREInterface();
  ViewExp* vpt = ip->GetActiveViewExp();
  vpt->SetView(1.0, 0.0, 100.0);
  auto* spline = new SplineShape;
  PolyLine& line = spline->shape.NewLine();
  // The line runs from x = 10 to x = 90 at a height of 49.5 in a view of scale 1, so the click at
  // (50, 50) below lands on it and the one at (50, 90) is far off.
  line.Append(PolyPt(Point3(10, 49.5f, 0)));
  line.Append(PolyPt(Point3(90, 49.5f, 0)));
  INode* node = ip->CreateObjectNode(spline);
  node->SetName("Target1");
  Open();

  // Pressing the button starts a pick mode, and the viewport clicks that follow go to that mode.
  EXPECT_TRUE(desc.PressRolloutButton(0, kPick));
  ASSERT_NE(ip->GetCurPickMode(), nullptr);
  ip->ViewportMouseEvent(ViewportMouse::kRightDown, IPoint2(50, 50));
  // A right click gives up: the mode ends, and both parameter and caption stay as they were.
  EXPECT_EQ(ip->GetCurPickMode(), nullptr);
  EXPECT_EQ(owner.block->GetINode(kTarget), nullptr);
  EXPECT_EQ(PickCaption(), "Nothing yet");

  EXPECT_TRUE(desc.PressRolloutButton(0, kPick));
  ip->ViewportMouseEvent(ViewportMouse::kLeftDown, IPoint2(50, 90));  // a miss
  // A miss does not end the mode, so the user can try again.
  EXPECT_NE(ip->GetCurPickMode(), nullptr);
  ip->ViewportMouseEvent(ViewportMouse::kLeftDown, IPoint2(50, 50));
  EXPECT_EQ(ip->GetCurPickMode(), nullptr);
  EXPECT_EQ(owner.block->GetINode(kTarget), node);
  // The pick updates the caption by itself; no InvalidateUI is needed, unlike after a write from
  // code.
  EXPECT_EQ(PickCaption(), "Target1");
  ICustButton* b = GetICustButton(GetDlgItem(First(), kPick));
  // The button comes back up once the pick is done.
  EXPECT_FALSE(b->IsChecked());
  ReleaseICustButton(b);
}

}  // namespace
