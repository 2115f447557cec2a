// The builder's worker threads. The generation runs on the host's user-interface thread; the
// workers only compute parts of one pass at a time and are joined to that thread before the
// pass returns. They never call the host, poll the cancel, show progress or allocate: every
// array they touch was allocated by the calling thread beforehand.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

// A part of a pass gets at least this many grid cells: a few microseconds of work, well above
// what waking a worker costs.
constexpr int64_t kCellsPerPart = 16384;

// Tests and benchmarks: the number of workers every new pool gets (at least 1); 0 restores one
// per hardware thread.
void SetBuilderWorkerCount(int workers);
// What a new pool gets: the setting, or the hardware's thread count, at least 1.
int BuilderWorkerCount();
// Tests: the fewest grid cells a part of a pass gets in every new pool (at least 1), so that
// even small grids are shared out; 0 restores the default.
void SetBuilderCellsPerPart(int64_t cells);

class WorkerPool {
 public:
  // As many workers as BuilderWorkerCount(), or as given (at least 1).
  WorkerPool();
  explicit WorkerPool(int workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Workers, the calling thread included; fewer once started when the system refused a thread.
  int Size() const { return size_; }

  // Calls task(part) or task(part, worker) for every part 0 .. parts - 1, spread over the
  // workers and the calling thread, and returns once all have finished; worker (0 .. Size() - 1,
  // the calling thread 0) names the thread that runs the part, for scratch of its own. Parts
  // must not depend on each other; the workers take them as they become free.
  template <typename Task>
  void Run(int parts, const Task& task) {
    if (parts <= 0) return;
    if (parts == 1 || size_ == 1) {
      for (int part = 0; part < parts; ++part) Call(task, part, 0);
      return;
    }
    RunParts(parts, &task, [](const void* t, int part, int worker) {
      Call(*static_cast<const Task*>(t), part, worker);
    });
  }

  // Splits 0 .. count - 1 into contiguous ranges, one per part, and calls
  // body(worker, first, last) for each, last excluded. Each item stands for cellsPerItem grid
  // cells; a part gets at least kCellsPerPart of them, so that small grids are not shared
  // out at all.
  template <typename Body>
  void ForWorkerRanges(int64_t count, int64_t cellsPerItem, const Body& body) {
    const int parts = PartsFor(count, cellsPerItem);
    Run(parts, [&](int part, int worker) {
      body(worker, count * part / parts, count * (part + 1) / parts);
    });
  }

  // The same without the worker's index.
  template <typename Body>
  void ForRanges(int64_t count, int64_t cellsPerItem, const Body& body) {
    ForWorkerRanges(count, cellsPerItem,
                    [&](int, int64_t first, int64_t last) { body(first, last); });
  }

  // How many parts ForWorkerRanges makes of count items: a few per worker, so that a worker
  // the system holds back leaves its share to the others.
  int PartsFor(int64_t count, int64_t cellsPerItem) const {
    const int64_t byWork = count * cellsPerItem / cellsPerPart_;
    const int64_t most = int64_t(size_ == 1 ? 1 : size_ * kPartsPerWorker);
    const int64_t parts = byWork < most ? byWork : most;
    return int(count < parts ? count : parts < 1 ? 1 : parts);
  }

 private:
  static constexpr int kPartsPerWorker = 2;
  static constexpr int kMostParts = 0xffff;  // of one pass

  template <typename Task>
  static void Call(const Task& task, int part, int worker) {
    if constexpr (std::is_invocable_v<const Task&, int, int>) {
      task(part, worker);
    } else {
      task(part);
    }
  }

  using PartCall = void (*)(const void*, int, int);
  void RunParts(int parts, const void* task, PartCall call);
  void RunPass(int parts, const void* task, PartCall call);
  void Work(int worker);
  bool AwaitPass(uint32_t seen, uint32_t& pass);
  void TakeParts(int worker, uint32_t pass);
  void AwaitParts(int parts);
  void Start();

  int size_ = 1;
  int64_t cellsPerPart_;
  bool started_ = false;
  std::vector<std::thread> threads_;
  // The pass under way. The calling thread writes task_, call_ and the zeroed done_ before it
  // publishes the pass in claim_ (release); a worker that claims a part of it (acquire) reads
  // them, and the calling thread writes them again only once every claimed part is done.
  // claim_ holds the pass number (high 32 bits), its part count (16) and the next part (16), so
  // that a worker still looking at an earlier pass cannot claim a part of this one.
  std::atomic<uint64_t> claim_{0};
  const void* task_ = nullptr;
  PartCall call_ = nullptr;
  std::atomic<int> done_{0};
  uint32_t pass_ = 0;  // the calling thread's
  // For workers that have stopped watching and sleep, and the calling thread's wait.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::atomic<bool> stopping_{false};  // set under mutex_
};
