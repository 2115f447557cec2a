// The builder's worker pool under the thread sanitizer: every part of every pass runs once,
// its results are seen by the calling thread when the pass returns, and a whole generation
// shared out among workers gives the one worker's bits.
#include "builder/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "builder/support/contour_scene.h"
#include "builder/support/generation_bits.h"
#include "host/interface.h"
#include "terrain/land_params.h"

namespace {

class WorkerPoolConcurrency : public ::testing::Test {
 protected:
  void TearDown() override {
    SetBuilderWorkerCount(0);
    SetBuilderCellsPerPart(0);
  }
};

TEST_F(WorkerPoolConcurrency, EveryPartRunsOnceAndIsSeenWhenThePassReturns) {
  SetBuilderWorkerCount(8);
  WorkerPool pool;
  EXPECT_EQ(pool.Size(), 8);
  std::vector<int> runs(64, 0);
  for (int pass = 1; pass <= 300; ++pass) {
    const int parts = 1 + pass % 40;
    std::fill(runs.begin(), runs.end(), 0);
    pool.Run(parts, [&](int part) { runs[size_t(part)] += pass; });
    for (int part = 0; part < 64; ++part)
      ASSERT_EQ(runs[size_t(part)], part < parts ? pass : 0) << "pass " << pass;
  }
}

// More parts than one pass can count run as several passes, each part once.
TEST_F(WorkerPoolConcurrency, ARunOfMorePartsThanAPassHoldsRunsEachOnce) {
  SetBuilderWorkerCount(4);
  WorkerPool pool;
  std::vector<int> runs(200000, 0);
  pool.Run(int(runs.size()), [&](int part) { ++runs[size_t(part)]; });
  EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), int64_t(runs.size()));
}

TEST_F(WorkerPoolConcurrency, RangesCoverEveryIndexOnce) {
  SetBuilderWorkerCount(6);
  SetBuilderCellsPerPart(1);
  WorkerPool pool;
  for (int64_t count : {0, 1, 5, 6, 7, 1000}) {
    std::vector<int> hits(size_t(count), 0);
    pool.ForRanges(count, 1, [&](int64_t first, int64_t last) {
      for (int64_t i = first; i < last; ++i) ++hits[size_t(i)];
    });
    for (int64_t i = 0; i < count; ++i) ASSERT_EQ(hits[size_t(i)], 1) << count << " at " << i;
  }
}

TEST_F(WorkerPoolConcurrency, APoolThatNeverRanStartsNoThreadAndEndsCleanly) {
  SetBuilderWorkerCount(4);
  WorkerPool unused;
  WorkerPool used;
  int value = 0;
  used.Run(1, [&](int) { value = 1; });  // one part runs on the calling thread
  used.Run(4, [&](int part) {
    if (part == 3) value = 2;
  });
  EXPECT_EQ(value, 2);
}

TEST_F(WorkerPoolConcurrency, AGenerationSharedOutGivesTheOneWorkersBits) {
  SetBuilderCellsPerPart(1);
  ContourScene scene;
  scene.AddHill();
  scene.block->SetValue(land_interations, 0, 6);
  GetCOREInterface()->BeginUserCommand();
  const GenerationBits one = GenerateBits(scene.block, 1);
  ASSERT_TRUE(one.built);
  for (int workers : {2, 5, 16}) {
    GetCOREInterface()->BeginUserCommand();
    EXPECT_TRUE(GenerateBits(scene.block, workers) == one) << workers << " workers";
  }
}

}  // namespace
