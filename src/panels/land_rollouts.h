// The terrain object's five rollout handlers, given to its block description.
#pragma once

class ParamBlockDesc2;

// Makes each static handler the user procedure of its rollout (maps 0 to 4).
void AttachLandRolloutProcs(ParamBlockDesc2& desc);
