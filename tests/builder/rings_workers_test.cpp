// The rings reference scene at "Interations" 11 (a 2049 x 2049 grid): one builder worker and
// many give the same grids, sizing field and mesh, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "builder/support/contour_scene.h"
#include "builder/support/generation_bits.h"
#include "host/interface.h"
#include "support/rings_scene.h"
#include "terrain/land_params.h"

namespace {

TEST(RingsWorkers, ManyWorkersGiveTheOneWorkersBits) {
  ContourScene scene;
  ASSERT_EQ(scene::PickRings(scene.block), 12);
  scene.block->SetValue(land_interations, 0, 11);
  GetCOREInterface()->BeginUserCommand();
  const GenerationBits one = GenerateBits(scene.block, 1);
  ASSERT_TRUE(one.built);
  ASSERT_EQ(one.heights.size(), size_t(2049) * 2049);
  EXPECT_GT(one.mesh.getNumFaces(), 100);
  const int many = std::max(4, int(std::thread::hardware_concurrency()));
  GetCOREInterface()->BeginUserCommand();
  EXPECT_TRUE(GenerateBits(scene.block, many) == one) << many << " workers";
}

}  // namespace
