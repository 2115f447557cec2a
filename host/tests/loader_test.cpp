/*
 * Loads plugin modules from disk and checks what the host takes from them. PluginModule::Open
 * answers an owning pointer, or null with the reason in its error string. A loaded module's
 * classes stand in the shared class registry until its PluginModule is destroyed. Since a class
 * may be offered by one module at a time, each test must let its module go before the next one
 * opens the same file.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "host/loader.h"
#include "host/sdk.h"

namespace {

std::string ModulePath(const char* variant) {
  return std::string(TESTMODULE_DIR) + "/testmodule_" + variant + ".dlm";
}

constexpr Class_ID kWidgetClassID(0x1234, 0x5678);
constexpr Class_ID kHelperClassID(0x4321, 0x8765);

// The module has three class slots and the one at index 1 is empty, so the list holds two
// descriptors and Helper moves up to position 1.
TEST(LoaderTest, TheTestModuleLoadsAndItsClassesAreListed) {
  std::string error;
  std::unique_ptr<PluginModule> m = PluginModule::Open(ModulePath("good"), &error);
  ASSERT_NE(m, nullptr) << error;
  EXPECT_EQ(m->Version(), 0x2EE02100u);
  EXPECT_EQ(m->NumberClasses(), 3);
  // The description comes from the module's own string table, through the handle it was given.
  EXPECT_EQ(m->Description(), "Loader test module");
  EXPECT_EQ(m->EmptyIndices(), std::vector<int>{1});
  ASSERT_EQ(m->Classes().size(), 2u);
  EXPECT_STREQ(m->Classes()[0]->ClassName(), "Widget");
  EXPECT_STREQ(m->Classes()[1]->ClassName(), "Helper");

  ClassRegistry& registry = GetClassRegistry();
  ClassDesc2* widget =
      dynamic_cast<ClassDesc2*>(registry.Find(GEOMOBJECT_CLASS_ID, kWidgetClassID));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->HInstance(), m->Instance());
  EXPECT_EQ(registry.ModuleOf(widget), m->Instance());
  EXPECT_NE(registry.Find(HELPER_CLASS_ID, kHelperClassID), nullptr);
  // The module's block description is registered with the descriptor it hands out.
  ASSERT_NE(widget->GetParamBlockDescByID(0), nullptr);
  EXPECT_EQ(widget->GetParamBlockDescByID(0)->OwnerDesc(), widget);

  Animatable* made = registry.CreateInstance(GEOMOBJECT_CLASS_ID, kWidgetClassID, FALSE);
  ASSERT_NE(made, nullptr);
  IParamBlock2* pb = made->GetParamBlock(0);
  ASSERT_NE(pb, nullptr);
  EXPECT_EQ(pb->GetFloat(0), 2.5f);
  // The object's code lies in the module, so it is deleted before m.reset().
  static_cast<ReferenceMaker*>(made)->DeleteMe();

  // RTLD_NOLOAD finds the copy already in memory and never loads one, so the counter read is that
  // of the module the host opened. One attach call is expected.
  auto calls = reinterpret_cast<int (*)(DWORD)>(
      dlsym(dlopen(ModulePath("good").c_str(), RTLD_NOW | RTLD_NOLOAD), "TestModuleEntryCalls"));
  ASSERT_NE(calls, nullptr);
  EXPECT_EQ(calls(DLL_PROCESS_ATTACH), 1);

  m.reset();
  EXPECT_EQ(registry.Find(GEOMOBJECT_CLASS_ID, kWidgetClassID), nullptr);
  EXPECT_EQ(registry.Find(HELPER_CLASS_ID, kHelperClassID), nullptr);
}

TEST(LoaderTest, RefusedModulesSayWhyAndLeaveNoClassBehind) {
  struct Case {
    std::string path;
    std::string said;
  } cases[] = {
      {ModulePath("noexport"), "lacks the export LibVersion"},
      {ModulePath("badversion"), "answers version 0x2EE02000; this host takes version 0x2EE02100"},
      {ModulePath("missing"), "cannot be opened"},
  };
  // The message must name both the path and the cause, and the registry is checked after each
  // refusal for a class left registered.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(PluginModule::Open(c.path, &error), nullptr) << c.path;
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    EXPECT_EQ(GetClassRegistry().Find(GEOMOBJECT_CLASS_ID, kWidgetClassID), nullptr) << c.path;
  }
}

// The same file is opened twice while the first module is alive. Undoing the refused load must not
// withdraw the classes that belong to the first.
TEST(LoaderTest, ASecondModuleOfferingTheSameClassesIsRefused) {
  std::string error;
  std::unique_ptr<PluginModule> first = PluginModule::Open(ModulePath("good"), &error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(PluginModule::Open(ModulePath("good"), &error), nullptr);
  EXPECT_NE(error.find("already offered by another module"), std::string::npos) << error;
  // The first module's classes are still there.
  EXPECT_NE(GetClassRegistry().Find(GEOMOBJECT_CLASS_ID, kWidgetClassID), nullptr);
}

}  // namespace
