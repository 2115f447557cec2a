// Whole generations whose every intermediate bit is pinned: the height grid, the material ids
// and the sizing field the builder leaves, and the final mesh. Any change in the order or
// precision of a single float operation anywhere in the builder moves one of these hashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "builder/final_mesh.h"
#include "builder/insert_outline.h"
#include "builder/sizing_field.h"
#include "builder/support/contour_scene.h"
#include "builder/surface_builder.h"
#include "host/interface.h"
#include "host/mesh.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "landblock/land_block.h"

namespace {

// FNV-1a over the raw bytes, so every bit of a float counts.
class Hash64 {
 public:
  // The byte is mixed in before the multiplication, so the result depends on the order of the
  // bytes as well as their values.
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      value_ ^= p[i];
      value_ *= 0x100000001b3ull;
    }
  }
  // Hashes the object as it lies in memory: 0.0 and -0.0 differ although they compare equal, and
  // padding in a T would count too. The calls here pass plain numbers.
  template <typename T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
  uint64_t Get() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ull;
};

// One hash per stage, in the order the stages run. A field left at 0 tells that Generate stopped
// before reaching that stage.
struct GenerationHashes {
  uint64_t heights = 0;
  uint64_t ids = 0;
  uint64_t field = 0;
  uint64_t mesh = 0;
};

// Each count goes in ahead of its items, so vertex data cannot be mistaken for face data.
// Renumbering vertices or reordering faces changes the hash even when the shape stays the same.
uint64_t MeshHash(const Mesh& mesh) {
  Hash64 h;
  h.Value(mesh.getNumVerts());
  for (int i = 0; i < mesh.getNumVerts(); ++i) {
    const Point3& p = mesh.getVert(i);
    h.Value(p.x);
    h.Value(p.y);
    h.Value(p.z);
  }
  h.Value(mesh.getNumFaces());
  for (int f = 0; f < mesh.getNumFaces(); ++f) {
    const Face& face = mesh.faces[f];
    // The three indices are hashed in order, so starting the same triangle at another corner
    // counts as a change.
    h.Bytes(face.v, sizeof face.v);
    h.Value(face.smGroup);
    h.Value(face.flags);  // material id and edge visibility
  }
  return h.Get();
}

// A slab 40 x 30 with its flat top at 35 on the hill's flank: cut uphill, filled downhill.
TriObject* PadMesh() {
  const Point3 lo(-130.0f, -15.0f, 34.0f);
  const Point3 hi(-90.0f, 15.0f, 35.0f);
  auto* tri = new TriObject();
  Mesh& m = tri->GetMesh();
  m.setNumVerts(8);
  // The bits of the index choose the corner: bit 0 picks x, bit 1 y and bit 2 z. Vertex 5 is
  // binary 101 and becomes (-90, -15, 35).
  for (int i = 0; i < 8; ++i)
    m.setVert(i, (i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
  // Two triangles for each side of the box, counter-clockwise seen from outside. For example, {4,
  // 5, 6} goes along +x and then +y, so its normal points up.
  const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                            {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
  // The face array has to be sized before its elements are written.
  m.setNumFaces(12);
  for (int f = 0; f < 12; ++f) m.faces[f].setVerts(faces[f][0], faces[f][1], faces[f][2]);
  return tri;
}

INode* SquareNode(float x0, float y0, float x1, float y1, float z) {
  auto* shape = new SplineShape();
  PolyLine& line = shape->shape.NewLine();
  line.Append(PolyPt(Point3(x0, y0, z)));
  line.Append(PolyPt(Point3(x1, y0, z)));
  line.Append(PolyPt(Point3(x1, y1, z)));
  line.Append(PolyPt(Point3(x0, y1, z)));
  // Closing joins the fourth point to the first, so no fifth point is appended.
  line.Close();
  return GetCOREInterface()->CreateObjectNode(shape);
}

// One scene with the hashes it must give. The two flags are independent, so a scene can carry the
// insert, the pad, both or neither.
struct GoldenCase {
  const char* name;
  int iterations;
  bool insert;    // a "Set ID" square on the hill's flank
  bool platform;  // a pad stamped into the other flank
  GenerationHashes expected;
};

// GoogleTest finds this overload through the namespace of GoldenCase, so it has to stay beside the
// type. Failures then show the case name instead of a dump of bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.name;
}

class GenerationGolden : public ::testing::TestWithParam<GoldenCase> {
 protected:
  void SetUp() override {
    const GoldenCase& c = GetParam();
    scene.AddHill();
    IParamBlock2* block = scene.block;
    if (c.insert) {
      // This square covers x 60 to 100 and the pad covers x -130 to -90, so the two do not overlap
      // when a case uses both.
      block->SetValue(land_insert_node, 0, SquareNode(60, -20, 100, 20, 50), 0);
      block->SetValue(land_insert_type, 0, 1, 0);  // "Set ID"
      block->SetValue(land_insert_id, 0, 2, 0);
    }
    if (c.platform) {
      INode* pad = GetCOREInterface()->CreateObjectNode(PadMesh());
      pad->SetName("Pad");
      block->SetValue(land_platform_node, 0, pad, 0);
      block->SetValue(land_platform_id, 0, 3, 0);
    }
    block->SetValue(land_interations, 0, c.iterations);
    GetCOREInterface()->BeginUserCommand();
  }

  // Runs the stages in order and hashes what each leaves behind. An early return keeps the hashes
  // already taken and leaves the rest at 0, so a failed stage appears as a mismatch from that
  // point on.
  GenerationHashes Generate() {
    GenerationHashes out;
    SurfaceBuilder builder;
    if (!builder.BuildSurface(scene.block)) return out;
    // Widened before multiplying, so the product is formed in 64 bits.
    const int64_t count = int64_t(builder.n) * builder.n;
    Hash64 heights, ids, field;
    // The arrays are hashed while they still hold what BuildSurface left, before the later steps
    // are given the builder.
    heights.Bytes(builder.heights, size_t(count) * sizeof(float));
    ids.Bytes(builder.materialIds, size_t(count) * sizeof(int));
    field.Bytes(builder.sizingField, size_t(count) * sizeof(CellMetric));
    out.heights = heights.Get();
    out.ids = ids.Get();
    out.field = field.Get();
    // Inserts join only after the first three hashes are taken. In the table each Insert case
    // therefore shares those three with its twin without an insert, and only the mesh hash
    // differs.
    CollectInserts(builder, scene.block);
    Matrix3 tm;
    // With the identity, the hashed vertices are the surface's own coordinates, free of rounding
    // from a transform.
    tm.IdentityMatrix();
    Mesh mesh;
    if (!BuildFinalMesh(builder, mesh, tm)) return out;
    out.mesh = MeshHash(mesh);
    return out;
  }

  ContourScene scene;
};

TEST_P(GenerationGolden, EveryStageGivesTheRecordedBits) {
  const GenerationHashes expected = GetParam().expected;
  // EXPECT lets all four comparisons run. The first mismatch in stage order shows where a change
  // began, and the hexadecimal message has the form used in the table.
  const GenerationHashes got = Generate();
  EXPECT_EQ(got.heights, expected.heights) << std::hex << "heights 0x" << got.heights;
  EXPECT_EQ(got.ids, expected.ids) << std::hex << "ids 0x" << got.ids;
  EXPECT_EQ(got.field, expected.field) << std::hex << "field 0x" << got.field;
  EXPECT_EQ(got.mesh, expected.mesh) << std::hex << "mesh 0x" << got.mesh;
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores. Where an insert twin exists, a change to the surface stages has to show equally in
// both cases.
INSTANTIATE_TEST_SUITE_P(
    Scenes, GenerationGolden,
    ::testing::Values(
        GoldenCase{
            "Hill4",
            4,
            false,
            false,
            {0x359cc2ba50b095a9, 0x42b36664592cf064, 0xde7857b45263c043, 0x4cd89910def81bb9}},
        GoldenCase{
            "Hill6",
            6,
            false,
            false,
            {0xe534777ebdd30883, 0xd4bf12b6269d1b64, 0xd79399d61136d42f, 0x66ac72faac7d470c}},
        GoldenCase{
            "Hill8",
            8,
            false,
            false,
            {0x572a6a5d68f3cdde, 0x78a34814d2d16764, 0xa45c5f55d862a571, 0x7f99745cfb1f1a1b}},
        GoldenCase{
            "Hill4Insert",
            4,
            true,
            false,
            {0x359cc2ba50b095a9, 0x42b36664592cf064, 0xde7857b45263c043, 0x96dcb1dd8e4c0d7e}},
        GoldenCase{
            "Hill6Insert",
            6,
            true,
            false,
            {0xe534777ebdd30883, 0xd4bf12b6269d1b64, 0xd79399d61136d42f, 0x8829a2d5aa36eae8}},
        GoldenCase{
            "Hill8Insert",
            8,
            true,
            false,
            {0x572a6a5d68f3cdde, 0x78a34814d2d16764, 0xa45c5f55d862a571, 0xe53eddd3d32129f6}},
        GoldenCase{
            "Pad6",
            6,
            false,
            true,
            {0x8ce17e03f22d508f, 0x44ddc87816ef9554, 0x49732d8e39bf51bd, 0x583c938cec08ea64}},
        GoldenCase{"Pad8",
                   8,
                   false,
                   true,
                   {0x18c5b0ed6c762c7d, 0xbb2e484749f0bf23, 0x1c137b23ea71f1a, 0xb12cabd5635828e5}},
        GoldenCase{
            "Pad8Insert",
            8,
            true,
            true,
            {0x18c5b0ed6c762c7d, 0xbb2e484749f0bf23, 0x1c137b23ea71f1a, 0x2deda4881ec8ab3c}}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

// The growth limit as eight plain sweeps, each source visited rows outer, in the given orders.
void PlainSlopeSweeps(std::vector<float>& v, int n, float step) {
  // The root is taken in double and the product rounded to float once. Rounding at another point
  // could alter the last bit, which the bytewise comparison would report.
  const float diagonal = float(double(step) * std::sqrt(2.0));
  struct Sweep {
    int dx, dy;
    float len;
  };
  // Straight moves come first, then diagonals. The order is part of the expected result, because
  // the sums are rounded as they build up.
  const Sweep sweeps[8] = {{1, 0, step},      {-1, 0, step},    {0, 1, step},
                           {0, -1, step},     {1, 1, diagonal}, {-1, -1, diagonal},
                           {-1, 1, diagonal}, {1, -1, diagonal}};
  for (const Sweep& s : sweeps) {
    // Cells are visited in the direction of the move, so a lowered value is passed on within the
    // same sweep. With step 0.3 the row 0, 5, 5 becomes 0, 0.3, 0.6 in the first sweep; visited
    // the other way, the last value would only drop to 5 at best.
    const bool up = s.dy >= 0;
    const bool right = s.dx >= 0;
    for (int j = 0; j < n; ++j) {
      const int y = up ? j : n - 1 - j;
      for (int i = 0; i < n; ++i) {
        const int x = right ? i : n - 1 - i;
        const int tx = x + s.dx, ty = y + s.dy;
        // A target off the grid is skipped; without this, a step past the end of a row would land
        // in the next one.
        if (tx < 0 || tx >= n || ty < 0 || ty >= n) continue;
        const float raised = v[size_t(y * n + x)] + s.len;
        float& target = v[size_t(ty * n + tx)];
        // Values only ever go down. An infinite source stays infinite after adding the length and
        // so limits nothing, while an infinite target takes any finite bound.
        if (raised < target) target = raised;
      }
    }
  }
}

// Sizes around the blocks of rows the limit works in, with unbounded and equal values.
TEST(GrowthLimitBits, LimitSlopeUpGivesThePlainSweepsBits) {
  // The fixed seed makes runs repeatable. Both implementations get the same input, so the test
  // does not depend on which numbers the distribution yields.
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> value(0.0f, 10.0f);
  for (int n : {1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 23, 33}) {
    for (int round = 0; round < 3; ++round) {
      std::vector<float> v(size_t(n * n));
      for (float& x : v) x = value(rng);
      // Round 0 keeps the random values, round 1 makes every third one unbounded, and round 2 sets
      // all equal, where no sweep may change anything.
      if (round == 1)
        for (size_t i = 0; i < v.size(); i += 3) v[i] = std::numeric_limits<float>::infinity();
      if (round == 2) std::fill(v.begin(), v.end(), 1.5f);
      // Both functions work in place, so the reference needs its own copy of the untouched input.
      std::vector<float> expected = v;
      PlainSlopeSweeps(expected, n, 0.3f);
      LimitSlopeUp(v.data(), n, 0.3f);
      // Compares bytes rather than using a tolerance, so even a difference in the last bit fails.
      EXPECT_EQ(std::memcmp(v.data(), expected.data(), v.size() * sizeof(float)), 0)
          << "n " << n << " round " << round;
    }
  }
}

}  // namespace
