/*
 * Routes SIGINT and SIGTERM to one handler, with both blocked while it runs.
 */
#include "interrupt_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include "host/staged_write.h"

namespace {

void RemoveTemporariesAndExit(int signal) {
  RemoveStagedTemporaries();
  // _exit skips static destructors and atexit handlers, which must not run inside a signal
  // handler.
  _exit(128 + signal);
}

}  // namespace

void CleanUpOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = RemoveTemporariesAndExit;
  sigemptyset(&action.sa_mask);
  // Either signal arriving during the other's clean-up waits for it.
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // Once ignored, a write past the limit returns EFBIG.
  signal(SIGXFSZ, SIG_IGN);
}
