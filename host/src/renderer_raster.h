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

// The picture rows a face can cover, from its projected corners.
struct FaceRows {
  int face = 0;
  int first = 0;
  int last = 0;
};

// A node's mesh in world space, and the faces worth drawing with their rows once the camera is
// known (ProjectFaceRows), so a band skips the faces that miss it at the cost of a comparison.
struct WorldMesh {
  std::vector<Point3> verts;
  std::vector<Face> faces;
  std::vector<FaceRows> rows;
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

// A band of `count` rows of a picture from row `first` (row 0 at the top), kept one after
// another: what one thread draws and shades at a time.
struct RowBand {
  int first = 0;
  int count = 0;
};

// Fills mesh.rows for camera: every face with valid corners and a non-zero, finite projected
// area, with the rows it may cover. Done once a frame, before the bands are drawn.
void ProjectFaceRows(WorldMesh& mesh, const TopCamera& camera);

// Draws mesh as item into samples (the band's rows of the picture, each width wide): the
// highest surface wins, so every pixel comes out the same whatever the band.
void RasteriseTopView(const WorldMesh& mesh, int item, const TopCamera& camera, const RowBand& band,
                      std::vector<SurfaceSample>& samples);
