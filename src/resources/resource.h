// Numeric ids of the module's resources: string-table entries and dialog templates.
#pragma once

// String table
#define IDS_LIBDESCRIPTION 1
#define IDS_PARAMETERS 4
#define IDS_SPLINES 6
#define IDS_PLATFORMS 7
#define IDS_INSERT 8
#define IDS_UVWMAP 9
#define IDS_WIDTH 3000
#define IDS_MAPCH 3001
#define IDS_GLOBALANGLE 3002

// Terrain object: its five rollouts and the controls its block binds
#define IDD_LAND_SPLINES 148
#define IDD_LAND_PLATFORMS 149
#define IDD_LAND_INSERT 150
#define IDD_LAND_UVWMAP 151
#define IDD_LAND_PARAMETERS 125
#define IDC_LAND_ID_EDIT 1119
#define IDC_LAND_ID_SPIN 1120
#define IDC_ITERATIONS_EDIT 1088
#define IDC_ITERATIONS_SPIN 1089
#define IDC_DUMMY_SIZE_EDIT 1090
#define IDC_DUMMY_SIZE_SPIN 1091
#define IDC_GLOBAL_MAPCH_EDIT 1131
#define IDC_GLOBAL_MAPCH_SPIN 1132
#define IDC_GLOBAL_WIDTH_EDIT 1133
#define IDC_GLOBAL_WIDTH_SPIN 1134
#define IDC_GLOBAL_ANGLE_EDIT 1135
#define IDC_GLOBAL_ANGLE_SPIN 1136

// Edge-gradient texture map: strings
#define IDS_CATEGORY 2
#define IDS_GRADIENT_EDGE_CLASS 10
#define IDS_OUTPUT 200
#define IDS_COORDINATES 201
#define IDS_DISTANCE 203
#define IDS_ANGLE 204
#define IDS_SELECTED_ONLY 205
#define IDS_SMOOTH_GROUP 206
#define IDS_SMOOTH_TYPE 207
#define IDS_MATERIAL_ID 208
#define IDS_MATERIAL_ID_EQ 209
#define IDS_COMPLANAR_FACES 210
#define IDS_CONDITIONS 211
#define IDS_OPEN_EDGES 212
#define IDS_CURVE_LINEAR 213
#define IDS_CURVE_EXPONENTIAL 214
#define IDS_CURVE_GAMMA 215
#define IDS_CURVE_SOLID 216
#define IDS_CURVE_NO 217
#define IDS_MARKER_COLOR 222
#define IDS_MARKER_MAP 225
#define IDS_C_MULT 226
#define IDS_MATERIAL_ID_RANGE 228
#define IDS_MATERIAL_ID1 230
#define IDS_MATERIAL_ID2 231

// Edge-gradient texture map: the rollout and the controls its block binds
#define IDD_GRADIENT_EDGE 101
#define IDC_DISTANCE_EDIT 295
#define IDC_ANGLE_EDIT 296
#define IDC_C_MULT_EDIT 297
#define IDC_MATID1_EDIT 298
#define IDC_MATID2_EDIT 299
#define IDC_DISTANCE_SPIN 302
#define IDC_ANGLE_SPIN 304
#define IDC_C_MULT_SPIN 306
#define IDC_MATID1_SPIN 307
#define IDC_MATID2_SPIN 308
#define IDC_SELECTED_ONLY 238
#define IDC_SMOOTH 239
#define IDC_SMOOTH_EQUALS 240
#define IDC_COMPLANAR 241
#define IDC_SMOOTH_DIFFERENCE 242
#define IDC_CONDITIONS_AND 243
#define IDC_CONDITIONS_OR 244
#define IDC_OPEN_EDGES 246
#define IDC_MATID 257
#define IDC_MATID_EQUALS 258
#define IDC_MATID_DIFFERENCE 262
#define IDC_MATID_RANGE 267

// Edge-gradient texture map: the controls its rollout handler drives
#define IDC_RAMP 259
#define IDC_IN_CURVE 275
#define IDC_OUT_CURVE 277
#define IDC_BASE_COLOR 284
#define IDC_TRANSPARENT_COLOR 287
#define IDC_BASE_MAP 289
#define IDC_TRANSPARENT_MAP 293
#define IDC_BASE_MAP_ON 248
#define IDC_WORLD_UNITS 251
#define IDC_TRANSPARENT_MAP_ON 255
#define IDC_POS_EDIT 300
#define IDC_POS_SPIN 309

// Draping modifier: its rollout, the rollout's title and the terrain pick button
#define IDS_PARAM 5
#define IDD_TERRAFOLD 124
#define IDC_LAND_OBJECT_PICK 1016
