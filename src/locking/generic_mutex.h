// The common base of the two locks: the handle of the operating-system object behind one.
#pragma once

#include <windows.h>

#include "locking/super_mutex.h"

namespace Quillon {

class __declspec(dllexport) CGenericMutex : public CSuperMutex {
 protected:
  CGenericMutex();
  ~CGenericMutex() override;

  // Set by the lock that keeps its object here; this class leaves it alone.
  HANDLE handle;
};

}  // namespace Quillon
