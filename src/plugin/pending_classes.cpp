// Classes whose code has not joined the library yet.
#include "plugin/class_registration.h"

ClassDesc2* GetTerrafoldDesc() { return nullptr; }
void RegisterWindowClasses() {}
