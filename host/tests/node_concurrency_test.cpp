// World-state evaluation and cancel polls from several threads at once, as render threads do.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "host/interface.h"
#include "host/node.h"

namespace {

constexpr Class_ID kValueClass(0x52520001, 0x1);

class Value : public GeomObject {
 public:
  explicit Value(int v) : value(v) {}
  Class_ID ClassID() override { return kValueClass; }
  // A world-space modifier changes a copy made through this, so the node's own object keeps its
  // 21.
  RefTargetHandle Clone(RemapDir& remap) override {
    auto* copy = new Value(value);
    BaseClone(this, copy, remap);
    return copy;
  }
  int value;
};

// Doubles in place, which makes a repeated run visible: 21 gives 42 once, but 84 if two threads
// both modified the same copy.
class Double : public WSModifier {
 public:
  Class_ID InputType() override { return kValueClass; }
  void ModifyObject(TimeValue, ModContext&, ObjectState* os, INode*) override {
    static_cast<Value*>(os->obj)->value *= 2;
  }
};

constexpr int kThreads = 4;
constexpr int kRounds = 200;

TEST(NodeConcurrency, EvaluationsAtOnceShareOneWorldState) {
  // The host state is global, so each test resets it before and after, leaving no nodes or poll
  // counts to the next.
  ResetHost();
  INode* node = GetCOREInterface()->CreateObjectNode(new Value(21));
  node->AddWSModifier(new Double);
  std::vector<std::thread> threads;
  // Sized in advance, with one slot per thread, so the threads write without a lock; the joins
  // below make the writes visible to this thread.
  std::vector<Object*> seen(kThreads, nullptr);
  std::atomic<int> wrong{0};
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      for (int r = 0; r < kRounds; ++r) {
        Object* obj = node->EvalWorldState(0).obj;
        if (static_cast<Value*>(obj)->value != 42) ++wrong;
        seen[static_cast<size_t>(i)] = obj;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
  // Equal pointers, not just equal values, prove that the threads were handed one cached result.
  for (Object* obj : seen) EXPECT_EQ(obj, seen[0]);
  ResetHost();
}

TEST(NodeConcurrency, CancelPollsFromSeveralThreadsAreAllCounted) {
  ResetHost();
  Interface* ip = GetCOREInterface();
  // Sets the cancel at poll 4 * 200 = 800, the exact number the threads make together. A lost
  // increment would leave the count short.
  ip->RequestCancelAtPoll(kThreads * kRounds);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([ip] {
      for (int r = 0; r < kRounds; ++r) ip->GetCancel();
    });
  }
  for (std::thread& t : threads) t.join();
  // Read before the next GetCancel, because that call is itself a poll and would raise the count.
  EXPECT_EQ(ip->CancelPolls(), kThreads * kRounds);
  EXPECT_TRUE(ip->GetCancel());
  ResetHost();
}

}  // namespace
