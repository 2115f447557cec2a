/*
 * Copies a window picture into an RgbImage, reading three consecutive bytes per pixel from rows
 * that follow each other without padding.
 */
#include "host/window_picture.h"

RgbImage RgbImageFromPicture(const Win32Picture& picture) {
  RgbImage image(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 3;
      image.set(x, y, Rgb{picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2]});
    }
  }
  return image;
}
