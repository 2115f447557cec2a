// The terrain object: a geometric object whose geometry is one stored triangle mesh, made only
// when the user asks for it ("Generate Surface") and kept with the scene.
#pragma once

#include <windows.h>

#include <vector>

#include "host/geometry.h"
#include "host/mesh.h"
#include "host/object.h"
#include "host/polyshape.h"
#include "terrain/surface_patch_tree.h"

class IObjParam;
class IParamBlock2;
class INode;

// The scene-file chunk that holds the stored mesh.
constexpr USHORT kLandMeshChunk = 0x000A;

// The edit interface of the terrain object being edited in the command panel; none while no
// terrain object is edited.
IObjParam* GetLandEditInterface();
void SetLandEditInterface(IObjParam* ip);

class LandObject : public GeomObject {
 public:
  // Empty surface, dummy size 100.0, and the block made by the class descriptor.
  LandObject();
  ~LandObject() override;

  // --- Animatable
  void DeleteThis() override { delete this; }
  void GetClassName(TSTR& s) override { s = "Ridgeweave"; }
  SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
  Class_ID ClassID() override;
  void BeginEditParams(IObjParam* ip, ULONG flags, Animatable* prev = nullptr) override;
  void EndEditParams(IObjParam* ip, ULONG flags, Animatable* next = nullptr) override;
  int NumSubs() override { return 1; }
  Animatable* SubAnim(int i) override;
  TSTR SubAnimName(int /*i*/) override { return TSTR("Ridgeweave"); }
  int NumParamBlocks() override { return 1; }
  IParamBlock2* GetParamBlock(int /*i*/) override { return pblock; }
  IParamBlock2* GetParamBlockByID(BlockID id) override;

  // --- references: the parameter block is reference 0, whatever the index asked for
  int NumRefs() override { return 1; }
  RefTargetHandle GetReference(int i) override;
  void SetReference(int i, RefTargetHandle rtarg) override;
  IOResult Save(ISave* isave) override;
  IOResult Load(ILoad* iload) override;
  // The mesh changes only on request, so nothing is invalidated here.
  RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle hTarget, PartID& partID,
                             RefMessage message) override;
  RefTargetHandle Clone(RemapDir& remap) override;

  // --- BaseObject
  int HitTest(TimeValue t, INode* inode, int type, int crossing, int flags, IPoint2* p,
              ViewExp* vpt) override;
  int Display(TimeValue t, INode* inode, ViewExp* vpt, int flags) override;
  void GetWorldBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box,
                        ModContext* mc) override;
  void GetWorldBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box) override;
  void GetLocalBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box) override;
  CreateMouseCallBack* GetCreateMouseCallBack() override;
  const TCHAR* GetObjectName() override { return "Ridgeweave"; }
  ISubObjType* GetSubObjType(int /*i*/) override { return nullptr; }
  void InitNodeName(TSTR& s) override { s = "Ridgeweave_"; }

  // --- Object
  ObjectState Eval(TimeValue t) override;
  BOOL PolygonCount(TimeValue t, int& numFaces, int& numVerts) override;
  void GetDeformBBox(TimeValue t, Box3& box, Matrix3* tm = nullptr, BOOL useSel = FALSE) override;
  int IsMappable() override { return 1; }
  int NumMapChannels() override { return MAX_MESHMAPS; }
  int NumMapsUsed() override { return 1; }
  int CanConvertToType(Class_ID obtype) override;
  Object* ConvertToType(TimeValue t, Class_ID obtype) override;
  Class_ID PreferredCollapseType() override { return triObjectClassID; }
  void GetCollapseTypes(std::vector<Class_ID>& clist, std::vector<TSTR>& nlist) override;
  // Copies "Dummy_Size" into the dummy size as a side effect.
  Interval ObjectValidity(TimeValue t) override;

  // --- GeomObject
  // The stored mesh itself; the renderer must not delete it.
  Mesh* GetRenderMesh(TimeValue t, INode* inode, View& view, BOOL& needDelete) override;

  // --- own operations
  // Rebuilds the mesh, the zone outlines and the height lookup from the lists; leaves all
  // three as they were when the request cannot complete.
  void GenerateSurface();
  // The UVW zones' outlines refilled, the mesh untouched; and the zones mapped onto the
  // stored mesh again with the node's transform at t, the height lookup rebuilt.
  void BuildZoneOutlines();
  void UpdateUVWZones(TimeValue t);
  // The surface height at (p.x, p.y) in the object's own space; 0.0 where no patch holds it.
  float HeightAt(const Point3& p) const;
  // The first selected node holding obj, depth-first pre-order from node; none without one.
  static INode* FindNodeOf(INode* node, Object* obj);
  // The icon in gw's current transform and line colour.
  void DrawDummyIcon(GraphicsWindow* gw);

  float dummySize = 100.0f;  // icon half-side, copied from "Dummy_Size" by ObjectValidity
  IParamBlock2* pblock = nullptr;
  PolyShape zoneOutlines;  // display only; never saved
  Mesh mesh;               // the surface in the object's own space
  SurfacePatchTree heightLookup;

 private:
  void AddIconSquare(Box3& box, const Matrix3* tm) const;
  void AddMeshBox(Box3& box, const Matrix3* tm);
};
