#include "panels/spline_object_dlg_proc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/classdesc.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "plugin/class_registration.h"
#include "terrain/land_object.h"
#include "terrain/land_params.h"

namespace {

// Holds the terrain object as a dependent would and lists the messages it is sent.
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

class GenerateSurfaceButton : public ::testing::Test {
 protected:
    void SetUp() override
    {
        ResetHost();
        ip = GetIObjParam();
        ip->BeginUserCommand();
        terrain = new LandObject();
        node = ip->CreateObjectNode(terrain);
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

    // The click as the host delivers it to the "Parameters" rollout of the edited object.
    INT_PTR Press(int control)
    {
        terrain->BeginEditParams(ip, 0, nullptr);
        watcher.parts.clear();  // block edits reach the watcher through the object too
        INT_PTR result = -1;
        const BOOL delivered =
            GetLandObjectDesc()->PressRolloutButton(kLandParametersMap, control, &result);
        terrain->EndEditParams(ip, 0, nullptr);
        EXPECT_TRUE(delivered);
        return result;
    }

    IObjParam* ip = nullptr;
    LandObject* terrain = nullptr;
    INode* node = nullptr;
    Watcher watcher;
};

TEST_F(GenerateSurfaceButton, BuildsThenNotifiesThenRedraws)
{
    AddRing(0, 30.0f, 10.0f);
    AddRing(1, 60.0f, 0.0f);
    terrain->pblock->SetValue(land_interations, 0, 2);
    const int redraws = ip->RedrawCount();
    EXPECT_EQ(Press(kGenerateSurfaceButton), 0);
    EXPECT_GT(terrain->mesh.getNumFaces(), 0);
    ASSERT_EQ(watcher.parts.size(), 1u);
    EXPECT_EQ(watcher.parts[0], PART_ALL);
    EXPECT_EQ(ip->RedrawCount(), redraws + 1);
}

TEST_F(GenerateSurfaceButton, WithoutSplinesStillNotifiesAndRedraws)
{
    const int redraws = ip->RedrawCount();
    EXPECT_EQ(Press(kGenerateSurfaceButton), 0);
    EXPECT_EQ(terrain->mesh.getNumFaces(), 0);
    EXPECT_EQ(watcher.parts.size(), 1u);
    EXPECT_EQ(ip->RedrawCount(), redraws + 1);
}

TEST_F(GenerateSurfaceButton, OtherControlsDoNothing)
{
    AddRing(0, 30.0f, 10.0f);
    const int redraws = ip->RedrawCount();
    EXPECT_EQ(Press(254), 0);
    EXPECT_EQ(Press(1088), 0);
    EXPECT_EQ(terrain->mesh.getNumFaces(), 0);
    EXPECT_TRUE(watcher.parts.empty());
    EXPECT_EQ(ip->RedrawCount(), redraws);
}

struct MessageCase {
    const char* name;
    UINT msg;
    WPARAM wParam;
};

class SplineObjectDlgProcMessages : public GenerateSurfaceButton,
                                    public ::testing::WithParamInterface<MessageCase> {};

TEST_P(SplineObjectDlgProcMessages, AnswerZeroAndDoNothing)
{
    AddRing(0, 30.0f, 10.0f);
    SplineObjectDlgProc* proc = GetSplineObjectDlgProc();
    proc->SetThing(terrain);
    const int redraws = ip->RedrawCount();
    watcher.parts.clear();
    EXPECT_EQ(proc->DlgProc(0, nullptr, nullptr, GetParam().msg, GetParam().wParam, 0), 0);
    EXPECT_EQ(terrain->mesh.getNumFaces(), 0);
    EXPECT_TRUE(watcher.parts.empty());
    EXPECT_EQ(ip->RedrawCount(), redraws);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SplineObjectDlgProcMessages,
    ::testing::Values(MessageCase{"InitDialog", WM_INITDIALOG, kGenerateSurfaceButton},
                      MessageCase{"ButtonInTheHighWord", WM_COMMAND,
                                  WPARAM(kGenerateSurfaceButton) << 16},
                      MessageCase{"OtherCommand", WM_COMMAND, 252}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplineObjectDlgProcTest, WithoutAnObjectAButtonPressDoesNothing)
{
    ResetHost();
    SplineObjectDlgProc* proc = GetSplineObjectDlgProc();
    proc->SetThing(nullptr);
    const int redraws = GetCOREInterface()->RedrawCount();
    EXPECT_EQ(proc->DlgProc(0, nullptr, nullptr, WM_COMMAND, kGenerateSurfaceButton, 0), 0);
    EXPECT_EQ(GetCOREInterface()->RedrawCount(), redraws);
}

}  // namespace
