#include "host/mnmesh.h"

#include <algorithm>

namespace {

bool ValidChannel(int mp) {
  return mp >= 0 && mp < MAX_MESHMAPS;
}

}  // namespace

// --- faces -----------------------------------------------------------------------------------

void MNFace::MakePoly(int fdeg, const int* vv, const bool* vis, const bool* sel) {
  if (fdeg < 0) fdeg = 0;
  deg = fdeg;
  // vv must hold at least fdeg entries, as must vis and sel when given. Without them each side is
  // visible and unselected.
  vtx.assign(vv, vv + fdeg);
  edg.assign(static_cast<std::size_t>(fdeg), -1);
  visedg.assign(static_cast<std::size_t>(fdeg), 1);
  edgsel.assign(static_cast<std::size_t>(fdeg), 0);
  for (int i = 0; i < fdeg; ++i) {
    if (vis) visedg[i] = vis[i] ? 1 : 0;
    if (sel) edgsel[i] = sel[i] ? 1 : 0;
  }
}

int MNFace::VertIndex(int vv) const {
  for (int i = 0; i < deg; ++i) {
    if (vtx[i] == vv) return i;
  }
  return -1;
}

// --- components ------------------------------------------------------------------------------

void MNMesh::setNumVerts(int n) {
  if (n < 0) return;
  v_.resize(static_cast<std::size_t>(n));
  // The per-vertex edge lists are resized together with the vertices, so every vertex index is
  // valid in both.
  vedg_.resize(static_cast<std::size_t>(n));
}

void MNMesh::setNumEdges(int n) {
  if (n >= 0) e_.resize(static_cast<std::size_t>(n));
}

void MNMesh::setNumFaces(int n) {
  if (n >= 0) f_.resize(static_cast<std::size_t>(n));
}

int MNMesh::NewVert(const Point3& p) {
  setNumVerts(numv() + 1);
  v_.back().p = p;
  return numv() - 1;
}

int MNMesh::NewTri(int a, int b, int c, DWORD smG, MtlID mt) {
  const int vv[3] = {a, b, c};
  f_.emplace_back();
  f_.back().MakePoly(3, vv);
  f_.back().smGroup = smG;
  f_.back().material = mt;
  return numf() - 1;
}

void MNMesh::ClearVFlags(DWORD fl) {
  for (MNVert& v : v_) v.ClearFlag(fl);
}

void MNMesh::ClearEFlags(DWORD fl) {
  for (MNEdge& e : e_) e.ClearFlag(fl);
}

void MNMesh::ClearFFlags(DWORD fl) {
  for (MNFace& f : f_) f.ClearFlag(fl);
}

void MNMesh::Clear() {
  v_.clear();
  e_.clear();
  f_.clear();
  m_.clear();
  vedg_.clear();
  flags = 0;
}

// Sums the cross products of a triangle fan from the first corner. Unnormalized, a flat face's
// result is twice its area long: a unit square gives two triangles of length 1 each, so 2.
// Triangles with an invalid index are left out.
Point3 MNMesh::GetFaceNormal(int f, bool normalize) const {
  const MNFace& face = f_[f];
  Point3 n;
  for (int k = 0; k + 2 < face.deg; ++k) {
    const int a = face.vtx[0], b = face.vtx[k + 1], c = face.vtx[k + 2];
    if (a < 0 || b < 0 || c < 0 || a >= numv() || b >= numv() || c >= numv()) continue;
    n += (v_[b].p - v_[a].p) ^ (v_[c].p - v_[a].p);
  }
  return normalize ? Normalize(n) : n;
}

Point3 MNMesh::GetFaceCenter(int f) const {
  const MNFace& face = f_[f];
  Point3 sum;
  int used = 0;
  for (int vv : face.vtx) {
    if (vv < 0 || vv >= numv()) continue;
    sum += v_[vv].p;
    ++used;
  }
  // Only valid corners are counted, and a face with none skips the division by zero.
  return used ? sum / static_cast<float>(used) : sum;
}

// --- map channels ----------------------------------------------------------------------------

// A map carrying MN_DEAD is not in use.
void MNMesh::SetMapNum(int n) {
  n = std::clamp(n, 0, MAX_MESHMAPS);
  const int old = MNum();
  m_.resize(static_cast<std::size_t>(n));
  // Only the added channels start out dead; going from 2 to 5 marks 2, 3 and 4 and leaves 0 and 1
  // as they were.
  for (int i = old; i < n; ++i) m_[i].SetFlag(MN_DEAD);
}

MNMap* MNMesh::M(int mp) {
  if (mp < 0 || mp >= MNum() || m_[mp].GetFlag(MN_DEAD)) return nullptr;
  return &m_[mp];
}

// Sets the channel up afresh, even if it was in use: one map vertex per mesh vertex, with map
// faces repeating the mesh faces' indices. Any lower channels created on the way stay dead.
void MNMesh::InitMap(int mp) {
  if (!ValidChannel(mp)) return;
  if (mp >= MNum()) SetMapNum(mp + 1);
  MNMap& map = m_[mp];
  const float initial = mp == 0 ? 1.0f : 0.0f;
  map.v.assign(v_.size(), UVVert(initial, initial, initial));
  map.f.resize(f_.size());
  for (std::size_t i = 0; i < f_.size(); ++i) map.f[i].MakePoly(f_[i].deg, f_[i].vtx.data());
  map.ClearFlag(MN_DEAD);
}

void MNMesh::ClearMap(int mp) {
  if (mp < 0 || mp >= MNum()) return;
  m_[mp].ClearAndFree();
  // The slot stays in the list, so higher channels keep their numbers.
  m_[mp].SetFlag(MN_DEAD);
}
