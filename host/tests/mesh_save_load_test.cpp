/*
 * Checks that Mesh::Save and Mesh::Load agree, and that Load accepts a stream whole or leaves the
 * mesh empty. Good data comes from FullMesh; bad data is made by cutting saved bytes or by
 * building chunks by hand with one fault each. The meshes loaded into hold data beforehand in the
 * failure tests, so an empty result proves that Load cleared them. A last test makes Save itself
 * fail at successive writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "host/mesh.h"

namespace {

// A mesh with something in every part that Save writes.
Mesh FullMesh() {
  Mesh m;
  m.setNumVerts(4);
  m.setVert(0, Point3(0, 0, 0));
  m.setVert(1, Point3(1, 0, 0.5f));
  m.setVert(2, Point3(1, 1, -2));
  m.setVert(3, Point3(0, 1, 1e-7f));
  m.setNumFaces(2);
  m.faces[0].setVerts(0, 1, 2);
  m.faces[1].setVerts(0, 2, 3);
  m.faces[0].setSmGroup(1);
  // The top bit is set, so a reader that treats the groups as a signed or narrower number would
  // lose it.
  m.faces[1].setSmGroup(0x80000002);
  m.faces[0].setMatID(7);
  m.faces[1].setMatID(0xFFFF);
  m.faces[0].setEdgeVisFlags(EDGE_VIS, EDGE_VIS, EDGE_INVIS);
  m.faces[1].setEdgeVisFlags(EDGE_INVIS, EDGE_VIS, EDGE_VIS);
  m.setMapSupport(0);
  m.mapVerts(0)[1] = UVVert(0.25f, 0.5f, 0.75f);
  m.setMapSupport(1);
  // Five map vertices against four mesh vertices: the channel needs its own count in the stream,
  // and index 4 below is valid only for the map.
  m.setNumMapVerts(1, 5, TRUE);
  m.mapVerts(1)[4] = UVVert(3, 4, 5);
  m.mapFaces(1)[1] = TVFace(4, 2, 3);
  m.setMapSupport(99);
  m.vertSel.Set(2);
  m.faceSel.Set(1);
  // With three edges to a face, bit 4 is edge 1 of face 1.
  m.edgeSel.Set(4);
  m.selLevel = MESH_FACE;
  return m;
}

std::vector<BYTE> Saved(Mesh& m) {
  // EXPECT_EQ is used because ASSERT_EQ cannot stand in a function that returns a value.
  MemorySave save;
  EXPECT_EQ(m.Save(&save), IO_OK);
  return save.Bytes();
}

IOResult LoadFrom(const std::vector<BYTE>& bytes, Mesh& m) {
  MemoryLoad load(bytes);
  return m.Load(&load);
}

void ExpectEmpty(Mesh& m) {
  EXPECT_EQ(m.numVerts, 0);
  EXPECT_EQ(m.numFaces, 0);
  EXPECT_TRUE(m.verts.empty());
  EXPECT_TRUE(m.faces.empty());
  EXPECT_EQ(m.getNumMaps(), 0);
  EXPECT_EQ(m.faceSel.GetSize(), 0);
}

TEST(MeshSaveLoadTest, RoundTripKeepsEveryPartAndChannel) {
  Mesh original = FullMesh();
  Mesh loaded;
  ASSERT_EQ(LoadFrom(Saved(original), loaded), IO_OK);
  EXPECT_TRUE(loaded == original);
  EXPECT_EQ(loaded.mapVerts(1)[4], UVVert(3, 4, 5));
  EXPECT_EQ(loaded.faces[1].getMatID(), 0xFFFF);
  EXPECT_TRUE(loaded.mapSupport(99));
  EXPECT_EQ(loaded.selLevel, MESH_FACE);
}

TEST(MeshSaveLoadTest, RoundTripInsideAnOuterChunk) {
  Mesh original = FullMesh();
  MemorySave save;
  // Load has to stop at the end of the enclosing chunk. Opening 0x000B afterwards shows that it
  // neither read into the next chunk nor left one of its own open.
  save.BeginChunk(0x000A);
  ASSERT_EQ(original.Save(&save), IO_OK);
  save.EndChunk();
  save.BeginChunk(0x000B);
  save.EndChunk();
  MemoryLoad load(save.Bytes());
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  Mesh loaded;
  ASSERT_EQ(loaded.Load(&load), IO_OK);
  EXPECT_TRUE(loaded == original);
  ASSERT_EQ(load.CloseChunk(), IO_OK);
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  EXPECT_EQ(load.CurChunkID(), 0x000B);
}

// Every cut of the saved bytes either ends on a part's boundary (a smaller mesh that is
// still whole) or fails, leaving the mesh empty; the loader's copy is exactly the cut, so an
// over-read shows under AddressSanitizer.
TEST(MeshSaveLoadTest, TruncatedDataFailsEmptyUnlessCutBetweenParts) {
  Mesh original = FullMesh();
  const std::vector<BYTE> bytes = Saved(original);
  std::vector<std::size_t> boundaries;
  // Steps over the top-level chunks: the 8-byte length sits behind the 2-byte id, and header plus
  // length leads to the next one. memcpy is used because that position need not be aligned.
  for (std::size_t at = 0; at < bytes.size();) {
    std::uint64_t len = 0;
    std::memcpy(&len, bytes.data() + at + 2, 8);
    at += CHUNK_HEADER_SIZE + len;
    boundaries.push_back(at);
  }
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    const std::vector<BYTE> part(bytes.begin(), bytes.begin() + cut);
    // Starts full, so an empty mesh after a failure is the work of Load.
    Mesh loaded = FullMesh();
    const IOResult r = LoadFrom(part, loaded);
    const bool onBoundary =
        std::find(boundaries.begin(), boundaries.end(), cut) != boundaries.end();
    if (onBoundary) {
      EXPECT_EQ(r, IO_OK) << "cut at " << cut;
    } else {
      EXPECT_EQ(r, IO_ERROR) << "cut at " << cut;
      ExpectEmpty(loaded);
    }
  }
}

// Streams built by hand, one fault each.
class MeshCorruptLoadTest : public ::testing::Test {
 protected:
  // Writes the words as the chunk's content, then optional single bytes that break the 4-byte
  // pattern.
  void Chunk(USHORT id, const std::vector<std::uint32_t>& words, int extraBytes = 0) {
    save.BeginChunk(id);
    ULONG n = 0;
    if (!words.empty()) save.Write(words.data(), static_cast<ULONG>(4 * words.size()), &n);
    for (int i = 0; i < extraBytes; ++i) save.Write("x", 1, &n);
    save.EndChunk();
  }
  // Copies the float's bits unchanged, so it can stand among the integer words.
  static std::uint32_t F(float f) {
    std::uint32_t v;
    std::memcpy(&v, &f, 4);
    return v;
  }
  // Three vertices.
  void Verts() { Chunk(0x4000, {3, F(0), F(0), F(0), F(1), F(0), F(0), F(0), F(1), F(0)}); }
  // The count of 1 comes first, then the three vertex indices and two further words for the face.
  void OneFace(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Chunk(0x4010, {1, a, b, c, 1, 7});
  }
  IOResult Load() {
    mesh = Mesh();
    mesh.setNumVerts(2);  // something to be cleared
    MemoryLoad load(save.Bytes());
    return mesh.Load(&load);
  }
  MemorySave save;
  Mesh mesh;
};

TEST_F(MeshCorruptLoadTest, WellFormedStreamLoadsAndSkipsUnknownChunks) {
  Verts();
  OneFace(0, 1, 2);
  Chunk(0x7777, {1, 2, 3});
  ASSERT_EQ(Load(), IO_OK);
  EXPECT_EQ(mesh.numVerts, 3);
  EXPECT_EQ(mesh.numFaces, 1);
  EXPECT_EQ(mesh.faceSel.GetSize(), 1);
  // The selection sets follow the counts, three edges for one face, though no selection chunk was
  // in the stream.
  EXPECT_EQ(mesh.edgeSel.GetSize(), 3);
}

TEST_F(MeshCorruptLoadTest, VertexCountLargerThanTheChunkHolds) {
  // A thousand vertices need 12000 bytes, but only 12 follow the count.
  Chunk(0x4000, {1000, F(0), F(0), F(0)});
  EXPECT_EQ(Load(), IO_ERROR);
  ExpectEmpty(mesh);
}

TEST_F(MeshCorruptLoadTest, HugeCountsAreRefusedBeforeAllocating) {
  // At 12 bytes each, this count overflows 32-bit arithmetic, so a careless size check could let
  // it pass.
  Chunk(0x4000, {0xFFFFFFFF});
  EXPECT_EQ(Load(), IO_ERROR);
  ExpectEmpty(mesh);
}

TEST_F(MeshCorruptLoadTest, FaceIndexOutOfRange) {
  Verts();
  // Three vertices allow indices 0 to 2.
  OneFace(0, 1, 3);
  EXPECT_EQ(Load(), IO_ERROR);
  ExpectEmpty(mesh);
}

TEST_F(MeshCorruptLoadTest, FacesBeforeTheirVerticesAreStillChecked) {
  // No vertex chunk follows, so the indices point into a mesh without vertices and must not go
  // unnoticed.
  OneFace(0, 1, 2);
  EXPECT_EQ(Load(), IO_ERROR);
  ExpectEmpty(mesh);
}

TEST_F(MeshCorruptLoadTest, MapChannelOutsideTheRange) {
  Verts();
  OneFace(0, 1, 2);
  // One past channel 99, which the round trip above accepts.
  Chunk(0x4040, {100, 1, 0, 0});
  EXPECT_EQ(Load(), IO_ERROR);
  ExpectEmpty(mesh);
}

TEST_F(MeshCorruptLoadTest, MapFaceIndexPastItsMapVertices) {
  Verts();
  OneFace(0, 1, 2);
  // The last index is 1, but a single map vertex allows only 0.
  Chunk(0x4040, {1, 1, 1, F(0), F(0), F(0), 1, 0, 0, 1});
  EXPECT_EQ(Load(), IO_ERROR);
  ExpectEmpty(mesh);
}

TEST_F(MeshCorruptLoadTest, SelectionSizeThatDoesNotMatchTheCount) {
  Verts();
  OneFace(0, 1, 2);
  // A size of 7 fits neither the 3 vertices, the 1 face nor the 3 edges.
  Chunk(0x4021, {7, 0});
  EXPECT_EQ(Load(), IO_ERROR);
  ExpectEmpty(mesh);
}

TEST_F(MeshCorruptLoadTest, RepeatedPart) {
  Verts();
  // The second copy is valid in itself; the repetition alone is the error.
  Verts();
  EXPECT_EQ(Load(), IO_ERROR);
  ExpectEmpty(mesh);
}

TEST_F(MeshCorruptLoadTest, TrailingBytesInAPart) {
  // One vertex fills 4 + 12 = 16 bytes, and the extra byte makes 17.
  Chunk(0x4000, {1, F(0), F(0), F(0)}, 1);
  EXPECT_EQ(Load(), IO_ERROR);
  ExpectEmpty(mesh);
}

TEST_F(MeshCorruptLoadTest, GarbageAfterTheLastPart) {
  Verts();
  ULONG n = 0;
  // Three bytes are too few for a 10-byte header, and Load must not take them for a normal end.
  save.Write("abc", 3, &n);
  EXPECT_EQ(Load(), IO_ERROR);
  ExpectEmpty(mesh);
}

TEST(MeshSaveTest, AFailedWriteIsReportedAndLeavesChunksBalanced) {
  Mesh m = FullMesh();
  int k = 0;
  // Here k is the number of writes allowed to pass. Raising it by one each round makes each write
  // of Save fail in turn until all of them pass.
  for (;; ++k) {
    ASSERT_LT(k, 100) << "Save never succeeded";
    FailingMemorySave save(k);
    const IOResult r = m.Save(&save);
    // Checked after failures too: Save has to close the chunks it opened even when it gives up
    // early.
    EXPECT_EQ(save.OpenChunks(), 0);
    if (r == IO_OK) break;
    EXPECT_EQ(r, IO_ERROR);
  }
  // With k = 0 the very first write fails, so stopping there would mean that Save hid the error.
  EXPECT_GT(k, 0);
}

}  // namespace
