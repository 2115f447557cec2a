// What windows look like (our own API, for tests and minihost): each window's off-screen client
// image, the log of the texts drawn into it, pictures of a window with its children, and the
// counts of drawing objects that show leaks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The background of a new window image and of dialogs, buttons and statics (COLOR_BTNFACE).
#define WIN32_DIALOG_BACKGROUND RGB(200, 200, 200)

// Rows of RGB pixels, top row first: pixel (x, y) is rgb[(y * width + x) * 3 + 0..2].
struct Win32Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  // 0x00BBGGRR; CLR_INVALID outside the picture.
  COLORREF at(int x, int y) const;
};

// One TextOutA (or DrawTextA) into a window, in its client pixels.
struct Win32TextLogEntry {
  int x = 0;
  int y = 0;
  std::string text;
  COLORREF textColor = 0;
  COLORREF backgroundColor = 0;
  bool opaque = false;
};

// The window's client image as it stands (nothing is painted first): its client size, or an
// empty picture for a dead window.
Win32Picture Win32WindowImage(HWND window);

// Composition: pumps what is pending (posted messages, then paints), then draws the window with
// its visible children, their frames (WS_BORDER) and their scroll bars into one picture of the
// window's size. A child is clipped to its parent's client area; an earlier sibling lies on top
// of a later one. An empty picture for a dead window.
Win32Picture Win32ComposeWindow(HWND window);

// The texts drawn into a window that are still to be seen: a text leaves the log when a fill
// (Rectangle, FillRect) or a later text covers its whole box, and when the window's image is
// started anew (a new size). Empty for a dead window.
std::vector<Win32TextLogEntry> Win32WindowTextLog(HWND window);
void Win32ClearTextLog(HWND window);
// The logged texts, top to bottom and then left to right, joined with '\n' (tests).
std::string Win32WindowTextLines(HWND window);

// Drawing objects alive (pens, brushes, fonts, regions made and not deleted; stock objects not
// counted), and how many DeleteObject calls were refused because the object was still selected.
std::size_t Win32LiveGdiObjectCount(void);
std::size_t Win32RefusedDeleteCount(void);
// Device contexts handed out by GetDC or BeginPaint and not given back (own DCs not counted).
std::size_t Win32OpenDeviceContextCount(void);
// Live windows (tests: what a test leaves behind).
std::size_t Win32LiveWindowCount(void);
