// The custom button: push or check, clicked with the left button.
#include <string>

#include "custom_control_state.h"

namespace custcont {

namespace {

struct ButtonState : ControlState {
  int type = CBT_PUSH;
  bool checked = false;
  bool pressed = false;
  std::string text;
};

ControlState* MakeButton() {
  return new ButtonState;
}

// A check button toggles before the parent hears of the click.
void Click(HWND hwnd, ButtonState& s) {
  if (s.type == CBT_CHECK) s.checked = !s.checked;
  InvalidateRect(hwnd, nullptr, TRUE);
  const int id = GetDlgCtrlID(hwnd);
  // SendMessageA returns only after the parent has handled the click. The parent may destroy the
  // button meanwhile, so the state is not touched after this call.
  SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(hwnd));
}

void Paint(HWND hwnd, ButtonState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  // A checked button keeps the pressed look after the mouse is released.
  const bool down = s.checked || s.pressed;
  PaintFrame(hwnd, dc, down ? RGB(160, 180, 230) : RGB(225, 225, 225), s.text.c_str(),
             IsWindowEnabled(hwnd) != FALSE);
  EndPaint(hwnd, &ps);
}

bool Inside(HWND hwnd, LPARAM lParam) {
  RECT r;
  GetClientRect(hwnd, &r);
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  // The right and bottom edges lie outside: a button 60 wide takes x from 0 to 59. Coordinates can
  // be negative while the mouse is captured, hence the signed macros.
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

class ButtonInterface : public ControlInterface<ICustButton, ButtonState> {
 public:
  using ControlInterface::ControlInterface;
  void SetType(int type) override {
    // Any value other than CBT_CHECK makes a push button.
    if (ButtonState* s = State()) s->type = type == CBT_CHECK ? CBT_CHECK : CBT_PUSH;
  }
  void SetCheck(BOOL checked) override {
    if (ButtonState* s = State()) {
      // Setting the check from code only repaints; the parent gets no BN_CLICKED, unlike a click
      // by the user.
      s->checked = checked != FALSE;
      InvalidateRect(hwnd_, nullptr, TRUE);
    }
  }
  BOOL IsChecked() override {
    ButtonState* s = State();
    return s != nullptr && s->checked ? TRUE : FALSE;
  }
  void SetText(const char* text) override {
    // Goes through WM_SETTEXT, where ButtonProc stores the text and repaints, so the state and the
    // window text change together.
    if (State() != nullptr) SetWindowTextA(hwnd_, text != nullptr ? text : "");
  }
  void GetText(char* text, int size) override {
    ButtonState* s = State();
    CopyOut(s != nullptr ? s->text : std::string(), text, size);
  }
  void SetDADMgr(DADMgr* mgr) override {
    if (ButtonState* s = State()) s->dadMgr = mgr;
  }
};

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleLifetime(hwnd, msg, MakeButton, result)) {
    // HandleLifetime has just made the state, so the caption given to CreateWindow can be stored.
    // DefWindowProcA is not called for this message.
    if (msg == WM_NCCREATE) {
      auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
      if (cs->lpszName != nullptr) StateOf<ButtonState>(hwnd)->text = cs->lpszName;
    }
    return result;
  }
  ButtonState* s = StateOf<ButtonState>(hwnd);
  // Some messages arrive before WM_NCCREATE, when there is no state yet.
  if (s == nullptr) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_LBUTTONDOWN:
      s->pressed = true;
      // With the capture held, the button-up arrives here even when the mouse is released outside
      // the button.
      SetCapture(hwnd);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_LBUTTONUP: {
      // A release counts as a click only if the press began on this button and the mouse is still
      // over it. The flag and the capture are both cleared before Click, so the parent's handler
      // runs with the button already up.
      const bool wasPressed = s->pressed;
      s->pressed = false;
      if (GetCapture() == hwnd) ReleaseCapture();
      if (wasPressed && Inside(hwnd, lParam)) Click(hwnd, *s);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_SETTEXT:
      s->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
      InvalidateRect(hwnd, nullptr, TRUE);
      // Passed on so that the window's own text matches the stored copy.
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace custcont

ICustButton* GetICustButton(HWND hwnd) {
  return custcont::HandOut<custcont::ButtonInterface, custcont::ButtonState>(hwnd);
}

void ReleaseICustButton(ICustButton* button) {
  custcont::GiveBack(button);
}
