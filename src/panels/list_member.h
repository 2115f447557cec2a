// The four list views differ only in what this table holds: one row per list.
#pragma once

#include <windows.h>

#include "host/paramblock.h"

// One of an item's tables beside its node table, in the order the list's records swap.
struct ListTable {
  ParamID id = -1;
  bool isFloat = false;
};

enum class ListText { kInsert, kPlatform, kSpline, kUVWMap };

struct ListMember {
  const char* className;
  int rowsDrawn;
  int rowHeight;
  int scrollSubtract;  // the scroll maximum is max(items - this, 0)
  RECT row;            // relative to the row's top y
  RECT swatch;
  POINT text;
  ListText textKind;
  bool acceptsShapesOnly;  // AddNode takes only nodes whose object is a shape
  bool movesItems;         // "UP" / "DW"
  ParamID nodeTable;
  ListTable tables[5];
  int tableCount;
};

extern const ListMember kInsertList;
extern const ListMember kPlatformList;
extern const ListMember kSplineList;
extern const ListMember kUVWMapList;
