// What the host calls when it loads the library and asks what it offers.
#include <windows.h>

#include "edgegradient/gradient_edge_desc.h"
#include "host/classdesc.h"
#include "plugin/class_registration.h"
#include "resources/resource.h"
#include "resources/string_access.h"
#include "terrain/land_object_desc.h"
#include "terrain/terrafold_modifier_desc.h"

namespace {

constexpr ULONG kLibVersion = 0x2EE02100;  // release 12000, API 33, SDK revision 0
constexpr int kClassCount = 3;

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
  // Unloaded while the process goes on: the classes go with the library. When the process ends
  // (reserved set) everything goes anyway.
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr) UnregisterWindowClasses();
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  SetModuleInstance(module);
  DisableThreadLibraryCalls(module);
  RegisterWindowClasses();
  return TRUE;
}

__declspec(dllexport) const TCHAR* LibDescription() {
  return GetString(IDS_LIBDESCRIPTION);
}

__declspec(dllexport) int LibNumberClasses() {
  return kClassCount;
}

__declspec(dllexport) ClassDesc* LibClassDesc(int i) {
  switch (i) {
    case 0:
      return GetTerrafoldDesc();
    case 1:
      return GetLandObjectDesc();
    case 2:
      return GetGradientEdgeDesc();
    default:
      return nullptr;
  }
}

__declspec(dllexport) ULONG LibVersion() {
  return kLibVersion;
}

}  // extern "C"
