// Finding a module's dialog templates by id.
#include <windows.h>

// Scans in template order, so the first of two equal ids wins; a module without resources gives
// null.
extern "C" const Win32DialogTemplate* Win32FindDialogTemplate(HINSTANCE module, int id) {
  const Win32ResourceSection* section = Win32ModuleResources(module);
  if (section == nullptr) return nullptr;
  for (std::size_t i = 0; i < section->dialogCount; ++i) {
    if (section->dialogs[i].id == id) return &section->dialogs[i];
  }
  return nullptr;
}
