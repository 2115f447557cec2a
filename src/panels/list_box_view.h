// The insert, platform and UVW-map lists: rows are the slots that hold a node, in slot order.
#pragma once

#include <windows.h>

#include "landblock/land_block.h"
#include "panels/list_view.h"

class ListBoxView : public ListView {
 public:
  explicit ListBoxView(const ListMember& member) : ListView(member) {}

  void Attach(HWND window, IParamBlock2* block);
  void UpdateScrollRange();
  // The slot of row; kLandListSlots when there are fewer items, the first item's for row < 0.
  int RowToSlot(int row);
  void AddNode(INode* node);
  void RemoveSelected();
  void ClearSelection();
  void ClickRow(int row, bool shift, bool ctrl) override;
  // direction -1 ("UP") or +1 ("DW"); only lists that move items.
  void MoveSelected(int direction);
  bool CommonValue(ParamID id, int& value);
  bool CommonValue(ParamID id, float& value);
  void SetOnSelected(ParamID id, int value);
  void SetOnSelected(ParamID id, float value);
  void PaintList(HDC dc) override;

  unsigned char selected[kLandListSlots] = {};

 private:
  bool HoldsItem(int slot);
  int CountItems();
  bool Accepts(INode* node);
  void SwapRecords(int a, int b);
  void SelectAlone(int slot);
  template <typename T>
  bool Common(ParamID id, T& value);
  template <typename T>
  void SetSelected(ParamID id, T value);
};
