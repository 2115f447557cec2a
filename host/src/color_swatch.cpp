// The colour swatch: a filled box that opens the colour picker when clicked.
#include <string>

#include "custom_control_state.h"
#include "host/color_picker.h"
#include "host/color_swatch.h"

namespace custcont {

namespace {

struct SwatchState : ControlState {
  AColor color = AColor(0.0f, 0.0f, 0.0f, 1.0f);
  std::string title;
};

ControlState* MakeSwatch() {
  return new SwatchState;
}

// SendMessageA returns only after the parent has handled the message, so swatch may live on the
// caller's stack. A parent must not keep the pointer beyond the message.
void Notify(HWND hwnd, UINT message, IColorSwatch* swatch) {
  SendMessageA(GetParent(hwnd), message, MAKEWPARAM(GetDlgCtrlID(hwnd), 0),
               reinterpret_cast<LPARAM>(swatch));
}

// Holds nothing but the window handle and looks the state up on each call. Several interfaces can
// thus share one swatch, and once the state is gone the getters return defaults and the setters do
// nothing.
class SwatchInterface : public IColorSwatch {
 public:
  explicit SwatchInterface(HWND hwnd) : hwnd_(hwnd) {}
  HWND GetHwnd() override { return hwnd_; }
  void Enable(BOOL onOff) override {
    if (State() != nullptr) EnableWindow(hwnd_, onOff);
  }
  BOOL IsEnabled() override { return State() != nullptr ? IsWindowEnabled(hwnd_) : FALSE; }
  COLORREF SetColor(COLORREF color, int notify) override {
    const COLORREF old = GetColor();
    SetAColor(AColor(color), notify);
    return old;
  }
  COLORREF GetColor() override { return GetAColor().toRGB(); }
  AColor SetAColor(AColor color, int notify) override {
    SwatchState* s = State();
    if (s == nullptr) return AColor();
    // The old colour is copied out before the parent is told, because the parent's handler may
    // destroy the window and its state with it. Nothing after Notify reads s.
    const AColor old = s->color;
    s->color = color;
    InvalidateRect(hwnd_, nullptr, TRUE);
    if (notify) Notify(hwnd_, CC_COLOR_CHANGE, this);
    return old;
  }
  AColor GetAColor() override {
    SwatchState* s = State();
    return s != nullptr ? s->color : AColor();
  }

 private:
  SwatchState* State() { return StateOf<SwatchState>(hwnd_); }
  HWND hwnd_;
};

// The picker edits a copy: a cancel leaves the swatch as it was and tells nothing.
void Pick(HWND hwnd, SwatchState& s) {
  AColor color = s.color;
  // With colour and title both copied, s is not used once the picker has been called; SetAColor
  // looks the state up afresh.
  const std::string title = s.title;
  if (!HSVDlg_Do(hwnd, &color, nullptr, nullptr, title.c_str())) return;
  SwatchInterface swatch(hwnd);
  swatch.SetAColor(color, TRUE);
  // The change message sent by SetAColor may have led the parent to destroy the swatch, so the
  // close message goes out only while the window still exists.
  if (IsWindow(hwnd)) Notify(hwnd, CC_COLOR_CLOSE, &swatch);
}

void Paint(HWND hwnd, SwatchState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  PaintFrame(hwnd, dc, s.color.toRGB(), nullptr, IsWindowEnabled(hwnd) != FALSE);
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT CALLBACK SwatchProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleLifetime(hwnd, msg, MakeSwatch, result)) return result;
  SwatchState* s = StateOf<SwatchState>(hwnd);
  // A message may arrive while the window has no state; it then gets the default handling.
  if (s == nullptr) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_LBUTTONUP:
      Pick(hwnd, *s);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace custcont

// Gives a new interface to an existing swatch window, or null when hwnd carries no swatch state.
// The colour is set without telling the parent, and a null title becomes an empty one. The result
// must go back through ReleaseIColorSwatch, which keeps the two counts in step.
IColorSwatch* GetIColorSwatch(HWND hwnd, COLORREF color, const char* title) {
  custcont::SwatchState* s = custcont::StateOf<custcont::SwatchState>(hwnd);
  if (s == nullptr) return nullptr;
  s->color = AColor(color);
  s->title = title != nullptr ? title : "";
  custcont::CountHandedOut();
  return new custcont::SwatchInterface(hwnd);
}

void ReleaseIColorSwatch(IColorSwatch* swatch) {
  if (swatch == nullptr) return;
  custcont::CountGivenBack();
  // Only the interface is deleted; the window and its colour stay.
  delete swatch;
}
