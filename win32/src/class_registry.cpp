/*
 * Keeps one process-wide table of window classes and serves the Win32 calls that register, look up
 * and remove them. Both plain and extended registrations end in registerClass, which checks the
 * class, files a copy under its lower-cased name and hands out an atom. Queries go through
 * findWindowClass, which calls ensureSystemClasses first and returns a copy of the entry's class
 * data. One mutex guards the table, and ClassRegistry::find expects its caller to hold it.
 * UnregisterClassA does its checks and the erase under a single lock.
 */
#include "class_registry.h"

#include "window_internals.h"

#include <cctype>
#include <map>
#include <mutex>
#include <string>

namespace win32 {

namespace {

// A class argument is either a string or an atom carried in the pointer's value; values up to
// 0xFFFF are atoms and must not be dereferenced.
bool isAtom(LPCSTR name) {
  return reinterpret_cast<ULONG_PTR>(name) <= 0xFFFF;
}

std::string foldCase(LPCSTR name) {
  std::string folded(name);
  // std::tolower needs a value in the unsigned char range, so a negative char is converted first.
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

struct RegisteredClass {
  WNDCLASSEXA info;
  std::string name;
  std::string menuName;  // empty when the menu is none or an integer resource id
  ATOM atom;
  bool system = false;  // the standard controls' and the dialog class: never unregistered
};

struct ClassRegistry {
  std::mutex mutex;
  std::map<std::string, RegisteredClass> classes;  // by folded name; nodes keep their addresses
  ATOM nextAtom = 0xC000;                          // where Win32 starts its string atoms

  std::map<std::string, RegisteredClass>::iterator find(LPCSTR nameOrAtom) {
    if (nameOrAtom == nullptr) return classes.end();
    if (!isAtom(nameOrAtom)) return classes.find(foldCase(nameOrAtom));
    auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom));
    for (auto it = classes.begin(); it != classes.end(); ++it) {
      if (it->second.atom == atom) return it;
    }
    return classes.end();
  }
};

ClassRegistry& registry() {
  static ClassRegistry instance;
  return instance;
}

bool isValid(const WNDCLASSEXA& wc) {
  return wc.cbSize == sizeof(WNDCLASSEXA) && wc.lpfnWndProc != nullptr &&
         wc.lpszClassName != nullptr && !isAtom(wc.lpszClassName) && wc.lpszClassName[0] != '\0' &&
         wc.cbClsExtra >= 0 && wc.cbWndExtra >= 0;
}

// The registry's own copy, pointing at its own strings.
void keepStrings(RegisteredClass& entry) {
  // The pointers lead into the entry itself, so this runs only once the entry sits in its map
  // node; copying or moving it afterwards would leave them pointing at the old strings.
  entry.info.lpszClassName = entry.name.c_str();
  if (entry.info.lpszMenuName != nullptr && !isAtom(entry.info.lpszMenuName)) {
    entry.menuName = entry.info.lpszMenuName;
    entry.info.lpszMenuName = entry.menuName.c_str();
  }
}

WNDCLASSEXA extendedClass(const WNDCLASSA& wc) {
  return WNDCLASSEXA{sizeof(WNDCLASSEXA), wc.style,        wc.lpfnWndProc,   wc.cbClsExtra,
                     wc.cbWndExtra,       wc.hInstance,    wc.hIcon,         wc.hCursor,
                     wc.hbrBackground,    wc.lpszMenuName, wc.lpszClassName, nullptr};
}

ATOM registerClass(const WNDCLASSEXA& wc, bool system = false) {
  if (!isValid(wc)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  ClassRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.mutex);
  std::string key = foldCase(wc.lpszClassName);
  if (r.classes.count(key) != 0) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  RegisteredClass& entry = r.classes[key];
  entry.info = wc;
  entry.name = wc.lpszClassName;
  // Both refusals return before this, so a failed registration uses up no atom: the first class
  // gets 0xC000, the next 0xC001.
  entry.atom = r.nextAtom++;
  entry.system = system;
  keepStrings(entry);
  return entry.atom;
}

// Why a class cannot be unregistered: only the module that registered it can, and only once the
// last window of the class is gone.
DWORD unregisterFault(const RegisteredClass& entry, HINSTANCE module) {
  if (entry.system || entry.info.hInstance != module) return ERROR_CLASS_DOES_NOT_EXIST;
  // Runs with the registry's mutex held by UnregisterClassA, so anyWindowOfClass must not call
  // back into the registry.
  if (anyWindowOfClass(entry.name)) return ERROR_CLASS_HAS_WINDOWS;
  return ERROR_SUCCESS;
}

}  // namespace

ATOM registerSystemClass(const WNDCLASSA& wc) {
  return registerClass(extendedClass(wc), true);
}

std::optional<WNDCLASSEXA> findWindowClass(LPCSTR nameOrAtom) {
  // Comes before the lock: registerSystemClass takes the same mutex, and one thread must not lock
  // a std::mutex twice.
  ensureSystemClasses();
  ClassRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.mutex);
  auto found = r.find(nameOrAtom);
  if (found == r.classes.end()) return std::nullopt;
  return found->second.info;
}

}  // namespace win32

// Classes are process-wide by name here: the module argument takes no part in registering or
// finding one, only in unregistering it.

extern "C" ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
  if (wc == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return win32::registerClass(win32::extendedClass(*wc));
}

extern "C" ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc) {
  if (wc == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return win32::registerClass(*wc);
}

extern "C" BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE module) {
  win32::ClassRegistry& r = win32::registry();
  std::lock_guard<std::mutex> guard(r.mutex);
  auto found = r.find(className);
  const DWORD fault = found == r.classes.end() ? static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST)
                                               : win32::unregisterFault(found->second, module);
  if (fault != ERROR_SUCCESS) {
    SetLastError(fault);
    return FALSE;
  }
  // Destroys the entry's strings too, so name and menu pointers obtained earlier through
  // GetClassInfoExA end here.
  r.classes.erase(found);
  return TRUE;
}

extern "C" BOOL WINAPI GetClassInfoExA(HINSTANCE, LPCSTR className, LPWNDCLASSEXA wc) {
  std::optional<WNDCLASSEXA> found = win32::findWindowClass(className);
  if (!found) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // A null wc makes the call a plain test of whether the class exists.
  if (wc != nullptr) *wc = *found;
  return TRUE;
}

extern "C" BOOL WINAPI GetClassInfoA(HINSTANCE module, LPCSTR className, LPWNDCLASSA wc) {
  WNDCLASSEXA ex{};
  if (!GetClassInfoExA(module, className, &ex)) return FALSE;
  if (wc != nullptr) {
    *wc = WNDCLASSA{ex.style, ex.lpfnWndProc, ex.cbClsExtra,    ex.cbWndExtra,   ex.hInstance,
                    ex.hIcon, ex.hCursor,     ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
  }
  return TRUE;
}
