/*
 * Checks how module handles are obtained, counted and freed, and that strings load through them.
 * The fixture opens a real shared object with dlopen, and its tests turn that handle into an
 * instance handle before using it. The remaining tests need no loaded module: they use made-up
 * handles and the process's own module, which has no resource section in this program.
 */
#include <dlfcn.h>

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

std::string loadString(HINSTANCE module, UINT id) {
  char buffer[64];
  int length = LoadStringA(module, id, buffer, sizeof buffer);
  // Built from the returned length, so a failed load, which returns 0, gives an empty string.
  // Texts over 63 characters would be cut.
  return std::string(buffer, length);
}

// A module opened as the loader opens one, closed again at the end of the test.
class LoadedModule : public testing::Test {
 protected:
  void SetUp() override {
    // RTLD_LOCAL keeps the module's symbols out of the global scope, so its resource section is
    // not taken for the program's own.
    handle = dlopen(WIN32_TEST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
  }
  void TearDown() override {
    // TearDown runs even when SetUp failed, and then there is nothing to close.
    if (handle != nullptr) dlclose(handle);
  }
  void* handle = nullptr;
};

TEST_F(LoadedModule, ItsStringsLoadThroughItsInstanceHandle) {
  HINSTANCE module = Win32ModuleFromHandle(handle);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(loadString(module, 1), "test module");
  EXPECT_EQ(loadString(module, 2), "second entry");
  EXPECT_TRUE(Win32FreeModule(module));
}

TEST_F(LoadedModule, SameHandleGivesSameModuleUntilTheLastFree) {
  HINSTANCE first = Win32ModuleFromHandle(handle);
  // Each lookup counts as a use, so the module needs two frees, whichever copy of the handle they
  // are given.
  HINSTANCE second = Win32ModuleFromHandle(handle);
  ASSERT_EQ(first, second);

  EXPECT_TRUE(Win32FreeModule(first));
  // One use remains after the first free, so the strings must still load.
  EXPECT_EQ(loadString(first, 1), "test module");
  EXPECT_TRUE(Win32FreeModule(first));

  EXPECT_EQ(Win32ModuleResources(first), nullptr);
  EXPECT_EQ(loadString(first, 1), "");
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(Win32FreeModule(first));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(LoadedModule, DisableThreadLibraryCallsIsRecordedPerModule) {
  HINSTANCE module = Win32ModuleFromHandle(handle);
  HINSTANCE process = GetModuleHandleA(nullptr);
  // Read beforehand because another test may have changed it; what matters is that it stays the
  // same.
  bool processBefore = Win32ThreadLibraryCallsDisabled(process);
  EXPECT_FALSE(Win32ThreadLibraryCallsDisabled(module));

  EXPECT_TRUE(DisableThreadLibraryCalls(module));

  EXPECT_TRUE(Win32ThreadLibraryCallsDisabled(module));
  EXPECT_EQ(Win32ThreadLibraryCallsDisabled(process), processBefore);
  Win32FreeModule(module);
}

TEST(Modules, UnknownModulesAreRefused) {
  int notAModule = 0;
  HINSTANCE bogus = reinterpret_cast<HINSTANCE>(&notAModule);
  EXPECT_FALSE(DisableThreadLibraryCalls(bogus));
  EXPECT_FALSE(DisableThreadLibraryCalls(nullptr));
  EXPECT_FALSE(Win32FreeModule(bogus));
  EXPECT_EQ(Win32ModuleFromHandle(nullptr), nullptr);
  // Only modules from the loader are freed.
  EXPECT_FALSE(Win32FreeModule(GetModuleHandleA(nullptr)));
}

TEST(Modules, ProcessModuleWithoutResourcesLoadsNoStrings) {
  HMODULE process = GetModuleHandleA(nullptr);
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(GetModuleHandleA(nullptr), process);
  EXPECT_EQ(Win32ModuleResources(process), nullptr);
  EXPECT_EQ(loadString(process, 1), "");
  EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);
}

}  // namespace
