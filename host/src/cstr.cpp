/*
 * Formats text in two passes, one to measure and one to write; a format error leaves the string
 * empty.
 */
#include "host/cstr.h"

#include <cstdarg>
#include <cstdio>

int CStr::printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Measuring uses up its argument list, so it gets a copy.
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    s_.clear();
  } else {
    s_.assign(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(s_.data(), s_.size(), format, args);
    s_.resize(static_cast<size_t>(n));
  }
  va_end(args);
  return Length();
}
