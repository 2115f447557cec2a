// A file written under a fresh temporary name in its target's folder and renamed over the
// target only once it is complete, so nobody ever sees a half-written file under the final
// name. The temporary file is created exclusively (never through a link planted at its name);
// dropped without Commit, it is removed.
//
// Every failure names the target, never the temporary file, and gives the system's reason.
#pragma once

#include <cstddef>
#include <string>

class StagedWrite {
 public:
  explicit StagedWrite(std::string target);
  ~StagedWrite();
  StagedWrite(const StagedWrite&) = delete;
  StagedWrite& operator=(const StagedWrite&) = delete;

  // Creates the temporary file; false with *error.
  bool Open(std::string* error);
  // The open temporary file, for writers that take a descriptor; -1 before Open.
  int fd() const { return fd_; }
  // Writes all of data; false with *error.
  bool Write(const void* data, std::size_t size, std::string* error);
  // Closes the temporary file and renames it over the target; false with *error, and the
  // temporary file is gone.
  bool Commit(std::string* error);
  // For a writer that wrote through fd() and failed with errno = code.
  std::string WriteFailure(int code) const;

  const std::string& target() const { return target_; }
  const std::string& temporaryPath() const { return temporary_; }

 private:
  void Discard();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  int slot_ = -1;
};

// Removes every temporary file of a staged write still in progress. Safe to call from a signal
// handler (it only unlinks), so an interrupted program leaves none behind.
void RemoveStagedTemporaries();
