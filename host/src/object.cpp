// Base objects and objects: the host's defaults.
#include "host/object.h"

#include "host/node.h"

int BaseObject::Display(TimeValue, INode*, ViewExp*, int) {
  return 0;
}

int BaseObject::Display(TimeValue, INode*, ViewExp*, int, ModContext*) {
  return 0;
}

int BaseObject::HitTest(TimeValue, INode*, int, int, int, IPoint2*, ViewExp*) {
  return 0;
}

int BaseObject::HitTest(TimeValue, INode*, int, int, int, IPoint2*, ViewExp*, ModContext*) {
  return 0;
}

void BaseObject::GetWorldBoundBox(TimeValue, INode*, ViewExp*, Box3& box) {
  box.Init();
}

void BaseObject::GetWorldBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box, ModContext*) {
  GetWorldBoundBox(t, inode, vpt, box);
}

void BaseObject::GetLocalBoundBox(TimeValue, INode*, ViewExp*, Box3& box) {
  box.Init();
}

void BaseObject::InitNodeName(TSTR& s) {
  s = GetObjectName();
}

ObjectState Object::Eval(TimeValue) {
  return ObjectState(this);
}

Interval Object::ObjectValidity(TimeValue) {
  return FOREVER;
}

// Intersects, so a channel's validity can only shrink here; SetChannelValidity replaces it and can
// widen it again.
void Object::UpdateValidity(int nchan, Interval v) {
  if (nchan < 0 || nchan >= NUM_OBJ_CHANS) return;
  chanValid_[nchan] &= v;
}

// A channel number out of range is valid at no time, whereas the two setters ignore it.
Interval Object::ChannelValidity(TimeValue, int nchan) {
  if (nchan < 0 || nchan >= NUM_OBJ_CHANS) return NEVER;
  return chanValid_[nchan];
}

void Object::SetChannelValidity(int nchan, Interval v) {
  if (nchan < 0 || nchan >= NUM_OBJ_CHANS) return;
  chanValid_[nchan] = v;
}

int Object::CanConvertToType(Class_ID obtype) {
  return obtype == ClassID() ? 1 : 0;
}

// Returning this means that no new object was made, which ApplyWSModifier tells by comparing
// pointers before it clones or deletes.
Object* Object::ConvertToType(TimeValue, Class_ID obtype) {
  return obtype == ClassID() ? this : nullptr;
}

void Object::GetCollapseTypes(std::vector<Class_ID>& clist, std::vector<TSTR>& nlist) {
  Class_ID preferred = PreferredCollapseType();
  // A zero class ID stands for no preference. A preferred type the object cannot convert to is not
  // offered either.
  if (preferred == Class_ID(0, 0) || CanConvertToType(preferred) == 0) return;
  clist.push_back(preferred);
  nlist.push_back(preferred == triObjectClassID ? TSTR("Mesh") : TSTR("Object"));
}

BOOL Object::PolygonCount(TimeValue, int& numFaces, int& numVerts) {
  numFaces = 0;
  numVerts = 0;
  return FALSE;
}

void Object::GetDeformBBox(TimeValue t, Box3& box, Matrix3*, BOOL) {
  // The node and view are null, so an override of GetLocalBoundBox has to cope with that.
  GetLocalBoundBox(t, nullptr, nullptr, box);
}

Mesh* GeomObject::GetRenderMesh(TimeValue, INode*, View&, BOOL& needDelete) {
  needDelete = FALSE;
  return nullptr;
}

void ShapeObject::MakePolyShape(TimeValue, PolyShape& shape, int, BOOL) {
  shape.NewShape();
}

Interval Modifier::LocalValidity(TimeValue) {
  return FOREVER;
}
