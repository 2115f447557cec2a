// A platform's own top, through the whole generation: every face the mesher lays over it takes
// the platform's id, wherever its corners fall on the top's face edges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "builder/final_mesh.h"
#include "builder/support/contour_scene.h"
#include "builder/surface_builder.h"
#include "host/interface.h"
#include "host/mesh.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "landblock/land_block.h"

namespace {

constexpr int kPlatformId = 2;
constexpr int kSlopeUpId = 3;
constexpr int kSlopeDownId = 4;

// A flat square top from -h to h at height z, split along its diagonal through the centre.
TriObject* SquareTop(float h, float z) {
  auto* tri = new TriObject();
  Mesh& m = tri->GetMesh();
  m.setNumVerts(4);
  m.setVert(0, -h, -h, z);
  m.setVert(1, h, -h, z);
  m.setVert(2, h, h, z);
  m.setVert(3, -h, h, z);
  m.setNumFaces(2);
  m.faces[0].setVerts(0, 1, 2);
  m.faces[1].setVerts(0, 2, 3);
  return tri;
}

// FNV-1a over the raw bytes of the heights, so that every bit counts.
uint64_t HeightBits(const SurfaceBuilder& builder) {
  uint64_t h = 0xcbf29ce484222325ull;
  const int64_t count = int64_t(builder.n) * builder.n;
  for (int64_t i = 0; i < count; ++i) {
    unsigned char bytes[sizeof(float)];
    std::memcpy(bytes, &builder.heights[i], sizeof bytes);
    for (unsigned char b : bytes) {
      h ^= b;
      h *= 0x100000001b3ull;
    }
  }
  return h;
}

// The pad 60 across at height 14 over rings of radius 60 (height 10) and 90 (height 0): at
// "Interations" 6 the mesher's centre vertex lies on the pad's diagonal, and the faces around
// it once took the id of the slope the diagonal's edge band left there.
class PlatformTopScene : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.AddRing(0, Point2(0, 0), 60.0f, 10.0f, 24);
    scene.AddRing(1, Point2(0, 0), 90.0f, 0.0f, 24);
    INode* pad = GetCOREInterface()->CreateObjectNode(SquareTop(30.0f, 14.0f));
    pad->SetName("Pad");
    IParamBlock2* block = scene.block;
    block->SetValue(land_platform_node, 0, pad, 0);
    block->SetValue(land_platform_id, 0, kPlatformId, 0);
    block->SetValue(land_slopeup_id, 0, kSlopeUpId, 0);
    block->SetValue(land_slopedown_id, 0, kSlopeDownId, 0);
    block->SetValue(land_interations, 0, 6);
    GetCOREInterface()->BeginUserCommand();
  }

  ContourScene scene;
};

TEST_F(PlatformTopScene, EveryFaceOverThePadTakesThePlatformId) {
  SurfaceBuilder builder;
  ASSERT_TRUE(builder.BuildSurface(scene.block));
  Matrix3 tm;
  tm.IdentityMatrix();
  Mesh mesh;
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  int over = 0;
  for (int f = 0; f < mesh.getNumFaces(); ++f) {
    const Face& face = mesh.faces[size_t(f)];
    Point3 centre(0, 0, 0);
    for (DWORD v : face.v) centre += mesh.getVert(int(v)) / 3.0f;
    if (std::fabs(centre.x) >= 30.0f || std::fabs(centre.y) >= 30.0f) continue;
    ++over;
    EXPECT_EQ(face.getMatID(), kPlatformId - 1) << "face " << f;  // ids are 0-based in a mesh
  }
  // At least the six faces of the central hexagon around the vertex on the diagonal.
  EXPECT_GE(over, 6);
  // Only the ids change: the heights keep every bit they had when the edges kept slope ids.
  EXPECT_EQ(HeightBits(builder), 0x8deb921f3004e3c0ull);
}

}  // namespace
