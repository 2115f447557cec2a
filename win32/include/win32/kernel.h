// kernel32: modules, last error, threads and locks.
#pragma once

#include "win32/resource_section.h"

// Reasons a module's entry point is called with.
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

// Error codes this stand-in sets (GetLastError).
#define ERROR_SUCCESS 0
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_SUPPORTED 50
#define ERROR_INVALID_PARAMETER 87
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_NOT_OWNER 288
#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_INVALID_MENU_HANDLE 1401
#define ERROR_CANNOT_FIND_WND_CLASS 1407
#define ERROR_WINDOW_OF_OTHER_THREAD 1408
#define ERROR_CLASS_ALREADY_EXISTS 1410
#define ERROR_CLASS_DOES_NOT_EXIST 1411
#define ERROR_CLASS_HAS_WINDOWS 1412
#define ERROR_INVALID_INDEX 1413
#define ERROR_CONTROL_ID_NOT_FOUND 1421
#define ERROR_NO_SCROLLBARS 1447
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814

#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

// A critical section is a recursive lock owned by one thread; the lock lives behind the pointer.
struct Win32CriticalSectionLock;
struct CRITICAL_SECTION {
  Win32CriticalSectionLock* lock;
};
typedef CRITICAL_SECTION* LPCRITICAL_SECTION;

extern "C" {

// ---- Modules ----------------------------------------------------------------------------------
// An HINSTANCE (= HMODULE) names one module record: the module's resource section and its flags.
// A module's resource section is the symbol WIN32_RESOURCE_SECTION_SYMBOL in it (see
// resource_section.h); a module without one has no resources.

// The loader, after dlopen of a module and before calling its entry point. The same dlopen handle
// gives the same HINSTANCE each time; each call must be paired with one Win32FreeModule, made
// before the matching dlclose, since the record points into the module's data. NULL (with
// ERROR_INVALID_PARAMETER) for a null handle.
HINSTANCE Win32ModuleFromHandle(void* dlopenHandle);
// Drops one reference taken by Win32ModuleFromHandle; the record goes with the last one.
// FALSE (ERROR_INVALID_HANDLE) for a module that did not come from Win32ModuleFromHandle.
BOOL Win32FreeModule(HINSTANCE module);

// Code linked statically (unit tests) names its own resources: the same section gives the same
// HINSTANCE, valid for the life of the process. NULL (ERROR_INVALID_PARAMETER) for null.
HINSTANCE Win32ModuleFromResources(const Win32ResourceSection* resources);

// NULL asks for the process's own module: its resources are the resource section linked into
// the executable itself (a statically linked plug-in), if it has one. Modules are not found by
// name here: NULL (ERROR_MOD_NOT_FOUND) for any name.
HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName);

// The section an HINSTANCE maps to; NULL for a module without resources or an unknown handle.
const Win32ResourceSection* Win32ModuleResources(HINSTANCE module);

// Only recorded: this stand-in sends no thread notifications. FALSE (ERROR_INVALID_HANDLE)
// for an unknown module.
BOOL WINAPI DisableThreadLibraryCalls(HMODULE module);
// Whether DisableThreadLibraryCalls was called for the module (tests).
BOOL Win32ThreadLibraryCallsDisabled(HMODULE module);

// ---- Errors and threads -----------------------------------------------------------------------
DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD error);
// Non-zero, unique per thread for the life of the process.
DWORD WINAPI GetCurrentThreadId(void);

// ---- Handles and mutexes ----------------------------------------------------------------------
// Only unnamed mutexes: a name fails with ERROR_NOT_SUPPORTED. Recursive for the owning thread:
// each successful wait must be matched by one ReleaseMutex.
HANDLE WINAPI CreateMutexA(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCSTR name);
// WAIT_OBJECT_0 when the caller now owns the object, WAIT_TIMEOUT when the time ran out (a zero
// timeout is a try), WAIT_FAILED (ERROR_INVALID_HANDLE) for a handle that is not a mutex.
// WAIT_ABANDONED when the caller now owns a mutex whose last owner thread ended without
// releasing it.
DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// FALSE (ERROR_NOT_OWNER) when the calling thread does not own the mutex.
BOOL WINAPI ReleaseMutex(HANDLE mutex);
// FALSE (ERROR_INVALID_HANDLE) for a handle that is not open. A thread waiting on the object
// when it is closed keeps it alive until it returns.
BOOL WINAPI CloseHandle(HANDLE handle);
// How many handles are open in the process (tests: what a caller leaves behind).
std::size_t Win32OpenHandleCount(void);

// ---- Critical sections ------------------------------------------------------------------------
// Misuse (entering a section that is not initialised, leaving one the thread does not own) is
// a fault in the caller: the stand-in reports it on stderr and aborts.
void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION section);
void WINAPI EnterCriticalSection(LPCRITICAL_SECTION section);
BOOL WINAPI TryEnterCriticalSection(LPCRITICAL_SECTION section);
void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION section);
void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION section);

}  // extern "C"
