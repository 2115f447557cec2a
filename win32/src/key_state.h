// The keyboard and mouse-button state that the simulator sets and GetKeyState reads.
#pragma once

namespace win32 {

void setKeyDown(int key, bool down);
// VK_SHIFT and VK_CONTROL count as down while either sided key is.
bool isKeyDown(int key);
void releaseAllKeys();

}  // namespace win32
