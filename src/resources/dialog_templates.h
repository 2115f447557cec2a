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

inline constexpr Win32DialogTemplate dialogTemplates[] = {
    // Edge-gradient texture map
    {IDD_GRADIENT_EDGE, WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_FIXEDSYS, 0, 0, 0, 219, 275,
     nullptr, "MS Shell Dlg", 8, gradientEdgeControls, std::size(gradientEdgeControls)},
    // Draping modifier
    {IDD_TERRAFOLD, DS_SETFONT | WS_CHILD | WS_VISIBLE, 0, 0, 0, 108, 26, nullptr, "MS Sans Serif",
     8, terrafoldControls, std::size(terrafoldControls)},
};

}  // namespace resources
