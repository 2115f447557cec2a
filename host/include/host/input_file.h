// Reading a whole input file (a scene file, a scene description) that must be a regular file of
// a bounded size. Both are checked on the opened file before a byte is read, so a device, a pipe
// or a folder given by mistake is refused instead of read without end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 1 GiB: far beyond any scene, well below what the machine can hold twice.
inline constexpr std::uint64_t kMaxInputFileBytes = std::uint64_t(1) << 30;

// False with *reason, to follow the file's name ("is a folder, not a file"): it cannot be
// opened, it is a folder or no regular file, it is larger than maxBytes, or reading it failed.
bool ReadInputFile(const std::string& path, std::vector<unsigned char>& bytes, std::string* reason,
                   std::uint64_t maxBytes = kMaxInputFileBytes);
