// Arbitrary bytes through the chunk reader and Mesh::Load: the reader walks every chunk to any
// depth, and the mesh loads from the top level and from inside each top-level chunk.
#include <cstddef>
#include <cstdint>

#include "host/chunkio.h"
#include "host/mesh.h"

namespace {

void Walk(ILoad& load, int depth) {
  while (depth < 64 && load.OpenChunk() == IO_OK) {
    BYTE buf[16];
    ULONG n = 0;
    load.Read(buf, load.CurChunkID() & 15, &n);
    Walk(load, depth + 1);
    load.CloseChunk();
  }
}

void CheckLoaded(Mesh& mesh, IOResult r) {
  if (r != IO_OK) {
    if (mesh.numVerts != 0 || mesh.numFaces != 0 || mesh.getNumMaps() != 0) __builtin_trap();
    return;
  }
  // A loaded mesh is usable: every index in range, normals and box buildable.
  mesh.buildNormals();
  mesh.getBoundingBox();
  BitArray open;
  mesh.FindOpenEdges(open);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    MemoryLoad load(data, size);
    Walk(load, 0);
  }
  {
    MemoryLoad load(data, size);
    Mesh mesh;
    CheckLoaded(mesh, mesh.Load(&load));
  }
  {
    MemoryLoad load(data, size);
    while (load.OpenChunk() == IO_OK) {
      Mesh mesh;
      CheckLoaded(mesh, mesh.Load(&load));
      load.CloseChunk();
    }
  }
  return 0;
}
