// Thread ids: small, non-zero and never reused, so an id names one thread for the process's life.
#include <atomic>

#include <windows.h>

namespace {
std::atomic<DWORD> nextThreadId{1};
thread_local const DWORD currentThreadId = nextThreadId.fetch_add(1, std::memory_order_relaxed);
}  // namespace

extern "C" DWORD WINAPI GetCurrentThreadId(void) {
  return currentThreadId;
}
