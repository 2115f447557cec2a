// The viewport's maker of textures: turns a bitmap into a device-independent image and an image
// into a texture handle.
//
// Stand-in choices:
// - The device-independent image is a plain struct of width, height and pixels, row 0 first.
// - BitmapToDIB copies the bitmap as it is; the flags it is given are recorded for tests.
// - A handle owns its image; its GetHandle values are non-zero and unique within the process.
// - The default texture size is 64 pixels.
#pragma once

#include <windows.h>

#include <vector>

#include "host/bitmap.h"
#include "host/shading.h"

struct DIBImage {
  int width = 0;
  int height = 0;
  std::vector<BMM_Color_64> pixels;
};

class TexHandleMaker {
 public:
  static constexpr int kDefaultSize = 64;

  int Size() const { return size_; }
  void SetSize(int size) { size_ = size; }

  // A new image of bm; none without a bitmap.
  DIBImage* BitmapToDIB(Bitmap* bm, int symflags, int extraFlags, BOOL forceW = FALSE,
                        BOOL forceH = FALSE);
  // A texture that takes ownership of image. Throws std::invalid_argument for no image.
  TexHandle* MakeHandle(DIBImage* image);

  int HandlesMade() const { return handlesMade_; }
  int LastSymFlags() const { return lastSymFlags_; }

 private:
  int size_ = kDefaultSize;
  int handlesMade_ = 0;
  int lastSymFlags_ = 0;
};
