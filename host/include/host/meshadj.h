// Edge adjacency of a triangle mesh.
//
// The edge list has one edge per pair of vertices that a face side joins, in order of first
// appearance: faces in order, sides 0-1, 1-2, 2-0. A face that repeats a vertex adds no edge.
// Each edge keeps its vertices as its first face lists them, and its first two faces (a third
// face on the same pair is not recorded); a missing second face is UNDEFINED.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "host/bitarray.h"
#include "host/mesh.h"

constexpr DWORD UNDEFINED = 0xFFFFFFFF;

class MEdge {
 public:
  DWORD v[2] = {UNDEFINED, UNDEFINED};
  DWORD f[2] = {UNDEFINED, UNDEFINED};

  // The side (0 to 2) of faces[f[i]] that is this edge, or -1 when f[i] is UNDEFINED.
  int EdgeIndex(const Face* faces, int i) const;
  // Either face shows the edge.
  BOOL Visible(const Face* faces) const;
  // Either face's bit (3 face + side) is set in esel.
  BOOL Selected(const Face* faces, const BitArray& esel) const;
  DWORD OtherVert(DWORD vv) const { return v[0] == vv ? v[1] : v[0]; }
  DWORD OtherFace(DWORD ff) const { return f[0] == ff ? f[1] : f[0]; }
};

class AdjEdgeList {
 public:
  explicit AdjEdgeList(const Mesh& mesh);

  std::vector<MEdge> edges;
  // For each vertex, the indices of the edges that end at it.
  std::vector<std::vector<DWORD>> list;
  int nverts = 0;

  // The edge joining v0 and v1 in either order, or -1.
  int FindEdge(DWORD v0, DWORD v1) const;

 private:
  void AddFace(const Face& face, DWORD fi);
};

// Scratch data computed from a mesh on demand. It reads the mesh and never changes it; the
// mesh must outlive it and stay unchanged while its answers are used.
class MeshTempData {
 public:
  MeshTempData() = default;
  explicit MeshTempData(Mesh* mesh) : mesh_(mesh) {}

  void SetMesh(Mesh* mesh);
  // Built on first use; none without a mesh.
  AdjEdgeList* AdjEList();
  void Invalidate() { edges_.reset(); }

 private:
  Mesh* mesh_ = nullptr;
  std::unique_ptr<AdjEdgeList> edges_;
};
