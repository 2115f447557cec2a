/*
 * Builds the list of a triangle mesh's edges, with the faces on either side of each, and answers
 * whether an edge is visible or selected. AdjEdgeList adds the faces one at a time and finds
 * shared edges through per-vertex lists of edge indices. MeshTempData builds such a list on first
 * request and keeps it until SetMesh is called.
 */
#include "host/meshadj.h"

int MEdge::EdgeIndex(const Face* faces, int i) const {
  if (f[i] == UNDEFINED) return -1;
  const Face& face = faces[f[i]];
  for (int e = 0; e < 3; ++e) {
    const DWORD a = face.v[e], b = face.v[(e + 1) % 3];
    if ((a == v[0] && b == v[1]) || (a == v[1] && b == v[0])) return e;
  }
  return -1;
}

BOOL MEdge::Visible(const Face* faces) const {
  for (int i = 0; i < 2; ++i) {
    const int e = EdgeIndex(faces, i);
    if (e >= 0 && faces[f[i]].getEdgeVis(e)) return TRUE;
  }
  return FALSE;
}

BOOL MEdge::Selected(const Face* faces, const BitArray& esel) const {
  for (int i = 0; i < 2; ++i) {
    const int e = EdgeIndex(faces, i);
    // For an empty face slot this number means nothing; e is then -1 and is tested first. Side 2
    // of face 4 gives bit 14.
    const int bit = static_cast<int>(3 * f[i]) + e;
    if (e >= 0 && bit < esel.GetSize() && esel[bit]) return TRUE;
  }
  return FALSE;
}

AdjEdgeList::AdjEdgeList(const Mesh& mesh) : list(mesh.verts.size()), nverts(mesh.numVerts) {
  for (int f = 0; f < mesh.numFaces; ++f) AddFace(mesh.faces[f], static_cast<DWORD>(f));
}

void AdjEdgeList::AddFace(const Face& face, DWORD fi) {
  const DWORD* v = face.v;
  if (v[0] == v[1] || v[1] == v[2] || v[2] == v[0]) return;
  if (v[0] >= list.size() || v[1] >= list.size() || v[2] >= list.size()) return;
  for (int e = 0; e < 3; ++e) {
    const DWORD a = v[e], b = v[(e + 1) % 3];
    const int found = FindEdge(a, b);
    if (found >= 0) {
      MEdge& edge = edges[found];
      // An edge records two faces at most; a third face on it is ignored.
      if (edge.f[1] == UNDEFINED) edge.f[1] = fi;
      continue;
    }
    MEdge edge;
    edge.v[0] = a;
    edge.v[1] = b;
    edge.f[0] = fi;
    // The index is taken before the push below, so it is the one the new edge will get.
    list[a].push_back(static_cast<DWORD>(edges.size()));
    list[b].push_back(static_cast<DWORD>(edges.size()));
    edges.push_back(edge);
  }
}

int AdjEdgeList::FindEdge(DWORD v0, DWORD v1) const {
  if (v0 >= list.size()) return -1;
  for (DWORD e : list[v0]) {
    if (edges[e].OtherVert(v0) == v1) return static_cast<int>(e);
  }
  return -1;
}

void MeshTempData::SetMesh(Mesh* mesh) {
  mesh_ = mesh;
  // Setting the same mesh again also drops the list, which is how to refresh it after the mesh's
  // faces change.
  edges_.reset();
}

AdjEdgeList* MeshTempData::AdjEList() {
  if (!mesh_) return nullptr;
  if (!edges_) edges_ = std::make_unique<AdjEdgeList>(*mesh_);
  return edges_.get();
}
