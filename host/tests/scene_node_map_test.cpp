// A node's texture map: a reference of the node, shared by nodes, gone with its last holder, and
// through a scene save and load back on its nodes, never taken for a world-space modifier.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/scene.h"
#include "host/sdk.h"

namespace {

constexpr Class_ID kFlattenClassID(0x5CE4, 0x1);
HINSTANCE const kTestModule = reinterpret_cast<HINSTANCE>(0x5CE4);

// Does nothing to the object. It serves to occupy a modifier slot on a node, so that the tests can
// tell that slot from the map's.
class Flatten : public WSModifier {
 public:
  Class_ID ClassID() override { return kFlattenClassID; }
  RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage) override {
    return REF_SUCCEED;
  }
  void ModifyObject(TimeValue, ModContext&, ObjectState*, INode*) override {}
};

class FlattenDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return TRUE; }
  void* Create(BOOL) override { return static_cast<Animatable*>(new Flatten); }
  const TCHAR* ClassName() override { return "Flatten"; }
  SClass_ID SuperClassID() override { return WSM_CLASS_ID; }
  Class_ID ClassID() override { return kFlattenClassID; }
  const TCHAR* Category() override { return ""; }
};

FlattenDesc flattenDesc;

// Says when it is freed.
class WatchedMap : public ConstantTexmap {
 public:
  explicit WatchedMap(bool* freed) : ConstantTexmap(AColor(1, 1, 1, 1)), freed_(freed) {}
  ~WatchedMap() override { *freed_ = true; }

 private:
  // Not owned: it points at a local of the test, which has to outlive the map because the
  // destructor writes through it.
  bool* freed_;
};

class SceneNodeMapTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    ip = GetCOREInterface();
    GetClassRegistry().Add(&flattenDesc, kTestModule);
  }
  void TearDown() override {
    ResetHost();
    GetClassRegistry().RemoveModule(kTestModule);
  }

  INode* Node(const char* name, Object* obj) {
    INode* node = ip->CreateObjectNode(obj);
    node->SetName(name);
    return node;
  }

  // Each call makes a new object, so nodes in these tests share a map and nothing else.
  static TriObject* Triangle() {
    TriObject* tri = CreateNewTriObject();
    tri->mesh.setNumVerts(3);
    tri->mesh.setVert(1, Point3(1, 0, 0));
    tri->mesh.setVert(2, Point3(0, 1, 0));
    tri->mesh.setNumFaces(1);
    tri->mesh.faces[0].setVerts(0, 1, 2);
    return tri;
  }

  std::vector<BYTE> Save() {
    MemorySave save;
    EXPECT_EQ(SaveScene(ip, &save), IO_OK);
    return save.Bytes();
  }

  // Goes by position, which relies on loaded nodes standing under the root in the order in which
  // they were created.
  INode* Loaded(int i) { return ip->GetRootNode()->GetChildNode(i); }

  Interface* ip = nullptr;
};

TEST_F(SceneNodeMapTest, EachNodeGetsItsMapBackAndASharedMapStaysShared) {
  // The two maps differ in colour and in alpha, so maps given back to the wrong nodes would be
  // noticed.
  auto* red = new ConstantTexmap(AColor(1, 0, 0, 1));
  auto* green = new ConstantTexmap(AColor(0, 1, 0, 0.5f));
  Node("a", Triangle())->SetTexmap(red);
  Node("b", Triangle())->SetTexmap(green);
  Node("c", Triangle())->SetTexmap(red);
  // Has no map, so that an empty slot goes through the file as well.
  Node("d", Triangle());
  const std::vector<BYTE> bytes = Save();
  ResetHost();

  MemoryLoad load(bytes);
  std::string error;
  ASSERT_EQ(LoadScene(ip, &load, &error), IO_OK) << error;
  ASSERT_EQ(ip->GetRootNode()->NumberOfChildren(), 4);
  auto* a = dynamic_cast<ConstantTexmap*>(Loaded(0)->GetTexmap());
  auto* b = dynamic_cast<ConstantTexmap*>(Loaded(1)->GetTexmap());
  ASSERT_TRUE(a != nullptr && b != nullptr);
  EXPECT_EQ(a->GetColor(), AColor(1, 0, 0, 1));
  EXPECT_EQ(b->GetColor(), AColor(0, 1, 0, 0.5f));
  // Compares pointers: the first and third node must hold one map again, not two with the same
  // colour.
  EXPECT_EQ(Loaded(2)->GetTexmap(), a);
  EXPECT_EQ(Loaded(3)->GetTexmap(), nullptr);
  // The map is saved among the node's references next to the modifiers, so a misread slot would
  // show up here as a modifier.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Loaded(i)->NumWSModifiers(), 0) << i;
}

// A node with a modifier and a map keeps both apart.
TEST_F(SceneNodeMapTest, AMapBesideAModifierIsNeitherLostNorTakenForAModifier) {
  INode* node = Node("m", Triangle());
  ASSERT_TRUE(node->AddWSModifier(new Flatten));
  node->SetTexmap(new ConstantTexmap(AColor(0, 0, 1, 1)));
  const std::vector<BYTE> bytes = Save();
  ResetHost();

  MemoryLoad load(bytes);
  std::string error;
  ASSERT_EQ(LoadScene(ip, &load, &error), IO_OK) << error;
  ASSERT_EQ(Loaded(0)->NumWSModifiers(), 1);
  EXPECT_NE(dynamic_cast<Flatten*>(Loaded(0)->GetWSModifier(0)), nullptr);
  ASSERT_NE(dynamic_cast<ConstantTexmap*>(Loaded(0)->GetTexmap()), nullptr);
}

TEST_F(SceneNodeMapTest, DeletingTheNodeFreesAMapItAloneHeld) {
  bool freed = false;
  INode* node = Node("a", Triangle());
  node->SetTexmap(new WatchedMap(&freed));
  // The node is the map's last holder, so the map has to go before this call returns, not at the
  // host reset in TearDown.
  ip->DeleteNode(node, FALSE);
  EXPECT_TRUE(freed);
}

TEST_F(SceneNodeMapTest, ReplacingTheMapFreesTheOldOneItAloneHeld) {
  bool freed = false;
  INode* node = Node("a", Triangle());
  node->SetTexmap(new WatchedMap(&freed));
  // Setting null drops the reference like any other replacement, and the slot is empty afterwards.
  node->SetTexmap(nullptr);
  EXPECT_TRUE(freed);
  EXPECT_EQ(node->GetTexmap(), nullptr);
}

TEST_F(SceneNodeMapTest, AMapSharedByTwoNodesSurvivesDeletingOne) {
  bool freed = false;
  auto* map = new WatchedMap(&freed);
  INode* a = Node("a", Triangle());
  INode* b = Node("b", Triangle());
  a->SetTexmap(map);
  b->SetTexmap(map);
  // b still refers to the map here, so its destructor must wait for the second DeleteNode.
  ip->DeleteNode(a, FALSE);
  EXPECT_FALSE(freed);
  EXPECT_EQ(b->GetTexmap(), map);
  ip->DeleteNode(b, FALSE);
  EXPECT_TRUE(freed);
}

TEST_F(SceneNodeMapTest, DeletingTheMapClearsEveryNodeHoldingIt) {
  bool freed = false;
  auto* map = new WatchedMap(&freed);
  INode* a = Node("a", Triangle());
  INode* b = Node("b", Triangle());
  a->SetTexmap(map);
  b->SetTexmap(map);
  // Switched on so that the check below can prove that it goes off again with the map, not just
  // that it was never set.
  b->ShowTexmapInViewport(TRUE);
  // DeleteMe frees the map although two nodes still hold it, so both have to clear their slots; a
  // pointer left behind would dangle.
  map->DeleteMe();
  EXPECT_TRUE(freed);
  EXPECT_EQ(a->GetTexmap(), nullptr);
  EXPECT_EQ(b->GetTexmap(), nullptr);
  EXPECT_FALSE(b->TexmapShownInViewport());
  EXPECT_EQ(a->GetObjectRef()->SuperClassID(), GEOMOBJECT_CLASS_ID);  // the object stays
}

// The map's slot follows the modifiers: adding one after the map keeps both.
TEST_F(SceneNodeMapTest, AModifierAddedAfterTheMapLeavesTheMapInPlace) {
  auto* map = new ConstantTexmap(AColor(0, 0, 1, 1));
  INode* node = Node("m", Triangle());
  node->SetTexmap(map);
  auto* mod = new Flatten;
  ASSERT_TRUE(node->AddWSModifier(mod));
  EXPECT_EQ(node->GetTexmap(), map);
  EXPECT_EQ(node->GetWSModifier(0), mod);
  // With one modifier the references are the object (0), the modifier (1) and the map (2). Before
  // the modifier was added the map was at 1, so it has moved without being lost.
  EXPECT_EQ(node->GetReference(node->NumRefs() - 1), map);
}

TEST_F(SceneNodeMapTest, ALoadedMapSharedByTwoNodesStaysOneMapHeldByBoth) {
  auto* map = new ConstantTexmap(AColor(1, 0, 0, 1));
  Node("a", Triangle())->SetTexmap(map);
  Node("b", Triangle())->SetTexmap(map);
  const std::vector<BYTE> bytes = Save();
  ResetHost();

  MemoryLoad load(bytes);
  std::string error;
  ASSERT_EQ(LoadScene(ip, &load, &error), IO_OK) << error;
  Texmap* loaded = Loaded(0)->GetTexmap();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Loaded(1)->GetTexmap(), loaded);
  ip->DeleteNode(Loaded(0), FALSE);
  // Child positions move down after the delete, so Loaded(0) is now the node that was Loaded(1).
  ASSERT_EQ(Loaded(0)->GetTexmap(), loaded);  // still held by the other node
  EXPECT_EQ(dynamic_cast<ConstantTexmap*>(loaded)->GetColor(), AColor(1, 0, 0, 1));
}

}  // namespace
