/*
 * Checks the edge list that MeshTempData derives from a triangle mesh: which edges it holds, in
 * what order, and which one or two faces share each. The tests build small grids, fetch the list
 * through a MeshTempData and compare it with edges worked out by hand or with the mesh's own
 * open-edge search. The last test asks a listed edge about face flags and selection bits that
 * change after the list was built.
 */
#include "host/meshadj.h"

#include <gtest/gtest.h>

#include "grid_mesh.h"

namespace {

TEST(AdjEdgeListTest, EdgesInOrderOfFirstAppearanceWithTheirFaces) {
  Mesh m = Grid(1, 1);  // faces (0, 1, 3) and (0, 3, 2)
  MeshTempData temp(&m);
  const AdjEdgeList* adj = temp.AdjEList();
  ASSERT_NE(adj, nullptr);
  struct Expected {
    DWORD v0, v1, f0, f1;
  } expected[] = {{0, 1, 0, UNDEFINED},
                  {1, 3, 0, UNDEFINED},
                  {3, 0, 0, 1},
                  {3, 2, 1, UNDEFINED},
                  {2, 0, 1, UNDEFINED}};
  ASSERT_EQ(adj->edges.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const MEdge& e = adj->edges[i];
    EXPECT_EQ(e.v[0], expected[i].v0) << i;
    EXPECT_EQ(e.v[1], expected[i].v1) << i;
    EXPECT_EQ(e.f[0], expected[i].f0) << i;
    EXPECT_EQ(e.f[1], expected[i].f1) << i;
  }
  EXPECT_EQ(adj->FindEdge(0, 3), 2);
  EXPECT_EQ(adj->FindEdge(1, 2), -1);
  EXPECT_EQ(UNDEFINED, 0xFFFFFFFFu);
}

TEST(AdjEdgeListTest, FaceRepeatingAVertexAddsNoEdge) {
  Mesh m = Grid(1, 1);
  m.setNumFaces(3, TRUE);
  // Sides 1-2 and 2-1 do join different vertices, yet the repeated corner keeps the whole face out
  // of the list.
  m.faces[2].setVerts(1, 1, 2);
  MeshTempData temp(&m);
  EXPECT_EQ(temp.AdjEList()->edges.size(), 5u);
  EXPECT_EQ(temp.AdjEList()->FindEdge(1, 2), -1);
}

TEST(AdjEdgeListTest, OpenEdgesMatchFindOpenEdges) {
  Mesh m = Grid(3, 2);
  MeshTempData temp(&m);
  int open = 0;
  for (const MEdge& e : temp.AdjEList()->edges) open += e.f[1] == UNDEFINED ? 1 : 0;
  BitArray bits;
  m.FindOpenEdges(bits);
  EXPECT_EQ(open, bits.NumberSet());
  // The border of a 3 by 2 grid has 2 * (3 + 2) sides.
  EXPECT_EQ(open, 10);
}

TEST(MEdgeTest, VisibleAndSelectedWhenEitherFaceSaysSo) {
  Mesh m = Grid(1, 1);
  m.faces[0].setEdgeVisFlags(EDGE_VIS, EDGE_VIS, EDGE_INVIS);  // side 2 is 3-0
  m.faces[1].setEdgeVisFlags(EDGE_INVIS, EDGE_VIS, EDGE_VIS);  // side 0 is 0-3
  MeshTempData temp(&m);
  const MEdge& diagonal = temp.AdjEList()->edges[2];
  EXPECT_FALSE(diagonal.Visible(m.faces.data()));
  // The edge holds face numbers and reads the flags at the call, so this change shows without
  // rebuilding the list.
  m.faces[1].setEdgeVis(0, EDGE_VIS);
  EXPECT_TRUE(diagonal.Visible(m.faces.data()));
  EXPECT_FALSE(diagonal.Selected(m.faces.data(), m.edgeSel));
  m.edgeSel.Set(3 * 1 + 0);
  EXPECT_TRUE(diagonal.Selected(m.faces.data(), m.edgeSel));
}

}  // namespace
