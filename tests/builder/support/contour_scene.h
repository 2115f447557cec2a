// A scene of contour splines picked into a fresh terrain parameter block, for the driver tests.
#pragma once

#include "support/terrain_scene.h"

class ContourScene {
 public:
  ContourScene() {
    ResetHost();
    block = CreateParameterBlock2(&GetLandParamBlockDesc(), nullptr);
  }
  ~ContourScene() {
    block->DeleteThis();
    ResetHost();
  }
  ContourScene(const ContourScene&) = delete;
  ContourScene& operator=(const ContourScene&) = delete;

  // A closed ring of points around centre at height z, picked into the spline list at slot.
  INode* AddRing(int slot, Point2 centre, float radius, float z, int points) {
    return scene::PickContour(block, slot, centre, radius, z, points);
  }
  // The default hill: rings k = 1..8 of radius 25k at height 10 (8 - k), 72 points each.
  void AddHill() { scene::PickHill(block); }

  IParamBlock2* block = nullptr;
};
