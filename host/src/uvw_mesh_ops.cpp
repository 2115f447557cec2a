// Mapping generators applied to meshes, vertex colours and flag spreading on polygon meshes.
#include <vector>

#include "host/mesh.h"
#include "host/mnmesh.h"
#include "host/uvwmapper.h"

namespace {

// Callers test this before they index the map arrays, so a bad channel changes nothing.
bool ValidChannel(int mp) {
  return mp >= 0 && mp < MAX_MESHMAPS;
}

}  // namespace

BOOL Mesh::ApplyMapper(const UVWMapper& mapper, int channel) {
  if (!ValidChannel(channel)) return FALSE;
  setMapSupport(channel, TRUE);
  MeshMap& map = Map(channel);
  // One map vertex per mesh vertex, at the same index. That is why the faces below can reuse the
  // mesh's own vertex numbers, and why the channel's earlier mapping is replaced completely.
  map.tv.resize(verts.size());
  for (std::size_t i = 0; i < verts.size(); ++i) map.tv[i] = mapper.MapPoint(verts[i]);
  map.tf.resize(faces.size());
  for (std::size_t f = 0; f < faces.size(); ++f) {
    map.tf[f] = TVFace(faces[f].v[0], faces[f].v[1], faces[f].v[2]);
  }
  return TRUE;
}

// Works in two passes: the first finds the map vertices shared with unflagged corners, the second
// recolours the rest in place and gives corners on shared ones a new map vertex.
void MNMesh::SetVertColor(UVVert clr, int mp, DWORD flag) {
  if (!ValidChannel(mp)) return;
  if (M(mp) == nullptr) InitMap(mp);
  MNMap& map = m_[mp];
  // A map vertex may be recoloured in place only when every corner using it is flagged.
  std::vector<char> mixed(map.v.size(), 0);
  for (int fi = 0; fi < numf() && fi < map.numf(); ++fi) {
    const MNFace& face = f_[fi];
    const MNMapFace& mf = map.f[fi];
    for (int c = 0; c < face.deg && c < mf.deg; ++c) {
      const int tv = mf.tv[c];
      if (tv < 0 || tv >= map.numv()) continue;
      const int vv = face.vtx[c];
      const bool flagged = vv >= 0 && vv < numv() && v_[vv].GetFlag(flag);
      // One unflagged corner is enough: recolouring this map vertex in place would also change the
      // colour there.
      if (!flagged) mixed[tv] = 1;
    }
  }
  std::vector<int> own(v_.size(), -1);  // per vertex, its own map vertex when one was needed
  for (int fi = 0; fi < numf() && fi < map.numf(); ++fi) {
    const MNFace& face = f_[fi];
    MNMapFace& mf = map.f[fi];
    for (int c = 0; c < face.deg && c < mf.deg; ++c) {
      const int vv = face.vtx[c];
      if (vv < 0 || vv >= numv() || !v_[vv].GetFlag(flag)) continue;
      const int tv = mf.tv[c];
      if (tv >= 0 && tv < static_cast<int>(mixed.size()) && !mixed[tv]) {
        map.v[tv] = clr;
        continue;
      }
      // Made at most once per vertex, so its corners that need a split share one new map vertex
      // instead of adding one each.
      if (own[vv] < 0) {
        own[vv] = map.numv();
        map.v.push_back(clr);
      }
      mf.tv[c] = own[vv];
    }
  }
}

void MNMesh::ApplyMapper(const UVWMapper& mapper, int channel, BOOL useSel) {
  if (!ValidChannel(channel)) return;
  if (M(channel) == nullptr) InitMap(channel);
  MNMap& map = m_[channel];
  // Faces added since the map was made need an entry before map.f[fi] is written below.
  if (map.numf() < numf()) map.f.resize(f_.size());
  std::vector<int> own(v_.size(), -1);
  for (int fi = 0; fi < numf(); ++fi) {
    const MNFace& face = f_[fi];
    // Skipped faces keep their old map faces. New map vertices are appended and the old ones stay,
    // so those indices remain valid.
    if (face.GetFlag(MN_DEAD) || (useSel && !face.GetFlag(MN_SEL))) continue;
    std::vector<int> tv(static_cast<std::size_t>(face.deg), 0);
    for (int c = 0; c < face.deg; ++c) {
      const int vv = face.vtx[c];
      if (vv < 0 || vv >= numv()) continue;
      // With two selected faces sharing an edge, the second finds the two shared vertices already
      // mapped and reuses them, so the mapping stays joined there.
      if (own[vv] < 0) {
        own[vv] = map.numv();
        map.v.push_back(mapper.MapPoint(v_[vv].p));
      }
      tv[c] = own[vv];
    }
    map.f[fi].MakePoly(face.deg, tv.data());
  }
}

namespace {

// Returns how many items carry flFrom, including those whose flTo already had the wanted state.
template <typename Component>
int SpreadFlags(std::vector<Component>& items, DWORD flTo, DWORD flFrom, bool set) {
  int carried = 0;
  for (Component& item : items) {
    if (!item.GetFlag(flFrom)) continue;
    ++carried;
    item.SetFlag(flTo, set);
  }
  return carried;
}

}  // namespace

int MNMesh::PropegateComponentFlags(int slTo, DWORD flTo, int slFrom, DWORD flFrom,
                                    bool /*ampersand*/, bool set) {
  // Flags pass only between components of the same level; a vertex-to-face request, for example,
  // changes nothing and reports 0.
  if (slTo != slFrom) return 0;
  switch (slTo) {
    case MNM_SL_VERTEX:
      return SpreadFlags(v_, flTo, flFrom, set);
    case MNM_SL_EDGE:
      return SpreadFlags(e_, flTo, flFrom, set);
    case MNM_SL_FACE:
      return SpreadFlags(f_, flTo, flFrom, set);
    default:
      return 0;
  }
}
