/*
 * Builds a small scene, saves it to memory or to a file, clears the host, loads it back and
 * compares what comes out with what went in. Widget is an object that has a parameter block and
 * writes a chunk of its own, Warp a world-space modifier; both are registered in SetUp, because
 * loading makes objects by class ID. After ResetHost, pointers into the old scene are stale, so
 * the tests look nodes up again by name. The later tests cut or alter the bytes, take away a class
 * or make writes fail, and expect an error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "host/scene.h"
#include "host/sdk.h"

namespace {

constexpr Class_ID kWidgetClassID(0x5CE1, 0x1);
constexpr Class_ID kWarpClassID(0x5CE1, 0x2);
constexpr USHORT kPayloadChunk = 0x0001;
HINSTANCE const kTestModule = reinterpret_cast<HINSTANCE>(0x5CE1);

enum : ParamID { kLevel = 0, kNodes = 1 };

class WidgetDesc;
WidgetDesc& GetWidgetDesc();

// An object with a parameter block (reference 0) and a chunk of its own.
class Widget : public GeomObject {
 public:
  Widget();
  Class_ID ClassID() override { return kWidgetClassID; }
  int NumRefs() override { return 1; }
  RefTargetHandle GetReference(int i) override { return i == 0 ? pblock : nullptr; }
  void SetReference(int i, RefTargetHandle r) override {
    if (i == 0) pblock = static_cast<IParamBlock2*>(r);
  }
  // The chunk is ended even when the write fails, so chunks stay balanced; the write's result is
  // what the caller gets.
  IOResult Save(ISave* isave) override {
    isave->BeginChunk(kPayloadChunk);
    ULONG n = 0;
    IOResult r = isave->Write(&payload, sizeof payload, &n);
    isave->EndChunk();
    return r;
  }
  // Takes chunks until OpenChunk stops giving IO_OK. IO_END is the normal end and becomes IO_OK;
  // another code is passed on. Chunks with other IDs are closed unread.
  IOResult Load(ILoad* iload) override {
    IOResult r;
    while ((r = iload->OpenChunk()) == IO_OK) {
      ULONG n = 0;
      // A short read counts as a failure too, even if Read itself reports IO_OK.
      if (iload->CurChunkID() == kPayloadChunk &&
          (iload->Read(&payload, sizeof payload, &n) != IO_OK || n != sizeof payload)) {
        return IO_ERROR;
      }
      iload->CloseChunk();
    }
    return r == IO_END ? IO_OK : r;
  }

  IParamBlock2* pblock = nullptr;
  int payload = 0;
};

class WidgetDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return TRUE; }
  void* Create(BOOL) override { return static_cast<Animatable*>(new Widget); }
  const TCHAR* ClassName() override { return "Widget"; }
  SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
  Class_ID ClassID() override { return kWidgetClassID; }
  const TCHAR* Category() override { return "Tests"; }
};

// Built on first use, since widgetBlock below takes its address during static initialisation.
WidgetDesc& GetWidgetDesc() {
  static WidgetDesc desc;
  return desc;
}

// refIndex 0 is the slot Widget serves in GetReference. Nodes is a table of four picks, indexed 0
// to 3.
ParamBlockDesc2 widgetBlock({
    .id = 0,
    .internalName = "parameters",
    .owner = &GetWidgetDesc(),
    .flags = P_AUTO_CONSTRUCT,
    .refIndex = 0,
    .params = {{.id = kLevel, .internalName = "Level", .type = TYPE_INT, .def = 1},
               {.id = kNodes, .internalName = "Nodes", .type = TYPE_INODE_TAB, .tabSize = 4}},
});

Widget::Widget() {
  GetWidgetDesc().MakeAutoParamBlocks(this);
}

class Warp : public WSModifier {
 public:
  Class_ID ClassID() override { return kWarpClassID; }
  void ModifyObject(TimeValue, ModContext&, ObjectState*, INode*) override {}
};

class WarpDesc : public ClassDesc {
 public:
  int IsPublic() override { return TRUE; }
  void* Create(BOOL) override { return static_cast<Animatable*>(new Warp); }
  const TCHAR* ClassName() override { return "Warp"; }
  SClass_ID SuperClassID() override { return WSM_CLASS_ID; }
  Class_ID ClassID() override { return kWarpClassID; }
  const TCHAR* Category() override { return ""; }
};

WarpDesc warpDesc;

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    ip = GetCOREInterface();
    GetClassRegistry().Add(&GetWidgetDesc(), kTestModule);
    GetClassRegistry().Add(&warpDesc, kTestModule);
  }
  void TearDown() override {
    // Empties the scene while the test classes are still registered; the next call takes out both
    // by their common module handle.
    ResetHost();
    GetClassRegistry().RemoveModule(kTestModule);
  }

  // Parent (a mesh), Child under it (a widget whose block lists Parent), and Line (a spline
  // with a world-space modifier) sharing the widget with Child.
  void BuildScene() {
    TriObject* tri = CreateNewTriObject();
    tri->mesh.setNumVerts(3);
    tri->mesh.setVert(0, 0, 0, 0);
    tri->mesh.setVert(1, 1, 0, 0);
    tri->mesh.setVert(2, 0, 1, 0.5f);
    tri->mesh.setNumFaces(1);
    tri->mesh.faces[0].setVerts(0, 1, 2);
    INode* parent = ip->CreateObjectNode(tri);
    parent->SetName("Parent");
    parent->SetWireColor(0x00112233);
    parent->SetSelected(TRUE);
    Matrix3 tm = TransMatrix(Point3(1, 2, 3));
    parent->SetNodeTM(0, tm);

    Widget* widget = new Widget;
    widget->payload = 42;
    widget->pblock->SetValue(kLevel, 0, 7);
    // Fills slot 1 and leaves slot 0 empty, so a load that closes gaps in the table would be
    // caught. The pick also points from Child's object up to Child's own parent.
    widget->pblock->SetValue(kNodes, 0, parent, 1);
    INode* child = ip->CreateObjectNode(widget);
    child->SetName("Child");
    parent->AttachChild(child);
    Matrix3 turned = RotateZMatrix(0.5f);
    turned.Translate(Point3(4, 5, 6));
    // Set after the attach to a moved Parent; the round-trip test expects this same matrix back,
    // not one combined with Parent's.
    child->SetNodeTM(0, turned);
    child->SetObjOffsetTM(TransMatrix(Point3(0, 0, 1)));

    SplineShape* line = new SplineShape;
    line->shape.NewShape();
    PolyLine& pl = line->shape.NewLine();
    pl.Append(PolyPt(Point3(0, 0, 0)));
    pl.Append(PolyPt(Point3(3, 4, 0)));
    INode* lineNode = ip->CreateObjectNode(line);
    lineNode->SetName("Line");
    lineNode->AddWSModifier(new Warp);
    // In the order Parent, Child, Line. The pointers hold until the next ResetHost.
    saved = {parent, child, lineNode};
  }

  std::vector<BYTE> Save() {
    MemorySave save;
    EXPECT_EQ(SaveScene(ip, &save), IO_OK);
    EXPECT_EQ(save.OpenChunks(), 0);
    return save.Bytes();
  }

  // Searches the whole tree with a stack, because Child is below Parent and not directly below the
  // root. The root's own name is not compared. Gives null if no node has the name.
  INode* Find(const char* name) {
    std::vector<INode*> stack{ip->GetRootNode()};
    while (!stack.empty()) {
      INode* n = stack.back();
      stack.pop_back();
      if (!n->IsRootNode() && std::string(n->GetName()) == name) return n;
      for (int i = 0; i < n->NumberOfChildren(); ++i) stack.push_back(n->GetChildNode(i));
    }
    return nullptr;
  }

  Interface* ip = nullptr;
  std::vector<INode*> saved;
};

TEST_F(SceneTest, ARoundTripKeepsNodesObjectsBlocksAndReferences) {
  BuildScene();
  std::vector<BYTE> bytes = Save();
  ResetHost();

  MemoryLoad load(bytes);
  std::string error;
  ASSERT_EQ(LoadScene(ip, &load, &error), IO_OK) << error;
  INode* parent = Find("Parent");
  INode* child = Find("Child");
  INode* line = Find("Line");
  ASSERT_TRUE(parent && child && line);
  // Parent and Line; Child counts under Parent.
  EXPECT_EQ(ip->GetRootNode()->NumberOfChildren(), 2);
  EXPECT_EQ(child->GetParentNode(), parent);
  EXPECT_EQ(parent->GetWireColor(), 0x00112233u);
  EXPECT_TRUE(parent->Selected());
  EXPECT_FALSE(child->Selected());
  EXPECT_EQ(parent->GetNodeTM(0), TransMatrix(Point3(1, 2, 3)));
  Matrix3 turned = RotateZMatrix(0.5f);
  turned.Translate(Point3(4, 5, 6));
  EXPECT_EQ(child->GetNodeTM(0), turned);
  EXPECT_EQ(child->GetObjOffsetTM(), TransMatrix(Point3(0, 0, 1)));

  TriObject* tri = dynamic_cast<TriObject*>(parent->GetObjectRef());
  ASSERT_NE(tri, nullptr);
  ASSERT_EQ(tri->mesh.getNumVerts(), 3);
  EXPECT_EQ(tri->mesh.verts[2], Point3(0, 1, 0.5f));
  ASSERT_EQ(tri->mesh.getNumFaces(), 1);
  EXPECT_EQ(tri->mesh.faces[0].v[2], 2u);

  Widget* widget = dynamic_cast<Widget*>(child->GetObjectRef());
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->payload, 42);
  // The loaded block took the place of the one Create made.
  ASSERT_NE(widget->pblock, nullptr);
  EXPECT_EQ(widget->pblock->GetInt(kLevel), 7);
  // One dependent, the widget: a leftover from the swap or a double link would make it more.
  EXPECT_EQ(widget->pblock->Dependents().size(), 1u);
  EXPECT_EQ(widget->pblock->GetINode(kNodes, 0, 1), parent);
  EXPECT_EQ(widget->pblock->GetINode(kNodes, 0, 0), nullptr);

  SplineShape* shape = dynamic_cast<SplineShape*>(line->GetObjectRef());
  ASSERT_NE(shape, nullptr);
  ASSERT_EQ(shape->shape.numLines, 1);
  EXPECT_EQ(shape->shape.lines[0].numPts, 2);
  ASSERT_EQ(line->NumWSModifiers(), 1);
  EXPECT_NE(dynamic_cast<Warp*>(line->GetWSModifier(0)), nullptr);
}

TEST_F(SceneTest, AnObjectSharedByTwoNodesStaysShared) {
  BuildScene();
  // saved[1] is Child, so the new node gets the same widget as its object.
  INode* copy = ip->CreateObjectNode(saved[1]->GetObjectRef());
  copy->SetName("Instance");
  std::vector<BYTE> bytes = Save();
  ResetHost();
  MemoryLoad load(bytes);
  std::string error;
  ASSERT_EQ(LoadScene(ip, &load, &error), IO_OK) << error;
  ASSERT_NE(Find("Instance"), nullptr);
  EXPECT_EQ(Find("Instance")->GetObjectRef(), Find("Child")->GetObjectRef());
}

TEST_F(SceneTest, SavesAndLoadsThroughAFileWithNoTemporaryLeft) {
  BuildScene();
  const std::string path = ::testing::TempDir() + "/scene_test.scene";
  std::string error;
  ASSERT_TRUE(SaveSceneFile(ip, path, &error)) << error;
  EXPECT_FALSE(std::ifstream(path + ".tmp").good());
  ResetHost();
  ASSERT_TRUE(LoadSceneFile(ip, path, &error)) << error;
  EXPECT_NE(Find("Child"), nullptr);
  std::remove(path.c_str());

  // The file was just removed; the error for a missing file has to name the path.
  EXPECT_FALSE(LoadSceneFile(ip, path, &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_FALSE(SaveSceneFile(ip, "/nonexistent-dir/x.scene", &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.scene"), std::string::npos) << error;
}

TEST_F(SceneTest, ADamagedFileIsRefusedAndLeavesNothingInTheScene) {
  BuildScene();
  std::vector<BYTE> bytes = Save();
  ResetHost();
  // Cuts of the file (the cut right after the header is a valid empty scene).
  for (size_t n = 0; n < bytes.size(); ++n) {
    MemoryLoad load(bytes.data(), n);
    std::string error;
    IOResult r = LoadScene(ip, &load, &error);
    // 18 bytes are the whole header chunk: 10 bytes of chunk header and 8 of contents.
    if (n == 18) {
      EXPECT_EQ(r, IO_OK);
      continue;
    }
    EXPECT_EQ(r, IO_ERROR) << n;
    EXPECT_FALSE(error.empty()) << n;
    EXPECT_EQ(ip->GetRootNode()->NumberOfChildren(), 0) << n;
  }
  std::vector<BYTE> foreign = bytes;
  // Byte 10 is the first content byte after the 10-byte chunk header. XOR with 0xFF flips all its
  // bits, so it differs from the saved one whatever that was.
  foreign[10] ^= 0xFF;
  MemoryLoad load(foreign);
  std::string error;
  EXPECT_EQ(LoadScene(ip, &load, &error), IO_ERROR);
  EXPECT_NE(error.find("not a scene file"), std::string::npos) << error;
}

TEST_F(SceneTest, AClassNoModuleOffersIsNamed) {
  BuildScene();
  std::vector<BYTE> bytes = Save();
  ResetHost();
  // Withdrawn after the save, so the file names a class the loader cannot make. Warp stays
  // registered, so the error has to be about Widget.
  GetClassRegistry().Remove(&GetWidgetDesc());
  MemoryLoad load(bytes);
  std::string error;
  EXPECT_EQ(LoadScene(ip, &load, &error), IO_ERROR);
  EXPECT_NE(error.find("no loaded module offers class (0x00005CE1, 0x00000001)"), std::string::npos)
      << error;
  EXPECT_EQ(ip->GetRootNode()->NumberOfChildren(), 0);
}

TEST_F(SceneTest, AFailedWriteFailsTheSave) {
  BuildScene();
  // Each round starts with a new save object, so a failure in one does not carry over to the next.
  for (int k : {0, 1, 5, 20}) {
    FailingMemorySave save(k);
    EXPECT_EQ(SaveScene(ip, &save), IO_ERROR) << k;
  }
}

}  // namespace
