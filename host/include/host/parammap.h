// Parameter maps: a rollout's dialog bound to a parameter block, and the command panel that
// stacks the rollouts of the object being edited.
//
// A map binds the controls its block description's specs name for the map: a spinner with its
// edit (limits the parameter's range), a check box, radio buttons in value order, a pick-node
// button (a check button showing the picked node's name, or its template text while none is).
// Every message of the dialog goes to the map first, then to the rollout's user procedure,
// whose answer is the dialog's. The map writes the block on the user's edits and then shows
// all its controls again; it does not watch the block: values set by code show after
// InvalidateUI. Controls are always set with notify FALSE.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "host/paramblock.h"

class ClassDesc2;

class IParamMap2 {
 public:
  virtual ~IParamMap2() = default;
  virtual HWND GetHWnd() = 0;
  virtual IParamBlock2* GetParamBlock() = 0;
  // Shows the block's values in the bound controls.
  virtual void Invalidate() = 0;
};

// One rollout of the command panel.
struct RolloutInfo {
  HWND dialog = nullptr;
  std::string title;
  int dialogID = 0;
  MapID mapID = 0;
  ClassDesc2* owner = nullptr;
  IParamMap2* map = nullptr;
};

// The command panel's window (made on first use) and its rollouts, top to bottom.
HWND GetCommandPanelWindow();
std::vector<RolloutInfo> CommandPanelRollouts();
// The open rollout with that title; none when there is none.
HWND FindRollout(const char* title);
