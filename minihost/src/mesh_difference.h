// The first difference between two meshes, field by field and bit for bit, as a reader of the
// reload check wants it said.
#pragma once

#include <string>

#include "host/mesh.h"

// Empty when the meshes agree in every bit: vertices; faces with their indices, smoothing
// groups, material indices, edge visibility and other flags; map channels; selections.
std::string MeshDifference(const Mesh& saved, const Mesh& loaded);
