// The window classes the library registers when it loads: the four list views, then the ramp
// control. They outlive the library unless it unregisters them, and a window of one made after
// the library is gone would call a procedure that is no longer there.
#include "edgegradient/gradient_ramp_control.h"
#include "panels/list_window_class.h"
#include "plugin/class_registration.h"

void RegisterWindowClasses() {
  RegisterListClasses();
  RegisterGradientRampClass();
}

void UnregisterWindowClasses() {
  UnregisterListClasses();
  UnregisterGradientRampClass();
}
