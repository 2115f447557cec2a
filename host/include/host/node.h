// Scene nodes: the tree, transforms, the object reference and the world-space pipeline.
//
// The host interface creates and deletes nodes (Interface::CreateObjectNode, DeleteNode); the
// scene owns them, so a node is never deleted because nothing refers to it. Reference slot 0 is
// the object, slots 1.. the world-space modifiers from the bottom of the stack to the top, and the
// last slot the node's texture map.
// Transforms are world transforms: moving a parent does not move its children.
#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

#include "host/animatable.h"
#include "host/geometry.h"
#include "host/interval.h"
#include "host/object.h"
#include "host/shading.h"

class Interface;
class Material;

class INode : public ReferenceTarget {
 public:
  ~INode() override;

  Class_ID ClassID() override { return Class_ID(BASENODE_CLASS_ID, 0); }
  SClass_ID SuperClassID() override { return BASENODE_CLASS_ID; }
  void GetClassName(TSTR& s) override;
  BOOL CanAutoDelete() override { return FALSE; }

  // Unique for the host's life between resets; the root is 0, every other node above it.
  ULONG GetHandle() const { return handle_; }
  const TCHAR* GetName() const { return name_.c_str(); }
  void SetName(const TCHAR* s) { name_ = s != nullptr ? s : ""; }

  // 0x00BBGGRR.
  DWORD GetWireColor() const { return wireColor_; }
  void SetWireColor(DWORD newcol) { wireColor_ = newcol; }

  int Selected() const { return selected_ ? 1 : 0; }
  void SetSelected(BOOL sel) { selected_ = sel != FALSE; }

  // The tree. AttachChild moves node (with its subtree) under this one, after the existing
  // children; a node cannot become its own descendant.
  BOOL IsRootNode() const { return parent_ == nullptr; }
  INode* GetParentNode() const { return parent_; }
  int NumberOfChildren() const { return static_cast<int>(children_.size()); }
  INode* GetChildNode(int i) const;
  void AttachChild(INode* node, int keepTM = 1);

  // Node-to-world and object-to-node (the object offset); the object TM is their product,
  // offset first. Neither is animated, so valid is left as it came.
  Matrix3 GetNodeTM(TimeValue t, Interval* valid = nullptr);
  void SetNodeTM(TimeValue t, Matrix3& tm);
  Matrix3 GetObjOffsetTM() const { return objOffset_; }
  void SetObjOffsetTM(const Matrix3& tm) { objOffset_ = tm; }
  Matrix3 GetObjectTM(TimeValue t, Interval* valid = nullptr);

  // The object, held as reference 0.
  Object* GetObjectRef();
  void SetObjectRef(Object* o);

  // World-space modifiers, applied bottom first. FALSE when the reference is refused.
  BOOL AddWSModifier(WSModifier* mod);
  int NumWSModifiers() const { return static_cast<int>(wsms_.size()); }
  WSModifier* GetWSModifier(int i) const;

  // The object through the world-space modifiers: the object evaluated at t (its ObjectValidity
  // asked), then each modifier applied to a copy of what came before, converted to the
  // modifier's input type; a modifier whose input type the object cannot give is passed over.
  // The result belongs to the node and stays valid until the node changes or is evaluated at a
  // time outside the result's validity. Safe to call from several threads at once.
  ObjectState EvalWorldState(TimeValue time, BOOL evalHidden = TRUE);

  // Viewport materials; none until materials are assigned.
  Material* Mtls() { return nullptr; }
  int NumMtls() { return 0; }

  // ---- The node's texture map (ours) ---------------------------------------------------------
  // The map the node is shaded with, none by default; held as the node's last reference, so
  // nodes may share a map, and it goes with its last holder. Assigning another map (or none)
  // turns the display of the old one off first.
  Texmap* GetTexmap() const { return texmap_; }
  void SetTexmap(Texmap* map);
  // Whether the viewports show the map. Switching tells the map (ActivateTexDisplay), as the
  // material editor's toggle does; without a map the display stays off.
  BOOL TexmapShownInViewport() const { return texmapShown_ ? TRUE : FALSE; }
  void ShowTexmapInViewport(BOOL on) {
    const bool show = on != FALSE && texmap_ != nullptr;
    if (show == texmapShown_) return;
    texmapShown_ = show;
    texmap_->ActivateTexDisplay(show ? TRUE : FALSE);
  }
  int TexmapRef() const { return 1 + NumWSModifiers(); }
  // ---------------------------------------------------------------------------------------------

  int NumRefs() override { return 2 + NumWSModifiers(); }
  RefTargetHandle GetReference(int i) override;
  void SetReference(int i, RefTargetHandle rtarg) override;
  // Writes the handle for REFMSG_GET_NODE_HANDLE (the part ID is the address of a ULONG) and
  // drops the world state on a change.
  RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle hTarget, PartID& partID,
                             RefMessage message) override;

 private:
  friend class Interface;
  INode(Interface* owner, ULONG handle);
  void DetachFromParent();
  void InvalidateWorldState();
  void SetTexmapSlot(Texmap* map);
  void FreeWorldState();
  Object* ApplyWSModifier(TimeValue t, WSModifier* mod, Object* input, bool inputOwned);

  Interface* owner_;
  ULONG handle_;
  std::string name_;
  DWORD wireColor_ = 0x00FFFFFF;
  bool selected_ = false;
  INode* parent_ = nullptr;
  std::vector<INode*> children_;
  Matrix3 nodeTM_;
  Matrix3 objOffset_;
  Object* object_ = nullptr;
  std::vector<WSModifier*> wsms_;
  Texmap* texmap_ = nullptr;
  bool texmapShown_ = false;

  std::recursive_mutex wsMutex_;  // a modifier may notify the node while it runs
  Object* wsResult_ = nullptr;    // owned copy when a modifier ran; none otherwise
  Object* wsObject_ = nullptr;    // what the last evaluation gave
  Interval wsValid_;
  bool wsCurrent_ = false;
};
