// A node's world state: its object through the node's world-space modifiers.
#include "host/node.h"

void INode::InvalidateWorldState() {
  std::lock_guard<std::recursive_mutex> lock(wsMutex_);
  wsCurrent_ = false;
}

void INode::FreeWorldState() {
  std::lock_guard<std::recursive_mutex> lock(wsMutex_);
  Object* result = wsResult_;
  wsResult_ = nullptr;
  wsObject_ = nullptr;
  wsCurrent_ = false;
  if (result != nullptr) result->DeleteThis();
}

// One modifier over input. Gives the object to pass on: input itself when the modifier is
// passed over, otherwise an object the evaluation owns. An owned input that is replaced is
// deleted here.
Object* INode::ApplyWSModifier(TimeValue t, WSModifier* mod, Object* input, bool inputOwned) {
  Class_ID type = mod->InputType();
  if (input->CanConvertToType(type) == 0) return input;
  Object* work = input->ConvertToType(t, type);
  if (work == nullptr) return input;
  if (work == input && !inputOwned) {
    // Never change the scene's own object: work on a copy.
    RemapDir remap;
    work = static_cast<Object*>(input->Clone(remap));
    if (work == nullptr) return input;
  } else if (work != input && inputOwned) {
    input->DeleteThis();
  }
  ModContext mc;
  ObjectState os(work);
  mod->ModifyObject(t, mc, &os, this);
  if (os.obj != work && os.obj != nullptr) {
    work->DeleteThis();
    work = os.obj;
  }
  return work;
}

ObjectState INode::EvalWorldState(TimeValue time, BOOL) {
  std::lock_guard<std::recursive_mutex> lock(wsMutex_);
  if (wsCurrent_ && wsValid_.InInterval(time)) return ObjectState(wsObject_);
  FreeWorldState();
  if (object_ == nullptr) return ObjectState();

  ObjectState os = object_->Eval(time);
  Interval valid = object_->ObjectValidity(time);
  Object* current = os.obj;
  Object* owned = nullptr;
  for (WSModifier* mod : std::vector<WSModifier*>(wsms_)) {
    if (mod == nullptr || current == nullptr) continue;
    valid &= mod->LocalValidity(time);
    Object* next = ApplyWSModifier(time, mod, current, current == owned);
    if (next != current) owned = next;
    current = next;
  }
  wsResult_ = owned;
  wsObject_ = current;
  wsValid_ = valid;
  wsCurrent_ = true;
  return ObjectState(current);
}
