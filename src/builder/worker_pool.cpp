#include "builder/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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
  // A pass holds at most kMostParts; parts are independent, so more run as several passes.
  for (int first = 0; first < parts; first += kMostParts) {
    const int count = std::min(parts - first, kMostParts);
    struct Offset {
      const void* task;
      PartCall call;
      int first;
    } offset{task, call, first};
    RunPass(count, &offset, [](const void* t, int part, int worker) {
      const Offset& o = *static_cast<const Offset*>(t);
      o.call(o.task, o.first + part, worker);
    });
  }
}

void WorkerPool::RunPass(int parts, const void* task, PartCall call) {
  task_ = task;
  call_ = call;
  done_.store(0, std::memory_order_relaxed);
  const uint32_t pass = ++pass_;
  claim_.store(uint64_t(pass) << 32 | uint64_t(parts) << 16, std::memory_order_release);
  {
    // Taken so that a worker going to sleep either sees the pass or is woken by it.
    std::lock_guard<std::mutex> lock(mutex_);
  }
  wake_.notify_all();
  TakeParts(0, pass);
  AwaitParts(parts);
}

namespace {

// How long a worker that found no part watches for the next pass before it sleeps, and how
// long the calling thread watches for the last parts: the passes of a generation follow each
// other within microseconds, and a sleeping processor of a virtual machine can take far longer
// than that to wake.
constexpr std::chrono::microseconds kWatch{2000};

// A short pause while watching, and now and then the processor handed over, so that a machine
// with more threads than processors loses little to the watch.
void Pause(int spin) {
  if (spin % 16 == 0) {
    std::this_thread::yield();
    return;
  }
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Calls done() until it is true or kWatch has passed; true when done.
template <typename Done>
bool Watch(const Done& done) {
  const auto until = std::chrono::steady_clock::now() + kWatch;
  for (int spin = 1;; ++spin) {
    if (done()) return true;
    if (spin % 256 == 0 && std::chrono::steady_clock::now() > until) return false;
    Pause(spin);
  }
}

uint32_t PassOf(uint64_t claim) {
  return uint32_t(claim >> 32);
}

}  // namespace

// Claims parts of the pass until none is left; a part claimed is always of this pass, whose
// task and count stay put until its last part is done.
void WorkerPool::TakeParts(int worker, uint32_t pass) {
  uint64_t claim = claim_.load(std::memory_order_acquire);
  for (;;) {
    const int parts = int(claim >> 16 & 0xffff);
    const int part = int(claim & 0xffff);
    if (PassOf(claim) != pass || part >= parts) return;
    if (!claim_.compare_exchange_weak(claim, claim + 1, std::memory_order_acquire)) continue;
    call_(task_, part, worker);
    if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == parts) {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_.notify_one();
    }
    claim = claim_.load(std::memory_order_acquire);
  }
}

void WorkerPool::AwaitParts(int parts) {
  auto done = [&] { return done_.load(std::memory_order_acquire) == parts; };
  if (Watch(done)) return;
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, done);
}

// False when the pool is stopping.
bool WorkerPool::AwaitPass(uint32_t seen, uint32_t& pass) {
  auto next = [&] {
    if (stopping_.load(std::memory_order_relaxed)) return true;
    pass = PassOf(claim_.load(std::memory_order_acquire));
    return pass != seen;
  };
  if (!Watch(next)) {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, next);
  }
  return !stopping_.load(std::memory_order_relaxed);
}

void WorkerPool::Work(int worker) {
  uint32_t seen = 0;
  uint32_t pass = 0;
  while (AwaitPass(seen, pass)) {
    TakeParts(worker, pass);
    seen = pass;
  }
}
