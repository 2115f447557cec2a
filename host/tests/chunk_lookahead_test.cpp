/*
 * Checks two reading aids of MemoryLoad: peeking at the next chunk's id and queueing callbacks to
 * run after loading. The streams come from MemorySave or from raw bytes, and peeks are interleaved
 * with OpenChunk and CloseChunk to show that the answer follows the read position. The callbacks
 * share one log, so its contents give their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/chunkio.h"

namespace {

TEST(ChunkLookaheadTest, PeekNextChunkIDNamesTheNextChunkWithoutEnteringIt) {
  MemorySave save;
  save.BeginChunk(0x4000);
  save.BeginChunk(0x4100);
  save.EndChunk();
  save.EndChunk();
  save.BeginChunk(0x4001);
  save.EndChunk();
  MemoryLoad load(save.Bytes());
  EXPECT_EQ(load.PeekNextChunkID(), 0x4000);
  EXPECT_EQ(load.PeekNextChunkID(), 0x4000);
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  EXPECT_EQ(load.PeekNextChunkID(), 0x4100);  // inside the open chunk
  load.CloseChunk();
  // CloseChunk passes over the unopened child 0x4100, so the next id is the sibling's.
  EXPECT_EQ(load.PeekNextChunkID(), 0x4001);
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  EXPECT_EQ(load.PeekNextChunkID(), 0);  // an empty chunk holds none
  load.CloseChunk();
  EXPECT_EQ(load.PeekNextChunkID(), 0);  // the end of the data
}

TEST(ChunkLookaheadTest, PeekNextChunkIDAnswersNoneForACutHeader) {
  // Both bytes of the id are there, but the length is cut, so no id is given.
  const std::vector<BYTE> bytes = {0x01, 0x40, 0x00};
  MemoryLoad load(bytes);
  EXPECT_EQ(load.PeekNextChunkID(), 0);
}

class Recording : public PostLoadCallback {
 public:
  Recording(std::vector<int>& log, int id, PostLoadCallback* chained = nullptr)
      : log_(log), id_(id), chained_(chained) {}
  void proc(ILoad* iload) override {
    log_.push_back(id_);
    if (chained_ != nullptr) iload->RegisterPostLoadCallback(chained_);
  }

 private:
  std::vector<int>& log_;
  int id_;
  PostLoadCallback* chained_;
};

TEST(ChunkLookaheadTest, PostLoadCallbacksRunOnceInOrderIncludingOnesAddedMeanwhile) {
  std::vector<int> log;
  Recording third(log, 3);
  Recording first(log, 1, &third);
  Recording second(log, 2);
  MemoryLoad load(nullptr, 0);
  load.RegisterPostLoadCallback(&first);
  load.RegisterPostLoadCallback(&second);
  load.RegisterPostLoadCallback(nullptr);
  EXPECT_EQ(load.NumPostLoadCallbacks(), 2);
  load.RunPostLoadCallbacks();
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
  // The first run emptied the queue, so this one adds nothing.
  load.RunPostLoadCallbacks();
  EXPECT_EQ(log.size(), 3u);

  load.RegisterPostLoadCallback(&second);
  load.DropPostLoadCallbacks();
  load.RunPostLoadCallbacks();
  EXPECT_EQ(log.size(), 3u);
}

}  // namespace
