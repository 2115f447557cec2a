// The command panel: a host window whose rollouts stack top to bottom, each under a title bar.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "host/classdesc.h"
#include "param_map.h"
#include "rollout_stack.h"

namespace {

constexpr const char* kPanelClass = "HostCommandPanel";
constexpr int kPanelWidth = 172;
constexpr int kMargin = 4;

// Maps in opening order, which is also their order down the panel. The list holds plain pointers
// and does not own them: ClassDesc2::CloseRollouts deletes the maps, after taking each one out of
// here.
std::vector<ParamMap*>& OpenMaps() {
  static std::vector<ParamMap*> maps;
  return maps;
}

HWND& PanelWindow() {
  static HWND panel = nullptr;
  return panel;
}

std::vector<StackedRollout> Stacked() {
  std::vector<StackedRollout> out;
  // Each entry points at the map's own title, so the result must be used up before a map in it is
  // deleted.
  for (ParamMap* map : OpenMaps()) out.push_back(StackedRollout{map->GetHWnd(), &map->Title()});
  return out;
}

LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PaintRolloutTitles(hwnd, kPanelWidth, Stacked());
    return 0;
  }
  // Forgetting the handle here makes the next GetCommandPanelWindow create a fresh panel.
  if (msg == WM_NCDESTROY && PanelWindow() == hwnd) PanelWindow() = nullptr;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Rollouts in opening order, each under its title; the panel as tall as they need.
void Stack() {
  // StackRollouts answers the height the stacked rollouts take, which becomes the height of the
  // panel.
  MoveWindow(GetCommandPanelWindow(), 0, 0, kPanelWidth, StackRollouts(Stacked()), TRUE);
  InvalidateRect(GetCommandPanelWindow(), nullptr, TRUE);
}

}  // namespace

HWND GetCommandPanelWindow() {
  HWND& panel = PanelWindow();
  if (panel != nullptr && IsWindow(panel)) return panel;
  // The initializer of a static local runs once, so creating the panel again after it was
  // destroyed does not register the class a second time.
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PanelProc;
    wc.lpszClassName = kPanelClass;
    wc.hbrBackground = GetSysColorBrush(15);  // COLOR_BTNFACE
    return RegisterClassA(&wc) != 0;
  }();
  (void)registered;
  panel = CreateWindowExA(0, kPanelClass, "Command Panel", WS_VISIBLE, 0, 0, kPanelWidth,
                          2 * kMargin, nullptr, nullptr, nullptr, nullptr);
  return panel;
}

std::vector<RolloutInfo> CommandPanelRollouts() {
  std::vector<RolloutInfo> out;
  for (ParamMap* map : OpenMaps()) {
    out.push_back(RolloutInfo{map->GetHWnd(), map->Title(), map->Rollout().dialogID,
                              map->Rollout().mapID, map->Owner(), map});
  }
  return out;
}

HWND FindRollout(const char* title) {
  for (ParamMap* map : OpenMaps()) {
    // A null title matches nothing. When several rollouts share a title, the one opened first is
    // answered.
    if (title != nullptr && map->Title() == title) return map->GetHWnd();
  }
  return nullptr;
}

void PanelAdd(ParamMap* map) {
  OpenMaps().push_back(map);
  Stack();
}

void PanelRemove(ParamMap* map) {
  auto& maps = OpenMaps();
  maps.erase(std::remove(maps.begin(), maps.end(), map), maps.end());
  Stack();
}

ParamMap* PanelFind(ClassDesc2* owner, MapID mapID) {
  for (ParamMap* map : OpenMaps()) {
    // Both parts are compared, because two descriptors may use the same map ID.
    if (map->Owner() == owner && map->Rollout().mapID == mapID) return map;
  }
  return nullptr;
}

void InvalidateOpenMaps(ParamBlockDesc2* desc) {
  for (ParamMap* map : OpenMaps()) {
    if (map->Desc() == desc) map->Invalidate();
  }
}

// ---- The descriptor's side ---------------------------------------------------------------

void ClassDesc2::OpenRollouts(ReferenceMaker* obj) {
  for (ParamMap* map : OpenAutoRollouts(this, obj, GetCommandPanelWindow())) {
    // The map goes into two lists: the panel's, for layout and lookup, and rollouts_, which
    // decides what CloseRollouts deletes.
    PanelAdd(map);
    rollouts_.push_back(map);
  }
}

void ClassDesc2::CloseRollouts() {
  std::vector<ParamMap*> maps;
  // Emptying rollouts_ first means that a nested call made while a map closes finds nothing left
  // to close.
  maps.swap(rollouts_);
  for (ParamMap* map : maps) {
    map->Close();
    // Must come before the delete, since PanelRemove restacks at once and reads the window and
    // title of every map still listed.
    PanelRemove(map);
    delete map;
  }
}

BOOL ClassDesc2::PressRolloutButton(MapID mapID, int controlID) {
  if (edited_ == nullptr) return FALSE;
  ParamMap* map = PanelFind(this, mapID);
  if (map == nullptr) return FALSE;
  HWND control = GetDlgItem(map->GetHWnd(), controlID);
  // A button the user could not click is not pressed here either, and the caller gets FALSE.
  if (control == nullptr || !IsWindowEnabled(control) || !IsWindowVisible(control)) return FALSE;
  RECT r;
  GetClientRect(control, &r);
  // The client rectangle starts at 0,0, so half its right and bottom is the centre: an 80 by 20
  // button is clicked at 40,10.
  Win32Click(control, r.right / 2, r.bottom / 2);
  return TRUE;
}
