#include "png_file.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/staged_write.h"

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
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width);
  img.height = static_cast<png_uint_32>(height);
  img.format = Format(channels);
  // Speed over size: the pictures are written on the caller's thread after a render, where the
  // default compression cost as much as shading a quarter of the picture.
  img.flags = PNG_IMAGE_FLAG_FAST;
  StagedWrite file(path);
  if (!file.Open(&error)) return false;
  // The stream writes through its own copy of the descriptor and is closed before the rename.
  const int copy = dup(file.fd());
  std::FILE* stream = copy >= 0 ? fdopen(copy, "wb") : nullptr;
  if (stream == nullptr) {
    error = file.WriteFailure(errno);
    if (copy >= 0) close(copy);
    return false;
  }
  errno = 0;
  const bool encoded = png_image_write_to_stdio(&img, stream, 0, pixels, 0, nullptr) != 0;
  const std::string why = img.message;
  png_image_free(&img);
  const bool flushed = std::fflush(stream) == 0 && std::ferror(stream) == 0;
  const int code = errno;
  const bool closed = std::fclose(stream) == 0;
  if (!encoded || !flushed || !closed) {
    error = code != 0 ? file.WriteFailure(code) : path + ": cannot be written: " + why;
    return false;
  }
  return file.Commit(&error);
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
  // Set between begin and finish: begin fills in the file's own format, and overriding it requests
  // the conversion.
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
