// The terrain's height lookup against a pass over every patch, on terrain-sized meshes: a
// height field on a jittered grid of 2^it + 1 points a side, as "Interations" it gives.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "host/mesh.h"
#include "support/scene_builder.h"
#include "terrain/surface_patch_tree.h"

namespace {

constexpr float kExtent = 1000.0f;

float Hills(float x, float y) {
  return 60.0f * std::sin(x * 0.0071f) * std::cos(y * 0.0093f) +
         15.0f * std::sin(x * 0.031f + y * 0.017f);
}

std::unique_ptr<Mesh> TerrainLikeMesh(int it) {
  const int side = (1 << it) + 1;
  const float cell = kExtent / static_cast<float>(side - 1);
  return std::make_unique<Mesh>(scene::JitteredGrid(side, cell, Point2(0, 0), 0.3f,
                                                    20240u + static_cast<unsigned>(it), Hills));
}

// Built once per level and kept: the setup is not what is timed.
struct Terrain {
  std::unique_ptr<Mesh> mesh;
  SurfacePatchTree tree;
  std::vector<Point2> points;  // uniform over the mesh's plan box, fixed seed
};

Terrain& TerrainAt(int it) {
  static std::map<int, std::unique_ptr<Terrain>> terrains;
  std::unique_ptr<Terrain>& t = terrains[it];
  if (!t) {
    t = std::make_unique<Terrain>();
    t->mesh = TerrainLikeMesh(it);
    t->tree.Build(*t->mesh);
    std::mt19937 rng(7u);
    std::uniform_real_distribution<float> at(0.0f, kExtent);
    for (int i = 0; i < 4096; ++i) t->points.emplace_back(at(rng), at(rng));
  }
  return *t;
}

void SetCounters(benchmark::State& state, const Terrain& t, long queries) {
  state.counters["faces"] = static_cast<double>(t.mesh->getNumFaces());
  state.counters["queries_per_second"] =
      benchmark::Counter(static_cast<double>(queries), benchmark::Counter::kIsRate);
}

void BM_TreeBuild(benchmark::State& state) {
  Terrain& t = TerrainAt(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SurfacePatchTree tree;
    benchmark::DoNotOptimize(tree.Build(*t.mesh));
  }
  state.counters["faces"] = static_cast<double>(t.mesh->getNumFaces());
}

void BM_TreeQuery(benchmark::State& state) {
  Terrain& t = TerrainAt(static_cast<int>(state.range(0)));
  long queries = 0;
  for (auto _ : state) {
    for (const Point2& p : t.points) {
      float h = 0.0f;
      t.tree.QueryHeight(p, h);
      benchmark::DoNotOptimize(h);
    }
    queries += static_cast<long>(t.points.size());
  }
  SetCounters(state, t, queries);
}

// Every patch in face order, the last containing one deciding, as the tree answers.
void BM_BruteForceQuery(benchmark::State& state) {
  Terrain& t = TerrainAt(static_cast<int>(state.range(0)));
  const SurfacePatchTree& tree = t.tree;
  long queries = 0;
  size_t next = 0;
  for (auto _ : state) {
    const Point2& p = t.points[next];
    next = (next + 1) % t.points.size();
    float h = 0.0f;
    for (int32_t f = 0; f < tree.faceCount; ++f) tree.patches[f].EvalTrianglePatch(p, h);
    benchmark::DoNotOptimize(h);
    ++queries;
  }
  SetCounters(state, t, queries);
}

}  // namespace

BENCHMARK(BM_TreeBuild)->ArgName("Interations")->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeQuery)->ArgName("Interations")->Arg(8)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BruteForceQuery)
    ->ArgName("Interations")
    ->Arg(8)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
