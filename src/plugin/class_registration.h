// The window classes the library registers on attach and unregisters on detach.
#pragma once

// Registers the list views' and the ramp control's window classes, in that order, ignoring
// each result.
void RegisterWindowClasses();
// Unregisters the five classes, ignoring each result (one whose windows still exist stays).
void UnregisterWindowClasses();
