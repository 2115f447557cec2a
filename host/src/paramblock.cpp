/*
 * Stores the values of one parameter block as a list of entries per parameter, in the order of the
 * description, which supplies types, flags and defaults. Typed getters and setters find the entry
 * by ID and table index and refuse a type mismatch instead of converting. A reference sits in the
 * entry or, with P_OWNERS_REF, with the owner; those in entries are numbered straight through the
 * block, so resizing a table shifts the numbers after it. Value setters notify the dependents on
 * success. Save and Load carry the numbers and vectors, while references travel through the host's
 * reference calls.
 */
#include "host/paramblock.h"

#include <algorithm>
#include <cstdint>

#include "host/node.h"
#include "host/shading.h"

namespace {

// Groups the parameter types by the way an entry stores them. Two types can share a kind, as
// TYPE_POINT3 and TYPE_RGBA do, so code that must tell them apart compares the base type instead.
enum class Kind { kInt, kFloat, kVector, kRef, kNone };

Kind KindOf(int type) {
  switch (ParamBaseType(type)) {
    case TYPE_INT:
    case TYPE_BOOL:
      return Kind::kInt;
    case TYPE_FLOAT:
      return Kind::kFloat;
    case TYPE_RGBA:
    case TYPE_POINT3:
      return Kind::kVector;
    case TYPE_INODE:
    case TYPE_TEXMAP:
    case TYPE_REFTARG:
      return Kind::kRef;
    default:
      return Kind::kNone;
  }
}

// Chunk of one parameter: i16 ID, i32 type, i32 count, then count entries (i32, f32, four f32,
// or for references one byte, since the host saves references itself).
constexpr USHORT kParamChunk = 0x0100;

// Must agree with what Save writes per entry, because LoadParam checks the count with it: three
// vectors need 48 bytes, three references 3.
ULONG EntrySize(Kind k) {
  switch (k) {
    case Kind::kInt:
    case Kind::kFloat:
      return 4;
    case Kind::kVector:
      return 16;
    default:
      return 1;
  }
}

// Writes the raw bytes of T, so callers cast to a fixed-width type first to keep the file layout
// independent of the in-memory types. For a vector entry T is the whole array, 16 bytes.
template <typename T>
IOResult WriteValue(ISave* isave, const T& v) {
  return WriteExact(isave, &v, sizeof(T));
}

template <typename T>
IOResult ReadValue(ILoad* iload, T& v) {
  return ReadExact(iload, &v, sizeof(T));
}

}  // namespace

IParamBlock2* CreateParameterBlock2(ParamBlockDesc2* desc, ReferenceMaker* owner) {
  // The constructor reads the description at once, so a null one has to be stopped here.
  return desc != nullptr ? new IParamBlock2(desc, owner) : nullptr;
}

IParamBlock2::IParamBlock2(ParamBlockDesc2* desc, ReferenceMaker* owner)
    : desc_(desc), owner_(owner) {
  values_.resize(static_cast<size_t>(desc_->Count()));
  for (int i = 0; i < desc_->Count(); ++i) {
    const ParamDef& def = desc_->GetParamDefByIndex(i);
    // A plain parameter has exactly one entry. A table starts with tabSize entries, and a negative
    // size counts as 0.
    int n = IsParamTable(def.type) ? std::max(def.tabSize, 0) : 1;
    values_[static_cast<size_t>(i)].assign(static_cast<size_t>(n), MakeDefault(def));
  }
}

IParamBlock2::~IParamBlock2() = default;

void IParamBlock2::GetClassName(TSTR& s) {
  s = "ParamBlock2";
}

ReferenceMaker* IParamBlock2::GetOwner() {
  const std::vector<ReferenceMaker*>& deps = Dependents();
  // The stored owner counts only while it is among the dependents. The pointer is compared, not
  // followed, so one that has gone out of use does no harm. A cloned block has no stored owner and
  // falls back to its first dependent.
  if (owner_ != nullptr && std::find(deps.begin(), deps.end(), owner_) != deps.end()) {
    return owner_;
  }
  return deps.empty() ? nullptr : deps.front();
}

ParamID IParamBlock2::IndextoID(int i) const {
  return i >= 0 && i < desc_->Count() ? desc_->GetParamDefByIndex(i).id : ParamID(-1);
}

int IParamBlock2::GetParameterType(ParamID id) const {
  const ParamDef* def = desc_->GetParamDef(id);
  return def != nullptr ? def->type : -1;
}

// A default whose kind does not fit the parameter is ignored, and the entry keeps its initial
// value. References take no default from the description.
IParamBlock2::Entry IParamBlock2::MakeDefault(const ParamDef& def) const {
  Entry e;
  const ParamValue& d = def.def;
  switch (KindOf(def.type)) {
    case Kind::kInt:
      if (d.kind == ParamValue::kNumber) e.i = static_cast<int>(d.number);
      break;
    case Kind::kFloat:
      if (d.kind == ParamValue::kNumber) e.f = static_cast<float>(d.number);
      break;
    case Kind::kVector:
      if (d.kind == ParamValue::kVector) {
        e.v[0] = d.x;
        e.v[1] = d.y;
        e.v[2] = d.z;
        e.v[3] = d.w;
      }
      break;
    default:
      break;
  }
  return e;
}

// Whether the block itself holds the parameter's entries as its references.
bool IParamBlock2::Holds(const ParamDef& def) const {
  // With P_OWNERS_REF the owner keeps the target under refno plus the table index; such a
  // parameter gets no reference number in this block.
  return KindOf(def.type) == Kind::kRef && (def.flags & P_OWNERS_REF) == 0;
}

// Sums the sizes of the held parameters before this one. With an integer, a texture table of 3 and
// a node, the table starts at 0 and the node is 3. Passing the parameter count gives the total,
// which NumRefs uses.
int IParamBlock2::FirstRefIndex(int paramIndex) {
  int n = 0;
  for (int i = 0; i < paramIndex; ++i) {
    if (Holds(desc_->GetParamDefByIndex(i)))
      n += static_cast<int>(values_[static_cast<size_t>(i)].size());
  }
  return n;
}

// The reverse of FirstRefIndex. In the same example, number 3 lies past the table's 0 to 2, so
// first moves on to 3 and the node is found with slot 0.
bool IParamBlock2::FindRef(int refIndex, int& paramIndex, int& slot) {
  if (refIndex < 0) return false;
  int first = 0;
  for (int i = 0; i < desc_->Count(); ++i) {
    if (!Holds(desc_->GetParamDefByIndex(i))) continue;
    int n = static_cast<int>(values_[static_cast<size_t>(i)].size());
    if (refIndex < first + n) {
      paramIndex = i;
      slot = refIndex - first;
      return true;
    }
    first += n;
  }
  return false;
}

IParamBlock2::Entry* IParamBlock2::Find(ParamID id, int tabIndex, const ParamDef*& def,
                                        int& paramIndex) {
  paramIndex = desc_->IDtoIndex(id);
  // def is not set on this path, so callers must test the returned entry before they use def.
  if (paramIndex < 0) return nullptr;
  def = &desc_->GetParamDefByIndex(paramIndex);
  std::vector<Entry>& slots = values_[static_cast<size_t>(paramIndex)];
  // A plain parameter accepts only index 0. The pointer returned below is good until the entry
  // list is resized or replaced.
  if (tabIndex < 0 || tabIndex >= static_cast<int>(slots.size())) return nullptr;
  return &slots[static_cast<size_t>(tabIndex)];
}

int IParamBlock2::Count(ParamID id) const {
  int i = desc_->IDtoIndex(id);
  // A plain parameter counts as 0, although it holds one entry.
  if (i < 0 || !IsParamTable(desc_->GetParamDefByIndex(i).type)) return 0;
  return static_cast<int>(values_[static_cast<size_t>(i)].size());
}

BOOL IParamBlock2::SetCount(ParamID id, int n) {
  int pi = desc_->IDtoIndex(id);
  if (pi < 0 || n < 0) return FALSE;
  const ParamDef& def = desc_->GetParamDefByIndex(pi);
  if (!IsParamTable(def.type)) return FALSE;
  std::vector<Entry>& slots = values_[static_cast<size_t>(pi)];
  // Release dropped references from the last one down, so the numbers of the rest stay put.
  if (Holds(def)) {
    // For a table that starts at 2 and shrinks from 5 entries to 3, this releases numbers 6 and 5.
    int first = FirstRefIndex(pi);
    for (int s = static_cast<int>(slots.size()) - 1; s >= n; --s) {
      if (slots[static_cast<size_t>(s)].ref != nullptr) ReplaceReference(first + s, nullptr, TRUE);
    }
  }
  // Comes after the releases, because FindRef can reach a slot only while it still exists. Added
  // entries get the parameter's default.
  slots.resize(static_cast<size_t>(n), MakeDefault(def));
  return TRUE;
}

// ---- Getting --------------------------------------------------------------------------------

BOOL IParamBlock2::GetValue(ParamID id, TimeValue, float& v, Interval&, int tabIndex) {
  const ParamDef* def = nullptr;
  int pi = 0;
  Entry* e = Find(id, tabIndex, def, pi);
  if (e == nullptr || KindOf(def->type) != Kind::kFloat) return FALSE;
  v = e->f;
  return TRUE;
}

// As in the other overloads, time and interval are unused: an entry has one value for all times.
// On failure v stays as it was.
BOOL IParamBlock2::GetValue(ParamID id, TimeValue, int& v, Interval&, int tabIndex) {
  const ParamDef* def = nullptr;
  int pi = 0;
  Entry* e = Find(id, tabIndex, def, pi);
  if (e == nullptr || KindOf(def->type) != Kind::kInt) return FALSE;
  v = e->i;
  return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue, Point3& v, Interval&, int tabIndex) {
  const ParamDef* def = nullptr;
  int pi = 0;
  Entry* e = Find(id, tabIndex, def, pi);
  // Compares the base type, not the kind, so a colour is not read as a point although both are
  // stored alike.
  if (e == nullptr || ParamBaseType(def->type) != TYPE_POINT3) return FALSE;
  v = Point3(e->v[0], e->v[1], e->v[2]);
  return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue, Color& v, Interval&, int tabIndex) {
  const ParamDef* def = nullptr;
  int pi = 0;
  Entry* e = Find(id, tabIndex, def, pi);
  if (e == nullptr || ParamBaseType(def->type) != TYPE_RGBA) return FALSE;
  // The stored alpha is left out; the AColor overload returns it.
  v = Color(e->v[0], e->v[1], e->v[2]);
  return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue, AColor& v, Interval&, int tabIndex) {
  const ParamDef* def = nullptr;
  int pi = 0;
  Entry* e = Find(id, tabIndex, def, pi);
  if (e == nullptr || ParamBaseType(def->type) != TYPE_RGBA) return FALSE;
  v = AColor(e->v[0], e->v[1], e->v[2], e->v[3]);
  return TRUE;
}

BOOL IParamBlock2::GetRef(ParamID id, int tabIndex, ReferenceTarget*& v, int wantBase) {
  const ParamDef* def = nullptr;
  int pi = 0;
  Entry* e = Find(id, tabIndex, def, pi);
  if (e == nullptr || KindOf(def->type) != Kind::kRef) return FALSE;
  // A negative wantBase accepts any reference type.
  if (wantBase >= 0 && ParamBaseType(def->type) != wantBase) return FALSE;
  if ((def->flags & P_OWNERS_REF) != 0) {
    ReferenceMaker* owner = GetOwner();
    // With refno 2, table index 1 reads the owner's reference 3. A block without an owner reads as
    // null, still with TRUE: the result says that the parameter exists, not that a target is set.
    v = owner != nullptr ? owner->GetReference(def->refno + tabIndex) : nullptr;
  } else {
    v = e->ref;
  }
  return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue, INode*& v, Interval&, int tabIndex) {
  ReferenceTarget* r = nullptr;
  if (!GetRef(id, tabIndex, r, TYPE_INODE)) return FALSE;
  // A damaged scene file can put any target in an entry; what is not a node reads as none.
  v = dynamic_cast<INode*>(r);
  return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue, Texmap*& v, Interval&, int tabIndex) {
  ReferenceTarget* r = nullptr;
  if (!GetRef(id, tabIndex, r, TYPE_TEXMAP)) return FALSE;
  v = dynamic_cast<Texmap*>(r);
  return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue, ReferenceTarget*& v, Interval&, int tabIndex) {
  return GetRef(id, tabIndex, v, -1);
}

int IParamBlock2::GetInt(ParamID id, TimeValue t, int tabIndex) {
  int v = 0;
  // A missing parameter, a wrong type and a stored 0 look the same here; GetValue tells them
  // apart. The getters do not write to the interval, so passing FOREVER leaves it unchanged.
  return GetValue(id, t, v, FOREVER, tabIndex) ? v : 0;
}

float IParamBlock2::GetFloat(ParamID id, TimeValue t, int tabIndex) {
  float v = 0.0f;
  return GetValue(id, t, v, FOREVER, tabIndex) ? v : 0.0f;
}

Point3 IParamBlock2::GetPoint3(ParamID id, TimeValue t, int tabIndex) {
  Point3 v;
  return GetValue(id, t, v, FOREVER, tabIndex) ? v : Point3();
}

Color IParamBlock2::GetColor(ParamID id, TimeValue t, int tabIndex) {
  Color v;
  return GetValue(id, t, v, FOREVER, tabIndex) ? v : Color();
}

AColor IParamBlock2::GetAColor(ParamID id, TimeValue t, int tabIndex) {
  AColor v;
  return GetValue(id, t, v, FOREVER, tabIndex) ? v : AColor();
}

INode* IParamBlock2::GetINode(ParamID id, TimeValue t, int tabIndex) {
  INode* v = nullptr;
  return GetValue(id, t, v, FOREVER, tabIndex) ? v : nullptr;
}

Texmap* IParamBlock2::GetTexmap(ParamID id, TimeValue t, int tabIndex) {
  Texmap* v = nullptr;
  return GetValue(id, t, v, FOREVER, tabIndex) ? v : nullptr;
}

ReferenceTarget* IParamBlock2::GetReferenceTarget(ParamID id, TimeValue t, int tabIndex) {
  ReferenceTarget* v = nullptr;
  return GetValue(id, t, v, FOREVER, tabIndex) ? v : nullptr;
}

// ---- Setting --------------------------------------------------------------------------------

void IParamBlock2::Changed(ParamID id, int tabIndex) {
  // Recorded before the notification, so the ID and index are already right when a dependent
  // reacts to it.
  lastNotifyID_ = id;
  lastNotifyTab_ = tabIndex;
  NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
}

// isFloat chooses which of f and i counts; the other is ignored. An integer sent to a float
// parameter is refused, not converted. Setting the value already held still notifies.
BOOL IParamBlock2::SetNumber(ParamID id, int tabIndex, bool isFloat, float f, int i) {
  const ParamDef* def = nullptr;
  int pi = 0;
  Entry* e = Find(id, tabIndex, def, pi);
  if (e == nullptr || KindOf(def->type) != (isFloat ? Kind::kFloat : Kind::kInt)) return FALSE;
  if (isFloat) {
    e->f = f;
  } else {
    e->i = i;
  }
  Changed(id, tabIndex);
  return TRUE;
}

BOOL IParamBlock2::SetVector(ParamID id, int tabIndex, const float* v, int n, int wantBase) {
  const ParamDef* def = nullptr;
  int pi = 0;
  Entry* e = Find(id, tabIndex, def, pi);
  if (e == nullptr || ParamBaseType(def->type) != wantBase) return FALSE;
  // n is 3 for points and 4 for colours, so a point leaves the fourth component alone.
  std::copy(v, v + n, e->v);
  Changed(id, tabIndex);
  return TRUE;
}

BOOL IParamBlock2::SetRef(ParamID id, int tabIndex, ReferenceTarget* v, int wantBase) {
  const ParamDef* def = nullptr;
  int pi = 0;
  Entry* e = Find(id, tabIndex, def, pi);
  if (e == nullptr || KindOf(def->type) != Kind::kRef) return FALSE;
  if (wantBase >= 0 && ParamBaseType(def->type) != wantBase) return FALSE;
  // Starts as a failure, so a parameter kept by the owner is refused when there is no owner.
  RefResult r = REF_FAIL;
  if ((def->flags & P_OWNERS_REF) != 0) {
    ReferenceMaker* owner = GetOwner();
    if (owner != nullptr) r = owner->ReplaceReference(def->refno + tabIndex, v, TRUE);
  } else {
    // The entry is not written here: the new target arrives through SetReference, which is why the
    // table index is first turned into a reference number.
    r = ReplaceReference(FirstRefIndex(pi) + tabIndex, v, TRUE);
  }
  // A refused target sends no change notice from here.
  if (r == REF_FAIL) return FALSE;
  Changed(id, tabIndex);
  return TRUE;
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue, float v, int tabIndex) {
  return SetNumber(id, tabIndex, true, v, 0);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue, int v, int tabIndex) {
  return SetNumber(id, tabIndex, false, 0.0f, v);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue, const Point3& v, int tabIndex) {
  const float f[3] = {v.x, v.y, v.z};
  return SetVector(id, tabIndex, f, 3, TYPE_POINT3);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue, const Color& v, int tabIndex) {
  // A colour without alpha is stored as opaque, replacing any alpha set before.
  const float f[4] = {v.r, v.g, v.b, 1.0f};
  return SetVector(id, tabIndex, f, 4, TYPE_RGBA);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue, const AColor& v, int tabIndex) {
  const float f[4] = {v.r, v.g, v.b, v.a};
  return SetVector(id, tabIndex, f, 4, TYPE_RGBA);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue, INode* v, int tabIndex) {
  return SetRef(id, tabIndex, v, TYPE_INODE);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue, Texmap* v, int tabIndex) {
  return SetRef(id, tabIndex, v, TYPE_TEXMAP);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue, ReferenceTarget* v, int tabIndex) {
  return SetRef(id, tabIndex, v, -1);
}

// A bare nullptr would fit the node, texture and target overloads equally well, so it needs one of
// its own. It clears a reference of any type.
BOOL IParamBlock2::SetValue(ParamID id, TimeValue, std::nullptr_t, int tabIndex) {
  return SetRef(id, tabIndex, nullptr, -1);
}

// ---- References -----------------------------------------------------------------------------

int IParamBlock2::NumRefs() {
  return FirstRefIndex(desc_->Count());
}

RefTargetHandle IParamBlock2::GetReference(int i) {
  int pi = 0;
  int slot = 0;
  // A number out of range gives null, the same as an empty slot.
  if (!FindRef(i, pi, slot)) return nullptr;
  return values_[static_cast<size_t>(pi)][static_cast<size_t>(slot)].ref;
}

// Just stores the pointer, and ignores a number out of range. Code that sets a target goes through
// ReplaceReference instead.
void IParamBlock2::SetReference(int i, RefTargetHandle rtarg) {
  int pi = 0;
  int slot = 0;
  if (FindRef(i, pi, slot)) values_[static_cast<size_t>(pi)][static_cast<size_t>(slot)].ref = rtarg;
}

RefResult IParamBlock2::NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage) {
  return REF_SUCCEED;
}

RefTargetHandle IParamBlock2::Clone(RemapDir& remap) {
  IParamBlock2* copy = new IParamBlock2(desc_, nullptr);
  // Copying the values first gives the tables their sizes, so a reference number means the same
  // slot in both blocks.
  copy->values_ = values_;
  for (std::vector<Entry>& slots : copy->values_) {
    // The copied pointers are not yet references of the copy; the slots must be empty before
    // ReplaceReference fills them.
    for (Entry& e : slots) e.ref = nullptr;
  }
  // Counts just the references this block holds; those kept by the owner are not cloned here.
  int n = NumRefs();
  for (int i = 0; i < n; ++i) {
    ReferenceTarget* r = GetReference(i);
    if (r == nullptr) continue;
    // Nodes belong to the scene: the copy lists the same ones. Anything else is the block's own.
    ReferenceTarget* target = dynamic_cast<INode*>(r) != nullptr ? r : remap.CloneRef(r);
    copy->ReplaceReference(i, target, TRUE);
  }
  BaseClone(this, copy, remap);
  return copy;
}

// ---- Save and load --------------------------------------------------------------------------

IOResult IParamBlock2::Save(ISave* isave) {
  for (int pi = 0; pi < desc_->Count(); ++pi) {
    const ParamDef& def = desc_->GetParamDefByIndex(pi);
    const std::vector<Entry>& slots = values_[static_cast<size_t>(pi)];
    Kind k = KindOf(def.type);
    isave->BeginChunk(kParamChunk);
    IOResult r = WriteValue(isave, static_cast<std::int16_t>(def.id));
    if (r == IO_OK) r = WriteValue(isave, static_cast<std::int32_t>(def.type));
    // Plain parameters write a count of 1, which LoadParam insists on.
    if (r == IO_OK) r = WriteValue(isave, static_cast<std::int32_t>(slots.size()));
    for (size_t s = 0; r == IO_OK && s < slots.size(); ++s) {
      const Entry& e = slots[s];
      if (k == Kind::kInt) {
        r = WriteValue(isave, static_cast<std::int32_t>(e.i));
      } else if (k == Kind::kFloat) {
        r = WriteValue(isave, e.f);
      } else if (k == Kind::kVector) {
        r = WriteValue(isave, e.v);
      } else {
        // One filler byte per reference keeps the table's length in the file and satisfies the
        // size check on loading.
        r = WriteValue(isave, static_cast<std::uint8_t>(0));
      }
    }
    // Reached after a failed write too, so the chunk calls stay paired.
    isave->EndChunk();
    if (r != IO_OK) return r;
  }
  return IO_OK;
}

IOResult IParamBlock2::Load(ILoad* iload) {
  for (;;) {
    IOResult r = iload->OpenChunk();
    if (r == IO_END) return IO_OK;
    if (r != IO_OK) return r;
    if (iload->CurChunkID() == kParamChunk) r = LoadParam(iload);
    // The chunk is closed even when it was skipped or failed to load; a load error is then
    // reported ahead of a closing error.
    IOResult c = iload->CloseChunk();
    if (r != IO_OK) return r;
    if (c != IO_OK) return c;
  }
}

IOResult IParamBlock2::LoadParam(ILoad* iload) {
  std::int16_t id = 0;
  std::int32_t type = 0;
  std::int32_t count = 0;
  IOResult r = ReadValue(iload, id);
  if (r == IO_OK) r = ReadValue(iload, type);
  if (r == IO_OK) r = ReadValue(iload, count);
  if (r != IO_OK) return IO_ERROR;
  int pi = desc_->IDtoIndex(id);
  // The full type has to match, so a parameter whose type has changed since the file was saved
  // keeps its present value.
  if (pi < 0 || desc_->GetParamDefByIndex(pi).type != type) return IO_OK;  // not ours: skipped
  const ParamDef& def = desc_->GetParamDefByIndex(pi);
  Kind k = KindOf(def.type);
  // The count must fit in what the chunk holds, and a plain value has exactly one entry.
  if (count < 0 || static_cast<std::uint64_t>(count) * EntrySize(k) > iload->BytesLeftInChunk() ||
      (!IsParamTable(def.type) && count != 1)) {
    return IO_ERROR;
  }
  // Entries are read into a separate list, so a chunk that fails halfway leaves the parameter
  // untouched.
  std::vector<Entry> loaded(static_cast<size_t>(count), MakeDefault(def));
  for (Entry& e : loaded) {
    if (k == Kind::kInt) {
      std::int32_t i = 0;
      r = ReadValue(iload, i);
      e.i = i;
    } else if (k == Kind::kFloat) {
      r = ReadValue(iload, e.f);
    } else if (k == Kind::kVector) {
      r = ReadValue(iload, e.v);
    } else {
      std::uint8_t unused = 0;
      r = ReadValue(iload, unused);
    }
    if (r != IO_OK) return IO_ERROR;
  }
  // Makes the slots as many as the loaded entries, which the copy loop below depends on, and
  // releases the references of dropped slots. A plain parameter already has its one slot.
  if (IsParamTable(def.type)) SetCount(def.id, count);
  std::vector<Entry>& slots = values_[static_cast<size_t>(pi)];
  // References come back through the host's reference calls; keep what the slots hold.
  for (size_t s = 0; s < slots.size(); ++s) loaded[s].ref = slots[s].ref;
  // Stored directly rather than through the setters, so this step sends no change notice.
  slots = std::move(loaded);
  return IO_OK;
}
