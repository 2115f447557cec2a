// A lock over an unnamed mutex object; the owning thread may take it again.
#pragma once

#include <windows.h>

#include "locking/generic_mutex.h"

namespace Quillon {

class __declspec(dllexport) CMutex : public CGenericMutex {
 public:
  CMutex();
  ~CMutex() override;

  void lock() override;
  void unlock() override;
  // True only when the wait acquired the mutex: not for a busy, abandoned or failed one.
  bool trylock() override;
};

}  // namespace Quillon
