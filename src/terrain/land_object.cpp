/*
 * Implements the terrain object around one parameter block and one mesh. The block, held as the
 * single reference, stores the settings and node lists, while the mesh is what rendering, counting
 * and conversion read. Nothing here builds the mesh: evaluation returns the object as it stands.
 */
#include "terrain/land_object.h"

#include "host/classdesc.h"
#include "host/node.h"
#include "host/paramblock.h"
#include "terrain/land_object_desc.h"
#include "terrain/land_params.h"

namespace {

// One pointer shared by all terrain objects; it is stored and handed out here, never released.
IObjParam* editInterface = nullptr;

}  // namespace

IObjParam* GetLandEditInterface() {
  return editInterface;
}

void SetLandEditInterface(IObjParam* ip) {
  editInterface = ip;
}

LandObject::LandObject() {
  GetLandObjectDesc()->MakeAutoParamBlocks(this);
}

LandObject::~LandObject() {
  pblock = nullptr;
}

Class_ID LandObject::ClassID() {
  return kLandObjectClassID;
}

Animatable* LandObject::SubAnim(int /*i*/) {
  return pblock;
}

IParamBlock2* LandObject::GetParamBlockByID(BlockID id) {
  if (pblock != nullptr && pblock->ID() == id) return pblock;
  return nullptr;
}

RefTargetHandle LandObject::GetReference(int /*i*/) {
  return pblock;
}

void LandObject::SetReference(int /*i*/, RefTargetHandle rtarg) {
  // The cast is unchecked, so the handle must be a parameter block or null.
  pblock = static_cast<IParamBlock2*>(rtarg);
}

RefResult LandObject::NotifyRefChanged(Interval /*changeInt*/, RefTargetHandle /*hTarget*/,
                                       PartID& /*partID*/, RefMessage /*message*/) {
  return REF_SUCCEED;
}

RefTargetHandle LandObject::Clone(RemapDir& remap) {
  // The clone keeps the settings and lists but gets no surface until it is generated.
  auto* copy = new LandObject();
  // The constructor has already given the copy a block of its own; this puts the clone of the
  // source's block in its place.
  copy->ReplaceReference(0, remap.CloneRef(pblock), TRUE);
  BaseClone(this, copy, remap);
  return copy;
}

ObjectState LandObject::Eval(TimeValue /*t*/) {
  return ObjectState(this);
}

BOOL LandObject::PolygonCount(TimeValue /*t*/, int& numFaces, int& numVerts) {
  numFaces = mesh.getNumFaces();
  numVerts = mesh.getNumVerts();
  return TRUE;
}

int LandObject::CanConvertToType(Class_ID obtype) {
  // Keep this list in step with ConvertToType, which returns null for other types.
  return obtype == triObjectClassID || obtype == mapObjectClassID || obtype == polyObjectClassID
             ? TRUE
             : FALSE;
}

Object* LandObject::ConvertToType(TimeValue /*t*/, Class_ID obtype) {
  if (obtype == triObjectClassID || obtype == mapObjectClassID) {
    TriObject* tri = CreateNewTriObject();
    // A deep copy, so changes to the result do not reach this object's mesh.
    tri->GetMesh().DeepCopy(&mesh, OBJ_CHANNELS);
    return tri;
  }
  if (obtype == polyObjectClassID) {
    auto* poly = new PolyObject();
    MNMesh converted;
    converted.AddTri(mesh);
    converted.FillInMesh();
    poly->GetMesh() = converted;
    return poly;
  }
  return nullptr;
}

void LandObject::GetCollapseTypes(std::vector<Class_ID>& clist, std::vector<TSTR>& nlist) {
  Object::GetCollapseTypes(clist, nlist);
}

Interval LandObject::ObjectValidity(TimeValue t) {
  Interval valid = FOREVER;
  // Without a block there is nothing that could change.
  if (pblock == nullptr) return valid;
  // Each GetValue narrows the interval to the time its value holds, so the result is the overlap
  // of them all. The values read in the loop are dropped, but this call also refreshes the
  // dummySize member.
  pblock->GetValue(land_dummy_size, t, dummySize, valid);
  for (int i = 0; i < kLandListSlots; ++i) {
    INode* node = nullptr;
    float f = 0.0f;
    int n = 0;
    pblock->GetValue(land_spline_node, t, node, valid, i);
    pblock->GetValue(land_spline_id, t, n, valid);
    pblock->GetValue(land_platform_node, t, node, valid, i);
    pblock->GetValue(land_slope_up, t, f, valid, i);
    pblock->GetValue(land_slope_down, t, f, valid, i);
    pblock->GetValue(land_platform_id, t, n, valid, i);
    pblock->GetValue(land_slopeup_id, t, n, valid, i);
    pblock->GetValue(land_slopedown_id, t, n, valid, i);
    pblock->GetValue(land_insert_node, t, node, valid, i);
    pblock->GetValue(land_insert_id, t, n, valid, i);
    pblock->GetValue(land_insert_type, t, n, valid, i);
    pblock->GetValue(land_insert_split, t, n, valid, i);
  }
  return valid;
}

Mesh* LandObject::GetRenderMesh(TimeValue /*t*/, INode* /*inode*/, View& /*view*/,
                                BOOL& needDelete) {
  // The mesh is a member, so the caller must not delete it.
  needDelete = FALSE;
  return &mesh;
}

float LandObject::HeightAt(const Point3& p) const {
  float height = 0.0f;
  // The lookup's result is ignored; 0 remains if it writes no height.
  heightLookup.QueryHeight(Point2(p.x, p.y), height);
  return height;
}

INode* LandObject::FindNodeOf(INode* node, Object* obj) {
  if (node == nullptr) return nullptr;
  // Both tests must hold: among several nodes sharing the object, the first selected one in
  // depth-first order wins. Children of a node that fails are still searched.
  if (node->Selected() && node->GetObjectRef() == obj) return node;
  for (int i = 0; i < node->NumberOfChildren(); ++i) {
    if (INode* found = FindNodeOf(node->GetChildNode(i), obj)) return found;
  }
  return nullptr;
}
