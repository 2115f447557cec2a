// What the custom-control windows keep: one state object per window in its user data, made at
// WM_NCCREATE and freed at WM_NCDESTROY.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <string>

#include "host/custcont.h"

namespace custcont {

struct ControlState {
  virtual ~ControlState() = default;
  DADMgr* dadMgr = nullptr;  // what a map dropped onto the control goes to
};

// The state of a live control window of kind S; none otherwise.
template <typename S>
S* StateOf(HWND hwnd) {
  if (hwnd == nullptr || !IsWindow(hwnd)) return nullptr;
  return dynamic_cast<S*>(reinterpret_cast<ControlState*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
}

// The window procedure's share for every control: making and freeing the state. Answers
// whether the message was one of those.
bool HandleLifetime(HWND hwnd, UINT msg, ControlState* (*make)(), LRESULT& result);

// Counts interfaces handed out and given back.
void CountHandedOut();
void CountGivenBack();

// What every control's interface does the same way: its window, and enabling it. State()
// answers none once the window is gone, so the interface then does nothing.
template <typename Base, typename S>
class ControlInterface : public Base {
 public:
  explicit ControlInterface(HWND hwnd) : hwnd_(hwnd) {}
  HWND GetHwnd() override { return hwnd_; }
  void Enable(BOOL onOff) override {
    if (State() != nullptr) EnableWindow(hwnd_, onOff);
  }
  BOOL IsEnabled() override { return State() != nullptr ? IsWindowEnabled(hwnd_) : FALSE; }

 protected:
  S* State() { return StateOf<S>(hwnd_); }
  HWND hwnd_;
};

// A new interface over a live control of kind S; none for any other window.
template <typename I, typename S>
I* HandOut(HWND hwnd) {
  if (StateOf<S>(hwnd) == nullptr) return nullptr;
  CountHandedOut();
  return new I(hwnd);
}

inline void GiveBack(ICustomControl* control) {
  if (control == nullptr) return;
  CountGivenBack();
  delete control;
}

// Draws the control's frame and background, the text (when given) centred.
void PaintFrame(HWND hwnd, HDC dc, COLORREF fill, const char* text, bool enabled);

// The classes' window procedures.
LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SpinnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SwatchProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The link between a spinner and its edit. The edit shows text without notifying; a spinner
// takes an entry typed into its edit and answers whether it was a number.
void LinkEdit(HWND edit, HWND spinner);
void ShowInEdit(HWND edit, const std::string& text);
bool SpinnerTakeEntry(HWND spinner, const std::string& text);

// Reads a whole text as a number; false for anything else (empty, trailing characters).
bool ParseInt(const std::string& text, int& v);
bool ParseFloat(const std::string& text, float& v);

// Copies at most size - 1 characters of s and a terminator.
void CopyOut(const std::string& s, char* text, int size);

}  // namespace custcont
