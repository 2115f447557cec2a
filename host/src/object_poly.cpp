// The host's polygon-mesh object.
#include "host/object.h"

void PolyObject::GetClassName(TSTR& s) { s = "PolyObject"; }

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
