// Stamping one building pad into the default hill's height grid at "Interations" 8 (N = 257)
// and 10 (N = 1025): the whole StampPlatform, split into its rasterising and slope-building
// bars, and the 272 slope sweeps (PropagateSlopes) alone beside it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "builder/platform_stamp.h"
#include "builder/spline_sampling.h"
#include "builder/surface_builder.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "support/terrain_scene.h"
#include "terrain/land_params.h"

namespace {

constexpr int kDefaultId = 1;

// The hill's rings and the pad in a fresh terrain block, and the grid the hill gives at "it".
struct PadScene {
  explicit PadScene(int it) {
    ResetHost();
    block = CreateParameterBlock2(&GetLandParamBlockDesc(), nullptr);
    scene::PickHill(block);
    INode* pad = scene::Node(scene::HillPadMesh());
    pad->SetName("Pad");
    block->SetValue(land_platform_node, 0, pad, 0);
    block->SetValue(land_interations, 0, it);
    SurfaceBuilder builder;
    sampled = SampleSplines(builder, block, it);
    n = (1 << it) + 1;
    origin = builder.origin;
    cell = builder.extent / float(n - 1);
  }
  ~PadScene() {
    block->DeleteThis();
    ResetHost();
  }

  IParamBlock2* block = nullptr;
  bool sampled = false;
  int n = 0;
  Point2 origin;
  float cell = 0.0f;
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The span of the bar whose title starts with prefix, from the host's progress record.
double BarSeconds(const std::vector<ProgressRecord>& records, const char* prefix) {
  bool open = false;
  std::chrono::steady_clock::time_point start;
  for (const ProgressRecord& r : records) {
    if (r.kind == ProgressRecord::kStart) {
      open = r.title.rfind(prefix, 0) == 0;
      start = r.when;
    } else if (open && r.kind == ProgressRecord::kEnd) {
      return Seconds(r.when - start);
    }
  }
  return 0.0;
}

void BM_StampPlatform(benchmark::State& state) {
  PadScene scene(int(state.range(0)));
  PlatformStamper stamper(scene.origin, scene.cell, scene.n, kDefaultId);
  if (!scene.sampled || !stamper.Allocated()) {
    state.SkipWithError("no grid for the hill");
    return;
  }
  Interface* ip = GetCOREInterface();
  double raster = 0.0, slopes = 0.0;
  for (auto _ : state) {
    ip->ClearProgressRecords();
    if (!StampPlatform(stamper, scene.block, 0)) state.SkipWithError("the pad was not stamped");
    state.PauseTiming();
    const std::vector<ProgressRecord> records = ip->ProgressRecords();
    raster += BarSeconds(records, "Platform Building");
    slopes += BarSeconds(records, "Slope Building");
    state.ResumeTiming();
  }
  const auto avg = benchmark::Counter::kAvgIterations;
  state.counters["N"] = scene.n;
  state.counters["raster_ms"] = benchmark::Counter(raster * 1e3, avg);
  state.counters["slopes_ms"] = benchmark::Counter(slopes * 1e3, avg);
  state.counters["slopes_share"] = raster + slopes > 0.0 ? slopes / (raster + slopes) : 0.0;
}
BENCHMARK(BM_StampPlatform)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_PropagateSlopes(benchmark::State& state) {
  PadScene scene(int(state.range(0)));
  PlatformStamper stamper(scene.origin, scene.cell, scene.n, kDefaultId);
  if (!scene.sampled || !stamper.Allocated() || !StampPlatform(stamper, scene.block, 0)) {
    state.SkipWithError("the pad was not stamped");
    return;
  }
  // The platform grids keep the pad's bounds; sweeping them again costs what the first did.
  Interface* ip = GetCOREInterface();
  ip->ProgressStart("Slope Building: Pad", TRUE, ProgressNoop, nullptr);
  for (auto _ : state) {
    PropagateSlopes(stamper);
    state.PauseTiming();
    ip->ClearProgressRecords();
    state.ResumeTiming();
  }
  ip->ProgressEnd();
  // A floor and a ceiling sweep per direction.
  const double sweeps = 2.0 * double(SlopeDirections().size());
  state.counters["N"] = scene.n;
  state.counters["sweeps"] = sweeps;
  state.counters["points_per_s"] = benchmark::Counter(
      double(state.iterations()) * sweeps * double(stamper.Count()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PropagateSlopes)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // On a terminal the host draws its progress bars on stderr, between the table's rows.
  const int devNull = open("/dev/null", O_WRONLY);
  if (devNull >= 0) dup2(devNull, STDERR_FILENO);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
