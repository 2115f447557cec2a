// Making and destroying windows.
#include <cstring>

#include "class_registry.h"
#include "window_internals.h"

namespace win32 {

namespace {

WindowPtr newWindow(const WNDCLASSEXA& wc, const CREATESTRUCTA& cs, HWND parent, DWORD style) {
  auto window = std::make_shared<Window>();
  window->thread = GetCurrentThreadId();
  window->windowClass = wc;
  window->className = wc.lpszClassName;
  window->procedure = wc.lpfnWndProc;
  window->text = cs.lpszName != nullptr ? cs.lpszName : "";
  window->style = style;
  window->exStyle = cs.dwExStyle;
  window->parent = parent;
  // The menu argument doubles as the control id of a child window.
  window->id = (style & WS_CHILD) != 0 ? static_cast<int>(reinterpret_cast<INT_PTR>(cs.hMenu)) : 0;
  window->instance = cs.hInstance;
  window->rect = RECT{cs.x, cs.y, cs.x + (cs.cx > 0 ? cs.cx : 0), cs.y + (cs.cy > 0 ? cs.cy : 0)};
  window->extra.assign(static_cast<std::size_t>(wc.cbWndExtra), 0);
  // Must come before the image reset, since clientWidth takes off the bar's width when it is
  // shown; rect and style are needed there too.
  window->verticalBar.shown = (style & WS_VSCROLL) != 0;
  window->image.reset(clientWidth(*window), clientHeight(*window), WIN32_DIALOG_BACKGROUND);
  window->updatePending = window->erasePending = (style & WS_VISIBLE) != 0;
  return window;
}

void unlinkFromParent(const Window& window) {
  WindowPtr parent = findWindowQuietly(window.parent, "DestroyWindow");
  if (!parent) return;
  auto& siblings = parent->children;
  for (auto it = siblings.begin(); it != siblings.end(); ++it) {
    if (*it == window.handle) {
      siblings.erase(it);
      return;
    }
  }
}

// Step 1: WM_DESTROY to the window, then its children depth first. A child destroyed on its own
// meanwhile (from a WM_DESTROY) is gone from the list and not touched again.
void sendDestroy(const WindowPtr& window, std::vector<WindowPtr>& doomed) {
  // Set before WM_DESTROY, so a DestroyWindow call from the handler returns at once instead of
  // starting again.
  window->destroying = true;
  // Parents are added before their children: P with children A and B gives P, A, B, which
  // finishDestroy walks backwards as B, A, P.
  doomed.push_back(window);
  SendMessageA(window->handle, WM_DESTROY, 0, 0);
  // Read after WM_DESTROY, so children the handler destroyed are no longer listed, and copied
  // because nested handlers may change the list.
  std::vector<HWND> children = window->children;
  for (HWND child : children) {
    WindowPtr c = findWindowQuietly(child, "DestroyWindow");
    if (c && !c->destroying && c->parent == window->handle) sendDestroy(c, doomed);
  }
}

void finishDestroy(std::vector<WindowPtr>& doomed) {
  std::vector<HWND> handles;
  for (const WindowPtr& w : doomed) handles.push_back(w->handle);
  releaseCaptureWithin(handles);
  dropMessagesFor(handles);
  // Children before their parents.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    Window& w = **it;
    // The window is still in the table here, so its procedure can look it up; removeWindow comes
    // last.
    SendMessageA(w.handle, WM_NCDESTROY, 0, 0);
    endOwnDeviceContext(w);
    unlinkFromParent(w);
    removeWindow(w.handle);
  }
}

}  // namespace

}  // namespace win32

using win32::WindowPtr;

extern "C" HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName,
                                       DWORD style, int x, int y, int width, int height,
                                       HWND parent, HMENU menu, HINSTANCE instance,
                                       LPVOID parameter) {
  // Must precede the class lookup, or the first window of a standard class such as "Button" would
  // not find its class.
  win32::ensureSystemClasses();
  WindowPtr parentWindow;
  if (parent != nullptr) {
    parentWindow = win32::findWindow(parent, "CreateWindowExA");
    if (!parentWindow) return nullptr;
  }
  std::optional<WNDCLASSEXA> wc = win32::findWindowClass(className);
  if (!wc) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  // A default x drops y as well, and a default width drops height.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) width = height = 0;
  // CREATESTRUCTA lists height before width and y before x, so these values must stay in that
  // order.
  CREATESTRUCTA cs{
      parameter,  instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
      windowName, className, exStyle};
  WindowPtr window = win32::newWindow(*wc, cs, parent, style);
  HWND handle = win32::addWindow(window);
  // Linked before WM_NCCREATE, so the parent already lists the child when its first handler runs.
  // Added last, it lies below its earlier siblings.
  if (parentWindow) parentWindow->children.push_back(handle);

  if (SendMessageA(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == 0) {
    std::vector<WindowPtr> doomed{window};
    // A refused WM_NCCREATE brings no WM_DESTROY: only the finishing step runs, with the flag set
    // so that a DestroyWindow call from WM_NCDESTROY does nothing.
    window->destroying = true;
    win32::finishDestroy(doomed);
    return nullptr;
  }
  // A handler may destroy its own window, so the handle is looked up again after each create
  // message.
  if (!win32::findWindowQuietly(handle, "CreateWindowExA")) return nullptr;
  if (SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  return win32::findWindowQuietly(handle, "CreateWindowExA") ? handle : nullptr;
}

extern "C" BOOL WINAPI DestroyWindow(HWND handle) {
  WindowPtr window = win32::findWindow(handle, "DestroyWindow");
  if (!window) return FALSE;
  if (window->destroying) return TRUE;
  std::vector<WindowPtr> doomed;
  win32::sendDestroy(window, doomed);
  win32::finishDestroy(doomed);
  return TRUE;
}

extern "C" BOOL WINAPI IsWindow(HWND handle) {
  return win32::findWindowQuietly(handle, "IsWindow") ? TRUE : FALSE;
}

std::size_t Win32LiveWindowCount(void) {
  return win32::liveWindowCount();
}
