// World-space modifiers through a scene save and load: each comes back by its class, in its
// place on the node, with its parameter block and the node its block picks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/scene.h"
#include "host/sdk.h"

namespace {

constexpr Class_ID kLiftClassID(0x5CE2, 0x1);
HINSTANCE const kTestModule = reinterpret_cast<HINSTANCE>(0x5CE2);
// Entry kinds as the file writes them.
constexpr BYTE kNodeKind = 0;
constexpr BYTE kBlockKind = 2;

enum : ParamID { kTarget = 0, kScale = 1 };

class LiftDesc;
LiftDesc& GetLiftDesc();

// z becomes z x "Scale" + the picked node's height, so the order of two lifts shows in the
// result and the pick is read from the live node.
class Lift : public WSModifier {
 public:
  Lift();
  Class_ID ClassID() override { return kLiftClassID; }
  int NumRefs() override { return 1; }
  RefTargetHandle GetReference(int i) override { return i == 0 ? pblock : nullptr; }
  void SetReference(int i, RefTargetHandle r) override {
    if (i == 0) pblock = static_cast<IParamBlock2*>(r);
  }
  IParamBlock2* GetParamBlock(int i) override { return i == 0 ? pblock : nullptr; }
  RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage) override {
    return REF_SUCCEED;
  }
  // With scale 2 and a picked node at height 5, a vertex at z 1 goes to 1 x 2 + 5 = 7. Without a
  // pick the offset is 0 and the vertex is just scaled. Pick and scale are read on each call, so a
  // later change to either shows at the next one.
  void ModifyObject(TimeValue t, ModContext&, ObjectState* os, INode*) override {
    INode* target = pblock->GetINode(kTarget, t);
    const float lift = target != nullptr ? target->GetNodeTM(t).GetTrans().z : 0.0f;
    const float scale = pblock->GetFloat(kScale, t);
    Mesh& mesh = static_cast<TriObject*>(os->obj)->GetMesh();
    for (int v = 0; v < mesh.getNumVerts(); ++v) mesh.verts[v].z = mesh.verts[v].z * scale + lift;
  }

  IParamBlock2* pblock = nullptr;
};

class LiftDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return TRUE; }
  // The pointer travels as void*, so it is turned into an Animatable* first; casting it back is
  // valid for that same base type, not for another one.
  void* Create(BOOL) override { return static_cast<Animatable*>(new Lift); }
  const TCHAR* ClassName() override { return "Lift"; }
  SClass_ID SuperClassID() override { return WSM_CLASS_ID; }
  Class_ID ClassID() override { return kLiftClassID; }
  const TCHAR* Category() override { return ""; }
};

// A function-local static is built at the first call, so liftBlock can take its address during
// static initialisation, whatever the order of the globals.
LiftDesc& GetLiftDesc() {
  static LiftDesc desc;
  return desc;
}

// refIndex 0 has to match the slot that Lift serves in GetReference and SetReference.
// P_AUTO_CONSTRUCT goes with the MakeAutoParamBlocks call in Lift's constructor. Scale defaults to
// 1, which leaves heights as they are.
ParamBlockDesc2 liftBlock({
    .id = 0,
    .internalName = "parameters",
    .owner = &GetLiftDesc(),
    .flags = P_AUTO_CONSTRUCT,
    .refIndex = 0,
    .params = {{.id = kTarget, .internalName = "Target", .type = TYPE_INODE},
               {.id = kScale, .internalName = "Scale", .type = TYPE_FLOAT, .def = 1.0f}},
});

// pblock is already null from its member initialiser when this body runs, so a block set by the
// call stays. AddLift depends on that: it writes through pblock right after construction.
Lift::Lift() {
  GetLiftDesc().MakeAutoParamBlocks(this);
}

// Chunk headers are a 2-byte ID and an 8-byte length, little-endian.
struct ChunkAt {
  std::size_t begin;  // first content byte
  std::size_t end;
};

// Lists the chunks directly inside parent without going into them. A chunk at 0 with length 8 has
// contents 10 to 18, and the next header is looked for at 18. An empty parent gives an empty list.
std::vector<ChunkAt> Children(const std::vector<BYTE>& bytes, ChunkAt parent) {
  std::vector<ChunkAt> out;
  for (std::size_t p = parent.begin; p + CHUNK_HEADER_SIZE <= parent.end;) {
    std::uint64_t len = 0;
    std::memcpy(&len, &bytes[p + 2], sizeof len);
    out.push_back({p + CHUNK_HEADER_SIZE, p + CHUNK_HEADER_SIZE + len});
    p += CHUNK_HEADER_SIZE + len;
  }
  return out;
}

class SceneModifiersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    ip = GetCOREInterface();
    GetClassRegistry().Add(&GetLiftDesc(), kTestModule);
  }
  void TearDown() override {
    ResetHost();
    GetClassRegistry().RemoveModule(kTestModule);
  }

  INode* Marker(const char* name, float z) {
    INode* node = ip->CreateObjectNode(CreateNewTriObject());
    node->SetName(name);
    Matrix3 tm = TransMatrix(Point3(0, 0, z));
    node->SetNodeTM(0, tm);
    return node;
  }

  // New lifts go after those already on the node, so the order of calls is the order in which they
  // act. A null target leaves the pick unset.
  static Lift* AddLift(INode* node, INode* target, float scale) {
    auto* lift = new Lift;
    lift->pblock->SetValue(kScale, 0, scale);
    if (target != nullptr) lift->pblock->SetValue(kTarget, 0, target);
    node->AddWSModifier(lift);
    return lift;
  }

  // Road, a one-vertex mesh at z 1 under two lifts: scale 2 picking Hill (z 5), then scale 3
  // picking Post (z 7). Its world z is (1 x 2 + 5) x 3 + 7 = 28.
  void BuildScene() {
    // Creation order matters here: Hill, Post and Road become entries 0, 1 and 2 of the saved
    // file, and the damage test addresses Road by its number.
    INode* hill = Marker("Hill", 5);
    INode* post = Marker("Post", 7);
    TriObject* tri = CreateNewTriObject();
    tri->mesh.setNumVerts(1);
    tri->mesh.setVert(0, 0, 0, 1);
    INode* road = ip->CreateObjectNode(tri);
    road->SetName("Road");
    // The two lifts do not commute: applied the other way round they would give (1 x 3 + 7) x 2 +
    // 5 = 25, so a swapped order shows as a wrong height.
    AddLift(road, hill, 2);
    AddLift(road, post, 3);
  }

  std::vector<BYTE> Save() {
    MemorySave save;
    EXPECT_EQ(SaveScene(ip, &save), IO_OK);
    EXPECT_EQ(save.OpenChunks(), 0);
    return save.Bytes();
  }

  // Clears the host first, so node and modifier pointers from before the call are stale and tests
  // look them up again by name. In Load(Save(), &error) the argument is evaluated first, so the
  // scene is saved before it is cleared.
  bool Load(const std::vector<BYTE>& bytes, std::string* error) {
    ResetHost();
    MemoryLoad load(bytes);
    return LoadScene(ip, &load, error) == IO_OK;
  }

  INode* Find(const char* name) {
    for (int i = 0; i < ip->GetRootNode()->NumberOfChildren(); ++i) {
      INode* n = ip->GetRootNode()->GetChildNode(i);
      if (std::string(n->GetName()) == name) return n;
    }
    return nullptr;
  }

  // -1 stands for an object without a usable mesh or vertex; the heights the tests expect are 10,
  // 28 and 31, so it cannot pass for a result.
  static float WorldZ(INode* node) {
    const ObjectState os = node->EvalWorldState(0);
    auto* tri = dynamic_cast<TriObject*>(os.obj);
    return tri != nullptr && tri->mesh.getNumVerts() > 0 ? tri->mesh.getVert(0).z : -1.0f;
  }

  // The references chunk of entry e, its kind byte, and its reference r.
  static ChunkAt Refs(const std::vector<BYTE>& bytes, std::size_t e) {
    std::vector<ChunkAt> top = Children(bytes, {0, bytes.size()});
    // Top-level chunk 0 is the file header, so entry e is chunk e + 1. Inside an entry, chunk 0
    // holds the kind and class and chunk 1 the references. at() throws if one is absent.
    return Children(bytes, top.at(e + 1)).at(1);
  }
  static BYTE Kind(const std::vector<BYTE>& bytes, std::size_t e) {
    std::vector<ChunkAt> top = Children(bytes, {0, bytes.size()});
    return bytes[Children(bytes, top.at(e + 1)).at(0).begin];
  }
  static std::size_t NumEntries(const std::vector<BYTE>& bytes) {
    return Children(bytes, {0, bytes.size()}).size() - 1;
  }
  static std::int32_t GetRef(const std::vector<BYTE>& bytes, std::size_t e, std::size_t r) {
    std::int32_t v = 0;
    // Four bytes precede the references, which take 4 bytes each: reference 2 is at content bytes
    // 12 to 15.
    std::memcpy(&v, &bytes[Refs(bytes, e).begin + 4 + 4 * r], sizeof v);
    return v;
  }
  // Overwrites in place, so no chunk length changes and the file is still well formed apart from
  // the number itself.
  static void SetRef(std::vector<BYTE>& bytes, std::size_t e, std::size_t r, std::int32_t v) {
    std::memcpy(&bytes[Refs(bytes, e).begin + 4 + 4 * r], &v, sizeof v);
  }

  Interface* ip = nullptr;
};

TEST_F(SceneModifiersTest, ModifiersComeBackInOrderWithTheirBlocksAndPicks) {
  BuildScene();
  ASSERT_EQ(WorldZ(Find("Road")), 28.0f);
  std::string error;
  ASSERT_TRUE(Load(Save(), &error)) << error;

  INode* road = Find("Road");
  INode* hill = Find("Hill");
  INode* post = Find("Post");
  ASSERT_TRUE(road && hill && post);
  ASSERT_EQ(road->NumWSModifiers(), 2);
  auto* first = dynamic_cast<Lift*>(road->GetWSModifier(0));
  auto* second = dynamic_cast<Lift*>(road->GetWSModifier(1));
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(first->pblock && second->pblock);
  EXPECT_NE(first->pblock, second->pblock);
  EXPECT_EQ(first->pblock->GetFloat(kScale), 2.0f);
  EXPECT_EQ(second->pblock->GetFloat(kScale), 3.0f);
  EXPECT_EQ(first->pblock->GetINode(kTarget), hill);
  EXPECT_EQ(second->pblock->GetINode(kTarget), post);
  EXPECT_EQ(WorldZ(road), 28.0f);
  // The base object is the saved one, untouched by the modifiers.
  EXPECT_EQ(static_cast<TriObject*>(road->GetObjectRef())->mesh.getVert(0).z, 1.0f);
}

TEST_F(SceneModifiersTest, ARestoredPickFollowsItsNode) {
  BuildScene();
  std::string error;
  ASSERT_TRUE(Load(Save(), &error)) << error;
  INode* road = Find("Road");
  // This evaluation comes before Hill moves, so a height kept from it instead of computed anew
  // would fail the last check.
  ASSERT_EQ(WorldZ(road), 28.0f);
  // Hill from 5 to 6: (1 x 2 + 6) x 3 + 7.
  Matrix3 tm = TransMatrix(Point3(0, 0, 6));
  Find("Hill")->SetNodeTM(0, tm);
  EXPECT_EQ(WorldZ(road), 31.0f);
}

TEST_F(SceneModifiersTest, AModifierWithoutAPickAndAModifierSharedByTwoNodesComeBack) {
  INode* road = Marker("Road", 0);
  Lift* shared = AddLift(road, nullptr, 4);
  INode* other = Marker("Other", 0);
  other->AddWSModifier(shared);
  std::string error;
  ASSERT_TRUE(Load(Save(), &error)) << error;
  ASSERT_EQ(Find("Road")->NumWSModifiers(), 1);
  ASSERT_EQ(Find("Other")->NumWSModifiers(), 1);
  auto* lift = dynamic_cast<Lift*>(Find("Road")->GetWSModifier(0));
  ASSERT_NE(lift, nullptr);
  EXPECT_EQ(Find("Other")->GetWSModifier(0), lift);
  EXPECT_EQ(lift->pblock->GetINode(kTarget), nullptr);
  EXPECT_EQ(lift->pblock->GetFloat(kScale), 4.0f);
}

TEST_F(SceneModifiersTest, ADeletedModifierLeavesNoGapInTheReloadedNode) {
  BuildScene();
  INode* road = Find("Road");
  road->GetWSModifier(0)->DeleteMe();
  ASSERT_EQ(WorldZ(road), 10.0f);  // 1 x 3 + 7
  std::string error;
  ASSERT_TRUE(Load(Save(), &error)) << error;
  road = Find("Road");
  ASSERT_EQ(road->NumWSModifiers(), 1);
  auto* lift = dynamic_cast<Lift*>(road->GetWSModifier(0));
  ASSERT_NE(lift, nullptr);
  EXPECT_EQ(lift->pblock->GetINode(kTarget), Find("Post"));
  EXPECT_EQ(WorldZ(road), 10.0f);
}

TEST_F(SceneModifiersTest, EveryCutOfTheFileFailsAndLeavesNothing) {
  BuildScene();
  const std::vector<BYTE> bytes = Save();
  ResetHost();
  // The cut right after the header is a valid empty scene.
  constexpr std::size_t kHeaderOnly = 18;
  // n is the number of bytes kept, from 0 up to one short of the whole file. The host is not reset
  // between cuts, so nodes left behind by one would fail the count.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    if (n == kHeaderOnly) continue;
    MemoryLoad load(bytes.data(), n);
    std::string error;
    EXPECT_EQ(LoadScene(ip, &load, &error), IO_ERROR) << n;
    EXPECT_FALSE(error.empty()) << n;
    EXPECT_EQ(ip->GetRootNode()->NumberOfChildren(), 0) << n;
  }
}

struct DamagedRecord {
  const char* what;
  // Changes the file; entry 2 is Road (nodes come first, in creation order).
  std::function<void(std::vector<BYTE>&)> damage;
  const char* message;
};

TEST_F(SceneModifiersTest, ADamagedModifierRecordFailsTheLoadAndLeavesNothing) {
  constexpr std::size_t kRoad = 2;
  auto firstBlock = [](const std::vector<BYTE>& bytes) {
    for (std::size_t e = 0; e < NumEntries(bytes); ++e) {
      if (Kind(bytes, e) == kBlockKind) return e;
    }
    return std::size_t{0};
  };
  // Road's references are its object (0), the two lifts (1 and 2) and the map (3). Entries count
  // from 0, so NumEntries is the first number that names nothing.
  const DamagedRecord cases[] = {
      {"a modifier slot naming the node's object",
       [](std::vector<BYTE>& b) { SetRef(b, kRoad, 1, GetRef(b, kRoad, 0)); }, "node modifier"},
      {"a modifier slot naming a node", [](std::vector<BYTE>& b) { SetRef(b, kRoad, 2, 0); },
       "node modifier"},
      {"a modifier slot past the last entry",
       [](std::vector<BYTE>& b) { SetRef(b, kRoad, 1, static_cast<std::int32_t>(NumEntries(b))); },
       "reference number"},
      {"a pick of the modified node itself",
       [&](std::vector<BYTE>& b) {
         // kTarget is 0 and here serves as the reference number of the pick in the block. Road
         // holds the lift, the lift its block, and the block would now hold Road, which closes a
         // loop.
         SetRef(b, firstBlock(b), kTarget, static_cast<std::int32_t>(kRoad));
       },
       "refused"},
  };
  BuildScene();
  const std::vector<BYTE> bytes = Save();
  ASSERT_EQ(Kind(bytes, kRoad), kNodeKind);
  // The object, two modifiers and the (empty) map slot.
  ASSERT_EQ(Refs(bytes, kRoad).end - Refs(bytes, kRoad).begin, 4u + 4 * 4);
  for (const DamagedRecord& c : cases) {
    std::vector<BYTE> damaged = bytes;
    c.damage(damaged);
    std::string error;
    EXPECT_FALSE(Load(damaged, &error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(ip->GetRootNode()->NumberOfChildren(), 0) << c.what;
  }
}

}  // namespace
