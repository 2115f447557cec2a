// Hit testing the host's own spline and triangle objects against the mouse.
#include <algorithm>

#include "host/node.h"
#include "host/object.h"
#include "host/viewport.h"

namespace {

constexpr int kHitEpsilon = 4;  // pixels

// Puts the graphics window into pick mode for one object and restores it afterwards.
class PickScope {
 public:
  PickScope(GraphicsWindow* gw, int type, int crossing, IPoint2* p, const Matrix3& tm)
      : gw_(gw), saved_(gw->getRndLimits()) {
    MakeHitRegion(region_, type, crossing, kHitEpsilon, p);
    gw_->setHitRegion(&region_);
    gw_->setRndLimits((saved_ | GW_PICK) & ~GW_ILLUM);
    gw_->clearHitCode();
    gw_->setTransform(tm);
  }
  PickScope(const PickScope&) = delete;
  PickScope& operator=(const PickScope&) = delete;
  ~PickScope() {
    gw_->clearHitCode();
    gw_->setRndLimits(saved_);
  }
  const HitRegion& Region() const { return region_; }

 private:
  GraphicsWindow* gw_;
  DWORD saved_;
  HitRegion region_;
};

bool FaceInsideHit(GraphicsWindow* gw, const Mesh& mesh, const HitRegion& region) {
  const auto n = static_cast<DWORD>(mesh.verts.size());
  return std::any_of(mesh.faces.begin(), mesh.faces.end(), [&](const Face& f) {
    if (f.v[0] >= n || f.v[1] >= n || f.v[2] >= n) return false;
    return HitRegionReachesTriangle(region, gw->ObjectToScreen(mesh.verts[f.v[0]]),
                                    gw->ObjectToScreen(mesh.verts[f.v[1]]),
                                    gw->ObjectToScreen(mesh.verts[f.v[2]]));
  });
}

}  // namespace

int SplineShape::HitTest(TimeValue t, INode* inode, int type, int crossing, int /*flags*/,
                         IPoint2* p, ViewExp* vpt) {
  GraphicsWindow* gw = vpt->getGW();
  PickScope scope(gw, type, crossing, p, inode->GetObjectTM(t));
  shape.Render(gw, gw->getMaterial(), nullptr, COMP_ALL, 1);
  if (!gw->checkHitCode()) return 0;
  vpt->LogHit(inode, gw->getHitDistance());
  return 1;
}

int TriObject::HitTest(TimeValue t, INode* inode, int type, int crossing, int /*flags*/, IPoint2* p,
                       ViewExp* vpt) {
  GraphicsWindow* gw = vpt->getGW();
  PickScope scope(gw, type, crossing, p, inode->GetObjectTM(t));
  if ((type != HITTYPE_BOX || crossing) && FaceInsideHit(gw, mesh, scope.Region())) {
    vpt->LogHit(inode, 0);
    return 1;
  }
  mesh.render(gw, gw->getMaterial(), nullptr, COMP_ALL, 1);
  if (!gw->checkHitCode()) return 0;
  vpt->LogHit(inode, gw->getHitDistance());
  return 1;
}
