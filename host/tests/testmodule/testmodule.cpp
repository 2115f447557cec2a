// A small plug-in module for the loader tests: two classes at indices 0 and 2 (index 1 gives
// none), a block description registered with the first, and a string table the description
// comes from. Built as it is, without its LibVersion export (TESTMODULE_DROP_EXPORT), and
// answering another version (TESTMODULE_BAD_VERSION).
#include <iterator>

#include <windows.h>

#include "host/sdk.h"

namespace {

HINSTANCE moduleInstance = nullptr;
int attachCalls = 0;
int detachCalls = 0;
char description[256];

constexpr Win32StringEntry strings[] = {
    {1, "Loader test module"},
};

constexpr Class_ID kWidgetClassID(0x1234, 0x5678);
constexpr Class_ID kHelperClassID(0x4321, 0x8765);

ClassDesc2& GetWidgetDesc();

// An object whose only reference is its parameter block.
class Widget : public GeomObject {
 public:
  Widget() { GetWidgetDesc().MakeAutoParamBlocks(this); }
  Class_ID ClassID() override { return kWidgetClassID; }
  int NumRefs() override { return 1; }
  RefTargetHandle GetReference(int i) override { return i == 0 ? pblock : nullptr; }
  void SetReference(int i, RefTargetHandle r) override {
    if (i == 0) pblock = static_cast<IParamBlock2*>(r);
  }
  int NumParamBlocks() override { return 1; }
  IParamBlock2* GetParamBlock(int) override { return pblock; }

  IParamBlock2* pblock = nullptr;
};

class WidgetDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return TRUE; }
  void* Create(BOOL) override { return new Widget; }
  const TCHAR* ClassName() override { return "Widget"; }
  SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
  Class_ID ClassID() override { return kWidgetClassID; }
  const TCHAR* Category() override { return "Tests"; }
  const TCHAR* InternalName() override { return "Widget"; }
  HINSTANCE HInstance() override { return moduleInstance; }
};

class HelperDesc : public ClassDesc2 {
 public:
  int IsPublic() override { return FALSE; }
  void* Create(BOOL) override { return nullptr; }
  const TCHAR* ClassName() override { return "Helper"; }
  SClass_ID SuperClassID() override { return HELPER_CLASS_ID; }
  Class_ID ClassID() override { return kHelperClassID; }
  const TCHAR* Category() override { return ""; }
};

ClassDesc2& GetWidgetDesc() {
  static WidgetDesc desc;
  return desc;
}

HelperDesc helperDesc;

ParamBlockDesc2 widgetBlock({
    .id = 0,
    .internalName = "parameters",
    .owner = &GetWidgetDesc(),
    .flags = P_AUTO_CONSTRUCT,
    .refIndex = 0,
    .params = {{.id = 0, .internalName = "Size", .type = TYPE_FLOAT, .def = 2.5f}},
});

}  // namespace

extern "C" const Win32ResourceSection win32_resource_section = {strings, std::size(strings),
                                                                nullptr, 0};

extern "C" {

__declspec(dllexport) BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    ++attachCalls;
    moduleInstance = instance;
  } else if (reason == DLL_PROCESS_DETACH) {
    ++detachCalls;
  }
  return TRUE;
}

__declspec(dllexport) const TCHAR* LibDescription() {
  return LoadStringA(moduleInstance, 1, description, sizeof description) > 0 ? description
                                                                             : nullptr;
}

__declspec(dllexport) int LibNumberClasses() {
  return 3;
}

__declspec(dllexport) ClassDesc* LibClassDesc(int i) {
  switch (i) {
    case 0:
      return &GetWidgetDesc();
    case 2:
      return &helperDesc;
    default:
      return nullptr;
  }
}

#ifndef TESTMODULE_DROP_EXPORT
__declspec(dllexport) ULONG LibVersion() {
#ifdef TESTMODULE_BAD_VERSION
  return 0x2EE02000;
#else
  return 0x2EE02100;
#endif
}
#endif

// For the tests: how often the entry point ran for attach and for detach.
__declspec(dllexport) int TestModuleEntryCalls(DWORD reason) {
  return reason == DLL_PROCESS_ATTACH ? attachCalls : detachCalls;
}

}  // extern "C"
