// RGB pictures and their PNG files, through libpng's simplified interface.
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "host/image.h"

static_assert(sizeof(Rgb) == 3, "PNG rows are read and written straight from the pixels");

RgbImage::RgbImage(int width, int height, Rgb fill) {
  if (width < 0 || height < 0) {
    throw std::invalid_argument("RgbImage: negative size " + std::to_string(width) + " x " +
                                std::to_string(height));
  }
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

Rgb RgbImage::at(int x, int y) const {
  if (!Contains(x, y)) {
    throw std::out_of_range("RgbImage::at: (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") outside " + std::to_string(width_) + " x " +
                            std::to_string(height_));
  }
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void RgbImage::set(int x, int y, Rgb c) {
  if (Contains(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void RgbImage::Fill(Rgb c) { pixels_.assign(pixels_.size(), c); }

bool RgbImage::WritePng(const std::string& path, std::string& error) const {
  if (width_ == 0 || height_ == 0) {
    error = path + ": cannot write an empty picture";
    return false;
  }
  std::string temp = path + ".tmp" + std::to_string(getpid());
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width_);
  img.height = static_cast<png_uint_32>(height_);
  img.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&img, temp.c_str(), 0, pixels_.data(), 0, nullptr) == 0) {
    error = temp + ": " + img.message;
    png_image_free(&img);
    std::remove(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = path + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool RgbImage::ReadPng(const std::string& path, RgbImage& out, std::string& error) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&img, path.c_str()) == 0) {
    error = path + ": " + img.message;
    png_image_free(&img);
    return false;
  }
  img.format = PNG_FORMAT_RGB;
  RgbImage result(static_cast<int>(img.width), static_cast<int>(img.height));
  if (png_image_finish_read(&img, nullptr, result.pixels_.data(), 0, nullptr) == 0) {
    error = path + ": " + img.message;
    png_image_free(&img);
    return false;
  }
  out = std::move(result);
  return true;
}
