#include "host/loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/classdesc.h"
#include "module_file_check.h"

namespace {

// These signatures must match the plug-in's exports exactly, since dlsym returns an untyped
// pointer and the casts check nothing.
typedef BOOL (*DllMainFn)(HINSTANCE, DWORD, LPVOID);
typedef const TCHAR* (*LibDescriptionFn)();
typedef int (*LibNumberClassesFn)();
typedef ClassDesc* (*LibClassDescFn)(int);
typedef ULONG (*LibVersionFn)();

std::string Hex(ULONG v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(v));
  return buf;
}

void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

}  // namespace

std::unique_ptr<PluginModule> PluginModule::Open(const std::string& path, std::string* error) {
  std::unique_ptr<PluginModule> m(new PluginModule());
  m->path_ = path;
  // Checked through the file as opened here, right before the dynamic loader maps it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    SetError(error, "module " + path + " cannot be opened: " + std::strerror(errno));
    return nullptr;
  }
  const std::string fault = ModuleFileFault(fd);
  // A name without a folder would send the dynamic loader searching its library path for
  // another file than the one checked.
  const std::string loaded = path.find('/') == std::string::npos ? "./" + path : path;
  if (fault.empty()) m->handle_ = dlopen(loaded.c_str(), RTLD_NOW | RTLD_LOCAL);
  ::close(fd);
  if (!fault.empty()) {
    SetError(error, "module " + path + " cannot be opened: " + fault);
    return nullptr;
  }
  if (m->handle_ == nullptr) {
    const char* why = dlerror();
    SetError(error, "module " + path + " cannot be opened: " + (why != nullptr ? why : "unknown"));
    return nullptr;
  }
  if (!m->Attach(error) || !m->RegisterClasses(error)) return nullptr;  // ~PluginModule undoes
  return m;
}

// Finds every export, then runs the entry point and checks the version.
bool PluginModule::Attach(std::string* error) {
  static const char* const kExports[] = {"DllMain", "LibDescription", "LibNumberClasses",
                                         "LibClassDesc", "LibVersion"};
  // All names are looked up before DllMain runs, so a module lacking one is refused early and the
  // later dlsym results are used without null checks.
  for (const char* name : kExports) {
    if (dlsym(handle_, name) == nullptr) {
      SetError(error, "module " + path_ + " lacks the export " + name);
      return false;
    }
  }
  instance_ = Win32ModuleFromHandle(handle_);
  if (instance_ == nullptr) {
    SetError(error, "module " + path_ + " has no module record");
    return false;
  }
  dllMain_ = reinterpret_cast<DllMainFn>(dlsym(handle_, "DllMain"));
  if (!dllMain_(instance_, DLL_PROCESS_ATTACH, nullptr)) {
    SetError(error, "module " + path_ + ": its entry point refused DLL_PROCESS_ATTACH");
    return false;
  }
  // Set only once the entry point has accepted, and before the version check: a module refused for
  // its version still gets its DLL_PROCESS_DETACH.
  attached_ = true;
  version_ = reinterpret_cast<LibVersionFn>(dlsym(handle_, "LibVersion"))();
  if (version_ != HOST_API_VERSION) {
    SetError(error, "module " + path_ + " answers version " + Hex(version_) +
                        "; this host takes version " + Hex(HOST_API_VERSION));
    return false;
  }
  return true;
}

bool PluginModule::RegisterClasses(std::string* error) {
  numberClasses_ = reinterpret_cast<LibNumberClassesFn>(dlsym(handle_, "LibNumberClasses"))();
  auto classDesc = reinterpret_cast<LibClassDescFn>(dlsym(handle_, "LibClassDesc"));
  ClassRegistry& registry = GetClassRegistry();
  for (int i = 0; i < numberClasses_; ++i) {
    ClassDesc* cd = classDesc(i);
    if (cd == nullptr) {
      emptyIndices_.push_back(i);
      continue;
    }
    if (!registry.Add(cd, instance_)) {
      char ids[64];
      std::snprintf(ids, sizeof ids, "(0x%08X, 0x%08X)",
                    static_cast<unsigned>(cd->ClassID().PartA()),
                    static_cast<unsigned>(cd->ClassID().PartB()));
      SetError(error, "module " + path_ + ": class " + ids + " of super class " +
                          Hex(cd->SuperClassID()) + " is already offered by another module");
      return false;
    }
    classes_.push_back(cd);
  }
  const TCHAR* description = reinterpret_cast<LibDescriptionFn>(dlsym(handle_, "LibDescription"))();
  description_ = description != nullptr ? description : "";
  return true;
}

// The order matters: the detach call runs code inside the library, so dlclose comes last. Each
// step resets its field, which makes a second call harmless.
void PluginModule::Close() {
  // The descriptors live in the module: forget them before it goes. Only the ones this opening
  // registered: the same module may be open through another PluginModule.
  for (ClassDesc* cd : classes_) GetClassRegistry().Remove(cd);
  classes_.clear();
  if (attached_) dllMain_(instance_, DLL_PROCESS_DETACH, nullptr);
  attached_ = false;
  if (instance_ != nullptr) Win32FreeModule(instance_);
  instance_ = nullptr;
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
}

PluginModule::~PluginModule() {
  Close();
}
