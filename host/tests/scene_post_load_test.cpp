/*
 * Checks that a load copes with an object from the file that is deleted while the load is still
 * running. A Dropper holding a Piece is saved, the host is emptied and the scene is loaded back;
 * the Dropper's Load registers a step that lets go of the Piece. The step has to run after the
 * loader has restored that reference, or the Piece would still be there at the end. The counter
 * shared by all Pieces then shows whether it was deleted exactly once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene.h"
#include "host/sdk.h"

namespace {

constexpr Class_ID kDropperClassID(0x5CE2, 0x1);
constexpr Class_ID kPieceClassID(0x5CE2, 0x2);
HINSTANCE const kTestModule = reinterpret_cast<HINSTANCE>(0x5CE2);

// Back to 0 means each piece was freed once; a second deletion would take it below 0.
int piecesAlive = 0;

// A target that counts how many of it exist, so a second deletion shows.
class Piece : public ReferenceTarget {
 public:
  Piece() { ++piecesAlive; }
  ~Piece() override { --piecesAlive; }
  Class_ID ClassID() override { return kPieceClassID; }
  // Answers with the class kind its descriptor is registered under. The class isn't a Texmap, so
  // it must not be cast to one.
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
};

// A modifier holding one piece, which its post-load step lets go of (as a map drops the maps
// of markers it merges): the piece, an entry of the file, is deleted during the load.
class Dropper : public WSModifier {
 public:
  Class_ID ClassID() override { return kDropperClassID; }
  int NumRefs() override { return 1; }
  RefTargetHandle GetReference(int i) override { return i == 0 ? piece : nullptr; }
  void SetReference(int i, RefTargetHandle r) override {
    // Only stores the pointer. ReplaceReference does the bookkeeping, so go through it to change
    // the piece.
    if (i == 0) piece = r;
  }
  void ModifyObject(TimeValue, ModContext&, ObjectState*, INode*) override {}
  IOResult Load(ILoad* iload) override {
    // Registered only on loading, so the Dropper the test builds keeps its piece until it is
    // saved. The loader gets a pointer to a member, so the Dropper must live until the steps have
    // run.
    iload->RegisterPostLoadCallback(&step);
    return IO_OK;
  }

  class DropStep : public PostLoadCallback {
   public:
    explicit DropStep(Dropper& owner) : owner_(owner) {}
    // TRUE asks for the old target to be deleted once nothing else refers to it, and the Dropper
    // is its only holder.
    void proc(ILoad*) override { owner_.ReplaceReference(0, nullptr, TRUE); }

   private:
    Dropper& owner_;
  };

  RefTargetHandle piece = nullptr;
  // Takes a reference to the Dropper while that is still being built, which is fine because it is
  // only used later, in proc.
  DropStep step{*this};
};

// One descriptor for both classes. The kind and ID given here must match what T itself answers,
// since a saved object is found again by them.
template <typename T, SClass_ID kSuper, const Class_ID& kClass>
class TestDesc : public ClassDesc {
 public:
  int IsPublic() override { return TRUE; }
  void* Create(BOOL) override { return static_cast<Animatable*>(new T); }
  const TCHAR* ClassName() override { return "Test"; }
  SClass_ID SuperClassID() override { return kSuper; }
  Class_ID ClassID() override { return kClass; }
  const TCHAR* Category() override { return ""; }
};

TestDesc<Dropper, WSM_CLASS_ID, kDropperClassID> dropperDesc;
TestDesc<Piece, TEXMAP_CLASS_ID, kPieceClassID> pieceDesc;

class ScenePostLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    GetClassRegistry().Add(&dropperDesc, kTestModule);
    GetClassRegistry().Add(&pieceDesc, kTestModule);
  }
  void TearDown() override {
    ResetHost();
    // Both classes were added under one handle, so one call removes both.
    GetClassRegistry().RemoveModule(kTestModule);
  }
};

TEST_F(ScenePostLoadTest, ATargetAStepReleasesIsDeletedOnceAndTheRestOfTheSceneLoads) {
  Interface* ip = GetCOREInterface();
  // No object is needed; the node only carries the modifier.
  INode* node = ip->CreateObjectNode(nullptr);
  Dropper* dropper = new Dropper;
  ASSERT_EQ(dropper->ReplaceReference(0, new Piece), REF_SUCCEED);
  ASSERT_TRUE(node->AddWSModifier(dropper));
  MemorySave save;
  ASSERT_EQ(SaveScene(ip, &save), IO_OK);
  ResetHost();
  // The first scene must be fully gone, so the count after the load speaks only of the loaded
  // piece.
  ASSERT_EQ(piecesAlive, 0);

  MemoryLoad load(save.Bytes());
  std::string error;
  ASSERT_EQ(LoadScene(ip, &load, &error), IO_OK) << error;
  EXPECT_EQ(piecesAlive, 0);
  ASSERT_EQ(ip->GetRootNode()->NumberOfChildren(), 1);
  INode* loaded = ip->GetRootNode()->GetChildNode(0);
  // Only the piece goes: the modifier that released it stays on its node, with an empty reference.
  ASSERT_EQ(loaded->NumWSModifiers(), 1);
  Dropper* loadedDropper = dynamic_cast<Dropper*>(loaded->GetWSModifier(0));
  ASSERT_NE(loadedDropper, nullptr);
  EXPECT_EQ(loadedDropper->piece, nullptr);
}

}  // namespace
