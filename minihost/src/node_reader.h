// Reader of one node of a scene description: its own fields and the object it holds.
#pragma once

#include "json_cursor.h"
#include "scene_description.h"

NodeDescription ReadNode(const JsonCursor& value);
