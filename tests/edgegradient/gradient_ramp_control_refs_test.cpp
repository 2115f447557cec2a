// Mouse edits in the ramp control on a texture map's own ramp keep the map's references to
// the markers' sub-maps true: one reference per marker that carries the map.
#include <gtest/gtest.h>

#include <algorithm>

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

  GradientEdge* map = new GradientEdge;
};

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
