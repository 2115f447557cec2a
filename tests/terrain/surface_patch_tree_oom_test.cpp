// Running out of memory in the middle of a build: the nothrow allocations of this program can
// be made to fail from the k-th one on.
#include "terrain/surface_patch_tree.h"

#include <gtest/gtest.h>

#include <new>

#include "host/mesh.h"
#include "support/scene_builder.h"

namespace {

// Negative: allocations succeed. Otherwise the number of nothrow allocations left to succeed.
long g_allocationsBeforeFailure = -1;
bool g_failed = false;

bool NextAllocationFails() {
  if (g_allocationsBeforeFailure < 0) return false;
  if (g_allocationsBeforeFailure == 0) {
    g_failed = true;
    return true;
  }
  --g_allocationsBeforeFailure;
  return false;
}

class FailingAllocations {
 public:
  explicit FailingAllocations(long succeedFirst) {
    g_allocationsBeforeFailure = succeedFirst;
    g_failed = false;
  }
  ~FailingAllocations() { g_allocationsBeforeFailure = -1; }
  bool Failed() const { return g_failed; }
};

}  // namespace

// The ordinary allocators do the work, so that the matching deletes stay right.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return NextAllocationFails() ? nullptr : ::operator new(n);
}

void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return NextAllocationFails() ? nullptr : ::operator new[](n);
}

namespace {

constexpr float kUnset = -777.0f;

// Unit squares rising 0.1 per unit along X from z0.
Mesh SlopeGrid(int side, float z0) {
  return scene::Grid(side, Point2(0, 0), 1.0f, [z0](float x, float) { return z0 + 0.1f * x; });
}

float Query(const SurfacePatchTree& tree, const Point2& p) {
  float h = kUnset;
  tree.QueryHeight(p, h);
  return h;
}

TEST(SurfacePatchTreeOutOfMemoryTest, EveryFailedAllocationLeavesTheTreeEmpty) {
  const Mesh mesh = SlopeGrid(6, 1.0f);
  const Mesh previous = SlopeGrid(4, 50.0f);
  const Point2 inside(2.5f, 2.25f);
  long failures = 0;
  for (long k = 0;; ++k) {
    SurfacePatchTree tree;
    ASSERT_TRUE(tree.Build(previous));
    bool built = false;
    bool failed = false;
    {
      FailingAllocations failing(k);
      built = tree.Build(mesh);
      failed = failing.Failed();
    }
    if (built) {
      EXPECT_FALSE(failed) << "a build that met a failed allocation reported success";
      EXPECT_NEAR(Query(tree, inside), 1.25f, 1e-5f);
      break;
    }
    ++failures;
    EXPECT_TRUE(failed) << "only a failed allocation may fail the build";
    EXPECT_FALSE(tree.root) << k;
    EXPECT_FALSE(tree.patches) << k;
    EXPECT_EQ(tree.faceCount, mesh.getNumFaces()) << k;
    EXPECT_EQ(Query(tree, inside), kUnset) << "neither the old nor a half-built tree answers";
    ASSERT_TRUE(tree.Build(mesh)) << "the tree builds again once memory is back";
    ASSERT_LT(k, 100000);
  }
  EXPECT_GT(failures, 10);
}

}  // namespace
