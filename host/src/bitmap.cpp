/*
 * Stores each bitmap as one row-major vector of pixels and hands bitmaps out through a single
 * global manager. Atomic counters follow the live bitmaps and the creations, and two switches make
 * Create and MAX_calloc return null on demand. A bitmap from Create is given up with DeleteThis.
 */
#include "host/bitmap.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace {

std::atomic<int> liveBitmaps{0};
std::atomic<int> creates{0};
std::atomic<bool> createFails{false};
std::atomic<bool> callocFails{false};

BitmapManager manager;

}  // namespace

BitmapManager* TheManager = &manager;

Bitmap::Bitmap(const BitmapInfo& bi)
    : name_(bi.Name()),
      width_(bi.Width()),
      height_(bi.Height()),
      type_(bi.Type()),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
  ++liveBitmaps;
}

Bitmap::~Bitmap() {
  --liveBitmaps;
}

int Bitmap::PutPixels(int x, int y, int pixels, const BMM_Color_64* ptr) {
  // A start outside the bitmap is refused with 0, but a run that is too long is only cut at the
  // row's end: 10 pixels at x = 6 in a width of 8 store 2 and return 1.
  if (ptr == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_ || pixels < 0) return 0;
  const int n = std::min(pixels, width_ - x);
  for (int i = 0; i < n; ++i) pixels_[static_cast<std::size_t>(y) * width_ + x + i] = ptr[i];
  return 1;
}

BMM_Color_64 Bitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("host: bitmap pixel outside the bitmap");
  }
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Bitmap::DeleteThis() {
  delete this;
}

int Bitmap::LiveCount() {
  return liveBitmaps.load();
}

Bitmap* BitmapManager::Create(BitmapInfo* bi) {
  // Refused requests leave the creation count unchanged.
  if (bi == nullptr || createFails.load() || bi->Width() == 0 || bi->Height() == 0) return nullptr;
  ++creates;
  return new Bitmap(*bi);
}

void BitmapManager::SetCreateFails(bool fails) {
  createFails = fails;
}

int BitmapManager::CreateCount() const {
  return creates.load();
}

void* MAX_calloc(std::size_t num, std::size_t size) {
  // Zero sizes give null here, since the result of std::calloc for them varies between
  // implementations.
  if (callocFails.load() || num == 0 || size == 0) return nullptr;
  return std::calloc(num, size);
}

void MAX_free(void* p) {
  std::free(p);
}

void SetCallocFails(bool fails) {
  callocFails = fails;
}
