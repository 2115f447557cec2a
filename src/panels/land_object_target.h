// What the rollout handlers are handed as the edited thing is taken as a terrain object only
// when it is one: its class and super class are checked, never assumed.
#pragma once

class LandObject;
class ReferenceTarget;

// The target as a terrain object; none for anything else (none included).
LandObject* AsLandObject(ReferenceTarget* target);
