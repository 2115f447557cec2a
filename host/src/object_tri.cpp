// The host's triangle-mesh object.
#include "host/node.h"
#include "host/object.h"

namespace {

// Same ID and content as the chunk PolyObject writes, which also goes through Mesh::Save.
constexpr USHORT kMeshChunk = 0x0100;

}  // namespace

void TriObject::GetClassName(TSTR& s) {
  s = "TriObject";
}

int TriObject::CanConvertToType(Class_ID obtype) {
  return obtype == triObjectClassID ? 1 : 0;
}

Object* TriObject::ConvertToType(TimeValue, Class_ID obtype) {
  return obtype == triObjectClassID ? this : nullptr;
}

BOOL TriObject::PolygonCount(TimeValue, int& numFaces, int& numVerts) {
  numFaces = mesh.getNumFaces();
  numVerts = mesh.getNumVerts();
  return TRUE;
}

void TriObject::GetLocalBoundBox(TimeValue, INode*, ViewExp*, Box3& box) {
  box = mesh.getBoundingBox();
}

void TriObject::GetWorldBoundBox(TimeValue t, INode* inode, ViewExp*, Box3& box) {
  // Without a node the box is left in object space.
  if (inode == nullptr) {
    box = mesh.getBoundingBox();
    return;
  }
  Matrix3 tm = inode->GetObjectTM(t);
  box = mesh.getBoundingBox(&tm);
}

Mesh* TriObject::GetRenderMesh(TimeValue, INode*, View&, BOOL& needDelete) {
  // The mesh is a member of this object, so the caller must not delete it. It is also the live
  // mesh: changes made through the pointer change the object.
  needDelete = FALSE;
  return &mesh;
}

RefTargetHandle TriObject::Clone(RemapDir& remap) {
  TriObject* copy = CreateNewTriObject();
  copy->mesh.DeepCopy(&mesh, OBJ_CHANNELS);
  BaseClone(this, copy, remap);
  return copy;
}

IOResult TriObject::Save(ISave* isave) {
  isave->BeginChunk(kMeshChunk);
  IOResult res = mesh.Save(isave);
  isave->EndChunk();
  return res;
}

IOResult TriObject::Load(ILoad* iload) {
  IOResult res = IO_OK;
  // OpenChunk ends the loop with IO_END when no chunks are left, which the return turns into
  // IO_OK. Chunks with another ID are closed unread.
  while (res == IO_OK && (res = iload->OpenChunk()) == IO_OK) {
    if (iload->CurChunkID() == kMeshChunk) res = mesh.Load(iload);
    IOResult closed = iload->CloseChunk();
    // An error from reading the mesh outranks the result of closing the chunk.
    if (res == IO_OK) res = closed;
  }
  return res == IO_END ? IO_OK : res;
}

TriObject* CreateNewTriObject() {
  return new TriObject;
}
