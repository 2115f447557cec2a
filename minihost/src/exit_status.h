// What minihost's exit status tells the caller.
#pragma once

enum ExitStatus : int {
  kExitOk = 0,
  kExitFailure = 1,   // the host, the module or an output failed, or the reload check differed
  kExitBadInput = 2,  // a bad scene description or command line; nothing was written
};
