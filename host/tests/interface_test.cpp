// The host interface: scene, time, pick modes, redraws and reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/interface.h"
#include "host/node.h"

namespace {

// The host is one instance for the whole process, so a scene, time or pick mode left by one test
// would reach the next. The pointer is fetched once and stays good across ResetHost.
class Interfaces : public ::testing::Test {
 protected:
  void SetUp() override { ResetHost(); }
  void TearDown() override { ResetHost(); }
  Interface* ip = GetCOREInterface();
};

// Records the host's calls in one shared log.
class LoggingMode : public PickModeCallback {
 public:
  // Keeps only a pointer to the log, so the vector must outlive the mode.
  LoggingMode(std::string name, std::vector<std::string>* log)
      : name_(std::move(name)), log_(log) {}
  BOOL HitTest(IObjParam*, HWND, ViewExp*, IPoint2, int) override { return FALSE; }
  BOOL Pick(IObjParam*, ViewExp*) override { return FALSE; }
  void EnterMode(IObjParam* ip) override {
    log_->push_back("enter " + name_);
    seen = ip;
  }
  void ExitMode(IObjParam*) override { log_->push_back("exit " + name_); }
  IObjParam* seen = nullptr;

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

TEST_F(Interfaces, TheHostInterfaceIsOneInstanceAndTheEditInterface) {
  EXPECT_EQ(GetCOREInterface(), ip);
  EXPECT_EQ(static_cast<Interface*>(GetIObjParam()), ip);
  ASSERT_NE(ip->GetRootNode(), nullptr);
  EXPECT_TRUE(ip->GetRootNode()->IsRootNode());
}

// A node may be made without an object, which is enough for tests of the scene tree.
TEST_F(Interfaces, CreatedNodesHangUnderTheRootInCreationOrder) {
  INode* a = ip->CreateObjectNode(nullptr);
  INode* b = ip->CreateObjectNode(nullptr);
  INode* root = ip->GetRootNode();
  ASSERT_EQ(root->NumberOfChildren(), 2);
  EXPECT_EQ(root->GetChildNode(0), a);
  EXPECT_EQ(root->GetChildNode(1), b);
  EXPECT_EQ(a->GetParentNode(), root);
}

TEST_F(Interfaces, RootCannotBeDeleted) {
  EXPECT_EQ(ip->DeleteNode(ip->GetRootNode()), 0);
  EXPECT_NE(ip->GetRootNode(), nullptr);
}

// Handles start over after a reset, so the first new node gets the old first handle. A handle kept
// across a reset can therefore name a different node. The lookup has to come before the new node
// is made, or it would find that one.
TEST_F(Interfaces, ResetGivesAFreshScene) {
  INode* a = ip->CreateObjectNode(nullptr);
  ULONG firstHandle = a->GetHandle();
  ip->CreateObjectNode(nullptr);
  ip->SetTime(160);
  ip->RedrawViews(0);
  ip->ProgressStart("x", TRUE, nullptr, nullptr);
  ip->SetCancel(TRUE);

  ResetHost();
  EXPECT_EQ(ip->GetRootNode()->NumberOfChildren(), 0);
  EXPECT_EQ(ip->GetINodeByHandle(firstHandle), nullptr);
  EXPECT_EQ(ip->GetTime(), 0);
  EXPECT_EQ(ip->RedrawCount(), 0);
  EXPECT_TRUE(ip->ProgressRecords().empty());
  EXPECT_FALSE(ip->GetCancel());
  EXPECT_EQ(ip->CreateObjectNode(nullptr)->GetHandle(), firstHandle);
}

// The count goes to 1 with the first call, stays there when the second argument is FALSE, and
// reaches 2 with the direct redraw.
TEST_F(Interfaces, SetTimeRedrawsUnlessToldNot) {
  ip->SetTime(320);
  EXPECT_EQ(ip->GetTime(), 320);
  EXPECT_EQ(ip->RedrawCount(), 1);
  ip->SetTime(0, FALSE);
  EXPECT_EQ(ip->RedrawCount(), 1);
  ip->RedrawViews(ip->GetTime());
  EXPECT_EQ(ip->RedrawCount(), 2);
}

// Setting the mode that is already current still exits and enters it again, which gives the second
// "exit second" and "enter second" pair its place in the log. Clearing when no mode is set logs
// nothing.
TEST_F(Interfaces, PickModeEntersEndsThePreviousOneAndClears) {
  std::vector<std::string> log;
  LoggingMode first("first", &log);
  LoggingMode second("second", &log);
  ip->SetPickMode(&first);
  EXPECT_EQ(ip->GetCurPickMode(), &first);
  EXPECT_EQ(first.seen, GetIObjParam());
  ip->SetPickMode(&second);
  EXPECT_EQ(ip->GetCurPickMode(), &second);
  ip->SetPickMode(&second);
  ip->ClearPickMode();
  EXPECT_EQ(ip->GetCurPickMode(), nullptr);
  ip->ClearPickMode();
  EXPECT_EQ(log, (std::vector<std::string>{"enter first", "exit first", "enter second",
                                           "exit second", "enter second", "exit second"}));
}

}  // namespace
