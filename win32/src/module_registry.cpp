// Module records behind HINSTANCE values: a module's resource section and what it asked for.
#include <dlfcn.h>

#include <memory>
#include <mutex>
#include <vector>

#include <windows.h>

// The executable's own section, when the plug-in is linked into it (unit tests): a weak
// reference, bound when the program starts, so the linker exports the program's definition to
// this library without the program asking, and a program without one reads null.
extern "C" __attribute__((weak)) const Win32ResourceSection win32_resource_section;

struct HINSTANCE__ {
  void* dlopenHandle;  // null for the process and for modules named by their resources
  const Win32ResourceSection* resources;
  int references;
  bool threadLibraryCallsDisabled;
};

namespace {

struct ModuleRegistry {
  std::mutex mutex;
  std::vector<std::unique_ptr<HINSTANCE__>> modules;
  HINSTANCE process = nullptr;

  HINSTANCE find(HINSTANCE module) {
    for (auto& record : modules) {
      if (record.get() == module) return module;
    }
    return nullptr;
  }

  template <typename Match>
  HINSTANCE findIf(Match match) {
    for (auto& record : modules) {
      if (match(*record)) return record.get();
    }
    return nullptr;
  }

  HINSTANCE add(void* dlopenHandle, const Win32ResourceSection* resources) {
    modules.push_back(
        std::make_unique<HINSTANCE__>(HINSTANCE__{dlopenHandle, resources, 1, false}));
    return modules.back().get();
  }

  // One record per statically linked section, whether the program or a test asked first.
  HINSTANCE sectionModule(const Win32ResourceSection* resources) {
    HINSTANCE known = resources == nullptr ? nullptr : findIf([resources](const HINSTANCE__& m) {
      return m.dlopenHandle == nullptr && m.resources == resources;
    });
    return known != nullptr ? known : add(nullptr, resources);
  }

  void remove(HINSTANCE module) {
    std::erase_if(modules, [module](const auto& record) { return record.get() == module; });
  }
};

ModuleRegistry& registry() {
  static ModuleRegistry instance;
  return instance;
}

const Win32ResourceSection* resourceSectionOf(void* dlopenHandle) {
  return static_cast<const Win32ResourceSection*>(
      dlsym(dlopenHandle, WIN32_RESOURCE_SECTION_SYMBOL));
}

const Win32ResourceSection* processResourceSection() {
  return &win32_resource_section;
}

}  // namespace

extern "C" HINSTANCE Win32ModuleFromHandle(void* dlopenHandle) {
  if (dlopenHandle == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  ModuleRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.mutex);
  HINSTANCE known =
      r.findIf([dlopenHandle](const HINSTANCE__& m) { return m.dlopenHandle == dlopenHandle; });
  if (known != nullptr) {
    ++known->references;
    return known;
  }
  return r.add(dlopenHandle, resourceSectionOf(dlopenHandle));
}

extern "C" BOOL Win32FreeModule(HINSTANCE module) {
  ModuleRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.mutex);
  if (r.find(module) == nullptr || module->dlopenHandle == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (--module->references == 0) r.remove(module);
  return TRUE;
}

extern "C" HINSTANCE Win32ModuleFromResources(const Win32ResourceSection* resources) {
  if (resources == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  ModuleRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.mutex);
  return r.sectionModule(resources);
}

extern "C" HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName) {
  if (moduleName != nullptr) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  ModuleRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.mutex);
  if (r.process == nullptr) r.process = r.sectionModule(processResourceSection());
  return r.process;
}

extern "C" const Win32ResourceSection* Win32ModuleResources(HINSTANCE module) {
  ModuleRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.mutex);
  return r.find(module) != nullptr ? module->resources : nullptr;
}

extern "C" BOOL WINAPI DisableThreadLibraryCalls(HMODULE module) {
  ModuleRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.mutex);
  if (r.find(module) == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  module->threadLibraryCallsDisabled = true;
  return TRUE;
}

extern "C" BOOL Win32ThreadLibraryCallsDisabled(HMODULE module) {
  ModuleRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.mutex);
  return r.find(module) != nullptr && module->threadLibraryCallsDisabled ? TRUE : FALSE;
}
