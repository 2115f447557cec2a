// An 8-bit RGB picture: what viewports draw into, and what is written out as PNG.
//
// Pixel (0, 0) is the top-left corner; rows run downwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;

  bool operator==(const Rgb& o) const = default;
};

class RgbImage {
 public:
  RgbImage() = default;
  // Throws std::invalid_argument when a side is negative.
  RgbImage(int width, int height, Rgb fill = Rgb{});

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Throws std::out_of_range outside the picture.
  Rgb at(int x, int y) const;
  // Outside the picture: nothing happens (drawing clips here).
  void set(int x, int y, Rgb c);
  void Fill(Rgb c);
  const std::vector<Rgb>& pixels() const { return pixels_; }

  // Writes to a temporary name beside path, then renames it, so a reader never sees half a
  // file. False with the reason in error when anything fails; nothing is left behind then.
  bool WritePng(const std::string& path, std::string& error) const;
  // Reads any PNG, converted to 8-bit RGB. False with the reason in error.
  static bool ReadPng(const std::string& path, RgbImage& out, std::string& error);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};
