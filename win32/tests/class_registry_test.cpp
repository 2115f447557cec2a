/*
 * Checks how window classes are registered, looked up and unregistered, and which last error a
 * refusal leaves. classNamed builds a complete class that the tests then alter, while procA and
 * procB act as markers: their addresses tell which registration a lookup has found. Registered
 * classes outlast a single test, so the tests use separate names and unregister what they
 * registered. Where an error code is compared, SetLastError(ERROR_SUCCESS) runs first, so that a
 * code left by an earlier call cannot satisfy the check.
 */
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Answering 1 to everything lets a window of this class be created: WM_NCCREATE needs a nonzero
// answer, and WM_CREATE stops the creation only with -1.
LRESULT CALLBACK procA(HWND, UINT, WPARAM, LPARAM) {
  return 1;
}
LRESULT CALLBACK procB(HWND, UINT, WPARAM, LPARAM) {
  return 2;
}

// The module stays null unless a test sets it, and UnregisterClassA must then be given null too.
// The name is held by pointer, so it has to live until the class is registered.
WNDCLASSA classNamed(const char* name, WNDPROC proc = procA) {
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = 8;
  wc.lpszClassName = name;
  return wc;
}

TEST(ClassRegistry, SecondRegistrationOfANameFailsAndKeepsTheFirst) {
  WNDCLASSA first = classNamed("RegistryTwice", procA);
  ASSERT_NE(RegisterClassA(&first), 0);

  SetLastError(ERROR_SUCCESS);
  WNDCLASSA again = classNamed("registrytwice", procB);  // names compare without case
  EXPECT_EQ(RegisterClassA(&again), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

  // The extended call gets a third spelling of the name, which shows that both ways of registering
  // share one set of names.
  WNDCLASSEXA ex{};
  ex.cbSize = sizeof ex;
  ex.lpfnWndProc = procB;
  ex.lpszClassName = "REGISTRYTWICE";
  EXPECT_EQ(RegisterClassExA(&ex), 0);

  WNDCLASSA found{};
  ASSERT_TRUE(GetClassInfoA(nullptr, "RegistryTwice", &found));
  // Both later attempts carried procB, so finding procA proves that neither replaced the first
  // class.
  EXPECT_EQ(found.lpfnWndProc, &procA);
  EXPECT_TRUE(UnregisterClassA("RegistryTwice", nullptr));
}

TEST(ClassRegistry, InfoIsTheRegisteredClassByNameOrAtom) {
  std::string name = "RegistryInfo";
  WNDCLASSEXA ex{};
  ex.cbSize = sizeof ex;
  ex.style = CS_OWNDC;
  ex.lpfnWndProc = procB;
  ex.cbClsExtra = 4;
  ex.cbWndExtra = 16;
  ex.lpszMenuName = "Menu";
  ex.lpszClassName = name.c_str();
  ATOM atom = RegisterClassExA(&ex);
  ASSERT_NE(atom, 0);
  name = "overwritten";  // the registry keeps its own copy of the name

  // An atom travels in the name parameter as a small number instead of a pointer, and has to lead
  // to the same class as the name.
  for (LPCSTR key : {static_cast<LPCSTR>("registryinfo"), MAKEINTATOM(atom)}) {
    WNDCLASSEXA found{};
    ASSERT_TRUE(GetClassInfoExA(nullptr, key, &found));
    EXPECT_EQ(found.style, static_cast<UINT>(CS_OWNDC));
    EXPECT_EQ(found.lpfnWndProc, &procB);
    EXPECT_EQ(found.cbClsExtra, 4);
    EXPECT_EQ(found.cbWndExtra, 16);
    // The spelling is the one registered, neither that of the lookup key nor the later content of
    // the string.
    EXPECT_STREQ(found.lpszClassName, "RegistryInfo");
    EXPECT_STREQ(found.lpszMenuName, "Menu");
  }
  EXPECT_TRUE(UnregisterClassA(MAKEINTATOM(atom), nullptr));
}

TEST(ClassRegistry, UnregisteredNameCanBeRegisteredAgain) {
  WNDCLASSA wc = classNamed("RegistryAgain");
  ASSERT_NE(RegisterClassA(&wc), 0);
  ASSERT_TRUE(UnregisterClassA("RegistryAgain", nullptr));

  WNDCLASSA info{};
  EXPECT_FALSE(GetClassInfoA(nullptr, "RegistryAgain", &info));
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(UnregisterClassA("RegistryAgain", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));

  EXPECT_NE(RegisterClassA(&wc), 0);
  EXPECT_TRUE(UnregisterClassA("RegistryAgain", nullptr));
}

// A class goes only through the module that registered it, only once its windows are gone, and
// never for the system's own classes; a refused class stays as it was.
TEST(ClassRegistry, UnregisterIsRefusedForAnotherModuleAWindowOfTheClassOrASystemClass) {
  HINSTANCE owner = GetModuleHandleA(nullptr);
  WNDCLASSA wc = classNamed("RegistryOwned");
  wc.hInstance = owner;
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND window =
      CreateWindowExA(0, "RegistryOwned", "", 0, 0, 0, 10, 10, nullptr, nullptr, owner, nullptr);
  ASSERT_NE(window, nullptr);

  // The first case runs while the window still exists and expects "does not exist", so the module
  // is compared before windows are looked for.
  struct Case {
    const char* what;
    LPCSTR name;
    HINSTANCE module;
    DWORD error;
  } cases[] = {
      {"another module", "RegistryOwned", nullptr, ERROR_CLASS_DOES_NOT_EXIST},
      {"a window of the class", "RegistryOwned", owner, ERROR_CLASS_HAS_WINDOWS},
      {"a system class", "Button", nullptr, ERROR_CLASS_DOES_NOT_EXIST},
  };
  for (const Case& c : cases) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(UnregisterClassA(c.name, c.module)) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
    // Still there.
    EXPECT_TRUE(GetClassInfoA(nullptr, c.name, nullptr)) << c.what;
  }
  // Being found is not enough: the system class must still be able to make windows after the
  // refusal.
  HWND button =
      CreateWindowExA(0, "Button", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NE(button, nullptr);
  DestroyWindow(button);

  // The owner's call was refused only because of this window, so the same call succeeds once it is
  // gone.
  ASSERT_TRUE(DestroyWindow(window));
  EXPECT_TRUE(UnregisterClassA("RegistryOwned", owner));
  EXPECT_FALSE(GetClassInfoA(nullptr, "RegistryOwned", nullptr));
}

TEST(ClassRegistry, IncompleteClassesAreRefused) {
  // Each of these four breaks a single rule and is otherwise complete, so the refusal can come
  // from that rule alone.
  WNDCLASSA noName = classNamed(nullptr);
  WNDCLASSA emptyName = classNamed("");
  WNDCLASSA noProc = classNamed("RegistryNoProc", nullptr);
  WNDCLASSA negativeExtra = classNamed("RegistryNegative");
  negativeExtra.cbWndExtra = -1;
  for (const WNDCLASSA* wc : {&noName, &emptyName, &noProc, &negativeExtra}) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(RegisterClassA(wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
  EXPECT_EQ(RegisterClassA(nullptr), 0);

  WNDCLASSEXA wrongSize{};
  // The size tells which structure the caller filled in. WNDCLASSA is the smaller one, so this
  // class is refused although its name and procedure are valid.
  wrongSize.cbSize = sizeof(WNDCLASSA);
  wrongSize.lpfnWndProc = procA;
  wrongSize.lpszClassName = "RegistryWrongSize";
  EXPECT_EQ(RegisterClassExA(&wrongSize), 0);
  EXPECT_FALSE(GetClassInfoA(nullptr, "RegistryWrongSize", nullptr));
}

}  // namespace
