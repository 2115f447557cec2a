// The default scene's building pad and draped road, read back from what the program wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "default_scene.h"
#include "support/obj_surface.h"
#include "support/program_run.h"

namespace {

const std::string kModule = std::string(" --module ") + Quote(TERRAFOLD_MODULE_PATH);

class DefaultSceneTerrain : public testing::Test {
 public:
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder();
    const ProgramRun run = RunMinihost(*folder_, "run --out out" + kModule);
    ASSERT_EQ(run.status, 0) << run.err;
    // The same scene without its platform, to see what the pad changed.
    nlohmann::json scene = nlohmann::json::parse(DefaultSceneText());
    nlohmann::json steps = nlohmann::json::array();
    for (const auto& step : scene["steps"]) {
      if (step.value("rollout", "") != "Platforms") steps.push_back(step);
    }
    scene["steps"] = steps;
    folder_->Write("flat.json", scene.dump());
    const ProgramRun plain = RunMinihost(*folder_, "run flat.json --out plain" + kModule);
    ASSERT_EQ(plain.status, 0) << plain.err;
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static std::filesystem::path Out(const char* file) { return folder_->path() / "out" / file; }
  static std::filesystem::path Plain(const char* file) { return folder_->path() / "plain" / file; }
  static ScratchFolder* folder_;
};

ScratchFolder* DefaultSceneTerrain::folder_ = nullptr;

double Height(const ObjSurface& s, double x, double y) {
  const std::optional<double> h = s.HeightAt(x, y);
  EXPECT_TRUE(h.has_value()) << "no terrain under (" << x << ", " << y << ")";
  return h.value_or(NAN);
}

TEST_F(DefaultSceneTerrain, PadIsFlattenedIntoTheHillWithCutUphillAndFillDownhill) {
  const ObjSurface hill = ObjSurface::Read(Out("Hill.obj"));
  const ObjSurface plain = ObjSurface::Read(Plain("Hill.obj"));
  // The pad's top lies at 35 around (-110, 0); the smoothing passes round its edges a little.
  for (const auto& [x, y] : {std::pair{-110.0, 0.0}, {-105.0, 5.0}, {-115.0, -5.0}}) {
    EXPECT_NEAR(Height(hill, x, y), 35.0, 0.5) << x << ", " << y;
  }
  // Uphill, towards the hilltop, the ground is cut down to the slope; downhill it is filled.
  EXPECT_LT(Height(hill, -96, 0), Height(plain, -96, 0) - 1.0);
  EXPECT_GT(Height(hill, -124, 0), Height(plain, -124, 0) + 0.5);
  // Far from the pad the ground is as it was, up to the mesher's other triangles.
  EXPECT_NEAR(Height(hill, 110, -80), Height(plain, 110, -80), 0.1);
}

TEST_F(DefaultSceneTerrain, RoadLiesOnTheTerrainAndComesBackWithItsModifier) {
  const ObjSurface hill = ObjSurface::Read(Out("Hill.obj"));
  const ObjSurface road = ObjSurface::Read(Out("Road.obj"));
  ASSERT_EQ(road.vertices.size(), 146u);
  // The drape follows the smooth surface the terrain's triangles are cut from, so it lies on
  // the written mesh up to the triangles' sag, while the strip itself was described flat at 0.
  double low = 1e30, high = -1e30;
  for (const auto& v : road.vertices) {
    EXPECT_NEAR(v[2], Height(hill, v[0], v[1]), 1.0) << v[0] << ", " << v[1];
    low = std::min(low, v[2]);
    high = std::max(high, v[2]);
  }
  EXPECT_GT(high - low, 20.0) << "the road does not climb the hill";
  // Its plan is the strip as described: world X and Y kept.
  EXPECT_EQ(road.vertices.front()[0], -180.0);
  EXPECT_EQ(road.vertices.front()[1], -54.0);
  EXPECT_EQ(road.vertices.back()[0], 180.0);
  EXPECT_EQ(road.vertices.back()[1], -46.0);

  const ProgramRun load = RunMinihost(*folder_, "load out/default.scn" + kModule);
  ASSERT_EQ(load.status, 0) << load.err;
  EXPECT_NE(load.out.find("\"Road\": mesh, 146 vertices, 144 faces, 1 world-space modifier\n"),
            std::string::npos)
      << load.out;
}

bool Mapped(const ObjSurface& s, int face, int corner) {
  const auto& t = s.uvs.at(static_cast<std::size_t>(s.faceUvs[face][corner]));
  return t[0] != 0 || t[1] != 0;
}

// The zone along the road maps channel 2, which the scene names for its OBJ files: every
// terrain vertex under the road carries the zone's mapping on a face of the strip, and the far
// side of the hill none.
TEST_F(DefaultSceneTerrain, TerrainFacesUnderTheRoadCarryTheZonesMapping) {
  const ObjSurface hill = ObjSurface::Read(Out("Hill.obj"));
  ASSERT_FALSE(hill.uvs.empty());
  std::map<int, bool> underRoad;  // vertex: mapped on some face
  for (std::size_t f = 0; f < hill.faces.size(); ++f) {
    ASSERT_GE(hill.faceUvs[f][0], 0) << "a face without texture coordinates";
    for (int k = 0; k < 3; ++k) {
      const int vi = hill.faces[f][k];
      const auto& v = hill.vertices[static_cast<std::size_t>(vi)];
      if (std::fabs(v[1] + 50) <= 4 && std::fabs(v[0]) <= 175)
        underRoad[vi] |= Mapped(hill, static_cast<int>(f), k);
      if (v[1] > 0) {
        EXPECT_FALSE(Mapped(hill, static_cast<int>(f), k)) << v[0] << ", " << v[1];
      }
    }
  }
  EXPECT_FALSE(underRoad.empty()) << "no terrain vertex under the road";
  for (const auto& [vi, mapped] : underRoad) {
    const auto& v = hill.vertices[static_cast<std::size_t>(vi)];
    EXPECT_TRUE(mapped) << "no mapping under the road at " << v[0] << ", " << v[1];
  }
}

}  // namespace
