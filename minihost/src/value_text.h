// How minihost writes numbers and class IDs in its messages.
#pragma once

#include <string>

#include "host/classid.h"

// The fewest digits that read back as the same single-precision value, as the file may give it.
std::string ShortestText(double value);

// "(0x14EC440D, 0x700C139B)".
std::string ClassIdText(const Class_ID& id);
