// Interface colours.
#include "host/viewport.h"

// An index other than 0 or 25 gets mid grey, so no lookup fails.
Point3 GetUIColor(int which) {
  switch (which) {
    case 0:
      return Point3(1.0f, 1.0f, 1.0f);  // selection
    case 25:
      return Point3(1.0f, 0.5f, 0.0f);  // sub-object outlines
    default:
      return Point3(0.5f, 0.5f, 0.5f);
  }
}
