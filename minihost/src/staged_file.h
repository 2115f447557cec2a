// An output file written under a temporary name beside its final one and renamed into place by
// Commit, so nobody sees a half-written file. Dropped without Commit, it leaves nothing behind.
#pragma once

#include <filesystem>
#include <fstream>

class StagedFile {
 public:
  explicit StagedFile(std::filesystem::path target);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // For text written here; a writer that takes a path (the host's scene save) uses
  // temporaryPath() and leaves stream() alone.
  std::ofstream& stream();
  const std::filesystem::path& temporaryPath() const { return temporary_; }
  const std::filesystem::path& target() const { return target_; }

  // Flushes, checks the write and renames; throws OutputError on any failure.
  void Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::ofstream stream_;
  bool committed_ = false;
};
