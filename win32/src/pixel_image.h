// A window's client image: COLORREF pixels, rows top first. Writes outside it are dropped.
#pragma once

#include <vector>

#include <windows.h>

namespace win32 {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;

  void reset(int w, int h, COLORREF fill) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
  }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  COLORREF at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  void set(int x, int y, COLORREF c) {
    if (contains(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = c;
  }
  // Fills columns left..right - 1 and rows top..bottom - 1, clipped.
  void fill(int left, int top, int right, int bottom, COLORREF c) {
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (right > width) right = width;
    if (bottom > height) bottom = height;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) pixels[static_cast<std::size_t>(y) * width + x] = c;
    }
  }
};

}  // namespace win32
