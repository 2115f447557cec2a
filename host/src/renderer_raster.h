// The renderer's top-view camera and its rasteriser (inside the host library only).
#pragma once

#include <vector>

#include "host/geometry.h"
#include "host/interval.h"
#include "host/mesh.h"

class INode;

// What one pixel sees: the item, the face, the world point and the face's world normal turned
// towards the camera. item -1: nothing.
struct SurfaceSample {
  int item = -1;
  int face = -1;
  Point3 point;
  Point3 normal;
};

// A node's mesh in world space.
struct WorldMesh {
  std::vector<Point3> verts;
  std::vector<Face> faces;
};

struct TopCamera {
  Point3 position;  // camera space is world space moved by -position
  double left = 0.0;
  double top = 0.0;
  double pixel = 1.0;  // side of a pixel in world units
  int width = 0;
  int height = 0;
};

// The node's world-state object at t as a triangle mesh placed by its object transform; empty
// when it has no object or none that becomes a mesh.
WorldMesh WorldMeshOf(INode* node, TimeValue t);
TopCamera FitTopCamera(const std::vector<WorldMesh>& meshes, int width, int height);
// Draws mesh as item into samples (width x height, row 0 at the top): the highest surface wins.
void RasteriseTopView(const WorldMesh& mesh, int item, const TopCamera& camera,
                      std::vector<SurfaceSample>& samples);
