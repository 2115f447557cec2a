#include "locking/mutex.h"

namespace Quillon {

// A failed creation leaves a null handle; the waits and releases on it then fail quietly.
CMutex::CMutex() {
  handle = CreateMutexA(NULL, FALSE, NULL);
}

CMutex::~CMutex() {
  CloseHandle(handle);
}

void CMutex::lock() {
  WaitForSingleObject(handle, INFINITE);
}

void CMutex::unlock() {
  ReleaseMutex(handle);
}

bool CMutex::trylock() {
  return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
}

}  // namespace Quillon
