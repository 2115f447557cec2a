// Drawing, hit testing and the bounding boxes: the icon square always counts, the mesh when it
// has vertices.
#include "host/node.h"
#include "host/viewport.h"
#include "terrain/land_icon.h"
#include "terrain/land_object.h"

namespace {

constexpr int kHitEpsilon = 4;         // pixels
constexpr int kZoneOutlineColor = 25;  // interface colour of sub-object outlines
constexpr int kSelectionColor = 0;     // interface colour of selected objects

// The packed wire colour holds 0 to 255 per channel and the graphics window takes 0 to 1, so a
// channel of 51 becomes 0.2.
void SetWireColor(GraphicsWindow* gw, DWORD wire) {
  gw->setColor(LINE_COLOR, float(GetRValue(wire)) / 255.0f, float(GetGValue(wire)) / 255.0f,
               float(GetBValue(wire)) / 255.0f);
}

// A null tm leaves the point in object space, which lets the local and world boxes share the same
// code.
void AddPoint(Box3& box, const Point3& p, const Matrix3* tm) {
  box += tm != nullptr ? p * *tm : p;
}

}  // namespace

void LandObject::DrawDummyIcon(GraphicsWindow* gw) {
  ::DrawDummyIcon(gw, dummySize);
}

// The zone outlines are drawn only for a selected node, and before the icon and mesh.
int LandObject::Display(TimeValue t, INode* inode, ViewExp* vpt, int flags) {
  GraphicsWindow* gw = vpt->getGW();
  gw->setTransform(inode->GetObjectTM(t));
  RECT* rect = (flags & USE_DAMAGE_RECT) != 0 ? vpt->GetDamageRect() : nullptr;
  if (inode->Selected()) {
    gw->setColor(LINE_COLOR, GetUIColor(kZoneOutlineColor));
    zoneOutlines.Render(gw, inode->Mtls(), rect, COMP_ALL, inode->NumMtls());
    // The colour is set again because the icon uses whatever line colour is current and would
    // otherwise come out in the outline colour.
    gw->setColor(LINE_COLOR, GetUIColor(kSelectionColor));
  } else {
    SetWireColor(gw, inode->GetWireColor());
  }
  DrawDummyIcon(gw);
  const int comp = (flags & DISP_SHOWSUBOBJECT) != 0 ? COMP_ALL | COMP_OBJSELECTED : COMP_ALL;
  mesh.render(gw, inode->Mtls(), rect, comp, inode->NumMtls(), nullptr);
  return 0;
}

int LandObject::HitTest(TimeValue t, INode* inode, int type, int crossing, int flags, IPoint2* p,
                        ViewExp* vpt) {
  GraphicsWindow* gw = vpt->getGW();
  HitRegion region;
  MakeHitRegion(region, type, crossing, kHitEpsilon, p);
  gw->setHitRegion(&region);
  // The render limits belong to the shared window, so they are kept here and put back before
  // returning. In between, GW_PICK turns drawing into hit testing, and lighting is switched off
  // because it cannot affect a hit.
  const DWORD savedLimits = gw->getRndLimits();
  gw->setRndLimits((savedLimits | GW_PICK) & ~GW_ILLUM);
  // A hit code left by an earlier test would otherwise count as a hit on this icon.
  gw->clearHitCode();
  gw->setTransform(inode->GetObjectTM(t));
  // The icon is tested first; the mesh only when the icon was missed.
  DrawDummyIcon(gw);
  int hit = 0;
  if (gw->checkHitCode()) {
    hit = 1;
    vpt->LogHit(inode, gw->getHitDistance());
  } else {
    hit = mesh.select(gw, gw->getMaterial(), &region, flags & HIT_ABORTONHIT, 1) ? 1 : 0;
  }
  gw->clearHitCode();
  gw->setRndLimits(savedLimits);
  return hit;
}

// Adds all four corners, since under a rotated transform any of them can be the extreme one. With
// a dummy size of 100 and no transform the square spans -100 to 100 in x and y and is flat at z =
// 0.
void LandObject::AddIconSquare(Box3& box, const Matrix3* tm) const {
  const float s = dummySize;
  AddPoint(box, Point3(-s, -s, 0.0f), tm);
  AddPoint(box, Point3(s, -s, 0.0f), tm);
  AddPoint(box, Point3(s, s, 0.0f), tm);
  AddPoint(box, Point3(-s, s, 0.0f), tm);
}

void LandObject::AddMeshBox(Box3& box, const Matrix3* tm) {
  if (mesh.getNumVerts() == 0) return;
  const Box3 meshBox = mesh.getBoundingBox();
  // Transforming the eight corners avoids a pass over the vertices. Under rotation the result can
  // be larger than the tightest box, but it still encloses the mesh.
  for (int i = 0; i < 8; ++i) AddPoint(box, meshBox[i], tm);
}

void LandObject::GetWorldBoundBox(TimeValue t, INode* inode, ViewExp* /*vpt*/, Box3& box) {
  const Matrix3 tm = inode->GetObjectTM(t);
  box.Init();
  AddIconSquare(box, &tm);
  AddMeshBox(box, &tm);
}

void LandObject::GetWorldBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box,
                                  ModContext* /*mc*/) {
  GetWorldBoundBox(t, inode, vpt, box);
}

void LandObject::GetLocalBoundBox(TimeValue /*t*/, INode* /*inode*/, ViewExp* /*vpt*/, Box3& box) {
  box.Init();
  AddIconSquare(box, nullptr);
  AddMeshBox(box, nullptr);
}

void LandObject::GetDeformBBox(TimeValue t, Box3& box, Matrix3* /*tm*/, BOOL /*useSel*/) {
  // Null node and view are fine here because GetLocalBoundBox uses neither.
  GetLocalBoundBox(t, nullptr, nullptr, box);
}
