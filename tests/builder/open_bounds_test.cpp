// Without a platform the driver clamps the heights instead of building the stamper: the clamp
// must do exactly what the stamper's untouched bounds do.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "builder/platform_stamp.h"

namespace {

TEST(OpenBounds, ClampingDoesWhatUntouchedPlatformBoundsDo) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> values = {0.0f,   -0.0f, 12.5f, 1e30f, -1e30f, 1.0000001e30f,
                                     -2e30f, 1e32f, inf,   -inf,  nan,    3.4e38f};
  const int n = 4;  // 16 points, the last four at zero
  std::vector<float> clamped(16, 0.0f), stamped(16, 0.0f);
  std::copy(values.begin(), values.end(), clamped.begin());
  stamped = clamped;
  std::vector<int> ids(16, 5);
  PlatformStamper stamper(Point2(0, 0), 1.0f, n, 5);
  ASSERT_TRUE(stamper.Allocated());
  ApplyPlatformBounds(stamper, stamped.data(), ids.data());
  ClampToOpenBounds(clamped.data(), int64_t(clamped.size()));
  EXPECT_EQ(std::memcmp(clamped.data(), stamped.data(), clamped.size() * sizeof(float)), 0);
  EXPECT_EQ(clamped[7], 1e30f);
  EXPECT_EQ(clamped[6], -1e30f);
  for (int id : ids) EXPECT_EQ(id, 5);
}

}  // namespace
