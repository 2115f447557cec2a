// Triangle meshes.
//
// Stand-in choices:
// - numVerts and numFaces are kept equal to the sizes of verts and faces by setNumVerts and
//   setNumFaces (resize through those, not through the vectors).
// - Map channels run from 0 to MAX_MESHMAPS - 1; channel 0 holds vertex colours. A channel is
//   supported when its map is in use; a call with a channel outside 0..99 does nothing and
//   answers none / FALSE / 0. A channel that gets support gets the initial mapping: one map
//   vertex per mesh vertex, map faces equal to the faces, white (1, 1, 1) on channel 0 and
//   (0, 0, 0) on the others.
// - Normals: a face's normal is the unit normal of its corners in order (counter-clockwise is
//   the front); a face whose corners are degenerate (a repeated vertex, zero area) has the zero
//   normal and adds nothing to any vertex. A face corner's normal is the normalised sum of the
//   face normals of the faces that use that vertex and share a smoothing group with the face;
//   a face with no smoothing group uses its own normal. getNormal(v) is the normal v has at its
//   first corner (faces in order). A vertex no face gives a normal is the zero vector. Normals
//   are rebuilt when read after an invalidation, so several threads may read them at once
//   only after buildNormals.
// - Edge selection (edgeSel): bit 3f + e for side e of face f, from corner e to corner e+1.
// - Save and Load: see mesh.cpp for the chunk layout. Load checks every count against the bytes
//   its chunk holds before allocating, and every index against its count; on any failure the
//   mesh is left empty and the answer is IO_ERROR.
#pragma once

#include <windows.h>

#include <vector>

#include "host/bitarray.h"
#include "host/chunkio.h"
#include "host/geometry.h"

class GraphicsWindow;
class HitRegion;
class InterfaceServer;
class Material;
class UVWMapper;

typedef unsigned short MtlID;
typedef Point3 UVVert;
typedef Point3 VertColor;

// Channel masks (for DeepCopy and the pipeline).
typedef DWORD ChannelMask;
constexpr ChannelMask TOPO_CHANNEL = 1u << 0;
constexpr ChannelMask GEOM_CHANNEL = 1u << 1;
constexpr ChannelMask TEXMAP_CHANNEL = 1u << 2;
constexpr ChannelMask MTL_CHANNEL = 1u << 3;
constexpr ChannelMask SELECT_CHANNEL = 1u << 4;
constexpr ChannelMask SUBSEL_TYPE_CHANNEL = 1u << 5;
constexpr ChannelMask DISP_ATTRIB_CHANNEL = 1u << 6;
constexpr ChannelMask VERTCOLOR_CHANNEL = 1u << 7;
constexpr ChannelMask GFX_DATA_CHANNEL = 1u << 8;
constexpr ChannelMask DISP_APPROX_CHANNEL = 1u << 9;
constexpr ChannelMask EXTENSION_CHANNEL = 1u << 13;
// 0x23FF: everything a mesh holds.
constexpr ChannelMask OBJ_CHANNELS = TOPO_CHANNEL | GEOM_CHANNEL | TEXMAP_CHANNEL | MTL_CHANNEL |
                                     SELECT_CHANNEL | SUBSEL_TYPE_CHANNEL | DISP_ATTRIB_CHANNEL |
                                     VERTCOLOR_CHANNEL | GFX_DATA_CHANNEL | DISP_APPROX_CHANNEL |
                                     EXTENSION_CHANNEL;
constexpr ChannelMask ALL_CHANNELS = OBJ_CHANNELS;

constexpr int MAX_MESHMAPS = 100;

// Face flags: edge visibility in bits 0 to 2, the material ID in the high 16 bits.
constexpr DWORD EDGE_A = 1u << 0;
constexpr DWORD EDGE_B = 1u << 1;
constexpr DWORD EDGE_C = 1u << 2;
constexpr DWORD EDGE_ALL = EDGE_A | EDGE_B | EDGE_C;
constexpr int EDGE_INVIS = 0;
constexpr int EDGE_VIS = 1;
constexpr DWORD FACE_HIDDEN = 1u << 5;
constexpr int FACE_MATID_SHIFT = 16;
constexpr DWORD FACE_MATID_MASK = 0xFFFF;

// Mesh selection levels.
constexpr DWORD MESH_OBJECT = 1u << 0;
constexpr DWORD MESH_VERTEX = 1u << 1;
constexpr DWORD MESH_FACE = 1u << 2;
constexpr DWORD MESH_EDGE = 1u << 3;

class Face {
 public:
  DWORD v[3] = {0, 0, 0};
  DWORD smGroup = 0;
  DWORD flags = 0;

  void setVerts(int a, int b, int c) {
    v[0] = static_cast<DWORD>(a);
    v[1] = static_cast<DWORD>(b);
    v[2] = static_cast<DWORD>(c);
  }
  void setVerts(const int* vrt) { setVerts(vrt[0], vrt[1], vrt[2]); }
  DWORD getVert(int i) const { return v[i]; }
  const DWORD* getAllVerts() const { return v; }

  void setSmGroup(DWORD g) { smGroup = g; }
  DWORD getSmGroup() const { return smGroup; }

  void setMatID(MtlID id) {
    flags = (flags & ~(FACE_MATID_MASK << FACE_MATID_SHIFT)) |
            (static_cast<DWORD>(id) << FACE_MATID_SHIFT);
  }
  MtlID getMatID() const {
    return static_cast<MtlID>((flags >> FACE_MATID_SHIFT) & FACE_MATID_MASK);
  }

  // edge 0, 1 or 2; visFlag EDGE_VIS or EDGE_INVIS.
  void setEdgeVis(int edge, int visFlag) {
    if (visFlag)
      flags |= (1u << edge);
    else
      flags &= ~(1u << edge);
  }
  void setEdgeVisFlags(int va, int vb, int vc) {
    setEdgeVis(0, va);
    setEdgeVis(1, vb);
    setEdgeVis(2, vc);
  }
  // Non-zero when the edge is visible (the edge's own bit).
  DWORD getEdgeVis(int edge) const { return flags & (1u << edge); }
  DWORD getFlags() const { return flags; }

  void Hide() { flags |= FACE_HIDDEN; }
  void Show() { flags &= ~FACE_HIDDEN; }
  bool Hidden() const { return (flags & FACE_HIDDEN) != 0; }

  bool operator==(const Face& o) const = default;
};

class TVFace {
 public:
  DWORD t[3] = {0, 0, 0};

  TVFace() = default;
  TVFace(DWORD a, DWORD b, DWORD c) : t{a, b, c} {}
  void setTVerts(int a, int b, int c) {
    t[0] = static_cast<DWORD>(a);
    t[1] = static_cast<DWORD>(b);
    t[2] = static_cast<DWORD>(c);
  }
  DWORD getTVert(int i) const { return t[i]; }
  bool operator==(const TVFace& o) const = default;
};

constexpr DWORD MESHMAP_USED = 1u << 0;

// One map channel: map vertices and one map face per face.
class MeshMap {
 public:
  DWORD flags = 0;
  std::vector<UVVert> tv;
  std::vector<TVFace> tf;

  bool IsUsed() const { return (flags & MESHMAP_USED) != 0; }
  void SetFlag(DWORD f) { flags |= f; }
  void ClearFlag(DWORD f) { flags &= ~f; }
  int getNumVerts() const { return static_cast<int>(tv.size()); }
  int getNumFaces() const { return static_cast<int>(tf.size()); }
  // keep FALSE clears what was there.
  void setNumVerts(int n, BOOL keep = FALSE);
  void setNumFaces(int n, BOOL keep = FALSE);
  // No data and no support.
  void Clear() { *this = MeshMap(); }

  bool operator==(const MeshMap& o) const = default;
};

class Mesh {
 public:
  int numVerts = 0;
  int numFaces = 0;
  std::vector<Point3> verts;
  std::vector<Face> faces;
  BitArray vertSel;
  BitArray faceSel;
  BitArray edgeSel;  // 3 bits per face
  DWORD selLevel = MESH_OBJECT;

  // A new mesh is empty, with no map channel supported.
  Mesh() = default;

  // --- counts and vertices
  // keep FALSE drops the old contents; synchSel resizes the matching selection.
  BOOL setNumVerts(int ct, BOOL keep = FALSE, BOOL synchSel = TRUE);
  int getNumVerts() const { return numVerts; }
  // The map faces of every supported channel follow the face count (new ones are (0, 0, 0)).
  BOOL setNumFaces(int ct, BOOL keep = FALSE, BOOL synchSel = TRUE);
  int getNumFaces() const { return numFaces; }
  void setVert(int i, const Point3& p) { verts[i] = p; }
  void setVert(int i, float x, float y, float z) { verts[i] = Point3(x, y, z); }
  Point3& getVert(int i) { return verts[i]; }
  const Point3& getVert(int i) const { return verts[i]; }

  MtlID getFaceMtlIndex(int f) const { return faces[f].getMatID(); }
  void setFaceMtlIndex(int f, MtlID id) { faces[f].setMatID(id); }

  // --- map channels
  int getNumMaps() const { return static_cast<int>(maps_.size()); }
  // Channels from ct on are dropped; new ones are unsupported.
  void setNumMaps(int ct, BOOL keep = FALSE);
  BOOL mapSupport(int mp) const;
  void setMapSupport(int mp, BOOL support = TRUE);
  void setNumMapVerts(int mp, int ct, BOOL keep = FALSE);
  int getNumMapVerts(int mp) const;
  void setNumMapFaces(int mp, int ct, BOOL keep = FALSE);
  int getNumMapFaces(int mp) const;
  UVVert* mapVerts(int mp);
  TVFace* mapFaces(int mp);
  // The channel's map; a channel outside 0..99 answers a shared empty map.
  MeshMap& Map(int mp);
  const MeshMap& Map(int mp) const;

  // --- caches
  void buildNormals();
  void buildRenderNormals() { buildNormals(); }
  void buildBoundingBox();
  // The box of the vertices, through tm when given; empty for a mesh without vertices.
  Box3 getBoundingBox(Matrix3* tm = nullptr);
  Point3 getNormal(int v);
  Point3 getFaceNormal(int f);
  Point3 getFaceVertexNormal(int f, int corner);
  void InvalidateGeomCache();
  void InvalidateTopologyCache();

  // --- whole mesh
  // Copies what the mask names from *from: GEOM_CHANNEL the vertices, TOPO_CHANNEL the faces
  // (with smoothing groups, material IDs and edge visibility), TEXMAP_CHANNEL the channels from
  // 1 up, VERTCOLOR_CHANNEL channel 0, SELECT_CHANNEL the selections and level. With
  // OBJ_CHANNELS (0x23FF) the result equals *from.
  void DeepCopy(Mesh* from, ChannelMask channels);
  // Drops every vertex, face, map and cache.
  void FreeAll();
  // Back to a new mesh's state.
  void Init() { FreeAll(); }

  // Bit 3f + side of edges set for every face side that no other face shares.
  void FindOpenEdges(BitArray& edges) const;

  IOResult Save(ISave* isave);
  IOResult Load(ILoad* iload);

  // --- viewport drawing (host/src/viewport_mesh.cpp)
  // The visible edges of every face as segments in gw's line colour.
  void render(GraphicsWindow* gw, Material* ma, RECT* rp, int compFlags, int numMat = 1,
              InterfaceServer* i = nullptr);
  // Non-zero when hr reaches a face's projected triangle or a visible edge.
  BOOL select(GraphicsWindow* gw, Material* ma, HitRegion* hr, int abortOnHit = FALSE,
              int numMat = 1);

  // Same vertices, faces, maps and selections (caches aside).
  bool operator==(const Mesh& o) const;

 private:
  void InvalidateNormals() { normalsValid_ = false; }
  void BuildFaceNormals();
  void BuildCornerNormals();
  // After a load: selections sized (or checked, when they were read) and every index in range.
  bool Validate(bool hadVertSel, bool hadFaceSel, bool hadEdgeSel);

  std::vector<MeshMap> maps_;
  std::vector<Point3> faceNormals_;
  std::vector<Point3> cornerNormals_;  // 3 per face
  std::vector<Point3> vertNormals_;
  bool normalsValid_ = false;
  Box3 bdgBox_;
  bool boxValid_ = false;

  // --- mapping generators (host/src/uvw_mesh_ops.cpp)
 public:
  // Supports the channel and gives it one map vertex per vertex, holding the mapper's value
  // there, and map faces equal to the faces. A channel outside 0..99 is left alone (FALSE).
  BOOL ApplyMapper(const UVWMapper& mapper, int channel = 1);
};
