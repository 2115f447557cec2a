// The graphics window's call recorder.
#include "host/viewport.h"

int GwRecorder::Count(GwCall::Kind kind) const {
  int n = 0;
  for (const GwCall& c : calls) n += c.kind == kind ? 1 : 0;
  return n;
}

// The pointers lead into calls, so recording another call or clearing the list can leave them
// dangling.
std::vector<const GwCall*> GwRecorder::Of(GwCall::Kind kind) const {
  std::vector<const GwCall*> out;
  for (const GwCall& c : calls) {
    if (c.kind == kind) out.push_back(&c);
  }
  return out;
}
