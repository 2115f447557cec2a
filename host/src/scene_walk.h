// Visiting the scene's nodes in the order the viewports draw them.
#pragma once

#include "host/node.h"

// Every node below node, depth-first pre-order.
template <typename Visit>
void ForEachNodeBelow(INode* node, Visit&& visit) {
  for (int i = 0; i < node->NumberOfChildren(); ++i) {
    INode* child = node->GetChildNode(i);
    visit(child);
    ForEachNodeBelow(child, visit);
  }
}
