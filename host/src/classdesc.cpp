/*
 * Links a class descriptor with its parameter block descriptors and with the rollouts of the
 * object being edited. AddParamBlockDesc sets a back-pointer in each descriptor, which the
 * destructor clears so that none points at a dead class. BeginEditParams and EndEditParams log
 * their calls, and both close the open rollouts before changing the edited object.
 */
#include "host/classdesc.h"

#include <algorithm>
#include <cstdio>

#include "host/interface.h"

ClassDesc2::~ClassDesc2() {
  CloseRollouts();
  for (ParamBlockDesc2* pbd : blocks_) pbd->owner_ = nullptr;
}

ParamBlockDesc2* ClassDesc2::GetParamBlockDesc(int i) const {
  return i >= 0 && i < NumParamBlockDescs() ? blocks_[static_cast<size_t>(i)] : nullptr;
}

ParamBlockDesc2* ClassDesc2::GetParamBlockDescByID(BlockID id) const {
  for (ParamBlockDesc2* pbd : blocks_) {
    if (pbd->ID() == id) return pbd;
  }
  return nullptr;
}

void ClassDesc2::AddParamBlockDesc(ParamBlockDesc2* pbd) {
  // A descriptor added twice is kept once, so MakeAutoParamBlocks builds one block for it.
  if (pbd == nullptr || std::find(blocks_.begin(), blocks_.end(), pbd) != blocks_.end()) return;
  pbd->owner_ = this;
  blocks_.push_back(pbd);
}

void ClassDesc2::RemoveParamBlockDesc(ParamBlockDesc2* pbd) {
  blocks_.erase(std::remove(blocks_.begin(), blocks_.end(), pbd), blocks_.end());
}

void ClassDesc2::MakeAutoParamBlocks(ReferenceMaker* owner) {
  if (owner == nullptr) return;
  for (ParamBlockDesc2* pbd : blocks_) {
    if (!pbd->HasFlag(P_AUTO_CONSTRUCT)) continue;
    IParamBlock2* pb = CreateParameterBlock2(pbd, owner);
    if (owner->ReplaceReference(pbd->RefNo(), pb, TRUE) != REF_SUCCEED) {
      std::fprintf(stderr, "%s: the owner refused parameter block %d as its reference %d\n",
                   ClassName() != nullptr ? ClassName() : "class", pbd->ID(), pbd->RefNo());
      // The owner did not take the block, so it is disposed of here and the loop goes on with the
      // next descriptor.
      pb->DeleteThis();
    }
  }
}

void ClassDesc2::BeginEditParams(IObjParam* ip, ReferenceMaker* obj, ULONG flags,
                                 Animatable* prev) {
  editCalls_.push_back({true, ip, obj, flags, prev});
  // Beginning a new edit without ending the last one therefore leaves no old rollouts open.
  CloseRollouts();
  edited_ = obj;
  editIp_ = ip;
  if (obj != nullptr) OpenRollouts(obj);
}

void ClassDesc2::EndEditParams(IObjParam* ip, ReferenceMaker* obj, ULONG flags, Animatable* next) {
  editCalls_.push_back({false, ip, obj, flags, next});
  CloseRollouts();
  edited_ = nullptr;
  editIp_ = nullptr;
}
