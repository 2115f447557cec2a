// What the rollout handlers are handed as the edited thing is taken as a terrain object, or as
// its parameter block, only when it is one: its class and super class are checked, never
// assumed.
#pragma once

class IParamBlock2;
class LandObject;
class ReferenceTarget;

// The target as a terrain object; none for anything else (none included).
LandObject* AsLandObject(ReferenceTarget* target);
// A block of the terrain's block description as it is, a terrain object's block; none else.
IParamBlock2* AsLandBlock(ReferenceTarget* target);
