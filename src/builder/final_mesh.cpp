#include "builder/final_mesh.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "builder/height_grid.h"
#include "builder/insert_outline.h"
#include "builder/surface_builder.h"
#include "builder/triangle_adapter.h"
#include "host/mesh.h"
#include "host/meshadj.h"
#include "host/mnmesh.h"
#include "numerics/numerics.h"

namespace {

void FinishMesh(Mesh& mesh) {
  mesh.InvalidateTopologyCache();
  mesh.InvalidateGeomCache();
  mesh.buildBoundingBox();
}

int64_t OutlineSegments(const InsertOutline& outline) {
  if (outline.count <= 0) return 0;
  return outline.closed ? outline.count : outline.count - 1;
}

struct OpenEdge {
  int v0;
  int v1;
};

// Edges with a face on one side only, in the order of the mesh's adjacent-edge list.
std::vector<OpenEdge> OpenEdges(Mesh& mesh) {
  std::vector<OpenEdge> open;
  MeshTempData temp(&mesh);
  const AdjEdgeList* adjacency = temp.AdjEList();
  if (adjacency == nullptr) return open;
  for (const MEdge& e : adjacency->edges)
    if (e.f[0] == UNDEFINED || e.f[1] == UNDEFINED)
      open.push_back({static_cast<int>(e.v[0]), static_cast<int>(e.v[1])});
  return open;
}

// The Triangle input: arrays from the builder's allocator, freed with it.
struct TriangleArrays {
  ~TriangleArrays() {
    FreeBuilderArray(points);
    FreeBuilderArray(segments);
    FreeBuilderArray(markers);
  }

  double* points = nullptr;
  int* segments = nullptr;
  int* markers = nullptr;
  int64_t pointCount = 0;
  int64_t segmentCount = 0;
};

bool AllocateInput(TriangleArrays& in, int64_t points, int64_t segments) {
  in.pointCount = points;
  in.segmentCount = segments;
  in.points = AllocateBuilderArrayOf<double>(2 * points);
  if (in.points == nullptr) return false;
  if (segments == 0) return true;
  in.segments = AllocateBuilderArrayOf<int>(2 * segments);
  in.markers = AllocateBuilderArrayOf<int>(segments);
  return in.segments != nullptr && in.markers != nullptr;
}

// Triangle's input: mesher vertices, then outline points; outline segments, then the open
// edges.
void FillInput(const SurfaceBuilder& builder, const std::vector<OpenEdge>& open,
               TriangleArrays& in) {
  int64_t p = 0;
  for (int i = 0; i < builder.front.vertexCount; ++i, ++p) {
    in.points[2 * p] = builder.front.vertices[i].position.x;
    in.points[2 * p + 1] = builder.front.vertices[i].position.y;
  }
  int64_t s = 0;
  for (const InsertOutline& outline : builder.insertOutlines) {
    const int64_t base = p;
    for (int i = 0; i < outline.count; ++i, ++p) {
      in.points[2 * p] = outline.points[static_cast<size_t>(i)].x;
      in.points[2 * p + 1] = outline.points[static_cast<size_t>(i)].y;
    }
    const int64_t pieces = OutlineSegments(outline);
    for (int64_t i = 0; i < pieces; ++i, ++s) {
      in.segments[2 * s] = static_cast<int>(base + i);
      in.segments[2 * s + 1] = static_cast<int>(base + (i + 1) % outline.count);
      in.markers[s] = outline.split ? 1 : 0;
    }
  }
  for (const OpenEdge& e : open) {
    in.segments[2 * s] = e.v0;
    in.segments[2 * s + 1] = e.v1;
    in.markers[s] = 0;
    ++s;
  }
}

// Every output point lifted onto the height grid, in object space.
bool LiftPoints(const SurfaceBuilder& builder, const TriangleOutput& out, const Matrix3& inverse,
                MNMesh& poly) {
  poly.setNumVerts(out.PointCount());
  for (int i = 0; i < out.PointCount(); ++i) {
    const Point2 plan(static_cast<float>(out.Points()[2 * i]),
                      static_cast<float>(out.Points()[2 * i + 1]));
    const Point3 p = GridPointAt(builder, plan) * inverse;
    if (!Finite(p)) return false;
    poly.V(i)->p = p;
  }
  return true;
}

// A face's id and deletion from the outlines in list order; only closed outlines with points
// and an acting type count.
void ClassifyFace(const SurfaceBuilder& builder, const Point2& centre, MNFace& face) {
  for (const InsertOutline& outline : builder.insertOutlines) {
    if (!outline.closed || outline.count <= 0) continue;
    const InsertType type = outline.type;
    if (type != InsertType::SetId && type != InsertType::Hole && type != InsertType::Region)
      continue;
    const bool inside = PointInPolygon(centre, outline.points.data(), outline.count) != 0;
    if (type == InsertType::SetId && inside) face.material = static_cast<MtlID>(outline.id - 1);
    if (type == InsertType::Hole && inside) face.SetFlag(MN_SEL);
    if (type == InsertType::Region && !inside) face.SetFlag(MN_SEL);
  }
}

// One polygon face per output triangle, smoothing group 1, classified at its centre in world
// space.
void MakeFaces(const SurfaceBuilder& builder, const TriangleOutput& out, const Matrix3& tm,
               MNMesh& poly) {
  poly.setNumFaces(out.TriangleCount());
  for (int t = 0; t < out.TriangleCount(); ++t) {
    const int* corners = out.Triangles() + 3 * t;
    MNFace& face = *poly.F(t);
    face.MakePoly(3, corners);
    face.smGroup = 1;
    const Point3 sum = poly.V(corners[0])->p + poly.V(corners[1])->p + poly.V(corners[2])->p;
    const Point3 c = (sum / 3.0f) * tm;
    ClassifyFace(builder, Point2(c.x, c.y), face);
  }
}

// The edges along marked output segments, found in either direction, flagged for splitting.
void MarkSplitEdges(const TriangleOutput& out, MNMesh& poly) {
  if (out.SegmentMarkers() == nullptr || out.SegmentCount() <= 0) return;
  for (int s = 0; s < out.SegmentCount(); ++s) {
    if (out.SegmentMarkers()[s] == 0) continue;
    const int e = poly.FindEdgeFromVertToVert(out.Segments()[2 * s], out.Segments()[2 * s + 1]);
    if (e == -1) continue;
    MNEdge& edge = *poly.E(e);
    edge.SetFlag(MN_SEL);
    poly.V(edge.v1)->SetFlag(MN_SEL);
    poly.V(edge.v2)->SetFlag(MN_SEL);
  }
}

}  // namespace

bool FrontToMesh(const SurfaceBuilder& builder, Mesh& mesh, Matrix3 tm) {
  const Matrix3 inverse = Inverse(tm);
  const MeshFront& front = builder.front;
  mesh.FreeAll();
  if (!mesh.setNumVerts(front.vertexCount, FALSE, TRUE)) return false;
  for (int i = 0; i < front.vertexCount; ++i) {
    const Point3 p = GridPointAt(builder, front.vertices[i].position) * inverse;
    if (!Finite(p)) return false;
    mesh.setVert(i, p);
  }
  if (!mesh.setNumFaces(front.triangleCount, FALSE, TRUE)) return false;
  for (int i = 0; i < front.triangleCount; ++i) {
    const FrontTriangle& t = front.triangles[i];
    Face& face = mesh.faces[static_cast<size_t>(i)];
    face.setVerts(t.i0, t.i1, t.i2);
    face.setSmGroup(1);
    face.setEdgeVisFlags(EDGE_VIS, EDGE_VIS, EDGE_VIS);
    face.setMatID(static_cast<MtlID>(t.id - 1));
  }
  FinishMesh(mesh);
  return true;
}

bool BuildFinalMesh(SurfaceBuilder& builder, Mesh& mesh, Matrix3 tm) {
  // The mesher's triangles as they stand; with no outline they are the result.
  if (!FrontToMesh(builder, mesh, tm)) return false;
  int64_t outlinePoints = 0, outlineSegments = 0;
  for (const InsertOutline& outline : builder.insertOutlines) {
    outlinePoints += outline.count;
    outlineSegments += OutlineSegments(outline);
  }
  if (outlinePoints == 0) return true;

  // The mesh's open edges and the outlines, triangulated again as constraints.
  const std::vector<OpenEdge> open = OpenEdges(mesh);
  TriangleArrays in;
  const int64_t pointCount = builder.front.vertexCount + outlinePoints;
  const int64_t segmentCount = outlineSegments + static_cast<int64_t>(open.size());
  if (!AllocateInput(in, pointCount, segmentCount)) return false;
  FillInput(builder, open, in);
  TriangleOutput out;
  const TriangleInput view{in.points, in.pointCount, in.segments, in.markers, in.segmentCount};
  if (!TriangulateQuality(view, out)) return false;

  // Lifted, classified, holes deleted and split edges split.
  MNMesh poly;
  if (!LiftPoints(builder, out, Inverse(tm), poly)) return false;
  MakeFaces(builder, out, tm, poly);
  // The edge lists exist only once filled in; without them no split edge is ever found.
  poly.FillInMesh();
  MarkSplitEdges(out, poly);
  poly.DeleteFlaggedFaces(MN_SEL, 0);
  poly.SplitFlaggedEdges(MN_SEL);

  // Back to a triangle mesh (the arrays are freed with in and out).
  mesh.Init();
  poly.OutToTri(mesh);
  FinishMesh(mesh);
  return true;
}
