// The descriptors the library hands out and the window classes it registers on attach.
#pragma once

class ClassDesc;
class ClassDesc2;

ClassDesc2* GetLandObjectDesc();
// The draping modifier's and the texture map's descriptors; none until those classes exist.
ClassDesc2* GetTerrafoldDesc();
ClassDesc2* GetGradientEdgeDesc();

// Registers the list views' and the ramp control's window classes, in that order, ignoring
// each result.
void RegisterWindowClasses();
