// Polygon meshes with explicit edges.
//
// Stand-in choices:
// - Vertices, edges and faces carry a flag word. MN_SEL (0x1) is the selection and the mark the
//   plug-in sets; MN_DEAD (0x2) marks a deleted component, which stays in place so that nothing
//   is renumbered. Flags from MN_USER up are free for callers.
// - The edge list: FillInMesh rebuilds it from the live faces, one edge per pair of vertices a
//   face side joins, v1 and v2 as the first face lists them, f1 that face and f2 the second one
//   or -1 (an edge shared by more than two faces lists its first two). Edge flags start clear.
//   A mesh built face by face has no edges until FillInMesh.
// - Built from a Mesh (SetFromTri or the constructor): vertices, faces, material IDs, smoothing
//   groups, edge visibility and every supported map channel in order, face selection as MN_SEL
//   on faces, vertex selection on vertices, edge selection (either face's bit) on edges; the
//   edge list is filled in.
// - OutToTri writes the live vertices renumbered in order and the live faces as triangles (a
//   polygon as a fan from its first corner, the inner diagonals invisible), with material,
//   smoothing group, edge visibility and selections; every map channel goes with them.
// - The geometry and topology caches hold nothing here; the invalidations are accepted.
#pragma once

#include <windows.h>

#include <vector>

#include "host/bitarray.h"
#include "host/geometry.h"
#include "host/mesh.h"
#include "host/uvwmapper.h"

constexpr DWORD MN_SEL = 1u << 0;
constexpr DWORD MN_DEAD = 1u << 1;
constexpr DWORD MN_TARG = 1u << 2;
constexpr DWORD MN_USER = 1u << 24;

// Selection levels for the component flag calls.
constexpr int MNM_SL_OBJECT = 0;
constexpr int MNM_SL_VERTEX = 1;
constexpr int MNM_SL_EDGE = 2;
constexpr int MNM_SL_FACE = 3;

class MNFlagged {
 public:
  DWORD flags = 0;

  void SetFlag(DWORD fl, bool val = true) {
    if (val)
      flags |= fl;
    else
      flags &= ~fl;
  }
  void ClearFlag(DWORD fl) { flags &= ~fl; }
  // Whether any of the bits is set.
  bool GetFlag(DWORD fl) const { return (flags & fl) != 0; }
  void ClearAllFlags() { flags = 0; }
  DWORD ExportFlags() const { return flags; }
};

class MNVert : public MNFlagged {
 public:
  Point3 p;
};

class MNEdge : public MNFlagged {
 public:
  int v1 = -1, v2 = -1;
  int f1 = -1, f2 = -1;

  int OtherVert(int vv) const { return v1 == vv ? v2 : v1; }
  int OtherFace(int ff) const { return f1 == ff ? f2 : f1; }
};

class MNFace : public MNFlagged {
 public:
  int deg = 0;
  std::vector<int> vtx;      // corners in order
  std::vector<int> edg;      // edge of side i (corner i to i + 1), -1 until filled in
  std::vector<char> visedg;  // side i visible
  DWORD smGroup = 0;
  MtlID material = 0;

  // fdeg corners from vv. vis and sel, when given, hold fdeg values; none means every side
  // visible and no side selected (a selected side marks its edge once the edges are filled in).
  // Smoothing group, material and flags are left as they are.
  void MakePoly(int fdeg, const int* vv, const bool* vis = nullptr, const bool* sel = nullptr);
  int VertIndex(int vv) const;
  std::vector<char> edgsel;  // side i selected, as given to MakePoly
};

class MNMapFace {
 public:
  int deg = 0;
  std::vector<int> tv;

  void MakePoly(int fdeg, const int* tt) {
    deg = fdeg;
    tv.assign(tt, tt + fdeg);
  }
};

// One map channel: map vertices and one map face per face.
class MNMap : public MNFlagged {
 public:
  std::vector<UVVert> v;
  std::vector<MNMapFace> f;

  int numv() const { return static_cast<int>(v.size()); }
  int numf() const { return static_cast<int>(f.size()); }
  UVVert& V(int i) { return v[i]; }
  MNMapFace* F(int i) { return &f[i]; }
  void ClearAndFree() { *this = MNMap(); }
};

class MNMesh : public MNFlagged {
 public:
  MNMesh() = default;
  explicit MNMesh(const Mesh& from) { SetFromTri(from); }

  int numv() const { return static_cast<int>(v_.size()); }
  int nume() const { return static_cast<int>(e_.size()); }
  int numf() const { return static_cast<int>(f_.size()); }
  MNVert* V(int i) { return &v_[i]; }
  MNEdge* E(int i) { return &e_[i]; }
  MNFace* F(int i) { return &f_[i]; }
  const MNVert* V(int i) const { return &v_[i]; }
  const MNEdge* E(int i) const { return &e_[i]; }
  const MNFace* F(int i) const { return &f_[i]; }
  Point3& P(int i) { return v_[i].p; }

  // New components are at the origin, empty and unflagged.
  void setNumVerts(int n);
  void setNumEdges(int n);
  void setNumFaces(int n);
  int NewVert(const Point3& p);
  int NewTri(int a, int b, int c, DWORD smG = 0, MtlID mt = 0);

  // --- map channels (0 to 99; 0 is vertex colour)
  int MNum() const { return static_cast<int>(m_.size()); }
  void SetMapNum(int n);
  // The channel, or none when it is outside 0..MNum() - 1 or not in use.
  MNMap* M(int mp);
  // One map vertex per vertex and map faces equal to the faces: white on channel 0, (0, 0, 0)
  // on the others.
  void InitMap(int mp);
  void ClearMap(int mp);

  // --- whole mesh
  void Clear();
  void ClearAndFree() { Clear(); }
  void SetFromTri(const Mesh& from);
  void AddTri(const Mesh& from) { SetFromTri(from); }
  void OutToTri(Mesh& to) const;
  void FillInMesh();

  // The live edge joining a and b in either order; -1 when there is none (or no edge list).
  int FindEdgeFromVertToVert(int a, int b) const;
  // Faces carrying any of deathflags become MN_DEAD, then the edges and vertices that no live
  // face uses. Nothing is renumbered; surviving edges keep their flags (an edge that lost its
  // first face takes the second as first). nvCopyFlags is accepted and unused.
  void DeleteFlaggedFaces(DWORD deathflags, DWORD nvCopyFlags = 0);
  // Around every vertex, the live faces that meet across unflagged edges form a fan; each fan
  // after the first (the one holding the lowest face index) gets its own copy of the vertex,
  // with the same position and flags. Edges whose two faces no longer share both ends split in
  // two, both keeping the flags.
  void SplitFlaggedEdges(DWORD flag = MN_SEL);

  // The face's normal: the sum of its fan triangles' cross products, unit length when
  // normalize is true (the zero vector stays zero).
  Point3 GetFaceNormal(int f, bool normalize = false) const;
  Point3 GetFaceCenter(int f) const;

  void ClearVFlags(DWORD fl);
  void ClearEFlags(DWORD fl);
  void ClearFFlags(DWORD fl);

  void InvalidateGeomCache() {}
  void InvalidateTopoCache() {}

 private:
  void FillInVertEdges();
  int AddEdge(int a, int b, int face);
  void SplitVertex(int vert, const std::vector<std::vector<int>>& vertFaces, DWORD flag);
  void ResplitEdges(int oldEdgeCount);

  std::vector<MNVert> v_;
  std::vector<MNEdge> e_;
  std::vector<MNFace> f_;
  std::vector<MNMap> m_;
  std::vector<std::vector<int>> vedg_;  // per vertex, the edges ending there

  // --- mapping, colours and flag spreading (host/src/uvw_mesh_ops.cpp)
  // A channel outside 0..99 is left alone by all three map calls. A channel not in use gets
  // InitMap first.
 public:
  // Every face corner whose vertex carries any bit of flag takes clr on channel mp; a map vertex
  // that corners without the flag share keeps its value, the flagged corners get one of their
  // own per vertex.
  void SetVertColor(UVVert clr, int mp, DWORD flag);
  // Maps the faces (with useSel, only those carrying MN_SEL; dead faces never). The mapped faces
  // get map vertices of their own, one per vertex they use, shared among them and never with a
  // face that is not mapped; the other faces keep theirs.
  void ApplyMapper(const UVWMapper& mapper, int channel = 0, BOOL useSel = FALSE);
  // Within one level (slTo == slFrom, vertices, edges or faces): every component carrying any
  // bit of flFrom gets flTo when set is true, loses it otherwise; the others are unchanged.
  // ampersand only matters across levels, which are not offered: a pair of different levels
  // changes nothing. Answers the number of components that carried flFrom.
  int PropegateComponentFlags(int slTo, DWORD flTo, int slFrom, DWORD flFrom,
                              bool ampersand = false, bool set = true);
};
