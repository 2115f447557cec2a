// The module loader: opens a plug-in module (.dlm), runs its entry point and registers the
// classes it offers through its exports.
//
// A module exports, as plain C names:
//   BOOL DllMain(HINSTANCE, DWORD reason, LPVOID)   entry point
//   const TCHAR* LibDescription()
//   int LibNumberClasses()
//   ClassDesc* LibClassDesc(int i)                  none for an index with no class
//   ULONG LibVersion()                              must be HOST_API_VERSION
// Opening calls the entry point with DLL_PROCESS_ATTACH; closing forgets the module's classes,
// calls it with DLL_PROCESS_DETACH and then closes the module.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class ClassDesc;

// The version a module's LibVersion must answer: release 12000, API 33, SDK revision 0.
constexpr ULONG HOST_API_VERSION = 0x2EE02100;

class PluginModule {
 public:
  // Opens path. None, with *error naming the module and what is wrong (it cannot be opened,
  // which export it lacks, which version it answers, a class another module already offers),
  // when the module is refused; nothing of it stays registered or open then.
  static std::unique_ptr<PluginModule> Open(const std::string& path, std::string* error);

  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;
  ~PluginModule();

  const std::string& Path() const { return path_; }
  HINSTANCE Instance() const { return instance_; }
  const std::string& Description() const { return description_; }
  ULONG Version() const { return version_; }
  int NumberClasses() const { return numberClasses_; }
  // The descriptors registered, in index order, and the indices that gave none.
  const std::vector<ClassDesc*>& Classes() const { return classes_; }
  const std::vector<int>& EmptyIndices() const { return emptyIndices_; }

 private:
  PluginModule() = default;
  bool Attach(std::string* error);
  bool RegisterClasses(std::string* error);
  void Close();

  std::string path_;
  void* handle_ = nullptr;
  HINSTANCE instance_ = nullptr;
  BOOL (*dllMain_)(HINSTANCE, DWORD, LPVOID) = nullptr;
  bool attached_ = false;
  std::string description_;
  ULONG version_ = 0;
  int numberClasses_ = 0;
  std::vector<ClassDesc*> classes_;
  std::vector<int> emptyIndices_;
};
