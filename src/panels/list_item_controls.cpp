#include "panels/list_item_controls.h"

#include "panels/list_box_view.h"
#include "resources/resource.h"

namespace {

void Configure(ISpinnerControl* s, HWND dialog, const ItemControl& c) {
  s->LinkToEdit(GetDlgItem(dialog, c.edit), c.isFloat ? EDITTYPE_FLOAT : EDITTYPE_INT);
  if (c.isFloat)
    s->SetLimits(c.low, c.high, c.clampCurrent ? TRUE : FALSE);
  else
    s->SetLimits(static_cast<int>(c.low), static_cast<int>(c.high), c.clampCurrent ? TRUE : FALSE);
  if (!c.autoScale) return;
  s->SetAutoScale(TRUE);
  s->SetResetValue(c.resetValue);
}

template <typename T>
void Show(ISpinnerControl* s, ListBoxView& list, ParamID param, T value) {
  const bool common = list.CommonValue(param, value);
  s->SetIndeterminate(common ? FALSE : TRUE);
  s->SetValue(value, FALSE);
}

}  // namespace

void ListItemControls::Take(HWND dialog) {
  addButton = GetICustButton(GetDlgItem(dialog, IDC_ADD));
  if (addButton != nullptr) addButton->SetType(CBT_CHECK);
  for (int i = 0; i < count_; ++i) {
    spinners[i] = GetISpinner(GetDlgItem(dialog, table_[i].spinner));
    if (spinners[i] != nullptr) Configure(spinners[i], dialog, table_[i]);
  }
}

void ListItemControls::Release() {
  ReleaseICustButton(addButton);
  addButton = nullptr;
  for (int i = 0; i < count_; ++i) {
    ReleaseISpinner(spinners[i]);
    spinners[i] = nullptr;
  }
}

void ListItemControls::Refresh(ListBoxView& list) {
  for (int i = 0; i < count_; ++i) {
    const ItemControl& c = table_[i];
    if (spinners[i] == nullptr) continue;
    if (c.isFloat)
      Show(spinners[i], list, c.param, c.defaultValue);
    else
      Show(spinners[i], list, c.param, static_cast<int>(c.defaultValue));
  }
}

const ItemControl* ListItemControls::Write(ListBoxView& list, UINT msg, WPARAM wParam) {
  if (msg != CC_SPINNER_BUTTONUP && msg != WM_CUSTEDIT_ENTER) return nullptr;
  // A release whose drag the user cancelled keeps every item as it was.
  if (msg == CC_SPINNER_BUTTONUP && HIWORD(wParam) == 0) return nullptr;
  const int id = LOWORD(wParam);
  for (int i = 0; i < count_; ++i) {
    const ItemControl& c = table_[i];
    if ((id != c.spinner && id != c.edit) || spinners[i] == nullptr) continue;
    if (c.isFloat)
      list.SetOnSelected(c.param, spinners[i]->GetFVal());
    else
      list.SetOnSelected(c.param, spinners[i]->GetIVal());
    return &c;
  }
  return nullptr;
}

ISpinnerControl* ListItemControls::Spinner(ParamID param) const {
  for (int i = 0; i < count_; ++i) {
    if (table_[i].param == param) return spinners[i];
  }
  return nullptr;
}
