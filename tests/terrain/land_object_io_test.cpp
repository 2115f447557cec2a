/*
 * Saves a generated terrain to memory, loads it back and compares the mesh and sampled heights,
 * first for the object alone and then for a whole scene. Other tests spoil one thing on the way,
 * such as a write, a length, a count or a face index, and require an error to be reported. The
 * helpers build and patch chunk bytes by hand, so they depend on the exact layout of the chunk
 * header and of the mesh's inner chunks. Heights are compared along with the mesh because the
 * object's chunk holds only the mesh, yet a loaded object must answer HeightAt as the saved one
 * did.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/chunkio.h"
#include "host/classdesc.h"
#include "host/scene.h"
#include "terrain/land_object.h"
#include "terrain/land_object_desc.h"
#include "terrain/land_object_fixture.h"

namespace {

// A generated terrain, so that the chunk carries a real mesh.
class LandObjectFile : public LandObjectScene {
 protected:
  void SetUp() override {
    LandObjectScene::SetUp();
    terrain = AddTerrain(&node);
    AddHill(terrain, 3);
    terrain->GenerateSurface();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on an empty
    // mesh.
    ASSERT_GT(terrain->mesh.getNumFaces(), 0);
  }

  // The object's own chunks, as the host nests them.
  std::vector<BYTE> SaveObject(LandObject* object) {
    MemorySave save;
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions can only be used in functions
    // returning void.
    EXPECT_EQ(object->Save(&save), IO_OK);
    EXPECT_EQ(save.OpenChunks(), 0);
    return save.Bytes();
  }

  // Loads bytes as the object's chunks into a fresh object.
  IOResult LoadObject(const std::vector<BYTE>& bytes, LandObject*& loaded) {
    // Assigned before loading, so callers can inspect the object even when Load returns an error.
    loaded = AddTerrain();
    MemoryLoad load(bytes);
    return loaded->Load(&load);
  }

  // A fixed grid of 28 by 22 points, reaching past the outermost ring of radius 90. The order is
  // the same on every call, and the scene round trip relies on that to match heights by index.
  std::vector<Point3> SamplePoints() const {
    std::vector<Point3> points;
    for (float x = -100.0f; x <= 100.0f; x += 7.3f)
      for (float y = -100.0f; y <= 100.0f; y += 9.1f) points.emplace_back(x, y, 0.0f);
    return points;
  }

  void ExpectSameSurface(LandObject* loaded) {
    EXPECT_TRUE(loaded->mesh == terrain->mesh);
    for (const Point3& p : SamplePoints())
      EXPECT_EQ(loaded->HeightAt(p), terrain->HeightAt(p)) << p.x << ", " << p.y;
  }

  INode* node = nullptr;
  LandObject* terrain = nullptr;
};

// Writes a two-byte ID and an eight-byte length, low byte first, then the contents. The length
// leaves out the ten header bytes: Chunk(0x0001, {1, 2, 3}) gives 01 00, then 03 and seven zeros,
// then 01 02 03, 13 bytes in all.
std::vector<BYTE> Chunk(USHORT id, const std::vector<BYTE>& contents) {
  std::vector<BYTE> out;
  out.push_back(BYTE(id & 0xFF));
  out.push_back(BYTE(id >> 8));
  const uint64_t n = contents.size();
  for (int i = 0; i < 8; ++i) out.push_back(BYTE(n >> (8 * i)));
  out.insert(out.end(), contents.begin(), contents.end());
  return out;
}

std::vector<BYTE> Concat(std::initializer_list<std::vector<BYTE>> parts) {
  std::vector<BYTE> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(LandObjectFile, SavesOneChunk0x000AHoldingTheMeshAsTheHostSavesItAndLoadsIt) {
  const std::vector<BYTE> bytes = SaveObject(terrain);
  MemorySave meshOnly;
  ASSERT_EQ(terrain->mesh.Save(&meshOnly), IO_OK);
  const std::vector<BYTE>& contents = meshOnly.Bytes();
  // The ID 0x000A and the contents' length, both little-endian, then the mesh's own bytes.
  ASSERT_EQ(bytes.size(), 10 + contents.size());
  // The bytes not listed are zero and are filled with the length by the loop below.
  const BYTE header[10] = {0x0A, 0x00};
  std::vector<BYTE> expected(header, header + 10);
  for (int i = 0; i < 8; ++i) expected[size_t(2 + i)] = BYTE(uint64_t(contents.size()) >> (8 * i));
  expected.insert(expected.end(), contents.begin(), contents.end());
  EXPECT_EQ(bytes, expected);

  LandObject* loaded = nullptr;
  EXPECT_EQ(LoadObject(bytes, loaded), IO_OK);
  ExpectSameSurface(loaded);
}

TEST_F(LandObjectFile, ForeignChunksAroundTheMeshAreSkipped) {
  const std::vector<BYTE> mesh = SaveObject(terrain);
  const std::vector<BYTE> bytes =
      Concat({Chunk(0x0001, {1, 2, 3}), mesh, Chunk(0x7777, {9, 9, 9, 9})});
  LandObject* loaded = nullptr;
  EXPECT_EQ(LoadObject(bytes, loaded), IO_OK);
  ExpectSameSurface(loaded);
}

TEST_F(LandObjectFile, SaveReportsTheFirstFailedWrite) {
  for (int k = 0; k < 3; ++k) {
    FailingMemorySave save(k);
    EXPECT_NE(terrain->Save(&save), IO_OK) << "write " << k;
    // The chunk has to be closed on the failing path too, or the nesting would be off for whatever
    // is saved after it.
    EXPECT_EQ(save.OpenChunks(), 0);
  }
}

// Fails write number k only (-1: none) and counts the writes.
class OneFailedWriteSave : public MemorySave {
 public:
  explicit OneFailedWriteSave(int k) : k_(k) {}
  int writes = 0;

 protected:
  bool AcceptWrite(int index) override {
    ++writes;
    // Writes after number k succeed again, so a save that looks only at its last write would miss
    // the failure.
    return index != k_;
  }

 private:
  int k_;
};

TEST_F(LandObjectFile, TheSceneSaveReportsAFailedWriteOfTheMesh) {
  // A run without failures counts the writes, which gives the loop below its range.
  OneFailedWriteSave all(-1);
  ASSERT_EQ(SaveScene(Host(), &all), IO_OK);
  OneFailedWriteSave objectOnly(-1);
  ASSERT_EQ(terrain->Save(&objectOnly), IO_OK);
  ASSERT_GT(objectOnly.writes, 0);
  // Every single failed write, the terrain's mesh writes among them, fails the whole save.
  for (int k = 0; k < all.writes; ++k) {
    OneFailedWriteSave save(k);
    EXPECT_NE(SaveScene(Host(), &save), IO_OK) << "write " << k << " of " << all.writes;
  }
}

TEST_F(LandObjectFile, AHeaderClaimingMoreThanRemainsIsAnError) {
  std::vector<BYTE> bytes = SaveObject(terrain);
  // The header still states the full length while only half of the bytes are left.
  bytes.resize(bytes.size() / 2);
  LandObject* loaded = nullptr;
  EXPECT_EQ(LoadObject(bytes, loaded), IO_ERROR);
}

// A mesh chunk whose contents are damaged: the object ends with an empty mesh and an empty
// lookup, and says so. The mesh's first inner chunk holds the vertices (a 32-bit count, then
// the points), the second the faces (a 32-bit count, then three indices per face first).
enum class Damage { kCutInVertices, kCutInFaces, kVertexCountTooLarge, kFaceIndexPastVertices };

struct DamageCase {
  const char* name;
  Damage damage;
};

class LandObjectDamagedMesh : public LandObjectFile,
                              public ::testing::WithParamInterface<DamageCase> {};

// Overwrites four bytes in place, low byte first, without growing the vector, so at + 3 must lie
// inside it.
void PutU32(std::vector<BYTE>& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = BYTE(v >> (8 * i));
}

TEST_P(LandObjectDamagedMesh, LeavesAnEmptySurfaceAndReportsIt) {
  const std::vector<BYTE> saved = SaveObject(terrain);
  // Drops the object's own header; the offsets below count from the start of the mesh's first
  // inner chunk.
  std::vector<BYTE> contents(saved.begin() + CHUNK_HEADER_SIZE, saved.end());
  const size_t vertexCount = CHUNK_HEADER_SIZE;
  // A point takes 12 bytes. With ten-byte headers and 100 vertices, the vertex count is at 10, the
  // faces chunk at 10 + 4 + 1200 = 1214 and the first face at 1214 + 10 + 4 = 1228.
  const size_t facesChunk = CHUNK_HEADER_SIZE + 4 + 12 * size_t(terrain->mesh.getNumVerts());
  const size_t firstFace = facesChunk + CHUNK_HEADER_SIZE + 4;
  switch (GetParam().damage) {
    case Damage::kCutInVertices:
      // Keeps the count, one whole point and 4 bytes of the second.
      contents.resize(vertexCount + 20);
      break;
    case Damage::kCutInFaces:
      contents.resize(firstFace + 30);
      break;
    case Damage::kVertexCountTooLarge:
      // At 12 bytes a point this count would need over 25 billion bytes, so it has to be checked
      // against the chunk before it is used as a size.
      PutU32(contents, vertexCount, 0x7FFFFFFF);
      break;
    case Damage::kFaceIndexPastVertices:
      // Valid indices end at the vertex count minus one, so this is the smallest one out of range.
      PutU32(contents, firstFace, uint32_t(terrain->mesh.getNumVerts()));
      break;
  }
  LandObject* loaded = nullptr;
  // The contents get a new outer header with a matching length, so the damage can only be noticed
  // while reading the mesh itself.
  EXPECT_EQ(LoadObject(Chunk(0x000A, contents), loaded), IO_ERROR);
  EXPECT_EQ(loaded->mesh.getNumVerts(), 0);
  EXPECT_EQ(loaded->mesh.getNumFaces(), 0);
  for (const Point3& p : SamplePoints()) EXPECT_EQ(loaded->HeightAt(p), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, LandObjectDamagedMesh,
    ::testing::Values(DamageCase{"CutInTheVertices", Damage::kCutInVertices},
                      DamageCase{"CutInTheFaces", Damage::kCutInFaces},
                      DamageCase{"VertexCountPastTheChunk", Damage::kVertexCountTooLarge},
                      DamageCase{"FaceIndexPastTheVertices", Damage::kFaceIndexPastVertices}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LandObjectFile, WholeSceneRoundTripKeepsTheSurfaceAndDropsTheZones) {
  terrain->zoneOutlines.NewLine().Append(PolyPt(Point3(1.0f, 2.0f, 3.0f)));
  MemorySave save;
  ASSERT_EQ(SaveScene(Host(), &save), IO_OK);

  // The mesh and heights are copied out first, as the host is reset before loading and the
  // original object is not used again.
  const Mesh savedMesh = terrain->mesh;
  std::vector<float> heights;
  for (const Point3& p : SamplePoints()) heights.push_back(terrain->HeightAt(p));
  ResetHost();
  terrain = nullptr;

  // Loading creates the object by its class, as a module offering it would.
  ASSERT_TRUE(GetClassRegistry().Add(GetLandObjectDesc(), nullptr));
  MemoryLoad load(save.Bytes());
  std::string error;
  const IOResult loadResult = LoadScene(Host(), &load, &error);
  // Removed before the result is asserted, so a failed load does not leave the class registered
  // for later tests.
  GetClassRegistry().Remove(GetLandObjectDesc());
  ASSERT_EQ(loadResult, IO_OK) << error;
  LandObject* loaded = nullptr;
  for (int i = 0; i < Host()->GetRootNode()->NumberOfChildren(); ++i) {
    if (auto* o = dynamic_cast<LandObject*>(Host()->GetRootNode()->GetChildNode(i)->GetObjectRef()))
      loaded = o;
  }
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->mesh == savedMesh);
  EXPECT_EQ(loaded->zoneOutlines.numLines, 0);
  ASSERT_NE(loaded->pblock, nullptr);
  EXPECT_EQ(loaded->pblock->GetInt(land_interations), 3);
  // Slot 2 is the last of the hill's three rings; a node here shows that the reference from the
  // parameter block to the contour was restored.
  EXPECT_NE(loaded->pblock->GetINode(land_spline_node, 0, 2), nullptr);
  size_t i = 0;
  for (const Point3& p : SamplePoints()) EXPECT_EQ(loaded->HeightAt(p), heights[i++]);
}

}  // namespace
