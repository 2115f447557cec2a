// A composed window picture (win32's Win32ComposeWindow) as an RgbImage, for WritePng.
#pragma once

#include <windows.h>

#include "host/image.h"

RgbImage RgbImageFromPicture(const Win32Picture& picture);
