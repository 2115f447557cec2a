// UVW mapping of the terrain mesh: a global planar mapping, black vertex colours along material
// boundaries, and mapping strips laid along the picked UVW splines, with their display outlines.
#pragma once

#include "host/geometry.h"
#include "host/interval.h"

class IParamBlock2;
class LandObject;
class Mesh;
class PolyLine;
class PolyShape;

// The corner direction at point i of line (tm takes it into world space): the unit plan
// direction the point is offset along sideways, always on the right of the travel. frame gets
// the rows T (travel), N (right-hand normal), Z and the point itself.
Point3 PolyLineFrame(const PolyLine& line, int i, const Matrix3& tm, Matrix3& frame);

// Maps mesh (in the object space of nodeTM) from the block's global settings and UVW zones,
// and refills outlines with the zones' outline lines. Without a block nothing changes.
void ApplyUVWZones(Mesh& mesh, IParamBlock2* block, const Matrix3& nodeTM, PolyShape& outlines);

// The object's zone outlines, refilled with its selected node's transform at time 0; the mesh
// is not touched.
void BuildZoneOutlines(LandObject& object);
// Maps the object's stored mesh again with its selected node's transform at t and rebuilds its
// height lookup.
void UpdateUVWZones(LandObject& object, TimeValue t);
