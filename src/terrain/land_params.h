// The terrain object's block description, registered with its class descriptor.
#pragma once

#include "landblock/land_block.h"

class ParamBlockDesc2;

ParamBlockDesc2& GetLandParamBlockDesc();
