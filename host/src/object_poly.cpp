// The host's polygon-mesh object.
#include "host/object.h"

namespace {

constexpr USHORT kMeshChunk = 0x0100;

}  // namespace

void PolyObject::GetClassName(TSTR& s) {
  s = "PolyObject";
}

BOOL PolyObject::PolygonCount(TimeValue, int& numFaces, int& numVerts) {
  numFaces = mm.numf();
  numVerts = mm.numv();
  return TRUE;
}

RefTargetHandle PolyObject::Clone(RemapDir& remap) {
  auto* copy = new PolyObject;
  copy->mm = mm;
  BaseClone(this, copy, remap);
  return copy;
}

// Saved as the triangle mesh OutToTri gives: faces, vertices, material IDs, smoothing groups,
// edge visibility, selections and map channels. Triangles come back as they were; a larger
// polygon comes back as its fan of triangles, and dead components are not saved.
IOResult PolyObject::Save(ISave* isave) {
  Mesh tri;
  mm.OutToTri(tri);
  isave->BeginChunk(kMeshChunk);
  IOResult res = tri.Save(isave);
  isave->EndChunk();
  return res;
}

// A damaged mesh chunk leaves the polygon mesh empty.
IOResult PolyObject::Load(ILoad* iload) {
  mm.Clear();
  IOResult res = IO_OK;
  while (res == IO_OK && (res = iload->OpenChunk()) == IO_OK) {
    if (iload->CurChunkID() == kMeshChunk) {
      Mesh tri;
      res = tri.Load(iload);
      if (res == IO_OK) mm.SetFromTri(tri);
    }
    IOResult closed = iload->CloseChunk();
    if (res == IO_OK) res = closed;
  }
  if (res != IO_END) mm.Clear();
  return res == IO_END ? IO_OK : res;
}
