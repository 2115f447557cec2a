// A loadable module holding only a resource section: strings, and dialog templates for the
// window-system tests ("Win32TestLogger" is the tests' logging class).
#include <iterator>

#include <windows.h>

namespace {

// Each entry pairs a string's number with its text. The count is taken with std::size at the end,
// so a new entry needs no other change.
constexpr Win32StringEntry strings[] = {
    {1, "test module"},
    {2, "second entry"},
};

// For controls that Tab skips. BS_PUSHBUTTON and SS_LEFT are both 0, so a "Button" with this style
// and no type bits is a plain push button.
constexpr DWORD child = WS_CHILD | WS_VISIBLE;
// The same with a Tab stop; the "Add" and "Remove" buttons use it bare and are push buttons for
// that reason.
constexpr DWORD tab = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// There is no WS_VISIBLE here, so a dialog with this style starts hidden and its controls are not
// seen until the dialog is shown, although they carry WS_VISIBLE themselves. DS_SETFONT and
// DS_FIXEDSYS together make DS_SHELLFONT, which goes with the "MS Shell Dlg" font set in dialog().
constexpr DWORD rollout = WS_CHILD | WS_SYSMENU | DS_SETFONT | DS_FIXEDSYS;
// The templates hold just the class name, and this module does not register the class. Whoever
// creates a dialog with such a control must have registered it first.
constexpr const char* logger = "Win32TestLogger";

// One of each standard control, a child with a scroll bar, and a sibling covered by a button.
constexpr Win32DialogControl pictureControls[] = {
    {"Button", "Push", 10, 4, 4, 40, 14, tab | BS_PUSHBUTTON, 0},
    {"Button", "Check", 11, 4, 24, 50, 10, tab | BS_AUTOCHECKBOX, 0},
    {"Button", "Pair", -1, 60, 20, 70, 40, child | BS_GROUPBOX, 0},
    {"Button", "One", 12, 64, 32, 50, 10, tab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {"Button", "Two", 13, 64, 44, 50, 10, tab | BS_AUTORADIOBUTTON, 0},
    {"Static", "Label", -1, 4, 40, 40, 8, child | SS_LEFT, 0},
    {logger, nullptr, 20, 140, 4, 56, 60, child | WS_VSCROLL | WS_BORDER, 0},
    {"Button", "Top", 14, 4, 70, 40, 14, tab | BS_PUSHBUTTON, 0},
    {logger, nullptr, 30, 4, 70, 60, 20, child, 0},
    {"Static", "Right", 40, 4, 100, 60, 8, child | SS_RIGHT, 0},
    {"Button", "Off", 15, 4, 120, 40, 14, tab | WS_DISABLED | BS_PUSHBUTTON, 0},
};

// Shaped like the insert rollout: four auto radio buttons, no WS_GROUP anywhere.
constexpr Win32DialogControl insertControls[] = {
    {"Button", "Add", 1022, 2, 99, 33, 13, tab, 0},
    {"Button", "Remove", 1023, 38, 99, 33, 13, tab, 0},
    {logger, nullptr, 1119, 55, 141, 35, 11, child, 0},
    {logger, nullptr, 1120, 91, 141, 8, 11, child, 0},
    {logger, nullptr, 1179, 2, 2, 103, 96, child, 0},
    {"Button", "Set ID", 1121, 2, 141, 35, 11, tab | BS_AUTORADIOBUTTON, 0},
    {"Button", "None", 1122, 2, 127, 32, 11, tab | BS_AUTORADIOBUTTON, 0},
    {"Button", "Hole", 1123, 34, 127, 28, 11, tab | BS_AUTORADIOBUTTON, 0},
    {"Button", "UP", 1013, 72, 99, 16, 13, tab | BS_PUSHBUTTON, 0},
    {"Button", "DW", 1014, 89, 99, 16, 13, tab | BS_PUSHBUTTON, 0},
    {"Button", "Split", 1124, 2, 114, 45, 8, tab | BS_AUTOCHECKBOX, 0},
    {"Button", "Region", 1139, 67, 127, 35, 11, tab | BS_AUTORADIOBUTTON, 0},
};

// Shaped like the texture map's rollout: its first WS_GROUP controls are the labels "Dist:"
// and "C-mult:", which enclose all six radio buttons.
constexpr Win32DialogControl gradientControls[] = {
    {logger, nullptr, 295, 25, 7, 34, 10, child, 0},
    {logger, nullptr, 302, 61, 7, 7, 10, child, 0},
    {"Static", "Dist:", -1, 7, 7, 17, 11, child | WS_GROUP | SS_LEFT, 0},
    {logger, nullptr, 296, 112, 168, 35, 10, child, 0},
    {logger, nullptr, 304, 148, 168, 7, 10, child, 0},
    {logger, "Color", 284, 7, 63, 32, 12, child, 0},
    {"Button", "Selected edges", 238, 16, 157, 75, 10, tab | BS_AUTOCHECKBOX, 0},
    {"Button", "Smooth group:", 239, 16, 178, 73, 10, tab | BS_AUTOCHECKBOX, 0},
    {"Button", "Work on", -1, 7, 134, 204, 132, child | BS_GROUPBOX, 0},
    {"Button", "Complanar faces, \xB0:", 241, 16, 167, 72, 11, tab | BS_AUTOCHECKBOX, 0},
    {"Button", "Equals", 240, 111, 180, 36, 9, child | BS_AUTORADIOBUTTON, 0},
    {"Button", "Difference", 242, 153, 180, 48, 9, child | BS_AUTORADIOBUTTON, 0},
    {"Button", "Conditions result", -1, 12, 240, 196, 24, child | BS_GROUPBOX, 0},
    {"Button", "And", 243, 48, 250, 28, 10, child | BS_AUTORADIOBUTTON, 0},
    {"Button", "Or", 244, 136, 250, 23, 10, child | BS_AUTORADIOBUTTON, 0},
    {"Button", "Open edges", 246, 16, 147, 54, 10, tab | BS_AUTOCHECKBOX, 0},
    {logger, "None", 289, 46, 63, 152, 12, child, 0},
    {"Button", nullptr, 248, 202, 64, 12, 10, tab | BS_AUTOCHECKBOX, 0},
    {"Button", "On:", 257, 16, 204, 26, 10, tab | BS_AUTOCHECKBOX, 0},
    {"Button", "Equals", 258, 111, 205, 36, 9, child | BS_AUTORADIOBUTTON, 0},
    {"Button", "Difference", 262, 153, 205, 48, 9, child | BS_AUTORADIOBUTTON, 0},
    {logger, nullptr, 297, 106, 7, 17, 10, child, 0},
    {logger, nullptr, 306, 124, 7, 7, 10, child, 0},
    {"Static", "C-mult:", -1, 77, 7, 25, 11, child | WS_GROUP | SS_RIGHT, 0},
    {"Button", "Only in:", 267, 56, 218, 39, 10, tab | BS_AUTOCHECKBOX, 0},
    {"Button", "Material ID's", -1, 12, 192, 196, 43, child | BS_GROUPBOX, 0},
    {logger, nullptr, 259, 7, 24, 204, 25, child, 0},
    {"Static", "In ramp", -1, 7, 103, 33, 9, child | WS_GROUP | SS_LEFT, 0},
};

// Two groups: each WS_GROUP starts a new one.
constexpr Win32DialogControl groupControls[] = {
    {"Button", "A", 1, 0, 0, 30, 10, child | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {"Button", "B", 2, 0, 10, 30, 10, child | BS_AUTORADIOBUTTON, 0},
    {"Button", "C", 3, 0, 20, 30, 10, child | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {"Button", "D", 4, 0, 30, 30, 10, child | BS_AUTORADIOBUTTON, 0},
};

// The first control is valid, so creation fails at the second, after one child could already
// exist. Windows gives up on a dialog with an unknown control class unless it has DS_NOFAILCREATE,
// which the rollout style lacks.
constexpr Win32DialogControl unknownClassControls[] = {
    {"Button", "fine", 1, 0, 0, 30, 10, child, 0},
    {"NoSuchControlClass", nullptr, 1179, 0, 10, 30, 10, child, 0},
};

// The label has an id of its own, 2983, instead of the -1 that other labels use, so it can be
// looked up and changed from the handler of its sibling, control 77.
constexpr Win32DialogControl notifierControls[] = {
    {logger, nullptr, 77, 0, 0, 30, 10, child, 0},
    {"Static", "Version", 2983, 0, 20, 80, 8, child | SS_LEFT, 0},
};

// Taking the array by reference lets the compiler deduce N, so the control count cannot drift from
// the table: groupControls gives 4. The controls are handed on as an array with its length, so
// they must live as long as the template; the constexpr arrays at namespace scope do, a local
// array would not.
template <std::size_t N>
constexpr Win32DialogTemplate dialog(int id, DWORD style, short cx, short cy,
                                     const Win32DialogControl (&controls)[N]) {
  // Dialog templates measure in dialog units, not pixels, and the units follow the font: a quarter
  // of its average character width across and an eighth of its height down. Changing the font or
  // its size here therefore resizes all the dialogs and controls.
  return Win32DialogTemplate{id, style, 0, 0, 0, cx, cy, nullptr, "MS Shell Dlg", 8, controls, N};
}

// Tests ask for a dialog by its number, so the ids must stay distinct. The order inside a control
// table matters too: it sets the Tab order, and a radio group runs from one WS_GROUP entry to the
// next. In dialog 903, moving B behind C would put it in one group with C and D.
constexpr Win32DialogTemplate dialogs[] = {
    dialog(900, WS_CHILD | WS_VISIBLE | DS_SETFONT, 200, 160, pictureControls),
    dialog(901, rollout, 108, 159, insertControls),
    dialog(902, WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_FIXEDSYS, 219, 275, gradientControls),
    dialog(903, rollout, 60, 40, groupControls),
    dialog(904, rollout, 60, 40, unknownClassControls),
    dialog(905, rollout, 108, 40, notifierControls),
};

}  // namespace

// This must stay outside the unnamed namespace: extern "C" gives the constant external linkage and
// an unmangled name, so a loader can find it by that name. The tables themselves stay private to
// the module and are reached through the pointers and counts given here.
extern "C" const Win32ResourceSection win32_resource_section = {strings, std::size(strings),
                                                                dialogs, std::size(dialogs)};
