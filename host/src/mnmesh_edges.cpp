// The polygon mesh's edge list and the operations on it.
#include <algorithm>
#include <numeric>

#include "host/mnmesh.h"

// Both ends must be valid indices into vedg_, which is not checked here; FillInMesh tests them
// first.
int MNMesh::AddEdge(int a, int b, int face) {
  MNEdge edge;
  edge.v1 = a;
  edge.v2 = b;
  edge.f1 = face;
  e_.push_back(edge);
  const int e = nume() - 1;
  vedg_[a].push_back(e);
  vedg_[b].push_back(e);
  return e;
}

// Rebuilds all edges from the faces, so flags set on the old edges are lost and selection comes
// back from the faces' edgsel. For faces (0,1,2) and (2,1,3), side 1 of face 0 creates edge 1, and
// side 0 of face 1 finds it and becomes its f2.
void MNMesh::FillInMesh() {
  e_.clear();
  // The old lists index the edges just cleared, so they must be emptied before the first search.
  vedg_.assign(v_.size(), {});
  for (int fi = 0; fi < numf(); ++fi) {
    MNFace& face = f_[fi];
    // Done for dead faces too, so none keeps an index into the old edge list.
    face.edg.assign(static_cast<std::size_t>(face.deg), -1);
    if (face.GetFlag(MN_DEAD)) continue;
    for (int s = 0; s < face.deg; ++s) {
      const int a = face.vtx[s], b = face.vtx[(s + 1) % face.deg];
      if (a == b || a < 0 || b < 0 || a >= numv() || b >= numv()) continue;
      int e = FindEdgeFromVertToVert(a, b);
      if (e < 0) {
        e = AddEdge(a, b, fi);
      } else if (e_[e].f2 < 0 && e_[e].f1 != fi) {
        // Later faces on the same edge are not recorded in it, though their edg still names it.
        e_[e].f2 = fi;
      }
      face.edg[s] = e;
      if (face.edgsel[s]) e_[e].SetFlag(MN_SEL);
    }
  }
}

void MNMesh::FillInVertEdges() {
  vedg_.assign(v_.size(), {});
  for (int e = 0; e < nume(); ++e) {
    const MNEdge& edge = e_[e];
    if (edge.v1 >= 0 && edge.v1 < numv()) vedg_[edge.v1].push_back(e);
    // An edge whose ends coincide is listed only once.
    if (edge.v2 >= 0 && edge.v2 < numv() && edge.v2 != edge.v1) vedg_[edge.v2].push_back(e);
  }
}

int MNMesh::FindEdgeFromVertToVert(int a, int b) const {
  if (a < 0 || a >= static_cast<int>(vedg_.size())) return -1;
  for (int e : vedg_[a]) {
    const MNEdge& edge = e_[e];
    if (edge.GetFlag(MN_DEAD)) continue;
    if ((edge.v1 == a && edge.v2 == b) || (edge.v1 == b && edge.v2 == a)) return e;
  }
  return -1;
}

// Only marks elements dead and removes none, so indices stay valid. Faces go first, since edges
// and then vertices are judged by the faces still alive.
void MNMesh::DeleteFlaggedFaces(DWORD deathflags, DWORD /*nvCopyFlags*/) {
  for (MNFace& face : f_) {
    if (!face.GetFlag(MN_DEAD) && face.GetFlag(deathflags)) face.SetFlag(MN_DEAD);
  }
  auto live = [&](int f) { return f >= 0 && f < numf() && !f_[f].GetFlag(MN_DEAD); };
  for (MNEdge& edge : e_) {
    if (edge.GetFlag(MN_DEAD)) continue;
    const bool first = live(edge.f1), second = live(edge.f2);
    if (!first && !second) {
      edge.SetFlag(MN_DEAD);
    } else if (!first) {
      // The second face lists the ends the other way round.
      edge.f1 = edge.f2;
      edge.f2 = -1;
      std::swap(edge.v1, edge.v2);
    } else if (!second) {
      edge.f2 = -1;
    }
  }
  std::vector<bool> used(v_.size(), false);
  for (const MNFace& face : f_) {
    if (face.GetFlag(MN_DEAD)) continue;
    for (int vv : face.vtx) {
      if (vv >= 0 && vv < numv()) used[vv] = true;
    }
  }
  for (int i = 0; i < numv(); ++i) {
    // This also marks vertices that no face used beforehand.
    if (!used[i]) v_[i].SetFlag(MN_DEAD);
  }
}
