// The window classes the library registers on attach.
#pragma once

// Registers the list views' and the ramp control's window classes, in that order, ignoring
// each result.
void RegisterWindowClasses();
