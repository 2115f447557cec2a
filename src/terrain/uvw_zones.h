// UVW mapping strips laid along the picked UVW splines onto the terrain mesh.
#pragma once

class IParamBlock2;
class Matrix3;
class Mesh;
class PolyShape;

// Maps the UVW zones of the block onto mesh (in the object space of tm) and puts their
// outlines into zones.
void ApplyUVWZones(Mesh& mesh, IParamBlock2* pblock, const Matrix3& tm, PolyShape& zones);
