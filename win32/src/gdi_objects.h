// Pens, brushes, fonts and regions by handle. Handles are never reused; stock objects live for
// the process and are never deleted.
#pragma once

#include <optional>
#include <vector>

#include <windows.h>

namespace win32 {

enum class ObjectKind { pen = OBJ_PEN, brush = OBJ_BRUSH, font = OBJ_FONT, region = OBJ_REGION };

struct GdiObject {
  ObjectKind kind = ObjectKind::pen;
  COLORREF colour = 0;
  bool none = false;      // the null pen or brush: draws nothing
  bool dcColour = false;  // DC_PEN, DC_BRUSH: the device context's colour when used
  bool stock = false;
  std::vector<POINT> points;  // a region's polygon
  int selections = 0;         // device contexts it is selected into
};

// A copy of the object; nothing for an unknown handle.
std::optional<GdiObject> findObject(HGDIOBJ handle);
// Selection bookkeeping: a device context takes or gives up the object.
void noteSelected(HGDIOBJ handle, int change);
HGDIOBJ stockObject(int index);

}  // namespace win32
