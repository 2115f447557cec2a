// A module's resources: its string table and dialog templates, found through one well-known
// symbol of the module, as a DLL's resource section is found in its image.
#pragma once

#include <cstddef>

struct Win32StringEntry {
  UINT id;
  LPCSTR text;
};

// One child control of a dialog template. Positions are in dialog units.
struct Win32DialogControl {
  LPCSTR className;  // "Button", "Static", "Edit", or any registered class name
  LPCSTR text;       // window text; NULL for none
  int id;            // control id; -1 for controls the dialog never addresses
  short x, y, cx, cy;
  DWORD style;  // WS_CHILD and WS_VISIBLE are not implied: list them
  DWORD exStyle;
};

// An extended dialog template. Controls come in template order, which is also the tab order.
struct Win32DialogTemplate {
  int id;
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;
  LPCSTR caption;  // NULL for none
  LPCSTR fontName;
  WORD fontPointSize;
  const Win32DialogControl* controls;
  std::size_t controlCount;
};

struct Win32ResourceSection {
  const Win32StringEntry* strings;
  std::size_t stringCount;
  const Win32DialogTemplate* dialogs;
  std::size_t dialogCount;
};

// The name a module's resource section has. A module defines it once, with default visibility,
// so that the loader finds it with dlsym.
#define WIN32_RESOURCE_SECTION_SYMBOL "win32_resource_section"
extern "C" __attribute__((visibility("default"))) const Win32ResourceSection win32_resource_section;

// A module's dialog template by id; NULL when the module has none with that id.
extern "C" const Win32DialogTemplate* Win32FindDialogTemplate(HINSTANCE module, int id);
