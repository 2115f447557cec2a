// The list views' window classes, one per list, registered when the library loads.
#pragma once

#include <windows.h>

// Class style 0 (a double click is two clicks), no cursor, no background brush. Results are not
// looked at. Order: spline, platform, insert, UVW map.
void RegisterListClasses();
// Unregisters the four classes when the library is unloaded, ignoring each result.
void UnregisterListClasses();

// A list window's procedure: its model's ListWndProc once attached, DefWindowProcA before.
LRESULT CALLBACK StaticListWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
