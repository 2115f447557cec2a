// GetString on the statically linked library: one shared buffer, none for a missing entry and
// none while no module handle is stored.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "resources/resource.h"
#include "resources/string_access.h"

extern "C" const Win32ResourceSection win32_resource_section;

namespace {

constexpr int kMissingEntry = 4242;

// A module of one 300-character entry; the handle stays valid for the process, so the section
// lives as long.
const std::string longText(300, 'x');
const Win32StringEntry longStrings[] = {{7, longText.c_str()}};
const Win32ResourceSection longSection = {longStrings, 1, nullptr, 0};

class StringAccess : public ::testing::Test {
 protected:
  void SetUp() override { saved = GetModuleInstance(); }
  void TearDown() override { SetModuleInstance(saved); }

  static void UseModuleStrings() {
    SetModuleInstance(Win32ModuleFromResources(&win32_resource_section));
    ASSERT_NE(GetModuleInstance(), nullptr);
  }

  HINSTANCE saved = nullptr;
};

TEST_F(StringAccess, NoneBeforeTheModuleHandleIsStored) {
  SetModuleInstance(nullptr);
  EXPECT_EQ(GetString(IDS_LIBDESCRIPTION), nullptr);
}

TEST_F(StringAccess, AMissingEntryGivesNoneNotAnEmptyText) {
  UseModuleStrings();
  ASSERT_NE(GetString(IDS_LIBDESCRIPTION), nullptr);
  EXPECT_EQ(GetString(kMissingEntry), nullptr);
  EXPECT_EQ(GetString(0), nullptr);
}

TEST_F(StringAccess, TwoCallsShareOneBufferAndTheSecondOverwritesTheFirst) {
  UseModuleStrings();
  const TCHAR* first = GetString(IDS_LIBDESCRIPTION);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first, "Terrafold");
  const TCHAR* second = GetString(IDS_PARAMETERS);
  EXPECT_EQ(second, first);
  EXPECT_STREQ(first, "Parameters");
}

TEST_F(StringAccess, ALongEntryIsCutTo255CharactersAndItsTerminator) {
  SetModuleInstance(Win32ModuleFromResources(&longSection));
  const TCHAR* text = GetString(7);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::strlen(text), 255u);
  EXPECT_EQ(std::string(text), longText.substr(0, 255));
}

}  // namespace
