#include "locking/critical_section.h"

namespace Quillon {

CCriticalSection::CCriticalSection() {
  InitializeCriticalSection(&section);
}

CCriticalSection::~CCriticalSection() {
  DeleteCriticalSection(&section);
}

void CCriticalSection::lock() {
  EnterCriticalSection(&section);
}

void CCriticalSection::unlock() {
  LeaveCriticalSection(&section);
}

bool CCriticalSection::trylock() {
  return false;
}

}  // namespace Quillon
