// The custom edit: a line of text typed into it, confirmed with Enter.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "custom_control_state.h"

namespace custcont {

namespace {

struct EditState : ControlState {
  std::string text;
  bool fresh = true;  // the next character typed replaces the text
  // Set by LinkEdit. The spinner may be destroyed before the edit, so Enter tests the handle with
  // IsWindow before using it.
  HWND spinner = nullptr;
};

ControlState* MakeEdit() {
  return new EditState;
}

void Paint(HWND hwnd, EditState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  // No text is handed to PaintFrame, which would centre it; the entry is drawn below from the left
  // edge instead.
  PaintFrame(hwnd, dc, RGB(255, 255, 255), nullptr, true);
  if (!s.text.empty()) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, IsWindowEnabled(hwnd) ? RGB(0, 0, 0) : RGB(130, 130, 130));
    TextOutA(dc, 2, (r.bottom - WIN32_FONT_CELL_HEIGHT) / 2, s.text.c_str(),
             static_cast<int>(s.text.size()));
  }
  EndPaint(hwnd, &ps);
}

// Enter: a linked spinner takes the entry first; text it refuses is put back and says nothing.
void Enter(HWND hwnd, EditState& s) {
  s.fresh = true;
  // With no live spinner linked, the parent is told of any text, number or not, and has to check
  // it through GetInt or GetFloat.
  if (s.spinner != nullptr && IsWindow(s.spinner) && !SpinnerTakeEntry(s.spinner, s.text)) return;
  SendMessageA(GetParent(hwnd), WM_CUSTEDIT_ENTER, MAKEWPARAM(GetDlgCtrlID(hwnd), 0),
               reinterpret_cast<LPARAM>(hwnd));
}

void Type(HWND hwnd, EditState& s, char c) {
  // After "12" was shown by ShowInEdit, typing 3 and then 4 gives "34", not "1234". A backspace as
  // the first key empties the whole text.
  if (s.fresh) s.text.clear();
  s.fresh = false;
  if (c == '\b') {
    if (!s.text.empty()) s.text.pop_back();
  } else if (static_cast<unsigned char>(c) >= 0x20) {
    // Other control characters are dropped. The unsigned comparison keeps characters from 0x80 up,
    // which would be negative where char is signed.
    s.text.push_back(c);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Holds only the window handle and looks the state up on each call. Once the window is gone,
// setters do nothing and getters give empty text or zero.
class EditInterface : public ICustEdit {
 public:
  explicit EditInterface(HWND hwnd) : hwnd_(hwnd) {}
  HWND GetHwnd() override { return hwnd_; }
  void Enable(BOOL onOff) override {
    if (State() != nullptr) EnableWindow(hwnd_, onOff);
  }
  BOOL IsEnabled() override { return State() != nullptr ? IsWindowEnabled(hwnd_) : FALSE; }
  void GetText(char* text, int size) override {
    EditState* s = State();
    CopyOut(s != nullptr ? s->text : std::string(), text, size);
  }
  void SetText(const char* text) override { ShowInEdit(hwnd_, text != nullptr ? text : ""); }
  void SetText(int i) override { ShowInEdit(hwnd_, std::to_string(i)); }
  void SetText(float f, int precision) override {
    char buffer[64];
    // 1.5 with precision 3 shows as "1.500". Output beyond 63 characters is cut to fit the buffer.
    std::snprintf(buffer, sizeof buffer, "%.*f", precision, static_cast<double>(f));
    ShowInEdit(hwnd_, buffer);
  }
  int GetInt(BOOL* valid) override {
    int v = 0;
    EditState* s = State();
    const bool ok = s != nullptr && ParseInt(s->text, v);
    // A failed read also returns 0, so valid is the only way to tell it from an entry of 0.
    if (valid != nullptr) *valid = ok ? TRUE : FALSE;
    return ok ? v : 0;
  }
  float GetFloat(BOOL* valid) override {
    float v = 0.0f;
    EditState* s = State();
    const bool ok = s != nullptr && ParseFloat(s->text, v);
    if (valid != nullptr) *valid = ok ? TRUE : FALSE;
    return ok ? v : 0.0f;
  }

 private:
  EditState* State() { return StateOf<EditState>(hwnd_); }
  HWND hwnd_;
};

}  // namespace

bool ParseInt(const std::string& text, int& v) {
  float f = 0.0f;
  // The range is tested before rounding, because a value outside int could not be converted. The
  // upper bound is exclusive: float cannot hold 2147483647, and the next value it can hold,
  // 2147483648, is already too large.
  if (!ParseFloat(text, f) || f < -2147483648.0f || f >= 2147483648.0f) return false;
  // Halves round away from zero: "2.5" gives 3 and "-2.5" gives -3.
  v = static_cast<int>(std::lround(f));
  return true;
}

bool ParseFloat(const std::string& text, float& v) {
  if (text.empty()) return false;
  // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  const float f = std::strtof(text.c_str(), &end);
  while (end != nullptr && (*end == ' ' || *end == '\t')) ++end;
  // Blanks after the number were skipped above, so "1.5 " passes and "1.5x" does not. "1e50" fails
  // with ERANGE, and "inf" and "nan", which strtof accepts, fail the isfinite test. On failure v
  // keeps its old value.
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(f)) return false;
  v = f;
  return true;
}

void LinkEdit(HWND edit, HWND spinner) {
  if (EditState* s = StateOf<EditState>(edit)) s->spinner = spinner;
}

void ShowInEdit(HWND edit, const std::string& text) {
  EditState* s = StateOf<EditState>(edit);
  if (s == nullptr) return;
  s->text = text;
  s->fresh = true;
  InvalidateRect(edit, nullptr, TRUE);
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleLifetime(hwnd, msg, MakeEdit, result)) return result;
  EditState* s = StateOf<EditState>(hwnd);
  if (s == nullptr) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_CHAR:
      // Enter also arrives as a character after its WM_KEYDOWN. Letting it through to Type would
      // clear the text, since Enter has just set fresh.
      if (wParam != '\r' && wParam != '\n') Type(hwnd, *s, static_cast<char>(wParam));
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_RETURN) Enter(hwnd, *s);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace custcont

ICustEdit* GetICustEdit(HWND hwnd) {
  using namespace custcont;
  if (StateOf<EditState>(hwnd) == nullptr) return nullptr;
  // Counted only once the window has proved to be an edit, so a null result needs no release.
  CountHandedOut();
  return new EditInterface(hwnd);
}

void ReleaseICustEdit(ICustEdit* edit) {
  if (edit == nullptr) return;
  custcont::CountGivenBack();
  delete edit;
}
