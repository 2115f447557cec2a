// What the four list views share: the window (messages, scrolling, the click), the command
// message to the rollout, and the drawing of the background and of one row.
#pragma once

#include <windows.h>

#include "panels/list_member.h"

class INode;
class IParamBlock2;

class ListView {
 public:
  explicit ListView(const ListMember& member) : member_(member) {}
  ListView(const ListView&) = delete;
  ListView& operator=(const ListView&) = delete;
  virtual ~ListView() = default;

  // WM_COMMAND to the rollout with the list's control id in the low word.
  void NotifyParent();
  void InvalidateList();
  void EnableList(bool enable);
  LRESULT ListWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  virtual void ClickRow(int row, bool shift, bool ctrl) = 0;
  virtual void PaintList(HDC dc) = 0;

  const ListMember& Member() const { return member_; }

  IParamBlock2* pblock = nullptr;  // not owned
  HWND listWindow = nullptr;
  int anchor = -1;  // never reset once built

 protected:
  // The window keeps a pointer to the model and shows its vertical bar.
  void StoreWindow(HWND window);
  void SetScrollMaximum(int items);
  // The background and its two edge lines.
  void PaintBackground(HDC dc, const RECT& client);
  // One row at screen row index; node may be none (a stale entry: no swatch, no text).
  void PaintRow(HDC dc, int screenRow, bool selected, bool isAnchor, INode* node, int slot);

 private:
  void Click(LPARAM lParam);
  void Scroll(int code, int thumb);

  const ListMember& member_;
};

// Draws the whole zero-terminated text at (x, y).
void DrawTextAt(HDC dc, int x, int y, const char* text);

// The saved objects of a paint: the stock DC pen and brush and the application font go in,
// the three replaced objects come back at the end.
class ListPaintScope {
 public:
  explicit ListPaintScope(HDC dc);
  ListPaintScope(const ListPaintScope&) = delete;
  ListPaintScope& operator=(const ListPaintScope&) = delete;
  ~ListPaintScope();

 private:
  HDC dc_;
  HGDIOBJ pen_, brush_, font_;
};
