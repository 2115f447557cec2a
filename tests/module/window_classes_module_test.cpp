// The module's window classes come and go with it: a process that unloads the module and loads
// it again makes the windows of its dialogs with the procedures of the module now loaded.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/interface.h"
#include "host/loader.h"

namespace {

constexpr const char* kClassNames[] = {"SplinesListBoxView", "PlatformListBoxView",
                                       "InsertListBoxView", "UVWMapListBoxView",
                                       "CustGradientRamp"};

class ModuleWindowClasses : public ::testing::Test {
 protected:
  void SetUp() override { ResetHost(); }
  void TearDown() override { ResetHost(); }

  static std::unique_ptr<PluginModule> Open() {
    std::string error;
    std::unique_ptr<PluginModule> module = PluginModule::Open(TERRAFOLD_MODULE_PATH, &error);
    EXPECT_NE(module, nullptr) << error;
    return module;
  }

  // Whether the procedure's code lies in the module's file.
  static bool InModule(WNDPROC procedure) {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(procedure), &info) == 0 || info.dli_fname == nullptr)
      return false;
    std::error_code ignored;
    return std::filesystem::equivalent(info.dli_fname, TERRAFOLD_MODULE_PATH, ignored);
  }

  // The class is registered under the module's instance, with a procedure of the module.
  static void ExpectClassOf(const PluginModule& module, const char* name) {
    WNDCLASSEXA info{};
    ASSERT_TRUE(GetClassInfoExA(module.Instance(), name, &info)) << name;
    EXPECT_EQ(info.hInstance, module.Instance()) << name;
    EXPECT_TRUE(InModule(info.lpfnWndProc)) << name;
  }
};

TEST_F(ModuleWindowClasses, AreTheModulesWhileItIsLoadedAndGoWithIt) {
  std::unique_ptr<PluginModule> module = Open();
  ASSERT_NE(module, nullptr);
  for (const char* name : kClassNames) ExpectClassOf(*module, name);
  module.reset();
  for (const char* name : kClassNames) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(GetClassInfoExA(nullptr, name, nullptr)) << name;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST)) << name;
  }
}

TEST_F(ModuleWindowClasses, AModuleLoadedAgainMakesAndPaintsWindowsOfItsClasses) {
  ASSERT_NE(Open(), nullptr);  // loaded and unloaded at once
  std::unique_ptr<PluginModule> module = Open();
  ASSERT_NE(module, nullptr);
  HWND parent = CreateWindowExA(0, WIN32_DIALOG_CLASS, "", WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  for (const char* name : kClassNames) {
    ExpectClassOf(*module, name);
    HWND window = CreateWindowExA(0, name, "", WS_CHILD | WS_VISIBLE, 0, 0, 120, 40, parent,
                                  nullptr, module->Instance(), nullptr);
    ASSERT_NE(window, nullptr) << name;
    EXPECT_TRUE(UpdateWindow(window)) << name;
    EXPECT_TRUE(DestroyWindow(window)) << name;
  }
  DestroyWindow(parent);
}

}  // namespace
