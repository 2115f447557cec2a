// Bitmaps of 64-bit colour, their description and the bitmap manager that creates them, and the
// host's zero-filling allocator.
//
// Stand-in choices:
// - A bitmap holds width x height BMM_Color_64 pixels, all zero when created.
// - Tests can make the manager's Create, or MAX_calloc, answer none until told otherwise; both
//   switches may be flipped from any thread.
// - Live bitmaps are counted, so a test can see that none was left behind.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

// 16 bits per channel.
struct BMM_Color_64 {
  WORD r = 0, g = 0, b = 0, a = 0;

  bool operator==(const BMM_Color_64& o) const = default;
};

// The 32-bit colour bitmap type.
constexpr int BMM_TRUE_32 = 6;

class BitmapInfo {
 public:
  void SetName(const TCHAR* name) { name_ = name != nullptr ? name : ""; }
  void SetWidth(WORD w) { width_ = w; }
  void SetHeight(WORD h) { height_ = h; }
  void SetType(int type) { type_ = type; }
  const TCHAR* Name() const { return name_.c_str(); }
  WORD Width() const { return width_; }
  WORD Height() const { return height_; }
  int Type() const { return type_; }

 private:
  std::string name_;
  WORD width_ = 0;
  WORD height_ = 0;
  int type_ = 0;
};

class Bitmap {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  const TCHAR* Name() const { return name_.c_str(); }
  int Type() const { return type_; }
  // Writes `pixels` pixels of row y from column x; those beyond the row's end are dropped.
  // 0 when the place lies outside the bitmap or ptr is none.
  int PutPixels(int x, int y, int pixels, const BMM_Color_64* ptr);
  // Throws std::out_of_range outside the bitmap.
  BMM_Color_64 GetPixel(int x, int y) const;
  void DeleteThis();

  static int LiveCount();

 private:
  friend class BitmapManager;
  explicit Bitmap(const BitmapInfo& bi);
  ~Bitmap();

  std::string name_;
  int width_ = 0;
  int height_ = 0;
  int type_ = 0;
  std::vector<BMM_Color_64> pixels_;
};

class BitmapManager {
 public:
  // A new bitmap as bi describes it; none for a side of 0 or while creation is made to fail.
  Bitmap* Create(BitmapInfo* bi);
  void SetCreateFails(bool fails);
  int CreateCount() const;
};

extern BitmapManager* TheManager;

// Zero-filled memory for num x size bytes; none when that is 0 or while made to fail.
void* MAX_calloc(std::size_t num, std::size_t size);
void MAX_free(void* p);
void SetCallocFails(bool fails);
