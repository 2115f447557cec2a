// A flat grid mesh for the mesh tests.
#pragma once

#include "host/mesh.h"

// (nx x ny) cells in the z = 0 plane, two counter-clockwise triangles per cell split along
// the diagonal from (i, j) to (i + 1, j + 1).
inline Mesh Grid(int nx, int ny) {
  Mesh m;
  m.setNumVerts((nx + 1) * (ny + 1));
  for (int j = 0; j <= ny; ++j) {
    for (int i = 0; i <= nx; ++i) m.setVert(j * (nx + 1) + i, Point3(i, j, 0));
  }
  m.setNumFaces(2 * nx * ny);
  int f = 0;
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      const int a = j * (nx + 1) + i, b = a + 1, c = b + nx + 1, d = a + nx + 1;
      m.faces[f++].setVerts(a, b, c);
      m.faces[f++].setVerts(a, c, d);
    }
  }
  return m;
}
