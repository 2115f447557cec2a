// The module handle and the strings of its string table.
#pragma once

#include <windows.h>

// The module's instance handle; none until DllMain has stored it.
HINSTANCE GetModuleInstance();

// The text of a string-table entry in one 256-character buffer that the next call overwrites;
// none for a missing entry and before DllMain has run.
TCHAR* GetString(int id);

// For code linked without a module (unit tests): what DllMain stores on attach.
void SetModuleInstance(HINSTANCE module);
