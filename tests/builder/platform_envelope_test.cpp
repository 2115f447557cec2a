/*
 * Checks the closed-form floor and ceiling envelopes of a platform edge against a brute-force
 * search over many points along it. Each edge point carries a cone falling at the down rise and
 * one rising at the up rise; the floor is the highest of the falling cones and the ceiling the
 * lowest of the rising ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "builder/platform_stamp.h"

namespace {

constexpr float kDownRise = 1.0f;
constexpr float kUpRise = 0.5f;
constexpr int kSamples = 1000;

struct EdgeCase {
  const char* name;
  Point3 a;
  Point3 b;
};

float PlanDistance(const Point2& p, float x, float y) {
  return std::hypot(p.x - x, p.y - y);
}

// The cones from kSamples + 1 points along the edge: the highest falling one and the lowest
// rising one at p.
void BruteForce(const EdgeCase& e, const Point2& p, float& floorValue, float& ceilingValue) {
  floorValue = -1e30f;
  ceilingValue = 1e30f;
  for (int i = 0; i <= kSamples; ++i) {
    // Runs from 0 to 1 inclusive, so both ends of the edge are sampled exactly.
    const double s = double(i) / kSamples;
    const float x = float(e.a.x + s * (e.b.x - e.a.x));
    const float y = float(e.a.y + s * (e.b.y - e.a.y));
    const float z = float(e.a.z + s * (e.b.z - e.a.z));
    const float d = PlanDistance(p, x, y);
    // A point at height 5 and plan distance 2 gives 5 - 2 x 1 = 3 for the floor and 5 + 2 x 0.5 =
    // 6 for the ceiling.
    floorValue = std::max(floorValue, z - d * kDownRise);
    ceilingValue = std::min(ceilingValue, z + d * kUpRise);
  }
}

TEST(EdgeEnvelopeTest, MatchesTheConesOfManyPointsAlongTheEdge) {
  const EdgeCase cases[] = {
      {"flat", Point3(0, 0, 5), Point3(10, 0, 5)},
      {"sloped", Point3(0, 0, 0), Point3(8, 6, 3)},
      {"sloped down", Point3(8, 6, 4), Point3(1, 2, 0)},
      {"steeper than both slopes", Point3(2, 1, 0), Point3(4, 1, 10)},
      {"steeper, falling", Point3(4, 1, 10), Point3(2, 2, 0)},
      {"no plan length", Point3(3, 3, 4), Point3(3, 3, 4)},
      {"vertical", Point3(3, 3, 0), Point3(3, 3, 6)},
  };
  for (const EdgeCase& e : cases) {
    SCOPED_TRACE(e.name);
    EdgeEnvelope env;
    InitEdgeEnvelope(env, e.a, e.b, kDownRise, kUpRise);
    const float length = std::hypot(e.b.x - e.a.x, e.b.y - e.a.y);
    // The samples miss the decisive point by at most half their spacing.
    const float slack = length / kSamples + 1e-4f;
    for (float x = -6.0f; x <= 16.0f; x += 0.7f) {
      for (float y = -6.0f; y <= 14.0f; y += 0.9f) {
        const Point2 p(x, y);
        float floorValue, ceilingValue;
        BruteForce(e, p, floorValue, ceilingValue);
        const float f = FloorEnvelopeAt(env, p);
        const float c = CeilingEnvelopeAt(env, p);
        // The envelope covers the whole edge, so it can't fall below the best sample. It may
        // exceed it a little when the decisive point lies between samples; on an edge steeper than
        // the slope that point is an end, which is sampled.
        EXPECT_GE(f, floorValue - 1e-4f) << x << ", " << y;
        EXPECT_LE(f, floorValue + slack * kDownRise) << x << ", " << y;
        EXPECT_LE(c, ceilingValue + 1e-4f) << x << ", " << y;
        EXPECT_GE(c, ceilingValue - slack * kUpRise) << x << ", " << y;
      }
    }
  }
}

TEST(EdgeEnvelopeTest, FlagsEdgesAtLeastAsSteepAsTheSlope) {
  EdgeEnvelope env;
  // Grade 0.75: steeper than the up rise 0.5, gentler than the down rise 1.
  InitEdgeEnvelope(env, Point3(0, 0, 0), Point3(4, 0, 3), kDownRise, kUpRise);
  EXPECT_TRUE(env.upDegenerate);
  EXPECT_FALSE(env.downDegenerate);
  // The length is measured in plan, so it is 4 and not the 5 of the slanted edge.
  EXPECT_EQ(env.length, 4.0f);
  // A vertical edge has no plan length and counts as steeper than both slopes.
  InitEdgeEnvelope(env, Point3(1, 1, 0), Point3(1, 1, 3), kDownRise, kUpRise);
  EXPECT_TRUE(env.upDegenerate);
  EXPECT_TRUE(env.downDegenerate);
}

}  // namespace
