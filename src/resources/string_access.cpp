/*
 * Looks strings up through the module handle that SetModuleInstance stores; until then each lookup
 * gives null.
 */
#include "resources/string_access.h"

namespace {

HINSTANCE moduleInstance = nullptr;
TCHAR stringBuffer[256];

}  // namespace

HINSTANCE GetModuleInstance() {
  return moduleInstance;
}

void SetModuleInstance(HINSTANCE module) {
  moduleInstance = module;
}

TCHAR* GetString(int id) {
  if (moduleInstance == nullptr) return nullptr;
  // Longer text is cut to 255 characters plus the terminator; an empty entry also returns 0.
  if (LoadStringA(moduleInstance, static_cast<UINT>(id), stringBuffer, sizeof(stringBuffer)) == 0)
    return nullptr;
  return stringBuffer;
}
