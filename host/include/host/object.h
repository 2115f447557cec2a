// Objects of the scene pipeline: base objects, geometric and shape objects, the host's own
// triangle, polygon and spline objects, and modifiers.
//
// Conversion: ConvertToType gives the object itself, a new temporary object the caller deletes
// (DeleteThis) when it is not the object itself, or none when the conversion is impossible.
#pragma once

#include <windows.h>

#include <vector>

#include "host/animatable.h"
#include "host/classid.h"
#include "host/geometry.h"
#include "host/interval.h"
#include "host/mesh.h"
#include "host/mnmesh.h"
#include "host/polyshape.h"

class INode;
class ViewExp;
class GraphicsWindow;
class HitRegion;
class CreateMouseCallBack;
class ISubObjType;
class IDerivedObject;
class View;
class Object;
class ModContext;

// Object channels: numbers for UpdateValidity, bits for the modifiers' channel masks.
constexpr int TOPO_CHAN_NUM = 0;
constexpr int GEOM_CHAN_NUM = 1;
constexpr int TEXMAP_CHAN_NUM = 2;
constexpr int MTL_CHAN_NUM = 3;
constexpr int SELECT_CHAN_NUM = 4;
constexpr int SUBSEL_TYPE_CHAN_NUM = 5;
constexpr int DISP_ATTRIB_CHAN_NUM = 6;
constexpr int VERT_COLOR_CHAN_NUM = 7;
constexpr int GFX_DATA_CHAN_NUM = 8;
constexpr int DISP_APPROX_CHAN_NUM = 9;
constexpr int EXTENSION_CHAN_NUM = 10;
constexpr int NUM_OBJ_CHANS = 11;

// The step count that asks a shape for each spline's own interpolation steps.
constexpr int PSHAPE_BUILTIN_STEPS = -2;

// What evaluating an object gives: the object at the top of its pipeline.
class ObjectState {
 public:
  ObjectState() = default;
  explicit ObjectState(Object* ob) : obj(ob) {}

  Object* obj = nullptr;
};

class BaseObject : public ReferenceTarget {
 public:
  virtual int Display(TimeValue t, INode* inode, ViewExp* vpt, int flags);
  virtual int Display(TimeValue t, INode* inode, ViewExp* vpt, int flags, ModContext* mc);
  virtual int HitTest(TimeValue t, INode* inode, int type, int crossing, int flags, IPoint2* p,
                      ViewExp* vpt);
  virtual int HitTest(TimeValue t, INode* inode, int type, int crossing, int flags, IPoint2* p,
                      ViewExp* vpt, ModContext* mc);
  // Boxes are left empty (Init) by default.
  virtual void GetWorldBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box);
  virtual void GetWorldBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box, ModContext* mc);
  virtual void GetLocalBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box);

  virtual CreateMouseCallBack* GetCreateMouseCallBack() { return nullptr; }
  virtual const TCHAR* GetObjectName() { return ""; }
  virtual int NumSubObjTypes() { return 0; }
  virtual ISubObjType* GetSubObjType(int /*i*/) { return nullptr; }
  // The name a new node holding this object starts from; the object name by default.
  virtual void InitNodeName(TSTR& s);

  virtual void NotifyPreCollapse(INode* /*node*/, IDerivedObject* /*derObj*/, int /*index*/) {}
  virtual void NotifyPostCollapse(INode* /*node*/, Object* /*obj*/, IDerivedObject* /*derObj*/,
                                  int /*index*/) {}
};

class Object : public BaseObject {
 public:
  // The object itself, by default.
  virtual ObjectState Eval(TimeValue t);
  // How long the object's result holds from t; FOREVER by default.
  virtual Interval ObjectValidity(TimeValue t);

  // Narrows channel nchan's validity to v (intersection).
  void UpdateValidity(int nchan, Interval v);
  Interval ChannelValidity(TimeValue t, int nchan);
  void SetChannelValidity(int nchan, Interval v);

  // By default an object converts only to its own class, as itself.
  virtual int CanConvertToType(Class_ID obtype);
  virtual Object* ConvertToType(TimeValue t, Class_ID obtype);
  // The class a collapse produces; none (Class_ID(0, 0)) by default.
  virtual Class_ID PreferredCollapseType() { return Class_ID(0, 0); }
  // The collapse choices: the preferred type, when there is one and the object converts to it.
  virtual void GetCollapseTypes(std::vector<Class_ID>& clist, std::vector<TSTR>& nlist);

  virtual int IsMappable() { return 0; }
  virtual int NumMapChannels() { return IsMappable(); }
  virtual int NumMapsUsed() { return NumMapChannels(); }

  // Faces and vertices of the object's mesh; FALSE when the object cannot say.
  virtual BOOL PolygonCount(TimeValue t, int& numFaces, int& numVerts);
  // The box of the deformable points; the local box by default.
  virtual void GetDeformBBox(TimeValue t, Box3& box, Matrix3* tm = nullptr, BOOL useSel = FALSE);

 private:
  Interval chanValid_[NUM_OBJ_CHANS]{FOREVER, FOREVER, FOREVER, FOREVER, FOREVER, FOREVER,
                                     FOREVER, FOREVER, FOREVER, FOREVER, FOREVER};
};

class GeomObject : public Object {
 public:
  SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
  // The mesh to render; none by default. With needDelete TRUE the caller deletes it.
  virtual Mesh* GetRenderMesh(TimeValue t, INode* inode, View& view, BOOL& needDelete);
};

class ShapeObject : public GeomObject {
 public:
  SClass_ID SuperClassID() override { return SHAPE_CLASS_ID; }
  // The shape's polylines into shape (replacing what it held).
  virtual void MakePolyShape(TimeValue t, PolyShape& shape, int steps = PSHAPE_BUILTIN_STEPS,
                             BOOL optimize = FALSE);
};

// The host's spline object: polylines whose knots are all corners, so the polylines are the
// curves themselves and the step count changes nothing.
class SplineShape : public ShapeObject {
 public:
  SplineShape() = default;

  Class_ID ClassID() override { return splineShapeClassID; }
  void GetClassName(TSTR& s) override;
  const TCHAR* GetObjectName() override { return "Line"; }

  // Converts to a generic shape and to a spline shape, as itself.
  int CanConvertToType(Class_ID obtype) override;
  Object* ConvertToType(TimeValue t, Class_ID obtype) override;
  void MakePolyShape(TimeValue t, PolyShape& shape, int steps = PSHAPE_BUILTIN_STEPS,
                     BOOL optimize = FALSE) override;
  void GetLocalBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box) override;
  void GetWorldBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box) override;
  using BaseObject::GetWorldBoundBox;
  // Hit within 4 pixels of a polyline; the hit and its distance are logged in vpt.
  int HitTest(TimeValue t, INode* inode, int type, int crossing, int flags, IPoint2* p,
              ViewExp* vpt) override;
  using BaseObject::HitTest;

  RefTargetHandle Clone(RemapDir& remap) override;
  IOResult Save(ISave* isave) override;
  IOResult Load(ILoad* iload) override;

  PolyShape& GetShape() { return shape; }

  PolyShape shape;
};

// The host's triangle-mesh object.
class TriObject : public GeomObject {
 public:
  TriObject() = default;

  Class_ID ClassID() override { return triObjectClassID; }
  void GetClassName(TSTR& s) override;
  const TCHAR* GetObjectName() override { return "Mesh"; }

  // Converts to a triangle object only, as itself.
  int CanConvertToType(Class_ID obtype) override;
  Object* ConvertToType(TimeValue t, Class_ID obtype) override;
  BOOL PolygonCount(TimeValue t, int& numFaces, int& numVerts) override;
  int IsMappable() override { return 1; }
  int NumMapChannels() override { return MAX_MESHMAPS; }
  void GetLocalBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box) override;
  void GetWorldBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box) override;
  using BaseObject::GetWorldBoundBox;
  // The held mesh itself, needDelete FALSE.
  Mesh* GetRenderMesh(TimeValue t, INode* inode, View& view, BOOL& needDelete) override;
  // Hit inside a face (distance 0) or within 4 pixels of a visible edge; logged in vpt.
  int HitTest(TimeValue t, INode* inode, int type, int crossing, int flags, IPoint2* p,
              ViewExp* vpt) override;
  using BaseObject::HitTest;

  RefTargetHandle Clone(RemapDir& remap) override;
  IOResult Save(ISave* isave) override;
  IOResult Load(ILoad* iload) override;

  Mesh& GetMesh() { return mesh; }

  Mesh mesh;
};

TriObject* CreateNewTriObject();

// The host's polygon-mesh object.
class PolyObject : public GeomObject {
 public:
  PolyObject() = default;

  Class_ID ClassID() override { return polyObjectClassID; }
  void GetClassName(TSTR& s) override;
  const TCHAR* GetObjectName() override { return "Poly"; }

  BOOL PolygonCount(TimeValue t, int& numFaces, int& numVerts) override;
  int IsMappable() override { return 1; }
  RefTargetHandle Clone(RemapDir& remap) override;
  // The mesh as triangles; see object_poly.cpp.
  IOResult Save(ISave* isave) override;
  IOResult Load(ILoad* iload) override;

  MNMesh& GetMesh() { return mm; }

  MNMesh mm;
};

// Where a modifier applies; the host's world-space pipeline passes no transform or box.
class ModContext {
 public:
  ModContext() = default;
  ModContext(Matrix3* tm, Box3* box) : tm(tm), box(box) {}

  Matrix3* tm = nullptr;
  Box3* box = nullptr;
};

class Modifier : public BaseObject {
 public:
  SClass_ID SuperClassID() override { return OSM_CLASS_ID; }

  // How long the modifier's own effect holds from t; FOREVER by default.
  virtual Interval LocalValidity(TimeValue t);
  virtual ChannelMask ChannelsUsed() { return OBJ_CHANNELS; }
  virtual ChannelMask ChannelsChanged() { return OBJ_CHANNELS; }
  // The class the host converts the input to before ModifyObject; a triangle object by default.
  virtual Class_ID InputType() { return triObjectClassID; }
  // Changes os->obj in place; the host hands it a copy it owns.
  virtual void ModifyObject(TimeValue t, ModContext& mc, ObjectState* os, INode* node) = 0;
  virtual void NotifyInputChanged(Interval /*changeInt*/, PartID /*partID*/, RefMessage /*message*/,
                                  ModContext* /*mc*/) {}
};

class WSModifier : public Modifier {
 public:
  SClass_ID SuperClassID() override { return WSM_CLASS_ID; }
};
