// Parameter blocks: a declarative description (ParamBlockDesc2) and the blocks made from it
// (IParamBlock2).
//
// A description is written as one table:
//
//   static ParamBlockDesc2 blk({
//       .id = 0, .internalName = "parameters", .localName = 0, .owner = &desc,
//       .flags = P_AUTO_CONSTRUCT | P_AUTO_UI, .refIndex = 0,
//       .rollouts = {{0, 124, 5, 0, 0, nullptr}},
//       .params = {
//           {.id = 0, .internalName = "Count", .type = TYPE_INT, .def = 1, .range = {1, 256},
//            .ui = UISpinner(0, EDITTYPE_INT, 1119, 1120, SPIN_AUTOSCALE)},
//           {.id = 1, .internalName = "Nodes", .type = TYPE_INODE_TAB, .tabSize = 200},
//       }});
//
// Building a description registers it with its owning class descriptor. Stand-in choices:
// values do not animate (a value holds at every time, so GetValue leaves the validity interval
// as it came); ranges and the user-interface spec are kept for the parameter maps and do not
// bind SetValue; node, texture-map and reference-target entries are references of the block,
// numbered in declaration order and slot order (parameters flagged P_OWNERS_REF are the owner's
// references instead and take none of the block's numbers).
#pragma once

#include <windows.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/animatable.h"
#include "host/classid.h"
#include "host/geometry.h"
#include "host/interval.h"

class ClassDesc2;
class INode;
class Texmap;
class IParamMap2;
class IParamBlock2;
class ParamBlockDesc2;
class ParamMap2UserDlgProc;

typedef short ParamID;
typedef short MapID;

// Block flags.
constexpr DWORD P_AUTO_CONSTRUCT = 0x2;
constexpr DWORD P_AUTO_UI = 0x4;
constexpr DWORD P_MULTIMAP = 0x20;

// Parameter flags.
constexpr DWORD P_ANIMATABLE = 0x1;
constexpr DWORD P_OWNERS_REF = 0x200;  // the value is the owner's reference number refno (+ slot)
constexpr DWORD P_VARIABLE_SIZE = 0x1000;

// Parameter types. A table type is its base type | TYPE_TAB.
enum ParamType2 : int {
  TYPE_FLOAT = 0,
  TYPE_INT = 1,
  TYPE_RGBA = 2,
  TYPE_POINT3 = 3,
  TYPE_BOOL = 4,
  TYPE_TEXMAP = 15,
  TYPE_INODE = 17,
  TYPE_REFTARG = 18,
  TYPE_FLOAT_TAB = 0x800,
  TYPE_INT_TAB = 0x801,
  TYPE_RGBA_TAB = 0x802,
  TYPE_POINT3_TAB = 0x803,
  TYPE_BOOL_TAB = 0x804,
  TYPE_TEXMAP_TAB = 0x80F,
  TYPE_INODE_TAB = 0x811,
  TYPE_REFTARG_TAB = 0x812,
};
constexpr int TYPE_TAB = 0x800;
constexpr bool IsParamTable(int type) {
  return (type & TYPE_TAB) != 0;
}
constexpr int ParamBaseType(int type) {
  return type & ~TYPE_TAB;
}

// Kinds of automatic control.
enum ControlType2 : int {
  TYPE_SPINNER = 0,
  TYPE_RADIO = 1,
  TYPE_SINGLECHEKBOX = 2,
  TYPE_COLORSWATCH = 4,
  TYPE_PICKNODEBUTTON = 7,
};
constexpr ControlType2 TYPE_SINGLECHECKBOX = TYPE_SINGLECHEKBOX;

// How a spinner's edit box reads its text; the spinner controls use the same values.
enum EditSpinnerType : int {
  EDITTYPE_INT = 0,
  EDITTYPE_FLOAT = 1,
  EDITTYPE_UNIVERSE = 2,
};

// A spinner scale that follows the value.
constexpr float SPIN_AUTOSCALE = -1.0f;

// A default or a range end as written in a description. Numbers convert to the parameter's
// type (int or float) when a block is made; colours and points fill three or four components.
struct ParamValue {
  enum Kind { kNone, kNumber, kVector };

  ParamValue() = default;
  ParamValue(int v) : kind(kNumber), number(v) {}
  ParamValue(float v) : kind(kNumber), number(v) {}
  ParamValue(double v) : kind(kNumber), number(v) {}
  ParamValue(const Point3& p) : kind(kVector), x(p.x), y(p.y), z(p.z) {}
  ParamValue(const Color& c) : kind(kVector), x(c.r), y(c.g), z(c.b) {}
  ParamValue(const AColor& c) : kind(kVector), x(c.r), y(c.g), z(c.b), w(c.a) {}

  Kind kind = kNone;
  double number = 0.0;
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;
};

// A parameter's range; present only when both ends are given.
struct ParamRange {
  ParamRange() = default;
  ParamRange(ParamValue lo, ParamValue hi) : present(true), low(lo), high(hi) {}

  bool present = false;
  ParamValue low{};
  ParamValue high{};
};

// The automatic control of a parameter: which rollout (map), what kind, and its control IDs
// (spinner: edit, spinner; radio buttons: one per value, in value order; check box, colour
// swatch, pick button: one).
struct ParamUISpec {
  bool present = false;
  MapID mapID = 0;
  ControlType2 type = TYPE_SPINNER;
  EditSpinnerType editType = EDITTYPE_FLOAT;
  std::vector<int> controlIDs{};
  float scale = SPIN_AUTOSCALE;
};

ParamUISpec UISpinner(MapID map, EditSpinnerType edit, int editID, int spinnerID, float scale);
ParamUISpec UIRadio(MapID map, std::initializer_list<int> buttonIDs);
ParamUISpec UICheckBox(MapID map, int buttonID);
ParamUISpec UIColorSwatch(MapID map, int swatchID);
ParamUISpec UIPickNodeButton(MapID map, int buttonID);

// One parameter of a description, fields in the order a table lists them.
struct ParamDef {
  ParamID id = -1;
  const char* internalName = nullptr;
  ParamType2 type = TYPE_FLOAT;
  int tabSize = 0;  // tables: the entries a new block starts with
  DWORD flags = 0;
  int localName = 0;  // string-table id of the name users see; 0 for none
  ParamValue def{};   // none: 0, black, none
  ParamRange range{};
  ParamUISpec ui{};
  int refno = -1;  // P_OWNERS_REF: the owner's reference holding the value (entry 0)
};

// A rollout of the block's automatic user interface.
struct ParamRollout {
  MapID mapID = 0;
  int dialogID = 0;
  int titleStringID = 0;
  DWORD flagMask = 0;
  DWORD rollupFlags = 0;
  ParamMap2UserDlgProc* dlgProc = nullptr;
};

struct ParamBlockSpec {
  BlockID id = 0;
  const char* internalName = nullptr;
  int localName = 0;
  ClassDesc2* owner = nullptr;
  DWORD flags = 0;
  int refIndex = -1;  // P_AUTO_CONSTRUCT: the owner's reference the block goes to
  std::vector<ParamRollout> rollouts{};
  std::vector<ParamDef> params{};
};

// The user's procedure of a rollout, called with the rollout's messages.
class ParamMap2UserDlgProc {
 public:
  virtual ~ParamMap2UserDlgProc() = default;
  virtual INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                          LPARAM lParam) = 0;
  // Called when the rollout goes away; static procedures keep this default.
  virtual void DeleteThis() {}
  virtual void SetThing(ReferenceTarget* /*m*/) {}
  virtual void Update(TimeValue /*t*/) {}
  virtual void Update(TimeValue /*t*/, Interval& /*valid*/, IParamMap2* /*pmap*/) {}
  virtual void SetParamBlock(IParamBlock2* /*pb*/) {}
};

class ParamBlockDesc2 {
 public:
  // Registers with spec.owner. Two parameters with one ID are a fault of the table: reported
  // on stderr, then the process aborts.
  explicit ParamBlockDesc2(ParamBlockSpec spec);
  ParamBlockDesc2(const ParamBlockDesc2&) = delete;
  ParamBlockDesc2& operator=(const ParamBlockDesc2&) = delete;
  // Unregisters from its owner, when the owner still exists.
  ~ParamBlockDesc2();

  BlockID ID() const { return id_; }
  const char* InternalName() const { return internalName_.c_str(); }
  // The name is copied (a string-table text may be known only once the module runs).
  void SetInternalName(const char* name) { internalName_ = name != nullptr ? name : ""; }
  int LocalName() const { return localName_; }
  ClassDesc2* OwnerDesc() const { return owner_; }
  DWORD Flags() const { return flags_; }
  BOOL HasFlag(DWORD f) const { return (flags_ & f) != 0 ? TRUE : FALSE; }
  int RefNo() const { return refIndex_; }

  int NumRollouts() const { return static_cast<int>(rollouts_.size()); }
  const ParamRollout& GetRollout(int i) const { return rollouts_[static_cast<size_t>(i)]; }
  // The rollout of map mapID; none when the block has no such map.
  const ParamRollout* GetRolloutByMap(MapID mapID) const;
  // FALSE when the block has no rollout with that map. An open map of that ID takes the
  // procedure at once and sends it WM_INITDIALOG; when that map is destroyed, the description
  // forgets the procedure if it still names it.
  BOOL SetUserDlgProc(MapID mapID, ParamMap2UserDlgProc* proc);
  BOOL SetUserDlgProc(ParamMap2UserDlgProc* proc = nullptr) { return SetUserDlgProc(0, proc); }
  ParamMap2UserDlgProc* GetUserDlgProc(MapID mapID = 0) const;

  int Count() const { return static_cast<int>(params_.size()); }
  const ParamDef& GetParamDefByIndex(int i) const { return params_[static_cast<size_t>(i)]; }
  // -1 / none for an ID the block does not have.
  int IDtoIndex(ParamID id) const;
  const ParamDef* GetParamDef(ParamID id) const;

  // Every open map of this description shows its block's values again; counted here.
  void InvalidateUI(ParamID id = -1);
  int InvalidateUICount() const { return invalidations_; }

 private:
  friend class ClassDesc2;

  BlockID id_;
  std::string internalName_;
  int localName_;
  ClassDesc2* owner_;
  DWORD flags_;
  int refIndex_;
  std::vector<ParamRollout> rollouts_;
  std::vector<ParamDef> params_;
  int invalidations_ = 0;
};

class IParamBlock2 : public ReferenceTarget {
 public:
  // Every parameter at its default, tables at their sizes. The owner is the maker whose
  // reference the block is; none lets the first maker holding the block be it.
  IParamBlock2(ParamBlockDesc2* desc, ReferenceMaker* owner);
  ~IParamBlock2() override;

  Class_ID ClassID() override { return Class_ID(PARAMETER_BLOCK2_CLASS_ID, 0); }
  SClass_ID SuperClassID() override { return PARAMETER_BLOCK2_CLASS_ID; }
  void GetClassName(TSTR& s) override;

  BlockID ID() const { return desc_->ID(); }
  ParamBlockDesc2* GetDesc() const { return desc_; }
  ReferenceMaker* GetOwner();
  void SetOwner(ReferenceMaker* owner) { owner_ = owner; }

  int NumParams() const { return desc_->Count(); }
  ParamID IndextoID(int i) const;
  int IDtoIndex(ParamID id) const { return desc_->IDtoIndex(id); }
  // The parameter's type; -1 for an ID the block does not have.
  int GetParameterType(ParamID id) const;

  // Entries of a table; 0 for an unknown ID or a parameter that is not a table.
  int Count(ParamID id) const;
  // Resizes a table; new entries take the default, removed references are released. FALSE for
  // an unknown ID, a parameter that is not a table or n < 0.
  BOOL SetCount(ParamID id, int n);

  // The value of id at t (slot tabIndex of a table). FALSE, with v unchanged, for an unknown
  // ID, a slot outside the table or a type that does not hold v's kind. The forms taking a
  // const interval leave it unnarrowed.
  BOOL GetValue(ParamID id, TimeValue t, float& v, Interval& valid, int tabIndex = 0);
  BOOL GetValue(ParamID id, TimeValue t, int& v, Interval& valid, int tabIndex = 0);
  BOOL GetValue(ParamID id, TimeValue t, Point3& v, Interval& valid, int tabIndex = 0);
  BOOL GetValue(ParamID id, TimeValue t, Color& v, Interval& valid, int tabIndex = 0);
  BOOL GetValue(ParamID id, TimeValue t, AColor& v, Interval& valid, int tabIndex = 0);
  BOOL GetValue(ParamID id, TimeValue t, INode*& v, Interval& valid, int tabIndex = 0);
  BOOL GetValue(ParamID id, TimeValue t, Texmap*& v, Interval& valid, int tabIndex = 0);
  BOOL GetValue(ParamID id, TimeValue t, ReferenceTarget*& v, Interval& valid, int tabIndex = 0);
  template <typename T>
  BOOL GetValue(ParamID id, TimeValue t, T& v, const Interval& /*valid*/, int tabIndex = 0) {
    Interval ignored = FOREVER;
    return GetValue(id, t, v, ignored, tabIndex);
  }

  // Stores v in id at t (slot tabIndex). Notifies dependents with REFMSG_CHANGE and records id
  // as the last changed parameter. FALSE when the parameter or slot does not exist, the type
  // does not take v's kind, or the reference is refused (a cycle).
  BOOL SetValue(ParamID id, TimeValue t, float v, int tabIndex = 0);
  BOOL SetValue(ParamID id, TimeValue t, int v, int tabIndex = 0);
  BOOL SetValue(ParamID id, TimeValue t, const Point3& v, int tabIndex = 0);
  BOOL SetValue(ParamID id, TimeValue t, const Color& v, int tabIndex = 0);
  BOOL SetValue(ParamID id, TimeValue t, const AColor& v, int tabIndex = 0);
  BOOL SetValue(ParamID id, TimeValue t, INode* v, int tabIndex = 0);
  BOOL SetValue(ParamID id, TimeValue t, Texmap* v, int tabIndex = 0);
  BOOL SetValue(ParamID id, TimeValue t, ReferenceTarget* v, int tabIndex = 0);
  // Clears a node, texture-map or reference entry.
  BOOL SetValue(ParamID id, TimeValue t, std::nullptr_t, int tabIndex = 0);

  // Shorthands: the value, or 0 / black / none where GetValue fails.
  int GetInt(ParamID id, TimeValue t = 0, int tabIndex = 0);
  float GetFloat(ParamID id, TimeValue t = 0, int tabIndex = 0);
  Point3 GetPoint3(ParamID id, TimeValue t = 0, int tabIndex = 0);
  Color GetColor(ParamID id, TimeValue t = 0, int tabIndex = 0);
  AColor GetAColor(ParamID id, TimeValue t = 0, int tabIndex = 0);
  INode* GetINode(ParamID id, TimeValue t = 0, int tabIndex = 0);
  Texmap* GetTexmap(ParamID id, TimeValue t = 0, int tabIndex = 0);
  ReferenceTarget* GetReferenceTarget(ParamID id, TimeValue t = 0, int tabIndex = 0);

  // The parameter last changed by SetValue (-1 before any) and its slot.
  ParamID LastNotifyParamID() const { return lastNotifyID_; }
  int LastNotifyTabIndex() const { return lastNotifyTab_; }

  int NumRefs() override;
  RefTargetHandle GetReference(int i) override;
  void SetReference(int i, RefTargetHandle rtarg) override;
  RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle hTarget, PartID& partID,
                             RefMessage message) override;

  // A new block with the same values; node entries refer to the same nodes, other references
  // are cloned through remap.
  RefTargetHandle Clone(RemapDir& remap) override;
  // Values and table sizes by parameter ID and type; references are saved by the host. Load
  // skips parameters the description does not have (or has with another type) and reports a
  // damaged chunk as IO_ERROR, leaving the parameters read so far.
  IOResult Save(ISave* isave) override;
  IOResult Load(ILoad* iload) override;

 private:
  struct Entry {
    int i = 0;
    float f = 0.0f;
    float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    ReferenceTarget* ref = nullptr;
  };

  bool Holds(const ParamDef& def) const;
  int FirstRefIndex(int paramIndex);
  bool FindRef(int refIndex, int& paramIndex, int& slot);
  Entry* Find(ParamID id, int tabIndex, const ParamDef*& def, int& paramIndex);
  Entry MakeDefault(const ParamDef& def) const;
  BOOL SetNumber(ParamID id, int tabIndex, bool isFloat, float f, int i);
  BOOL SetVector(ParamID id, int tabIndex, const float* v, int n, int wantBase);
  BOOL SetRef(ParamID id, int tabIndex, ReferenceTarget* v, int wantBase);
  BOOL GetRef(ParamID id, int tabIndex, ReferenceTarget*& v, int wantBase);
  void Changed(ParamID id, int tabIndex);
  IOResult LoadParam(ILoad* iload);

  ParamBlockDesc2* desc_;
  ReferenceMaker* owner_;
  std::vector<std::vector<Entry>> values_;  // one per parameter, in declaration order
  ParamID lastNotifyID_ = -1;
  int lastNotifyTab_ = 0;
};

// A block made from desc for owner (which still has to set it as its reference).
IParamBlock2* CreateParameterBlock2(ParamBlockDesc2* desc, ReferenceMaker* owner);
