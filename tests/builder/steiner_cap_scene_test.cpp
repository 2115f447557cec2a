// The Steiner cap never binds on an ordinary terrain: the adapter's output is exactly what the
// plain quality switches give.
#include <gtest/gtest.h>

#include <vector>

#include "builder/final_mesh.h"
#include "builder/support/contour_scene.h"
#include "builder/support/uncapped_triangle.h"
#include "builder/surface_builder.h"
#include "builder/triangle_adapter.h"
#include "host/interface.h"
#include "host/mesh.h"
#include "host/meshadj.h"
#include "host/paramblock.h"
#include "landblock/land_block.h"

namespace {

// The default scene's triangulation input: the hill's mesher vertices and the "Set ID" square
// on its flank, the square's four sides, then the mesher mesh's open edges.
struct HillInput {
  // Flat arrays: x and y for each point, two point indices for each segment, and one marker for
  // each segment.
  std::vector<double> points;
  std::vector<int> segments;
  std::vector<int> markers;

  // Borrows the vectors, so the view is valid while this object lives and its vectors are not
  // changed. The segment count is taken from the markers, which is why a segment must never be
  // added without one.
  TriangleInput View() const {
    return {points.data(), static_cast<long long>(points.size() / 2), segments.data(),
            markers.data(), static_cast<long long>(markers.size())};
  }
};

HillInput MakeHillInput(int iterations) {
  ContourScene scene;
  scene.AddHill();
  scene.block->SetValue(land_interations, 0, iterations);
  GetCOREInterface()->BeginUserCommand();
  SurfaceBuilder builder;
  // A failed ASSERT returns without a value, which a function returning HillInput cannot do, so
  // failures are recorded with EXPECT and the test goes on.
  EXPECT_TRUE(builder.BuildSurface(scene.block));
  Mesh mesh;
  EXPECT_TRUE(FrontToMesh(builder, mesh, Matrix3()));

  HillInput in;
  for (int i = 0; i < builder.front.vertexCount; ++i) {
    in.points.push_back(builder.front.vertices[i].position.x);
    in.points.push_back(builder.front.vertices[i].position.y);
  }
  // The square's corners follow the mesher vertices and have the indices base to base + 3. The
  // modulo below closes the ring with a side from base + 3 back to base.
  const int base = builder.front.vertexCount;
  for (double xy : {60.0, -20.0, 100.0, -20.0, 100.0, 20.0, 60.0, 20.0}) in.points.push_back(xy);
  for (int i = 0; i < 4; ++i) {
    in.segments.insert(in.segments.end(), {base + i, base + (i + 1) % 4});
    in.markers.push_back(0);
  }
  MeshTempData temp(&mesh);
  for (const MEdge& e : temp.AdjEList()->edges) {
    // An edge with a face on both sides is interior and skipped. The remaining edges keep their
    // mesh vertex numbers, which relies on the mesh numbering its vertices as the front does.
    if (e.f[0] != UNDEFINED && e.f[1] != UNDEFINED) continue;
    in.segments.insert(in.segments.end(), {int(e.v[0]), int(e.v[1])});
    in.markers.push_back(0);
  }
  return in;
}

TEST(SteinerCapScene, HillTriangulatesExactlyAsWithoutTheCap) {
  const HillInput in = MakeHillInput(8);
  ASSERT_TRUE(TriangleInputUsable(in.View()));
  TriangleOutput capped;
  ASSERT_TRUE(TriangulateQuality(in.View(), capped));
  const UncappedTriangulation plain = TriangulateUncapped(in.View());

  // Without this, two empty results would compare equal. The comparisons below are exact and
  // include order, so even one different insertion during refinement would show.
  ASSERT_GT(capped.TriangleCount(), 0);
  EXPECT_EQ(std::vector<double>(capped.Points(), capped.Points() + 2 * capped.PointCount()),
            plain.points);
  EXPECT_EQ(std::vector<int>(capped.Triangles(), capped.Triangles() + 3 * capped.TriangleCount()),
            plain.triangles);
  EXPECT_EQ(std::vector<int>(capped.Segments(), capped.Segments() + 2 * capped.SegmentCount()),
            plain.segments);
  EXPECT_EQ(
      std::vector<int>(capped.SegmentMarkers(), capped.SegmentMarkers() + capped.SegmentCount()),
      plain.markers);
}

}  // namespace
