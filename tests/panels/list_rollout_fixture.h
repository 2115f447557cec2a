// The terrain object's list rollouts opened in the command panel and driven with the input
// simulator, and shapes placed apart in a viewport that shows the world's origin at its centre.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "host/sdk.h"
#include "landblock/land_block.h"
#include "panels/list_member.h"
#include "resources/resource.h"
#include "support/module_environment.h"
#include "support/terrain_scene.h"
#include "terrain/land_params.h"
#include "win32/simulator.h"

namespace rollout_test {

class ListRollouts : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::UseModuleEnvironment();
    ResetHost();
    Win32ResetInput();
    ip = GetCOREInterface();
    ip->GetActiveViewExp()->SetView(1.0, 320.0, 240.0);
    terrain = scene::TerrainNode(&terrainNode);
    terrainNode->SetName("Hill");
    pb = terrain->pblock;
  }
  void TearDown() override {
    for (ISpinnerControl* s : spinners) ReleaseISpinner(s);
    ip->EndEditing();
    Win32ResetInput();
    ResetHost();
  }

  void Open() { ASSERT_TRUE(ip->EditObjectOf(terrainNode)); }
  HWND Rollout(const char* title) { return FindRollout(title); }

  // A 40-unit square outline whose lower-left corner is at (x, y).
  INode* Square(const char* name, float x, float y) {
    INode* node = scene::SplineNode(
        {Point3(x, y, 0), Point3(x + 40, y, 0), Point3(x + 40, y + 40, 0), Point3(x, y + 40, 0)});
    node->SetName(name);
    return node;
  }
  // A square put straight into slot of a list's node table.
  INode* Put(ParamID table, int slot, const char* name) {
    INode* node = Square(name, -300.0f + 50.0f * static_cast<float>(slot), 150.0f);
    pb->SetValue(table, 0, node, slot);
    return node;
  }
  // The viewport pixel of the middle of a square's bottom edge.
  IPoint2 EdgeOf(INode* square) {
    ViewExp* vpt = ip->GetActiveViewExp();
    Box3 box;
    square->EvalWorldState(0).obj->GetWorldBoundBox(0, square, vpt, box);
    return vpt->MapWorldToPixel(Point3((box.pmin.x + box.pmax.x) / 2, box.pmin.y, 0.0f));
  }
  void LeftClickViewport(IPoint2 m) { ip->ViewportMouseEvent(ViewportMouse::kLeftDown, m); }
  void RightClickViewport() { ip->ViewportMouseEvent(ViewportMouse::kRightDown, IPoint2(0, 0)); }

  // Clicks the middle of a control of the rollout.
  void Click(HWND dialog, int id, Win32MouseButton button = Win32LeftButton) {
    HWND control = GetDlgItem(dialog, id);
    RECT r;
    GetClientRect(control, &r);
    Win32Click(control, r.right / 2, r.bottom / 2, button);
  }
  void ClickRow(HWND dialog, const ListMember& member, int row, unsigned hold = Win32HoldNothing) {
    Win32Click(GetDlgItem(dialog, IDC_LIST), 60, row * member.rowHeight + member.rowHeight / 2 + 2,
               Win32LeftButton, hold);
  }
  void Type(HWND dialog, int edit, const char* text) {
    Win32TypeText(GetDlgItem(dialog, edit), text);
  }
  ISpinnerControl* Spinner(HWND dialog, int id) {
    spinners.push_back(GetISpinner(GetDlgItem(dialog, id)));
    return spinners.back();
  }
  bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
  bool AddChecked(HWND dialog) {
    ICustButton* add = GetICustButton(GetDlgItem(dialog, IDC_ADD));
    const bool checked = add != nullptr && add->IsChecked() != FALSE;
    ReleaseICustButton(add);
    return checked;
  }

  Interface* ip = nullptr;
  LandObject* terrain = nullptr;
  INode* terrainNode = nullptr;
  IParamBlock2* pb = nullptr;
  std::vector<ISpinnerControl*> spinners;
};

}  // namespace rollout_test
