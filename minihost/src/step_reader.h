// Reader of the steps a scene description asks the host to carry out, in order.
#pragma once

#include "json_cursor.h"
#include "scene_description.h"

StepDescription ReadStep(const JsonCursor& value);
// A step's "node" field: one node name or a non-empty list of them, into out.nodes.
void ReadNodeNames(const JsonCursor& v, StepDescription& out);
