/*
 * Prints the fault to stderr, flushes it and aborts the process.
 */
#include "fault.h"

#include <cstdio>
#include <cstdlib>

namespace win32 {

void fault(const char* function, const char* what) {
  std::fprintf(stderr, "win32: %s: %s\n", function, what);
  std::fflush(stderr);
  std::abort();
}

}  // namespace win32
