// The library's entry point on the statically linked library: only the attach stores the
// module handle, the detach of an unloading takes the window classes away, and every reason
// answers TRUE.
#include <windows.h>

#include <gtest/gtest.h>

#include "resources/resource.h"
#include "resources/string_access.h"

extern "C" const Win32ResourceSection win32_resource_section;
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace {

class EntryPoint : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = GetModuleInstance();
    SetModuleInstance(nullptr);
  }
  void TearDown() override { SetModuleInstance(saved); }

  HINSTANCE saved = nullptr;
  HINSTANCE module = Win32ModuleFromResources(&win32_resource_section);
};

TEST_F(EntryPoint, OnlyTheAttachStoresTheHandleAndEveryReasonAnswersTrue) {
  for (DWORD reason :
       {DWORD(DLL_THREAD_ATTACH), DWORD(DLL_THREAD_DETACH), DWORD(DLL_PROCESS_DETACH)}) {
    EXPECT_TRUE(DllMain(module, reason, nullptr)) << reason;
    EXPECT_EQ(GetModuleInstance(), nullptr) << reason;
    EXPECT_EQ(GetString(IDS_LIBDESCRIPTION), nullptr) << reason;
  }
  EXPECT_TRUE(DllMain(module, DLL_PROCESS_ATTACH, nullptr));
  EXPECT_EQ(GetModuleInstance(), module);
  EXPECT_TRUE(Win32ThreadLibraryCallsDisabled(module));
  ASSERT_NE(GetString(IDS_LIBDESCRIPTION), nullptr);
  EXPECT_STREQ(GetString(IDS_LIBDESCRIPTION), "Terrafold");
}

// The ramp control's class comes with the attach, under the module's own instance.
TEST_F(EntryPoint, AttachRegistersTheRampControlClass) {
  ASSERT_TRUE(DllMain(module, DLL_PROCESS_ATTACH, nullptr));
  WNDCLASSEXA info{};
  info.cbSize = sizeof(WNDCLASSEXA);
  ASSERT_TRUE(GetClassInfoExA(module, "CustGradientRamp", &info));
  EXPECT_EQ(info.hInstance, module);
  EXPECT_EQ(info.hCursor, LoadCursorA(nullptr, IDC_ARROW));
}

// Unloaded while the process goes on, the library takes its classes with it; at the end of the
// process (reserved set) it leaves them.
TEST_F(EntryPoint, DetachUnregistersTheClassesUnlessTheProcessEnds) {
  const char* const names[] = {"SplinesListBoxView", "PlatformListBoxView", "InsertListBoxView",
                               "UVWMapListBoxView", "CustGradientRamp"};
  ASSERT_TRUE(DllMain(module, DLL_PROCESS_ATTACH, nullptr));
  int processEnds = 1;
  EXPECT_TRUE(DllMain(module, DLL_PROCESS_DETACH, &processEnds));
  for (const char* name : names) EXPECT_TRUE(GetClassInfoExA(module, name, nullptr)) << name;
  EXPECT_TRUE(DllMain(module, DLL_PROCESS_DETACH, nullptr));
  for (const char* name : names) EXPECT_FALSE(GetClassInfoExA(module, name, nullptr)) << name;

  ASSERT_TRUE(DllMain(module, DLL_PROCESS_ATTACH, nullptr));
  for (const char* name : names) EXPECT_TRUE(GetClassInfoExA(module, name, nullptr)) << name;
}

}  // namespace
