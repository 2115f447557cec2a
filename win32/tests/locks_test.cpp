// Single-thread rules of mutexes and critical sections; the cross-thread ones are in
// locks_concurrency_test.cpp.
#include <gtest/gtest.h>
#include <windows.h>

namespace {

TEST(Mutex, IsRecursiveForItsOwnerAndNeedsOneReleasePerWait) {
  // Initial ownership counts as one acquisition, so with the two waits below the count is 3.
  HANDLE mutex = CreateMutexA(nullptr, TRUE, nullptr);
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);

  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ReleaseMutex(mutex)) << i;  // initial owner + two waits
  // Clearing the last error first shows that the code checked below was set by this failing call
  // and not left by an earlier one.
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
  EXPECT_TRUE(CloseHandle(mutex));
}

TEST(Mutex, ReleaseWithoutOwnershipFails) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  SetLastError(ERROR_SUCCESS);
  // The mutex is free, not held by another thread, yet the error is the same as for a wrong owner.
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
  CloseHandle(mutex);
}

TEST(Mutex, NamedMutexesAreNotSupported) {
  SetLastError(ERROR_SUCCESS);
  // The name is the one argument that differs from the calls that succeed in the other tests.
  EXPECT_EQ(CreateMutexA(nullptr, FALSE, "Global\\lock"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
}

TEST(Handles, ClosedOrMadeUpHandlesFail) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  ASSERT_TRUE(CloseHandle(mutex));
  int notAHandle = 0;
  // A handle already closed, the address of a live int that was never a handle, and null: all
  // three must be turned down with an error instead of being used as a mutex.
  for (HANDLE handle : {mutex, static_cast<HANDLE>(&notAHandle), static_cast<HANDLE>(nullptr)}) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(WaitForSingleObject(handle, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(ReleaseMutex(handle));
    EXPECT_FALSE(CloseHandle(handle));
  }
}

TEST(Handles, CloseHandleLeavesNoOpenHandle) {
  // Compared with a starting count, not with zero, so handles that were already open do not
  // matter.
  std::size_t before = Win32OpenHandleCount();
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  EXPECT_EQ(Win32OpenHandleCount(), before + 1);
  CloseHandle(mutex);
  EXPECT_EQ(Win32OpenHandleCount(), before);
}

TEST(CriticalSection, IsRecursiveForItsOwner) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  EnterCriticalSection(&section);
  // The owner enters again without blocking, which makes two entries to leave.
  EXPECT_TRUE(TryEnterCriticalSection(&section));
  LeaveCriticalSection(&section);
  LeaveCriticalSection(&section);
  EXPECT_TRUE(TryEnterCriticalSection(&section));
  LeaveCriticalSection(&section);
  DeleteCriticalSection(&section);
}

TEST(CriticalSectionDeathTest, MisuseStopsWithAMessage) {
  // The threadsafe style runs the test again in a fresh process for each EXPECT_DEATH, instead of
  // just forking one that may have other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  // Just the child process dies. Here the section stays initialised and unowned, so it can be
  // deleted next.
  EXPECT_DEATH(LeaveCriticalSection(&section),
               "LeaveCriticalSection: the calling thread does not own");
  DeleteCriticalSection(&section);
  // A deleted section must be recognised and reported as not initialised.
  EXPECT_DEATH(EnterCriticalSection(&section),
               "EnterCriticalSection: critical section not initialised");
}

TEST(ThreadId, IsNonZeroAndStableOnOneThread) {
  DWORD id = GetCurrentThreadId();
  EXPECT_NE(id, 0u);
  EXPECT_EQ(GetCurrentThreadId(), id);
}

}  // namespace
