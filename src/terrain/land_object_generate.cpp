// "Generate Surface": the new mesh, zone outlines and height lookup are built aside and take
// the place of the object's only when every stage succeeded, so an abandoned request leaves
// the object as it was.
#include <cmath>
#include <utility>

#include "builder/final_mesh.h"
#include "builder/insert_outline.h"
#include "builder/surface_builder.h"
#include "host/interface.h"
#include "host/node.h"
#include "numerics/numerics.h"
#include "terrain/land_object.h"
#include "terrain/uvw_zones.h"

namespace {

// The node holding the object, asked of the object's dependents; none when no node answers.
INode* FindOwnNode(LandObject& object) {
  ULONG handle = 0;
  object.NotifyDependents(FOREVER, reinterpret_cast<PartID>(&handle), REFMSG_GET_NODE_HANDLE,
                          NOTIFY_ALL, TRUE);
  if (handle == 0) return nullptr;
  return GetCOREInterface()->GetINodeByHandle(handle);
}

// Object-to-world transform of the terrain at time 0; the identity without a node.
Matrix3 TerrainTransform(INode* node) {
  Matrix3 tm;
  tm.IdentityMatrix();
  if (node != nullptr) tm = node->GetObjectTM(0);
  return tm;
}

void SwapTrees(SurfacePatchTree& a, SurfacePatchTree& b) {
  std::swap(a.faceCount, b.faceCount);
  a.patches.swap(b.patches);
  a.root.swap(b.root);
}

}  // namespace

void LandObject::GenerateSurface() {
  if (pblock == nullptr) return;
  // The node, and with it the terrain transform.
  const Matrix3 tm = TerrainTransform(FindOwnNode(*this));
  // The final mesh is brought into the object's space through the inverse transform, which a
  // node scaled to nothing does not have.
  Matrix3 inverse;
  if (!InvertTransform(tm, inverse)) return;
  // The builder and every stage up to the votes.
  SurfaceBuilder builder;
  if (!builder.BuildSurface(pblock)) return;
  // Inserts and the final mesh, in the object's space.
  CollectInserts(builder, pblock);
  Mesh newMesh;
  if (!BuildFinalMesh(builder, newMesh, tm)) return;
  // UVW zones and normals.
  PolyShape newZones;
  ApplyUVWZones(newMesh, pblock, tm, newZones);
  newMesh.buildNormals();
  // The builder's arrays go before the lookup is built.
  builder.Release();
  // The height lookup over the new mesh.
  SurfacePatchTree newLookup;
  if (!newLookup.Build(newMesh)) return;
  std::swap(mesh, newMesh);
  std::swap(zoneOutlines, newZones);
  SwapTrees(heightLookup, newLookup);
  // The builder and the replaced surface go with this scope.
}
