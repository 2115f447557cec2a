// The host's custom controls: buttons, edits and spinners that rollouts are built from, and the
// interfaces a plug-in takes over their windows.
//
// The classes "CustButton", "CustEdit" and "SpinnerControl" are registered when the host
// interface is made. A control ignores the text of its template except the button, which shows
// it. GetICustButton and its siblings hand out an interface over a control window;
// ReleaseICustButton and its siblings take it back and free it. An interface whose window is
// gone does nothing and answers defaults.
//
// Notifications, all sent to the control's parent:
// - a button click: WM_COMMAND, wParam MAKEWPARAM(id, BN_CLICKED), lParam the button's window;
//   a check button toggles its check first;
// - CC_SPINNER_CHANGE and CC_SPINNER_BUTTONUP: the low word of wParam is the spinner's id. Our
//   convention for the high word: 1 while the user drags (change) or when the release was
//   accepted (button up), 0 otherwise (a change set by code or reported by a cancel; a cancelled
//   release). lParam is the spinner's ISpinnerControl, valid during the sent message;
// - WM_CUSTEDIT_ENTER: Enter in an edit; the low word of wParam is the edit's id, lParam the
//   edit's window.
//
// Spinners. A press on the spinner and a vertical drag change the value by one step per pixel
// (up raises it); a release without a drag steps once, up in the upper half, down in the lower.
// A right click during a drag cancels it; outside a drag it sets the reset value. The step is
// the scale; with autoscale it is 1% of the value's size, at least 0.1 (and at least 1 for
// whole numbers). The linked edit shows the value: whole numbers as %d, floats and world units
// with three decimals, nothing while indeterminate.
#pragma once

#include <windows.h>

#include <cstddef>

#include "host/paramblock.h"

constexpr UINT CC_SPINNER_CHANGE = 0x658;
constexpr UINT CC_SPINNER_BUTTONUP = 0x65A;
constexpr UINT WM_CUSTEDIT_ENTER = 0x6AD;

constexpr int CBT_PUSH = 0;
constexpr int CBT_CHECK = 1;

inline constexpr const char* CUSTBUTTONWINDOWCLASS = "CustButton";
inline constexpr const char* CUSTEDITWINDOWCLASS = "CustEdit";
inline constexpr const char* SPINNERWINDOWCLASS = "SpinnerControl";

class DADMgr;

class ICustomControl {
 public:
  virtual ~ICustomControl() = default;
  virtual void* GetInterface(ULONG /*id*/) { return nullptr; }
  virtual HWND GetHwnd() = 0;
  virtual void Enable(BOOL onOff = TRUE) = 0;
  virtual void Disable() { Enable(FALSE); }
  virtual BOOL IsEnabled() = 0;
  virtual void Enable2(BOOL /*onOff*/ = TRUE) {}
  virtual INT_PTR Execute(int /*cmd*/, ULONG_PTR /*arg1*/ = 0, ULONG_PTR /*arg2*/ = 0,
                          ULONG_PTR /*arg3*/ = 0) {
    return 0;
  }
  virtual void SetTooltip(bool /*onOff*/, const char* /*text*/) {}
  virtual void GetTooltip(char* text, int size) {
    if (text != nullptr && size > 0) text[0] = '\0';
  }
};

class ICustButton : public ICustomControl {
 public:
  virtual void SetType(int type) = 0;
  virtual void SetCheck(BOOL checked) = 0;
  virtual BOOL IsChecked() = 0;
  virtual void SetText(const char* text) = 0;
  // Copies at most size - 1 characters and a terminator.
  virtual void GetText(char* text, int size) = 0;
  // What the button does with a map dropped onto it (host/mtl_editor.h); not owned.
  virtual void SetDADMgr(DADMgr* /*mgr*/) {}
};

class ICustEdit : public ICustomControl {
 public:
  virtual void GetText(char* text, int size) = 0;
  virtual void SetText(const char* text) = 0;
  virtual void SetText(int i) = 0;
  virtual void SetText(float f, int precision = 3) = 0;
  // valid (when given) tells whether the whole text was a number.
  virtual int GetInt(BOOL* valid = nullptr) = 0;
  virtual float GetFloat(BOOL* valid = nullptr) = 0;
};

class ISpinnerControl : public ICustomControl {
 public:
  virtual void SetLimits(int min, int max, BOOL limitCurrent = TRUE) = 0;
  virtual void SetLimits(float min, float max, BOOL limitCurrent = TRUE) = 0;
  virtual void LinkToEdit(HWND edit, EditSpinnerType type) = 0;
  virtual void SetScale(float s) = 0;
  virtual void SetAutoScale(BOOL on = TRUE) = 0;
  virtual void SetResetValue(float v) = 0;
  virtual void SetResetValue(int v) = 0;
  virtual void SetIndeterminate(BOOL on = TRUE) = 0;
  virtual BOOL IsIndeterminate() = 0;
  // Clamped to the limits; the indeterminate state stays. notify TRUE sends CC_SPINNER_CHANGE
  // before this returns.
  virtual void SetValue(int v, BOOL notify) = 0;
  virtual void SetValue(float v, BOOL notify) = 0;
  // Rounded to the nearest whole number.
  virtual int GetIVal() = 0;
  virtual float GetFVal() = 0;
};

// None for a window that is not a control of the class.
ICustButton* GetICustButton(HWND hwnd);
void ReleaseICustButton(ICustButton* button);
ICustEdit* GetICustEdit(HWND hwnd);
void ReleaseICustEdit(ICustEdit* edit);
ISpinnerControl* GetISpinner(HWND hwnd);
void ReleaseISpinner(ISpinnerControl* spinner);

// Interfaces handed out and not given back (tests find leaks with it).
std::size_t CustomControlInterfaceCount();
// Registers the three classes; once (the host interface does it when made).
void RegisterCustomControlClasses();
