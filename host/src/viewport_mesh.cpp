// Drawing and picking meshes and polylines in a graphics window.
#include "host/mesh.h"
#include "host/polyshape.h"
#include "host/viewport.h"

namespace {

// The window takes a pointer to non-const points, so it is given copies.
void Segment(GraphicsWindow* gw, const Point3& a, const Point3& b, int vis) {
  Point3 pts[2] = {a, b};
  gw->segment(pts, vis);
}

// Window picking needs all three corners inside. Otherwise the face's interior counts, or a
// visible edge within epsilon, so a click just outside the face can still pick it. Indices must
// have passed FaceInRange, as verts is read unchecked.
bool FaceHit(GraphicsWindow* gw, const Mesh& mesh, const Face& f, const HitRegion& hr) {
  Point2 s[3];
  for (int k = 0; k < 3; ++k) s[k] = gw->ObjectToScreen(mesh.verts[f.v[k]]);
  if (hr.type == RECT_RGN && !hr.crossing) {
    return HitRegionHolds(hr, s[0]) && HitRegionHolds(hr, s[1]) && HitRegionHolds(hr, s[2]);
  }
  if (HitRegionReachesTriangle(hr, s[0], s[1], s[2])) return true;
  for (int e = 0; e < 3; ++e) {
    if (f.getEdgeVis(e) && HitRegionReachesSegment(hr, s[e], s[(e + 1) % 3], nullptr)) {
      return true;
    }
  }
  return false;
}

// Faces with a bad index are skipped by both render and select; v is unsigned, so one comparison
// covers it.
bool FaceInRange(const Mesh& mesh, const Face& f) {
  for (DWORD v : f.v) {
    if (v >= mesh.verts.size()) return false;
  }
  return true;
}

}  // namespace

void Mesh::render(GraphicsWindow* gw, Material*, RECT* rp, int compFlags, int numMat,
                  InterfaceServer*) {
  gw->RecordRender(GwCall::kMeshRender, compFlags, rp, numMat);
  // The bracket gathers the edges in one recorded batch. An edge shared by two faces is sent once
  // for each face that shows it.
  gw->startSegments();
  for (const Face& f : faces) {
    if (!FaceInRange(*this, f)) continue;
    for (int e = 0; e < 3; ++e) {
      if (f.getEdgeVis(e)) Segment(gw, verts[f.v[e]], verts[f.v[(e + 1) % 3]], 1);
    }
  }
  gw->endSegments();
}

BOOL Mesh::select(GraphicsWindow* gw, Material*, HitRegion* hr, int abortOnHit, int numMat) {
  // A region passed in replaces the window's own for this call without being stored there.
  const HitRegion& region = hr != nullptr ? *hr : gw->getHitRegion();
  BOOL any = FALSE;
  for (const Face& f : faces) {
    if (!FaceInRange(*this, f) || !FaceHit(gw, *this, f, region)) continue;
    any = TRUE;
    if (abortOnHit) break;
  }
  gw->RecordSelect(abortOnHit, numMat, any);
  return any;
}

void PolyShape::Render(GraphicsWindow* gw, Material*, RECT* rp, int compFlags, int numMat) {
  gw->RecordRender(GwCall::kShapeRender, compFlags, rp, numMat);
  gw->startSegments();
  for (const PolyLine& line : lines) {
    int n = static_cast<int>(line.pts.size());
    for (int i = 0; i + 1 < n; ++i) Segment(gw, line.pts[i].p, line.pts[i + 1].p, 1);
    // With two points, the closing segment would only retrace the first one.
    if (line.IsClosed() && n > 2) Segment(gw, line.pts[n - 1].p, line.pts[0].p, 1);
  }
  gw->endSegments();
}
