// Terrain objects for tests and benchmarks: a terrain in its node, contour rings, the default
// hill and its "Set ID" square picked into its lists, and its generation.
#pragma once

#include "support/scene_builder.h"
#include "terrain/land_object.h"
#include "terrain/land_params.h"

namespace scene {

// A new terrain object in a new node under the root.
inline LandObject* TerrainNode(INode** nodeOut = nullptr) {
  auto* terrain = new LandObject();
  INode* node = Node(terrain);
  if (nodeOut != nullptr) *nodeOut = node;
  return terrain;
}

// A closed contour ring picked into slot of the spline list.
inline INode* PickContour(IParamBlock2* block, int slot, Point2 centre, float radius, float z,
                          int count = 24) {
  return PickRing(block, land_spline_node, slot, centre, radius, z, count);
}

// The default hill's eight rings in the spline list's first slots.
inline void PickHill(IParamBlock2* block) {
  int slot = 0;
  for (auto [radius, height] : HillRings())
    PickContour(block, slot++, Point2(0, 0), radius, height, kHillRingPoints);
}

// The "Set ID" square on the hill's flank, 40 across at height 50, giving id 2.
inline INode* PickSetIdSquare(IParamBlock2* block, int slot = 0) {
  INode* square = SplineNode(
      {Point3(60, -20, 50), Point3(100, -20, 50), Point3(100, 20, 50), Point3(60, 20, 50)});
  block->SetValue(land_insert_node, 0, square, slot);
  block->SetValue(land_insert_type, 0, 1, slot);  // "Set ID"
  block->SetValue(land_insert_id, 0, 2, slot);
  return square;
}

// Generates the terrain at "Interations" iterations, as one user command.
inline void Generate(LandObject* terrain, int iterations) {
  terrain->pblock->SetValue(land_interations, 0, iterations);
  GetCOREInterface()->BeginUserCommand();
  terrain->GenerateSurface();
}

}  // namespace scene
