// Drawing a whole scene into a viewport, as the host's viewport redraw does.
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/renderer.h"
#include "host/viewport.h"
#include "scene_walk.h"

namespace {

Point3 WireColor(INode* node) {
  if (node->Selected()) return GetUIColor(0);
  DWORD c = node->GetWireColor();
  return Point3(static_cast<float>(c & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
                static_cast<float>((c >> 16) & 0xFF) / 255.0f);
}

// The host's own objects have no Display of their own: their wires are drawn here.
void DrawHostWires(TimeValue t, INode* node, Object* obj, GraphicsWindow* gw) {
  auto* shape = dynamic_cast<SplineShape*>(obj);
  auto* tri = dynamic_cast<TriObject*>(obj);
  if (shape == nullptr && tri == nullptr) return;
  gw->setTransform(node->GetObjectTM(t));
  gw->setColor(LINE_COLOR, WireColor(node));
  if (shape != nullptr)
    shape->shape.Render(gw, node->Mtls(), nullptr, COMP_ALL, node->NumMtls());
  else
    tri->mesh.render(gw, node->Mtls(), nullptr, COMP_ALL, node->NumMtls());
}

// The viewport's texture of the node's map, when its display is on; never while a render
// shades with the map, whose Update would empty what the render threads read.
void AskMapTexture(TimeValue t, INode* node, ViewExp& vpt) {
  Texmap* map = node->GetTexmap();
  if (map == nullptr || !node->TexmapShownInViewport() || !map->SupportTexDisplay()) return;
  DWORD_PTR handle = 0;
  auto ask = [&] { handle = map->GetActiveTexHandle(t, vpt.GetTexHandleMaker()); };
  if (OutsideRenderWith(map, ask)) vpt.AddTexture(ViewTexture{node, map, handle});
}

}  // namespace

Box3 SceneWorldBox(Interface& ip, TimeValue t, ViewExp& vpt) {
  Box3 all;
  ForEachNodeBelow(ip.GetRootNode(), [&](INode* node) {
    Object* obj = node->EvalWorldState(t).obj;
    if (obj == nullptr) return;
    Box3 box;
    obj->GetWorldBoundBox(t, node, &vpt, box);
    if (!box.IsEmpty()) all += box;
  });
  return all;
}

void DrawScene(Interface& ip, ViewExp& vpt, int flags) {
  TimeValue t = ip.GetTime();
  vpt.ClearTextures();
  ForEachNodeBelow(ip.GetRootNode(), [&](INode* node) {
    Object* obj = node->EvalWorldState(t).obj;
    if (obj == nullptr) return;
    obj->Display(t, node, &vpt, flags);
    DrawHostWires(t, node, obj, vpt.getGW());
    AskMapTexture(t, node, vpt);
  });
}

void FrameAndDrawScene(Interface& ip, ViewExp& vpt, double margin, Rgb background) {
  vpt.FrameBox(SceneWorldBox(ip, ip.GetTime(), vpt), margin);
  vpt.Clear(background);
  DrawScene(ip, vpt, 0);
}
