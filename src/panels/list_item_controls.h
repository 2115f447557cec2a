// The per-item controls of a list rollout: each handler describes its spinners in a table, and
// the taking, showing and writing of them is shared.
#pragma once

#include <windows.h>

#include "host/custcont.h"
#include "host/paramblock.h"

class ListBoxView;

// One spinner with its edit, bound to a per-item table of the list.
struct ItemControl {
  int spinner;
  int edit;
  ParamID param;
  bool isFloat;
  float low, high;
  bool clampCurrent;
  bool autoScale;  // with the reset value below
  float resetValue;
  float defaultValue;     // shown while no item is selected
  bool rebuildsOutlines;  // a write changes the zones' outlines
};

inline constexpr int kMaxItemControls = 5;

// The Add button and the spinners of one opening of a rollout; none outside an opening.
class ListItemControls {
 public:
  ListItemControls(const ItemControl* table, int count)
      : table_(table), count_(count < kMaxItemControls ? count : kMaxItemControls) {}

  void Take(HWND dialog);
  void Release();
  // Each spinner shows the selected items' shared value, indeterminate when they differ.
  void Refresh(ListBoxView& list);
  // A spinner release or an edit entry writes into every selected item; the control written,
  // or none (another message, another control, a cancelled drag).
  const ItemControl* Write(ListBoxView& list, UINT msg, WPARAM wParam);
  // The spinner of param; none outside an opening.
  ISpinnerControl* Spinner(ParamID param) const;

  ICustButton* addButton = nullptr;
  ISpinnerControl* spinners[kMaxItemControls] = {};

 private:
  const ItemControl* table_;
  int count_;
};
