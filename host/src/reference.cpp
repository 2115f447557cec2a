#include "host/animatable.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace {

// Removes a single occurrence, because repeated entries count repeated references.
void EraseOne(std::vector<ReferenceTarget*>& v, ReferenceTarget* t) {
  auto it = std::find(v.begin(), v.end(), t);
  if (it != v.end()) v.erase(it);
}

void EraseOne(std::vector<ReferenceMaker*>& v, ReferenceMaker* m) {
  auto it = std::find(v.begin(), v.end(), m);
  if (it != v.end()) v.erase(it);
}

}  // namespace

// ReferenceMaker --------------------------------------------------------------------------

ReferenceMaker::~ReferenceMaker() {
  // The host's record, not the (already destroyed) derived slots, says what is held.
  while (!held_.empty()) {
    ReferenceTarget* t = held_.back();
    // Popped before t can be deleted, so held_ keeps no pointer to a dead target. A target held
    // twice survives the first pass, as its second dependent entry is still there.
    held_.pop_back();
    t->RemoveDependent(this);
    if (!t->HasDependents() && t->CanAutoDelete()) t->DeleteThis();
  }
}

// Walks down through held_ with an explicit stack. The seen set has a target reached by several
// paths expanded once, and also ends the walk if there is a cycle.
bool ReferenceMaker::DependsOn(const ReferenceTarget* target) const {
  std::vector<const ReferenceMaker*> todo{this};
  std::unordered_set<const ReferenceMaker*> seen{this};
  while (!todo.empty()) {
    const ReferenceMaker* m = todo.back();
    todo.pop_back();
    for (ReferenceTarget* t : m->held_) {
      if (t == target) return true;
      if (seen.insert(t).second) todo.push_back(t);
    }
  }
  return false;
}

RefResult ReferenceMaker::ReplaceReference(int which, RefTargetHandle newtarg, BOOL delOld) {
  if (which < 0 || which >= NumRefs()) return REF_FAIL;
  RefTargetHandle old = GetReference(which);
  if (old == newtarg) return REF_SUCCEED;
  if (newtarg != nullptr) {
    // This maker referring to newtarg closes a cycle when newtarg already leads back here.
    if (static_cast<ReferenceMaker*>(newtarg) == this) return REF_FAIL;
    // If A already holds B, a request for B to refer to A fails here, since A depends on B.
    if (IsRefTarget() && newtarg->DependsOn(static_cast<ReferenceTarget*>(this))) return REF_FAIL;
  }
  // The new target is recorded before the old one is released. Releasing may delete old, and if
  // old was the only other holder of newtarg, newtarg would be deleted with it were this maker not
  // yet among its dependents.
  SetReference(which, newtarg);
  if (newtarg != nullptr) {
    held_.push_back(newtarg);
    newtarg->AddDependent(this);
  }
  if (old != nullptr) ReleaseHeld(old, delOld);
  return REF_SUCCEED;
}

RefResult ReferenceMaker::DeleteReference(int i) {
  return ReplaceReference(i, nullptr, TRUE);
}

// Takes one entry off both sides and never deletes the target; that decision is left to
// ReleaseHeld.
void ReferenceMaker::DropHeld(ReferenceTarget* target) {
  EraseOne(held_, target);
  target->RemoveDependent(this);
}

void ReferenceMaker::ReleaseHeld(ReferenceTarget* target, BOOL delOld) {
  auto it = std::find(held_.begin(), held_.end(), target);
  if (it == held_.end()) return;  // stored by the maker itself, not through the host
  DropHeld(target);
  if (delOld && !target->HasDependents() && target->CanAutoDelete()) target->DeleteThis();
}

// The default ignores the message, and its REF_SUCCEED lets NotifyDependents go on to this maker's
// own dependents.
RefResult ReferenceMaker::NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage) {
  return REF_SUCCEED;
}

void ReferenceMaker::DeleteAllRefsFromMe() {
  // Counting down keeps the remaining indices valid if a maker shortens its slot list as slots are
  // cleared.
  for (int i = NumRefs() - 1; i >= 0; --i) {
    if (GetReference(i) != nullptr) ReplaceReference(i, nullptr, TRUE);
  }
  // Whatever the slots no longer show is still released.
  while (!held_.empty()) ReleaseHeld(held_.back(), TRUE);
}

void ReferenceMaker::DeleteAllRefs() {
  DeleteAllRefsToMe();
  DeleteAllRefsFromMe();
}

void ReferenceMaker::DeleteMe() {
  DeleteAllRefs();
  DeleteThis();
}

// ReferenceTarget -------------------------------------------------------------------------

ReferenceTarget::~ReferenceTarget() {
  DeleteAllRefsToMe();
}

void ReferenceTarget::AddDependent(ReferenceMaker* maker) {
  dependents_.push_back(maker);
}

void ReferenceTarget::RemoveDependent(ReferenceMaker* maker) {
  EraseOne(dependents_, maker);
}

void ReferenceTarget::DeleteAllRefsToMe() {
  while (!dependents_.empty()) {
    ReferenceMaker* m = dependents_.back();
    // A named variable is needed because NotifyRefChanged takes the part by reference.
    PartID part = PART_ALL;
    m->NotifyRefChanged(FOREVER, this, part, REFMSG_TARGET_DELETED);
    // The holder may have let go while being told.
    if (std::find(dependents_.begin(), dependents_.end(), m) == dependents_.end()) continue;
    // The slots are cleared directly, since ReplaceReference would release the target and could
    // delete this object in the middle of the loop.
    for (int i = 0; i < m->NumRefs(); ++i) {
      if (m->GetReference(i) == this) m->SetReference(i, nullptr);
    }
    // Drop every record of m holding this, whatever its slots said.
    while (std::find(dependents_.begin(), dependents_.end(), m) != dependents_.end()) {
      m->DropHeld(this);
    }
  }
}

// Each level passes itself on as the target: if A is held by B and B by C, then C is told about B,
// not A.
RefResult ReferenceTarget::NotifyDependents(Interval changeInt, PartID partID, RefMessage message,
                                            SClass_ID sclass, BOOL propagate,
                                            RefTargetHandle hTarget) {
  if (hTarget == nullptr) hTarget = this;
  // A copy without repeats: a maker holding this twice hears the message once, and makers
  // that let go meanwhile are not called.
  std::vector<ReferenceMaker*> told;
  // The loop runs over a copy because a called maker may change dependents_.
  for (ReferenceMaker* m : std::vector<ReferenceMaker*>(dependents_)) {
    if (std::find(told.begin(), told.end(), m) != told.end()) continue;
    if (std::find(dependents_.begin(), dependents_.end(), m) == dependents_.end()) continue;
    told.push_back(m);
    // A maker filtered out by super class also ends the climb there, so its own dependents are not
    // reached through it.
    if (sclass != NOTIFY_ALL && m->SuperClassID() != sclass) continue;
    RefResult r = m->NotifyRefChanged(changeInt, hTarget, partID, message);
    // REF_STOP ends this branch only; the other dependents are still told.
    if (r == REF_STOP || !propagate || !m->IsRefTarget()) continue;
    static_cast<ReferenceTarget*>(m)->NotifyDependents(changeInt, partID, message, sclass,
                                                       propagate, nullptr);
  }
  return REF_SUCCEED;
}

RefTargetHandle ReferenceTarget::Clone(RemapDir&) {
  return nullptr;
}

// An existing mapping is kept here, whereas AddEntry would overwrite it.
void ReferenceTarget::BaseClone(ReferenceTarget* from, ReferenceTarget* to, RemapDir& remap) {
  if (from != nullptr && to != nullptr && remap.FindMapping(from) == nullptr) {
    remap.AddEntry(from, to);
  }
}

// RemapDir --------------------------------------------------------------------------------

RefTargetHandle RemapDir::FindMapping(RefTargetHandle from) {
  for (const auto& [f, t] : map_) {
    if (f == from) return t;
  }
  return nullptr;
}

// Overwriting keeps one entry per source, so FindMapping's first match is the only one.
void RemapDir::AddEntry(RefTargetHandle hfrom, RefTargetHandle hto) {
  for (auto& entry : map_) {
    if (entry.first == hfrom) {
      entry.second = hto;
      return;
    }
  }
  map_.emplace_back(hfrom, hto);
}

RefTargetHandle RemapDir::CloneRef(RefTargetHandle oldTarg) {
  if (oldTarg == nullptr) return nullptr;
  // Two slots that share a target get the same copy: the second call finds what the first
  // recorded.
  if (RefTargetHandle done = FindMapping(oldTarg)) return done;
  RefTargetHandle copy = oldTarg->Clone(*this);
  if (copy != nullptr) AddEntry(oldTarg, copy);
  return copy;
}
