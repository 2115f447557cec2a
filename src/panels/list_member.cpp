#include "panels/list_member.h"

#include "landblock/land_block.h"

const ListMember kInsertList = {
    "InsertListBoxView",
    11,
    15,
    5,
    {1, 1, 130, 16},
    {3, 4, 9, 13},
    {11, 2},
    ListText::kInsert,
    true,
    true,
    land_insert_node,
    {{land_insert_id, false}, {land_insert_type, false}, {land_insert_split, false}},
    3};

const ListMember kPlatformList = {"PlatformListBoxView",
                                  5,
                                  30,
                                  5,
                                  {1, 1, 130, 31},
                                  {3, 3, 9, 29},
                                  {11, 3},
                                  ListText::kPlatform,
                                  false,
                                  false,
                                  land_platform_node,
                                  {{land_slope_up, true},
                                   {land_slope_down, true},
                                   {land_platform_id, false},
                                   {land_slopeup_id, false},
                                   {land_slopedown_id, false}},
                                  5};

const ListMember kSplineList = {"SplinesListBoxView",
                                10,
                                15,
                                10,
                                {1, 1, 130, 16},
                                {3, 4, 9, 13},
                                {11, 2},
                                ListText::kSpline,
                                false,
                                false,
                                land_spline_node,
                                {},
                                0};

// The UVW-map list's scroll maximum is the item count itself.
const ListMember kUVWMapList = {
    "UVWMapListBoxView",
    11,
    15,
    0,
    {1, 1, 130, 16},
    {2, 3, 9, 16},
    {11, 0},
    ListText::kUVWMap,
    false,
    true,
    land_uvw_node,
    {{land_map_ch, false}, {land_uvw_width, true}, {land_uvw_zone, true}, {land_uvw_angle, true}},
    4};
