// A scene of contour splines picked into a fresh terrain parameter block, for the driver tests.
#pragma once

#include <vector>

#include "host/geometry.h"

class INode;
class IParamBlock2;

class ContourScene {
 public:
    ContourScene();
    ~ContourScene();
    ContourScene(const ContourScene&) = delete;
    ContourScene& operator=(const ContourScene&) = delete;

    // A closed ring of points around centre at height z, picked into the spline list at slot.
    INode* AddRing(int slot, Point2 centre, float radius, float z, int points);
    // The default hill: rings k = 1..8 of radius 25k at height 10 (8 - k), 72 points each.
    void AddHill();

    IParamBlock2* block = nullptr;
};

// The hill's rings as (radius, height).
std::vector<std::pair<float, float>> HillRings();
