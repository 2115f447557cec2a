// Readers of the objects a node can hold, one per object kind, each with its own field table.
#pragma once

#include "json_cursor.h"
#include "scene_description.h"

SplineDescription ReadSpline(const JsonCursor& value);
MeshDescription ReadMesh(const JsonCursor& value);
TerrainDescription ReadTerrain(const JsonCursor& value);
