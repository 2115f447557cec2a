#include "host/mesh.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {

bool ValidChannel(int mp) {
  return mp >= 0 && mp < MAX_MESHMAPS;
}

// Map channels compare with a missing channel as an empty, unsupported one.
bool SameMaps(const std::vector<MeshMap>& a, const std::vector<MeshMap>& b) {
  // Stands in for channels beyond the shorter list, so trailing empty channels do not make two
  // meshes differ.
  const MeshMap none;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const MeshMap& x = i < a.size() ? a[i] : none;
    const MeshMap& y = i < b.size() ? b[i] : none;
    if (!(x == y)) return false;
  }
  return true;
}

}  // namespace

void MeshMap::setNumVerts(int n, BOOL keep) {
  if (n < 0) return;
  if (!keep) tv.clear();
  tv.resize(static_cast<std::size_t>(n));
}

void MeshMap::setNumFaces(int n, BOOL keep) {
  if (n < 0) return;
  if (!keep) tf.clear();
  tf.resize(static_cast<std::size_t>(n));
}

BOOL Mesh::setNumVerts(int ct, BOOL keep, BOOL synchSel) {
  if (ct < 0) return FALSE;
  if (!keep) verts.clear();
  verts.resize(static_cast<std::size_t>(ct));
  numVerts = ct;
  // Without synchSel the selection keeps its old size, and the caller has to bring it back in line
  // with the vertex count.
  if (synchSel) vertSel.SetSize(ct, keep);
  InvalidateGeomCache();
  return TRUE;
}

BOOL Mesh::setNumFaces(int ct, BOOL keep, BOOL synchSel) {
  if (ct < 0) return FALSE;
  if (!keep) faces.clear();
  faces.resize(static_cast<std::size_t>(ct));
  numFaces = ct;
  if (synchSel) {
    faceSel.SetSize(ct, keep);
    // Each face owns three bits: side e of face f is bit 3 * f + e, so side 1 of face 2 is bit 7.
    edgeSel.SetSize(3 * ct, keep);
  }
  for (MeshMap& map : maps_) {
    // Only used channels follow the face count, keeping one map face per mesh face; unused ones
    // stay empty.
    if (map.IsUsed()) map.setNumFaces(ct, keep);
  }
  InvalidateTopologyCache();
  return TRUE;
}

void Mesh::setNumMaps(int ct, BOOL keep) {
  ct = std::clamp(ct, 0, MAX_MESHMAPS);
  if (!keep) maps_.clear();
  maps_.resize(static_cast<std::size_t>(ct));
}

BOOL Mesh::mapSupport(int mp) const {
  return ValidChannel(mp) && mp < getNumMaps() && maps_[mp].IsUsed();
}

void Mesh::setMapSupport(int mp, BOOL support) {
  if (!ValidChannel(mp)) return;
  if (!support) {
    if (mp < getNumMaps()) maps_[mp].Clear();
    return;
  }
  // A channel already in use is left alone, so enabling it again does not wipe its coordinates.
  if (mapSupport(mp)) return;
  MeshMap& map = Map(mp);
  const float initial = mp == 0 ? 1.0f : 0.0f;
  // One map vertex is made per mesh vertex, which is why the mesh faces' vertex indices can be
  // copied below as map indices. Channel 0 starts at 1 and the others at 0.
  map.tv.assign(verts.size(), UVVert(initial, initial, initial));
  map.tf.resize(faces.size());
  for (std::size_t f = 0; f < faces.size(); ++f) {
    map.tf[f] = TVFace(faces[f].v[0], faces[f].v[1], faces[f].v[2]);
  }
  map.SetFlag(MESHMAP_USED);
}

// Sizing a channel also creates it and marks it used, even for a count of 0. Its map faces are not
// touched.
void Mesh::setNumMapVerts(int mp, int ct, BOOL keep) {
  if (!ValidChannel(mp) || ct < 0) return;
  MeshMap& map = Map(mp);
  map.SetFlag(MESHMAP_USED);
  map.setNumVerts(ct, keep);
}

int Mesh::getNumMapVerts(int mp) const {
  return mapSupport(mp) ? maps_[mp].getNumVerts() : 0;
}

void Mesh::setNumMapFaces(int mp, int ct, BOOL keep) {
  if (!ValidChannel(mp) || ct < 0) return;
  MeshMap& map = Map(mp);
  map.SetFlag(MESHMAP_USED);
  map.setNumFaces(ct, keep);
}

int Mesh::getNumMapFaces(int mp) const {
  return mapSupport(mp) ? maps_[mp].getNumFaces() : 0;
}

UVVert* Mesh::mapVerts(int mp) {
  return mapSupport(mp) ? maps_[mp].tv.data() : nullptr;
}

TVFace* Mesh::mapFaces(int mp) {
  return mapSupport(mp) ? maps_[mp].tf.data() : nullptr;
}

MeshMap& Mesh::Map(int mp) {
  static MeshMap outside;
  if (!ValidChannel(mp)) {
    // An invalid channel yields a shared scratch map, emptied on each such call, so whatever a
    // caller wrote to it is discarded.
    outside.Clear();
    return outside;
  }
  // Growing the list can move the channels, so references and pointers obtained earlier must not
  // be used afterwards.
  if (mp >= getNumMaps()) maps_.resize(static_cast<std::size_t>(mp) + 1);
  return maps_[mp];
}

const MeshMap& Mesh::Map(int mp) const {
  static const MeshMap none;
  return ValidChannel(mp) && mp < getNumMaps() ? maps_[mp] : none;
}

void Mesh::buildBoundingBox() {
  bdgBox_.Init();
  for (const Point3& p : verts) bdgBox_ += p;
  boxValid_ = true;
}

Box3 Mesh::getBoundingBox(Matrix3* tm) {
  if (tm) {
    Box3 box;
    // Transforms every vertex instead of the cached box, whose rotated corners could give a larger
    // result. The cache is neither read nor changed.
    for (const Point3& p : verts) box += p * *tm;
    return box;
  }
  if (!boxValid_) buildBoundingBox();
  return bdgBox_;
}

void Mesh::InvalidateGeomCache() {
  InvalidateNormals();
  boxValid_ = false;
}

void Mesh::InvalidateTopologyCache() {
  InvalidateNormals();
  boxValid_ = false;
}

void Mesh::DeepCopy(Mesh* from, ChannelMask channels) {
  if (from == this) return;
  if (channels & GEOM_CHANNEL) {
    verts = from->verts;
    numVerts = from->numVerts;
  }
  if (channels & TOPO_CHANNEL) {
    faces = from->faces;
    numFaces = from->numFaces;
  } else if ((channels & MTL_CHANNEL) && numFaces == from->numFaces) {
    // Material IDs are copied alone only if the topology was not requested and the face counts
    // match; otherwise they stay as they are.
    for (int f = 0; f < numFaces; ++f) faces[f].setMatID(from->faces[f].getMatID());
  }
  if (channels & (TEXMAP_CHANNEL | VERTCOLOR_CHANNEL)) {
    maps_.resize(std::max(maps_.size(), from->maps_.size()));
    for (std::size_t i = 0; i < maps_.size(); ++i) {
      // Channel 0 is governed by the vertex colour bit, all others by the texture map bit. A
      // wanted channel that the source lacks is emptied.
      const bool wanted = (i == 0) ? (channels & VERTCOLOR_CHANNEL) : (channels & TEXMAP_CHANNEL);
      if (wanted) maps_[i] = i < from->maps_.size() ? from->maps_[i] : MeshMap();
    }
  }
  if (channels & SELECT_CHANNEL) {
    vertSel = from->vertSel;
    faceSel = from->faceSel;
    edgeSel = from->edgeSel;
    selLevel = from->selLevel;
  } else {
    // The mesh keeps its own selection here, but the counts may have changed above, so the bit
    // arrays are fitted to them.
    vertSel.SetSize(numVerts, TRUE);
    faceSel.SetSize(numFaces, TRUE);
    edgeSel.SetSize(3 * numFaces, TRUE);
  }
  InvalidateGeomCache();
}

void Mesh::FreeAll() {
  *this = Mesh();
}

// Counts the faces on each vertex pair, then marks the sides whose pair occurs once. For faces
// (0,1,2) and (2,1,3), pair 1-2 counts 2 and the rest 1, so bits 0, 2, 4 and 5 are set and bits 1
// and 3 stay clear.
void Mesh::FindOpenEdges(BitArray& edges) const {
  // Faces per undirected vertex pair; a side is open when its pair has one.
  auto key = [](DWORD a, DWORD b) {
    // The smaller index goes into the high half, so both directions give one key: (5,2) and (2,5)
    // both become 2 << 32 | 5.
    return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
  };
  std::unordered_map<std::uint64_t, int> uses;
  uses.reserve(faces.size() * 2);
  for (const Face& face : faces) {
    for (int e = 0; e < 3; ++e) {
      const DWORD a = face.v[e], b = face.v[(e + 1) % 3];
      if (a != b) ++uses[key(a, b)];
    }
  }
  edges.SetSize(3 * numFaces);
  for (int f = 0; f < numFaces; ++f) {
    for (int e = 0; e < 3; ++e) {
      const DWORD a = faces[f].v[e], b = faces[f].v[(e + 1) % 3];
      if (a != b && uses[key(a, b)] == 1) edges.Set(3 * f + e);
    }
  }
}

bool Mesh::operator==(const Mesh& o) const {
  return numVerts == o.numVerts && numFaces == o.numFaces && verts == o.verts && faces == o.faces &&
         vertSel == o.vertSel && faceSel == o.faceSel && edgeSel == o.edgeSel &&
         selLevel == o.selLevel && SameMaps(maps_, o.maps_);
}
