#include "render_threads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What one frame waits for: the calls still running.
class Calls {
 public:
  explicit Calls(int count) : left_(count) {}
  void Done() {
    // Notified under the lock, so the frame cannot end and free this before the call returns.
    std::lock_guard<std::mutex> lock(mutex_);
    if (--left_ == 0) allDone_.notify_one();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    allDone_.wait(lock, [this] { return left_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable allDone_;
  int left_;
};

class ParkedThread;

// Every render thread started so far, and the parked ones among them.
class Parking {
 public:
  ~Parking();
  // A parked thread, or one newly started; none when the system refuses one.
  ParkedThread* Take();
  void Park(ParkedThread* thread) {
    std::lock_guard<std::mutex> lock(mutex_);
    parked_.push_back(thread);
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<ParkedThread>> all_;
  std::vector<ParkedThread*> parked_;
};

class ParkedThread {
 public:
  explicit ParkedThread(Parking& parking) : parking_(parking), thread_([this] { Serve(); }) {}
  ~ParkedThread() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void Give(const std::function<void()>& work, Calls& calls) {
    calls_ = &calls;
    work_.store(&work, std::memory_order_release);
    bool sleeping;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      sleeping = sleeping_;
    }
    if (sleeping) wake_.notify_one();
  }

 private:
  // How long a thread that has done its call watches for the next before it sleeps: a
  // sleeping processor of a virtual machine can take most of a small frame to wake, and a
  // render's frames follow each other closer than that.
  static constexpr std::chrono::microseconds kWatch{2000};

  void Serve() {
    while (const std::function<void()>* work = NextWork()) {
      Calls* calls = calls_;
      work_.store(nullptr, std::memory_order_relaxed);
      (*work)();
      // Parked before the frame hears of it, so that its next frame finds this thread free.
      parking_.Park(this);
      calls->Done();
    }
  }

  // The next call, or none when the thread is to end.
  const std::function<void()>* NextWork() {
    const auto until = std::chrono::steady_clock::now() + kWatch;
    for (int spin = 1;; ++spin) {
      if (const auto* work = work_.load(std::memory_order_acquire)) return work;
      if (spin % 256 == 0 && std::chrono::steady_clock::now() > until) break;
      Pause(spin);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    sleeping_ = true;
    wake_.wait(lock, [this] { return quit_ || work_.load(std::memory_order_acquire) != nullptr; });
    sleeping_ = false;
    return quit_ ? nullptr : work_.load(std::memory_order_acquire);
  }

  // A short pause while watching, and now and then the processor handed over, so that a
  // machine with more threads than processors loses little to the watch.
  static void Pause(int spin) {
    if (spin % 16 == 0) {
      std::this_thread::yield();
      return;
    }
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }

  Parking& parking_;
  std::atomic<const std::function<void()>*> work_{nullptr};
  Calls* calls_ = nullptr;  // written before work_, read after it
  std::mutex mutex_;
  std::condition_variable wake_;
  bool sleeping_ = false;  // guarded by mutex_
  bool quit_ = false;      // guarded by mutex_; set only while the thread is parked
  std::thread thread_;     // last: it starts once the rest is set
};

Parking::~Parking() {
  std::lock_guard<std::mutex> lock(mutex_);
  all_.clear();  // each thread is parked by now, and is stopped and joined
}

ParkedThread* Parking::Take() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!parked_.empty()) {
    ParkedThread* thread = parked_.back();
    parked_.pop_back();
    return thread;
  }
  try {
    all_.push_back(std::make_unique<ParkedThread>(*this));
  } catch (const std::exception&) {  // no thread, or no memory for one
    return nullptr;
  }
  return all_.back().get();
}

Parking& TheParking() {
  static Parking parking;
  return parking;
}

}  // namespace

void RunOnRenderThreads(int count, const std::function<void()>& work) {
  Calls calls(count);
  Parking& parking = TheParking();
  for (int i = 0; i < count; ++i) {
    if (ParkedThread* thread = parking.Take()) {
      thread->Give(work, calls);
    } else {
      work();
      calls.Done();
    }
  }
  calls.Wait();
}
