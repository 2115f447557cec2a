#include "panels/list_box_view.h"

#include <algorithm>

#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"

bool ListBoxView::HoldsItem(int slot) {
  return pblock->GetINode(Member().nodeTable, 0, slot) != nullptr;
}

int ListBoxView::CountItems() {
  int n = 0;
  for (int slot = 0; slot < kLandListSlots; ++slot) n += HoldsItem(slot) ? 1 : 0;
  return n;
}

void ListBoxView::Attach(HWND window, IParamBlock2* block) {
  pblock = block;
  StoreWindow(window);
  ClearSelection();
  UpdateScrollRange();
  InvalidateList();
  NotifyParent();
}

void ListBoxView::UpdateScrollRange() {
  if (pblock != nullptr) SetScrollMaximum(CountItems());
}

int ListBoxView::RowToSlot(int row) {
  if (pblock == nullptr) return kLandListSlots;
  int n = row;
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    if (HoldsItem(slot) && --n < 0) return slot;
  }
  return kLandListSlots;
}

// Only the insert list tests the node: its object must be a shape.
bool ListBoxView::Accepts(INode* node) {
  if (!Member().acceptsShapesOnly) return true;
  Object* obj = node->EvalWorldState(0).obj;
  return obj != nullptr && obj->SuperClassID() == SHAPE_CLASS_ID;
}

void ListBoxView::AddNode(INode* node) {
  if (node == nullptr || pblock == nullptr || !Accepts(node)) return;
  // The scan stops at the first free slot, so a copy listed after it is not seen.
  int free = kLandListSlots;
  for (int slot = 0; slot < kLandListSlots && free == kLandListSlots; ++slot) {
    INode* held = pblock->GetINode(Member().nodeTable, 0, slot);
    if (held == node) return;
    if (held == nullptr) free = slot;
  }
  if (free == kLandListSlots) return;
  // A node the block refuses (a reference cycle) changes nothing.
  if (!pblock->SetValue(Member().nodeTable, 0, node, free)) return;
  selected[free] = 1;
  UpdateScrollRange();
  InvalidateList();
  NotifyParent();
}

void ListBoxView::RemoveSelected() {
  if (pblock == nullptr) return;
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    if (selected[slot] != 0) pblock->SetValue(Member().nodeTable, 0, nullptr, slot);
  }
  UpdateScrollRange();
  InvalidateList();
  NotifyParent();
}

void ListBoxView::ClearSelection() {
  std::fill(std::begin(selected), std::end(selected), 0);
}

void ListBoxView::ClickRow(int row, bool shift, bool ctrl) {
  if (pblock == nullptr || row < 0) return;
  const int slot = RowToSlot(row);
  if (slot == kLandListSlots) return;
  if (!ctrl) ClearSelection();
  if (!shift) {
    anchor = slot;
    selected[slot] ^= 1;
  } else if (anchor >= 0) {
    for (int s = std::min(anchor, slot); s <= std::max(anchor, slot); ++s) {
      if (!(ctrl && s == anchor)) selected[s] ^= 1;
    }
  }
  NotifyParent();
}

void ListBoxView::SwapRecords(int a, int b) {
  const ParamID node = Member().nodeTable;
  INode* nodeA = pblock->GetINode(node, 0, a);
  INode* nodeB = pblock->GetINode(node, 0, b);
  float fa[5], fb[5];
  int ia[5], ib[5];
  const int n = Member().tableCount;
  for (int k = 0; k < n; ++k) {
    const ListTable& t = Member().tables[k];
    if (t.isFloat) {
      fa[k] = pblock->GetFloat(t.id, 0, a);
      fb[k] = pblock->GetFloat(t.id, 0, b);
    } else {
      ia[k] = pblock->GetInt(t.id, 0, a);
      ib[k] = pblock->GetInt(t.id, 0, b);
    }
  }
  pblock->SetValue(node, 0, nodeB, a);
  pblock->SetValue(node, 0, nodeA, b);
  for (int k = 0; k < n; ++k) {
    const ListTable& t = Member().tables[k];
    if (t.isFloat) {
      pblock->SetValue(t.id, 0, fb[k], a);
      pblock->SetValue(t.id, 0, fa[k], b);
    } else {
      pblock->SetValue(t.id, 0, ib[k], a);
      pblock->SetValue(t.id, 0, ia[k], b);
    }
  }
}

void ListBoxView::SelectAlone(int slot) {
  ClearSelection();
  anchor = slot;
  selected[slot] = 1;
  NotifyParent();
}

void ListBoxView::MoveSelected(int direction) {
  if (pblock == nullptr || !Member().movesItems) return;
  const int a = anchor;
  if (a < 0 || a >= kLandListSlots || !HoldsItem(a)) return;
  int row = 0;
  for (int slot = 0; slot < a; ++slot) row += HoldsItem(slot) ? 1 : 0;
  const int b = RowToSlot(row + direction);
  if (b == kLandListSlots) return;
  SwapRecords(a, b);
  SelectAlone(b);
  InvalidateList();  // the rows show other records now
}

template <typename T>
bool ListBoxView::Common(ParamID id, T& value) {
  if (pblock == nullptr) return false;
  bool any = false;
  T first{};
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    if (selected[slot] == 0 || !HoldsItem(slot)) continue;
    T v{};
    Interval valid = FOREVER;
    pblock->GetValue(id, 0, v, valid, slot);
    if (!any) {
      first = v;
      value = v;
      any = true;
    } else if (v != first) {
      return false;
    }
  }
  return any;
}

bool ListBoxView::CommonValue(ParamID id, int& value) {
  return Common(id, value);
}

bool ListBoxView::CommonValue(ParamID id, float& value) {
  return Common(id, value);
}

// Free slots that are flagged receive the value too.
template <typename T>
void ListBoxView::SetSelected(ParamID id, T value) {
  if (pblock == nullptr) return;
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    if (selected[slot] != 0) pblock->SetValue(id, 0, value, slot);
  }
  InvalidateList();  // the rows show the settings
}

void ListBoxView::SetOnSelected(ParamID id, int value) {
  SetSelected(id, value);
}

void ListBoxView::SetOnSelected(ParamID id, float value) {
  SetSelected(id, value);
}

void ListBoxView::PaintList(HDC dc) {
  ListPaintScope scope(dc);
  RECT client;
  GetClientRect(listWindow, &client);
  PaintBackground(dc, client);
  if (pblock == nullptr) return;
  const int pos = GetScrollPos(listWindow, SB_VERT);
  int k = 0;
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    INode* node = pblock->GetINode(Member().nodeTable, 0, slot);
    if (node == nullptr) continue;
    const int screenRow = k++ - pos;
    if (screenRow < 0) continue;
    if (screenRow >= Member().rowsDrawn) break;
    PaintRow(dc, screenRow, selected[slot] != 0, slot == anchor, node, slot);
  }
}
