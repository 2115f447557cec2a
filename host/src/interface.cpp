// The host interface: scene, time, pick modes, redraws and the single instance.
#include "host/interface.h"

#include <stdexcept>

#include "host/custcont.h"
#include "host/node.h"
#include "host/viewport.h"

Interface::Interface() {
  root_ = new INode(this, 0);
  RegisterCustomControlClasses();
}

// Reset runs while root_ is still set, because it walks the root's children.
Interface::~Interface() {
  Reset();
  INode* root = root_;
  root_ = nullptr;
  root->DeleteMe();
}

void Interface::Register(INode* node) {
  if (!nodes_.emplace(node->GetHandle(), node).second) {
    throw std::logic_error("host: node handle registered twice");
  }
}

void Interface::Unregister(INode* node) {
  auto it = nodes_.find(node->GetHandle());
  // The pointer comparison protects the entry of another node that holds the same handle.
  if (it != nodes_.end() && it->second == node) nodes_.erase(it);
}

INode* Interface::GetINodeByHandle(ULONG handle) {
  auto it = nodes_.find(handle);
  return it != nodes_.end() ? it->second : nullptr;
}

INode* Interface::CreateObjectNode(Object* obj) {
  // The counter is unsigned and wraps to 0 after the largest handle. 0 is the root's handle, so
  // creation stops there.
  if (nextHandle_ == 0) throw std::overflow_error("host: node handles exhausted");
  INode* node = new INode(this, nextHandle_++);
  root_->AttachChild(node);
  if (obj != nullptr) node->SetObjectRef(obj);
  return node;
}

int Interface::DeleteNode(INode* node, BOOL redraw, BOOL) {
  if (node == nullptr || node == root_ || GetINodeByHandle(node->GetHandle()) != node) return 0;
  // Children move up to this parent before the node goes, so only the node itself is deleted. The
  // loop ends because each attach takes a child away from the node.
  INode* parent = node->GetParentNode();
  while (node->NumberOfChildren() > 0) parent->AttachChild(node->GetChildNode(0));
  node->DeleteMe();
  if (redraw != FALSE) RedrawViews(time_);
  return 1;
}

void Interface::DeleteSubtree(INode* node) {
  while (node->NumberOfChildren() > 0)
    DeleteSubtree(node->GetChildNode(node->NumberOfChildren() - 1));
  node->DeleteMe();
}

void Interface::SetTime(TimeValue t, BOOL redraw) {
  time_ = t;
  if (redraw != FALSE) RedrawViews(t);
}

void Interface::SetPickMode(PickModeCallback* mode) {
  if (pickMode_ != nullptr) ClearPickMode();
  // The old mode has exited by now, and the new one is stored before EnterMode runs, so it is
  // already current inside that call.
  pickMode_ = mode;
  if (mode != nullptr) mode->EnterMode(GetIObjParam());
}

void Interface::ClearPickMode() {
  PickModeCallback* mode = pickMode_;
  // Cleared before ExitMode, so a nested ClearPickMode finds no mode and cannot exit the same one
  // twice.
  pickMode_ = nullptr;
  if (mode != nullptr) mode->ExitMode(GetIObjParam());
}

void Interface::RedrawViews(TimeValue t, DWORD vpFlags, ReferenceTarget*) {
  ++redraws_;
  lastRedrawTime_ = t;
  lastRedrawFlags_ = vpFlags;
}

void Interface::Reset() {
  EndCreation();
  EndEditing();
  while (root_->NumberOfChildren() > 0) {
    DeleteSubtree(root_->GetChildNode(root_->NumberOfChildren() - 1));
  }
  root_->SetName("");
  root_->SetSelected(FALSE);
  nextHandle_ = 1;
  time_ = 0;
  redraws_ = 0;
  lastRedrawTime_ = 0;
  lastRedrawFlags_ = 0;
  if (viewport_ != nullptr) {
    viewport_->SetClosestHit(nullptr);
    viewport_->ClearSnapPreviews();
    viewport_->ClearHitLog();
  }
  std::lock_guard<std::mutex> lock(progressMutex_);
  progress_.clear();
  barTitle_.clear();
  barShown_ = false;
  cancel_ = FALSE;
  polls_ = 0;
  cancelAtPoll_ = 0;
}

namespace {

IObjParam& TheInterface() {
  static IObjParam instance;
  return instance;
}

}  // namespace

Interface* GetCOREInterface() {
  return &TheInterface();
}

IObjParam* GetIObjParam() {
  return &TheInterface();
}

void ResetHost() {
  TheInterface().Reset();
}
