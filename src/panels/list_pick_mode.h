// The pick modes that "Add" starts: the viewport offers only nodes the list can take, and each
// click adds one until a right click ends the mode.
#pragma once

#include "host/custcont.h"
#include "host/interface.h"
#include "host/viewport.h"
#include "panels/compact_list_box_view.h"
#include "panels/list_box_view.h"

class INode;

// Whether node's object, evaluated at time 0 (hidden nodes too), converts to a spline shape.
BOOL IsSplineShapeNode(INode* node);
// The same for a triangle mesh object.
BOOL IsMeshNode(INode* node);

template <typename List, BOOL (*Accepts)(INode*)>
class ListPickMode : public PickModeCallback, public PickNodeCallback {
 public:
  BOOL HitTest(IObjParam* ip, HWND hWnd, ViewExp* /*vpt*/, IPoint2 m, int /*flags*/) override {
    if (ip == nullptr) return FALSE;
    return Accepts(ip->PickNode(hWnd, m, this));
  }
  // False keeps the mode on for further picks.
  BOOL Pick(IObjParam* /*ip*/, ViewExp* vpt) override {
    if (list != nullptr && vpt != nullptr) list->AddNode(vpt->GetClosestHit());
    return FALSE;
  }
  BOOL RightClick(IObjParam* /*ip*/, ViewExp* /*vpt*/) override { return TRUE; }
  void EnterMode(IObjParam* /*ip*/) override {
    if (list != nullptr) list->InvalidateList();
    if (addButton != nullptr) addButton->SetCheck(TRUE);
    if (list != nullptr) list->EnableList(false);
  }
  void ExitMode(IObjParam* /*ip*/) override {
    if (addButton != nullptr) addButton->SetCheck(FALSE);
    if (list != nullptr) list->EnableList(true);
  }
  PickNodeCallback* GetFilter() override { return this; }
  BOOL Filter(INode* node) override { return Accepts(node); }

  // Filled by "Add" before the mode starts; the rollout takes its button back when it closes.
  void Start(List* to, ICustButton* button) {
    list = to;
    addButton = button;
    GetCOREInterface()->SetPickMode(this);
  }
  void ForgetButton(ICustButton* button) {
    if (button != nullptr && addButton == button) addButton = nullptr;
  }

  List* list = nullptr;              // not owned
  ICustButton* addButton = nullptr;  // not owned
};

class PickSplineObjectNode : public ListPickMode<CompactListBoxView, IsSplineShapeNode> {};
class PickPlatformObjectNode : public ListPickMode<ListBoxView, IsMeshNode> {};
class PickInsertObjectNode : public ListPickMode<ListBoxView, IsSplineShapeNode> {};
class PickUVWMapObjectNode : public ListPickMode<ListBoxView, IsSplineShapeNode> {};

PickSplineObjectNode* GetPickSplineObjectNode();
PickPlatformObjectNode* GetPickPlatformObjectNode();
PickInsertObjectNode* GetPickInsertObjectNode();
PickUVWMapObjectNode* GetPickUVWMapObjectNode();
