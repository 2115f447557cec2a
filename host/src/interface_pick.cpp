// The host's viewport, picking nodes in it, and naming new nodes.
#include <set>
#include <string>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/viewport.h"
#include "scene_walk.h"

namespace {

constexpr int kViewportWidth = 640;
constexpr int kViewportHeight = 480;

// The smallest distance logged for node from entry first on; false when none was.
bool SmallestLogged(const ViewExp& vpt, size_t first, INode* node, DWORD& distance) {
  bool found = false;
  const auto& log = vpt.HitLog();
  for (size_t i = first; i < log.size(); ++i) {
    if (log[i].node != node || (found && log[i].distance >= distance)) continue;
    distance = log[i].distance;
    found = true;
  }
  return found;
}

}  // namespace

HWND MakeViewportWindow(int width, int height);

ViewExp* Interface::GetActiveViewExp() {
  if (viewport_ == nullptr) SetViewportSize(kViewportWidth, kViewportHeight);
  return viewport_.get();
}

void Interface::SetViewportSize(int width, int height) {
  HWND hwnd = viewport_ != nullptr ? viewport_->GetHWnd() : nullptr;
  viewport_ = std::make_unique<ViewExp>(width, height);
  if (hwnd == nullptr || !IsWindow(hwnd))
    hwnd = MakeViewportWindow(width, height);
  else
    MoveWindow(hwnd, 400, 0, width, height, FALSE);
  viewport_->SetHWnd(hwnd);
}

INode* Interface::PickNode(HWND hWnd, IPoint2 pt, PickNodeCallback* filter) {
  ViewExp* vpt = GetActiveViewExp();
  INode* closest = nullptr;
  DWORD best = 0;
  ForEachNodeBelow(root_, [&](INode* node) {
    Object* obj = node->EvalWorldState(time_).obj;
    if (obj == nullptr) return;
    const size_t first = vpt->HitLog().size();
    if (obj->HitTest(time_, node, HITTYPE_POINT, 0, 0, &pt, vpt) == 0) return;
    if (filter != nullptr && filter->Filter(node) == FALSE) return;
    DWORD d = 0;
    if (!SmallestLogged(*vpt, first, node, d)) d = 0;
    if (closest == nullptr || d <= best) {
      closest = node;
      best = d;
    }
  });
  (void)hWnd;
  vpt->SetClosestHit(closest);
  return closest;
}

std::string Interface::MakeUniqueNodeName(Object* obj, const std::set<std::string>& reserved) {
  TSTR base;
  if (obj != nullptr) obj->InitNodeName(base);
  std::set<std::string> taken = reserved;
  ForEachNodeBelow(root_, [&](INode* node) { taken.insert(node->GetName()); });
  for (int k = 1;; ++k) {
    std::string name = base.str() + std::to_string(k);
    if (taken.count(name) == 0) return name;
  }
}
