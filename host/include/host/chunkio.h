// Chunked storage: the writer and reader interfaces of scene files, and in-memory versions.
//
// Format (this host's own): a chunk is a 2-byte ID, an 8-byte length of its contents, both
// little-endian, then the contents. Contents are raw bytes and/or nested chunks, in the order
// they were written; nesting goes to any depth. A stream is a sequence of top-level chunks.
//
// The reader trusts nothing it reads: it never reads past the current chunk or the end of the
// data. OpenChunk answers IO_END when the enclosing chunk (or the data) has nothing left, and
// IO_ERROR for a header that is cut short or claims more than its parent holds. CloseChunk
// skips whatever of the chunk was not read.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ILoad;

enum IOResult {
  IO_OK = 0,
  IO_END = 1,
  IO_ERROR = 2,
};

// Header bytes of one chunk: ID then length.
constexpr std::uint64_t CHUNK_HEADER_SIZE = 10;

class ISave {
 public:
  virtual ~ISave() = default;
  virtual void BeginChunk(USHORT id) = 0;
  // Ends the innermost open chunk. Ending with none open stops the host with a message.
  virtual void EndChunk() = 0;
  // Appends nbytes to the open chunk; *written gets the count actually written.
  virtual IOResult Write(const void* buf, ULONG nbytes, ULONG* written) = 0;
  // The string with its terminating zero.
  IOResult WriteCString(const char* str);
};

// Writes exactly n bytes to the open chunk: IO_ERROR when fewer go through.
IOResult WriteExact(ISave* isave, const void* data, ULONG n);
// Reads exactly n bytes from the open chunk: IO_ERROR when fewer are there.
IOResult ReadExact(ILoad* iload, void* data, ULONG n);

// A step run after a whole file is loaded (ILoad::RegisterPostLoadCallback).
class PostLoadCallback {
 public:
  virtual ~PostLoadCallback() = default;
  virtual void proc(ILoad* iload) = 0;
};

class ILoad {
 public:
  virtual ~ILoad() = default;
  // Enters the next chunk inside the current one (or at top level).
  virtual IOResult OpenChunk() = 0;
  // The ID and content length of the innermost open chunk; 0 when none is open.
  virtual USHORT CurChunkID() = 0;
  virtual std::uint64_t CurChunkLength() = 0;
  // Bytes of the innermost open chunk (or of the data, when none is open) not read yet.
  virtual std::uint64_t BytesLeftInChunk() = 0;
  virtual IOResult CloseChunk() = 0;
  // Reads nbytes from the open chunk. Asking for more than is left reads what is left, sets
  // *nread to that and answers IO_ERROR.
  virtual IOResult Read(void* buf, ULONG nbytes, ULONG* nread) = 0;
  // Reads the rest of the chunk as a zero-terminated string (the terminator must be its last
  // byte). *buf points into the loader's storage until the next call.
  IOResult ReadCStringChunk(char** buf);

  // ---- Look-ahead and post-load steps ----
  // The ID of the next chunk inside the current one (or at top level), without entering it;
  // 0 when no whole chunk header follows.
  virtual USHORT PeekNextChunkID() = 0;
  // Steps an object asks for while it loads, run by whoever loads the file once every object
  // of it is restored (references included). The loader does not own them: a callback that
  // must free itself does so in its proc.
  void RegisterPostLoadCallback(PostLoadCallback* cb);
  // Runs the registered callbacks in registration order, each once, then forgets them.
  void RunPostLoadCallbacks();
  // Forgets them without running them (a load that was given up).
  void DropPostLoadCallbacks() { postLoad_.clear(); }
  int NumPostLoadCallbacks() const { return static_cast<int>(postLoad_.size()); }

 private:
  std::string cstring_;
  std::vector<PostLoadCallback*> postLoad_;
};

// Builds a byte stream in memory.
class MemorySave : public ISave {
 public:
  void BeginChunk(USHORT id) override;
  void EndChunk() override;
  IOResult Write(const void* buf, ULONG nbytes, ULONG* written) override;

  // The bytes so far; complete once every chunk is ended.
  const std::vector<BYTE>& Bytes() const { return bytes_; }
  int OpenChunks() const { return static_cast<int>(open_.size()); }

 protected:
  // Whether the next write (counted from 0) goes through; the base lets every one through.
  virtual bool AcceptWrite(int /*index*/) { return true; }

 private:
  void AppendRaw(const void* buf, std::size_t n);

  std::vector<BYTE> bytes_;
  std::vector<std::size_t> open_;  // offsets of the open chunks' headers
  int writes_ = 0;
};

// For tests: write number k (from 0) and every later one fail, writing nothing, as on a full
// disk. Chunk headers are not writes.
class FailingMemorySave : public MemorySave {
 public:
  explicit FailingMemorySave(int k) : k_(k) {}

 protected:
  bool AcceptWrite(int index) override { return index < k_; }

 private:
  int k_;
};

// Reads a byte stream held in memory (its own copy).
class MemoryLoad : public ILoad {
 public:
  MemoryLoad(const void* data, std::size_t size);
  explicit MemoryLoad(const std::vector<BYTE>& bytes) : MemoryLoad(bytes.data(), bytes.size()) {}

  IOResult OpenChunk() override;
  USHORT CurChunkID() override;
  std::uint64_t CurChunkLength() override;
  std::uint64_t BytesLeftInChunk() override;
  IOResult CloseChunk() override;
  IOResult Read(void* buf, ULONG nbytes, ULONG* nread) override;
  USHORT PeekNextChunkID() override;

 private:
  struct Open {
    USHORT id;
    std::uint64_t begin;  // first content byte
    std::uint64_t end;    // one past the last content byte
  };
  std::uint64_t Limit() const { return open_.empty() ? bytes_.size() : open_.back().end; }

  std::vector<BYTE> bytes_;
  std::vector<Open> open_;
  std::uint64_t pos_ = 0;
};
