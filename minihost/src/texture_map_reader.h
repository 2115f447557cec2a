// Reader of the texture maps a scene description defines, each once, by name.
#pragma once

#include "json_cursor.h"
#include "scene_description.h"

TextureMapDescription ReadTextureMap(const JsonCursor& value);

// [r, g, b] (alpha 1) or [r, g, b, a], each finite.
Rgba ReadRgba(const JsonCursor& v);
