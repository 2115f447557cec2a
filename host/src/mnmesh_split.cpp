// Splitting a polygon mesh along flagged edges.
//
// 1. Around each vertex, group its live faces into fans: two faces are in one fan when an
//    unflagged live edge at the vertex has them on its two sides.
// 2. The fan holding the lowest face index keeps the vertex; every other fan gets a copy.
// 3. An edge whose two faces no longer share both of its ends becomes two edges, one per face.
#include <numeric>

#include "host/mnmesh.h"

namespace {

int Root(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

int SideOf(const MNFace& face, int e) {
  for (int s = 0; s < face.deg; ++s) {
    if (face.edg[s] == e) return s;
  }
  return -1;
}

}  // namespace

void MNMesh::SplitVertex(int vert, const std::vector<std::vector<int>>& vertFaces, DWORD flag) {
  const std::vector<int>& faces = vertFaces[vert];
  if (faces.size() < 2) return;
  // Step 1: fans by union over the unflagged edges at the vertex.
  std::vector<int> parent(faces.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto local = [&](int f) {
    for (std::size_t i = 0; i < faces.size(); ++i) {
      if (faces[i] == f) return static_cast<int>(i);
    }
    return -1;
  };
  for (int e : vedg_[vert]) {
    const MNEdge& edge = e_[e];
    if (edge.GetFlag(MN_DEAD) || edge.GetFlag(flag) || edge.f1 < 0 || edge.f2 < 0) continue;
    const int a = local(edge.f1), b = local(edge.f2);
    if (a >= 0 && b >= 0) parent[Root(parent, a)] = Root(parent, b);
  }
  // Step 2: faces are in increasing order, so the first face met of a fan is its lowest.
  std::vector<int> copyOf(faces.size(), -1);
  const int keeper = Root(parent, 0);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const int root = Root(parent, static_cast<int>(i));
    if (root == keeper) continue;
    if (copyOf[root] < 0) {
      const MNVert original = v_[vert];
      copyOf[root] = NewVert(original.p);
      v_[copyOf[root]].flags = original.flags;
    }
    for (int& vv : f_[faces[i]].vtx) {
      if (vv == vert) vv = copyOf[root];
    }
  }
}

void MNMesh::ResplitEdges(int oldEdgeCount) {
  for (int e = 0; e < oldEdgeCount; ++e) {
    if (e_[e].GetFlag(MN_DEAD) || e_[e].f1 < 0) continue;
    const MNFace& first = f_[e_[e].f1];
    const int s1 = SideOf(first, e);
    if (s1 < 0) continue;
    e_[e].v1 = first.vtx[s1];
    e_[e].v2 = first.vtx[(s1 + 1) % first.deg];
    if (e_[e].f2 < 0) continue;
    MNFace& second = f_[e_[e].f2];
    const int s2 = SideOf(second, e);
    if (s2 < 0) continue;
    const int a = second.vtx[s2], b = second.vtx[(s2 + 1) % second.deg];
    if ((a == e_[e].v1 && b == e_[e].v2) || (a == e_[e].v2 && b == e_[e].v1)) continue;
    MNEdge split;
    split.v1 = a;
    split.v2 = b;
    split.f1 = e_[e].f2;
    split.flags = e_[e].flags;
    e_[e].f2 = -1;
    e_.push_back(split);
    second.edg[s2] = nume() - 1;
  }
}

void MNMesh::SplitFlaggedEdges(DWORD flag) {
  if (e_.empty()) FillInMesh();
  const int oldVerts = numv();
  std::vector<std::vector<int>> vertFaces(v_.size());
  for (int fi = 0; fi < numf(); ++fi) {
    const MNFace& face = f_[fi];
    if (face.GetFlag(MN_DEAD)) continue;
    for (int vv : face.vtx) {
      if (vv < 0 || vv >= oldVerts) continue;
      if (vertFaces[vv].empty() || vertFaces[vv].back() != fi) vertFaces[vv].push_back(fi);
    }
  }
  for (int vert = 0; vert < oldVerts; ++vert) {
    if (!v_[vert].GetFlag(MN_DEAD)) SplitVertex(vert, vertFaces, flag);
  }
  ResplitEdges(nume());
  FillInVertEdges();
}
