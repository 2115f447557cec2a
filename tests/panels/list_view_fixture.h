// The list views in the module's own dialogs 148 to 151: each dialog gets a test procedure
// that attaches the model as the list rollouts do and counts the list's command messages.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/sdk.h"
#include "panels/compact_list_box_view.h"
#include "panels/list_box_view.h"
#include "resources/resource.h"
#include "resources/string_access.h"
#include "support/module_environment.h"
#include "support/terrain_scene.h"

namespace list_test {

class ListDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::UseModuleEnvironment();
    ResetHost();
    Win32ResetInput();
    terrain = scene::TerrainNode(&terrainNode);
    pb = terrain->pblock;
  }
  void TearDown() override {
    if (dialog != nullptr) DestroyWindow(dialog);
    Win32ResetInput();
    ResetHost();
  }

  // Opens the dialog of member with model attached (the spline list also rebuilt).
  void Open(int dialogID, ListView* view) {
    model = view;
    dialog =
        CreateDialogParamA(GetModuleInstance(), MAKEINTRESOURCEA(dialogID), GetCommandPanelWindow(),
                           &ListDialog::Proc, reinterpret_cast<LPARAM>(this));
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    list = GetDlgItem(dialog, IDC_LIST);
    Win32PumpMessages();
  }
  void OpenInsert() { Open(IDD_INSERT, &insert); }
  void OpenSpline() { Open(IDD_SPLINES, &spline); }

  // A shape node picked straight into slot of a list's node table.
  INode* Put(ParamID table, int slot, const char* name) {
    INode* node = scene::SplineNode({Point3(0, 0, 0), Point3(1, 0, 0), Point3(1, 1, 0)});
    node->SetName(name);
    pb->SetValue(table, 0, node, slot);
    return node;
  }
  // Clicks the middle of row (on screen) with keys held.
  void ClickRow(int row, int rowHeight, unsigned hold = Win32HoldNothing) {
    Win32Click(list, 60, row * rowHeight + rowHeight / 2 + 2, Win32LeftButton, hold);
  }
  COLORREF Pixel(int x, int y) { return Win32WindowImage(list).at(x, y); }

  LandObject* terrain = nullptr;
  INode* terrainNode = nullptr;
  IParamBlock2* pb = nullptr;
  ListBoxView insert{kInsertList};
  ListBoxView platform{kPlatformList};
  ListBoxView uvw{kUVWMapList};
  CompactListBoxView spline;
  ListView* model = nullptr;
  HWND dialog = nullptr;
  HWND list = nullptr;
  int commands = 0;

 private:
  static INT_PTR CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    static ListDialog* self = nullptr;
    if (msg == WM_INITDIALOG) {
      self = reinterpret_cast<ListDialog*>(lParam);
      HWND window = GetDlgItem(hwnd, IDC_LIST);
      if (auto* compact = dynamic_cast<CompactListBoxView*>(self->model)) {
        compact->Attach(window);
        compact->RebuildEntries(self->pb);
      } else {
        static_cast<ListBoxView*>(self->model)->Attach(window, self->pb);
      }
      return TRUE;
    }
    if (msg == WM_COMMAND && LOWORD(wParam) == IDC_LIST && self != nullptr) ++self->commands;
    return FALSE;
  }
};

}  // namespace list_test
