// What the library's entry point does before anything else, for tests that link it statically:
// the module instance from the library's own resources, and its window classes. Once per
// process; fixtures that build rollouts call it first.
#pragma once

#include <windows.h>

#include "plugin/class_registration.h"
#include "resources/string_access.h"

extern "C" const Win32ResourceSection win32_resource_section;

namespace scene {

inline void UseModuleEnvironment() {
  static const bool done = [] {
    SetModuleInstance(Win32ModuleFromResources(&win32_resource_section));
    RegisterWindowClasses();
    return true;
  }();
  (void)done;
}

}  // namespace scene
