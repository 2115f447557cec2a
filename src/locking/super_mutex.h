// The root of the exported locks: one interface over interchangeable operating-system locks.
#pragma once

#include <windows.h>

namespace Quillon {

class __declspec(dllexport) CSuperMutex {
 protected:
  CSuperMutex();
  // Declared first: callers of the exported tables find the destructor in the first slot.
  virtual ~CSuperMutex();

 public:
  virtual void lock() = 0;
  virtual void unlock() = 0;
  virtual bool trylock() = 0;

  // A copy would release one operating-system object twice.
  CSuperMutex(const CSuperMutex&) = delete;
  CSuperMutex& operator=(const CSuperMutex&) = delete;
};

}  // namespace Quillon
