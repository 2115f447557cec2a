// Small scenes for the terrain object's tests: a fresh host, terrain objects in nodes and
// contour rings picked into their spline lists.
#pragma once

#include <gtest/gtest.h>

#include "support/terrain_scene.h"

class LandObjectScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHost();
    GetCOREInterface()->BeginUserCommand();
    GetCOREInterface()->ClearProgressRecords();
  }
  void TearDown() override { ResetHost(); }

  static Interface* Host() { return GetCOREInterface(); }

  // A new terrain object in a new node under the root.
  LandObject* AddTerrain(INode** nodeOut = nullptr) { return scene::TerrainNode(nodeOut); }

  // A closed ring of points around centre at height z, picked into slot of the spline list.
  static INode* AddRing(LandObject* terrain, int slot, Point2 centre, float radius, float z,
                        int points = 24) {
    return scene::PickContour(terrain->pblock, slot, centre, radius, z, points);
  }

  // A small hill of three rings, quick to generate.
  static void AddHill(LandObject* terrain, int iterations = 3) {
    AddRing(terrain, 0, Point2(0, 0), 30.0f, 20.0f);
    AddRing(terrain, 1, Point2(0, 0), 60.0f, 10.0f);
    AddRing(terrain, 2, Point2(0, 0), 90.0f, 0.0f);
    terrain->pblock->SetValue(land_interations, 0, iterations);
  }
};
