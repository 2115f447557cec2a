// A lock over a critical section; the owning thread may take it again.
#pragma once

#include <windows.h>

#include "locking/generic_mutex.h"

namespace Quillon {

class __declspec(dllexport) CCriticalSection : public CGenericMutex {
 public:
  CCriticalSection();
  ~CCriticalSection() override;

  void lock() override;
  void unlock() override;
  // Always false: this lock is never tried, only taken.
  bool trylock() override;

 private:
  CRITICAL_SECTION section;
};

}  // namespace Quillon
