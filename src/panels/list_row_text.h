// The texts of a list row, formatted with bounds: a text longer than 255 characters is cut.
#pragma once

#include "panels/list_member.h"

class INode;
class IParamBlock2;

constexpr int kRowTextSize = 256;

// First and (platform list only) second line of the row of slot; empty second line otherwise.
void FormatRowText(const ListMember& member, IParamBlock2* pblock, int slot, INode* node,
                   char (&line1)[kRowTextSize], char (&line2)[kRowTextSize]);
