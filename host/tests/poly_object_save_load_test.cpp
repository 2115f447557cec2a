// A polygon object through its own save and load.
#include <gtest/gtest.h>

#include <vector>

#include "host/object.h"

namespace {

// Two triangles with material IDs, smoothing groups, a selected face and a map channel.
Mesh TwoTriangles() {
  Mesh m;
  m.setNumVerts(4);
  m.setVert(1, Point3(1, 0, 0.5f));
  m.setVert(2, Point3(1, 1, -2));
  m.setVert(3, Point3(0, 1, 1));
  m.setNumFaces(2);
  m.faces[0].setVerts(0, 1, 2);
  m.faces[1].setVerts(0, 2, 3);
  m.faces[0].setSmGroup(1);
  // Bits 1 and 31 are set, so a loader that lost the top bit or treated it as a sign would show up
  // in the comparison.
  m.faces[1].setSmGroup(0x80000002);
  m.faces[0].setMatID(7);
  m.faces[1].setMatID(3);
  m.setMapSupport(1);
  m.setNumMapVerts(1, 4, TRUE);
  m.mapVerts(1)[2] = UVVert(0.25f, 0.5f, 0.75f);
  // The corner order differs from the face's own 0, 2, 3, so map faces cannot be mistaken for
  // geometry faces.
  m.mapFaces(1)[1] = TVFace(3, 2, 1);
  // The bit array needs its size before a bit can be set; bit 1 later appears as MN_SEL on polygon
  // 1.
  m.faceSel.SetSize(2);
  m.faceSel.Set(1);
  return m;
}

std::vector<BYTE> Saved(PolyObject& poly) {
  MemorySave save;
  EXPECT_EQ(poly.Save(&save), IO_OK);
  return save.Bytes();
}

Mesh Triangles(const MNMesh& mm) {
  Mesh tri;
  // Polygon meshes are compared by way of their triangles, which brings in Mesh's own equality.
  mm.OutToTri(tri);
  return tri;
}

TEST(PolyObjectSaveLoadTest, TrianglesComeBackWithTheirChannelsAndSelection) {
  PolyObject original;
  original.mm.SetFromTri(TwoTriangles());
  PolyObject loaded;
  MemoryLoad load(Saved(original));
  ASSERT_EQ(loaded.Load(&load), IO_OK);
  ASSERT_EQ(loaded.mm.numf(), 2);
  ASSERT_EQ(loaded.mm.numv(), 4);
  EXPECT_EQ(loaded.mm.F(0)->material, 7);
  EXPECT_EQ(loaded.mm.F(1)->smGroup, 0x80000002u);
  EXPECT_FALSE(loaded.mm.F(0)->GetFlag(MN_SEL));
  EXPECT_TRUE(loaded.mm.F(1)->GetFlag(MN_SEL));
  ASSERT_NE(loaded.mm.M(1), nullptr);
  EXPECT_TRUE(Triangles(loaded.mm) == Triangles(original.mm));
}

// The saved form holds triangles, so the quad does not return as one face. The fan starts at the
// first corner and takes each following pair: 0, 1, 2 and then 0, 2, 3.
TEST(PolyObjectSaveLoadTest, APolygonComesBackAsItsFanOfTriangles) {
  PolyObject original;
  const int quad[] = {0, 1, 2, 3};
  original.mm.setNumVerts(4);
  original.mm.setNumFaces(1);
  original.mm.F(0)->MakePoly(4, quad);
  PolyObject loaded;
  MemoryLoad load(Saved(original));
  ASSERT_EQ(loaded.Load(&load), IO_OK);
  ASSERT_EQ(loaded.mm.numf(), 2);
  EXPECT_EQ(loaded.mm.F(0)->vtx, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(loaded.mm.F(1)->vtx, (std::vector<int>{0, 2, 3}));
}

TEST(PolyObjectSaveLoadTest, ATruncatedChunkLeavesTheMeshEmptyAndFails) {
  PolyObject original;
  original.mm.SetFromTri(TwoTriangles());
  const std::vector<BYTE> bytes = Saved(original);
  // The cuts range from the first few bytes to a single missing one. The braces give the list's
  // elements one common type.
  for (size_t keep : {size_t{3}, size_t{6}, bytes.size() / 2, bytes.size() - 1}) {
    SCOPED_TRACE(keep);
    PolyObject loaded;
    // Filled beforehand, so the checks show that a failed load clears old contents and does not
    // merely leave an empty mesh empty.
    loaded.mm.SetFromTri(TwoTriangles());
    MemoryLoad load(std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<long>(keep)));
    EXPECT_EQ(loaded.Load(&load), IO_ERROR);
    EXPECT_EQ(loaded.mm.numf(), 0);
    EXPECT_EQ(loaded.mm.numv(), 0);
  }
}

}  // namespace
