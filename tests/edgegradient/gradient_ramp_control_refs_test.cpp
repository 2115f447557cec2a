// Mouse edits in the ramp control on a texture map's own ramp keep the map's references to
// the markers' sub-maps true: one reference per marker that carries the map, and a sub-map
// table of two entries per marker that names each marker's maps at its own index.
#include <gtest/gtest.h>

#include <algorithm>

#include "edgegradient/gradient_edge_params.h"
#include "gradient_edge_fixture.h"
#include "gradient_ramp_control_fixture.h"
#include "support/map_holder.h"

namespace ramp_control_test {
namespace {

class RampControlReferences : public RampControlFixture {
 protected:
  static void SetUpTestSuite() {
    RampControlFixture::SetUpTestSuite();
    gradient_edge_test::UseModuleStrings();
    gradient_edge_test::RegisterTestClasses();
  }
  void SetUp() override {
    RampControlFixture::SetUp();
    control->ramp = &map->ramp;
  }
  void TearDown() override {
    RampControlFixture::TearDown();
    map->DeleteMe();
  }

  // References the map holds to sub, and markers that carry it: always equal.
  void ExpectReferencesMatchMarkers(Texmap* sub, int markers) {
    const std::vector<ReferenceMaker*>& deps = sub->Dependents();
    EXPECT_EQ(std::count(deps.begin(), deps.end(), map), markers);
    EXPECT_EQ(std::count_if(map->ramp.markers.begin(), map->ramp.markers.end(),
                            [sub](const RampMarker& m) { return m.baseMap == sub; }),
              markers);
  }

  // The block's table, as a scene file saves it, against the markers' own maps.
  void ExpectTableMatchesMarkers() {
    ASSERT_EQ(map->pblock->Count(ge_marker_map), 2 * static_cast<int>(map->ramp.markers.size()));
    for (int j = 0; j < map->pblock->Count(ge_marker_map); ++j) {
      Texmap* entry = nullptr;
      Interval valid = FOREVER;
      ASSERT_TRUE(map->pblock->GetValue(ge_marker_map, 0, entry, valid, j));
      const RampMarker& m = map->ramp.markers[static_cast<std::size_t>(j / 2)];
      EXPECT_EQ(entry, j % 2 == 0 ? m.baseMap : m.transparentMap) << j;
    }
  }

  GradientEdge* map = new GradientEdge;
};

TEST_F(RampControlReferences, TheSubMapTableFollowsEveryInsertAndDeletion) {
  ConstantTexmap* middle = new ConstantTexmap(AColor(0.5f, 0.5f, 0.5f, 1.0f));
  ConstantTexmap* last = new ConstantTexmap(AColor(1.0f, 1.0f, 1.0f, 1.0f));
  map->SetSubTexmap(2, middle);  // the grey marker at 0.5
  map->SetSubTexmap(5, last);    // the white one's transparency map
  ExpectTableMatchesMarkers();

  Win32Click(window, 34, kRow);  // inserts at 0.3
  ASSERT_EQ(map->ramp.markers.size(), 4u);
  ExpectTableMatchesMarkers();
  Win32Click(window, 84, kRow);  // and at 0.8
  ASSERT_EQ(map->ramp.markers.size(), 5u);
  ExpectTableMatchesMarkers();
  Win32Click(window, 64, kRow, Win32LeftButton, Win32HoldLeftShift);  // a copy at 0.6
  ASSERT_EQ(map->ramp.markers.size(), 6u);
  ExpectTableMatchesMarkers();

  // Deleting the grey marker closes the table up; the white marker keeps its map.
  Win32Click(window, 54, kRow, Win32RightButton);
  ASSERT_EQ(map->ramp.markers.size(), 5u);
  ExpectTableMatchesMarkers();
  EXPECT_EQ(map->GetSubTexmap(9), last);
}

TEST_F(RampControlReferences, DuplicateAndDeleteThroughTheControl) {
  ConstantTexmap* sub = new ConstantTexmap(AColor(0.7f, 0.7f, 0.7f, 1.0f));
  map->SetSubTexmap(0, sub);  // marker 0, the active one
  ExpectReferencesMatchMarkers(sub, 1);

  Win32Click(window, 34, kRow, Win32LeftButton, Win32HoldLeftShift);
  ASSERT_EQ(map->ramp.markers.size(), 4u);
  ExpectReferencesMatchMarkers(sub, 2);
  EXPECT_EQ(map->GetSubTexmap(2), sub);  // the copy's base map, at its own slot

  Win32Click(window, 34, kRow, Win32RightButton);  // the copy
  ASSERT_EQ(map->ramp.markers.size(), 3u);
  ExpectReferencesMatchMarkers(sub, 1);

  // A second holder keeps the sub-map alive to be looked at once the map lets it go.
  MapHolder* holder = new MapHolder;
  holder->ReplaceReference(0, sub);
  Win32Click(window, 4, kRow, Win32RightButton);  // the source
  ASSERT_EQ(map->ramp.markers.size(), 2u);
  ExpectReferencesMatchMarkers(sub, 0);
  EXPECT_EQ(sub->Dependents().size(), 1u);
  holder->DeleteMe();
}

}  // namespace
}  // namespace ramp_control_test
