#include "png_file.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

png_uint_32 Format(int channels) {
  return channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
}

}  // namespace

bool WritePngFile(const std::string& path, int width, int height, int channels,
                  const std::uint8_t* pixels, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = path + ": cannot write an empty picture";
    return false;
  }
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width);
  img.height = static_cast<png_uint_32>(height);
  img.format = Format(channels);
  // Speed over size: the pictures are written on the caller's thread after a render, where the
  // default compression cost as much as shading a quarter of the picture.
  img.flags = PNG_IMAGE_FLAG_FAST;
  if (png_image_write_to_file(&img, temp.c_str(), 0, pixels, 0, nullptr) == 0) {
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

bool ReadPngFile(const std::string& path, int channels, int& width, int& height,
                 std::vector<std::uint8_t>& pixels, std::string& error) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&img, path.c_str()) == 0) {
    error = path + ": " + img.message;
    png_image_free(&img);
    return false;
  }
  img.format = Format(channels);
  std::vector<std::uint8_t> bytes(static_cast<size_t>(img.width) * img.height * channels);
  if (png_image_finish_read(&img, nullptr, bytes.data(), 0, nullptr) == 0) {
    error = path + ": " + img.message;
    png_image_free(&img);
    return false;
  }
  width = static_cast<int>(img.width);
  height = static_cast<int>(img.height);
  pixels = std::move(bytes);
  return true;
}
