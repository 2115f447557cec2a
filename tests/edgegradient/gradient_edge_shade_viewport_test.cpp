/*
 * Tests how the map turns its ramp into a viewport texture: a temporary bitmap, an image of the
 * maker's size, and a handle that the map keeps with its validity. A kept handle serves later
 * times until a parameter change, an update or switching the display off drops it. Rebuilding also
 * updates the map, which empties the edge cache. Failures are injected through host-wide switches,
 * which have to be reset afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "edgegradient/gradient_edge_fixture.h"
#include "host/bitmap.h"
#include "host/tex_handle_maker.h"

namespace {

using gradient_edge_test::GradientEdgeFixture;

class ViewportTextureTest : public GradientEdgeFixture {
 protected:
  // The failure switches belong to the host, not to the map, so one left on would reach the next
  // test. They go off before the base class cleans up.
  void TearDown() override {
    TheManager->SetCreateFails(false);
    SetCallocFails(false);
    GradientEdgeFixture::TearDown();
  }

  // The caller owns the image, hence the unique_ptr. The interval goes in as NEVER, so FOREVER can
  // only come from the map.
  std::unique_ptr<DIBImage> Image(int size) {
    TexHandleMaker maker;
    maker.SetSize(size);
    Interval valid = NEVER;
    std::unique_ptr<DIBImage> image(map->GetVPDisplayDIB(0, maker, valid));
    EXPECT_EQ(valid, FOREVER);
    return image;
  }
};

TEST_F(ViewportTextureTest, DefaultRampRowsRunFromZeroToThreeQuarters) {
  EXPECT_TRUE(map->SupportTexDisplay());
  const std::unique_ptr<DIBImage> image = Image(4);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->width, 4);
  ASSERT_EQ(image->height, 4);
  // Channels are cut to whole numbers, not rounded: a quarter of 65535 is 16383.75 and gives
  // 16383. The last two lie a little under 0.5 and 0.75 of 65535 (32767 and 49151), so x / 4 alone
  // does not predict them.
  const WORD expected[4] = {0, 16383, 32112, 48823};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const BMM_Color_64& px = image->pixels[static_cast<size_t>(y * 4 + x)];
      EXPECT_EQ(px.r, expected[x]) << x << "," << y;
      EXPECT_EQ(px.g, expected[x]);
      EXPECT_EQ(px.b, expected[x]);
      EXPECT_EQ(px.a, 65535);
    }
  }
  // The image outlives the bitmap it was made from, which must be gone by now.
  EXPECT_EQ(Bitmap::LiveCount(), 0);
}

// 2.0 is held at 1 and gives 65535, -1.0 is held at 0, and 0.5 gives 32767.5, cut to 32767.
// Without the clamp the first two would not fit a 16-bit channel.
TEST_F(ViewportTextureTest, ColoursOutsideTheUnitRangeAreClampedPerChannel) {
  for (RampMarker& m : map->ramp.markers) m.baseColor = AColor(2.0f, -1.0f, 0.5f, 1.0f);
  const std::unique_ptr<DIBImage> image = Image(3);
  ASSERT_NE(image, nullptr);
  for (const BMM_Color_64& px : image->pixels) {
    EXPECT_EQ(px, (BMM_Color_64{65535, 0, 32767, 65535}));
  }
}

TEST_F(ViewportTextureTest, TextureIsKeptAcrossTimesAndRebuiltAfterAChange) {
  TexHandleMaker maker;
  maker.SetSize(4);
  const DWORD_PTR first = map->GetActiveTexHandle(0, maker);
  EXPECT_NE(first, 0u);
  EXPECT_EQ(map->GetActiveTexHandle(4800, maker), first);
  EXPECT_EQ(maker.HandlesMade(), 1);

  map->pblock->SetValue(ge_distance, 0, 0.25f);  // a change message
  EXPECT_EQ(map->viewportTex, nullptr);
  EXPECT_NE(map->GetActiveTexHandle(0, maker), 0u);
  EXPECT_EQ(maker.HandlesMade(), 2);

  Interval valid = FOREVER;
  map->Update(0, valid);
  EXPECT_NE(map->GetActiveTexHandle(0, maker), 0u);
  EXPECT_EQ(maker.HandlesMade(), 3);

  map->ActivateTexDisplay(TRUE);
  EXPECT_NE(map->viewportTex, nullptr);
  map->ActivateTexDisplay(FALSE);
  EXPECT_EQ(map->viewportTex, nullptr);
  EXPECT_TRUE(map->viewportValid.Empty());
}

// A redraw that reuses the texture must not throw away measured edges, or they would have to be
// measured again.
TEST_F(ViewportTextureTest, OnlyARebuildOfTheTextureEmptiesTheEdgeCache) {
  TexHandleMaker maker;
  maker.SetSize(4);
  map->edgeCache.Publish(std::make_unique<EdgeDistanceEntry>());
  ASSERT_NE(map->GetActiveTexHandle(0, maker), 0u);
  EXPECT_TRUE(map->edgeCache.empty()) << "the rebuild updates the map";
  map->edgeCache.Publish(std::make_unique<EdgeDistanceEntry>());
  ASSERT_NE(map->GetActiveTexHandle(160, maker), 0u);
  EXPECT_EQ(map->edgeCache.size(), 1u) << "a kept texture leaves the cache alone";
}

// A missing output or missing coordinates still give a texture, while a failed allocation gives
// handle 0 and stores nothing. The validity must stay empty after a failure, so that the next
// request tries again.
TEST_F(ViewportTextureTest, MissingPartsAndFailedBitmapsAreGuarded) {
  struct Case {
    std::string name;
    std::function<void(GradientEdge*)> breakIt;
    bool texture;  // whether a texture is still made
  };
  const Case cases[] = {
      {"no output", [](GradientEdge* m) { m->ReplaceReference(kOutputRef, nullptr); }, true},
      {"no coordinates", [](GradientEdge* m) { m->ReplaceReference(kCoordsRef, nullptr); }, true},
      {"bitmap manager fails", [](GradientEdge*) { TheManager->SetCreateFails(true); }, false},
      {"row allocation fails", [](GradientEdge*) { SetCallocFails(true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case breaks a map of its own, so the fixture's map stays whole and no damage carries
    // over to the next case.
    GradientEdge* m = new GradientEdge;
    c.breakIt(m);
    TexHandleMaker maker;
    maker.SetSize(4);
    const DWORD_PTR handle = m->GetActiveTexHandle(0, maker);
    EXPECT_EQ(handle != 0, c.texture);
    EXPECT_EQ(maker.HandlesMade(), c.texture ? 1 : 0);
    EXPECT_EQ(m->viewportTex != nullptr, c.texture);
    if (!c.texture) {
      EXPECT_TRUE(m->viewportValid.Empty());
    }
    if (c.name == "no coordinates") {
      EXPECT_EQ(maker.LastSymFlags(), 0);
    }
    EXPECT_EQ(Bitmap::LiveCount(), 0);
    // Recovered, the next request makes the texture.
    TheManager->SetCreateFails(false);
    SetCallocFails(false);
    EXPECT_NE(m->GetActiveTexHandle(0, maker), 0u);
    m->DeleteMe();
  }
}

// A size of 0 or less is refused before a bitmap exists. For a positive size the caller owns the
// result and has to release it with DeleteThis.
TEST_F(ViewportTextureTest, NoBitmapForANonPositiveSize) {
  EXPECT_EQ(map->BuildViewportBitmap(0), nullptr);
  EXPECT_EQ(map->BuildViewportBitmap(-3), nullptr);
  Bitmap* bm = map->BuildViewportBitmap(2);
  ASSERT_NE(bm, nullptr);
  EXPECT_STREQ(bm->Name(), "GradientEdgeTemp");
  EXPECT_EQ(bm->Type(), 6);
  bm->DeleteThis();
}

}  // namespace
