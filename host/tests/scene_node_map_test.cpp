// A node's texture map through a scene save and load: it comes back as the node's map, apart
// from the node's references, so it is never taken for a world-space modifier.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/scene.h"
#include "host/sdk.h"

namespace {

constexpr Class_ID kFlattenClassID(0x5CE4, 0x1);
HINSTANCE const kTestModule = reinterpret_cast<HINSTANCE>(0x5CE4);

class Flatten : public WSModifier {
 public:
  Class_ID ClassID() override { return kFlattenClassID; }
  RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage) override { return REF_SUCCEED; }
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

class SceneNodeMapTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    ip = GetCOREInterface();
    GetClassRegistry().Add(&flattenDesc, kTestModule);
  }
  void TearDown() override {
    ResetAndFreeMaps();
    GetClassRegistry().RemoveModule(kTestModule);
  }

  INode* Node(const char* name, Object* obj) {
    INode* node = ip->CreateObjectNode(obj);
    node->SetName(name);
    return node;
  }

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

  // An assignment does not hold the map, so whoever resets the scene frees them.
  void ResetAndFreeMaps() {
    std::vector<Texmap*> maps;
    for (int i = 0; i < ip->GetRootNode()->NumberOfChildren(); ++i) {
      Texmap* map = ip->GetRootNode()->GetChildNode(i)->GetTexmap();
      if (map != nullptr && std::find(maps.begin(), maps.end(), map) == maps.end()) maps.push_back(map);
    }
    ResetHost();
    for (Texmap* map : maps) map->DeleteMe();
  }

  INode* Loaded(int i) { return ip->GetRootNode()->GetChildNode(i); }

  Interface* ip = nullptr;
};

TEST_F(SceneNodeMapTest, EachNodeGetsItsMapBackAndASharedMapStaysShared) {
  auto* red = new ConstantTexmap(AColor(1, 0, 0, 1));
  auto* green = new ConstantTexmap(AColor(0, 1, 0, 0.5f));
  Node("a", Triangle())->SetTexmap(red);
  Node("b", Triangle())->SetTexmap(green);
  Node("c", Triangle())->SetTexmap(red);
  Node("d", Triangle());
  const std::vector<BYTE> bytes = Save();
  ResetAndFreeMaps();

  MemoryLoad load(bytes);
  std::string error;
  ASSERT_EQ(LoadScene(ip, &load, &error), IO_OK) << error;
  ASSERT_EQ(ip->GetRootNode()->NumberOfChildren(), 4);
  auto* a = dynamic_cast<ConstantTexmap*>(Loaded(0)->GetTexmap());
  auto* b = dynamic_cast<ConstantTexmap*>(Loaded(1)->GetTexmap());
  ASSERT_TRUE(a != nullptr && b != nullptr);
  EXPECT_EQ(a->GetColor(), AColor(1, 0, 0, 1));
  EXPECT_EQ(b->GetColor(), AColor(0, 1, 0, 0.5f));
  EXPECT_EQ(Loaded(2)->GetTexmap(), a);
  EXPECT_EQ(Loaded(3)->GetTexmap(), nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Loaded(i)->NumWSModifiers(), 0) << i;
}

// The map is no reference of the node: a node with a modifier and a map keeps both apart.
TEST_F(SceneNodeMapTest, AMapBesideAModifierIsNeitherLostNorTakenForAModifier) {
  INode* node = Node("m", Triangle());
  ASSERT_TRUE(node->AddWSModifier(new Flatten));
  node->SetTexmap(new ConstantTexmap(AColor(0, 0, 1, 1)));
  const std::vector<BYTE> bytes = Save();
  ResetAndFreeMaps();

  MemoryLoad load(bytes);
  std::string error;
  ASSERT_EQ(LoadScene(ip, &load, &error), IO_OK) << error;
  ASSERT_EQ(Loaded(0)->NumWSModifiers(), 1);
  EXPECT_NE(dynamic_cast<Flatten*>(Loaded(0)->GetWSModifier(0)), nullptr);
  ASSERT_NE(dynamic_cast<ConstantTexmap*>(Loaded(0)->GetTexmap()), nullptr);
}

}  // namespace
