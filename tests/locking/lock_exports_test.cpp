#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "locking/critical_section.h"
#include "locking/mutex.h"

namespace {

// The locks are part of the module's interface: another program may build and use them from the
// module alone, by their platform names.
class ModuleLocks : public testing::Test {
 protected:
  void SetUp() override {
    // Lazy binding: only the locks are used here, not the rest of the module's imports.
    module_ = dlopen(TERRAFOLD_MODULE_PATH, RTLD_LAZY | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << dlerror();
  }
  void TearDown() override {
    if (module_ != nullptr) dlclose(module_);
  }
  void* Symbol(const std::string& name) { return dlsym(module_, name.c_str()); }

  // Builds a lock in storage with the module's constructor, locks it through the module's
  // virtual table and destroys it with the module's destructor.
  template <typename Lock>
  void UseThroughModule(const std::string& mangledClass, bool trylockAnswer) {
    using Member = void (*)(void*);
    auto construct = reinterpret_cast<Member>(Symbol("_ZN7Quillon" + mangledClass + "C1Ev"));
    auto destroy = reinterpret_cast<Member>(Symbol("_ZN7Quillon" + mangledClass + "D1Ev"));
    void* vtable = Symbol("_ZTVN7Quillon" + mangledClass + "E");
    ASSERT_TRUE(construct != nullptr && destroy != nullptr && vtable != nullptr);
    alignas(Lock) unsigned char storage[sizeof(Lock)];
    construct(storage);
    // The object points past the offset-to-top and type-info slots of the module's table.
    EXPECT_EQ(*reinterpret_cast<void**>(storage), static_cast<void**>(vtable) + 2);
    Quillon::CSuperMutex* lock = reinterpret_cast<Lock*>(storage);
    lock->lock();
    EXPECT_EQ(lock->trylock(), trylockAnswer);
    if (trylockAnswer) lock->unlock();
    lock->unlock();
    destroy(storage);
  }

  void* module_ = nullptr;
};

TEST_F(ModuleLocks, ExportsEveryMemberAndVirtualTable) {
  const char* classes[] = {"11CSuperMutex", "13CGenericMutex", "6CMutex", "16CCriticalSection"};
  for (const std::string c : classes) {
    for (const std::string member : {"C1Ev", "C2Ev", "D0Ev", "D1Ev", "D2Ev"}) {
      EXPECT_NE(Symbol("_ZN7Quillon" + c + member), nullptr) << c << member;
    }
    EXPECT_NE(Symbol("_ZTVN7Quillon" + c + "E"), nullptr) << c;
  }
  for (const std::string c : {"6CMutex", "16CCriticalSection"}) {
    for (const std::string op : {"4lockEv", "6unlockEv", "7trylockEv"}) {
      EXPECT_NE(Symbol("_ZN7Quillon" + c + op), nullptr) << c << op;
    }
  }
}

// Another program calls through the tables by slot: the destructor first, then lock, unlock and
// trylock.
TEST_F(ModuleLocks, VirtualTablesHoldTheDestructorThenLockUnlockTrylock) {
  for (const std::string c : {"6CMutex", "16CCriticalSection"}) {
    SCOPED_TRACE(c);
    void** table = static_cast<void**>(Symbol("_ZTVN7Quillon" + c + "E"));
    ASSERT_NE(table, nullptr);
    void** slots = table + 2;  // past the offset-to-top and type-info entries
    const std::string expected[] = {"D1Ev", "D0Ev", "4lockEv", "6unlockEv", "7trylockEv"};
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(slots[k], Symbol("_ZN7Quillon" + c + expected[k])) << "slot " << k;
    }
  }
  void** root = static_cast<void**>(Symbol("_ZTVN7Quillon11CSuperMutexE"));
  ASSERT_NE(root, nullptr);
  // The root's three operations are pure, after its two destructor slots.
  void* pure = Symbol("__cxa_pure_virtual");
  ASSERT_NE(pure, nullptr);
  for (int k = 2; k < 4; ++k) EXPECT_NE(root[k], pure) << "slot " << k - 2;
  for (int k = 4; k < 7; ++k) EXPECT_EQ(root[k], pure) << "slot " << k - 2;
}

TEST_F(ModuleLocks, MutexBuiltByTheModuleLocksAndTriesAgainForItsOwner) {
  UseThroughModule<Quillon::CMutex>("6CMutex", true);
}

TEST_F(ModuleLocks, CriticalSectionBuiltByTheModuleLocksAndNeverTries) {
  UseThroughModule<Quillon::CCriticalSection>("16CCriticalSection", false);
}

}  // namespace
