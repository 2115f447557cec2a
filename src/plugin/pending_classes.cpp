// Window classes registered on attach. The four list views' classes join before the ramp
// control's once their code is in the library.
#include "edgegradient/gradient_ramp_control.h"
#include "plugin/class_registration.h"

void RegisterWindowClasses() {
  RegisterGradientRampClass();
}
