// The texture map's edge cache: its complete entries, one per shaded node, that render threads
// find without taking the map's lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "edgegradient/edge_distance_entry.h"

// Entries sit in links that never move once published, each link's successor set before the
// link itself is published, so a reader walking the chain sees either no entry for a node or a
// whole one. Publish and clear run under the map's lock; clear must also wait until no render
// thread reads the cache (the host updates a map only between a frame's threads).
class EdgeDistanceCache {
 public:
  EdgeDistanceCache() = default;
  EdgeDistanceCache(const EdgeDistanceCache&) = delete;
  EdgeDistanceCache& operator=(const EdgeDistanceCache&) = delete;
  ~EdgeDistanceCache() { clear(); }

  // The published entry of the node with that handle, or none; takes no lock.
  EdgeDistanceEntry* Find(std::uint32_t handle) const;
  // Appends a complete entry and answers it; under the map's lock.
  EdgeDistanceEntry* Publish(std::unique_ptr<EdgeDistanceEntry> entry);
  // Deletes every entry; under the map's lock, with no reader about.
  void clear();

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

 private:
  struct Link {
    std::uint32_t handle = 0;
    std::unique_ptr<EdgeDistanceEntry> entry;
    std::atomic<Link*> next{nullptr};
  };

  std::atomic<Link*> head_{nullptr};
  Link* tail_ = nullptr;   // writers only
  std::size_t count_ = 0;  // writers only
};
