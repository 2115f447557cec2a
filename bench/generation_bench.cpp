// Generation of the default hill (eight contour rings and a "Set ID" square) at "Interations"
// 6, 8 and 10, stage by stage from the host's time-stamped progress record; Triangle alone on
// the same control points as the lower bound for any triangulated surface from those contours;
// and the peak memory of one generation at "Interations" 10, measured in a child process that
// does nothing else.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "builder/spline_sampling.h"
#include "builder/surface_builder.h"
#include "builder/triangle_adapter.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "support/terrain_scene.h"
#include "terrain/land_object.h"
#include "terrain/land_object_desc.h"
#include "terrain/land_params.h"

namespace {

// Each measurement starts from BuildHill, which returns a terrain with its parameters set and its
// surface not yet generated. BM_GenerateHill runs GenerateSurface and has ReadStages cut the run
// into spans by progress bar title, so its counters depend on those titles. BM_TriangleAlone
// meshes points that ControlPointCase copied out of a SurfaceBuilder. BM_PeakMemoryAtTen starts
// this same executable with the variable below set, which sends main into PeakChild, and reads
// back one line of three numbers.
constexpr const char* kPeakChildVariable = "TERRAFOLD_GENERATION_PEAK_CHILD";

// The hill of the command-line host's default scene, in a fresh host.
LandObject* BuildHill(int it) {
  ResetHost();
  auto* land = static_cast<LandObject*>(GetLandObjectDesc()->Create(FALSE));
  scene::Node(land);
  IParamBlock2* pblock = land->GetParamBlock(0);
  scene::PickHill(pblock);
  scene::PickSetIdSquare(pblock);
  pblock->SetValue(land_interations, 0, it);
  return land;
}

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Seconds from the start to each bar's start, then each bar's span, then what follows the last.
struct StageTimes {
  double sampling = 0, heightFit = 0, idsAndSmoothing = 0, sizingField = 0, mesher = 0,
         finalMesh = 0;
};

StageTimes ReadStages(const std::vector<ProgressRecord>& records,
                      std::chrono::steady_clock::time_point start,
                      std::chrono::steady_clock::time_point end) {
  // Takes the first bar with this title. A missing bar yields the end of the run, so a run without
  // any bars counts wholly as sampling and the other stages as 0.
  auto startOf = [&](const char* title) {
    for (const ProgressRecord& r : records) {
      if (r.kind == ProgressRecord::kStart && r.title == title) return r.when;
    }
    return end;
  };
  auto endAfter = [&](const char* title) {
    bool open = false;
    for (const ProgressRecord& r : records) {
      // Each start overwrites the flag, so an end counts only when the wanted bar was the last one
      // started.
      if (r.kind == ProgressRecord::kStart) open = r.title == title;
      if (open && r.kind == ProgressRecord::kEnd) return r.when;
    }
    return end;
  };
  // With start 0, bars at 2 to 5, 6 to 8 and 8.5 to 12, and end 13, the stages are 2, 3, 1, 2, 3.5
  // and 1. They add up to 12.5, because the gap between the sizing bar and the mesher bar belongs
  // to no stage.
  StageTimes s;
  s.sampling = Seconds(startOf("Surface Building") - start);
  s.heightFit = Seconds(endAfter("Surface Building") - startOf("Surface Building"));
  s.idsAndSmoothing = Seconds(startOf("Mesh Distortion Building") - endAfter("Surface Building"));
  s.sizingField =
      Seconds(endAfter("Mesh Distortion Building") - startOf("Mesh Distortion Building"));
  s.mesher = Seconds(endAfter("Mesh Building") - startOf("Mesh Building"));
  s.finalMesh = Seconds(end - endAfter("Mesh Building"));
  return s;
}

void BM_GenerateHill(benchmark::State& state) {
  const int it = static_cast<int>(state.range(0));
  LandObject* land = BuildHill(it);
  Interface* ip = GetCOREInterface();
  StageTimes sum;
  for (auto _ : state) {
    ip->BeginUserCommand();
    // Records left from the previous iteration would be found first by ReadStages and give times
    // before this start.
    ip->ClearProgressRecords();
    const auto start = std::chrono::steady_clock::now();
    land->GenerateSurface();
    const auto end = std::chrono::steady_clock::now();
    const StageTimes s = ReadStages(ip->ProgressRecords(), start, end);
    sum.sampling += s.sampling;
    sum.heightFit += s.heightFit;
    sum.idsAndSmoothing += s.idsAndSmoothing;
    sum.sizingField += s.sizingField;
    sum.mesher += s.mesher;
    sum.finalMesh += s.finalMesh;
  }
  // The library divides each sum by the iteration count, so the counters read as seconds per
  // generation.
  const auto avg = benchmark::Counter::kAvgIterations;
  state.counters["sampling_s"] = benchmark::Counter(sum.sampling, avg);
  state.counters["height_fit_s"] = benchmark::Counter(sum.heightFit, avg);
  state.counters["ids_smooth_s"] = benchmark::Counter(sum.idsAndSmoothing, avg);
  state.counters["sizing_s"] = benchmark::Counter(sum.sizingField, avg);
  state.counters["mesher_s"] = benchmark::Counter(sum.mesher, avg);
  state.counters["final_s"] = benchmark::Counter(sum.finalMesh, avg);
  state.counters["vertices"] = land->mesh.getNumVerts();
  state.counters["faces"] = land->mesh.getNumFaces();
  ResetHost();
}
BENCHMARK(BM_GenerateHill)->Arg(6)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

// The control points' plan positions and the grid square's corners, its sides as segments.
struct TriangleCase {
  // Points are x, y pairs and segments are pairs of point indices, with one marker per segment;
  // the counts given to Triangle are derived from these sizes.
  std::vector<double> points;
  std::vector<int> segments;
  std::vector<int> markers;
};

TriangleCase ControlPointCase(int it) {
  LandObject* land = BuildHill(it);
  SurfaceBuilder builder;
  TriangleCase c;
  if (!SampleSplines(builder, land->GetParamBlock(0), it)) return c;
  for (int i = 0; i < builder.controlPointCount; ++i) {
    c.points.push_back(builder.controlPoints[i].x);
    c.points.push_back(builder.controlPoints[i].y);
  }
  // The corners follow the control points. With 500 of those the corners are 500 to 503, and the
  // modulo closes the square with segment 503 to 500.
  const int first = builder.controlPointCount;
  const double x0 = builder.origin.x, y0 = builder.origin.y, e = builder.extent;
  const double corners[4][2] = {{x0, y0}, {x0 + e, y0}, {x0 + e, y0 + e}, {x0, y0 + e}};
  for (const auto& p : corners) {
    c.points.push_back(p[0]);
    c.points.push_back(p[1]);
  }
  for (int k = 0; k < 4; ++k) {
    c.segments.push_back(first + k);
    c.segments.push_back(first + (k + 1) % 4);
    c.markers.push_back(1);
  }
  builder.Release();
  ResetHost();
  return c;
}

void BM_TriangleAlone(benchmark::State& state) {
  const TriangleCase c = ControlPointCase(static_cast<int>(state.range(0)));
  TriangleInput in;
  // The input only points into the vectors of c, which therefore has to outlive the loop.
  in.points = c.points.data();
  in.pointCount = static_cast<long long>(c.points.size() / 2);
  in.segments = c.segments.data();
  in.segmentMarkers = c.markers.data();
  in.segmentCount = static_cast<long long>(c.markers.size());
  int triangles = 0;
  for (auto _ : state) {
    TriangleOutput out;
    if (!TriangulateQuality(in, out)) state.SkipWithError("Triangle refused the control points");
    triangles = out.TriangleCount();
  }
  state.counters["points"] = static_cast<double>(in.pointCount);
  state.counters["faces"] = triangles;
}
BENCHMARK(BM_TriangleAlone)->Arg(6)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

// This is the process's high-water mark, in KiB on Linux, and it never falls. Earlier benchmarks
// in the same process would hide the peak of a single generation.
long MaxRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The child: the scene, then one generation; prints the peak resident size before and after.
int PeakChild(int it) {
  LandObject* land = BuildHill(it);
  const long before = MaxRssKiB();
  GetCOREInterface()->BeginUserCommand();
  land->GenerateSurface();
  std::printf("%ld %ld %d\n", before, MaxRssKiB(), land->mesh.getNumFaces());
  ResetHost();
  return 0;
}

// The program's own path: the shell that runs the child would read /proc/self/exe as itself.
std::string SelfPath() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

void BM_PeakMemoryAtTen(benchmark::State& state) {
  long before = 0, peak = 0;
  int faces = 0;
  for (auto _ : state) {
    // The assignment in front of the command sets the variable for the child alone, and the quotes
    // keep a path with spaces in one piece.
    const std::string command = std::string(kPeakChildVariable) + "=10 '" + SelfPath() + "'";
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr || std::fscanf(child, "%ld %ld %d", &before, &peak, &faces) != 3) {
      state.SkipWithError("the measuring process gave no answer");
    }
    // Closing also waits for the child, and is needed even when its answer could not be read.
    if (child != nullptr) pclose(child);
  }
  state.counters["setup_rss_MiB"] = static_cast<double>(before) / 1024.0;
  state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
  state.counters["faces"] = faces;
}
// The results are overwritten on each pass, not averaged, so one generation is enough.
BENCHMARK(BM_PeakMemoryAtTen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Checked before the benchmark library starts, so that the child's output begins with the
  // numbers the parent scans for.
  if (const char* it = std::getenv(kPeakChildVariable)) return PeakChild(std::atoi(it));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
