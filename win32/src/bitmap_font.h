// The built-in bitmap font: printable ASCII and the degree sign (0xB0), each byte one cell of
// WIN32_FONT_CELL_WIDTH x WIN32_FONT_CELL_HEIGHT pixels; any other byte is a hollow box.
#pragma once

#include <windows.h>

namespace win32 {

// Whether pixel (x, y) of the byte's cell is ink.
bool glyphPixel(unsigned char code, int x, int y);
bool hasGlyph(unsigned char code);

}  // namespace win32
