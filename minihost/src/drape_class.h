// What minihost knows of the plug-in's draping modifier without any of its code: the class ID it
// is created by and the parameter its pick button sets.
#pragma once

#include "host/classdesc.h"
#include "host/classid.h"
#include "host/paramblock.h"

class WSModifier;

inline constexpr Class_ID kDrapeClassID(0x14292E5E, 0x16395A25);

// "Land_Object" in the modifier's block 0; stored in scenes, so it never changes.
inline constexpr ParamID kDrapeLandObject = 0;

// The descriptor a loaded module registered for the class; none when no module offers it.
ClassDesc2* FindDrapeDesc();

// A new modifier from the registered descriptor's Create; throws std::runtime_error when the
// class is not offered or Create gives no world-space modifier.
WSModifier* MakeDrapeModifier();
