// The module's dialog templates: one entry per dialog id of resource.h.
#pragma once

#include <windows.h>

#include <iterator>

#include "resources/gradient_edge_dialog.h"
#include "resources/resource.h"

namespace resources {

// Draping modifier: the "Param" rollout.
inline constexpr Win32DialogControl terrafoldControls[] = {
    {"Static", "LandObject:", -1, 6, 8, 42, 8, WS_CHILD | WS_VISIBLE | SS_LEFT, 0},
    {"CustButton", "OnRunDriving", IDC_LAND_OBJECT_PICK, 50, 6, 50, 12, WS_CHILD | WS_VISIBLE, 0},
};

// Styles of the terrain rollouts' controls.
inline constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
// Adds a keyboard stop to the shown style. It is the whole style of the host's own control classes
// in these rollouts (edits, spinners, list views, CustButtons) and the base of the three Button
// styles below. The dialog manager moves the focus in array order, not by position: in the Splines
// rollout Tab goes from Add Object to Remove and the Base ID edit before it reaches the list drawn
// above them, so moving an entry changes the keyboard path.
inline constexpr DWORD kInput = kShown | WS_TABSTOP;
// Has no WS_TABSTOP, so Tab passes over the text. SS_LEFT is 0, which makes the value equal to
// kShown; the flag only spells out the alignment. Labels carry the id -1 because nothing has to
// find them again, except the "Version:" one, whose own id lets code address it and whose width of
// 98 units leaves room for more text than the caption.
inline constexpr DWORD kLabel = kShown | SS_LEFT;
// BS_PUSHBUTTON is 0, so this equals kInput in value. It is meant for the standard Button class
// (UP, DW, Update); BS_ flags have no standard meaning for a CustButton, which is why those
// entries take kInput instead.
inline constexpr DWORD kPush = kInput | BS_PUSHBUTTON;
// An automatic radio button checks itself when clicked and clears the others of its group, and a
// group runs from one WS_GROUP control to the next in array order. No entry of the Insert rollout
// has WS_GROUP, so Region stays grouped with Set ID, None and Hole although UP, DW and Split stand
// between them. Giving WS_GROUP to one of those three would cut Region off, and two choices could
// then be checked at once.
inline constexpr DWORD kRadio = kInput | BS_AUTORADIOBUTTON;
// The box toggles itself on a click, so a handler reads the new state instead of setting it. The
// BS_ button types are numbers in the low bits, not independent flags, so a style may hold one of
// them: BS_AUTOCHECKBOX (3) combined with BS_AUTORADIOBUTTON (9) gives 11, which is BS_OWNERDRAW.
inline constexpr DWORD kCheck = kInput | BS_AUTOCHECKBOX;
// Built on kShown because a frame takes no focus. The box does not own what it surrounds: the
// controls are its siblings, placed inside it by coordinates alone. "Global" covers y 1 to 48 and
// the list starts at 49, so making the box taller means moving the list and what lies below it by
// hand.
inline constexpr DWORD kGroupBox = kShown | BS_GROUPBOX;
// Leaves out WS_VISIBLE, so a dialog made from such a template stays hidden until it is shown.
// DS_SETFONT announces that the template carries a point size and a face name, and together with
// DS_FIXEDSYS it forms DS_SHELLFONT, which lets "MS Shell Dlg" map to the system's dialog font.
inline constexpr DWORD kRolloutStyle = WS_CHILD | WS_SYSMENU | DS_SETFONT | DS_FIXEDSYS;

// Terrain object: the "Parameters" rollout.
inline constexpr Win32DialogControl parametersControls[] = {
    {"Static", "Iteration:", -1, 5, 6, 50, 8, kLabel, 0},
    {"CustEdit", "", IDC_ITERATIONS_EDIT, 56, 4, 39, 11, kInput, 0},
    {"SpinnerControl", "", IDC_ITERATIONS_SPIN, 96, 4, 8, 11, kInput, 0},
    {"Static", "Dummy Size:", -1, 5, 18, 50, 8, kLabel, 0},
    {"CustEdit", "", IDC_DUMMY_SIZE_EDIT, 56, 16, 39, 11, kInput, 0},
    {"SpinnerControl", "", IDC_DUMMY_SIZE_SPIN, 96, 16, 8, 11, kInput, 0},
    {"CustButton", "Generate Surface", IDC_GENERATE_SURFACE, 2, 30, 104, 13, kInput, 0},
    {"Static", "Version:", IDC_VERSION, 5, 47, 98, 8, kLabel, 0},
};

// Terrain object: the "Splines" rollout.
inline constexpr Win32DialogControl splinesControls[] = {
    {"CustButton", "Add Object", IDC_ADD, 2, 99, 50, 13, kInput, 0},
    {"CustButton", "Remove", IDC_REMOVE, 54, 99, 51, 13, kInput, 0},
    {"CustEdit", "Custom5", IDC_SPLINE_ID_EDIT, 56, 114, 39, 11, kInput, 0},
    {"Static", "Base ID:", -1, 5, 116, 28, 8, kLabel, 0},
    {"SpinnerControl", "Custom5", IDC_SPLINE_ID_SPIN, 96, 114, 8, 11, kInput, 0},
    {"SplinesListBoxView", "Custom1", IDC_LIST, 2, 2, 104, 96, kInput, 0},
};

// Terrain object: the "Platforms" rollout.
inline constexpr Win32DialogControl platformsControls[] = {
    {"CustButton", "Add Object", IDC_ADD, 2, 99, 50, 13, kInput, 0},
    {"CustButton", "Remove", IDC_REMOVE, 54, 99, 51, 13, kInput, 0},
    {"CustEdit", "Custom5", IDC_SLOPE_UP_EDIT, 56, 114, 39, 11, kInput, 0},
    {"Static", "Up Slope:", -1, 5, 116, 32, 8, kLabel, 0},
    {"SpinnerControl", "Custom5", IDC_SLOPE_UP_SPIN, 96, 114, 8, 11, kInput, 0},
    {"CustEdit", "Custom5", IDC_SLOPE_DOWN_EDIT, 56, 126, 39, 11, kInput, 0},
    {"Static", "Down Slope:", -1, 5, 128, 41, 8, kLabel, 0},
    {"SpinnerControl", "Custom5", IDC_SLOPE_DOWN_SPIN, 96, 126, 8, 11, kInput, 0},
    {"CustEdit", "Custom5", IDC_PLATFORM_ID_EDIT, 56, 138, 39, 11, kInput, 0},
    {"Static", "Base ID:", -1, 5, 140, 28, 8, kLabel, 0},
    {"SpinnerControl", "Custom5", IDC_PLATFORM_ID_SPIN, 96, 138, 8, 11, kInput, 0},
    {"CustEdit", "Custom5", IDC_SLOPEUP_ID_EDIT, 56, 150, 39, 11, kInput, 0},
    {"Static", "Up Slope ID:", -1, 5, 152, 41, 8, kLabel, 0},
    {"SpinnerControl", "Custom5", IDC_SLOPEUP_ID_SPIN, 96, 150, 8, 11, kInput, 0},
    {"CustEdit", "Custom5", IDC_SLOPEDOWN_ID_EDIT, 56, 162, 39, 11, kInput, 0},
    {"Static", "Down Slope ID:", -1, 5, 164, 50, 8, kLabel, 0},
    {"SpinnerControl", "Custom5", IDC_SLOPEDOWN_ID_SPIN, 96, 162, 8, 11, kInput, 0},
    {"PlatformListBoxView", "Custom1", IDC_LIST, 2, 2, 104, 96, kInput, 0},
};

// Terrain object: the "Insert" rollout; its four radio buttons form one group.
inline constexpr Win32DialogControl insertControls[] = {
    {"CustButton", "Add", IDC_ADD, 2, 99, 33, 13, kInput, 0},
    {"CustButton", "Remove", IDC_REMOVE, 38, 99, 33, 13, kInput, 0},
    {"CustEdit", "Custom5", IDC_INSERT_ID_EDIT, 55, 141, 35, 11, kInput, 0},
    {"SpinnerControl", "Custom5", IDC_INSERT_ID_SPIN, 91, 141, 8, 11, kInput, 0},
    {"InsertListBoxView", "Custom1", IDC_LIST, 2, 2, 103, 96, kInput, 0},
    {"Button", "Set ID", IDC_TYPE_SET_ID, 2, 141, 35, 11, kRadio, 0},
    {"Button", "None", IDC_TYPE_NONE, 2, 127, 32, 11, kRadio, 0},
    {"Button", "Hole", IDC_TYPE_HOLE, 34, 127, 28, 11, kRadio, 0},
    {"Button", "UP", IDC_UP, 72, 99, 16, 13, kPush, 0},
    {"Button", "DW", IDC_DOWN, 89, 99, 16, 13, kPush, 0},
    {"Button", "Split", IDC_SPLIT, 2, 114, 45, 8, kCheck, 0},
    {"Button", "Region", IDC_TYPE_REGION, 67, 127, 35, 11, kRadio, 0},
};

// Terrain object: the "UVWMap" rollout.
inline constexpr Win32DialogControl uvwMapControls[] = {
    {"CustButton", "Add", IDC_ADD, 2, 146, 33, 13, kInput, 0},
    {"CustButton", "Remove", IDC_REMOVE, 38, 146, 33, 13, kInput, 0},
    {"CustEdit", "Custom5", IDC_MAP_CH_EDIT, 60, 160, 35, 11, kInput, 0},
    {"SpinnerControl", "Custom5", IDC_MAP_CH_SPIN, 96, 160, 8, 11, kInput, 0},
    {"UVWMapListBoxView", "Custom1", IDC_LIST, 2, 49, 103, 96, kInput, 0},
    {"Button", "UP", IDC_UP, 72, 146, 16, 13, kPush, 0},
    {"Button", "DW", IDC_DOWN, 89, 146, 16, 13, kPush, 0},
    {"Static", "Map channel", -1, 3, 161, 45, 10, kLabel, 0},
    {"CustEdit", "Custom5", IDC_UVW_WIDTH_EDIT, 60, 184, 35, 11, kInput, 0},
    {"SpinnerControl", "Custom5", IDC_UVW_WIDTH_SPIN, 96, 184, 8, 11, kInput, 0},
    {"Static", "Width", -1, 3, 187, 45, 10, kLabel, 0},
    {"CustEdit", "Custom5", IDC_UVW_ANGLE_EDIT, 60, 196, 35, 11, kInput, 0},
    {"SpinnerControl", "Custom5", IDC_UVW_ANGLE_SPIN, 96, 196, 8, 11, kInput, 0},
    {"Static", "Angle", -1, 3, 198, 45, 10, kLabel, 0},
    {"Button", "Update", IDC_UPDATE, 1, 208, 103, 12, kPush, 0},
    {"Button", "Global", -1, 0, 1, 105, 47, kGroupBox, 0},
    {"CustEdit", "Custom5", IDC_GLOBAL_MAPCH_EDIT, 61, 33, 35, 11, kInput, 0},
    {"SpinnerControl", "Custom5", IDC_GLOBAL_MAPCH_SPIN, 97, 33, 8, 11, kInput, 0},
    {"Static", "Map channel", -1, 4, 35, 45, 10, kLabel, 0},
    {"CustEdit", "Custom5", IDC_GLOBAL_WIDTH_EDIT, 61, 9, 35, 11, kInput, 0},
    {"SpinnerControl", "Custom5", IDC_GLOBAL_WIDTH_SPIN, 97, 9, 8, 11, kInput, 0},
    {"Static", "Width", -1, 4, 12, 45, 10, kLabel, 0},
    {"CustEdit", "Custom5", IDC_GLOBAL_ANGLE_EDIT, 61, 21, 35, 11, kInput, 0},
    {"SpinnerControl", "Custom5", IDC_GLOBAL_ANGLE_SPIN, 97, 21, 8, 11, kInput, 0},
    {"Static", "Angle", -1, 4, 23, 45, 10, kLabel, 0},
    {"CustEdit", "Custom5", IDC_UVW_ZONE_EDIT, 60, 172, 35, 11, kInput, 0},
    {"SpinnerControl", "Custom5", IDC_UVW_ZONE_SPIN, 96, 172, 8, 11, kInput, 0},
    {"Static", "Outline", -1, 3, 174, 45, 10, kLabel, 0},
};

// Ties each dialog id to its style, size, font and control array; std::size keeps the count right
// when a control is added or removed. Sizes are dialog units, which scale with the font, so
// another face or point size resizes the whole rollout. The height has to reach past the lowest
// control: in the UVWMap rollout Update ends at 208 + 12 = 220 of 225. Control ids need to be
// unique within one dialog only, which is why IDC_ADD, IDC_REMOVE and IDC_LIST can recur in
// several rollouts.
inline constexpr Win32DialogTemplate dialogTemplates[] = {
    // Edge-gradient texture map
    {IDD_GRADIENT_EDGE, WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_FIXEDSYS, 0, 0, 0, 219, 275,
     nullptr, "MS Shell Dlg", 8, gradientEdgeControls, std::size(gradientEdgeControls)},
    // Draping modifier
    {IDD_TERRAFOLD, DS_SETFONT | WS_CHILD | WS_VISIBLE, 0, 0, 0, 108, 26, nullptr, "MS Sans Serif",
     8, terrafoldControls, std::size(terrafoldControls)},
    // Terrain object
    {IDD_PARAMETERS, kRolloutStyle, 0, 0, 0, 108, 58, nullptr, "MS Shell Dlg", 8,
     parametersControls, std::size(parametersControls)},
    {IDD_SPLINES, kRolloutStyle, 0, 0, 0, 108, 132, nullptr, "MS Shell Dlg", 8, splinesControls,
     std::size(splinesControls)},
    {IDD_PLATFORMS, kRolloutStyle, 0, 0, 0, 108, 198, nullptr, "MS Shell Dlg", 8, platformsControls,
     std::size(platformsControls)},
    {IDD_INSERT, kRolloutStyle, 0, 0, 0, 108, 159, nullptr, "MS Shell Dlg", 8, insertControls,
     std::size(insertControls)},
    {IDD_UVWMAP, kRolloutStyle, 0, 0, 0, 108, 225, nullptr, "MS Shell Dlg", 8, uvwMapControls,
     std::size(uvwMapControls)},
};

}  // namespace resources
