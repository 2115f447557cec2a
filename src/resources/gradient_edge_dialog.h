// Edge-gradient texture map: the "Parameters" rollout, in tab order.
#pragma once

#include <windows.h>

#include "resources/resource.h"

namespace resources {

// Styles of the rollout's controls: radio buttons take no tab stop, labels start groups.
inline constexpr DWORD kEdgeChild = WS_CHILD | WS_VISIBLE;
// The box changes its own check mark on a click, before the parent gets the notification, so a
// handler reads the state rather than flipping it. The boxes without a caption still take the
// focus.
inline constexpr DWORD kEdgeCheckBox = kEdgeChild | WS_TABSTOP | BS_AUTOCHECKBOX;
// Without WS_TABSTOP in the template these buttons are not stops of their own when the dialog
// opens; the arrow keys move between the radio buttons of a group.
inline constexpr DWORD kEdgeRadio = kEdgeChild | BS_AUTORADIOBUTTON;
// WS_GROUP ends the group of the controls listed before the label, so moving a label in the array
// also moves a group boundary. SS_LEFT is 0 and leaves no bit behind; the right-aligned "C-mult:"
// label writes out the same flags with SS_RIGHT.
inline constexpr DWORD kEdgeLabel = kEdgeChild | WS_GROUP | SS_LEFT;
// CBS_DROPDOWNLIST allows picking but no typing. CBS_SORT places each added string alphabetically,
// so an item's index is not the order of adding: after "Linear" and then "Gamma", Gamma has index
// 0. Code that maps a selection to a curve needs the item's text or data, not its position.
inline constexpr DWORD kEdgeCurveList =
    kEdgeChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT;

// Array order is the tab order, while the coordinates alone decide the layout, so the two can be
// changed separately. A combo box's height includes its opened list: the 78 and 68 units reach
// over the "Work on" frame at y 134 only while the list is down. In the "Complanar faces" caption
// \xB0 is the degree sign of the Western ANSI code page; the comma and colon around it matter too,
// as a hex digit directly after the escape would become part of it.
inline constexpr Win32DialogControl gradientEdgeControls[] = {
    {"CustEdit", nullptr, IDC_DISTANCE_EDIT, 25, 7, 34, 10, kEdgeChild | WS_TABSTOP, 0},
    {"SpinnerControl", nullptr, IDC_DISTANCE_SPIN, 61, 7, 7, 10, kEdgeChild, 0},
    {"Static", "Dist:", -1, 7, 7, 17, 11, kEdgeLabel, 0},
    {"CustEdit", nullptr, IDC_ANGLE_EDIT, 112, 168, 35, 10, kEdgeChild | WS_TABSTOP, 0},
    {"SpinnerControl", nullptr, IDC_ANGLE_SPIN, 148, 168, 7, 10, kEdgeChild, 0},
    {"ColorSwatch", "Color", IDC_BASE_COLOR, 7, 63, 32, 12, kEdgeChild | WS_TABSTOP, 0},
    {"Button", "Selected edges", IDC_SELECTED_ONLY, 16, 157, 75, 10, kEdgeCheckBox, 0},
    {"Button", "Smooth group:", IDC_SMOOTH, 16, 178, 73, 10, kEdgeCheckBox, 0},
    {"Button", "Work on", -1, 7, 134, 204, 132, kEdgeChild | BS_GROUPBOX, 0},
    {"Button", "Complanar faces, \xB0:", IDC_COMPLANAR, 16, 167, 72, 11, kEdgeCheckBox, 0},
    {"Button", "Equals", IDC_SMOOTH_EQUALS, 111, 180, 36, 9, kEdgeRadio, 0},
    {"Button", "Difference", IDC_SMOOTH_DIFFERENCE, 153, 180, 48, 9, kEdgeRadio, 0},
    {"Button", "Conditions result", -1, 12, 240, 196, 24, kEdgeChild | BS_GROUPBOX, 0},
    {"Button", "And", IDC_CONDITIONS_AND, 48, 250, 28, 10, kEdgeRadio, 0},
    {"Button", "Or", IDC_CONDITIONS_OR, 136, 250, 23, 10, kEdgeRadio, 0},
    {"Button", "Open edges", IDC_OPEN_EDGES, 16, 147, 54, 10, kEdgeCheckBox, 0},
    {"CustButton", "None", IDC_BASE_MAP, 46, 63, 152, 12, kEdgeChild | WS_TABSTOP, 0},
    {"Button", nullptr, IDC_BASE_MAP_ON, 202, 64, 12, 10, kEdgeCheckBox, 0},
    {"Button", "On:", IDC_MATID, 16, 204, 26, 10, kEdgeCheckBox, 0},
    {"Button", "Equals", IDC_MATID_EQUALS, 111, 205, 36, 9, kEdgeRadio, 0},
    {"Button", "Difference", IDC_MATID_DIFFERENCE, 153, 205, 48, 9, kEdgeRadio, 0},
    {"CustEdit", nullptr, IDC_C_MULT_EDIT, 106, 7, 17, 10, kEdgeChild | WS_TABSTOP, 0},
    {"SpinnerControl", nullptr, IDC_C_MULT_SPIN, 124, 7, 7, 10, kEdgeChild, 0},
    {"Static", "C-mult:", -1, 77, 7, 25, 11, kEdgeChild | WS_GROUP | SS_RIGHT, 0},
    {"Button", "Only in:", IDC_MATID_RANGE, 56, 218, 39, 10, kEdgeCheckBox, 0},
    {"CustEdit", nullptr, IDC_MATID1_EDIT, 112, 218, 18, 10, kEdgeChild | WS_TABSTOP, 0},
    {"SpinnerControl", nullptr, IDC_MATID1_SPIN, 131, 218, 7, 10, kEdgeChild, 0},
    {"CustEdit", nullptr, IDC_MATID2_EDIT, 154, 218, 18, 10, kEdgeChild | WS_TABSTOP, 0},
    {"SpinnerControl", nullptr, IDC_MATID2_SPIN, 174, 218, 7, 10, kEdgeChild, 0},
    {"Button", "Material ID's", -1, 12, 192, 196, 43, kEdgeChild | BS_GROUPBOX, 0},
    {"CustGradientRamp", nullptr, IDC_RAMP, 7, 24, 204, 25, kEdgeChild, 0},
    {"ComboBox", nullptr, IDC_IN_CURVE, 7, 115, 94, 78, kEdgeCurveList, 0},
    {"ComboBox", nullptr, IDC_OUT_CURVE, 117, 115, 94, 68, kEdgeCurveList, 0},
    {"Static", "In ramp", -1, 7, 103, 33, 9, kEdgeLabel, 0},
    {"Static", "Out ramp", -1, 117, 103, 33, 9, kEdgeLabel, 0},
    {"CustEdit", nullptr, IDC_POS_EDIT, 157, 7, 31, 10, kEdgeChild | WS_TABSTOP, 0},
    {"SpinnerControl", nullptr, IDC_POS_SPIN, 189, 7, 7, 10, kEdgeChild, 0},
    {"Static", "Pos.:", -1, 136, 7, 17, 8, kEdgeLabel, 0},
    {"Button", nullptr, IDC_WORLD_UNITS, 203, 7, 12, 10, kEdgeCheckBox, 0},
    {"CustButton", "None", IDC_TRANSPARENT_MAP, 46, 87, 152, 12, kEdgeChild | WS_TABSTOP, 0},
    {"Button", nullptr, IDC_TRANSPARENT_MAP_ON, 202, 88, 12, 10, kEdgeCheckBox, 0},
    {"ColorSwatch", "Color", IDC_TRANSPARENT_COLOR, 7, 87, 32, 12, kEdgeChild | WS_TABSTOP, 0},
    {"Static", "Base:", -1, 8, 53, 19, 8, kEdgeLabel, 0},
    {"Static", "Tranparent:", -1, 7, 76, 38, 8, kEdgeLabel, 0},
};

}  // namespace resources
