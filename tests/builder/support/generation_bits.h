// One whole generation of a parameter block, kept bit for bit: the builder's grids and sizing
// field as the driver leaves them, and the final mesh.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "builder/final_mesh.h"
#include "builder/insert_outline.h"
#include "builder/surface_builder.h"
#include "builder/worker_pool.h"
#include "host/mesh.h"

struct GenerationBits {
  bool built = false;
  std::vector<float> heights;
  std::vector<int> ids;
  std::vector<CellMetric> field;
  Mesh mesh;

  // Whether every bit of the two generations is the same.
  bool operator==(const GenerationBits& o) const {
    auto same = [](const auto& a, const auto& b) {
      using T = typename std::decay_t<decltype(a)>::value_type;
      return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
    };
    return built == o.built && same(heights, o.heights) && same(ids, o.ids) &&
           same(field, o.field) && SameMesh(mesh, o.mesh);
  }

  // Vertices by their bits, faces by corners, smoothing group and flags (the material id).
  static bool SameMesh(const Mesh& a, const Mesh& b) {
    if (a.getNumVerts() != b.getNumVerts() || a.getNumFaces() != b.getNumFaces()) return false;
    for (int i = 0; i < a.getNumVerts(); ++i)
      if (std::memcmp(&a.getVert(i), &b.getVert(i), sizeof(Point3)) != 0) return false;
    for (int f = 0; f < a.getNumFaces(); ++f) {
      const Face &p = a.faces[f], &q = b.faces[f];
      if (std::memcmp(p.v, q.v, sizeof p.v) != 0 || p.smGroup != q.smGroup || p.flags != q.flags)
        return false;
    }
    return true;
  }
};

// The generation with the given number of builder workers (0: one per core).
inline GenerationBits GenerateBits(IParamBlock2* block, int workers) {
  SetBuilderWorkerCount(workers);
  GenerationBits out;
  {
    SurfaceBuilder builder;
    if (builder.BuildSurface(block)) {
      const int64_t count = int64_t(builder.n) * builder.n;
      out.heights.assign(builder.heights.get(), builder.heights + count);
      out.ids.assign(builder.materialIds.get(), builder.materialIds + count);
      out.field.assign(builder.sizingField.get(), builder.sizingField + count);
      CollectInserts(builder, block);
      Matrix3 tm;
      tm.IdentityMatrix();
      out.built = BuildFinalMesh(builder, out.mesh, tm);
    }
  }
  SetBuilderWorkerCount(0);
  return out;
}
