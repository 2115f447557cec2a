#include "host/staged_write.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// The temporary files in progress, where a signal handler can find them without locking: a slot
// is free (0), being filled (1) or names a file that may exist (2).
constexpr int kSlots = 64;
struct Slot {
  std::atomic<int> state{0};
  char path[PATH_MAX];
};
Slot slots[kSlots];

int Claim(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int i = 0; i < kSlots; ++i) {
    int expected = 0;
    if (!slots[i].state.compare_exchange_strong(expected, 1)) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].state.store(2);
    return i;
  }
  return -1;  // all taken: the write still works, it is only not cleaned up on a signal
}

void Release(int slot) {
  if (slot >= 0) slots[slot].state.store(0);
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// NAME.tmp-<16 hex digits>, the name cut so that the whole stays a legal file name.
std::string TemporaryName(const std::string& target) {
  const std::string folder = Folder(target);
  std::string name = target.substr(folder.size());
  if (name.size() > 200) name.resize(200);
  unsigned long long bits = 0;
  if (getrandom(&bits, sizeof bits, 0) != sizeof bits)
    bits = (static_cast<unsigned long long>(getpid()) << 32) ^ reinterpret_cast<uintptr_t>(&bits);
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".tmp-%016llx", bits);
  return folder + name + suffix;
}

}  // namespace

StagedWrite::StagedWrite(std::string target) : target_(std::move(target)) {}

StagedWrite::~StagedWrite() {
  Discard();
}

std::string StagedWrite::WriteFailure(int code) const {
  return target_ + ": cannot be written: " + std::strerror(code);
}

bool StagedWrite::Open(std::string* error) {
  Discard();
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = TemporaryName(target_);
    // Claimed before the file exists, so a signal between the two still finds it.
    slot_ = Claim(temporary_);
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ >= 0) return true;
    const int code = errno;
    Release(slot_);
    slot_ = -1;
    temporary_.clear();
    if (code != EEXIST) {
      if (error != nullptr) *error = WriteFailure(code);
      return false;
    }
  }
  if (error != nullptr) *error = WriteFailure(EEXIST);
  return false;
}

bool StagedWrite::Write(const void* data, std::size_t size, std::string* error) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int code = n < 0 ? errno : EIO;
      if (error != nullptr) *error = WriteFailure(code);
      Discard();
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool StagedWrite::Commit(std::string* error) {
  if (fd_ < 0) {
    if (error != nullptr) *error = WriteFailure(EBADF);
    return false;
  }
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) {
    if (error != nullptr) *error = WriteFailure(errno);
    Discard();
    return false;
  }
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    if (error != nullptr) *error = target_ + ": cannot be put in place: " + std::strerror(errno);
    Discard();
    return false;
  }
  temporary_.clear();
  Release(slot_);
  slot_ = -1;
  return true;
}

void StagedWrite::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  Release(slot_);
  slot_ = -1;
}

void RemoveStagedTemporaries() {
  for (Slot& s : slots)
    if (s.state.load() == 2) ::unlink(s.path);
}
