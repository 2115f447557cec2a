// The window classes the library registers when it loads: the four list views, then the ramp
// control.
#include "edgegradient/gradient_ramp_control.h"
#include "panels/list_window_class.h"
#include "plugin/class_registration.h"

void RegisterWindowClasses() {
  RegisterListClasses();
  RegisterGradientRampClass();
}
