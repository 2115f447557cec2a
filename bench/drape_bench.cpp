// Draping throughput: the modifier's ModifyObject on a grid mesh of about a million vertices
// over the default hill (eight contour rings, "Interations" 8), in vertices per second. The
// terrain is generated once, untimed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "support/terrain_scene.h"
#include "terrain/land_object.h"
#include "terrain/land_params.h"
#include "terrain/terrafold_modifier.h"

namespace {

constexpr int kSide = 1000;      // grid vertices per side
constexpr float kSpan = 440.0f;  // the hill's widest ring is 400 across; some points fall off
constexpr float kGridHeight = 100.0f;

// The default hill, generated, in its node.
INode* GeneratedHill() {
  INode* node = nullptr;
  LandObject* land = scene::TerrainNode(&node);
  scene::PickHill(land->pblock);
  scene::Generate(land, 8);
  return land->mesh.getNumFaces() > 0 ? node : nullptr;
}

// kSide x kSide vertices centred on the hill, two faces per grid square.
TriObject* GridMesh() {
  return scene::GridMesh(kSide, Point2(-0.5f * kSpan, -0.5f * kSpan), kSpan / float(kSide - 1),
                         kGridHeight);
}

void BM_DrapeGrid(benchmark::State& state) {
  ResetHost();
  INode* hill = GeneratedHill();
  if (hill == nullptr) {
    state.SkipWithError("the hill did not generate");
    ResetHost();
    return;
  }
  TriObject* grid = GridMesh();
  INode* road = GetCOREInterface()->CreateObjectNode(grid);
  auto* drape = new Terrafold();
  road->AddWSModifier(drape);
  drape->GetParamBlock(0)->SetValue(terrafold_land_object, 0, hill);
  // The modifier works on a copy, as the pipeline hands it one; draping it again costs the same.
  RemapDir remap;
  auto* work = static_cast<TriObject*>(grid->Clone(remap));
  ModContext mc;
  for (auto _ : state) {
    ObjectState os(work);
    drape->ModifyObject(0, mc, &os, road);
    benchmark::DoNotOptimize(work->GetMesh().verts);
  }
  const int verts = work->GetMesh().getNumVerts();
  if (work->GetMesh().getVert(kSide * (kSide / 2) + kSide / 2).z == kGridHeight)
    state.SkipWithError("the grid was not draped");
  state.SetItemsProcessed(state.iterations() * verts);
  state.counters["vertices"] = verts;
  state.counters["terrain_faces"] =
      static_cast<LandObject*>(hill->GetObjectRef())->mesh.getNumFaces();
  work->DeleteThis();
  ResetHost();
}
BENCHMARK(BM_DrapeGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // On a terminal the host draws the generation's progress bars on stderr, among the table.
  const int devNull = open("/dev/null", O_WRONLY);
  if (devNull >= 0) dup2(devNull, STDERR_FILENO);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
