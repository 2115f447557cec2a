// Editing objects and modifiers in the command panel, creating objects with the mouse, and
// the pick driver behind the viewport's mouse.
#include "host/classdesc.h"
#include "host/create_mouse_callback.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/viewport.h"

void Interface::BeginEditing(Animatable* anim, ULONG flags) {
  ClearPickMode();
  Animatable* previous = edited_;
  if (previous != nullptr) {
    edited_ = nullptr;
    previous->EndEditParams(GetIObjParam(), 0, anim);
  }
  edited_ = anim;
  if (anim != nullptr) anim->BeginEditParams(GetIObjParam(), flags, previous);
}

BOOL Interface::EditObjectOf(INode* node) {
  if (node == nullptr || GetINodeByHandle(node->GetHandle()) != node) return FALSE;
  Object* obj = node->GetObjectRef();
  if (obj == nullptr) return FALSE;
  BeginEditing(obj, 0);
  return TRUE;
}

BOOL Interface::EditModifierOf(INode* node, int k) {
  if (node == nullptr || GetINodeByHandle(node->GetHandle()) != node) return FALSE;
  if (k < 0 || k >= node->NumWSModifiers()) return FALSE;
  BeginEditing(node->GetWSModifier(k), 0);
  return TRUE;
}

void Interface::EndEditing() {
  ClearPickMode();
  Animatable* previous = edited_;
  edited_ = nullptr;
  if (previous != nullptr) previous->EndEditParams(GetIObjParam(), 0, nullptr);
}

INode* Interface::BeginCreation(ClassDesc* cd) {
  AbortCreation();
  EndEditing();
  auto* made = cd != nullptr ? static_cast<Animatable*>(cd->Create()) : nullptr;
  auto* obj = dynamic_cast<Object*>(made);
  if (obj == nullptr && made != nullptr) made->DeleteThis();
  if (obj == nullptr) return nullptr;
  INode* node = CreateObjectNode(obj);
  node->SetName(MakeUniqueNodeName(obj).c_str());
  BeginEditing(obj, BEGIN_EDIT_CREATE);
  creation_ = obj->GetCreateMouseCallBack();
  creating_ = creation_ != nullptr ? node : nullptr;
  creationPoint_ = 0;
  return node;
}

INode* Interface::CreateWithClicks(ClassDesc* cd, const std::vector<IPoint2>& points) {
  INode* node = BeginCreation(cd);
  for (IPoint2 p : points) {
    if (creating_ == nullptr) break;
    ViewportMouseEvent(ViewportMouse::kMove, p);
    if (creating_ != nullptr) ViewportMouseEvent(ViewportMouse::kLeftDown, p);
  }
  if (creating_ != nullptr) {
    AbortCreation();
    return nullptr;
  }
  return GetINodeByHandle(node != nullptr ? node->GetHandle() : 0) == node ? node : nullptr;
}

void Interface::AbortCreation() {
  if (creating_ == nullptr) return;
  INode* node = creating_;
  EndCreation();
  EndEditing();
  DeleteNode(node, FALSE);
}

void Interface::CreationEvent(ViewportMouse event, IPoint2 m) {
  int msg = MOUSE_ABORT;
  if (event == ViewportMouse::kMove) msg = creationPoint_ == 0 ? MOUSE_FREEMOVE : MOUSE_MOVE;
  if (event == ViewportMouse::kLeftDown) msg = MOUSE_POINT;
  Matrix3 tm = creating_->GetNodeTM(time_);
  const int answer = creation_->proc(GetActiveViewExp(), msg, creationPoint_, 0, m, tm);
  if (answer == CREATE_ABORT || msg == MOUSE_ABORT) {
    AbortCreation();
    return;
  }
  creating_->SetNodeTM(time_, tm);
  if (msg == MOUSE_POINT) ++creationPoint_;
  if (answer == CREATE_STOP) EndCreation();
}

void Interface::PickEvent(ViewportMouse event, IPoint2 m) {
  ViewExp* vpt = GetActiveViewExp();
  PickModeCallback* mode = pickMode_;
  IObjParam* ip = GetIObjParam();
  if (event == ViewportMouse::kRightDown) {
    if (mode->RightClick(ip, vpt) != FALSE && pickMode_ == mode) ClearPickMode();
    return;
  }
  const BOOL hit = mode->HitTest(ip, vpt->GetHWnd(), vpt, m, 0);
  if (event == ViewportMouse::kLeftDown && hit != FALSE && mode->Pick(ip, vpt) != FALSE &&
      pickMode_ == mode) {
    ClearPickMode();
  }
}

void Interface::ViewportMouseEvent(ViewportMouse event, IPoint2 m) {
  if (creating_ != nullptr)
    CreationEvent(event, m);
  else if (pickMode_ != nullptr)
    PickEvent(event, m);
}
