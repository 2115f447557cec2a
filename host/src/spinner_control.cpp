// The spinner: a value changed by dragging or clicking, shown in and typed into its edit.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "custom_control_state.h"

namespace custcont {

namespace {

// The range before SetLimits is called: finite, but close to the largest float, so in practice it
// does not restrict the value.
constexpr float kNoLimit = 3.0e38f;

class SpinnerInterface;

// One per spinner window, looked up from its handle through StateOf. Both the window procedure and
// every SpinnerInterface work on this same state.
struct SpinnerState : ControlState {
  float value = 0.0f;
  float lo = -kNoLimit;
  float hi = kNoLimit;
  EditSpinnerType type = EDITTYPE_FLOAT;
  float scale = 0.1f;
  bool autoScale = false;
  float reset = 0.0f;
  bool indeterminate = false;
  HWND edit = nullptr;
  // A press in progress: where it started and whether the mouse moved since.
  bool down = false;
  bool moved = false;
  int startY = 0;
  float startValue = 0.0f;
  std::unique_ptr<SpinnerInterface> self;  // handed to the parent in notifications
};

ControlState* MakeSpinner() {
  return new SpinnerState;
}

// Rounding comes before limiting: with type int and limits 0 to 10, 2.6 becomes 3 and 12.4 becomes
// 10. std::clamp requires lo <= hi, which SetLimits ensures.
float Clamp(const SpinnerState& s, float v) {
  if (s.type == EDITTYPE_INT) v = std::round(v);
  return std::clamp(v, s.lo, s.hi);
}

// With autoScale the step is 1% of the value's size but at least 0.1: a value of 420 steps by 4.2,
// a value of 5 by 0.1. For integers the step is rounded and never below 1, so 4.2 becomes 4 and
// the default scale of 0.1 becomes 1.
float Step(const SpinnerState& s) {
  float step = s.autoScale ? std::max(std::fabs(s.value) * 0.01f, 0.1f) : s.scale;
  if (s.type == EDITTYPE_INT) step = std::max(std::round(step), 1.0f);
  return step;
}

void Show(const SpinnerState& s) {
  if (s.edit == nullptr) return;
  if (s.indeterminate) {
    ShowInEdit(s.edit, "");
    return;
  }
  char text[64];
  if (s.type == EDITTYPE_INT)
    std::snprintf(text, sizeof text, "%d", static_cast<int>(std::lround(s.value)));
  else
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(s.value));
  ShowInEdit(s.edit, text);
}

void Notify(HWND hwnd, const SpinnerState& s, UINT msg, int flag);

// A change made by the user: it clears the indeterminate state and is always reported.
void UserSet(HWND hwnd, SpinnerState& s, float v, int flag) {
  // The value, the edit and the repaint request come before Notify, because the parent handles the
  // message inside that call and may read the new value at once.
  s.indeterminate = false;
  s.value = Clamp(s, v);
  Show(s);
  InvalidateRect(hwnd, nullptr, TRUE);
  Notify(hwnd, s, CC_SPINNER_CHANGE, flag);
}

// Holds only the window handle and looks the state up on each call. Without a state, setters do
// nothing and getters return 0 or FALSE.
class SpinnerInterface : public ISpinnerControl {
 public:
  explicit SpinnerInterface(HWND hwnd) : hwnd_(hwnd) {}
  HWND GetHwnd() override { return hwnd_; }
  void Enable(BOOL onOff) override {
    SpinnerState* s = State();
    if (s == nullptr) return;
    EnableWindow(hwnd_, onOff);
    if (s->edit != nullptr) EnableWindow(s->edit, onOff);
  }
  BOOL IsEnabled() override { return State() != nullptr ? IsWindowEnabled(hwnd_) : FALSE; }
  void SetLimits(int min, int max, BOOL limitCurrent) override {
    SetLimits(static_cast<float>(min), static_cast<float>(max), limitCurrent);
  }
  void SetLimits(float min, float max, BOOL limitCurrent) override {
    SpinnerState* s = State();
    if (s == nullptr) return;
    // Limits given in reverse are swapped: (10, 0) is stored as 0 to 10.
    s->lo = std::min(min, max);
    s->hi = std::max(min, max);
    // Otherwise a value outside the new limits stays until it is next set. The parent is not
    // notified in either case.
    if (limitCurrent != FALSE) {
      s->value = Clamp(*s, s->value);
      Show(*s);
    }
  }
  // The type also governs rounding from now on, but the present value is not rounded here: 2.6
  // linked as an integer shows "3" while GetFVal still returns 2.6.
  void LinkToEdit(HWND edit, EditSpinnerType type) override {
    SpinnerState* s = State();
    if (s == nullptr) return;
    s->edit = edit;
    s->type = type;
    LinkEdit(edit, hwnd_);
    Show(*s);
  }
  void SetScale(float scale) override {
    if (SpinnerState* s = State()) s->scale = scale;
  }
  void SetAutoScale(BOOL on) override {
    if (SpinnerState* s = State()) s->autoScale = on != FALSE;
  }
  void SetResetValue(float v) override {
    if (SpinnerState* s = State()) s->reset = v;
  }
  void SetResetValue(int v) override { SetResetValue(static_cast<float>(v)); }
  // Blanks the edit but keeps the value underneath, which reappears when the flag is cleared.
  void SetIndeterminate(BOOL on) override {
    SpinnerState* s = State();
    if (s == nullptr) return;
    s->indeterminate = on != FALSE;
    Show(*s);
  }
  BOOL IsIndeterminate() override {
    SpinnerState* s = State();
    return s != nullptr && s->indeterminate ? TRUE : FALSE;
  }
  void SetValue(int v, BOOL notify) override { SetValue(static_cast<float>(v), notify); }
  // Unlike UserSet, this leaves the indeterminate flag as it is and reports the change only on
  // request, with flag 0.
  void SetValue(float v, BOOL notify) override {
    SpinnerState* s = State();
    if (s == nullptr) return;
    s->value = Clamp(*s, v);
    Show(*s);
    InvalidateRect(hwnd_, nullptr, TRUE);
    if (notify != FALSE) Notify(hwnd_, *s, CC_SPINNER_CHANGE, 0);
  }
  int GetIVal() override {
    SpinnerState* s = State();
    return s != nullptr ? static_cast<int>(std::lround(s->value)) : 0;
  }
  float GetFVal() override {
    SpinnerState* s = State();
    return s != nullptr ? s->value : 0.0f;
  }

 private:
  SpinnerState* State() { return StateOf<SpinnerState>(hwnd_); }
  HWND hwnd_;
};

// The parent gets the control ID in the low word, the flag in the high word and the state's own
// interface in lParam. That interface belongs to the state, so the receiver must not release it.
void Notify(HWND hwnd, const SpinnerState& s, UINT msg, int flag) {
  SendMessageA(GetParent(hwnd), msg, MAKEWPARAM(GetDlgCtrlID(hwnd), flag),
               reinterpret_cast<LPARAM>(s.self.get()));
}

void EndPress(HWND hwnd, SpinnerState& s) {
  s.down = false;
  if (GetCapture() == hwnd) ReleaseCapture();
}

// The capture keeps mouse messages coming when the pointer leaves the window during a drag.
void Press(HWND hwnd, SpinnerState& s, int y) {
  s.down = true;
  s.moved = false;
  s.startY = y;
  s.startValue = s.value;
  SetCapture(hwnd);
}

void Drag(HWND hwnd, SpinnerState& s, int y) {
  // Screen y grows downward, so moving up is positive: from y 100 to 90 at a step of 0.1 adds 1.
  // Counting from startValue rather than the last value keeps rounding errors from adding up.
  const int pixels = s.startY - y;
  // Until the first real movement the press still counts as a click; after it, returning to the
  // starting row must bring the start value back.
  if (pixels == 0 && !s.moved) return;
  s.moved = true;
  const float v = Clamp(s, s.startValue + static_cast<float>(pixels) * Step(s));
  // Dragging on past a limit leaves the value the same and sends nothing, unless the indeterminate
  // state has to be cleared.
  if (v != s.value || s.indeterminate) UserSet(hwnd, s, v, 1);
}

// A release without a drag steps once: up in the upper half, down in the lower.
void Release(HWND hwnd, SpinnerState& s, int y) {
  EndPress(hwnd, s);
  if (!s.moved) {
    RECT r;
    GetClientRect(hwnd, &r);
    UserSet(hwnd, s, s.value + (y < r.bottom / 2 ? Step(s) : -Step(s)), 1);
  }
  Notify(hwnd, s, CC_SPINNER_BUTTONUP, 1);
}

// During a drag a right click puts the value back; otherwise it sets the reset value.
void RightClick(HWND hwnd, SpinnerState& s) {
  if (s.down) {
    // With the press ended, the left button's later release finds down false and is ignored, so it
    // cannot step the restored value.
    EndPress(hwnd, s);
    UserSet(hwnd, s, s.startValue, 0);
    Notify(hwnd, s, CC_SPINNER_BUTTONUP, 0);
    return;
  }
  UserSet(hwnd, s, s.reset, 0);
  Notify(hwnd, s, CC_SPINNER_BUTTONUP, 1);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  PaintFrame(hwnd, dc, RGB(225, 225, 225), nullptr, true);
  const int mid = r.bottom / 2, cx = r.right / 2;
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
  SetDCPenColor(dc, IsWindowEnabled(hwnd) ? RGB(0, 0, 0) : RGB(130, 130, 130));
  MoveToEx(dc, 0, mid, nullptr);
  LineTo(dc, r.right, mid);
  // Each arrow head is two rows, 1 pixel and then 3 pixels wide. LineTo leaves out its end point,
  // hence the + 1.
  for (int k = 0; k < 2; ++k) {  // small arrow heads
    MoveToEx(dc, cx - k, mid / 2 + k, nullptr);
    LineTo(dc, cx + k + 1, mid / 2 + k);
    MoveToEx(dc, cx - k, mid + (r.bottom - mid) / 2 - k, nullptr);
    LineTo(dc, cx + k + 1, mid + (r.bottom - mid) / 2 - k);
  }
  SelectObject(dc, oldPen);
  EndPaint(hwnd, &ps);
}

}  // namespace

// Takes text typed into the linked edit. False means that it did not parse and the current value
// is shown again; a window without spinner state returns true.
bool SpinnerTakeEntry(HWND spinner, const std::string& text) {
  SpinnerState* s = StateOf<SpinnerState>(spinner);
  if (s == nullptr) return true;
  float v = 0.0f;
  int i = 0;
  const bool ok = s->type == EDITTYPE_INT ? ParseInt(text, i) : ParseFloat(text, v);
  if (!ok) {
    Show(*s);
    return false;
  }
  UserSet(spinner, *s, s->type == EDITTYPE_INT ? static_cast<float>(i) : v, 0);
  return true;
}

LRESULT CALLBACK SpinnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleLifetime(hwnd, msg, MakeSpinner, result)) {
    // The interface needs the window handle, which MakeSpinner is not given, so it is attached
    // here.
    if (msg == WM_NCCREATE)
      StateOf<SpinnerState>(hwnd)->self = std::make_unique<SpinnerInterface>(hwnd);
    return result;
  }
  SpinnerState* s = StateOf<SpinnerState>(hwnd);
  if (s == nullptr) return DefWindowProcA(hwnd, msg, wParam, lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
      // A second press during a drag must not overwrite the starting point and value.
      if (!s->down) Press(hwnd, *s, y);
      return 0;
    case WM_MOUSEMOVE:
      if (s->down) Drag(hwnd, *s, y);
      return 0;
    case WM_LBUTTONUP:
      if (s->down) Release(hwnd, *s, y);
      return 0;
    case WM_RBUTTONDOWN:
      RightClick(hwnd, *s);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace custcont

// Each call makes a separate object that the caller owns and hands back through ReleaseISpinner,
// which keeps the two counts in balance.
ISpinnerControl* GetISpinner(HWND hwnd) {
  using namespace custcont;
  if (StateOf<SpinnerState>(hwnd) == nullptr) return nullptr;
  CountHandedOut();
  return new SpinnerInterface(hwnd);
}

void ReleaseISpinner(ISpinnerControl* spinner) {
  if (spinner == nullptr) return;
  custcont::CountGivenBack();
  delete spinner;
}
