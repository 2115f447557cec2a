// The draping: each vertex goes into the terrain object's own frame, takes the surface height
// there, and takes back the world height of that surface point.
#include <cmath>

#include "host/node.h"
#include "host/paramblock.h"
#include "numerics/numerics.h"
#include "terrain/land_object.h"
#include "terrain/land_object_desc.h"
#include "terrain/terrafold_modifier.h"

namespace {

// The picked node's object when it is a terrain object itself (not under a modifier stack).
LandObject* PickedTerrain(IParamBlock2* pblock, TimeValue t, INode*& landNode) {
  landNode = nullptr;
  Interval valid = FOREVER;
  if (!pblock->GetValue(terrafold_land_object, t, landNode, valid, 0) || landNode == nullptr)
    return nullptr;
  Object* ref = landNode->GetObjectRef();
  if (ref == nullptr || ref->ClassID() != kLandObjectClassID) return nullptr;
  return static_cast<LandObject*>(ref);
}

void DrapeVertices(Mesh& mesh, const LandObject& terrain, const Matrix3& landTM,
                   const Matrix3& landInverse, const Matrix3& nodeTM, const Matrix3& nodeInverse) {
  const int count = mesh.getNumVerts();
  for (int i = 0; i < count; ++i) {
    Point3 w = mesh.verts[size_t(i)] * nodeTM;
    const Point3 q = w * landInverse;
    const Point3 surface = Point3(q.x, q.y, terrain.HeightAt(q)) * landTM;
    w.z = surface.z;
    mesh.verts[size_t(i)] = w * nodeInverse;
  }
}

}  // namespace

void Terrafold::ModifyObject(TimeValue t, ModContext& /*mc*/, ObjectState* os, INode* node) {
  if (pblock == nullptr || os == nullptr || os->obj == nullptr) return;
  if (os->obj->ClassID() != triObjectClassID) return;
  INode* landNode = nullptr;
  LandObject* terrain = PickedTerrain(pblock, t, landNode);
  if (terrain == nullptr) return;
  const Matrix3 landTM = landNode->GetObjectTM(t);
  const Matrix3 nodeTM = node != nullptr ? node->GetObjectTM(t) : Matrix3();
  Matrix3 landInverse, nodeInverse;
  if (!InvertTransform(landTM, landInverse) || !InvertTransform(nodeTM, nodeInverse)) return;
  Mesh& mesh = static_cast<TriObject*>(os->obj)->GetMesh();
  DrapeVertices(mesh, *terrain, landTM, landInverse, nodeTM, nodeInverse);
  // Every vertex moved: boxes and normals kept by the mesh no longer hold.
  mesh.InvalidateGeomCache();
  os->obj->UpdateValidity(GEOM_CHAN_NUM, FOREVER);
  os->obj->UpdateValidity(TOPO_CHAN_NUM, FOREVER);
}
