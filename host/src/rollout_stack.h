// Rollouts stacked top to bottom in a host window, each under a title bar: the command panel's
// and the material editor's layout.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct StackedRollout {
  HWND dialog;
  const std::string* title;
};

// Paints each rollout's title bar above it, across width.
void PaintRolloutTitles(HWND host, int width, const std::vector<StackedRollout>& rollouts);
// Places and shows the rollouts under their title bars; answers the height they need.
int StackRollouts(const std::vector<StackedRollout>& rollouts);
