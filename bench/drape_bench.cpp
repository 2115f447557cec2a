// Draping throughput: the modifier's ModifyObject on a grid mesh of about a million vertices
// over the default hill (eight contour rings, "Interations" 8), in vertices per second. The
// terrain is generated once, untimed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "terrain/land_object.h"
#include "terrain/land_params.h"
#include "terrain/terrafold_modifier.h"

namespace {

constexpr int kSide = 1000;          // grid vertices per side
constexpr float kSpan = 440.0f;      // the hill's widest ring is 400 across; some points fall off
constexpr float kGridHeight = 100.0f;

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

// The default hill, generated, in its node.
INode* GeneratedHill()
{
    Interface* ip = GetCOREInterface();
    auto* land = new LandObject();
    INode* node = ip->CreateObjectNode(land);
    IParamBlock2* pblock = land->GetParamBlock(0);
    for (int k = 1; k <= 8; ++k)
        pblock->SetValue(land_spline_node, 0, RingNode(ip, 25.0f * k, 10.0f * (8 - k)), k - 1);
    pblock->SetValue(land_interations, 0, 8);
    ip->BeginUserCommand();
    land->GenerateSurface();
    return land->mesh.getNumFaces() > 0 ? node : nullptr;
}

// kSide x kSide vertices centred on the hill, two faces per grid square.
TriObject* GridMesh()
{
    auto* tri = new TriObject();
    Mesh& m = tri->GetMesh();
    m.setNumVerts(kSide * kSide);
    const float step = kSpan / float(kSide - 1);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            m.setVert(y * kSide + x, -0.5f * kSpan + step * float(x), -0.5f * kSpan + step * float(y),
                      kGridHeight);
    m.setNumFaces(2 * (kSide - 1) * (kSide - 1));
    int f = 0;
    for (int y = 0; y + 1 < kSide; ++y)
        for (int x = 0; x + 1 < kSide; ++x) {
            const int v = y * kSide + x;
            m.faces[f++].setVerts(v, v + 1, v + kSide + 1);
            m.faces[f++].setVerts(v, v + kSide + 1, v + kSide);
        }
    return tri;
}

void BM_DrapeGrid(benchmark::State& state)
{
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
    state.counters["terrain_faces"] = static_cast<LandObject*>(hill->GetObjectRef())->mesh.getNumFaces();
    work->DeleteThis();
    ResetHost();
}
BENCHMARK(BM_DrapeGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // On a terminal the host draws the generation's progress bars on stderr, among the table.
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) dup2(devNull, STDERR_FILENO);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
