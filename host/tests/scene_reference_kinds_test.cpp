/*
 * Saves one small scene to memory, patches single reference numbers in the bytes and checks how
 * LoadScene treats a reference to an entry of the wrong kind. The fixture saves a Holder whose
 * parameter block picks a node, keeps the bytes and clears the host, so each test starts from an
 * empty scene. Entries reads the byte layout, Find turns a kind and a class into an entry number,
 * and SetFirstRef writes such a number over a reference. A wrong block slot in an owner must fail
 * the load, while a wrong pick in a block loads as no pick.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/scene.h"
#include "host/sdk.h"

namespace {

constexpr Class_ID kHolderClassID(0x5CE3, 0x1);
HINSTANCE const kTestModule = reinterpret_cast<HINSTANCE>(0x5CE3);
constexpr ParamID kPick = 0;

class HolderDesc;
HolderDesc& GetHolderDesc();

// An object whose block (reference 0) picks a node; like plug-in objects, it takes whatever
// the host sets in its block's slot as its block.
class Holder : public GeomObject {
 public:
  Holder();
  Class_ID ClassID() override { return kHolderClassID; }
  int NumRefs() override { return 1; }
  RefTargetHandle GetReference(int i) override { return i == 0 ? pblock : nullptr; }
  void SetReference(int i, RefTargetHandle r) override {
    if (i == 0) pblock = static_cast<IParamBlock2*>(r);
  }
  IParamBlock2* pblock = nullptr;
};

class HolderDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return TRUE; }
  void* Create(BOOL) override { return static_cast<Animatable*>(new Holder); }
  const TCHAR* ClassName() override { return "Holder"; }
  SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
  Class_ID ClassID() override { return kHolderClassID; }
  const TCHAR* Category() override { return ""; }
};

HolderDesc& GetHolderDesc() {
  static HolderDesc desc;
  return desc;
}

ParamBlockDesc2 holderBlock({
    .id = 0,
    .internalName = "parameters",
    .owner = &GetHolderDesc(),
    .flags = P_AUTO_CONSTRUCT,
    .refIndex = 0,
    .params = {{.id = kPick, .internalName = "Pick", .type = TYPE_INODE}},
});

Holder::Holder() {
  GetHolderDesc().MakeAutoParamBlocks(this);
}

// Where each entry of a saved scene keeps its class and its references.
struct EntryAt {
  // 0 is a node, 1 an object and 2 a parameter block, as the lookups in the fixture use it.
  std::uint8_t kind;
  Class_ID cid;
  std::size_t refs;  // first byte of the reference chunk's contents
};

std::vector<EntryAt> Entries(const std::vector<BYTE>& bytes) {
  // Returns the end of the chunk that starts at the given offset and puts the start of its
  // contents in begin. For a chunk at 0 with length 8, begin is 10 and the result 18.
  auto next = [&](std::size_t at, std::size_t& begin) {
    std::uint64_t len = 0;
    std::memcpy(&len, &bytes[at + 2], sizeof len);
    begin = at + CHUNK_HEADER_SIZE;
    return begin + len;
  };
  std::vector<EntryAt> out;
  std::size_t begin = 0;
  std::size_t at = next(0, begin);  // past the header
  while (at < bytes.size()) {
    std::size_t entry = 0;
    const std::size_t end = next(at, entry);
    std::size_t cls = 0;
    std::size_t refs = 0;
    // The inner call runs first: it finds the class chunk, and the end of that chunk is where the
    // reference chunk starts.
    next(next(entry, cls), refs);
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    // The class chunk starts with the kind byte; the two halves of the class ID are at bytes 5 and
    // 9.
    std::memcpy(&a, &bytes[cls + 5], sizeof a);
    std::memcpy(&b, &bytes[cls + 9], sizeof b);
    out.push_back({bytes[cls], Class_ID(a, b), refs});
    at = end;
  }
  return out;
}

class SceneReferenceKindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    ip = GetCOREInterface();
    GetClassRegistry().Add(&GetHolderDesc(), kTestModule);
    // A node holding a Holder that picks a second node, which holds a mesh.
    INode* picked = ip->CreateObjectNode(CreateNewTriObject());
    Holder* holder = new Holder;
    holder->pblock->SetValue(kPick, 0, picked);
    ip->CreateObjectNode(holder);
    MemorySave save;
    EXPECT_EQ(SaveScene(ip, &save), IO_OK);
    bytes = save.Bytes();
    ResetHost();
  }
  void TearDown() override {
    ResetHost();
    GetClassRegistry().RemoveModule(kTestModule);
  }

  int Find(std::uint8_t kind, Class_ID cid) const {
    const std::vector<EntryAt> all = Entries(bytes);
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i].kind == kind && all[i].cid == cid) return static_cast<int>(i);
    }
    return -1;
  }
  int Node() const { return Find(0, Class_ID(BASENODE_CLASS_ID, 0)); }
  int Mesh() const { return Find(1, triObjectClassID); }
  int Owner() const { return Find(1, kHolderClassID); }
  // A block is saved under its owner's class ID, so the kind is what tells it from the Holder.
  int Block() const { return Find(2, kHolderClassID); }

  void SetFirstRef(int entry, int to) {
    const std::int32_t v = to;
    // Skips the four bytes before the first reference. The entry must exist: -1 from Find would
    // index far outside the list, hence the checks ahead of the calls.
    std::memcpy(&bytes[Entries(bytes)[static_cast<size_t>(entry)].refs + 4], &v, sizeof v);
  }

  Holder* LoadedHolder() const {
    INode* root = ip->GetRootNode();
    for (int i = 0; i < root->NumberOfChildren(); ++i) {
      if (Holder* h = dynamic_cast<Holder*>(root->GetChildNode(i)->GetObjectRef())) return h;
    }
    return nullptr;
  }

  Interface* ip = nullptr;
  std::vector<BYTE> bytes;
};

TEST_F(SceneReferenceKindsTest, AnOwnersBlockSlotNamingAnythingButItsBlockIsRefused) {
  ASSERT_GE(Owner(), 0);
  ASSERT_GE(Node(), 0);
  ASSERT_GE(Mesh(), 0);
  // Holder casts whatever it gets to a block unchecked, so the loader has to refuse a wrong entry
  // before it reaches SetReference.
  for (int wrong : {Node(), Mesh(), Owner()}) {
    std::vector<BYTE> saved = bytes;
    SetFirstRef(Owner(), wrong);
    MemoryLoad load(bytes);
    std::string error;
    EXPECT_EQ(LoadScene(ip, &load, &error), IO_ERROR) << wrong;
    EXPECT_NE(error.find("parameter block reference"), std::string::npos) << error;
    EXPECT_EQ(ip->GetRootNode()->NumberOfChildren(), 0) << wrong;
    // Restores the bytes, since the next lookup and patch work on them.
    bytes = saved;
  }
}

TEST_F(SceneReferenceKindsTest, ABlocksNodeEntryNamingAnObjectReadsAsNone) {
  ASSERT_GE(Block(), 0);
  SetFirstRef(Block(), Mesh());
  MemoryLoad load(bytes);
  std::string error;
  ASSERT_EQ(LoadScene(ip, &load, &error), IO_OK) << error;
  Holder* holder = LoadedHolder();
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(holder->pblock, nullptr);
  EXPECT_EQ(holder->pblock->GetINode(kPick), nullptr);
}

// Loads the unpatched bytes, which shows that the outcomes of the other tests come from the
// patched reference alone.
TEST_F(SceneReferenceKindsTest, TheSavedSceneLoadsWithItsBlockAndPick) {
  MemoryLoad load(bytes);
  std::string error;
  ASSERT_EQ(LoadScene(ip, &load, &error), IO_OK) << error;
  Holder* holder = LoadedHolder();
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(holder->pblock, nullptr);
  EXPECT_EQ(holder->pblock->GetDesc(), &holderBlock);
  INode* picked = holder->pblock->GetINode(kPick);
  ASSERT_NE(picked, nullptr);
  EXPECT_NE(dynamic_cast<TriObject*>(picked->GetObjectRef()), nullptr);
}

}  // namespace
