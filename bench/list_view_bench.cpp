// The insert list view's paint and click with 200 items (11 rows drawn) and with 11 items.
// Every paint and click walks the 200 slots through the parameter block; the ratios printed at
// the end show what that walk costs beside the drawing itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "host/interface.h"
#include "host/paramblock.h"
#include "panels/list_box_view.h"
#include "support/module_environment.h"
#include "support/terrain_scene.h"

namespace {

// Each benchmark fills a ListScene with the requested number of items and passes one user action
// to Timed, which stores the mean in this process-wide map under a name such as "paint 200". After
// all runs main has PrintRatio look the pairs up again, so the words and counts in the names must
// agree on both sides or no ratio appears.
std::map<std::string, double>& Means() {
  static std::map<std::string, double> means;  // nanoseconds per iteration
  return means;
}

struct ListScene {
  explicit ListScene(int items) {
    scene::UseModuleEnvironment();
    ResetHost();
    terrain = scene::TerrainNode();
    for (int slot = 0; slot < items; ++slot) {
      INode* node = scene::SplineNode({Point3(0, 0, 0), Point3(1, 0, 0), Point3(1, 1, 0)});
      node->SetName(("Insert" + std::to_string(slot)).c_str());
      terrain->pblock->SetValue(land_insert_node, 0, node, slot);
    }
    window = CreateWindowExA(0, kInsertList.className, "", WS_VISIBLE, 0, 0, 156, 156, nullptr,
                             nullptr, nullptr, nullptr);
    view.Attach(window, terrain->pblock);
    Win32PumpMessages();
  }
  // The window goes first, while the parameter block its view was attached to still exists.
  ~ListScene() {
    DestroyWindow(window);
    ResetHost();
  }
  LandObject* terrain = nullptr;
  HWND window = nullptr;
  ListBoxView view{kInsertList};
};

// The library may call a benchmark several times while it settles on an iteration count; each call
// overwrites the mean, so the last run's stays.
template <typename Body>
void Timed(benchmark::State& state, const std::string& name, Body&& body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  if (state.iterations() > 0)
    Means()[name] = spent.count() / static_cast<double>(state.iterations());
}

void BM_Paint(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)));
  Timed(state, "paint " + std::to_string(state.range(0)), [&] {
    // UpdateWindow paints at once, but only if some area is invalid, so each pass must invalidate
    // first.
    InvalidateRect(scene.window, nullptr, TRUE);
    UpdateWindow(scene.window);
  });
}
BENCHMARK(BM_Paint)->Arg(200)->Arg(11)->Unit(benchmark::kMicrosecond);

// A click on the last drawn row, which also repaints the list.
void BM_ClickLastRow(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)));
  // Nine pixels into row index 10, the eleventh row, which holds an item with either count.
  const int y = 10 * kInsertList.rowHeight + 9;
  Timed(state, "click " + std::to_string(state.range(0)), [&] { Win32Click(scene.window, 60, y); });
}
BENCHMARK(BM_ClickLastRow)->Arg(200)->Arg(11)->Unit(benchmark::kMicrosecond);

void PrintRatio(const char* what) {
  const auto& m = Means();
  const std::string big = std::string(what) + " 200", small = std::string(what) + " 11";
  // A benchmark filter can leave one of the pair out. Means of 60000 and 40000 ns print as 60.0
  // us, 40.0 us and ratio 1.50.
  if (m.count(big) == 0 || m.count(small) == 0 || m.at(small) <= 0.0) return;
  std::printf("%s: 200 items %.1f us, 11 items %.1f us, ratio %.2f\n", what, m.at(big) / 1000.0,
              m.at(small) / 1000.0, m.at(big) / m.at(small));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatio("paint");
  PrintRatio("click");
  return 0;
}
