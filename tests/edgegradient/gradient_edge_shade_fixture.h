// A map shading the nodes of a small scene: an open 4 x 4 plane whose border is marked.
#pragma once

#include <gtest/gtest.h>

#include "edgegradient/edge_distance_fixture.h"
#include "edgegradient/gradient_edge_fixture.h"
#include "host/interface.h"
#include "host/node.h"

namespace gradient_edge_shade_test {

using namespace edge_distance_test;

// Counts the node requests: every measurement starts with one.
class CountingContext : public ShadeContext {
 public:
  INode* Node() override {
    ++nodeRequests;
    return ShadeContext::Node();
  }
  int nodeRequests = 0;
};

class CountingOutput : public StdTexoutGen {
 public:
  AColor Filter(AColor c) override {
    ++filters;
    return StdTexoutGen::Filter(c);
  }
  int filters = 0;
};

class ShadeFixture : public gradient_edge_test::GradientEdgeFixture {
 protected:
  static constexpr float kDistance = 0.5f;

  void SetUp() override {
    ResetHost();
    plane = GetCOREInterface()->CreateObjectNode(new TriObject);
    static_cast<TriObject*>(plane->GetObjectRef())->mesh = MakePlane(4);
    map->pblock->SetValue(ge_open_edges, 0, 1);
    SetDistance(kDistance);
  }
  void TearDown() override {
    GradientEdgeFixture::TearDown();
    map = nullptr;
    ResetHost();
  }

  void SetDistance(float d) {
    map->pblock->SetValue(ge_distance, 0, d);
    Interval valid = FOREVER;
    map->Update(0, valid);
  }

  // Prepares sc for the world point p on node, as the renderer would with an identity camera.
  ShadeContext& Sample(ShadeContext& sc, INode* node, const Point3& p) {
    sc.ClearCache();
    sc.node = node;
    sc.curTime = 0;
    sc.inMtlEditor = FALSE;
    sc.point = p;
    sc.cameraToWorld = Matrix3();
    sc.worldToObject = node != nullptr ? Inverse(node->GetObjectTM(0)) : Matrix3();
    return sc;
  }

  AColor RampAt(float t) {
    ShadeContext sc;
    return map->texout->Filter(map->ramp.EvalRampColorShaded(t, sc));
  }

  INode* plane = nullptr;
};

}  // namespace gradient_edge_shade_test
