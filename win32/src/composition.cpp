// Pictures of a window with its visible children, frames and scroll bars.
#include <algorithm>

#include "control_painting.h"
#include "scroll_bar_geometry.h"
#include "window_internals.h"

namespace win32 {

namespace {

constexpr COLORREF frameColour = RGB(100, 100, 100);
constexpr COLORREF troughColour = RGB(235, 235, 235);
constexpr COLORREF barPartColour = RGB(205, 205, 205);
constexpr COLORREF barPartFrame = RGB(128, 128, 128);
constexpr COLORREF arrowColour = RGB(0, 0, 0);

RECT intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Rectangles that do not meet give an empty one, not an inverted one: 0 to 10 and 20 to 30 first
  // give left 20 and right 10, and right is then raised to 20.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

// Draws into the picture, clipped.
struct Canvas {
  PixelImage& picture;
  RECT clip;

  void set(int x, int y, COLORREF c) {
    if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) {
      picture.set(x, y, c);
    }
  }
  void fill(RECT r, COLORREF c) {
    r = intersect(r, clip);
    picture.fill(r.left, r.top, r.right, r.bottom, c);
  }
  // Each edge is clipped by itself, so a partly hidden window shows just the edges that fall
  // inside the clip, and no false edge along it.
  void frame(RECT r, COLORREF c) {
    fill(RECT{r.left, r.top, r.right, r.top + 1}, c);
    fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, c);
    fill(RECT{r.left, r.top, r.left + 1, r.bottom}, c);
    fill(RECT{r.right - 1, r.top, r.right, r.bottom}, c);
  }
};

RECT offset(RECT r, int dx, int dy) {
  return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// A small triangle in the middle of an arrow box, pointing up or down.
void arrow(Canvas& canvas, const RECT& box, bool up) {
  int cx = (box.left + box.right) / 2;
  int cy = (box.top + box.bottom) / 2;
  // The rows are 1, 3, 5 and 7 pixels wide from the tip on. Both directions fill the same four
  // rows, cy - 2 to cy + 1; only the end holding the tip differs.
  for (int row = 0; row < 4; ++row) {
    int y = up ? cy - 2 + row : cy + 1 - row;
    for (int x = cx - row; x <= cx + row; ++x) canvas.set(x, y, arrowColour);
  }
}

void drawScrollBar(Canvas& canvas, const Window& window, int ox, int oy) {
  Win32ScrollBarGeometry g = scrollBarGeometry(window);
  canvas.fill(offset(g.bar, ox, oy), troughColour);
  for (const RECT* part : {&g.upArrow, &g.downArrow, &g.thumb}) {
    // A part without height must be skipped, since frame would still draw its one-pixel edges.
    if (part->bottom <= part->top) continue;
    RECT r = offset(*part, ox, oy);
    canvas.fill(r, barPartColour);
    canvas.frame(r, barPartFrame);
  }
  arrow(canvas, offset(g.upArrow, ox, oy), true);
  arrow(canvas, offset(g.downArrow, ox, oy), false);
}

void copyClient(Canvas& canvas, const Window& window, int cx, int cy) {
  const PixelImage& image = window.image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      COLORREF c = image.at(x, y);
      // Skipped pixels keep what was composed earlier, which is how a group box shows the siblings
      // behind it.
      if (c != transparentPixel) canvas.set(cx + x, cy + y, c);
    }
  }
}

// The window's top left lies at (ox, oy) of the picture.
void compose(PixelImage& picture, const Window& window, int ox, int oy, RECT clip) {
  int width = window.rect.right - window.rect.left;
  int height = window.rect.bottom - window.rect.top;
  Canvas canvas{picture, intersect(clip, RECT{ox, oy, ox + width, oy + height})};
  int border = borderWidth(window);
  if (border > 0) canvas.frame(RECT{ox, oy, ox + width, oy + height}, frameColour);
  int cx = ox + border, cy = oy + border;
  copyClient(canvas, window, cx, cy);
  if (window.verticalBar.shown) drawScrollBar(canvas, window, cx, cy);
  // Children are cut to this client area and to whatever already cuts their parent, so a nested
  // window does not draw outside its ancestors.
  RECT client =
      intersect(canvas.clip, RECT{cx, cy, cx + clientWidth(window), cy + clientHeight(window)});
  // Later siblings first, so that earlier ones end on top.
  for (auto it = window.children.rbegin(); it != window.children.rend(); ++it) {
    WindowPtr child = findWindowQuietly(*it, "Win32ComposeWindow");
    // A hidden child takes its whole subtree with it.
    if (!child || (child->style & WS_VISIBLE) == 0) continue;
    // A child's rect is relative to its parent's client area: with the client at (11, 21), a child
    // at (5, 7) lands at (16, 28).
    compose(picture, *child, cx + child->rect.left, cy + child->rect.top, client);
  }
}

Win32Picture toPicture(const PixelImage& image) {
  Win32Picture picture;
  picture.width = image.width;
  picture.height = image.height;
  picture.rgb.reserve(image.pixels.size() * 3);
  for (COLORREF c : image.pixels) {
    picture.rgb.push_back(GetRValue(c));
    picture.rgb.push_back(GetGValue(c));
    picture.rgb.push_back(GetBValue(c));
  }
  return picture;
}

}  // namespace

}  // namespace win32

COLORREF Win32Picture::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  // Three bytes per pixel, row after row: at width 10, pixel (3, 2) starts at byte (2 * 10 + 3) *
  // 3 = 69.
  std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  return RGB(rgb[i], rgb[i + 1], rgb[i + 2]);
}

// Gives the window's own image as it stands, without children or frame and without pumping
// messages first.
Win32Picture Win32WindowImage(HWND handle) {
  win32::WindowPtr window = win32::findWindowQuietly(handle, "Win32WindowImage");
  return window ? win32::toPicture(window->image) : Win32Picture{};
}

Win32Picture Win32ComposeWindow(HWND handle) {
  if (!win32::findWindowQuietly(handle, "Win32ComposeWindow")) return {};
  Win32PumpMessages();
  // Looked up again because pumping can run handlers that destroy or resize the window; the size
  // is read after it for the same reason.
  win32::WindowPtr window = win32::findWindowQuietly(handle, "Win32ComposeWindow");
  if (!window) return {};
  int width = window->rect.right - window->rect.left;
  int height = window->rect.bottom - window->rect.top;
  win32::PixelImage picture;
  picture.reset(width, height, WIN32_DIALOG_BACKGROUND);
  win32::compose(picture, *window, 0, 0, RECT{0, 0, width, height});
  return win32::toPicture(picture);
}
