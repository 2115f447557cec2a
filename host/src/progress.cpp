// The progress bar and the cancel flag of the host interface.
#include <unistd.h>

#include <cstdio>

#include "host/interface.h"

namespace {

constexpr int kBarWidth = 30;

// The callers hold progressMutex_ here, so the steady clock's times never run backwards along
// progress_.
ProgressRecord MakeRecord(ProgressRecord::Kind kind, std::string title, int pct, BOOL showPct) {
  return ProgressRecord{kind, std::move(title), pct, showPct, std::chrono::steady_clock::now()};
}

bool StderrIsTerminal() {
  return isatty(STDERR_FILENO) == 1;
}

}  // namespace

// Runs fn on the calling thread and returns when it is done, ignoring its result. The lock is
// released first because fn may call ProgressUpdate or GetCancel, which take the same
// non-recursive mutex and would otherwise deadlock.
BOOL Interface::ProgressStart(LPCSTR title, BOOL dispBar, LPTHREAD_START_ROUTINE fn, LPVOID arg) {
  {
    std::lock_guard<std::mutex> lock(progressMutex_);
    barTitle_ = title != nullptr ? title : "";
    // Without a terminal no bar is drawn, but the records are still kept.
    barShown_ = dispBar != FALSE && StderrIsTerminal();
    progress_.push_back(MakeRecord(ProgressRecord::kStart, barTitle_, 0, FALSE));
    DrawBar(0, FALSE);
  }
  if (fn != nullptr) fn(arg);
  return TRUE;
}

void Interface::ProgressUpdate(int pct, BOOL showPct, LPCSTR title) {
  std::lock_guard<std::mutex> lock(progressMutex_);
  if (title != nullptr) barTitle_ = title;
  progress_.push_back(
      MakeRecord(ProgressRecord::kUpdate, title != nullptr ? title : "", pct, showPct));
  DrawBar(pct, showPct);
}

void Interface::ProgressEnd() {
  std::lock_guard<std::mutex> lock(progressMutex_);
  progress_.push_back(MakeRecord(ProgressRecord::kEnd, "", 0, FALSE));
  if (barShown_) std::fputc('\n', stderr);
  barShown_ = false;
}

// The caller must hold progressMutex_, since this reads barShown_ and barTitle_.
void Interface::DrawBar(int pct, BOOL showPct) {
  if (!barShown_) return;
  int clamped = pct < 0 ? 0 : (pct > 100 ? 100 : pct);
  // Rounds down, so 50 fills 15 of 30 places, 99 fills 29, and only 100 fills the bar.
  int filled = clamped * kBarWidth / 100;
  std::string bar(static_cast<size_t>(filled), '#');
  bar.append(static_cast<size_t>(kBarWidth - filled), ' ');
  if (showPct != FALSE) {
    std::fprintf(stderr, "\r%s [%s] %3d%%", barTitle_.c_str(), bar.c_str(), clamped);
  } else {
    // The five blanks cover a percentage left by an earlier draw, such as " 100%".
    std::fprintf(stderr, "\r%s [%s]     ", barTitle_.c_str(), bar.c_str());
  }
  std::fflush(stderr);
}

// Each call counts as a poll. With cancelAtPoll_ at 3, the third poll sets the flag, which then
// stays set until it is cleared.
BOOL Interface::GetCancel() {
  std::lock_guard<std::mutex> lock(progressMutex_);
  ++polls_;
  if (cancelAtPoll_ > 0 && polls_ >= cancelAtPoll_) cancel_ = TRUE;
  return cancel_;
}

void Interface::SetCancel(BOOL sw) {
  std::lock_guard<std::mutex> lock(progressMutex_);
  cancel_ = sw != FALSE ? TRUE : FALSE;
  // Clearing the flag also drops a planned cancel, which would otherwise set it again at a later
  // poll.
  if (cancel_ == FALSE) cancelAtPoll_ = 0;
}

void Interface::BeginUserCommand() {
  std::lock_guard<std::mutex> lock(progressMutex_);
  cancel_ = FALSE;
  cancelAtPoll_ = 0;
  polls_ = 0;
}

void Interface::RequestCancelAtPoll(int k) {
  std::lock_guard<std::mutex> lock(progressMutex_);
  // Restarting the count makes k relative to this call; a k below 1 acts at the next poll.
  polls_ = 0;
  cancelAtPoll_ = k < 1 ? 1 : k;
}

int Interface::CancelPolls() {
  std::lock_guard<std::mutex> lock(progressMutex_);
  return polls_;
}

std::vector<ProgressRecord> Interface::ProgressRecords() {
  std::lock_guard<std::mutex> lock(progressMutex_);
  return progress_;
}

void Interface::ClearProgressRecords() {
  std::lock_guard<std::mutex> lock(progressMutex_);
  progress_.clear();
}
