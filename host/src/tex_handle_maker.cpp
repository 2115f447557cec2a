/*
 * Copies bitmaps into heap images and wraps those images in numbered texture handles. The caller
 * owns what BitmapToDIB returns until MakeHandle takes it over; from then on the handle frees the
 * image when DeleteThis runs.
 */
#include "host/tex_handle_maker.h"

#include <atomic>
#include <memory>
#include <stdexcept>

namespace {

// Starts at 1 so that the first handle differs from 0, and is atomic so that handles made on
// different threads get different numbers.
std::atomic<DWORD_PTR> nextHandle{1};

class ImageTexture : public TexHandle {
 public:
  explicit ImageTexture(DIBImage* image) : image_(image), handle_(nextHandle++) {}
  DWORD_PTR GetHandle() override { return handle_; }
  void DeleteThis() override { delete this; }

 private:
  std::unique_ptr<DIBImage> image_;
  DWORD_PTR handle_;
};

}  // namespace

DIBImage* TexHandleMaker::BitmapToDIB(Bitmap* bm, int symflags, int /*extraFlags*/, BOOL /*forceW*/,
                                      BOOL /*forceH*/) {
  lastSymFlags_ = symflags;
  if (bm == nullptr) return nullptr;
  auto* image = new DIBImage;
  image->width = bm->Width();
  image->height = bm->Height();
  image->pixels.reserve(static_cast<size_t>(image->width) * static_cast<size_t>(image->height));
  // Row by row, so pixel (x, y) lands at index y * width + x.
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) image->pixels.push_back(bm->GetPixel(x, y));
  }
  return image;
}

TexHandle* TexHandleMaker::MakeHandle(DIBImage* image) {
  if (image == nullptr) throw std::invalid_argument("host: MakeHandle needs an image");
  ++handlesMade_;
  return new ImageTexture(image);
}
