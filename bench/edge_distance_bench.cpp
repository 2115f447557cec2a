// The edge-gradient map's shading rate on the default terrain with the host's renderer on 1 to
// 8 threads, the cache entry's build time by mesh size and on that terrain, and the grid's
// nearest-edge query against a scan over every marked segment.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "edgegradient/edge_distance_fixture.h"
#include "edgegradient/gradient_edge.h"
#include "edgegradient/gradient_edge_params.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/renderer.h"
#include "resources/string_access.h"
#include "support/terrain_scene.h"
#include "terrain/land_object.h"
#include "terrain/land_params.h"

extern "C" const Win32ResourceSection win32_resource_section;

namespace {

using edge_distance_test::BruteForceDistance;

float Hills(float x, float y) {
  return 6.0f * std::sin(x * 0.071f) * std::cos(y * 0.093f) +
         1.5f * std::sin(x * 0.31f + y * 0.17f);
}

// side x side quads over 100 units, each split in two, hills in Z, material IDs in four bands.
Mesh GridMesh(int side) {
  const float cell = 100.0f / static_cast<float>(side);
  Mesh m;
  m.setNumVerts((side + 1) * (side + 1));
  for (int y = 0; y <= side; ++y) {
    for (int x = 0; x <= side; ++x) {
      const float px = x * cell, py = y * cell;
      m.setVert(y * (side + 1) + x, px, py, Hills(px, py));
    }
  }
  m.setNumFaces(2 * side * side);
  int f = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int a = y * (side + 1) + x, b = a + 1, c = a + side + 2, d = a + side + 1;
      const MtlID band = static_cast<MtlID>(4 * x / side);
      m.faces[f].setVerts(a, b, c);
      m.faces[f].setEdgeVisFlags(1, 1, 0);
      m.faces[f++].setMatID(band);
      m.faces[f].setVerts(a, c, d);
      m.faces[f].setEdgeVisFlags(0, 1, 1);
      m.faces[f++].setMatID(band);
    }
  }
  return m;
}

// The pad of the default scene: a 20 x 20 slab a quarter unit thick, at (-110, 0, 35).
INode* PadNode() {
  INode* node = scene::Node(scene::BoxMesh(Point3(-10, -10, -0.25f), Point3(10, 10, 0)));
  Matrix3 tm = TransMatrix(Point3(-110, 0, 35));
  node->SetNodeTM(0, tm);
  return node;
}

// The terrain of the command-line host's default scene (eight contour rings, the "Set ID" plot,
// the pad with slopes of 45 and 30 degrees, "Interations" 8), generated in a fresh host; none
// when the generation gave no mesh.
INode* DefaultTerrain() {
  ResetHost();
  INode* node = nullptr;
  LandObject* land = scene::TerrainNode(&node);
  IParamBlock2* pblock = land->GetParamBlock(0);
  scene::PickHill(pblock);
  scene::PickSetIdSquare(pblock);
  pblock->SetValue(land_platform_node, 0, PadNode(), 0);
  pblock->SetValue(land_slope_up, 0, 45.0f, 0);
  pblock->SetValue(land_slope_down, 0, 30.0f, 0);
  scene::Generate(land, 8);
  return land->mesh.getNumFaces() > 0 ? node : nullptr;
}

// Open border and material boundaries, as the default scene's map bands its terrain.
EdgeConditions BandConditions() {
  EdgeConditions c;
  c.openEdges = 1;
  c.matId = 1;
  c.matIdEq = EQUALITY_DIFFERENCE;
  c.distance = 4.0f;
  return c;
}

// ---- Shading throughput -----------------------------------------------------------------------

void BM_ShadingThroughput(benchmark::State& state) {
  SetModuleInstance(Win32ModuleFromResources(&win32_resource_section));
  INode* node = DefaultTerrain();
  if (node == nullptr) {
    state.SkipWithError("the default terrain gave no mesh");
    return;
  }
  auto* map = new GradientEdge;
  map->pblock->SetValue(ge_open_edges, 0, 1);
  map->pblock->SetValue(ge_matid, 0, 1);
  map->pblock->SetValue(ge_distance, 0, 4.0f);
  RenderSettings s;
  s.width = 256;
  s.height = 256;
  s.threads = static_cast<int>(state.range(0));
  std::int64_t covered = 0;
  for (auto _ : state) {
    const std::vector<RenderImage> frame = RenderTopView({{node, map}}, s);
    if (covered == 0) {
      for (const AColor& c : frame[0].pixels()) covered += c.a > 0.0f ? 1 : 0;
    }
  }
  state.SetItemsProcessed(state.iterations() * covered);
  map->DeleteMe();
  ResetHost();
}
BENCHMARK(BM_ShadingThroughput)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// ---- Entry build by mesh size -----------------------------------------------------------------

void BM_EntryBuild(benchmark::State& state) {
  Mesh mesh = GridMesh(static_cast<int>(state.range(0)));
  EdgeConditions c;  // no test: every visible edge
  for (auto _ : state) {
    EdgeDistanceEntry e;
    e.conditions = c;
    e.CollectMeshEdges(mesh);
    benchmark::DoNotOptimize(e.cells.data());
  }
  state.SetComplexityN(mesh.getNumFaces());
}
// About 1e3, 1e4, 1e5 and 1e6 faces.
BENCHMARK(BM_EntryBuild)
    ->Arg(23)
    ->Arg(71)
    ->Arg(224)
    ->Arg(708)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_EntryBuildTerrainBands(benchmark::State& state) {
  INode* node = DefaultTerrain();
  if (node == nullptr) {
    state.SkipWithError("the default terrain gave no mesh");
    return;
  }
  Mesh mesh = static_cast<LandObject*>(node->GetObjectRef())->mesh;
  ResetHost();
  for (auto _ : state) {
    EdgeDistanceEntry e;
    e.conditions = BandConditions();
    e.CollectMeshEdges(mesh);
    benchmark::DoNotOptimize(e.cells.data());
  }
}
BENCHMARK(BM_EntryBuildTerrainBands)->Unit(benchmark::kMillisecond);

// ---- Grid query against a scan ----------------------------------------------------------------

struct QuerySet {
  EdgeDistanceEntry entry;
  std::vector<Point3> points;
};

// Segments about 1 long at a fixed density, so the grid's cells list about as many whatever
// the count, while a scan grows with it.
QuerySet MakeQuerySet(int segments) {
  std::mt19937 rng(5);
  const float side = 3.0f * std::sqrt(static_cast<float>(segments));
  std::uniform_real_distribution<float> coord(0.0f, side), step(-0.8f, 0.8f);
  std::vector<EdgeSegment> s;
  for (int i = 0; i < segments; ++i) {
    const Point3 a(coord(rng), coord(rng), 0.0f);
    s.push_back({a, a + Point3(step(rng), step(rng), step(rng))});
  }
  QuerySet q;
  EdgeConditions c;
  c.distance = 1.0f;
  q.entry = edge_distance_test::CollectPoly(edge_distance_test::MakeWire(s), c);
  for (int i = 0; i < 1024; ++i) q.points.emplace_back(coord(rng), coord(rng), step(rng));
  return q;
}

void BM_GridQuery(benchmark::State& state) {
  const QuerySet q = MakeQuerySet(static_cast<int>(state.range(0)));
  size_t i = 0;
  for (auto _ : state) {
    Point3 nearest;
    benchmark::DoNotOptimize(q.entry.NearestEdgeDistance(q.points[i++ & 1023], nearest));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GridQuery)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_ScanQuery(benchmark::State& state) {
  const QuerySet q = MakeQuerySet(static_cast<int>(state.range(0)));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BruteForceDistance(q.entry.segments, q.points[i++ & 1023]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScanQuery)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
