/*
 * Keeps pens, brushes, fonts and regions as records in one table, keyed by the number that serves
 * as their handle. One mutex guards the table, and findObject hands out copies, so callers work
 * without the lock but do not see later changes. An ordinary object is made by a Create call, has
 * its selections counted through noteSelected, and leaves through DeleteObject, which refuses
 * while that count is above zero. Stock objects and system colour brushes sit in the same table
 * but are not counted as live and cannot be deleted.
 */
#include "gdi_objects.h"

#include <map>
#include <mutex>

namespace win32 {

namespace {

struct ObjectTable {
  std::mutex mutex;
  std::map<std::uintptr_t, GdiObject> objects;
  std::map<int, HGDIOBJ> stock;          // by GetStockObject index
  std::map<int, HGDIOBJ> systemBrushes;  // by system colour
  // Starts far above 64, the highest value that classBrushColour reads as a system colour number,
  // so a real handle is not mistaken for one.
  std::uintptr_t next = 0x40000;
  std::size_t live = 0;
  std::size_t refusedDeletes = 0;

  // Takes no lock: the caller holds the mutex, except while the table is first being filled and no
  // other thread can reach it.
  HGDIOBJ add(const GdiObject& object) {
    std::uintptr_t value = next;
    next += 0x10;
    objects[value] = object;
    if (!object.stock) ++live;
    return reinterpret_cast<HGDIOBJ>(value);
  }
};

GdiObject stockPen(COLORREF colour, bool none = false, bool dc = false) {
  GdiObject o;
  o.kind = ObjectKind::pen;
  o.colour = colour;
  o.none = none;
  o.dcColour = dc;
  o.stock = true;
  return o;
}

GdiObject stockBrush(COLORREF colour, bool none = false, bool dc = false) {
  GdiObject o = stockPen(colour, none, dc);
  o.kind = ObjectKind::brush;
  return o;
}

void addStockObjects(ObjectTable& t) {
  t.stock[WHITE_BRUSH] = t.add(stockBrush(RGB(255, 255, 255)));
  t.stock[LTGRAY_BRUSH] = t.add(stockBrush(RGB(192, 192, 192)));
  t.stock[GRAY_BRUSH] = t.add(stockBrush(RGB(128, 128, 128)));
  t.stock[DKGRAY_BRUSH] = t.add(stockBrush(RGB(64, 64, 64)));
  t.stock[BLACK_BRUSH] = t.add(stockBrush(RGB(0, 0, 0)));
  t.stock[NULL_BRUSH] = t.add(stockBrush(0, true));
  t.stock[WHITE_PEN] = t.add(stockPen(RGB(255, 255, 255)));
  t.stock[BLACK_PEN] = t.add(stockPen(RGB(0, 0, 0)));
  t.stock[NULL_PEN] = t.add(stockPen(0, true));
  // The 0 given for DC_BRUSH and DC_PEN is not drawn with; dcColour makes colourOf answer the
  // device context's own colour.
  t.stock[DC_BRUSH] = t.add(stockBrush(0, false, true));
  t.stock[DC_PEN] = t.add(stockPen(0, false, true));
  // Every font is the built-in one.
  GdiObject font;
  font.kind = ObjectKind::font;
  font.stock = true;
  // One record serves all the font indices, so GetStockObject answers the same handle for each and
  // their selections add up in one count.
  HGDIOBJ builtIn = t.add(font);
  for (int index : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT,
                    DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT}) {
    t.stock[index] = builtIn;
  }
}

ObjectTable& table() {
  // The table is built and filled inside the static's initialiser, so no thread sees it half full.
  // It is never destroyed, so calls made while the process is exiting still find it.
  static ObjectTable* instance = [] {
    auto* t = new ObjectTable;
    addStockObjects(*t);
    return t;
  }();
  return *instance;
}

HGDIOBJ create(const GdiObject& object) {
  ObjectTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  return t.add(object);
}

}  // namespace

std::optional<GdiObject> findObject(HGDIOBJ handle) {
  ObjectTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  auto found = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  if (found == t.objects.end()) return std::nullopt;
  return found->second;
}

void noteSelected(HGDIOBJ handle, int change) {
  ObjectTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  auto found = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  // Stock objects are counted too, though DeleteObject refuses them whatever the count; an unknown
  // handle is ignored.
  if (found != t.objects.end()) found->second.selections += change;
}

HGDIOBJ stockObject(int index) {
  ObjectTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  // Uses find, since indexing the map would add an empty entry for each unknown index.
  auto found = t.stock.find(index);
  return found == t.stock.end() ? nullptr : found->second;
}

}  // namespace win32

using win32::GdiObject;
using win32::ObjectKind;

extern "C" HPEN WINAPI CreatePen(int style, int, COLORREF colour) {
  GdiObject pen;
  pen.kind = ObjectKind::pen;
  pen.colour = colour;
  // Every style but PS_NULL is recorded alike, as a pen with a colour.
  pen.none = style == PS_NULL;
  return static_cast<HPEN>(win32::create(pen));
}

extern "C" HBRUSH WINAPI CreateSolidBrush(COLORREF colour) {
  GdiObject brush;
  brush.kind = ObjectKind::brush;
  brush.colour = colour;
  return static_cast<HBRUSH>(win32::create(brush));
}

extern "C" HRGN WINAPI CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  // Fewer than three points enclose no area.
  if (points == nullptr || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  GdiObject region;
  region.kind = ObjectKind::region;
  region.points.assign(points, points + count);
  return static_cast<HRGN>(win32::create(region));
}

extern "C" HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom) {
  // The corners go round the rectangle in order, so it is stored as a polygon just like the
  // regions of CreatePolygonRgn.
  POINT corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  GdiObject region;
  region.kind = ObjectKind::region;
  region.points.assign(corners, corners + 4);
  return static_cast<HRGN>(win32::create(region));
}

extern "C" HGDIOBJ WINAPI GetStockObject(int index) {
  return win32::stockObject(index);
}

extern "C" BOOL WINAPI DeleteObject(HGDIOBJ handle) {
  win32::ObjectTable& t = win32::table();
  std::lock_guard<std::mutex> guard(t.mutex);
  auto found = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  // Unknown and stock handles fail here without counting as refused; refusedDeletes covers just
  // objects that are still selected.
  if (found == t.objects.end() || found->second.stock) return FALSE;
  // A pen selected into two device contexts has a count of 2, and both must let go of it before it
  // can be deleted.
  if (found->second.selections > 0) {
    ++t.refusedDeletes;
    return FALSE;
  }
  t.objects.erase(found);
  --t.live;
  return TRUE;
}

extern "C" DWORD WINAPI GetObjectType(HGDIOBJ handle) {
  std::optional<GdiObject> object = win32::findObject(handle);
  // The ObjectKind values are the OBJ_ constants themselves, so the cast gives the answer; 0 means
  // an unknown handle.
  return object ? static_cast<DWORD>(object->kind) : 0;
}

extern "C" COLORREF WINAPI GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW:
    case COLOR_BTNHIGHLIGHT:
      return RGB(255, 255, 255);
    case COLOR_BTNFACE:
      return WIN32_DIALOG_BACKGROUND;
    case COLOR_BTNSHADOW:
      return RGB(128, 128, 128);
    case COLOR_GRAYTEXT:
      return RGB(128, 128, 128);
    default:
      // Every index not listed above reads as black.
      return RGB(0, 0, 0);
  }
}

extern "C" HBRUSH WINAPI GetSysColorBrush(int index) {
  win32::ObjectTable& t = win32::table();
  std::lock_guard<std::mutex> guard(t.mutex);
  // Indexing adds a null entry on first use, which the next line fills, so later calls answer the
  // same brush. It is made as a stock object so that DeleteObject leaves it alone. GetSysColor
  // takes no lock, which matters because the mutex is already held.
  HGDIOBJ& brush = t.systemBrushes[index];
  if (brush == nullptr) brush = t.add(win32::stockBrush(GetSysColor(index)));
  return static_cast<HBRUSH>(brush);
}

std::size_t Win32LiveGdiObjectCount(void) {
  win32::ObjectTable& t = win32::table();
  std::lock_guard<std::mutex> guard(t.mutex);
  return t.live;
}

std::size_t Win32RefusedDeleteCount(void) {
  win32::ObjectTable& t = win32::table();
  std::lock_guard<std::mutex> guard(t.mutex);
  return t.refusedDeletes;
}

namespace win32 {

// A class brush is either a real handle or a system colour number plus one, the offset keeping 0
// free to mean no brush. COLOR_WINDOW is 5, so a value of 6 gives GetSysColor(5), which is white.
bool classBrushColour(HBRUSH brush, COLORREF& colour) {
  auto value = reinterpret_cast<std::uintptr_t>(brush);
  if (value == 0) return false;
  if (value <= 64) {
    colour = GetSysColor(static_cast<int>(value) - 1);
    return true;
  }
  std::optional<GdiObject> object = findObject(brush);
  // A DC brush has no colour without a device context, so it is turned down like the null brush,
  // and colour is left unset.
  if (!object || object->kind != ObjectKind::brush || object->none || object->dcColour) {
    return false;
  }
  colour = object->colour;
  return true;
}

}  // namespace win32
