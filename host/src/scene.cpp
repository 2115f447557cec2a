/*
 * Saves a scene as a flat list of numbered entries and rebuilds it from such a list. SceneWriter
 * numbers every node and reachable target before writing, because an entry may refer to a later
 * one. SceneReader accordingly works in passes: it creates all the entries, links them by number,
 * and then runs the objects' post-load callbacks. An entry's number is its position in the file,
 * so both sides depend on entries_ keeping file order. The file functions go through memory, so
 * the target file is opened only once the whole scene has been serialised.
 */
#include "host/scene.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "host/classdesc.h"
#include "host/input_file.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/paramblock.h"
#include "host/staged_write.h"

// File layout (this host's own): a header chunk, then one entry chunk per node and reference
// target. An entry holds its class, its references by entry number (-1 for none) and either the
// node's data or the object's own chunks. A node's last reference is its texture map. Format 1
// kept a node's map apart, as an entry number (-1 for none) ending the node's data, or had none
// at all; its node references are the object and the modifiers only.
namespace {

// These IDs are stored in files, so changing one makes existing scenes unreadable. Inside an entry
// chunk come the class, the references, and then either the node or the data chunk, in that order.
constexpr USHORT kHeaderChunk = 0x5C00;
constexpr USHORT kEntryChunk = 0x5C10;
constexpr USHORT kClassChunk = 0x5C11;
constexpr USHORT kRefsChunk = 0x5C12;
constexpr USHORT kNodeChunk = 0x5C13;
constexpr USHORT kDataChunk = 0x5C14;

constexpr std::uint32_t kMagic = 0x53434E45;  // "ENCS"
constexpr std::uint32_t kFormatVersion = 2;
constexpr std::uint32_t kSeparateMapVersion = 1;

// Stored as one byte in each class chunk, so the values must stay as they are.
enum EntryKind : std::uint8_t { kNodeEntry = 0, kObjectEntry = 1, kBlockEntry = 2 };

// Writes v's bytes as they lie in memory. T must therefore be plain data of a fixed size, which is
// why callers cast to fixed-width types, and the byte order is the machine's. An array goes out
// whole: float[3] is 12 bytes.
template <typename T>
IOResult Put(ISave* isave, const T& v) {
  return WriteExact(isave, &v, sizeof(T));
}

// T must be the type that was put, or every later field in the chunk shifts.
template <typename T>
bool Get(ILoad* iload, T& v) {
  return ReadExact(iload, &v, sizeof(T)) == IO_OK;
}

// Four rows of three floats, 48 bytes; stops at the first failed row.
IOResult PutMatrix(ISave* isave, const Matrix3& m) {
  IOResult r = IO_OK;
  for (int i = 0; i < 4 && r == IO_OK; ++i) {
    const Point3 row = m.GetRow(i);
    const float v[3] = {row.x, row.y, row.z};
    r = Put(isave, v);
  }
  return r;
}

bool GetMatrix(ILoad* iload, Matrix3& m) {
  for (int i = 0; i < 4; ++i) {
    float v[3];
    if (!Get(iload, v)) return false;
    m.SetRow(i, Point3(v[0], v[1], v[2]));
  }
  return true;
}

std::string ClassText(SClass_ID sclass, Class_ID cid) {
  // The longest text is 50 characters, so it always fits.
  char buf[80];
  std::snprintf(buf, sizeof buf, "(0x%08X, 0x%08X) of super class 0x%X",
                static_cast<unsigned>(cid.PartA()), static_cast<unsigned>(cid.PartB()),
                static_cast<unsigned>(sclass));
  return buf;
}

// ---- Saving ---------------------------------------------------------------------------------

class SceneWriter {
 public:
  SceneWriter(Interface* ip, ISave* isave) : ip_(ip), isave_(isave) {}

  IOResult Write() {
    CollectNodes(ip_->GetRootNode());
    CollectTargets();
    isave_->BeginChunk(kHeaderChunk);
    IOResult r = Put(isave_, kMagic);
    if (r == IO_OK) r = Put(isave_, kFormatVersion);
    isave_->EndChunk();
    // Every number is settled by now, so a reference can be written before the entry it points to.
    for (size_t i = 0; i < entries_.size() && r == IO_OK; ++i) r = WriteEntry(entries_[i]);
    return r;
  }

 private:
  // Call once per target: a second call would add a duplicate entry and change the number that
  // references use.
  void Add(ReferenceTarget* t) {
    index_[t] = static_cast<int>(entries_.size());
    entries_.push_back(t);
  }

  // 1. Nodes in pre-order, so a parent comes before its children.
  void CollectNodes(INode* parent) {
    // The root itself gets no entry; its children are saved with parent -1.
    for (int i = 0; i < parent->NumberOfChildren(); ++i) {
      INode* child = parent->GetChildNode(i);
      Add(child);
      CollectNodes(child);
    }
  }

  // 2. Every target reachable through references; nodes outside the scene count as none.
  void CollectTargets() {
    // entries_ grows while this loop runs, so newly found targets are searched in turn. It goes by
    // index because push_back can invalidate iterators. A cycle of references ends because index_
    // already holds its members.
    for (size_t e = 0; e < entries_.size(); ++e) {
      ReferenceTarget* maker = entries_[e];
      for (int i = 0; i < maker->NumRefs(); ++i) {
        ReferenceTarget* t = maker->GetReference(i);
        if (t == nullptr || index_.count(t) != 0 || dynamic_cast<INode*>(t) != nullptr) continue;
        Add(t);
      }
    }
  }

  // Answers -1 for what was not collected, such as a node outside the scene; the reader takes that
  // as no reference.
  int IndexOf(ReferenceTarget* t) const {
    auto it = index_.find(t);
    return it == index_.end() ? -1 : it->second;
  }

  IOResult WriteEntry(ReferenceTarget* t) {
    isave_->BeginChunk(kEntryChunk);
    IOResult r = WriteClass(t);
    if (r == IO_OK) r = WriteRefs(t);
    if (r == IO_OK) {
      if (INode* node = dynamic_cast<INode*>(t)) {
        r = WriteNode(node);
      } else {
        isave_->BeginChunk(kDataChunk);
        r = t->Save(isave_);
        isave_->EndChunk();
      }
    }
    // Closed even after a failure, so that chunks stay paired.
    isave_->EndChunk();
    return r;
  }

  IOResult WriteClass(ReferenceTarget* t) {
    std::uint8_t kind = kObjectEntry;
    SClass_ID sclass = t->SuperClassID();
    Class_ID cid = t->ClassID();
    std::int16_t blockID = 0;
    if (dynamic_cast<INode*>(t) != nullptr) {
      kind = kNodeEntry;
    } else if (IParamBlock2* pb = dynamic_cast<IParamBlock2*>(t)) {
      // A block is named by its owner's class and its ID.
      ClassDesc2* owner = pb->GetDesc()->OwnerDesc();
      // Without an owner class, loading could not find the block's description, so the whole save
      // fails.
      if (owner == nullptr) return IO_ERROR;
      kind = kBlockEntry;
      sclass = owner->SuperClassID();
      cid = owner->ClassID();
      blockID = pb->ID();
    }
    // 15 bytes: kind, super class, two class ID parts, block ID. ReadClass reads the same order.
    // For a node only the kind matters on loading.
    isave_->BeginChunk(kClassChunk);
    IOResult r = Put(isave_, kind);
    if (r == IO_OK) r = Put(isave_, static_cast<std::uint32_t>(sclass));
    if (r == IO_OK) r = Put(isave_, static_cast<std::uint32_t>(cid.PartA()));
    if (r == IO_OK) r = Put(isave_, static_cast<std::uint32_t>(cid.PartB()));
    if (r == IO_OK) r = Put(isave_, blockID);
    isave_->EndChunk();
    return r;
  }

  IOResult WriteRefs(ReferenceTarget* t) {
    isave_->BeginChunk(kRefsChunk);
    // Empty slots are counted and written as -1, so every reference keeps its slot number.
    IOResult r = Put(isave_, static_cast<std::uint32_t>(t->NumRefs()));
    for (int i = 0; i < t->NumRefs() && r == IO_OK; ++i) {
      ReferenceTarget* ref = t->GetReference(i);
      r = Put(isave_, static_cast<std::int32_t>(ref != nullptr ? IndexOf(ref) : -1));
    }
    isave_->EndChunk();
    return r;
  }

  IOResult WriteNode(INode* node) {
    isave_->BeginChunk(kNodeChunk);
    INode* parent = node->GetParentNode();
    IOResult r =
        Put(isave_, static_cast<std::int32_t>(parent->IsRootNode() ? -1 : IndexOf(parent)));
    const std::string name = node->GetName();
    // The length goes first and no terminator is written; a short write below counts as an error.
    if (r == IO_OK) r = Put(isave_, static_cast<std::uint32_t>(name.size()));
    if (r == IO_OK && !name.empty()) {
      ULONG n = 0;
      r = isave_->Write(name.data(), static_cast<ULONG>(name.size()), &n);
      if (r == IO_OK && n != name.size()) r = IO_ERROR;
    }
    // Only the transform at time 0 is saved.
    if (r == IO_OK) r = PutMatrix(isave_, node->GetNodeTM(0));
    if (r == IO_OK) r = PutMatrix(isave_, node->GetObjOffsetTM());
    if (r == IO_OK) r = Put(isave_, static_cast<std::uint32_t>(node->GetWireColor()));
    if (r == IO_OK) r = Put(isave_, static_cast<std::uint8_t>(node->Selected() ? 1 : 0));
    isave_->EndChunk();
    return r;
  }

  Interface* ip_;
  ISave* isave_;
  std::vector<ReferenceTarget*> entries_;
  std::map<ReferenceTarget*, int> index_;
};

// ---- Loading --------------------------------------------------------------------------------

struct NodeData {
  std::int32_t parent = -1;
  std::string name;
  Matrix3 tm;
  Matrix3 offset;
  std::uint32_t wire = 0;
  std::uint8_t selected = 0;
  std::int32_t map = -1;
};

// One entry of the file: the object made for it and the still unresolved numbers of its
// references.
struct LoadedEntry {
  std::uint8_t kind = kObjectEntry;
  ReferenceTarget* target = nullptr;
  std::vector<std::int32_t> refs;
  NodeData node;
};

class SceneReader {
 public:
  SceneReader(Interface* ip, ILoad* iload) : ip_(ip), iload_(iload) {}

  bool Read(std::string* error) {
    // Each step needs the one before, and the first failure stops the rest; Discard then removes
    // whatever had been created so far.
    bool ok = ReadHeader() && ReadEntries() && Link();
    if (!ok) {
      Discard();
      if (error != nullptr) *error = error_;
      return false;
    }
    // Objects finish their load once every reference of the file is restored. A step may
    // release what it held, deleting it, so what nobody holds is listed before the steps run.
    const std::vector<ReferenceTarget*> unheld = Unreferenced();
    iload_->RunPostLoadCallbacks();
    FreeUnheld(unheld);
    return true;
  }

 private:
  bool Fail(const std::string& why) {
    // The first reason wins. ReadClass can name a missing class, and the general "entry class"
    // that ReadEntry reports afterwards does not replace it.
    if (error_.empty()) error_ = why;
    return false;
  }

  bool Damaged(const char* where) { return Fail(std::string("damaged scene file: ") + where); }

  // 1. The header says what the file is.
  bool ReadHeader() {
    if (iload_->OpenChunk() != IO_OK || iload_->CurChunkID() != kHeaderChunk) {
      return Fail("not a scene file (no scene header)");
    }
    std::uint32_t magic = 0;
    std::uint32_t version = 0;
    if (!Get(iload_, magic) || magic != kMagic) return Fail("not a scene file (wrong header)");
    if (!Get(iload_, version) || (version != kFormatVersion && version != kSeparateMapVersion)) {
      return Fail("scene file format " + std::to_string(version) + " is not format " +
                  std::to_string(kFormatVersion));
    }
    separateMaps_ = version == kSeparateMapVersion;
    // Damaged returns false after noting the reason, so this line yields success or a recorded
    // failure.
    return iload_->CloseChunk() == IO_OK || Damaged("header");
  }

  // 2. Every entry, each object made through its class and reading its own chunks.
  bool ReadEntries() {
    for (;;) {
      IOResult r = iload_->OpenChunk();
      // The end of the data is a normal finish only here, between entries.
      if (r == IO_END) return true;
      if (r != IO_OK) return Damaged("entry header runs past the end of the file");
      // Chunks with another ID are closed without being read.
      if (iload_->CurChunkID() == kEntryChunk && !ReadEntry()) return false;
      if (iload_->CloseChunk() != IO_OK) return Damaged("entry");
    }
  }

  bool ReadEntry() {
    entries_.emplace_back();
    // The reference stays valid because entries_ does not grow again until this entry is done. The
    // entry is added before it is read, so a target made for a half-read entry is still found by
    // Discard.
    LoadedEntry& e = entries_.back();
    std::string where = "entry " + std::to_string(entries_.size() - 1);
    if (!OpenExpected(kClassChunk) || !ReadClass(e, where)) return Damaged("entry class");
    if (!OpenExpected(kRefsChunk) || !ReadRefs(e)) return Damaged("references");
    USHORT want = e.kind == kNodeEntry ? kNodeChunk : kDataChunk;
    if (!OpenExpected(want)) return Damaged("entry data");
    if (e.kind == kNodeEntry) {
      if (!ReadNode(e.node)) return Damaged("node");
    } else if (e.target->Load(iload_) != IO_OK) {
      return Fail(where + ", class " + ClassText(e.target->SuperClassID(), e.target->ClassID()) +
                  ": its data did not load");
    }
    return iload_->CloseChunk() == IO_OK || Damaged("entry data");
  }

  // On success the chunk is left open, and the code that reads its contents closes it.
  bool OpenExpected(USHORT id) {
    return iload_->OpenChunk() == IO_OK && iload_->CurChunkID() == id;
  }

  bool ReadClass(LoadedEntry& e, const std::string& where) {
    std::uint32_t sclass = 0, a = 0, b = 0;
    std::int16_t blockID = 0;
    if (!Get(iload_, e.kind) || !Get(iload_, sclass) || !Get(iload_, a) || !Get(iload_, b) ||
        !Get(iload_, blockID) || iload_->CloseChunk() != IO_OK) {
      return false;
    }
    Class_ID cid(a, b);
    if (e.kind == kNodeEntry) {
      INode* node = ip_->CreateObjectNode(nullptr);
      // Remembered in file order, so that Discard can delete the nodes again.
      nodes_.push_back(node);
      e.target = node;
      return true;
    }
    if (e.kind == kBlockEntry) {
      ClassDesc2* owner = dynamic_cast<ClassDesc2*>(GetClassRegistry().Find(sclass, cid));
      ParamBlockDesc2* pbd = owner != nullptr ? owner->GetParamBlockDescByID(blockID) : nullptr;
      if (pbd == nullptr) {
        return Fail(where + ": no loaded module offers parameter block " + std::to_string(blockID) +
                    " of class " + ClassText(sclass, cid));
      }
      // Made without an owner; the block reaches it in Link, through the owner's own reference.
      e.target = CreateParameterBlock2(pbd, nullptr);
      return true;
    }
    // An unknown kind sets no message here, so ReadEntry reports a damaged entry class.
    if (e.kind != kObjectEntry) return false;
    Animatable* made = GetClassRegistry().CreateInstance(sclass, cid, TRUE);
    e.target = dynamic_cast<ReferenceTarget*>(made);
    if (e.target == nullptr) {
      // An instance was made but is no reference target, so no entry would hold it and it is freed
      // at once.
      if (made != nullptr) made->DeleteThis();
      return Fail(where + ": no loaded module offers class " + ClassText(sclass, cid));
    }
    return true;
  }

  bool ReadRefs(LoadedEntry& e) {
    std::uint32_t n = 0;
    // The count is checked against the bytes present before it sizes the vector, so a damaged
    // count cannot demand huge memory. With 10 bytes left, at most 2 references are accepted.
    if (!Get(iload_, n) || n > iload_->BytesLeftInChunk() / sizeof(std::int32_t)) return false;
    e.refs.resize(n);
    for (std::int32_t& r : e.refs) {
      if (!Get(iload_, r)) return false;
    }
    return iload_->CloseChunk() == IO_OK;
  }

  bool ReadNode(NodeData& d) {
    std::uint32_t len = 0;
    // The name's length is checked against the chunk in the same way before the resize.
    if (!Get(iload_, d.parent) || !Get(iload_, len) || len > iload_->BytesLeftInChunk()) {
      return false;
    }
    d.name.resize(len);
    ULONG n = 0;
    if (len > 0 && (iload_->Read(d.name.data(), len, &n) != IO_OK || n != len)) return false;
    if (!GetMatrix(iload_, d.tm) || !GetMatrix(iload_, d.offset) || !Get(iload_, d.wire) ||
        !Get(iload_, d.selected)) {
      return false;
    }
    // In format 1 the map number is optional, and without it map stays -1. Format 2 keeps the map
    // among the references.
    return !separateMaps_ || iload_->BytesLeftInChunk() == 0 || Get(iload_, d.map);
  }

  // Gives null both for -1 and for a number out of range, so callers test ValidIndex first to tell
  // "none" from damage.
  ReferenceTarget* Target(std::int32_t i) const {
    return i >= 0 && i < static_cast<std::int32_t>(entries_.size())
               ? entries_[static_cast<size_t>(i)].target
               : nullptr;
  }

  bool ValidIndex(std::int32_t i) const {
    return i >= -1 && i < static_cast<std::int32_t>(entries_.size());
  }

  // 3. The tree, the nodes' data, then every reference through the reference calls.
  bool Link() {
    // Nodes first; the second loop skips them because LinkNode has already dealt with their
    // references.
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].kind == kNodeEntry && !LinkNode(entries_[i], i)) return false;
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
      LoadedEntry& e = entries_[i];
      if (e.kind == kNodeEntry) continue;
      for (size_t r = 0; r < e.refs.size(); ++r) {
        if (!ValidIndex(e.refs[r])) return Damaged("reference number");
        // Checked before the call, since the owner would accept a wrong block without complaint.
        if (!HoldsItsBlock(e.target, static_cast<int>(r), Target(e.refs[r]))) {
          return Damaged("parameter block reference");
        }
        // A saved "none" is passed on too, so that the slot follows the file and not what the new
        // object put there itself.
        RefResult res = e.target->ReplaceReference(static_cast<int>(r), Target(e.refs[r]), TRUE);
        if (res == REF_FAIL) {
          return Fail("entry " + std::to_string(i) + ": reference " + std::to_string(r) +
                      " was refused");
        }
      }
    }
    return true;
  }

  // The reference an owner's block goes to takes only a block of that description (or none):
  // owners take what is there as their block without asking.
  static bool HoldsItsBlock(ReferenceTarget* owner, int r, ReferenceTarget* t) {
    ClassDesc2* cd =
        dynamic_cast<ClassDesc2*>(GetClassRegistry().Find(owner->SuperClassID(), owner->ClassID()));
    // A class without a ClassDesc2 skips the loop and accepts any target.
    for (int b = 0; cd != nullptr && b < cd->NumParamBlockDescs(); ++b) {
      ParamBlockDesc2* pbd = cd->GetParamBlockDesc(b);
      if (pbd->RefNo() != r || t == nullptr) continue;
      IParamBlock2* pb = dynamic_cast<IParamBlock2*>(t);
      // Compares description pointers, so a block of another class or with another ID is turned
      // down even though it is a parameter block.
      if (pb == nullptr || pb->GetDesc() != pbd) return false;
    }
    return true;
  }

  bool LinkNode(LoadedEntry& e, size_t i) {
    INode* node = static_cast<INode*>(e.target);
    if (!ValidIndex(e.node.parent)) return Damaged("node parent");
    if (e.node.parent >= 0) {
      INode* parent = dynamic_cast<INode*>(Target(e.node.parent));
      if (parent == nullptr) return Damaged("node parent is not a node");
      parent->AttachChild(node);
      // Read back because AttachChild reports nothing here: if the node did not end up under this
      // parent, the hierarchy is taken as damaged.
      if (node->GetParentNode() != parent) return Damaged("node hierarchy");
    }
    node->SetName(e.node.name.c_str());
    // Set after the attach, so the transform from the file is applied with the node already in its
    // place in the tree.
    node->SetNodeTM(0, e.node.tm);
    node->SetObjOffsetTM(e.node.offset);
    node->SetWireColor(e.node.wire);
    node->SetSelected(e.node.selected != 0 ? TRUE : FALSE);
    std::int32_t map = e.node.map;
    size_t modifierEnd = e.refs.size();
    if (!separateMaps_) {
      // An object slot and a map slot are the least a format 2 node can have, even if both are -1.
      if (e.refs.size() < 2) return Damaged("node references");
      // Takes the map off the end: references 5, 7, -1, 9 mean object 5, modifier 7, an empty
      // modifier slot and map 9, and modifierEnd becomes 3.
      map = e.refs[--modifierEnd];
    }
    if (!LinkNodeMap(node, map)) return false;
    for (size_t r = 0; r < modifierEnd; ++r) {
      if (!ValidIndex(e.refs[r])) return Damaged("reference number");
      ReferenceTarget* t = Target(e.refs[r]);
      if (r == 0) {
        Object* obj = dynamic_cast<Object*>(t);
        if (t != nullptr && obj == nullptr) return Damaged("node object");
        node->SetObjectRef(obj);
        // The object is read back as well, because the node may not have taken it.
        if (obj != nullptr && node->GetObjectRef() != obj) {
          return Fail("node " + std::to_string(i) + ": its object was refused");
        }
      } else if (e.refs[r] >= 0) {
        // Modifiers in their saved order; the slot of a deleted one was saved as none.
        WSModifier* mod = dynamic_cast<WSModifier*>(t);
        if (mod == nullptr || !node->AddWSModifier(mod)) return Damaged("node modifier");
      }
    }
    return true;
  }

  bool LinkNodeMap(INode* node, std::int32_t i) {
    if (!ValidIndex(i)) return Damaged("node texture map");
    // -1 is valid and leaves the node without a map.
    if (i < 0) return true;
    Texmap* map = dynamic_cast<Texmap*>(Target(i));
    if (map == nullptr) return Damaged("node texture map is not a texture map");
    node->SetTexmap(map);
    return node->GetTexmap() == map || Damaged("node texture map was refused");
  }

  // Loaded objects nothing refers to (possible only in a damaged or odd file) are freed.
  std::vector<ReferenceTarget*> Unreferenced() const {
    std::vector<ReferenceTarget*> free;
    for (const LoadedEntry& e : entries_) {
      // Nodes are left out, as they belong to the scene tree and Discard deletes them separately.
      // The target is null when creating it failed.
      if (e.kind != kNodeEntry && e.target != nullptr && !e.target->HasDependents())
        free.push_back(e.target);
    }
    return free;
  }

  void FreeUnheld(const std::vector<ReferenceTarget*>& unheld) {
    for (ReferenceTarget* t : unheld) {
      // Asked again because a post-load step may have taken a reference to the object since the
      // list was made.
      if (!t->HasDependents()) t->DeleteMe();
    }
  }

  // Nothing of a refused file stays: its nodes go, then what nobody holds. Everything else was
  // held by those and goes with them.
  void Discard() {
    // Dropped before anything is deleted, as a pending callback may belong to an object that is
    // about to go.
    iload_->DropPostLoadCallbacks();
    // Listed while every target still exists. Once the nodes are gone, what they held may be
    // deleted too, and asking those targets would read freed memory.
    std::vector<ReferenceTarget*> free = Unreferenced();
    // Backwards, so in files that list parents first the children go before their parents.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) ip_->DeleteNode(*it, FALSE);
    for (ReferenceTarget* t : free) t->DeleteMe();
    // The pointers in both lists may now dangle.
    entries_.clear();
    nodes_.clear();
  }

  Interface* ip_;
  ILoad* iload_;
  // The index is the entry's number in the file, so entries are only appended until Discard clears
  // them all.
  std::vector<LoadedEntry> entries_;
  std::vector<INode*> nodes_;
  std::string error_;
  // Whether the file is format 1; decides in ReadNode and LinkNode where a node's map comes from.
  bool separateMaps_ = false;
};

}  // namespace

IOResult SaveScene(Interface* ip, ISave* isave) {
  if (ip == nullptr || isave == nullptr) return IO_ERROR;
  return SceneWriter(ip, isave).Write();
}

IOResult LoadScene(Interface* ip, ILoad* iload, std::string* error) {
  if (ip == nullptr || iload == nullptr) return IO_ERROR;
  return SceneReader(ip, iload).Read(error) ? IO_OK : IO_ERROR;
}

BOOL SaveSceneFile(Interface* ip, const std::string& path, std::string* error) {
  MemorySave save;
  // A chunk still open at the end means that some object's Save did not pair its calls, and such
  // data is not written to disk.
  if (SaveScene(ip, &save) != IO_OK || save.OpenChunks() != 0) {
    if (error != nullptr) *error = path + ": the scene could not be written";
    return FALSE;
  }
  StagedWrite file(path);
  const std::vector<BYTE>& bytes = save.Bytes();
  std::string why;
  // Stops at the first step that fails, so Commit is reached only when all the bytes were written.
  if (!file.Open(&why) || !file.Write(bytes.data(), bytes.size(), &why) || !file.Commit(&why)) {
    if (error != nullptr) *error = why;
    return FALSE;
  }
  return TRUE;
}

// Nothing here empties the scene first, so the loaded nodes join those already present.
BOOL LoadSceneFile(Interface* ip, const std::string& path, std::string* error) {
  std::vector<BYTE> bytes;
  std::string reason;
  if (!ReadInputFile(path, bytes, &reason)) {
    if (error != nullptr) *error = path + ": " + reason;
    return FALSE;
  }
  MemoryLoad load(bytes);
  std::string why;
  if (LoadScene(ip, &load, &why) != IO_OK) {
    if (error != nullptr) *error = path + ": " + why;
    return FALSE;
  }
  return TRUE;
}
