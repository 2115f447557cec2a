#include <gtest/gtest.h>

#include <cmath>

#include "builder/surface_builder.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/paramblock.h"
#include "terrain/land_object.h"
#include "terrain/land_object_fixture.h"
#include "terrain/land_params.h"

namespace {

class LandObjectGenerate : public LandObjectScene {
 protected:
    void TearDown() override
    {
        FailBuilderAllocationAt(0);
        LandObjectScene::TearDown();
    }

    // What the object holds, to compare before and after a request.
    struct Surface {
        Mesh mesh;
        PolyShape zones;
        float heights[4];
    };
    static Surface Snapshot(const LandObject* object)
    {
        Surface s{object->mesh, object->zoneOutlines, {}};
        const Point3 probes[4] = {{0, 0, 0}, {20, 10, 0}, {-45, 30, 0}, {70, -5, 0}};
        for (int i = 0; i < 4; ++i) s.heights[i] = object->HeightAt(probes[i]);
        return s;
    }
    static void ExpectUnchanged(const LandObject* object, const Surface& before)
    {
        const Surface after = Snapshot(object);
        EXPECT_TRUE(after.mesh == before.mesh);
        EXPECT_TRUE(after.zones == before.zones);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(after.heights[i], before.heights[i]);
    }
    // A surface that is not what any generation here gives.
    static void GiveMarkerSurface(LandObject* object)
    {
        object->mesh.setNumVerts(3);
        object->mesh.setVert(0, -500.0f, -500.0f, 42.0f);
        object->mesh.setVert(1, 500.0f, -500.0f, 42.0f);
        object->mesh.setVert(2, 0.0f, 500.0f, 42.0f);
        object->mesh.setNumFaces(1);
        object->mesh.faces[0].setVerts(0, 1, 2);
        object->zoneOutlines.NewLine().Append(PolyPt(Point3(1, 2, 3)));
        object->heightLookup.Build(object->mesh);
    }
};

TEST_F(LandObjectGenerate, HeightsAtTheGeneratedVerticesMatchTheMesh)
{
    LandObject* terrain = AddTerrain();
    AddHill(terrain, 3);
    terrain->GenerateSurface();
    const Mesh& mesh = terrain->mesh;
    ASSERT_GT(mesh.getNumFaces(), 0);
    int answered = 0;
    for (int v = 0; v < mesh.getNumVerts(); ++v) {
        const Point3 p = mesh.getVert(v);
        const float h = terrain->HeightAt(p);
        if (h == 0.0f && std::fabs(p.z) > 1e-3f) continue;  // a vertex no face uses
        EXPECT_NEAR(h, p.z, 1e-3f * (1.0f + std::fabs(p.z))) << "vertex " << v;
        ++answered;
    }
    EXPECT_GT(answered, mesh.getNumVerts() / 2);
    EXPECT_GT(terrain->HeightAt(Point3(0, 0, 0)), 10.0f);
    EXPECT_EQ(terrain->HeightAt(Point3(1e5f, 1e5f, 0)), 0.0f);
}

TEST_F(LandObjectGenerate, NoSplineLeavesTheSurfaceAsItWas)
{
    LandObject* terrain = AddTerrain();
    GiveMarkerSurface(terrain);
    const Surface before = Snapshot(terrain);
    terrain->GenerateSurface();
    ExpectUnchanged(terrain, before);
    EXPECT_TRUE(Host()->ProgressRecords().empty());
}

TEST_F(LandObjectGenerate, ANodeScaledToNothingChangesNothingAndShowsNoProgress)
{
    INode* node = nullptr;
    LandObject* terrain = AddTerrain(&node);
    AddHill(terrain, 2);
    GiveMarkerSurface(terrain);
    const Surface before = Snapshot(terrain);
    for (const Point3& scale : {Point3(0, 1, 1), Point3(1, 1, 0), Point3(NAN, 1, 1)}) {
        Matrix3 tm = ScaleMatrix(scale);
        node->SetNodeTM(0, tm);
        terrain->GenerateSurface();
        ExpectUnchanged(terrain, before);
        EXPECT_TRUE(Host()->ProgressRecords().empty());
    }
}

TEST_F(LandObjectGenerate, AFailedAllocationLeavesTheSurfaceAsItWas)
{
    LandObject* terrain = AddTerrain();
    AddHill(terrain, 2);
    // Count the allocations of one request, then fail each in turn.
    FailBuilderAllocationAt(0);
    terrain->GenerateSurface();
    const int64_t allocations = BuilderAllocationCount();
    ASSERT_GT(allocations, 2);
    const Mesh good = terrain->mesh;

    GiveMarkerSurface(terrain);
    const Surface before = Snapshot(terrain);
    for (int64_t k = 1; k <= allocations; ++k) {
        Host()->BeginUserCommand();
        Host()->ClearProgressRecords();
        FailBuilderAllocationAt(k);
        terrain->GenerateSurface();
        ExpectUnchanged(terrain, before);
        int open = 0;
        for (const ProgressRecord& r : Host()->ProgressRecords())
            open += r.kind == ProgressRecord::kStart ? 1 : r.kind == ProgressRecord::kEnd ? -1 : 0;
        EXPECT_EQ(open, 0) << "allocation " << k;
    }
    FailBuilderAllocationAt(0);
    terrain->GenerateSurface();
    EXPECT_TRUE(terrain->mesh == good);
}

TEST_F(LandObjectGenerate, AMovedNodeGetsTheMeshInItsObjectSpace)
{
    LandObject* plain = AddTerrain();
    AddHill(plain, 2);
    plain->GenerateSurface();

    INode* node = nullptr;
    LandObject* moved = AddTerrain(&node);
    AddHill(moved, 2);
    Matrix3 tm = RotateZMatrix(0.7f);
    tm.Translate(Point3(15.0f, -8.0f, 3.0f));
    node->SetNodeTM(0, tm);
    moved->GenerateSurface();

    ASSERT_EQ(moved->mesh.getNumVerts(), plain->mesh.getNumVerts());
    ASSERT_EQ(moved->mesh.getNumFaces(), plain->mesh.getNumFaces());
    for (int v = 0; v < plain->mesh.getNumVerts(); ++v) {
        const Point3 world = moved->mesh.getVert(v) * tm;
        const Point3 expected = plain->mesh.getVert(v);
        EXPECT_NEAR(world.x, expected.x, 1e-3f);
        EXPECT_NEAR(world.y, expected.y, 1e-3f);
        EXPECT_NEAR(world.z, expected.z, 1e-3f);
    }
}

TEST_F(LandObjectGenerate, GeneratingTwiceGivesTheSameSurface)
{
    LandObject* terrain = AddTerrain();
    AddHill(terrain, 3);
    terrain->GenerateSurface();
    const Surface first = Snapshot(terrain);
    ASSERT_GT(first.mesh.getNumFaces(), 0);
    terrain->GenerateSurface();
    ExpectUnchanged(terrain, first);
}

TEST_F(LandObjectGenerate, EditingTheListsLeavesMeshHeightsAndBoxesAlone)
{
    INode* node = nullptr;
    LandObject* terrain = AddTerrain(&node);
    AddHill(terrain, 2);
    terrain->GenerateSurface();
    const Surface before = Snapshot(terrain);
    Box3 boxBefore;
    terrain->GetLocalBoundBox(0, node, nullptr, boxBefore);

    terrain->pblock->SetValue(land_spline_node, 0, nullptr, 0);
    terrain->pblock->SetValue(land_interations, 0, 5);
    terrain->pblock->SetValue(land_spline_id, 0, 9);
    terrain->ObjectValidity(0);
    ExpectUnchanged(terrain, before);
    Box3 boxAfter;
    terrain->GetLocalBoundBox(0, node, nullptr, boxAfter);
    EXPECT_EQ(boxAfter, boxBefore);
}

}  // namespace
