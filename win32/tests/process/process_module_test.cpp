// A program with a resource section linked into it, as a unit test that links the plug-in
// statically is: its own module is the process's.
#include <iterator>

#include <gtest/gtest.h>
#include <windows.h>

namespace {
constexpr Win32StringEntry programStrings[] = {{5, "program"}};
}

extern "C" const Win32ResourceSection win32_resource_section = {
    programStrings, std::size(programStrings), nullptr, 0};

namespace {

TEST(ProcessModule, HasTheResourcesLinkedIntoTheProgram) {
  HMODULE process = GetModuleHandleA(nullptr);
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(Win32ModuleResources(process), &win32_resource_section);

  char buffer[16];
  EXPECT_EQ(LoadStringA(process, 5, buffer, sizeof buffer), 7);
  EXPECT_STREQ(buffer, "program");
}

TEST(ProcessModule, IsTheModuleOfItsSection) {
  EXPECT_EQ(Win32ModuleFromResources(&win32_resource_section), GetModuleHandleA(nullptr));
}

}  // namespace
