// The window classes the library registers when it loads.
#include "panels/list_window_class.h"
#include "plugin/class_registration.h"

// The ramp control's class joins with the texture-map rollout.
void RegisterWindowClasses() {
  RegisterListClasses();
}
