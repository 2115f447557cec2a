// Misuse that Win32 leaves undefined (and that corrupts state there) stops the program here
// with a message, so that a test shows the fault where it happens.
#pragma once

namespace win32 {

[[noreturn]] void fault(const char* function, const char* what);

}  // namespace win32
