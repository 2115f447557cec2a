// The host's modal colour picker. There is no user to ask here: each picker takes the next
// answer that a test or minihost queued, and cancels when none is queued, so an unattended run
// never waits.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"

// Told of the picker's progress; the stand-in's picker never calls it.
class HSVCallback {
 public:
  virtual ~HSVCallback() = default;
  virtual void ButtonDown() {}
  virtual void ButtonUp(BOOL /*accept*/) {}
  virtual void ColorChanged(DWORD /*color*/, BOOL /*buttonUp*/) {}
  virtual void BeingDestroyed(IPoint2 /*position*/) {}
};

// Edits *color in place, so nothing is quantised: 1 when the user accepted (the colour
// replaced), 0 when the user cancelled (the colour unchanged) or there is no colour.
int HSVDlg_Do(HWND owner, AColor* color, IPoint2* position, HSVCallback* callback,
              const TCHAR* title);

// ---- Our API: the user's answers, and what the pickers were asked ----
// The next picker answers this colour; std::nullopt queues a cancel.
void QueueColorPickerAnswer(std::optional<AColor> answer);
void ClearColorPickerAnswers();

struct ColorPickerRequest {
  HWND owner = nullptr;
  std::string title;
  AColor offered;
  bool accepted = false;
};
// Every picker opened since the last ClearColorPickerRequests, oldest first.
const std::vector<ColorPickerRequest>& ColorPickerRequests();
void ClearColorPickerRequests();
