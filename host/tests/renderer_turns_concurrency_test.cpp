// Renders that share a map take turns, so a map is never updated while a frame shades with it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "grid_mesh.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/renderer.h"
#include "host/shading.h"

namespace {

// Tells whether it was ever updated while a frame shaded with it, or shaded outside a frame.
class WatchingMap : public Texmap {
 public:
  AColor EvalColor(ShadeContext&) override {
    if (!FrameShadingWith(this)) shadedOutsideAFrame = true;
    ++shading;
    std::this_thread::sleep_for(std::chrono::microseconds(20));
    --shading;
    return AColor(0.5f, 0.5f, 0.5f, 1.0f);
  }
  void Update(TimeValue, Interval&) override {
    if (FrameShadingWith(this) || shading.load() != 0) updatedWhileShading = true;
    ++updates;
  }

  std::atomic<int> shading{0};
  std::atomic<int> updates{0};
  std::atomic<bool> updatedWhileShading{false};
  std::atomic<bool> shadedOutsideAFrame{false};
};

INode* Square() {
  TriObject* tri = CreateNewTriObject();
  tri->GetMesh() = Grid(1, 1);
  return GetCOREInterface()->CreateObjectNode(tri);
}

TEST(RenderTurns, RendersAndSampleSlotsSharingAMapNeverUpdateItWhileAFrameShades) {
  ResetHost();
  INode* node = Square();
  auto* shared = new WatchingMap;
  auto* own = new WatchingMap;
  RenderSettings s;
  s.width = 12;
  s.height = 12;
  s.threads = 4;
  s.times = {0, 10, 20};
  std::vector<std::thread> callers;
  for (int i = 0; i < 3; ++i) {
    callers.emplace_back([&] { RenderTopView({{node, shared}}, s); });
    callers.emplace_back([&] { RenderMtlEditorSample(shared, 3); });
  }
  // A render with a map of its own does not wait for the others.
  callers.emplace_back([&] { RenderTopView({{node, own}}, s); });
  for (std::thread& t : callers) t.join();
  EXPECT_FALSE(shared->updatedWhileShading.load());
  EXPECT_FALSE(shared->shadedOutsideAFrame.load());
  EXPECT_EQ(shared->updates.load(), 3 * 3 + 3);
  EXPECT_FALSE(FrameShadingWith(shared));
  shared->DeleteThis();
  own->DeleteThis();
  ResetHost();
}

// Holds every thread's first sample until `expected` threads have come, or a deadline passes.
class Meeting {
 public:
  explicit Meeting(int expected) : expected_(expected) {}
  void Arrive() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (++arrived_ == expected_) all_.notify_all();
    if (!all_.wait_for(lock, std::chrono::seconds(20), [this] { return arrived_ >= expected_; }))
      missed_ = true;
  }
  bool Missed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return missed_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable all_;
  const int expected_;
  int arrived_ = 0;
  bool missed_ = false;
};

// Sends each thread that shades with it to the meeting once.
class MeetingMap : public Texmap {
 public:
  explicit MeetingMap(Meeting& meeting) : meeting_(meeting) {}
  AColor EvalColor(ShadeContext&) override {
    bool first;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      first = threads_.insert(std::this_thread::get_id()).second;
    }
    if (first) meeting_.Arrive();
    return AColor(1.0f, 1.0f, 1.0f, 1.0f);
  }
  void Update(TimeValue, Interval&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    threads_.clear();
  }

 private:
  Meeting& meeting_;
  std::mutex mutex_;
  std::set<std::thread::id> threads_;
};

// Two renders at once each shade on threads of their own, all running together, and again
// once their threads are kept from the renders before.
TEST(RenderTurns, RendersAtOnceShadeOnThreadsOfTheirOwnAllAtOnce) {
  ResetHost();
  INode* node = Square();
  RenderSettings s;
  s.width = 64;
  s.height = 64;
  s.threads = 6;
  for (int round = 0; round < 2; ++round) {
    Meeting meeting(2 * s.threads);
    MeetingMap* maps[2] = {new MeetingMap(meeting), new MeetingMap(meeting)};
    std::vector<std::thread> callers;
    for (MeetingMap* map : maps)
      callers.emplace_back([&, map] { RenderTopView({{node, map}}, s); });
    for (std::thread& t : callers) t.join();
    EXPECT_FALSE(meeting.Missed()) << "round " << round;
    for (MeetingMap* map : maps) map->DeleteThis();
  }
  ResetHost();
}

}  // namespace
