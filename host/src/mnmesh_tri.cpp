// Conversion between triangle meshes and polygon meshes.
#include <algorithm>

#include "host/mnmesh.h"

namespace {

bool Bit(const BitArray& bits, int i) {
  return i < bits.GetSize() && bits[i];
}

// Polygon side that side s of fan triangle k (corners 0, k + 1, k + 2) lies on; -1 for an
// inner diagonal.
int PolygonSide(int deg, int k, int s) {
  // For a pentagon, k runs from 0 to 2. Side 1 gives polygon sides 1, 2 and 3, side 0 of the first
  // triangle gives 0 and side 2 of the last gives 4, so each polygon side is matched exactly once.
  if (s == 1) return k + 1;
  if (s == 0) return k == 0 ? 0 : -1;
  return k == deg - 3 ? deg - 1 : -1;
}

}  // namespace

void MNMesh::SetFromTri(const Mesh& from) {
  Clear();
  setNumVerts(from.numVerts);
  for (int i = 0; i < from.numVerts; ++i) {
    v_[i].p = from.verts[i];
    if (Bit(from.vertSel, i)) v_[i].SetFlag(MN_SEL);
  }
  setNumFaces(from.numFaces);
  for (int i = 0; i < from.numFaces; ++i) {
    const Face& tri = from.faces[i];
    const int vv[3] = {static_cast<int>(tri.v[0]), static_cast<int>(tri.v[1]),
                       static_cast<int>(tri.v[2])};
    bool vis[3], sel[3];
    for (int s = 0; s < 3; ++s) {
      vis[s] = tri.getEdgeVis(s) != 0;
      // Edge selection is one bit per triangle side, so side 2 of triangle 4 is bit 14.
      sel[s] = Bit(from.edgeSel, 3 * i + s);
    }
    MNFace& face = f_[i];
    face.MakePoly(3, vv, vis, sel);
    face.smGroup = tri.smGroup;
    face.material = tri.getMatID();
    if (Bit(from.faceSel, i)) face.SetFlag(MN_SEL);
  }
  SetMapNum(from.getNumMaps());
  for (int mp = 0; mp < from.getNumMaps(); ++mp) {
    // A channel skipped here does not reach the ClearFlag below, and OutToTri passes over channels
    // flagged dead.
    if (!from.mapSupport(mp)) continue;
    const MeshMap& src = from.Map(mp);
    MNMap& map = m_[mp];
    map.v = src.tv;
    map.f.resize(f_.size());
    for (int i = 0; i < numf(); ++i) {
      // Map faces run parallel to mesh faces, so a channel with too few of them is padded with
      // default ones.
      const TVFace tf = i < src.getNumFaces() ? src.tf[i] : TVFace();
      const int tt[3] = {static_cast<int>(tf.t[0]), static_cast<int>(tf.t[1]),
                         static_cast<int>(tf.t[2])};
      map.f[i].MakePoly(3, tt);
    }
    map.ClearFlag(MN_DEAD);
  }
  FillInMesh();
}

void MNMesh::OutToTri(Mesh& to) const {
  // 1. Live vertices, renumbered in order.
  std::vector<int> renumber(v_.size(), -1);
  int nv = 0;
  for (int i = 0; i < numv(); ++i) {
    if (!v_[i].GetFlag(MN_DEAD)) renumber[i] = nv++;
  }
  // 2. Live faces whose corners are all live vertices, as fans.
  auto usable = [&](const MNFace& face) {
    if (face.GetFlag(MN_DEAD) || face.deg < 3) return false;
    return std::all_of(face.vtx.begin(), face.vtx.end(),
                       [&](int vv) { return vv >= 0 && vv < numv() && renumber[vv] >= 0; });
  };
  int nt = 0;
  for (const MNFace& face : f_) {
    if (usable(face)) nt += face.deg - 2;
  }
  to.FreeAll();
  to.setNumVerts(nv);
  for (int i = 0; i < numv(); ++i) {
    if (renumber[i] < 0) continue;
    to.verts[renumber[i]] = v_[i].p;
    if (v_[i].GetFlag(MN_SEL)) to.vertSel.Set(renumber[i]);
  }
  to.setNumFaces(nt);
  to.setNumMaps(MNum());
  for (int mp = 0; mp < MNum(); ++mp) {
    if (m_[mp].GetFlag(MN_DEAD)) continue;
    MeshMap& map = to.Map(mp);
    map.SetFlag(MESHMAP_USED);
    map.tv = m_[mp].v;
    map.setNumFaces(nt);
  }
  // 3. The triangles with their attributes and map faces.
  int t = 0;
  for (int fi = 0; fi < numf(); ++fi) {
    const MNFace& face = f_[fi];
    if (!usable(face)) continue;
    for (int k = 0; k + 2 < face.deg; ++k, ++t) {
      const int corner[3] = {0, k + 1, k + 2};
      Face& tri = to.faces[t];
      tri.setVerts(renumber[face.vtx[0]], renumber[face.vtx[k + 1]], renumber[face.vtx[k + 2]]);
      tri.smGroup = face.smGroup;
      tri.setMatID(face.material);
      for (int s = 0; s < 3; ++s) {
        const int side = PolygonSide(face.deg, k, s);
        const bool vis = side >= 0 && face.visedg[side];
        tri.setEdgeVis(s, vis ? EDGE_VIS : EDGE_INVIS);
        const bool sel = side >= 0 && (face.edg[side] >= 0 ? e_[face.edg[side]].GetFlag(MN_SEL)
                                                           : face.edgsel[side] != 0);
        if (sel) to.edgeSel.Set(3 * t + s);
      }
      if (face.GetFlag(MN_SEL)) to.faceSel.Set(t);
      for (int mp = 0; mp < MNum(); ++mp) {
        if (m_[mp].GetFlag(MN_DEAD)) continue;
        TVFace& tf = to.Map(mp).tf[t];
        if (fi >= m_[mp].numf() || m_[mp].f[fi].deg != face.deg) continue;
        const MNMapFace& mf = m_[mp].f[fi];
        tf = TVFace(mf.tv[corner[0]], mf.tv[corner[1]], mf.tv[corner[2]]);
      }
    }
  }
  to.InvalidateTopologyCache();
}
