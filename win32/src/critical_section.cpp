// Critical sections: the struct holds a pointer to an owned, recursive lock.
#include <windows.h>

#include "fault.h"
#include "owned_lock.h"

struct Win32CriticalSectionLock : win32::OwnedLock {};

namespace {

// The one way from a section to its lock. fault does not return, so callers need no check of their
// own, and the function name passed in tells which call was misused. The second check relies on
// the pointer being null whenever there is no lock.
win32::OwnedLock& lockOf(LPCRITICAL_SECTION section, const char* function) {
  if (section == nullptr) win32::fault(function, "null critical section");
  if (section->lock == nullptr) win32::fault(function, "critical section not initialised");
  return *section->lock;
}

}  // namespace

extern "C" void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION section) {
  if (section == nullptr) win32::fault("InitializeCriticalSection", "null critical section");
  section->lock = new Win32CriticalSectionLock;
}

extern "C" void WINAPI EnterCriticalSection(LPCRITICAL_SECTION section) {
  lockOf(section, "EnterCriticalSection")
      .acquire(INFINITE);  // a critical section is never abandoned
}

extern "C" BOOL WINAPI TryEnterCriticalSection(LPCRITICAL_SECTION section) {
  // Every answer but Acquired::no counts as entered.
  return lockOf(section, "TryEnterCriticalSection").acquire(0) != win32::OwnedLock::Acquired::no
             ? TRUE
             : FALSE;
}

extern "C" void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION section) {
  if (!lockOf(section, "LeaveCriticalSection").release()) {
    win32::fault("LeaveCriticalSection", "the calling thread does not own the critical section");
  }
}

extern "C" void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION section) {
  // Called for its checks alone; the reference is not needed.
  lockOf(section, "DeleteCriticalSection");
  delete section->lock;
  // With the pointer cleared, a later use of the section faults in lockOf instead of reaching the
  // deleted lock.
  section->lock = nullptr;
}
