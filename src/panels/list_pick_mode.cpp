#include "panels/list_pick_mode.h"

#include "host/classid.h"
#include "host/node.h"
#include "host/object.h"

namespace {

BOOL ConvertsTo(INode* node, Class_ID type) {
  if (node == nullptr) return FALSE;
  Object* obj = node->EvalWorldState(0).obj;
  if (obj == nullptr) return FALSE;
  return obj->CanConvertToType(type) != 0 ? TRUE : FALSE;
}

}  // namespace

BOOL IsSplineShapeNode(INode* node) {
  return ConvertsTo(node, splineShapeClassID);
}

BOOL IsMeshNode(INode* node) {
  return ConvertsTo(node, triObjectClassID);
}

PickSplineObjectNode* GetPickSplineObjectNode() {
  static PickSplineObjectNode mode;
  return &mode;
}

PickPlatformObjectNode* GetPickPlatformObjectNode() {
  static PickPlatformObjectNode mode;
  return &mode;
}

PickInsertObjectNode* GetPickInsertObjectNode() {
  static PickInsertObjectNode mode;
  return &mode;
}

PickUVWMapObjectNode* GetPickUVWMapObjectNode() {
  static PickUVWMapObjectNode mode;
  return &mode;
}
