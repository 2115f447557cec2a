// Advancing-front mesher: grows the builder's triangle mesh outward from the centre of the
// plan square, always growing the open vertex nearest the centre, one lattice step of the
// sizing field at a time.
#pragma once

#include <cstdint>

#include "builder/builder_array.h"
#include "host/geometry.h"

class SurfaceBuilder;

constexpr int kMaxIncidentTriangles = 17;
constexpr int32_t kFrontStartCapacity = 100;

struct FrontVertex {
  Point2 position;  // builder frame: world plan coordinates
  int32_t incident[kMaxIncidentTriangles];
  int32_t incidentCount;
  bool open;
  float distance;  // plan distance from the mesher centre
};

// Counter-clockwise in the plan when made; id is a 1-based material id.
struct FrontTriangle {
  int32_t i0;
  int32_t i1;
  int32_t i2;
  int32_t id;
};

// Each array's size is its capacity.
struct MeshFront {
  int32_t vertexCount = 0;
  BuilderArray<FrontVertex> vertices;
  int32_t triangleCount = 0;
  BuilderArray<FrontTriangle> triangles;
  int32_t firstOpen = 0;  // every vertex below it is closed
  float radius = 0.0f;    // distance from the centre of the vertex chosen last
  // An array could not grow: the growth stops and the generation is abandoned.
  bool failed = false;
};

// The start hexagon around the square's centre. False when an array cannot be allocated.
bool InitMeshFront(SurfaceBuilder& builder);
// Chooses and grows one vertex; false once the growth is over (or an array could not grow).
bool AdvanceMeshFront(SurfaceBuilder& builder);
// Fills the open sector of v; false when v lies outside the square or cannot be grown.
bool GrowFrontVertex(SurfaceBuilder& builder, int32_t v);
// One pass of the neighbour vote over the triangles' material ids, in place.
void VoteTriangleIds(SurfaceBuilder& builder);

// -1 when the vertex array cannot grow.
int32_t AddFrontVertex(SurfaceBuilder& builder, Point2 p);
// False when the triangle array cannot grow.
bool AddFrontTriangle(SurfaceBuilder& builder, int32_t a, int32_t b, int32_t c, int32_t id);
// Beyond kMaxIncidentTriangles the triangle is not recorded.
void AddIncidentTriangle(FrontVertex& vertex, int32_t t);

// Neighbours of v in t's cyclic order i0 -> i1 -> i2; -1 when v is not in t.
int32_t PrevVertex(const FrontTriangle& t, int32_t v);
int32_t NextVertex(const FrontTriangle& t, int32_t v);
// The first of i0, i1, i2 equal to old becomes new.
void ReplaceVertex(FrontTriangle& t, int32_t old, int32_t replacement);

// The ends of v's open sector: a, where it starts counter-clockwise, and b, where it ends.
bool FindOpenGap(const SurfaceBuilder& builder, int32_t v, int32_t& a, int32_t& b);
// Joins w into u at their midpoint; w is closed.
void MergeFrontVertices(SurfaceBuilder& builder, int32_t u, int32_t w);
// Id of the triangle across the edge from u to w; 0 when there is none.
int32_t NeighbourTriangleId(const SurfaceBuilder& builder, int32_t u, int32_t w);
