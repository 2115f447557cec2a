/*
 * Builds a resource section by hand from constant tables and checks string loading and dialog
 * lookup against it. The tests reach the tables through sectionModule, which turns the section's
 * address into a module handle that LoadStringA and Win32FindDialogTemplate take. The section has
 * static storage, so its address and the handle stay usable for the whole run.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Id 7 is present but empty and ids 2 and 4 are absent, so the tests can cover both ways of
// getting a length of 0.
constexpr Win32StringEntry strings[] = {
    {1, "Terrain"},
    {7, ""},
    {3000, "Width"},
};

constexpr Win32DialogControl controls[] = {
    {"Button", "Add", 1022, 2, 99, 50, 13, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0},
    {"Static", "Base ID:", -1, 5, 116, 28, 8, WS_CHILD | WS_VISIBLE | SS_LEFT, 0},
};

constexpr Win32DialogTemplate dialogs[] = {
    {148, WS_CHILD | WS_SYSMENU | DS_SETFONT | DS_FIXEDSYS, 0, 0, 0, 108, 132, nullptr,
     "MS Shell Dlg", 8, controls, std::size(controls)},
};

constexpr Win32ResourceSection section = {strings, std::size(strings), dialogs, std::size(dialogs)};

HINSTANCE sectionModule() {
  return Win32ModuleFromResources(&section);
}

// The size must lie between 1 and 16: the test's buffer holds 16 characters, and comparing it as
// text needs a terminator. expectedLength leaves the terminator out.
struct LoadStringCase {
  const char* name;
  UINT id;
  int size;
  int expectedLength;
  const char* expectedText;
};

class LoadStringCopy : public testing::TestWithParam<LoadStringCase> {};

TEST_P(LoadStringCopy, CopiesAtMostSizeMinusOneCharactersAndTheTerminator) {
  const LoadStringCase& c = GetParam();
  char buffer[16];
  // The filler makes a stray write visible. With size 3, "Wi" and its terminator take indexes 0 to
  // 2, and 3 to 15 must still hold 'x'.
  std::fill(std::begin(buffer), std::end(buffer), 'x');

  EXPECT_EQ(LoadStringA(sectionModule(), c.id, buffer, c.size), c.expectedLength);

  EXPECT_STREQ(buffer, c.expectedText);
  // Nothing is written past the size given.
  for (int i = c.size; i < static_cast<int>(sizeof buffer); ++i) EXPECT_EQ(buffer[i], 'x') << i;
}

INSTANTIATE_TEST_SUITE_P(Entries, LoadStringCopy,
                         testing::Values(LoadStringCase{"whole_text", 1, 16, 7, "Terrain"},
                                         LoadStringCase{"exact_fit", 1, 8, 7, "Terrain"},
                                         LoadStringCase{"truncated_by_one", 1, 7, 6, "Terrai"},
                                         LoadStringCase{"truncated_to_two", 3000, 3, 2, "Wi"},
                                         LoadStringCase{"room_for_terminator_only", 1, 1, 0, ""},
                                         LoadStringCase{"missing_entry", 2, 16, 0, ""},
                                         LoadStringCase{"empty_entry", 7, 16, 0, ""}),
                         [](const testing::TestParamInfo<LoadStringCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // use only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST(LoadString, MissingEntryReportsResourceNotFound) {
  char buffer[8];
  // Clearing the error first keeps a value left by an earlier call from satisfying the check
  // below.
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(LoadStringA(sectionModule(), 4, buffer, sizeof buffer), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST(LoadString, NonPositiveSizeWritesNothing) {
  for (int size : {0, -1}) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(LoadStringA(sectionModule(), 1, buffer, size), 0) << size;
    EXPECT_EQ(buffer[0], 'x') << size;
  }
}

TEST(LoadString, NullOrUnknownModuleFindsNothing) {
  char buffer[8];
  EXPECT_EQ(LoadStringA(nullptr, 1, buffer, sizeof buffer), 0);
  // The address of a local is a valid pointer that no section was registered under, so the lookup
  // has to reject it by identity.
  int notAModule = 0;
  EXPECT_EQ(LoadStringA(reinterpret_cast<HINSTANCE>(&notAModule), 1, buffer, sizeof buffer), 0);
  // The buffer starts uninitialised, so this also requires a failed load to leave an empty string
  // behind.
  EXPECT_STREQ(buffer, "");
}

TEST(ModuleFromResources, SameSectionGivesSameModule) {
  ASSERT_NE(sectionModule(), nullptr);
  EXPECT_EQ(sectionModule(), sectionModule());
  EXPECT_EQ(Win32ModuleResources(sectionModule()), &section);
  EXPECT_EQ(Win32ModuleFromResources(nullptr), nullptr);
}

TEST(DialogTemplates, FoundByIdWithTheirControls) {
  const Win32DialogTemplate* dialog = Win32FindDialogTemplate(sectionModule(), 148);
  ASSERT_NE(dialog, nullptr);
  // Stops the test before controls[1] is read if the count is wrong.
  ASSERT_EQ(dialog->controlCount, 2u);
  EXPECT_STREQ(dialog->controls[1].text, "Base ID:");
  EXPECT_EQ(Win32FindDialogTemplate(sectionModule(), 149), nullptr);
  EXPECT_EQ(Win32FindDialogTemplate(nullptr, 148), nullptr);
}

}  // namespace
