// RGB pictures and their PNG files, through libpng's simplified interface.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "host/image.h"
#include "png_file.h"

static_assert(sizeof(Rgb) == 3, "PNG rows are read and written straight from the pixels");

// A zero side is accepted and gives a picture without pixels; only negative sizes throw, before
// the cast to size_t could turn them into huge counts.
RgbImage::RgbImage(int width, int height, Rgb fill) {
  if (width < 0 || height < 0) {
    throw std::invalid_argument("RgbImage: negative size " + std::to_string(width) + " x " +
                                std::to_string(height));
  }
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

// Reading outside the picture throws, whereas set ignores such a position.
Rgb RgbImage::at(int x, int y) const {
  if (!Contains(x, y)) {
    throw std::out_of_range("RgbImage::at: (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") outside " + std::to_string(width_) + " x " +
                            std::to_string(height_));
  }
  // Pixels lie row by row: in a picture 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void RgbImage::set(int x, int y, Rgb c) {
  if (Contains(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void RgbImage::Fill(Rgb c) {
  pixels_.assign(pixels_.size(), c);
}

bool RgbImage::WritePng(const std::string& path, std::string& error) const {
  return WritePngFile(path, width_, height_, 3,
                      reinterpret_cast<const std::uint8_t*>(pixels_.data()), error);
}

bool RgbImage::ReadPng(const std::string& path, RgbImage& out, std::string& error) {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
  if (!ReadPngFile(path, 3, width, height, bytes, error)) return false;
  RgbImage result(width, height);
  // Both buffers hold width * height * 3 bytes, 12 for a 2 x 2 picture.
  std::memcpy(result.pixels_.data(), bytes.data(), bytes.size());
  // Assigned last, so a failed read leaves out unchanged.
  out = std::move(result);
  return true;
}
