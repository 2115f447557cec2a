// What the parts of the window system tell one another.
#pragma once

#include <vector>

#include <windows.h>

#include "window_table.h"

namespace win32 {

// Registers "Button", "Static", "ComboBox" and the dialog class once.
void ensureSystemClasses();

// The queue drops the messages of windows that are destroyed.
void dropMessagesFor(const std::vector<HWND>& windows);
// The capture goes when its holder is destroyed.
void releaseCaptureWithin(const std::vector<HWND>& windows);
// A window's own device context ends with the window.
void endOwnDeviceContext(Window& window);

// The brush a class names as its background: a brush object, or a system colour + 1. False for
// none (a null or the null brush).
bool classBrushColour(HBRUSH brush, COLORREF& colour);

// DefWindowProcA's parts: the text messages, and the erase with the class brush.
LRESULT defaultTextMessage(Window& window, UINT message, WPARAM wParam, LPARAM lParam);
bool eraseWithClassBrush(HWND window, HDC dc);

// The window procedures of the standard controls.
LRESULT CALLBACK buttonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK staticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK comboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The simulator's action hook, for actions outside the simulator's own file.
void runActionHook();

}  // namespace win32
