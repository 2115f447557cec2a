#include "edgegradient/edge_distance_cache.h"

EdgeDistanceEntry* EdgeDistanceCache::Find(std::uint32_t handle) const {
  // Acquire pairs with Publish's release: a link seen is a link whose entry is complete.
  for (Link* link = head_.load(std::memory_order_acquire); link != nullptr;
       link = link->next.load(std::memory_order_acquire)) {
    if (link->handle == handle) return link->entry.get();
  }
  return nullptr;
}

EdgeDistanceEntry* EdgeDistanceCache::Publish(std::unique_ptr<EdgeDistanceEntry> entry) {
  auto link = std::make_unique<Link>();
  link->handle = entry->nodeHandle;
  link->entry = std::move(entry);
  Link* added = link.release();
  // Appended at the end, so the chain keeps the order of the builds.
  std::atomic<Link*>& slot = tail_ == nullptr ? head_ : tail_->next;
  slot.store(added, std::memory_order_release);
  tail_ = added;
  ++count_;
  return added->entry.get();
}

void EdgeDistanceCache::clear() {
  Link* link = head_.exchange(nullptr, std::memory_order_acq_rel);
  tail_ = nullptr;
  count_ = 0;
  while (link != nullptr) {
    Link* next = link->next.load(std::memory_order_relaxed);
    delete link;
    link = next;
  }
}
