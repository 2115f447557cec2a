#include "host/color_picker.h"

#include <deque>

namespace {

// The picker runs on the user-interface thread only, as every window does.
std::deque<std::optional<AColor>>& Answers() {
  static std::deque<std::optional<AColor>> answers;
  return answers;
}

std::vector<ColorPickerRequest>& Requests() {
  static std::vector<ColorPickerRequest> requests;
  return requests;
}

// The front answer, or a cancel when nothing is queued.
std::optional<AColor> TakeAnswer() {
  if (Answers().empty()) return std::nullopt;
  std::optional<AColor> answer = Answers().front();
  Answers().pop_front();
  return answer;
}

}  // namespace

int HSVDlg_Do(HWND owner, AColor* color, IPoint2*, HSVCallback*, const TCHAR* title) {
  if (color == nullptr) return 0;
  const std::optional<AColor> answer = TakeAnswer();
  Requests().push_back({owner, title != nullptr ? title : "", *color, answer.has_value()});
  if (!answer) return 0;
  *color = *answer;
  return 1;
}

void QueueColorPickerAnswer(std::optional<AColor> answer) {
  Answers().push_back(answer);
}

void ClearColorPickerAnswers() {
  Answers().clear();
}

const std::vector<ColorPickerRequest>& ColorPickerRequests() {
  return Requests();
}

void ClearColorPickerRequests() {
  Requests().clear();
}
