/*
 * Opens the temporary file only when stream() is first called, and removes it on destruction
 * unless Commit succeeded.
 */
#include "staged_file.h"

#include <unistd.h>

#include <system_error>
#include <utility>

#include "output_error.h"

StagedFile::StagedFile(std::filesystem::path target) : target_(std::move(target)) {
  temporary_ = target_;
  // For "a.png" and process 42 this gives "a.png.partial-42", in the target's own folder.
  temporary_ += ".partial-" + std::to_string(::getpid());
}

StagedFile::~StagedFile() {
  if (committed_) return;
  if (stream_.is_open()) stream_.close();
  std::error_code ec;
  std::filesystem::remove(temporary_, ec);
}

std::ofstream& StagedFile::stream() {
  if (!stream_.is_open()) {
    stream_.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!stream_) throw OutputError(target_.string() + ": cannot be written");
  }
  return stream_;
}

void StagedFile::Commit() {
  if (stream_.is_open()) {
    // Closing flushes the buffer, so a late write error shows only in the check that follows.
    stream_.close();
    if (!stream_) throw OutputError(target_.string() + ": writing failed");
  }
  std::error_code ec;
  std::filesystem::rename(temporary_, target_, ec);
  if (ec) throw OutputError(target_.string() + ": cannot be put in place: " + ec.message());
  committed_ = true;
}
