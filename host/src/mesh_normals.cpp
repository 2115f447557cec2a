#include "host/mesh.h"

// A face counts for a vertex's normal at a corner when it shares a smoothing group with the
// corner's face; a face without groups keeps its own normal at its corners.

void Mesh::BuildFaceNormals() {
  faceNormals_.assign(faces.size(), Point3());
  for (std::size_t f = 0; f < faces.size(); ++f) {
    const DWORD* v = faces[f].v;
    if (v[0] >= verts.size() || v[1] >= verts.size() || v[2] >= verts.size()) continue;
    const Point3 n = (verts[v[1]] - verts[v[0]]) ^ (verts[v[2]] - verts[v[0]]);
    faceNormals_[f] = Normalize(n);
  }
}

void Mesh::BuildCornerNormals() {
  // Faces around each vertex, in face order.
  std::vector<std::vector<int>> around(verts.size());
  for (int f = 0; f < numFaces; ++f) {
    for (int c = 0; c < 3; ++c) {
      if (faces[f].v[c] < verts.size()) around[faces[f].v[c]].push_back(f);
    }
  }
  cornerNormals_.assign(faces.size() * 3, Point3());
  for (int f = 0; f < numFaces; ++f) {
    const DWORD groups = faces[f].smGroup;
    for (int c = 0; c < 3; ++c) {
      const DWORD v = faces[f].v[c];
      if (v >= verts.size()) continue;
      if (groups == 0) {
        cornerNormals_[3 * f + c] = faceNormals_[f];
        continue;
      }
      Point3 sum;
      for (int g : around[v]) {
        // A face listed twice at v is degenerate: its normal is zero and adds nothing.
        if (faces[g].smGroup & groups) sum += faceNormals_[g];
      }
      cornerNormals_[3 * f + c] = Normalize(sum);
    }
  }
}

void Mesh::buildNormals() {
  BuildFaceNormals();
  BuildCornerNormals();
  vertNormals_.assign(verts.size(), Point3());
  std::vector<bool> seen(verts.size(), false);
  for (int f = 0; f < numFaces; ++f) {
    for (int c = 0; c < 3; ++c) {
      const DWORD v = faces[f].v[c];
      if (v < verts.size() && !seen[v]) {
        seen[v] = true;
        vertNormals_[v] = cornerNormals_[3 * f + c];
      }
    }
  }
  normalsValid_ = true;
}

Point3 Mesh::getNormal(int v) {
  if (!normalsValid_) buildNormals();
  return vertNormals_[v];
}

Point3 Mesh::getFaceNormal(int f) {
  if (!normalsValid_) buildNormals();
  return faceNormals_[f];
}

Point3 Mesh::getFaceVertexNormal(int f, int corner) {
  if (!normalsValid_) buildNormals();
  return cornerNormals_[3 * f + corner];
}
