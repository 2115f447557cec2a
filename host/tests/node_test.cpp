// Nodes: handles, the tree, transforms, the object reference and the world state.
#include <gtest/gtest.h>

#include "host/interface.h"
#include "host/node.h"

namespace {

constexpr Class_ID kCounterClass(0x51510001, 0x1);
constexpr Class_ID kOtherClass(0x51510002, 0x2);

// An object carrying one number, which the modifiers below change.
class Counter : public GeomObject {
 public:
  explicit Counter(int v = 0, bool* destroyed = nullptr) : value(v), destroyed_(destroyed) {}
  // Reports destruction through the caller's flag, which therefore has to outlive the object.
  ~Counter() override {
    if (destroyed_ != nullptr) *destroyed_ = true;
  }
  Class_ID ClassID() override { return kCounterClass; }
  Interval ObjectValidity(TimeValue) override {
    // Counts how often the host asks, which lets tests see how many times the base object was
    // evaluated.
    ++validityAsked;
    return validity;
  }
  RefTargetHandle Clone(RemapDir& remap) override {
    // The copy gets no destroyed flag, so only the original's destruction is reported, and its
    // counters start afresh.
    auto* copy = new Counter(value);
    BaseClone(this, copy, remap);
    return copy;
  }

  int value;
  int validityAsked = 0;
  Interval validity = FOREVER;

 private:
  bool* destroyed_;
};

// Adds a fixed number to a Counter, and records its runs and the node it ran for. The input class
// can be set to one that Counter does not provide, to test the mismatch.
class AddModifier : public WSModifier {
 public:
  explicit AddModifier(int add, Class_ID input = kCounterClass) : add_(add), input_(input) {}
  Class_ID InputType() override { return input_; }
  // Valid for the single time t, so another time needs a new run; NEVER during editing keeps the
  // result from being reused at all.
  Interval LocalValidity(TimeValue t) override { return editing ? NEVER : Interval(t, t); }
  void ModifyObject(TimeValue, ModContext&, ObjectState* os, INode* node) override {
    // The cast relies on the host having matched the object against InputType first.
    static_cast<Counter*>(os->obj)->value += add_;
    lastNode = node;
    ++runs;
  }

  bool editing = false;
  int runs = 0;
  INode* lastNode = nullptr;

 private:
  int add_;
  Class_ID input_;
};

// Holds one target, the way a parameter block holds a picked node.
class SlotHolder : public ReferenceTarget {
 public:
  int NumRefs() override { return 1; }
  RefTargetHandle GetReference(int) override { return ref_; }
  // Just stores the pointer. Tests set the slot through ReplaceReference, so that the host knows
  // about the dependency.
  void SetReference(int, RefTargetHandle r) override { ref_ = r; }
  RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage m) override {
    last = m;
    return REF_SUCCEED;
  }
  // Holders live on the stack in these tests, so the host must not delete them when nothing
  // depends on them any more.
  BOOL CanAutoDelete() override { return FALSE; }
  RefMessage last = 0;

 private:
  RefTargetHandle ref_ = nullptr;
};

class Nodes : public ::testing::Test {
 protected:
  void SetUp() override { ResetHost(); }
  void TearDown() override { ResetHost(); }
  // Fetched when the fixture is constructed, before SetUp resets the host, so the interface
  // pointer has to stay valid across a reset.
  Interface* ip = GetCOREInterface();
};

TEST_F(Nodes, GetNodeHandleMessageWritesTheHoldingNodesHandle) {
  auto* obj = new Counter;
  // An unrelated node comes first, so an answer naming just any node would fail the handle
  // comparison.
  ip->CreateObjectNode(new Counter);
  INode* node = ip->CreateObjectNode(obj);
  ULONG handle = 0;
  // The PartID argument carries the address of the caller's variable, and the node holding the
  // object writes its handle there.
  obj->NotifyDependents(FOREVER, reinterpret_cast<PartID>(&handle), REFMSG_GET_NODE_HANDLE,
                        NOTIFY_ALL, TRUE, nullptr);
  EXPECT_EQ(handle, node->GetHandle());
  EXPECT_NE(handle, 0u);
  EXPECT_EQ(ip->GetINodeByHandle(handle), node);
}

TEST_F(Nodes, GetNodeHandleMessageLeavesTheVariableWhenNoNodeHoldsTheObject) {
  // No node refers to this object, so nobody answers and the initial 0 doubles as "not found".
  Counter loose;
  ULONG handle = 0;
  loose.NotifyDependents(FOREVER, reinterpret_cast<PartID>(&handle), REFMSG_GET_NODE_HANDLE);
  EXPECT_EQ(handle, 0u);
}

TEST_F(Nodes, HandlesAreUniqueAndLookUpTheirNodes) {
  INode* a = ip->CreateObjectNode(nullptr);
  INode* b = ip->CreateObjectNode(nullptr);
  EXPECT_NE(a->GetHandle(), b->GetHandle());
  EXPECT_NE(a->GetHandle(), ip->GetRootNode()->GetHandle());
  EXPECT_EQ(ip->GetINodeByHandle(b->GetHandle()), b);
  EXPECT_EQ(ip->GetINodeByHandle(0xDEADu), nullptr);
}

TEST_F(Nodes, DeletingANodeDropsEveryReferenceToAndFromIt) {
  bool objectDestroyed = false;
  INode* node = ip->CreateObjectNode(new Counter(0, &objectDestroyed));
  // Read beforehand, because the node pointer must not be used once the node is deleted.
  ULONG handle = node->GetHandle();
  SlotHolder picker;
  ASSERT_EQ(picker.ReplaceReference(0, node), REF_SUCCEED);

  ip->DeleteNode(node);
  // Deletion clears the holder's slot as well as notifying it, so no dangling pointer stays
  // behind. The object goes too, as this node was its only holder.
  EXPECT_EQ(picker.GetReference(0), nullptr);
  EXPECT_EQ(picker.last, REFMSG_TARGET_DELETED);
  EXPECT_TRUE(objectDestroyed);
  EXPECT_EQ(ip->GetINodeByHandle(handle), nullptr);
}

TEST_F(Nodes, NodeIsNotDeletedWhenItsLastHolderLetsGo) {
  INode* node = ip->CreateObjectNode(nullptr);
  {
    SlotHolder picker;
    picker.ReplaceReference(0, node);
    // The scene keeps a node alive by itself: unlike an object, it is not destroyed when the last
    // outside reference is dropped.
    picker.ReplaceReference(0, nullptr, TRUE);
  }
  EXPECT_EQ(ip->GetINodeByHandle(node->GetHandle()), node);
}

TEST_F(Nodes, InstancedObjectOutlivesOneOfItsNodes) {
  bool destroyed = false;
  auto* obj = new Counter(0, &destroyed);
  INode* a = ip->CreateObjectNode(obj);
  INode* b = ip->CreateObjectNode(obj);
  ip->DeleteNode(a);
  // Node b still refers to the object, so it goes only with the second node.
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(b->GetObjectRef(), obj);
  ip->DeleteNode(b);
  EXPECT_TRUE(destroyed);
}

TEST_F(Nodes, SetObjectRefDeletesTheObjectItReplaces) {
  bool destroyed = false;
  INode* node = ip->CreateObjectNode(new Counter(0, &destroyed));
  auto* next = new Counter(1);
  // The first Counter loses its only holder here and is destroyed at once.
  node->SetObjectRef(next);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(node->GetObjectRef(), next);
}

TEST_F(Nodes, ObjectTMAppliesTheOffsetBeforeTheNodeTM) {
  INode* node = ip->CreateObjectNode(nullptr);
  // Points are row vectors multiplied from the left, so the left factor acts first: rotate, then
  // move by 10 in x.
  Matrix3 tm = RotateZMatrix(0.5f) * TransMatrix(Point3(10.0f, 0.0f, 0.0f));
  node->SetNodeTM(0, tm);
  node->SetObjOffsetTM(TransMatrix(Point3(0.0f, 2.0f, 0.0f)));
  Point3 p = Point3(1.0f, 0.0f, 0.0f) * node->GetObjectTM(0);
  // The offset turns (1, 0, 0) into (1, 2, 0) before the rotation. Applied last instead, the 2
  // would stay along world y rather than turn with the node.
  Point3 expected = (Point3(1.0f, 2.0f, 0.0f) * RotateZMatrix(0.5f)) + Point3(10.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(p.x, expected.x);
  EXPECT_FLOAT_EQ(p.y, expected.y);
  EXPECT_FLOAT_EQ(p.z, expected.z);
}

TEST_F(Nodes, ChildrenKeepTheirOrderAndMoveUpWhenTheirParentIsDeleted) {
  INode* parent = ip->CreateObjectNode(nullptr);
  INode* c1 = ip->CreateObjectNode(nullptr);
  INode* c2 = ip->CreateObjectNode(nullptr);
  parent->AttachChild(c1);
  parent->AttachChild(c2);
  ASSERT_EQ(parent->NumberOfChildren(), 2);
  EXPECT_EQ(parent->GetChildNode(0), c1);
  EXPECT_EQ(parent->GetChildNode(1), c2);
  EXPECT_EQ(c1->GetParentNode(), parent);

  // Accepting this would form a loop cut off from the root.
  c1->AttachChild(parent);  // a node cannot go under its own child
  EXPECT_EQ(parent->GetParentNode(), ip->GetRootNode());

  ip->DeleteNode(parent);
  INode* root = ip->GetRootNode();
  ASSERT_EQ(root->NumberOfChildren(), 2);
  // The parent was the root's only child, so the two orphans take places 0 and 1 in their old
  // order.
  EXPECT_EQ(root->GetChildNode(0), c1);
  EXPECT_EQ(root->GetChildNode(1), c2);
  EXPECT_EQ(c1->GetParentNode(), root);
}

class WorldState : public Nodes {
 protected:
  void SetUp() override {
    // The reset has to come first, since it would otherwise remove the node created below.
    Nodes::SetUp();
    base = new Counter(1);
    node = ip->CreateObjectNode(base);
  }
  Counter* base = nullptr;
  INode* node = nullptr;
};

TEST_F(WorldState, WithoutModifiersItIsTheEvaluatedObjectItself) {
  ObjectState os = node->EvalWorldState(0);
  // Nothing modifies the object, so no copy is made and the caller receives the node's own object.
  EXPECT_EQ(os.obj, base);
  EXPECT_EQ(base->validityAsked, 1);
}

TEST_F(WorldState, ModifiersApplyInOrderToACopy) {
  auto* add10 = new AddModifier(10);
  auto* add100 = new AddModifier(100);
  ASSERT_TRUE(node->AddWSModifier(add10));
  ASSERT_TRUE(node->AddWSModifier(add100));

  ObjectState os = node->EvalWorldState(5);
  ASSERT_NE(os.obj, nullptr);
  EXPECT_NE(os.obj, base);
  // 1 + 10 + 100: both modifiers work on the same copy, while the base keeps its 1 and is asked
  // for its validity once, not once per modifier.
  EXPECT_EQ(static_cast<Counter*>(os.obj)->value, 111);
  EXPECT_EQ(base->value, 1);
  EXPECT_EQ(base->validityAsked, 1);
  EXPECT_EQ(add10->lastNode, node);
}

TEST_F(WorldState, ModifierWhoseInputTheObjectCannotGiveIsPassedOver) {
  auto* wrong = new AddModifier(10, kOtherClass);
  node->AddWSModifier(wrong);
  ObjectState os = node->EvalWorldState(0);
  // A skipped modifier does not cause a copy either.
  EXPECT_EQ(os.obj, base);
  EXPECT_EQ(wrong->runs, 0);
}

TEST_F(WorldState, ResultIsReusedWithinItsValidityAndRemadeAfterAChange) {
  auto* add = new AddModifier(10);
  node->AddWSModifier(add);
  // The base holds forever and the modifier for time 3 alone, so the cached result covers just
  // time 3.
  Object* first = node->EvalWorldState(3).obj;
  EXPECT_EQ(node->EvalWorldState(3).obj, first);
  EXPECT_EQ(add->runs, 1);

  node->EvalWorldState(4);  // the modifier's result held for time 3 only
  EXPECT_EQ(add->runs, 2);

  base->value = 5;
  // Writing the field tells the node nothing; this message is what drops the cached result, even
  // though the time is still 4. The new value is 5 + 10.
  base->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
  EXPECT_EQ(static_cast<Counter*>(node->EvalWorldState(4).obj)->value, 15);
  EXPECT_EQ(add->runs, 3);
}

TEST_F(WorldState, ModifierBeingEditedIsRunOnEveryEvaluation) {
  auto* add = new AddModifier(10);
  add->editing = true;
  node->AddWSModifier(add);
  node->EvalWorldState(0);
  // Same time, no change sent, and still a second run: the NEVER validity leaves nothing to reuse.
  node->EvalWorldState(0);
  EXPECT_EQ(add->runs, 2);
}

TEST_F(WorldState, DeletingAModifierLeavesTheNodeWithoutIt) {
  auto* add = new AddModifier(10);
  node->AddWSModifier(add);
  node->EvalWorldState(0);
  // The modifier deletes itself, so add must not be used after this; the node lets go of it and
  // evaluates to the plain base again.
  add->DeleteMe();
  EXPECT_EQ(node->GetWSModifier(0), nullptr);
  EXPECT_EQ(node->EvalWorldState(0).obj, base);
}

}  // namespace
