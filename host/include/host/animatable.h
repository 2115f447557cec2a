// Animatables, reference makers and reference targets: the host's dependency graph.
//
// Ownership, as this host keeps it:
// - A maker holds targets in numbered slots (its own NumRefs/GetReference/SetReference). Slots
//   are changed only through ReplaceReference, which also keeps the host's record of who depends
//   on whom; SetReference is the maker's storage hook and is never to be called directly on a
//   live graph except to clear a slot in a destructor.
// - ReplaceReference(i, t, delOld): with delOld TRUE the previous target is deleted when no
//   other maker depends on it any more; with FALSE it is left alone and the caller owns it.
// - Destroying a maker (DeleteThis, delete, or DeleteMe) drops every reference it holds, as if
//   each were replaced with delOld TRUE: a target it was the last holder of is deleted with it.
//   Nodes are the exception (CanAutoDelete is FALSE): the scene owns them.
// - Destroying a target tells every holder REFMSG_TARGET_DELETED and then sets the holder's slot
//   to none; nothing keeps a pointer to a deleted target.
// - A reference that would make the graph cyclic (including a self-reference) is refused with
//   REF_FAIL and nothing changes.
#pragma once

#include <windows.h>

#include <vector>

#include "host/chunkio.h"
#include "host/classid.h"
#include "host/cstr.h"
#include "host/interval.h"

class Animatable;
class ReferenceMaker;
class ReferenceTarget;
class RemapDir;
class IParamBlock2;
class IObjParam;
class INode;

typedef ReferenceTarget* RefTargetHandle;
typedef ReferenceMaker* RefMakerHandle;

// A part ID carries either channel bits or, for some messages, the address of a variable.
typedef ULONG_PTR PartID;
typedef ULONG RefMessage;
typedef short BlockID;

enum RefResult {
  REF_FAIL = 0,
  REF_SUCCEED = 1,
  REF_DONTCARE = 2,
  REF_STOP = 3,
};

constexpr PartID PART_ALL = 0x800037FF;
constexpr SClass_ID NOTIFY_ALL = 0xFFFFFFF0;

constexpr RefMessage REFMSG_CHANGE = 0x50;
constexpr RefMessage REFMSG_BEGIN_EDIT = 0x90;
constexpr RefMessage REFMSG_END_EDIT = 0xA0;
constexpr RefMessage REFMSG_TARGET_DELETED = 0x20;
constexpr RefMessage REFMSG_MOD_DISPLAY_ON = 0xF2;
constexpr RefMessage REFMSG_MOD_DISPLAY_OFF = 0xF3;
constexpr RefMessage REFMSG_GET_NODE_HANDLE = 0x220;

// Animatable flags (SetAFlag/ClearAFlag/TestAFlag).
constexpr DWORD A_MOD_BEING_EDITED = 0x40;

class Animatable {
 public:
  Animatable() = default;
  Animatable(const Animatable&) = delete;
  Animatable& operator=(const Animatable&) = delete;
  virtual ~Animatable() = default;

  // Every host-created object is released through this; the default deletes it.
  virtual void DeleteThis() { delete this; }

  virtual Class_ID ClassID() { return Class_ID(0, 0); }
  virtual SClass_ID SuperClassID() { return 0; }
  virtual void GetClassName(TSTR& s) { s = TSTR(); }
  virtual BOOL IsSubClassOf(Class_ID classID) { return classID == ClassID(); }

  virtual int NumSubs() { return 0; }
  virtual Animatable* SubAnim(int /*i*/) { return nullptr; }
  virtual TSTR SubAnimName(int /*i*/) { return TSTR(); }

  virtual int NumParamBlocks() { return 0; }
  virtual IParamBlock2* GetParamBlock(int /*i*/) { return nullptr; }
  virtual IParamBlock2* GetParamBlockByID(BlockID /*id*/) { return nullptr; }

  virtual void BeginEditParams(IObjParam* /*ip*/, ULONG /*flags*/, Animatable* /*prev*/ = nullptr) {
  }
  virtual void EndEditParams(IObjParam* /*ip*/, ULONG /*flags*/, Animatable* /*next*/ = nullptr) {}

  void SetAFlag(DWORD mask) { aflag_ |= mask; }
  void ClearAFlag(DWORD mask) { aflag_ &= ~mask; }
  BOOL TestAFlag(DWORD mask) const { return (aflag_ & mask) != 0 ? TRUE : FALSE; }

 private:
  DWORD aflag_ = 0;
};

class ReferenceMaker : public Animatable {
 public:
  ReferenceMaker() = default;
  ~ReferenceMaker() override;

  virtual int NumRefs() { return 0; }
  virtual RefTargetHandle GetReference(int /*i*/) { return nullptr; }
  // Storage hook for slot i; the host calls it from ReplaceReference and when a target dies.
  virtual void SetReference(int /*i*/, RefTargetHandle /*rtarg*/) {}

  // Makes slot `which` refer to newtarg (or none). REF_FAIL when that would close a cycle or
  // `which` is outside NumRefs; nothing changes then.
  RefResult ReplaceReference(int which, RefTargetHandle newtarg, BOOL delOld = TRUE);
  // Clears slot i, deleting its target when this was its last holder.
  RefResult DeleteReference(int i);

  // Told of every message a target sends down the graph. REF_STOP stops it going further.
  virtual RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle hTarget, PartID& partID,
                                     RefMessage message);

  virtual IOResult Save(ISave* /*isave*/) { return IO_OK; }
  virtual IOResult Load(ILoad* /*iload*/) { return IO_OK; }

  virtual BOOL IsRefTarget() { return FALSE; }

  // Drops every reference this maker holds (targets it was the last holder of are deleted).
  void DeleteAllRefsFromMe();
  // Drops every reference to this object (only targets have any).
  virtual void DeleteAllRefsToMe() {}
  void DeleteAllRefs();

  // Host deletion: drops every reference from and to this object, then DeleteThis.
  void DeleteMe();

  // Whether this maker (through any chain of references) refers to target.
  bool DependsOn(const ReferenceTarget* target) const;

 private:
  friend class ReferenceTarget;
  void DropHeld(ReferenceTarget* target);
  void ReleaseHeld(ReferenceTarget* target, BOOL delOld);

  // One entry per slot holding a target, kept by the host, so that destruction needs no
  // virtual call into a half-destroyed object.
  std::vector<ReferenceTarget*> held_;
};

class ReferenceTarget : public ReferenceMaker {
 public:
  ReferenceTarget() = default;
  ~ReferenceTarget() override;

  BOOL IsRefTarget() override { return TRUE; }

  // Sends message to every dependent whose super class matches sclass (NOTIFY_ALL: all), as
  // changes of hTarget (this when none); with propagate, each dependent passes it on to its own
  // dependents unless it answered REF_STOP.
  RefResult NotifyDependents(Interval changeInt, PartID partID, RefMessage message,
                             SClass_ID sclass = NOTIFY_ALL, BOOL propagate = TRUE,
                             RefTargetHandle hTarget = nullptr);

  // A copy made through remap; the default cannot clone.
  virtual RefTargetHandle Clone(RemapDir& remap);
  // The host's common clone work: records from -> to in remap.
  virtual void BaseClone(ReferenceTarget* from, ReferenceTarget* to, RemapDir& remap);

  // The makers holding this target, one entry per slot.
  const std::vector<ReferenceMaker*>& Dependents() const { return dependents_; }
  BOOL HasDependents() const { return dependents_.empty() ? FALSE : TRUE; }

  void DeleteAllRefsToMe() override;

  // Whether a target left without holders is deleted with its last holder.
  virtual BOOL CanAutoDelete() { return TRUE; }

 private:
  friend class ReferenceMaker;
  void AddDependent(ReferenceMaker* maker);
  void RemoveDependent(ReferenceMaker* maker);

  std::vector<ReferenceMaker*> dependents_;
};

// Maps originals to their copies during one clone, so a target shared by several makers is
// copied once.
class RemapDir {
 public:
  RemapDir() = default;
  RemapDir(const RemapDir&) = delete;
  RemapDir& operator=(const RemapDir&) = delete;
  virtual ~RemapDir() = default;

  // The copy of oldTarg: the one already made in this clone, or a new Clone.
  virtual RefTargetHandle CloneRef(RefTargetHandle oldTarg);
  virtual RefTargetHandle FindMapping(RefTargetHandle from);
  virtual void AddEntry(RefTargetHandle hfrom, RefTargetHandle hto);

 private:
  std::vector<std::pair<RefTargetHandle, RefTargetHandle>> map_;
};
