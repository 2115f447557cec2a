/*
 * A modifier whose parameters live in a single block, held as reference 0 and created by its class
 * descriptor. Starting and ending an edit notify the dependents and set or clear
 * A_MOD_BEING_EDITED, which LocalValidity reads to decide how long a result may be cached.
 */
#include "terrain/terrafold_modifier.h"

#include "host/interface.h"
#include "host/paramblock.h"

Terrafold::Terrafold() {
  GetTerrafoldDesc()->MakeAutoParamBlocks(this);
}

void Terrafold::BeginEditParams(IObjParam* ip, ULONG flags, Animatable* prev) {
  const TimeValue t = ip->GetTime();
  NotifyDependents(Interval(t, t), PART_ALL, REFMSG_BEGIN_EDIT, NOTIFY_ALL, TRUE, nullptr);
  NotifyDependents(Interval(t, t), PART_ALL, REFMSG_MOD_DISPLAY_ON, NOTIFY_ALL, TRUE, nullptr);
  SetAFlag(A_MOD_BEING_EDITED);
  GetTerrafoldDesc()->BeginEditParams(ip, this, flags, prev);
}

void Terrafold::EndEditParams(IObjParam* ip, ULONG flags, Animatable* next) {
  const TimeValue t = ip->GetTime();
  // The flag is cleared before dependents are notified, so one that asks for the validity in
  // response gets the normal answer.
  ClearAFlag(A_MOD_BEING_EDITED);
  NotifyDependents(Interval(t, t), PART_ALL, REFMSG_END_EDIT, NOTIFY_ALL, TRUE, nullptr);
  NotifyDependents(Interval(t, t), PART_ALL, REFMSG_MOD_DISPLAY_OFF, NOTIFY_ALL, TRUE, nullptr);
  GetTerrafoldDesc()->EndEditParams(ip, this, flags, next);
}

Animatable* Terrafold::SubAnim(int i) {
  return i == 0 ? pblock : nullptr;
}

IParamBlock2* Terrafold::GetParamBlock(int i) {
  return i == 0 ? pblock : nullptr;
}

IParamBlock2* Terrafold::GetParamBlockByID(BlockID id) {
  if (pblock != nullptr && pblock->ID() == id) return pblock;
  return nullptr;
}

RefTargetHandle Terrafold::GetReference(int i) {
  return i == 0 ? pblock : nullptr;
}

// Other indices are ignored, and the caller manages the reference itself.
void Terrafold::SetReference(int i, RefTargetHandle rtarg) {
  if (i == 0) pblock = static_cast<IParamBlock2*>(rtarg);
}

RefTargetHandle Terrafold::Clone(RemapDir& remap) {
  auto* copy = new Terrafold();
  // The constructor has already given the copy a default block; this replaces it with the clone of
  // this modifier's block.
  copy->ReplaceReference(0, remap.CloneRef(pblock), TRUE);
  BaseClone(this, copy, remap);
  return copy;
}

// While edited, nothing may be cached; otherwise a result holds for the single time t.
Interval Terrafold::LocalValidity(TimeValue t) {
  return TestAFlag(A_MOD_BEING_EDITED) ? NEVER : Interval(t, t);
}
