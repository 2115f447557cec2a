// Scene nodes: tree, transforms, references.
#include "host/node.h"

#include <algorithm>

#include "host/interface.h"

INode::INode(Interface* owner, ULONG handle) : owner_(owner), handle_(handle) {
  nodeTM_.IdentityMatrix();
  objOffset_.IdentityMatrix();
  owner_->Register(this);
}

INode::~INode() {
  FreeWorldState();
  // Children outliving their parent move up; the host's DeleteNode has done so already.
  while (!children_.empty()) {
    INode* child = children_.back();
    children_.pop_back();
    child->parent_ = parent_;
    if (parent_ != nullptr) parent_->children_.push_back(child);
  }
  DetachFromParent();
  owner_->Unregister(this);
}

void INode::GetClassName(TSTR& s) {
  s = "Node";
}

INode* INode::GetChildNode(int i) const {
  if (i < 0 || i >= NumberOfChildren()) return nullptr;
  return children_[static_cast<size_t>(i)];
}

void INode::DetachFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void INode::AttachChild(INode* node, int) {
  if (node == nullptr || node == this || node->parent_ == this) return;
  for (INode* up = parent_; up != nullptr; up = up->parent_) {
    if (up == node) return;  // would make node its own descendant
  }
  node->DetachFromParent();
  node->parent_ = this;
  children_.push_back(node);
}

Matrix3 INode::GetNodeTM(TimeValue, Interval*) {
  return nodeTM_;
}

void INode::SetNodeTM(TimeValue, Matrix3& tm) {
  nodeTM_ = tm;
  InvalidateWorldState();
  // A moved node changes what depends on it (a modifier that reads its transform).
  NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
}

Matrix3 INode::GetObjectTM(TimeValue, Interval*) {
  return objOffset_ * nodeTM_;
}

Object* INode::GetObjectRef() {
  return object_;
}

void INode::SetObjectRef(Object* o) {
  ReplaceReference(0, o, TRUE);
}

BOOL INode::AddWSModifier(WSModifier* mod) {
  if (mod == nullptr) return FALSE;
  // The new modifier's slot comes before the map's, which moves up with it.
  wsms_.push_back(nullptr);
  if (ReplaceReference(TexmapRef() - 1, mod, FALSE) != REF_SUCCEED) {
    wsms_.pop_back();
    return FALSE;
  }
  return TRUE;
}

WSModifier* INode::GetWSModifier(int i) const {
  if (i < 0 || i >= NumWSModifiers()) return nullptr;
  return wsms_[static_cast<size_t>(i)];
}

void INode::SetTexmap(Texmap* map) {
  if (map == texmap_) return;
  ShowTexmapInViewport(FALSE);
  ReplaceReference(TexmapRef(), map, TRUE);
}

RefTargetHandle INode::GetReference(int i) {
  if (i == 0) return object_;
  if (i == TexmapRef()) return texmap_;
  return GetWSModifier(i - 1);
}

void INode::SetReference(int i, RefTargetHandle rtarg) {
  // Slots are filled through ReplaceReference with objects, modifiers and texture maps only.
  if (i == 0) {
    object_ = static_cast<Object*>(rtarg);
  } else if (i == TexmapRef()) {
    SetTexmapSlot(static_cast<Texmap*>(rtarg));
    return;
  } else if (i >= 1 && i <= NumWSModifiers()) {
    wsms_[static_cast<size_t>(i - 1)] = static_cast<WSModifier*>(rtarg);
  }
  InvalidateWorldState();
}

// A map still shown when its slot lets go is alive (a map being deleted said so first, and its
// display went off then), so it is told its display is off.
void INode::SetTexmapSlot(Texmap* map) {
  if (texmapShown_) texmap_->ActivateTexDisplay(FALSE);
  texmapShown_ = false;
  texmap_ = map;
}

RefResult INode::NotifyRefChanged(Interval, RefTargetHandle hTarget, PartID& partID,
                                  RefMessage message) {
  if (message == REFMSG_GET_NODE_HANDLE) {
    if (partID != 0) *reinterpret_cast<ULONG*>(partID) = handle_;
    return REF_STOP;
  }
  // The map shades the node; it is no part of the object the pipeline gives.
  if (hTarget != nullptr && hTarget == texmap_) {
    if (message == REFMSG_TARGET_DELETED) texmapShown_ = false;
    return REF_SUCCEED;
  }
  // A modifier starting or ending its edit changes its validity, so the kept state goes too.
  if (message == REFMSG_CHANGE || message == REFMSG_TARGET_DELETED ||
      message == REFMSG_BEGIN_EDIT || message == REFMSG_END_EDIT) {
    InvalidateWorldState();
  }
  return REF_SUCCEED;
}
