#include "panels/uvw_map_list_dlg_proc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/classdesc.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "panels/spline_object_dlg_proc.h"
#include "plugin/class_registration.h"
#include "terrain/land_object.h"
#include "terrain/land_params.h"

namespace {

// Holds the terrain object as a dependent would and lists the change messages it is sent.
class Watcher : public ReferenceMaker {
 public:
    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int) override { return target; }
    void SetReference(int, RefTargetHandle rtarg) override { target = rtarg; }
    RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID& partID,
                               RefMessage message) override
    {
        if (message == REFMSG_CHANGE) parts.push_back(partID);
        return REF_SUCCEED;
    }

    RefTargetHandle target = nullptr;
    std::vector<PartID> parts;
};

class UpdateButton : public ::testing::Test {
 protected:
    void SetUp() override
    {
        ResetHost();
        ip = GetIObjParam();
        ip->BeginUserCommand();
        terrain = new LandObject();
        ip->CreateObjectNode(terrain);
        for (int k = 1; k <= 2; ++k) AddRing(k - 1, 30.0f * k, 20.0f - 10.0f * k);
        terrain->pblock->SetValue(land_interations, 0, 2);
        Press(kLandParametersMap, kGenerateSurfaceButton);
        watcher.ReplaceReference(0, terrain, FALSE);
    }
    void TearDown() override
    {
        watcher.DeleteAllRefsFromMe();
        ResetHost();
    }

    void AddRing(int slot, float radius, float z)
    {
        auto* spline = new SplineShape();
        PolyLine& line = spline->shape.NewLine();
        for (int k = 0; k < 24; ++k) {
            const double a = 2.0 * 3.141592653589793 * k / 24;
            line.Append(PolyPt(Point3(radius * float(std::cos(a)), radius * float(std::sin(a)), z)));
        }
        line.Close();
        terrain->pblock->SetValue(land_spline_node, 0, ip->CreateObjectNode(spline), slot);
    }

    // The click as the host delivers it to a rollout of the edited object.
    void Press(int map, int control)
    {
        terrain->BeginEditParams(ip, 0, nullptr);
        watcher.parts.clear();
        EXPECT_TRUE(GetLandObjectDesc()->PressRolloutButton(map, control));
        terrain->EndEditParams(ip, 0, nullptr);
    }

    // The first map vertex of the global channel.
    Point3 FirstGlobalUVW(int channel) { return terrain->mesh.mapVerts(channel)[0]; }

    IObjParam* ip = nullptr;
    LandObject* terrain = nullptr;
    Watcher watcher;
};

TEST_F(UpdateButton, RemapsTheStoredMeshAndNotifiesWithAnEmptyZoneList)
{
    ASSERT_GT(terrain->mesh.getNumFaces(), 0);
    const int faces = terrain->mesh.getNumFaces();
    const Point3 before = FirstGlobalUVW(1);
    terrain->pblock->SetValue(land_width, 0, 2.5f);  // the mapping changes only at "Update"
    EXPECT_EQ(FirstGlobalUVW(1), before);

    Press(kLandUVWMap, kUpdateZonesButton);
    EXPECT_NE(FirstGlobalUVW(1), before);
    EXPECT_EQ(terrain->mesh.getNumFaces(), faces);
    ASSERT_EQ(watcher.parts.size(), 1u);
    EXPECT_EQ(watcher.parts[0], PART_ALL);
}

TEST_F(UpdateButton, OtherControlsAndMessagesDoNothing)
{
    terrain->pblock->SetValue(land_width, 0, 2.5f);
    const Point3 before = FirstGlobalUVW(1);
    Press(kLandUVWMap, 254);
    UVWMapListDlgProc* proc = GetUVWMapListDlgProc();
    proc->SetThing(terrain);
    EXPECT_EQ(proc->DlgProc(0, nullptr, nullptr, WM_INITDIALOG, kUpdateZonesButton, 0), 0);
    EXPECT_EQ(FirstGlobalUVW(1), before);
    EXPECT_TRUE(watcher.parts.empty());
}

TEST(UVWMapListDlgProcTest, WithoutAnObjectAButtonPressDoesNothing)
{
    ResetHost();
    UVWMapListDlgProc* proc = GetUVWMapListDlgProc();
    proc->SetThing(nullptr);
    EXPECT_EQ(proc->DlgProc(0, nullptr, nullptr, WM_COMMAND, kUpdateZonesButton, 0), 0);
}

}  // namespace
