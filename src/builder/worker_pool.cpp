#include "builder/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <system_error>

namespace {

std::atomic<int> g_workerSetting{0};
std::atomic<int64_t> g_cellsPerPart{0};

int64_t CellsPerPart() {
  const int64_t set = g_cellsPerPart.load(std::memory_order_relaxed);
  return set > 0 ? set : kCellsPerPart;
}

}  // namespace

void SetBuilderWorkerCount(int workers) {
  g_workerSetting.store(std::max(workers, 0), std::memory_order_relaxed);
}

int BuilderWorkerCount() {
  const int set = g_workerSetting.load(std::memory_order_relaxed);
  if (set > 0) return set;
  return std::max(int(std::thread::hardware_concurrency()), 1);
}

void SetBuilderCellsPerPart(int64_t cells) {
  g_cellsPerPart.store(std::max<int64_t>(cells, 0), std::memory_order_relaxed);
}

WorkerPool::WorkerPool() : WorkerPool(BuilderWorkerCount()) {}

WorkerPool::WorkerPool(int workers) : size_(std::max(workers, 1)), cellsPerPart_(CellsPerPart()) {}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

// The threads start with the first pass that has parts to share, so that a builder which
// never gets that far starts none. A thread the system refuses leaves the pool smaller.
void WorkerPool::Start() {
  started_ = true;
  threads_.reserve(size_t(size_ - 1));
  for (int k = 1; k < size_; ++k) {
    try {
      threads_.emplace_back([this, k] { Work(k); });
    } catch (const std::system_error&) {
      break;
    }
  }
  size_ = int(threads_.size()) + 1;
}

void WorkerPool::RunParts(int parts, const void* task, PartCall call) {
  if (!started_) Start();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    task_ = task;
    call_ = call;
    parts_ = parts;
    nextPart_ = 0;
    donePart_ = 0;
    ++pass_;
  }
  wake_.notify_all();
  TakeParts(0);
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return donePart_ == parts_; });
  task_ = nullptr;
  call_ = nullptr;
}

// Takes parts of the current pass until none is left.
void WorkerPool::TakeParts(int worker) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (nextPart_ < parts_) {
    const int part = nextPart_++;
    const void* task = task_;
    const PartCall call = call_;
    lock.unlock();
    call(task, part, worker);
    lock.lock();
    if (++donePart_ == parts_) finished_.notify_one();
  }
}

void WorkerPool::Work(int worker) {
  int64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || pass_ != seen; });
      if (stopping_) return;
      seen = pass_;
    }
    TakeParts(worker);
  }
}
