// References: dependents, cycles, deletion and notification.
#include <gtest/gtest.h>

#include <vector>

#include "host/animatable.h"

namespace {

constexpr SClass_ID kHolderClass = 0x7777;

// A target with a fixed number of slots that remembers what it was told.
class Holder : public ReferenceTarget {
 public:
  // Slots start out null. The flag is not owned and may be null; the destructor writes through it,
  // so it must outlive the holder.
  explicit Holder(int slots = 2, bool* destroyed = nullptr)
      : slots_(static_cast<size_t>(slots), nullptr), destroyed_(destroyed) {}
  ~Holder() override {
    if (destroyed_ != nullptr) *destroyed_ = true;
  }

  SClass_ID SuperClassID() override { return super_; }
  int NumRefs() override { return static_cast<int>(slots_.size()); }
  RefTargetHandle GetReference(int i) override { return slots_[static_cast<size_t>(i)]; }
  // Writes the slot and nothing else: the target is not told, so a test that needs the holder
  // recorded goes through ReplaceReference. The index is unchecked and must lie in 0 to NumRefs()
  // - 1.
  void SetReference(int i, RefTargetHandle r) override { slots_[static_cast<size_t>(i)] = r; }
  RefResult NotifyRefChanged(Interval, RefTargetHandle h, PartID&, RefMessage m) override {
    heard.push_back({m, h});
    return answer;
  }
  RefTargetHandle Clone(RemapDir& remap) override {
    // The copy gets as many slots as the original, and each target passes through the same remap,
    // so two slots on one target end up on one copy. The log, the answer, the super class and the
    // destroyed flag are not carried over.
    auto* copy = new Holder(NumRefs());
    for (int i = 0; i < NumRefs(); ++i) copy->ReplaceReference(i, remap.CloneRef(GetReference(i)));
    BaseClone(this, copy, remap);
    return copy;
  }

  struct Heard {
    RefMessage message;
    // May point to a target that is already gone, so compare it but do not dereference it.
    RefTargetHandle target;
  };
  std::vector<Heard> heard;
  RefResult answer = REF_SUCCEED;
  SClass_ID super_ = kHolderClass;

 private:
  std::vector<RefTargetHandle> slots_;
  bool* destroyed_;
};

// A holder on the stack: never deleted by the host.
class Pinned : public Holder {
 public:
  using Holder::Holder;
  BOOL CanAutoDelete() override { return FALSE; }
};

TEST(References, ReplaceReferenceRecordsTheHolderAsDependent) {
  auto* a = new Holder;
  auto* t = new Holder;
  ASSERT_EQ(a->ReplaceReference(1, t), REF_SUCCEED);
  EXPECT_EQ(a->GetReference(1), t);
  ASSERT_EQ(t->Dependents().size(), 1u);
  EXPECT_EQ(t->Dependents()[0], a);
  EXPECT_TRUE(a->DependsOn(t));
  a->DeleteMe();  // t, held by a alone, goes with it
}

TEST(References, ReferenceOutsideTheSlotsIsRefused) {
  Pinned a(1);
  Pinned t(1);
  EXPECT_EQ(a.ReplaceReference(1, &t), REF_FAIL);
  EXPECT_EQ(a.ReplaceReference(-1, &t), REF_FAIL);
  EXPECT_FALSE(t.HasDependents());
}

// A graph to build and the reference that would close a loop in it. ThroughAThird lets 0 hold 1
// and 1 hold 2, then has 2 reach for 0.
struct CycleCase {
  const char* name;
  std::vector<std::pair<int, int>> existing;  // holder index -> target index
  std::pair<int, int> closing;
};

class CycleRefused : public ::testing::TestWithParam<CycleCase> {};

TEST_P(CycleRefused, ReferenceClosingACycleFailsAndChangesNothing) {
  const CycleCase& c = GetParam();
  Pinned nodes[3]{Pinned(3), Pinned(3), Pinned(3)};
  Pinned* h[3]{&nodes[0], &nodes[1], &nodes[2]};
  // The target's index doubles as the slot number, so references from one holder to different
  // targets take different slots. Slot 2 of the closing holder must stay free, because the refused
  // reference goes there and the slot is expected to be null afterwards.
  for (auto [from, to] : c.existing) ASSERT_EQ(h[from]->ReplaceReference(to, h[to]), REF_SUCCEED);
  Pinned* from = h[c.closing.first];
  Pinned* to = h[c.closing.second];
  size_t dependentsBefore = to->Dependents().size();

  EXPECT_EQ(from->ReplaceReference(2, to), REF_FAIL);
  EXPECT_EQ(from->GetReference(2), nullptr);
  EXPECT_EQ(to->Dependents().size(), dependentsBefore);
}

INSTANTIATE_TEST_SUITE_P(References, CycleRefused,
                         ::testing::Values(CycleCase{"Self", {}, {0, 0}},
                                           CycleCase{"Direct", {{0, 1}}, {1, 0}},
                                           CycleCase{"ThroughAThird", {{0, 1}, {1, 2}}, {2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two paths lead from a to shared, one direct and one through b, but none leads back, so this must
// not be mistaken for a cycle.
TEST(References, SharedTargetWithoutCycleIsAccepted) {
  Pinned a(3), b(3), shared(1);
  EXPECT_EQ(a.ReplaceReference(0, &b), REF_SUCCEED);
  EXPECT_EQ(a.ReplaceReference(1, &shared), REF_SUCCEED);
  EXPECT_EQ(b.ReplaceReference(0, &shared), REF_SUCCEED);
  EXPECT_EQ(shared.Dependents().size(), 2u);
}

TEST(References, DeletingATargetTellsItsHoldersAndClearsTheirSlots) {
  Holder a(2), b(1);
  auto* t = new Holder(1);
  a.ReplaceReference(0, t);
  a.ReplaceReference(1, t);
  b.ReplaceReference(0, t);
  t->DeleteMe();
  EXPECT_EQ(a.GetReference(0), nullptr);
  EXPECT_EQ(a.GetReference(1), nullptr);
  EXPECT_EQ(b.GetReference(0), nullptr);
  ASSERT_FALSE(b.heard.empty());
  EXPECT_EQ(b.heard.back().message, REFMSG_TARGET_DELETED);
  EXPECT_EQ(b.heard.back().target, t);
}

TEST(References, DeleteThisAloneAlsoClearsHoldersSlots) {
  Holder a(1);
  auto* t = new Holder(1);
  a.ReplaceReference(0, t);
  // No DeleteMe comes first here, so destroying the target has to clear the slot by itself. The
  // slot count stays 1: the slot is emptied, not removed.
  t->DeleteThis();
  EXPECT_EQ(a.GetReference(0), nullptr);
  EXPECT_EQ(a.NumRefs(), 1);
}

TEST(References, DeletingAHolderDeletesTargetsItAloneHeld) {
  bool ownDestroyed = false;
  bool sharedDestroyed = false;
  auto* holder = new Holder(2);
  auto* own = new Holder(1, &ownDestroyed);
  auto* shared = new Holder(1, &sharedDestroyed);
  Holder other(1);
  holder->ReplaceReference(0, own);
  holder->ReplaceReference(1, shared);
  other.ReplaceReference(0, shared);

  holder->DeleteMe();
  EXPECT_TRUE(ownDestroyed);
  EXPECT_FALSE(sharedDestroyed);
  ASSERT_EQ(shared->Dependents().size(), 1u);
  EXPECT_EQ(shared->Dependents()[0], &other);
  other.DeleteAllRefs();
  EXPECT_TRUE(sharedDestroyed);
}

TEST(References, HolderWhoseSlotIsClearedInItsDestructorStillLetsGo) {
  bool destroyed = false;
  auto* t = new Holder(1, &destroyed);
  {
    Holder a(1);
    a.ReplaceReference(0, t);
    // The slot no longer leads to t, yet t still lists a as a dependent. Leaving the scope must
    // undo that record as well, and t, then without holders, is deleted.
    a.SetReference(0, nullptr);  // as a destructor does before the bases run
  }
  EXPECT_TRUE(destroyed);
}

TEST(References, ReplaceReferenceDeletesTheOldTargetOnlyWhenAsked) {
  bool firstDestroyed = false;
  bool secondDestroyed = false;
  Holder a(1);
  auto* first = new Holder(1, &firstDestroyed);
  auto* second = new Holder(1, &secondDestroyed);
  auto* third = new Holder(1);
  a.ReplaceReference(0, first);
  // TRUE deletes the old target, which loses its last holder here. With FALSE further down, second
  // survives without dependents and has to be deleted by hand.
  a.ReplaceReference(0, second, TRUE);
  EXPECT_TRUE(firstDestroyed);
  a.ReplaceReference(0, third, FALSE);
  EXPECT_FALSE(secondDestroyed);
  EXPECT_FALSE(second->HasDependents());
  second->DeleteThis();
  a.DeleteAllRefs();
}

class Notification : public ::testing::Test {
 protected:
  // source <- middle <- top: top holds middle, middle holds source.
  void SetUp() override {
    middle.ReplaceReference(0, &source);
    top.ReplaceReference(0, &middle);
  }
  // Members are destroyed in reverse order, so top and middle go before what they hold. They are
  // Pinned because the host would otherwise delete a member once its last holder lets go.
  Pinned source{1}, middle{1}, top{1};
};

TEST_F(Notification, ChangePropagatesUpTheChain) {
  source.NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
  ASSERT_EQ(middle.heard.size(), 1u);
  EXPECT_EQ(middle.heard[0].message, REFMSG_CHANGE);
  EXPECT_EQ(middle.heard[0].target, &source);
  ASSERT_EQ(top.heard.size(), 1u);
  // top is told about middle, the target it holds, not about source where the change began.
  EXPECT_EQ(top.heard[0].target, &middle);
}

TEST_F(Notification, WithoutPropagateOnlyDirectDependentsHear) {
  source.NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE, NOTIFY_ALL, FALSE);
  EXPECT_EQ(middle.heard.size(), 1u);
  EXPECT_TRUE(top.heard.empty());
}

TEST_F(Notification, RefStopEndsPropagation) {
  middle.answer = REF_STOP;
  source.NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
  EXPECT_EQ(middle.heard.size(), 1u);
  EXPECT_TRUE(top.heard.empty());
}

TEST_F(Notification, SuperClassFilterSkipsOtherClassesAndWhatLiesBeyondThem) {
  // top still has the wanted class, but it is reached through middle alone, so filtering out
  // middle silences both.
  middle.super_ = 0x1234;
  source.NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE, kHolderClass);
  EXPECT_TRUE(middle.heard.empty());
  EXPECT_TRUE(top.heard.empty());
}

TEST_F(Notification, HolderOfTwoSlotsHearsOnce) {
  Pinned twice(2);
  twice.ReplaceReference(0, &source);
  twice.ReplaceReference(1, &source);
  source.NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
  EXPECT_EQ(twice.heard.size(), 1u);
}

TEST(Cloning, SharedTargetIsClonedOnceAndMapped) {
  auto* shared = new Holder(1);
  auto* original = new Holder(2);
  original->ReplaceReference(0, shared);
  original->ReplaceReference(1, shared);
  RemapDir remap;
  auto* copy = static_cast<Holder*>(remap.CloneRef(original));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetReference(0), shared);
  EXPECT_EQ(copy->GetReference(0), copy->GetReference(1));
  EXPECT_EQ(remap.FindMapping(original), copy);
  EXPECT_EQ(remap.FindMapping(shared), copy->GetReference(0));
  // Asking again for a target already in the map gives back its copy instead of making another.
  EXPECT_EQ(remap.CloneRef(original), copy);
  copy->DeleteMe();
  original->DeleteMe();
}

}  // namespace
