/*
 * Writes and reads nested chunks in a byte buffer. A chunk starts with a header, a 2-byte ID and
 * then an 8-byte length, both little-endian, and its contents follow. MemorySave reserves the
 * header in BeginChunk and fills in the length in EndChunk, so the two must pair up like brackets.
 * MemoryLoad mirrors this with a stack of open chunks and a read position that OpenChunk, Read and
 * CloseChunk move forward.
 */
#include "host/chunkio.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Stores the lowest byte first whatever the machine's own order: 0x0102 in 2 bytes becomes 02, 01.
// The bytes must already exist in out, as nothing is grown here.
void PutLE(std::vector<BYTE>& out, std::size_t at, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<BYTE>(value >> (8 * i));
}

std::uint64_t GetLE(const BYTE* in, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return value;
}

}  // namespace

// --- ISave / ILoad ---------------------------------------------------------------------------

IOResult WriteExact(ISave* isave, const void* data, ULONG n) {
  ULONG written = 0;
  const IOResult r = isave->Write(data, n, &written);
  // A short count is a failure even when the stream itself reports IO_OK.
  return r == IO_OK && written == n ? IO_OK : IO_ERROR;
}

IOResult ReadExact(ILoad* iload, void* data, ULONG n) {
  ULONG got = 0;
  const IOResult r = iload->Read(data, n, &got);
  return r == IO_OK && got == n ? IO_OK : IO_ERROR;
}

IOResult ISave::WriteCString(const char* str) {
  if (!str) str = "";
  // The terminator is written too, because ReadCStringChunk insists on finding it as the last
  // byte.
  return WriteExact(this, str, static_cast<ULONG>(std::strlen(str) + 1));
}

// Takes all that is left of the chunk as one string. The result points into cstring_, which the
// loader owns and the next call overwrites, so a caller must copy what it wants to keep. On
// failure *buf stays null.
IOResult ILoad::ReadCStringChunk(char** buf) {
  *buf = nullptr;
  const std::uint64_t left = BytesLeftInChunk();
  // Read takes a 32-bit count, so a longer remainder cannot be asked for in one call.
  if (left == 0 || left > 0xFFFFFFFFu) return IO_ERROR;
  cstring_.assign(static_cast<std::size_t>(left), '\0');
  ULONG nread = 0;
  if (Read(cstring_.data(), static_cast<ULONG>(left), &nread) != IO_OK) return IO_ERROR;
  if (cstring_.back() != '\0') return IO_ERROR;
  *buf = cstring_.data();
  return IO_OK;
}

// --- MemorySave ------------------------------------------------------------------------------

void MemorySave::AppendRaw(const void* buf, std::size_t n) {
  const BYTE* p = static_cast<const BYTE*>(buf);
  bytes_.insert(bytes_.end(), p, p + n);
}

void MemorySave::BeginChunk(USHORT id) {
  open_.push_back(bytes_.size());
  // The header's place is reserved now, with a length of zero, because the size of the contents is
  // known only at EndChunk.
  bytes_.resize(bytes_.size() + CHUNK_HEADER_SIZE, 0);
  PutLE(bytes_, open_.back(), id, 2);
}

void MemorySave::EndChunk() {
  if (open_.empty()) {
    std::fprintf(stderr, "host: ISave::EndChunk without an open chunk\n");
    std::abort();
  }
  const std::size_t header = open_.back();
  open_.pop_back();
  // The length leaves out the chunk's own header but includes those of nested chunks: an outer
  // chunk holding just one inner chunk of 5 bytes records CHUNK_HEADER_SIZE + 5.
  PutLE(bytes_, header + 2, bytes_.size() - header - CHUNK_HEADER_SIZE, 8);
}

IOResult MemorySave::Write(const void* buf, ULONG nbytes, ULONG* written) {
  // Refused writes advance the counter too, so AcceptWrite sees the number of the attempt.
  const bool ok = AcceptWrite(writes_++);
  if (ok) AppendRaw(buf, nbytes);
  if (written) *written = ok ? nbytes : 0;
  return ok ? IO_OK : IO_ERROR;
}

// --- MemoryLoad ------------------------------------------------------------------------------

MemoryLoad::MemoryLoad(const void* data, std::size_t size)
    : bytes_(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size) {}

IOResult MemoryLoad::OpenChunk() {
  const std::uint64_t limit = Limit();
  // Stopping exactly at the limit is the normal end of a list of chunks; leftover bytes too few
  // for a header are an error.
  if (pos_ == limit) return IO_END;
  if (limit - pos_ < CHUNK_HEADER_SIZE) return IO_ERROR;
  const BYTE* header = bytes_.data() + pos_;
  const USHORT id = static_cast<USHORT>(GetLE(header, 2));
  const std::uint64_t length = GetLE(header + 2, 8);
  const std::uint64_t begin = pos_ + CHUNK_HEADER_SIZE;
  // Comparing with the space left, rather than adding length to begin, keeps a huge length from
  // wrapping around and passing.
  if (length > limit - begin) return IO_ERROR;
  open_.push_back(Open{id, begin, begin + length});
  pos_ = begin;
  return IO_OK;
}

USHORT MemoryLoad::CurChunkID() {
  return open_.empty() ? 0 : open_.back().id;
}

std::uint64_t MemoryLoad::CurChunkLength() {
  return open_.empty() ? 0 : open_.back().end - open_.back().begin;
}

std::uint64_t MemoryLoad::BytesLeftInChunk() {
  return Limit() - pos_;
}

IOResult MemoryLoad::CloseChunk() {
  if (open_.empty()) return IO_ERROR;
  // Jumps to the chunk's end however much was read, so a reader can skip contents it does not
  // know.
  pos_ = open_.back().end;
  open_.pop_back();
  return IO_OK;
}

IOResult MemoryLoad::Read(void* buf, ULONG nbytes, ULONG* nread) {
  // A read past the limit still delivers what there is: asking for 8 bytes with 5 left copies 5,
  // sets *nread to 5 and returns IO_ERROR.
  const std::uint64_t n = std::min<std::uint64_t>(nbytes, Limit() - pos_);
  if (n > 0) std::memcpy(buf, bytes_.data() + pos_, static_cast<std::size_t>(n));
  pos_ += n;
  if (nread) *nread = static_cast<ULONG>(n);
  return n == nbytes ? IO_OK : IO_ERROR;
}

// --- Look-ahead and post-load steps -----------------------------------------------------------

USHORT MemoryLoad::PeekNextChunkID() {
  if (Limit() - pos_ < CHUNK_HEADER_SIZE) return 0;
  return static_cast<USHORT>(GetLE(bytes_.data() + pos_, 2));
}

void ILoad::RegisterPostLoadCallback(PostLoadCallback* cb) {
  if (cb != nullptr) postLoad_.push_back(cb);
}

void ILoad::RunPostLoadCallbacks() {
  // A callback may register another; that one runs too.
  for (std::size_t i = 0; i < postLoad_.size(); ++i) postLoad_[i]->proc(this);
  postLoad_.clear();
}
