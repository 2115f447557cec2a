// Rendered pictures and their RGBA PNG files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "host/renderer.h"
#include "png_file.h"

// Unset checks the size and allocates, so a negative size throws before the fill; each pixel then
// starts as transparent black.
RenderImage::RenderImage(int width, int height) : RenderImage(Unset(width, height)) {
  std::fill(pixels_.begin(), pixels_.end(), AColor(0.0f, 0.0f, 0.0f, 0.0f));
}

// For callers that write every pixel themselves: the colours are whatever AColor's default
// construction leaves, so none should be read before it is written.
RenderImage RenderImage::Unset(int width, int height) {
  if (width < 0 || height < 0) {
    throw std::invalid_argument("RenderImage: negative size " + std::to_string(width) + " x " +
                                std::to_string(height));
  }
  RenderImage image;
  image.width_ = width;
  image.height_ = height;
  // Both factors are widened first, since 50000 x 50000 would overflow a 32-bit int.
  image.pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  return image;
}

const AColor& RenderImage::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("RenderImage::at: (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") outside " + std::to_string(width_) + " x " +
                            std::to_string(height_));
  }
  // Row after row: in a picture 10 wide, (3, 2) is element 23.
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

AColor& RenderImage::at(int x, int y) {
  return const_cast<AColor&>(static_cast<const RenderImage&>(*this).at(x, y));
}

// Exact, without tolerance, so a picture with a NaN channel does not even equal itself.
bool RenderImage::operator==(const RenderImage& o) const {
  if (width_ != o.width_ || height_ != o.height_) return false;
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const AColor& a = pixels_[i];
    const AColor& b = o.pixels_[i];
    if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
  }
  return true;
}

BYTE RenderImage::ToByte(float v) {
  // NaN would pass both clamps below. Infinities become 0 as well, not 255.
  if (!std::isfinite(v)) return 0;
  if (v < 0.0f) v = 0.0f;
  if (v > 1.0f) v = 1.0f;
  // Rounds to nearest: 0.5 gives 127.5, stored as 128.
  return static_cast<BYTE>(std::lround(v * 255.0f));
}

bool RenderImage::WritePng(const std::string& path, std::string& error) const {
  std::vector<BYTE> bytes;
  bytes.reserve(pixels_.size() * 4);
  for (const AColor& c : pixels_) {
    for (float v : {c.r, c.g, c.b, c.a}) bytes.push_back(ToByte(v));
  }
  return WritePngFile(path, width_, height_, 4, bytes.data(), error);
}

// out is replaced only after the whole file has been read, so a failure leaves the caller's
// picture as it was.
bool RenderImage::ReadPng(const std::string& path, RenderImage& out, std::string& error) {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
  if (!ReadPngFile(path, 4, width, height, bytes, error)) return false;
  RenderImage result(width, height);
  for (size_t i = 0; i < result.pixels_.size(); ++i) {
    // Undoes ToByte's scaling: byte 128 becomes about 0.502, which ToByte turns back into 128.
    result.pixels_[i] = AColor(bytes[4 * i] / 255.0f, bytes[4 * i + 1] / 255.0f,
                               bytes[4 * i + 2] / 255.0f, bytes[4 * i + 3] / 255.0f);
  }
  out = std::move(result);
  return true;
}
