// The progress bar's record and the cancel flag's life within a user command.
#include <gtest/gtest.h>

#include "host/interface.h"

namespace {

// The interface belongs to the host and outlives a test, so records and cancel state are reset on
// both sides.
class Progress : public ::testing::Test {
 protected:
  void SetUp() override { ResetHost(); }
  void TearDown() override { ResetHost(); }
  Interface* ip = GetCOREInterface();
};

DWORD WINAPI CountCalls(LPVOID arg) {
  // The argument is the caller's counter, which must stay alive while the bar may call back.
  ++*static_cast<int*>(arg);
  return 0;
}

TEST_F(Progress, CallsAreRecordedInOrderWithTitlesPercentagesAndSteadyTimes) {
  int calls = 0;
  EXPECT_TRUE(ip->ProgressStart("Surface Building", TRUE, CountCalls, &calls));
  ip->ProgressUpdate(10);
  ip->ProgressUpdate(55, FALSE, "Mesh Distortion Building");
  ip->ProgressEnd();

  EXPECT_EQ(calls, 1);
  std::vector<ProgressRecord> r = ip->ProgressRecords();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].kind, ProgressRecord::kStart);
  EXPECT_EQ(r[0].title, "Surface Building");
  EXPECT_EQ(r[1].kind, ProgressRecord::kUpdate);
  EXPECT_EQ(r[1].percent, 10);
  EXPECT_EQ(r[1].showPercent, TRUE);
  // An update without a title is recorded with an empty one; the title from the start is not
  // repeated.
  EXPECT_EQ(r[1].title, "");
  EXPECT_EQ(r[2].percent, 55);
  EXPECT_EQ(r[2].showPercent, FALSE);
  EXPECT_EQ(r[2].title, "Mesh Distortion Building");
  EXPECT_EQ(r[3].kind, ProgressRecord::kEnd);
  // Equal times are allowed, because two calls can fall within one clock tick.
  for (size_t i = 1; i < r.size(); ++i) EXPECT_LE(r[i - 1].when, r[i].when);
}

TEST_F(Progress, StartWithoutCallbackIsRecorded) {
  EXPECT_TRUE(ip->ProgressStart("Sampling", TRUE, nullptr, nullptr));
  ASSERT_EQ(ip->ProgressRecords().size(), 1u);
  ip->ClearProgressRecords();
  EXPECT_TRUE(ip->ProgressRecords().empty());
}

TEST_F(Progress, CancelAnswersFromTheRequestedPollOn) {
  // Polls are counted from 1: the first two answer no, the third yes, and the answer then holds.
  ip->RequestCancelAtPoll(3);
  EXPECT_FALSE(ip->GetCancel());
  EXPECT_FALSE(ip->GetCancel());
  EXPECT_TRUE(ip->GetCancel());
  EXPECT_TRUE(ip->GetCancel());
  EXPECT_EQ(ip->CancelPolls(), 4);
}

// The flag belongs to the command and not to a bar, so neither ProgressEnd nor a new ProgressStart
// clears it. Work split over several bars thus stops as a whole.
TEST_F(Progress, CancelStaysSetThroughLaterBarsOfTheSameCommand) {
  ip->BeginUserCommand();
  ip->ProgressStart("first", TRUE, nullptr, nullptr);
  ip->RequestCancelAtPoll(1);
  EXPECT_TRUE(ip->GetCancel());
  ip->ProgressEnd();
  ip->ProgressStart("second", TRUE, nullptr, nullptr);
  EXPECT_TRUE(ip->GetCancel());
  ip->ProgressEnd();

  // Only the start of another command makes the answer no again here.
  ip->BeginUserCommand();
  EXPECT_FALSE(ip->GetCancel());
}

TEST_F(Progress, SetCancelIsStickyUntilTheNextCommand) {
  ip->SetCancel(TRUE);
  ip->ProgressStart("a", TRUE, nullptr, nullptr);
  ip->ProgressEnd();
  EXPECT_TRUE(ip->GetCancel());
  ip->BeginUserCommand();
  EXPECT_FALSE(ip->GetCancel());
}

TEST_F(Progress, NextCommandDropsAPendingRequest) {
  ip->RequestCancelAtPoll(2);
  ip->BeginUserCommand();
  // Three polls go past the requested second one, so a request that survived would be seen.
  EXPECT_FALSE(ip->GetCancel());
  EXPECT_FALSE(ip->GetCancel());
  EXPECT_FALSE(ip->GetCancel());
}

}  // namespace
