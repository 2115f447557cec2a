/*
 * Writes nested chunks with MemorySave and reads them back with MemoryLoad, then feeds the reader
 * broken streams. A chunk is a 10-byte header, a 16-bit id and a 64-bit length, followed by its
 * content, which may hold further chunks. OpenChunk and CloseChunk must pair up on both sides, and
 * the innermost open chunk bounds what Read and OpenChunk may reach.
 */
#include "host/chunkio.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void WriteU32(ISave& s, std::uint32_t v) {
  ULONG n = 0;
  // ASSERT_EQ works only in a function returning void, and a failure here leaves this helper, not
  // the calling test.
  ASSERT_EQ(s.Write(&v, 4, &n), IO_OK);
}

// Builds a bare header, low byte first; the length counts the content without the header.
// Header(1, 5) gives 01 00 05 and seven zero bytes.
std::vector<BYTE> Header(USHORT id, std::uint64_t length) {
  std::vector<BYTE> h(10);
  h[0] = static_cast<BYTE>(id);
  h[1] = static_cast<BYTE>(id >> 8);
  for (int i = 0; i < 8; ++i) h[2 + i] = static_cast<BYTE>(length >> (8 * i));
  return h;
}

TEST(ChunkIoTest, NestedChunksReadBackWithIdsLengthsAndEnds) {
  MemorySave save;
  save.BeginChunk(0x10);
  WriteU32(save, 7);
  save.BeginChunk(0x20);
  save.BeginChunk(0x30);
  WriteU32(save, 9);
  save.EndChunk();
  save.EndChunk();
  save.BeginChunk(0x21);
  save.EndChunk();
  save.EndChunk();
  ASSERT_EQ(save.OpenChunks(), 0);

  MemoryLoad load(save.Bytes());
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  EXPECT_EQ(load.CurChunkID(), 0x10);
  std::uint32_t v = 0;
  ULONG n = 0;
  ASSERT_EQ(load.Read(&v, 4, &n), IO_OK);
  EXPECT_EQ(v, 7u);
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  EXPECT_EQ(load.CurChunkID(), 0x20);
  // The child's 10-byte header plus its 4 bytes of content.
  EXPECT_EQ(load.CurChunkLength(), 14u);
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  ASSERT_EQ(load.Read(&v, 4, &n), IO_OK);
  EXPECT_EQ(v, 9u);
  // IO_END opens nothing, so the CloseChunk below still closes 0x30.
  EXPECT_EQ(load.OpenChunk(), IO_END);
  EXPECT_EQ(load.CloseChunk(), IO_OK);
  EXPECT_EQ(load.OpenChunk(), IO_END);
  EXPECT_EQ(load.CloseChunk(), IO_OK);
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  EXPECT_EQ(load.CurChunkID(), 0x21);
  EXPECT_EQ(load.CurChunkLength(), 0u);
  EXPECT_EQ(load.CloseChunk(), IO_OK);
  EXPECT_EQ(load.OpenChunk(), IO_END);
  EXPECT_EQ(load.CloseChunk(), IO_OK);
  EXPECT_EQ(load.OpenChunk(), IO_END);
  EXPECT_EQ(load.CloseChunk(), IO_ERROR);
}

TEST(ChunkIoTest, CloseChunkSkipsWhatWasNotRead) {
  MemorySave save;
  save.BeginChunk(1);
  WriteU32(save, 1);
  WriteU32(save, 2);
  save.EndChunk();
  save.BeginChunk(2);
  save.EndChunk();
  MemoryLoad load(save.Bytes());
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  EXPECT_EQ(load.BytesLeftInChunk(), 8u);
  ASSERT_EQ(load.CloseChunk(), IO_OK);
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  EXPECT_EQ(load.CurChunkID(), 2);
}

TEST(ChunkIoTest, ReadNeverGoesPastTheChunk) {
  MemorySave save;
  save.BeginChunk(1);
  WriteU32(save, 0x01020304);
  save.EndChunk();
  save.BeginChunk(2);
  WriteU32(save, 0xAAAAAAAA);
  save.EndChunk();
  MemoryLoad load(save.Bytes());
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  BYTE buf[8] = {};
  // A value no read here could give, so an untouched count would show.
  ULONG n = 99;
  // A short read still delivers the 4 bytes left and counts them, but reports an error.
  EXPECT_EQ(load.Read(buf, 8, &n), IO_ERROR);
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(buf[4], 0);  // nothing of the next chunk
  EXPECT_EQ(load.Read(buf, 1, &n), IO_ERROR);
  EXPECT_EQ(n, 0u);
}

TEST(ChunkIoTest, HeadersThatDoNotFitAreErrors) {
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
  };
  std::vector<BYTE> pastEnd = Header(1, 5);
  pastEnd.push_back(0);
  // The parent's 12 bytes hold a 10-byte child header and 2 bytes, yet the child claims 3. The
  // parent itself fits the data, so only the check against the enclosing chunk can catch this.
  std::vector<BYTE> childPastParent = Header(1, 12);
  const std::vector<BYTE> child = Header(2, 3);
  childPastParent.insert(childPastParent.end(), child.begin(), child.end());
  childPastParent.push_back(0);
  childPastParent.push_back(0);
  // Adding this length to a read position would wrap round to a small number and seem to fit.
  std::vector<BYTE> huge = Header(1, ~std::uint64_t{0});
  const Case cases[] = {
      {"cut header", {1, 0, 4}},
      {"length past the data", pastEnd},
      {"length of all ones", huge},
  };
  for (const Case& c : cases) {
    MemoryLoad load(c.bytes);
    EXPECT_EQ(load.OpenChunk(), IO_ERROR) << c.what;
  }
  MemoryLoad load(childPastParent);
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  EXPECT_EQ(load.OpenChunk(), IO_ERROR) << "child past parent";
}

TEST(ChunkIoTest, CStringChunkRoundTripsAndNeedsItsTerminator) {
  MemorySave save;
  save.BeginChunk(5);
  ASSERT_EQ(save.WriteCString("terrain"), IO_OK);
  save.EndChunk();
  save.BeginChunk(6);
  ULONG n = 0;
  // Three bytes leave out the terminating zero.
  save.Write("abc", 3, &n);
  save.EndChunk();
  MemoryLoad load(save.Bytes());
  char* text = nullptr;
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  ASSERT_EQ(load.ReadCStringChunk(&text), IO_OK);
  EXPECT_STREQ(text, "terrain");
  load.CloseChunk();
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  EXPECT_EQ(load.ReadCStringChunk(&text), IO_ERROR);
  EXPECT_EQ(text, nullptr);
}

TEST(ChunkIoTest, FailingSaveFailsFromTheKthWriteOn) {
  // One write passes; later ones fail and store nothing.
  FailingMemorySave save(1);
  ULONG n = 0;
  EXPECT_EQ(save.Write("a", 1, &n), IO_OK);
  EXPECT_EQ(save.Write("b", 1, &n), IO_ERROR);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(save.Write("c", 1, &n), IO_ERROR);
  EXPECT_EQ(save.Bytes().size(), 1u);
}

TEST(ChunkIoDeathTest, EndChunkWithoutOpenChunkStops) {
  MemorySave save;
  EXPECT_DEATH(save.EndChunk(), "EndChunk without an open chunk");
}

}  // namespace
