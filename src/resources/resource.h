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
