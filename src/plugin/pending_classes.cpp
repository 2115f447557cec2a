// Classes whose code has not joined the library yet.
#include "plugin/class_registration.h"

void RegisterWindowClasses() {}
