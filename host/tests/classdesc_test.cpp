/*
 * Checks how class descriptions record edit sessions, keep their parameter block descriptions and
 * build automatic blocks, and how the class registry finds and forgets classes. The fixture joins
 * one description to a block with three rollouts, two of which report to recording procedures.
 * Blocks register themselves with their owner on construction, so the order in which owners and
 * blocks are made and destroyed matters throughout. The registry test uses the shared registry and
 * removes its own module's classes at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/sdk.h"

namespace {

// Records what its rollout is sent.
class RecordingProc : public ParamMap2UserDlgProc {
 public:
  struct Call {
    TimeValue t;
    IParamMap2* map;
    HWND hWnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
  };
  INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override {
    // Keeps the arguments in order of arrival, so a test can also show that no message came.
    calls.push_back({t, map, hWnd, msg, wParam, lParam});
    return 7;
  }
  std::vector<Call> calls;
};

class EditedDesc : public ClassDesc2 {
 public:
  explicit EditedDesc(Class_ID cid = Class_ID(0x99, 0x1)) : cid_(cid) {}
  int IsPublic() override { return TRUE; }
  // A void pointer loses its type, so the object is converted to Animatable first; whoever
  // receives it has to cast back to that same base.
  void* Create(BOOL) override { return static_cast<Animatable*>(new TriObject); }
  const TCHAR* ClassName() override { return "Edited"; }
  SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
  Class_ID ClassID() override { return cid_; }
  const TCHAR* Category() override { return "Tests"; }

 private:
  Class_ID cid_;
};

class ClassDescTest : public ::testing::Test {
 protected:
  // Host state outlives a single test, so each one starts from a reset.
  void SetUp() override { ResetHost(); }

  // Declared before the block that points to it and to the two procedures: members are built in
  // this order and destroyed in reverse, so the block leaves its owner while that still exists.
  EditedDesc desc;
  RecordingProc listProc;
  RecordingProc paramsProc;
  ParamBlockDesc2 block{{.id = 0,
                         .internalName = "parameters",
                         .owner = &desc,
                         .flags = P_AUTO_UI | P_MULTIMAP,
                         .rollouts = {{0, 148, 6, 0, 0, &listProc},
                                      {3, 125, 4, 0, 0, &paramsProc},
                                      {4, 151, 9, 0, 0, nullptr}}}};
  TriObject object;
};

TEST_F(ClassDescTest, EditCallsAreRecordedAndTheEditedObjectKnown) {
  IObjParam* ip = GetIObjParam();
  // Begin and end get different flags, 2 and 3, so the two records can't be mistaken for each
  // other.
  desc.BeginEditParams(ip, &object, 2, nullptr);
  EXPECT_EQ(desc.EditedObject(), &object);
  desc.EndEditParams(ip, &object, 3, nullptr);
  EXPECT_EQ(desc.EditedObject(), nullptr);
  // An assertion, because the indexing below needs both records.
  ASSERT_EQ(desc.EditCalls().size(), 2u);
  EXPECT_TRUE(desc.EditCalls()[0].begin);
  EXPECT_EQ(desc.EditCalls()[0].ip, ip);
  EXPECT_EQ(desc.EditCalls()[0].obj, &object);
  EXPECT_EQ(desc.EditCalls()[0].flags, 2u);
  EXPECT_FALSE(desc.EditCalls()[1].begin);
  EXPECT_EQ(desc.EditCalls()[1].flags, 3u);
}

TEST_F(ClassDescTest, APressNeedsAnEditedObjectWithAnOpenRolloutOfThatMap) {
  IObjParam* ip = GetIObjParam();
  EXPECT_FALSE(desc.PressRolloutButton(3, 253));  // nothing is being edited
  // The class has no module instance: its rollouts are reported and not built.
  desc.BeginEditParams(ip, &object, 0, nullptr);
  // An edited object alone is not enough: without a built rollout for map 3 the press is refused,
  // and the procedure hears nothing.
  EXPECT_FALSE(desc.PressRolloutButton(3, 253));
  desc.EndEditParams(ip, &object, 0, nullptr);
  EXPECT_TRUE(paramsProc.calls.empty());
}

TEST_F(ClassDescTest, BlockDescriptionsRegisterAndLeaveWithTheirOwner) {
  // The one already present is the fixture's block, with ID 0.
  EXPECT_EQ(desc.NumParamBlockDescs(), 1);
  EXPECT_EQ(desc.GetParamBlockDescByID(0), &block);
  EXPECT_EQ(desc.GetParamBlockDescByID(1), nullptr);
  {
    ParamBlockDesc2 second({.id = 1, .internalName = "more", .owner = &desc});
    EXPECT_EQ(desc.NumParamBlockDescs(), 2);
    // This lookup goes by position, unlike GetParamBlockDescByID; here position 1 and ID 1 happen
    // to agree.
    EXPECT_EQ(desc.GetParamBlockDesc(1), &second);
  }
  EXPECT_EQ(desc.NumParamBlockDescs(), 1);

  // An owner that goes first leaves its descriptions ownerless, not dangling.
  auto early = std::make_unique<EditedDesc>();
  auto orphan = std::make_unique<ParamBlockDesc2>(
      ParamBlockSpec{.id = 0, .internalName = "orphan", .owner = early.get()});
  // The owner is destroyed before its block, the reverse of the fixture's order, and the later
  // reset shows that the orphan can still be destroyed.
  early.reset();
  EXPECT_EQ(orphan->OwnerDesc(), nullptr);
  orphan.reset();
}

TEST_F(ClassDescTest, AutomaticBlocksAreMadeOnlyForAutoConstructDescriptions) {
  class Owner : public ReferenceTarget {
   public:
    int NumRefs() override { return 2; }
    RefTargetHandle GetReference(int i) override { return refs[i]; }
    void SetReference(int i, RefTargetHandle r) override { refs[i] = r; }
    RefTargetHandle refs[2] = {nullptr, nullptr};
  };
  // Reference 1 is used rather than 0, so that the test shows refIndex being followed. The
  // fixture's block lacks P_AUTO_CONSTRUCT and must leave reference 0 empty.
  ParamBlockDesc2 automatic(
      {.id = 5,
       .internalName = "auto",
       .owner = &desc,
       .flags = P_AUTO_CONSTRUCT,
       .refIndex = 1,
       .params = {{.id = 0, .internalName = "x", .type = TYPE_INT, .def = 4}}});
  Owner* owner = new Owner;
  desc.MakeAutoParamBlocks(owner);
  EXPECT_EQ(owner->refs[0], nullptr);
  IParamBlock2* pb = dynamic_cast<IParamBlock2*>(owner->refs[1]);
  // Stops here on null, since the next checks go through the pointer.
  ASSERT_NE(pb, nullptr);
  EXPECT_EQ(pb->GetDesc(), &automatic);
  // Nothing has set the parameter, so 4 can only come from its default.
  EXPECT_EQ(pb->GetInt(0), 4);
  owner->DeleteMe();
}

TEST(ClassRegistryTest, FindsClassesByIDsAndForgetsAModulesClasses) {
  ClassRegistry& registry = GetClassRegistry();
  EXPECT_NE(registry.Find(GEOMOBJECT_CLASS_ID, triObjectClassID), nullptr);
  EXPECT_NE(registry.Find(SHAPE_CLASS_ID, splineShapeClassID), nullptr);

  EditedDesc a(Class_ID(0xA1, 0x2));
  // Same superclass and class ID as the first, so the registry must refuse it and keep returning
  // the first.
  EditedDesc twin(Class_ID(0xA1, 0x2));
  HINSTANCE module = reinterpret_cast<HINSTANCE>(0x1234);
  ASSERT_TRUE(registry.Add(&a, module));
  EXPECT_FALSE(registry.Add(&twin, module));
  EXPECT_FALSE(registry.Add(nullptr, module));
  EXPECT_EQ(registry.Find(GEOMOBJECT_CLASS_ID, Class_ID(0xA1, 0x2)), &a);
  // The class ID alone doesn't identify a class; the superclass has to match as well.
  EXPECT_EQ(registry.Find(SHAPE_CLASS_ID, Class_ID(0xA1, 0x2)), nullptr);
  EXPECT_EQ(registry.ModuleOf(&a), module);
  EXPECT_EQ(registry.ModuleClasses(module), std::vector<ClassDesc*>{&a});

  Animatable* made = registry.CreateInstance(GEOMOBJECT_CLASS_ID, Class_ID(0xA1, 0x2), TRUE);
  ASSERT_NE(dynamic_cast<TriObject*>(made), nullptr);
  made->DeleteThis();
  // An ID nobody registered gives null rather than an object.
  EXPECT_EQ(registry.CreateInstance(GEOMOBJECT_CLASS_ID, Class_ID(0xA1, 0x3)), nullptr);

  // The registry holds a pointer to a local description, so the entry has to go before this test
  // returns.
  registry.RemoveModule(module);
  EXPECT_EQ(registry.Find(GEOMOBJECT_CLASS_ID, Class_ID(0xA1, 0x2)), nullptr);
  // Classes outside the module must survive its removal.
  EXPECT_NE(registry.Find(GEOMOBJECT_CLASS_ID, triObjectClassID), nullptr);
}

}  // namespace
