// What minihost does when it is stopped from outside: an interrupt or a termination request
// removes the temporary files of the writes in progress and exits with 128 + the signal (130,
// 143); a file-size limit makes the write fail instead of killing the program, so it is reported
// and cleaned up like any other failed write.
#pragma once

void CleanUpOnInterrupt();
