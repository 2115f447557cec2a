#include "panels/compact_list_box_view.h"

#include <algorithm>

#include "host/paramblock.h"

CompactListBoxView::CompactListBoxView() : ListView(kSplineList) {}

void CompactListBoxView::Attach(HWND window) {
  StoreWindow(window);
}

void CompactListBoxView::RebuildEntries(IParamBlock2* block) {
  pblock = block;
  if (pblock == nullptr) return;
  bool wasSelected[kLandListSlots] = {};
  for (int i = 0; i < count; ++i) wasSelected[entries[i].slot] = entries[i].selected != 0;
  int n = 0;
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    INode* node = nullptr;
    Interval valid = FOREVER;
    pblock->GetValue(land_spline_node, 0, node, valid, slot);
    if (node != nullptr)
      entries[n++] = ListBoxEntry{static_cast<unsigned char>(wasSelected[slot] ? 1 : 0), slot};
  }
  UpdateScrollRange(n);
  InvalidateList();
}

void CompactListBoxView::UpdateScrollRange(int newCount) {
  count = std::clamp(newCount, 0, kLandListSlots);
  SetScrollMaximum(count);
}

void CompactListBoxView::ScrollToEnd() {
  SetScrollPos(listWindow, SB_VERT, ScrollMaximum(), TRUE);
}

void CompactListBoxView::AddNode(INode* node) {
  // A full list (possible only when the block changed around it) takes nothing more.
  if (node == nullptr || pblock == nullptr || count >= kLandListSlots) return;
  int free = kLandListSlots;
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    INode* held = pblock->GetINode(land_spline_node, 0, slot);
    if (held == node) return;
    if (held == nullptr && free == kLandListSlots) free = slot;
  }
  if (free == kLandListSlots) return;
  if (!pblock->SetValue(land_spline_node, 0, node, free)) return;  // refused: a cycle
  entries[count] = ListBoxEntry{1, free};
  UpdateScrollRange(count + 1);
  ScrollToEnd();
  InvalidateList();
}

void CompactListBoxView::RemoveSelected() {
  if (pblock == nullptr) return;
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (entries[i].selected != 0)
      pblock->SetValue(land_spline_node, 0, nullptr, entries[i].slot);
    else
      entries[kept++] = entries[i];
  }
  UpdateScrollRange(kept);
  InvalidateList();
}

void CompactListBoxView::ClearSelection() {
  for (int i = 0; i < count; ++i) entries[i].selected = 0;
}

void CompactListBoxView::ClickRow(int row, bool shift, bool ctrl) {
  if (pblock == nullptr || row < 0 || row >= count) return;
  if (!ctrl) ClearSelection();
  if (!shift) {
    anchor = row;
    entries[row].selected ^= 1;
  } else if (anchor >= 0) {
    // The anchor may name an entry past the current count; only live entries toggle.
    const int last = std::min(std::max(anchor, row), count - 1);
    for (int i = std::min(anchor, row); i <= last; ++i) {
      if (!(ctrl && i == anchor)) entries[i].selected ^= 1;
    }
  }
  NotifyParent();
}

void CompactListBoxView::PaintList(HDC dc) {
  ListPaintScope scope(dc);
  RECT client;
  GetClientRect(listWindow, &client);
  PaintBackground(dc, client);
  if (pblock == nullptr) return;
  const int pos = GetScrollPos(listWindow, SB_VERT);
  for (int k = 0; k < count; ++k) {
    const int screenRow = k - pos;
    if (screenRow < 0) continue;
    if (screenRow >= Member().rowsDrawn) break;
    // An entry whose slot lost its node around the list paints as an empty row.
    INode* node = pblock->GetINode(land_spline_node, 0, entries[k].slot);
    PaintRow(dc, screenRow, entries[k].selected != 0, k == anchor, node, entries[k].slot);
  }
}
