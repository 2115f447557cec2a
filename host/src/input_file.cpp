/*
 * Reads a whole regular file into memory, refusing other kinds of file, files over the size limit
 * and files that grow during the read, and gives the caller a reason for each refusal.
 */
#include "host/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Returns false so that a caller can store the reason and leave in one statement; out may be null.
bool Fail(std::string* out, const std::string& reason) {
  if (out != nullptr) *out = reason;
  return false;
}

struct Descriptor {
  int fd;
  // Closes the file on every way out of ReadInputFile, and does nothing when the open failed.
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool ReadInputFile(const std::string& path, std::vector<unsigned char>& bytes, std::string* reason,
                   std::uint64_t maxBytes) {
  // Non-blocking, so that opening a pipe with no writer does not wait; it is refused below.
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) return Fail(reason, std::string("cannot be opened: ") + std::strerror(errno));
  struct stat st {};
  // Asks the open descriptor, not the path, so the checks and the read concern the same file even
  // if the path is replaced meanwhile.
  if (::fstat(file.fd, &st) != 0)
    return Fail(reason, std::string("cannot be read: ") + std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return Fail(reason, "is a folder, not a file");
  if (!S_ISREG(st.st_mode)) return Fail(reason, "is not a regular file");
  const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  // Tested before the buffer is allocated, so an oversized file costs no memory.
  if (size > maxBytes) {
    return Fail(reason, "is " + std::to_string(size) + " bytes, larger than the limit of " +
                            std::to_string(maxBytes) + " bytes");
  }
  // One byte more than the size, to see a file that grows while it is read.
  bytes.assign(static_cast<std::size_t>(size) + 1, 0);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
    // A read interrupted by a signal is tried again; a short read just goes round the loop.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(reason, std::string("cannot be read: ") + std::strerror(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // A file of 100 bytes gets a buffer of 101, so a count of 101 shows that it grew.
  if (got > size) return Fail(reason, "grew while it was read");
  // Drops the extra byte. A file that shrank meanwhile is accepted with the bytes that were read.
  bytes.resize(got);
  return true;
}
