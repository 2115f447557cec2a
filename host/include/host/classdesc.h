// Class descriptors: what a plug-in class tells the host about itself, and how the host makes
// its objects, blocks and rollouts.
#pragma once

#include <windows.h>

#include <vector>

#include "host/animatable.h"
#include "host/classid.h"
#include "host/paramblock.h"

class IAutoMParamDlg;
class IMtlParams;
class IObjParam;
class ParamMap;

class ClassDesc {
 public:
  ClassDesc() = default;
  ClassDesc(const ClassDesc&) = delete;
  ClassDesc& operator=(const ClassDesc&) = delete;
  virtual ~ClassDesc() = default;

  virtual int IsPublic() = 0;
  // A new object of the class; the host takes it as an Animatable (the class's first base).
  virtual void* Create(BOOL loading = FALSE) = 0;
  virtual const TCHAR* ClassName() = 0;
  virtual SClass_ID SuperClassID() = 0;
  virtual Class_ID ClassID() = 0;
  virtual const TCHAR* Category() = 0;
};

// One BeginEditParams or EndEditParams call, as the descriptor received it.
struct EditParamsCall {
  bool begin;  // false: EndEditParams
  IObjParam* ip;
  ReferenceMaker* obj;
  ULONG flags;
  Animatable* other;  // the previous (begin) or next (end) object
};

class ClassDesc2 : public ClassDesc {
 public:
  // Block descriptions still registered forget their owner.
  ~ClassDesc2() override;

  virtual const TCHAR* InternalName() { return nullptr; }
  virtual HINSTANCE HInstance() { return nullptr; }

  // Block descriptions, in the order they registered.
  int NumParamBlockDescs() const { return static_cast<int>(blocks_.size()); }
  ParamBlockDesc2* GetParamBlockDesc(int i) const;
  ParamBlockDesc2* GetParamBlockDescByID(BlockID id) const;
  // Called by a block description being built with this owner.
  void AddParamBlockDesc(ParamBlockDesc2* pbd);

  // Makes each P_AUTO_CONSTRUCT block and sets it as owner's reference at the block's index.
  // A reference the owner refuses is reported on stderr and the block freed.
  virtual void MakeAutoParamBlocks(ReferenceMaker* owner);

  // Recorded. Begin builds the command panel's rollouts: for every block description with
  // P_AUTO_UI, every rollout in declaration order, its dialog from HInstance titled with its
  // string, its map bound to obj's block of that ID. A missing dialog or module instance is
  // reported on stderr and the other rollouts are still built. End sends each rollout it made
  // WM_CLOSE, destroys it, then calls its user procedure's DeleteThis.
  virtual void BeginEditParams(IObjParam* ip, ReferenceMaker* obj, ULONG flags, Animatable* prev);
  virtual void EndEditParams(IObjParam* ip, ReferenceMaker* obj, ULONG flags, Animatable* next);

  // The material editor's rollouts of obj, built as BeginEditParams builds the command panel's
  // in the editor window hwMtlEdit; answers their master dialog (host/mtl_editor.h).
  virtual IAutoMParamDlg* CreateParamDlgs(HWND hwMtlEdit, IMtlParams* imp, ReferenceTarget* obj);

  const std::vector<EditParamsCall>& EditCalls() const { return editCalls_; }
  void ClearEditCalls() { editCalls_.clear(); }
  // The object between BeginEditParams and EndEditParams; none otherwise.
  ReferenceMaker* EditedObject() const { return edited_; }

  // A mouse click at the centre of control controlID of the open rollout of map mapID,
  // through the input simulator. FALSE, and nothing delivered, when nothing is edited, no
  // rollout of that map is open, the dialog has no such control or the control is disabled.
  BOOL PressRolloutButton(MapID mapID, int controlID);

 private:
  friend class ParamBlockDesc2;
  void RemoveParamBlockDesc(ParamBlockDesc2* pbd);
  void OpenRollouts(ReferenceMaker* obj);
  void CloseRollouts();

  std::vector<ParamBlockDesc2*> blocks_;
  std::vector<EditParamsCall> editCalls_;
  ReferenceMaker* edited_ = nullptr;
  IObjParam* editIp_ = nullptr;
  std::vector<ParamMap*> rollouts_;
};

// The host's class registry: every class offered by the loaded modules and by the host itself,
// found by super class and class ID. The host's own classes (the triangle and spline objects)
// are there from the start, under no module.
class ClassRegistry {
 public:
  // FALSE (and nothing added) for none or a class ID and super class already registered.
  BOOL Add(ClassDesc* cd, HINSTANCE module);
  // Forgets one class, or every class of module (the host's own classes stay).
  void Remove(const ClassDesc* cd);
  void RemoveModule(HINSTANCE module);

  ClassDesc* Find(SClass_ID sclass, Class_ID cid) const;
  // Every registered class, host classes first, then by module in load order.
  std::vector<ClassDesc*> Classes() const;
  std::vector<ClassDesc*> ModuleClasses(HINSTANCE module) const;
  // The module that offers cd; none for the host's own classes and unknown ones.
  HINSTANCE ModuleOf(const ClassDesc* cd) const;

  // A new object through the class's Create; none for a class nobody offers.
  Animatable* CreateInstance(SClass_ID sclass, Class_ID cid, BOOL loading = FALSE) const;

 private:
  struct Record {
    ClassDesc* cd;
    HINSTANCE module;
  };
  friend ClassRegistry& GetClassRegistry();
  ClassRegistry();

  std::vector<Record> records_;
};

// The one registry of the process.
ClassRegistry& GetClassRegistry();
