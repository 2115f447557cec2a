// The object's scene-file chunk: the stored mesh only. The block is saved by the host as
// reference 0; the icon size, zone outlines and height lookup are not kept.
#include "terrain/land_object.h"

IOResult LandObject::Save(ISave* isave) {
  isave->BeginChunk(kLandMeshChunk);
  // A failed write means the scene file is incomplete: the host must hear of it.
  const IOResult result = mesh.Save(isave);
  isave->EndChunk();
  return result;
}

IOResult LandObject::Load(ILoad* iload) {
  for (;;) {
    const IOResult opened = iload->OpenChunk();
    // Only the end of the object's chunks is a normal end; a damaged header is reported.
    if (opened == IO_END) return IO_OK;
    if (opened != IO_OK) return opened;
    IOResult result = IO_OK;
    if (iload->CurChunkID() == kLandMeshChunk) {
      // A failed load leaves the mesh empty, so the lookup always matches the mesh.
      result = mesh.Load(iload);
      heightLookup.Build(mesh);
    }
    iload->CloseChunk();
    if (result != IO_OK) return result;
  }
}
