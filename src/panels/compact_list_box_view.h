// The spline list: rows are its entries, each naming a "Spline_Node" slot, in order of adding
// between two rebuilds.
#pragma once

#include <windows.h>

#include "landblock/land_block.h"
#include "panels/list_view.h"

struct ListBoxEntry {
  unsigned char selected = 0;
  int slot = 0;
};

class CompactListBoxView : public ListView {
 public:
  CompactListBoxView();

  void Attach(HWND window);
  void RebuildEntries(IParamBlock2* block);
  void UpdateScrollRange(int newCount);
  void ScrollToEnd();
  void AddNode(INode* node);
  void RemoveSelected();
  void ClearSelection();
  void ClickRow(int row, bool shift, bool ctrl) override;
  void PaintList(HDC dc) override;

  int count = 0;
  ListBoxEntry entries[kLandListSlots] = {};

 private:
  int ScrollMaximum() const { return count > 10 ? count - 10 : 0; }
};
