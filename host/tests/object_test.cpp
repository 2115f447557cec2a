// The host's own objects: conversions, shapes, copies, validity and their scene-file chunks.
#include <gtest/gtest.h>

#include "host/chunkio.h"
#include "host/object.h"

namespace {

// Builds a shape with two lines: three points, optionally closed, and a single point that stays
// open. The z of 1.5 shows whether copies and files keep the third coordinate. The caller owns the
// result and frees it with DeleteThis.
SplineShape* MakeSquare(bool closed) {
  auto* s = new SplineShape;
  PolyLine& line = s->shape.NewLine();
  line.Append(PolyPt(Point3(0.0f, 0.0f, 0.0f)));
  line.Append(PolyPt(Point3(4.0f, 0.0f, 0.0f)));
  line.Append(PolyPt(Point3(4.0f, 4.0f, 1.5f)));
  if (closed) line.Close();
  // The first line is finished before this call, so its reference is not used again once the list
  // has grown.
  PolyLine& dot = s->shape.NewLine();
  dot.Append(PolyPt(Point3(-1.0f, 2.0f, 0.0f)));
  return s;
}

TriObject* MakeTriangle() {
  TriObject* t = CreateNewTriObject();
  // Sizes come first: the setters and the faces index below write into arrays that have to exist
  // already.
  t->mesh.setNumVerts(3);
  t->mesh.setNumFaces(1);
  t->mesh.setVert(0, 0.0f, 0.0f, 0.0f);
  t->mesh.setVert(1, 2.0f, 0.0f, 0.0f);
  t->mesh.setVert(2, 0.0f, 3.0f, 1.0f);
  t->mesh.faces[0].setVerts(0, 1, 2);
  return t;
}

struct ConversionCase {
  const char* name;
  bool spline;  // else the triangle object
  Class_ID to;
  bool converts;
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, ObjectConvertsAsItselfOrNotAtAll) {
  const ConversionCase& c = GetParam();
  // The two helpers return unrelated pointer types, so one branch is cast to give the conditional
  // a common type.
  Object* obj = c.spline ? static_cast<Object*>(MakeSquare(true)) : MakeTriangle();
  EXPECT_EQ(obj->CanConvertToType(c.to) != 0, c.converts);
  Object* result = obj->ConvertToType(0, c.to);
  // A successful conversion returns the object itself and a refused one null. Nothing new is
  // allocated, so the single DeleteThis below frees everything.
  EXPECT_EQ(result, c.converts ? obj : nullptr);
  obj->DeleteThis();
}

// The last argument names each run after its case. The test framework needs these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    HostObjects, Conversion,
    ::testing::Values(ConversionCase{"SplineToGenericShape", true, genericShapeClassID, true},
                      ConversionCase{"SplineToSplineShape", true, splineShapeClassID, true},
                      ConversionCase{"SplineToTriObject", true, triObjectClassID, false},
                      ConversionCase{"SplineToPolyObject", true, polyObjectClassID, false},
                      ConversionCase{"TriToTriObject", false, triObjectClassID, true},
                      ConversionCase{"TriToGenericShape", false, genericShapeClassID, false},
                      ConversionCase{"TriToSplineShape", false, splineShapeClassID, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostObjects, SuperClassesPlaceTheObjectsInThePipeline) {
  SplineShape spline;
  TriObject tri;
  PolyObject poly;
  EXPECT_EQ(spline.SuperClassID(), SHAPE_CLASS_ID);
  EXPECT_EQ(tri.SuperClassID(), GEOMOBJECT_CLASS_ID);
  EXPECT_EQ(poly.SuperClassID(), GEOMOBJECT_CLASS_ID);
  EXPECT_TRUE(tri.IsSubClassOf(triObjectClassID));
  EXPECT_FALSE(tri.IsSubClassOf(polyObjectClassID));
  EXPECT_TRUE(poly.IsSubClassOf(polyObjectClassID));
}

TEST(HostObjects, MakePolyShapeGivesTheSplinesPolylinesReplacingWhatWasThere) {
  SplineShape* s = MakeSquare(true);
  PolyShape out;
  // A leftover line that must be gone afterwards; appending to it would give three lines instead
  // of two.
  out.NewLine().Append(PolyPt(Point3(9.0f, 9.0f, 9.0f)));
  s->MakePolyShape(0, out, PSHAPE_BUILTIN_STEPS, FALSE);
  EXPECT_EQ(out, s->shape);
  ASSERT_EQ(out.numLines, 2);
  EXPECT_TRUE(out.lines[0].IsClosed());
  EXPECT_FALSE(out.lines[1].IsClosed());
  s->DeleteThis();
}

TEST(HostObjects, ClonesAreIndependentCopies) {
  SplineShape* s = MakeSquare(false);
  TriObject* t = MakeTriangle();
  RemapDir remap;
  auto* sc = static_cast<SplineShape*>(remap.CloneRef(s));
  auto* tc = static_cast<TriObject*>(remap.CloneRef(t));
  EXPECT_EQ(sc->shape, s->shape);
  EXPECT_TRUE(tc->mesh == t->mesh);
  // Editing the clone must make the meshes differ; if they shared storage, both would change and
  // still compare equal.
  tc->mesh.setVert(0, 7.0f, 7.0f, 7.0f);
  EXPECT_FALSE(tc->mesh == t->mesh);
  // The casts give the list a single element type. All four objects belong to the test, clones
  // included.
  for (Object* o : {static_cast<Object*>(s), static_cast<Object*>(t), static_cast<Object*>(sc),
                    static_cast<Object*>(tc)}) {
    o->DeleteThis();
  }
}

TEST(HostObjects, TriObjectCountsAndBoundsItsOwnMesh) {
  TriObject* t = MakeTriangle();
  // Start values that a real count cannot have, so an output left unwritten fails the checks.
  int faces = -1;
  int verts = -1;
  EXPECT_TRUE(t->PolygonCount(0, faces, verts));
  EXPECT_EQ(faces, 1);
  EXPECT_EQ(verts, 3);
  Box3 box;
  t->GetLocalBoundBox(0, nullptr, nullptr, box);
  EXPECT_EQ(box.pmax.y, 3.0f);
  t->DeleteThis();
}

TEST(HostObjects, UpdateValidityIntersectsTheChannelsValidity) {
  TriObject t;
  EXPECT_EQ(t.ChannelValidity(0, GEOM_CHAN_NUM), FOREVER);
  t.UpdateValidity(GEOM_CHAN_NUM, Interval(0, 100));
  t.UpdateValidity(GEOM_CHAN_NUM, Interval(50, 200));
  // A second channel, to show that narrowing one leaves the other at FOREVER. For geometry, 0..100
  // and 50..200 overlap in 50..100.
  t.UpdateValidity(TOPO_CHAN_NUM, FOREVER);
  EXPECT_EQ(t.ChannelValidity(0, GEOM_CHAN_NUM), Interval(50, 100));
  EXPECT_EQ(t.ChannelValidity(0, TOPO_CHAN_NUM), FOREVER);
}

// Returns a value, so it uses EXPECT: ASSERT works only in functions returning void. A failed save
// is reported, but the bytes are still handed back.
template <typename T>
std::vector<BYTE> SaveObject(T& obj) {
  MemorySave save;
  EXPECT_EQ(obj.Save(&save), IO_OK);
  return save.Bytes();
}

TEST(HostObjects, SplineShapeSurvivesSaveAndLoad) {
  SplineShape* s = MakeSquare(true);
  std::vector<BYTE> bytes = SaveObject(*s);
  // Loading into a fresh object means that whatever compares equal must have come from the bytes.
  SplineShape back;
  MemoryLoad load(bytes);
  EXPECT_EQ(back.Load(&load), IO_OK);
  EXPECT_EQ(back.shape, s->shape);
  s->DeleteThis();
}

TEST(HostObjects, TriObjectSurvivesSaveAndLoad) {
  TriObject* t = MakeTriangle();
  std::vector<BYTE> bytes = SaveObject(*t);
  TriObject back;
  MemoryLoad load(bytes);
  EXPECT_EQ(back.Load(&load), IO_OK);
  EXPECT_TRUE(back.mesh == t->mesh);
  t->DeleteThis();
}

TEST(HostObjects, CutShortOrInflatedSplineDataIsRefusedAndLeavesNoLines) {
  SplineShape* s = MakeSquare(true);
  std::vector<BYTE> good = SaveObject(*s);
  s->DeleteThis();

  // Tries each proper, non-empty prefix. A cut is not required to fail, but one that does must
  // leave no half-read lines behind.
  for (size_t cut = 1; cut < good.size(); ++cut) {
    std::vector<BYTE> bytes(good.begin(), good.begin() + static_cast<long>(cut));
    SplineShape back;
    MemoryLoad load(bytes);
    IOResult res = back.Load(&load);
    if (res != IO_OK) {
      EXPECT_EQ(back.shape.numLines, 0) << "cut at " << cut;
    }
  }

  // The first line's point count (after the 10-byte header and 4 flag bytes) claims far more.
  std::vector<BYTE> inflated = good;
  // Bytes 14 to 17 hold the count with the low byte first, giving 0x7FFFFFFF, over two billion
  // points. The data is otherwise unchanged, so the loader has to reject the count instead of
  // believing it.
  inflated[14] = 0xFF;
  inflated[15] = 0xFF;
  inflated[16] = 0xFF;
  inflated[17] = 0x7F;
  SplineShape back;
  MemoryLoad load(inflated);
  EXPECT_EQ(back.Load(&load), IO_ERROR);
  EXPECT_EQ(back.shape.numLines, 0);
}

}  // namespace
