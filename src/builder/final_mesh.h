// The builder's last stage: the mesher's triangles as the object's mesh and, with insert
// outlines, the constrained quality triangulation cut by them.
#pragma once

#include "host/geometry.h"

class Mesh;
class SurfaceBuilder;

// The mesher's vertices (lifted onto the height grid) and triangles, in the object space of
// tm. False when the mesh cannot be sized or a vertex is not finite.
bool FrontToMesh(const SurfaceBuilder& builder, Mesh& mesh, Matrix3 tm);

// FrontToMesh, then, when the outlines hold a point, the triangulation with holes, regions,
// "Set ID" faces and split edges. False when the generation has to be abandoned: an array
// cannot be allocated, a point is not finite or the triangulation cannot take the input.
bool BuildFinalMesh(SurfaceBuilder& builder, Mesh& mesh, Matrix3 tm);
