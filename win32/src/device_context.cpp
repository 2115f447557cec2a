/*
 * Keeps the open device contexts in a table and serves the calls that read or change their drawing
 * state. A handle is a number looked up under the table's mutex, and the lookup yields a shared
 * pointer, so a context stays alive for a call that holds it even after it leaves the table. Fresh
 * contexts end when they are given back, while a CS_OWNDC window's own one lasts until
 * endOwnDeviceContext. Every selected pen, brush and font is counted in the GDI object table,
 * which is how DeleteObject knows what is in use.
 */
#include "device_context.h"

#include <map>
#include <mutex>

#include "fault.h"
#include "gdi_objects.h"
#include "window_internals.h"

namespace win32 {

namespace {

struct ContextTable {
  std::mutex mutex;
  std::map<std::uintptr_t, std::shared_ptr<DeviceContext>> contexts;
  // Handle values rise in steps of 0x10 and are not handed out again, so the handle of an ended
  // context finds nothing.
  std::uintptr_t next = 0x80000;
  std::size_t fresh = 0;  // handed out and not given back, own ones not counted
};

ContextTable& table() {
  static ContextTable instance;
  return instance;
}

// The calling thread is recorded as the owner, and findDeviceContext later stops the program if
// another thread uses the handle.
HDC newContext(HWND window, bool own) {
  auto dc = std::make_shared<DeviceContext>();
  dc->window = window;
  dc->thread = GetCurrentThreadId();
  dc->own = own;
  dc->pen = GetStockObject(BLACK_PEN);
  dc->brush = GetStockObject(WHITE_BRUSH);
  dc->font = GetStockObject(SYSTEM_FONT);
  // The stock defaults are counted like other selections, since SelectObject and endContext later
  // take one off whatever the slot holds. This runs before the mutex below is taken, so the
  // context table and the object table are not locked together.
  for (HGDIOBJ o : {dc->pen, dc->brush, dc->font}) noteSelected(o, 1);
  ContextTable& t = table();
  std::lock_guard<std::mutex> guard(t.mutex);
  std::uintptr_t value = t.next;
  t.next += 0x10;
  dc->handle = reinterpret_cast<HDC>(value);
  t.contexts[value] = dc;
  if (!own) ++t.fresh;
  return dc->handle;
}

void endContext(HDC handle) {
  // Declared outside the block so that the context survives the erase and its objects can be
  // deselected once the mutex is free.
  std::shared_ptr<DeviceContext> dc;
  {
    ContextTable& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    auto found = t.contexts.find(reinterpret_cast<std::uintptr_t>(handle));
    // Ending an unknown handle does nothing, so the counts cannot drop twice for one context.
    if (found == t.contexts.end()) return;
    dc = found->second;
    t.contexts.erase(found);
    if (!dc->own) --t.fresh;
  }
  for (HGDIOBJ o : {dc->pen, dc->brush, dc->font}) noteSelected(o, -1);
}

}  // namespace

std::shared_ptr<DeviceContext> findDeviceContext(HDC handle, const char* call) {
  std::shared_ptr<DeviceContext> dc;
  {
    ContextTable& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    auto found = t.contexts.find(reinterpret_cast<std::uintptr_t>(handle));
    if (found != t.contexts.end()) dc = found->second;
  }
  if (!dc) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // Only the thread that made the context gets past this check, which is why callers change its
  // fields without a lock.
  if (dc->thread != GetCurrentThreadId()) {
    fault(call, "the device context belongs to another thread");
  }
  return dc;
}

HDC acquireDeviceContext(Window& window) {
  // Without CS_OWNDC each call makes a context with default state. With it, the first call makes
  // one and later calls answer the same handle, its pen, brush and colours as they were left.
  if ((window.windowClass.style & CS_OWNDC) == 0) return newContext(window.handle, false);
  if (window.ownDC == nullptr) window.ownDC = newContext(window.handle, true);
  return window.ownDC;
}

void giveBackDeviceContext(HDC handle) {
  std::shared_ptr<DeviceContext> dc = findDeviceContext(handle, "ReleaseDC");
  if (dc && !dc->own) endContext(handle);
}

void endOwnDeviceContext(Window& window) {
  // Calls endContext directly, because giveBackDeviceContext leaves own contexts in place.
  if (window.ownDC != nullptr) endContext(window.ownDC);
  window.ownDC = nullptr;
}

}  // namespace win32

using win32::DeviceContext;

extern "C" HDC WINAPI GetDC(HWND handle) {
  if (handle == nullptr) return nullptr;
  win32::WindowPtr window = win32::findWindow(handle, "GetDC");
  return window ? win32::acquireDeviceContext(*window) : nullptr;
}

// The window argument is ignored. An own context also answers 1, although it stays open.
extern "C" int WINAPI ReleaseDC(HWND, HDC dc) {
  if (!win32::findDeviceContext(dc, "ReleaseDC")) return 0;
  win32::giveBackDeviceContext(dc);
  return 1;
}

extern "C" HWND WINAPI WindowFromDC(HDC handle) {
  auto dc = win32::findDeviceContext(handle, "WindowFromDC");
  return dc ? dc->window : nullptr;
}

extern "C" HGDIOBJ WINAPI SelectObject(HDC handle, HGDIOBJ object) {
  auto dc = win32::findDeviceContext(handle, "SelectObject");
  std::optional<win32::GdiObject> found = win32::findObject(object);
  // If either handle is unknown, the context keeps what it had selected.
  if (!dc || !found) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  HGDIOBJ* slot = nullptr;
  switch (found->kind) {
    case win32::ObjectKind::pen:
      slot = &dc->pen;
      break;
    case win32::ObjectKind::brush:
      slot = &dc->brush;
      break;
    case win32::ObjectKind::font:
      slot = &dc->font;
      break;
    case win32::ObjectKind::region:
      return nullptr;  // no clipping regions here
  }
  HGDIOBJ previous = *slot;
  *slot = object;
  // Counting the new object before releasing the old one keeps reselection correct: a pen already
  // in the slot goes from 1 to 2 and back to 1, without passing through 0.
  win32::noteSelected(object, 1);
  win32::noteSelected(previous, -1);
  return previous;
}

namespace {

// Replaces one colour field of the device context, answering the old one.
COLORREF swapColour(HDC handle, const char* call, COLORREF DeviceContext::*field, COLORREF colour) {
  auto dc = win32::findDeviceContext(handle, call);
  if (!dc) return CLR_INVALID;
  COLORREF previous = (*dc).*field;
  (*dc).*field = colour;
  return previous;
}

// The pointer to member picks the colour field, so the lookup and the CLR_INVALID answer for a bad
// handle are shared by the four getters.
COLORREF readColour(HDC handle, const char* call, COLORREF DeviceContext::*field) {
  auto dc = win32::findDeviceContext(handle, call);
  return dc ? (*dc).*field : CLR_INVALID;
}

}  // namespace

extern "C" COLORREF WINAPI SetTextColor(HDC dc, COLORREF colour) {
  return swapColour(dc, "SetTextColor", &DeviceContext::textColour, colour);
}
extern "C" COLORREF WINAPI GetTextColor(HDC dc) {
  return readColour(dc, "GetTextColor", &DeviceContext::textColour);
}
extern "C" COLORREF WINAPI SetBkColor(HDC dc, COLORREF colour) {
  return swapColour(dc, "SetBkColor", &DeviceContext::backgroundColour, colour);
}
extern "C" COLORREF WINAPI GetBkColor(HDC dc) {
  return readColour(dc, "GetBkColor", &DeviceContext::backgroundColour);
}
extern "C" COLORREF WINAPI SetDCPenColor(HDC dc, COLORREF colour) {
  return swapColour(dc, "SetDCPenColor", &DeviceContext::dcPenColour, colour);
}
extern "C" COLORREF WINAPI GetDCPenColor(HDC dc) {
  return readColour(dc, "GetDCPenColor", &DeviceContext::dcPenColour);
}
extern "C" COLORREF WINAPI SetDCBrushColor(HDC dc, COLORREF colour) {
  return swapColour(dc, "SetDCBrushColor", &DeviceContext::dcBrushColour, colour);
}
extern "C" COLORREF WINAPI GetDCBrushColor(HDC dc) {
  return readColour(dc, "GetDCBrushColor", &DeviceContext::dcBrushColour);
}

extern "C" int WINAPI SetBkMode(HDC handle, int mode) {
  auto dc = win32::findDeviceContext(handle, "SetBkMode");
  // 0 is neither OPAQUE nor TRANSPARENT, so it can stand for failure; the mode is then left alone.
  if (!dc || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
  int previous = dc->backgroundMode;
  dc->backgroundMode = mode;
  return previous;
}

extern "C" int WINAPI GetBkMode(HDC handle) {
  auto dc = win32::findDeviceContext(handle, "GetBkMode");
  return dc ? dc->backgroundMode : 0;
}

std::size_t Win32OpenDeviceContextCount(void) {
  win32::ContextTable& t = win32::table();
  std::lock_guard<std::mutex> guard(t.mutex);
  return t.fresh;
}
