// Edit commands, object creation with the mouse, and the pick driver behind the viewport.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sdk.h"

namespace {

// Null except between SetUp and TearDown, when it points at the fixture's log. Log drops what it
// is given while this is null, so a host call that arrives outside a test writes to no dead
// vector.
std::vector<std::string>* gLog = nullptr;

void Log(const std::string& s) {
  if (gLog != nullptr) gLog->push_back(s);
}

// Moves the node to where each point is entered; stops on the answer table's word.
class ScriptedCallBack : public CreateMouseCallBack {
 public:
  // The matrix is rewritten on each call, moves included, so the node's place comes from the last
  // call made. Only the x of the point goes into the log. The stop answer is given for MOUSE_POINT
  // at stopAt alone: with stopAt 1, the press of point 0 and the moves answer CREATE_CONTINUE, and
  // the press of point 1 ends the creation.
  int proc(ViewExp* /*vpt*/, int msg, int point, int /*flags*/, IPoint2 m, Matrix3& mat) override {
    Log("proc " + std::to_string(msg) + " " + std::to_string(point) + " " + std::to_string(m.x));
    mat.SetTrans(Point3(static_cast<float>(m.x), static_cast<float>(m.y), 0.0f));
    if (msg == MOUSE_POINT && point == stopAt) return stopAnswer;
    return CREATE_CONTINUE;
  }
  int stopAt = 1;
  int stopAnswer = CREATE_STOP;
};

// One instance serves all EditedThing objects, so a stopAnswer changed in one test would reach the
// next if SetUp did not assign a fresh value.
ScriptedCallBack gCallBack;

class EditedThing : public TriObject {
 public:
  // The flags are logged as a number and the neighbour only as present or absent, so "begin b 0
  // after" means flags 0 with a previous object being closed.
  void BeginEditParams(IObjParam*, ULONG flags, Animatable* prev) override {
    Log("begin " + name + " " + std::to_string(flags) + (prev != nullptr ? " after" : ""));
  }
  void EndEditParams(IObjParam*, ULONG, Animatable* next) override {
    Log("end " + name + (next != nullptr ? " before" : ""));
  }
  CreateMouseCallBack* GetCreateMouseCallBack() override {
    return withCallBack ? &gCallBack : nullptr;
  }
  void InitNodeName(TSTR& s) override { s = "Thing"; }
  std::string name = "thing";
  bool withCallBack = true;
};

class ThingDesc : public ClassDesc {
 public:
  int IsPublic() override { return TRUE; }
  // The cast to Animatable* comes before the pointer turns into void*. A void* keeps no type, so
  // the receiver can only cast back to the exact base that was put in. withCallBack is copied
  // here, so a test must set it on the descriptor before the object is made.
  void* Create(BOOL) override {
    auto* thing = new EditedThing;
    thing->withCallBack = withCallBack;
    return static_cast<Animatable*>(thing);
  }
  const TCHAR* ClassName() override { return "Thing"; }
  SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
  Class_ID ClassID() override { return Class_ID(0x7E57, 0x1); }
  const TCHAR* Category() override { return "Tests"; }
  bool withCallBack = true;
};

class LoggingPick : public PickModeCallback {
 public:
  // The x coordinate picks the outcome: 4 misses and 11 hits, with 10 as the first hit.
  BOOL HitTest(IObjParam*, HWND, ViewExp*, IPoint2 m, int) override {
    Log("hit " + std::to_string(m.x));
    return m.x >= 10 ? TRUE : FALSE;
  }
  BOOL Pick(IObjParam*, ViewExp*) override {
    Log("pick");
    return pickEnds;
  }
  BOOL RightClick(IObjParam*, ViewExp*) override {
    Log("right");
    return TRUE;
  }
  void ExitMode(IObjParam*) override { Log("exit"); }
  BOOL pickEnds = TRUE;
};

class Creation : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    gLog = &log;
    gCallBack = ScriptedCallBack();
  }
  // Ending the edit and resetting the host can still call Log, so gLog is cleared last.
  void TearDown() override {
    ip->EndEditing();
    ResetHost();
    gLog = nullptr;
  }

  Interface* ip = GetCOREInterface();
  ThingDesc desc;
  std::vector<std::string> log;
};

// Opening b first leaves the pick mode, then ends a with b as its successor, then begins b with a
// as its predecessor. The log fixes that order.
TEST_F(Creation, StartingAnEditEndsTheCurrentOneAndAnyPickMode) {
  auto* a = new EditedThing;
  a->name = "a";
  auto* b = new EditedThing;
  b->name = "b";
  INode* na = ip->CreateObjectNode(a);
  INode* nb = ip->CreateObjectNode(b);
  LoggingPick pick;
  EXPECT_TRUE(ip->EditObjectOf(na));
  ip->SetPickMode(&pick);
  EXPECT_TRUE(ip->EditObjectOf(nb));
  EXPECT_EQ(ip->GetCurPickMode(), nullptr);
  EXPECT_EQ(ip->EditedAnimatable(), b);
  // The node has no modifier, so this is refused and b's edit stays open: the log has nothing
  // between "begin b 0 after" and "end b".
  EXPECT_FALSE(ip->EditModifierOf(nb, 0));
  ip->EndEditing();
  EXPECT_EQ(ip->EditedAnimatable(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"begin a 0", "exit", "end a before", "begin b 0 after",
                                           "end b"}));
}

// Each click reaches proc as a move and then a press. The move before the first press comes as
// message 6, the one after it as message 2. The node ends at (30, 40, 0), which the last press
// wrote. Creation begins the edit with flags 1, where EditObjectOf uses 0.
TEST_F(Creation, TheMouseDrivesTheCallBackUntilItStopsAndItsMatrixPlacesTheNode) {
  INode* node = ip->CreateWithClicks(&desc, {IPoint2(10, 20), IPoint2(30, 40)});
  ASSERT_NE(node, nullptr);
  EXPECT_STREQ(node->GetName(), "Thing1");
  EXPECT_EQ(node->GetNodeTM(0).GetTrans(), Point3(30, 40, 0));
  EXPECT_EQ(ip->CreatingNode(), nullptr);
  EXPECT_NE(ip->EditedAnimatable(), nullptr);  // the rollouts stay open
  EXPECT_EQ(log, (std::vector<std::string>{"begin thing 1", "proc 6 0 10", "proc 1 0 10",
                                           "proc 2 1 30", "proc 1 1 30"}));
}

TEST_F(Creation, AnAbortAnswerOrARightClickDeletesTheNodeAndEndsTheEditing) {
  gCallBack.stopAnswer = CREATE_ABORT;
  EXPECT_EQ(ip->CreateWithClicks(&desc, {IPoint2(10, 20), IPoint2(30, 40)}), nullptr);
  EXPECT_EQ(ip->GetRootNode()->NumberOfChildren(), 0);
  EXPECT_EQ(ip->EditedAnimatable(), nullptr);

  // A right press sends message 0, for which proc answers CREATE_CONTINUE, and the creation is
  // ended all the same. "end thing" carries no " before" because no other object follows.
  log.clear();
  ASSERT_NE(ip->BeginCreation(&desc), nullptr);
  ip->ViewportMouseEvent(ViewportMouse::kRightDown, IPoint2(5, 5));
  EXPECT_EQ(ip->CreatingNode(), nullptr);
  EXPECT_EQ(ip->GetRootNode()->NumberOfChildren(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"begin thing 1", "proc 0 0 5", "end thing"}));
}

// The log equals that of CreateWithClicks for the same points. Releasing the button adds no proc
// call, as each click leaves one press line.
TEST_F(Creation, TheViewportWindowTakesTheSimulatorsMouse) {
  HWND viewport = ip->GetActiveViewExp()->GetHWnd();
  ASSERT_NE(viewport, nullptr);
  ASSERT_NE(ip->BeginCreation(&desc), nullptr);
  Win32MouseMove(viewport, 10, 20);
  Win32Click(viewport, 10, 20);
  Win32MouseMove(viewport, 30, 40);
  Win32Click(viewport, 30, 40);
  EXPECT_EQ(ip->CreatingNode(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"begin thing 1", "proc 6 0 10", "proc 1 0 10",
                                           "proc 2 1 30", "proc 1 1 30"}));
}

// With a null callback the click at (10, 20) has no effect on the matrix, so the node stays at the
// origin.
TEST_F(Creation, AnObjectWithoutACallBackIsCreatedAtTheIdentity) {
  desc.withCallBack = false;
  INode* node = ip->CreateWithClicks(&desc, {IPoint2(10, 20)});
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetNodeTM(0).GetTrans(), Point3(0, 0, 0));
}

// A move only hit tests. A left press hit tests and calls Pick on a hit, and the mode lasts until
// Pick answers TRUE. A right press skips the hit test, and its TRUE answer ends the mode.
TEST_F(Creation, ThePickDriverHitTestsPicksAndEndsTheModeOnItsAnswers) {
  LoggingPick pick;
  ip->SetPickMode(&pick);
  ip->ViewportMouseEvent(ViewportMouse::kMove, IPoint2(3, 0));
  ip->ViewportMouseEvent(ViewportMouse::kLeftDown, IPoint2(4, 0));  // a miss: no pick
  pick.pickEnds = FALSE;
  ip->ViewportMouseEvent(ViewportMouse::kLeftDown, IPoint2(11, 0));
  EXPECT_EQ(ip->GetCurPickMode(), &pick);
  pick.pickEnds = TRUE;
  ip->ViewportMouseEvent(ViewportMouse::kLeftDown, IPoint2(12, 0));
  EXPECT_EQ(ip->GetCurPickMode(), nullptr);
  ip->SetPickMode(&pick);
  ip->ViewportMouseEvent(ViewportMouse::kRightDown, IPoint2(1, 0));
  EXPECT_EQ(ip->GetCurPickMode(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"hit 3", "hit 4", "hit 11", "pick", "hit 12", "pick",
                                           "exit", "right", "exit"}));
}

}  // namespace
