// Stamping one building pad into the default hill's height grid at "Interations" 8 (N = 257)
// and 10 (N = 1025): the whole StampPlatform, split into its rasterising and slope-building
// bars, and the 272 slope sweeps (PropagateSlopes) alone beside it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "builder/platform_stamp.h"
#include "builder/spline_sampling.h"
#include "builder/surface_builder.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "terrain/land_params.h"

namespace {

constexpr int kDefaultId = 1;

INode* RingNode(Interface* ip, float radius, float z)
{
    auto* shape = new SplineShape();
    PolyLine& line = shape->shape.NewLine();
    for (int i = 0; i < 72; ++i) {
        const double a = i * 2.0 * 3.141592653589793 / 72.0;
        line.Append(PolyPt(Point3(float(radius * std::cos(a)), float(radius * std::sin(a)), z)));
    }
    line.Close();
    return ip->CreateObjectNode(shape);
}

// A slab 40 x 30 with its flat top at 35, on the hill's flank around (-110, 0) where the ground
// runs from about 40 uphill to 30 downhill: 8 vertices, 12 faces.
TriObject* PadMesh()
{
    const Point3 lo(-130.0f, -15.0f, 34.0f);
    const Point3 hi(-90.0f, 15.0f, 35.0f);
    auto* tri = new TriObject();
    Mesh& m = tri->GetMesh();
    m.setNumVerts(8);
    for (int i = 0; i < 8; ++i)
        m.setVert(i, (i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    m.setNumFaces(12);
    for (int f = 0; f < 12; ++f) m.faces[f].setVerts(faces[f][0], faces[f][1], faces[f][2]);
    return tri;
}

// The hill's rings and the pad in a fresh terrain block, and the grid the hill gives at "it".
struct PadScene {
    explicit PadScene(int it)
    {
        ResetHost();
        Interface* ip = GetCOREInterface();
        block = CreateParameterBlock2(&GetLandParamBlockDesc(), nullptr);
        for (int k = 1; k <= 8; ++k)
            block->SetValue(land_spline_node, 0, RingNode(ip, 25.0f * k, 10.0f * (8 - k)), k - 1);
        INode* pad = ip->CreateObjectNode(PadMesh());
        pad->SetName("Pad");
        block->SetValue(land_platform_node, 0, pad, 0);
        block->SetValue(land_interations, 0, it);
        SurfaceBuilder builder;
        sampled = SampleSplines(builder, block, it);
        n = (1 << it) + 1;
        origin = builder.origin;
        cell = builder.extent / float(n - 1);
    }
    ~PadScene()
    {
        block->DeleteThis();
        ResetHost();
    }

    IParamBlock2* block = nullptr;
    bool sampled = false;
    int n = 0;
    Point2 origin;
    float cell = 0.0f;
};

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The span of the bar whose title starts with prefix, from the host's progress record.
double BarSeconds(const std::vector<ProgressRecord>& records, const char* prefix)
{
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

void BM_StampPlatform(benchmark::State& state)
{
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

void BM_PropagateSlopes(benchmark::State& state)
{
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

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // On a terminal the host draws its progress bars on stderr, between the table's rows.
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) dup2(devNull, STDERR_FILENO);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
