// The exact slope envelope of a platform edge: the highest of the falling cones (floor) and the
// lowest of the rising cones (ceiling) set on every point of the edge.
#include <cmath>

#include "builder/platform_stamp.h"

namespace {

float PlanDistance(const Point2& p, const Point3& e) {
  return Point2(p.x - e.x, p.y - e.y).Length();
}

// A slope that the edge is at least as steep as has no tangent cone along the edge.
bool SlopeFactors(float rise, float grade, float length, float& factor, float& width) {
  const float r2 = rise * rise - grade * grade;
  if (!(r2 > 0.0f)) return false;
  factor = grade / std::sqrt(r2);
  width = std::sqrt(factor * factor + 1.0f) * length * rise;
  return true;
}

}  // namespace

void InitEdgeEnvelope(EdgeEnvelope& env, const Point3& a, const Point3& b, float downRise,
                      float upRise) {
  env = EdgeEnvelope{};
  env.a = a;
  env.b = b;
  env.upRise = upRise;
  env.downRise = downRise;
  const Point2 d(b.x - a.x, b.y - a.y);
  env.length = d.Length();
  if (env.length == 0.0f) {
    env.upDegenerate = 1;
    env.downDegenerate = 1;
    return;
  }
  env.frame = Matrix2(Point2(-d.y, d.x), d, Point2(a.x, a.y));
  env.inverseFrame = Inverse(env.frame);
  const float grade = (b.z - a.z) / env.length;
  env.downDegenerate =
      SlopeFactors(downRise, grade, env.length, env.downFactor, env.downWidth) ? 0 : 1;
  env.upDegenerate = SlopeFactors(upRise, grade, env.length, env.upFactor, env.upWidth) ? 0 : 1;
}

float FloorEnvelopeAt(const EdgeEnvelope& env, const Point2& p) {
  if (env.downDegenerate) {
    const Point3& e = env.b.z >= env.a.z ? env.b : env.a;
    return e.z - PlanDistance(p, e) * env.downRise;
  }
  const Point2 uv = p * env.inverseFrame;
  const float t = uv.y + std::fabs(uv.x) * env.downFactor;
  if (t < 0.0f) return env.a.z - PlanDistance(p, env.a) * env.downRise;
  if (t > 1.0f) return env.b.z - PlanDistance(p, env.b) * env.downRise;
  return (1.0f - t) * env.a.z + t * env.b.z - std::fabs(uv.x) * env.downWidth;
}

float CeilingEnvelopeAt(const EdgeEnvelope& env, const Point2& p) {
  if (env.upDegenerate) {
    const Point3& e = env.b.z <= env.a.z ? env.b : env.a;
    return e.z + PlanDistance(p, e) * env.upRise;
  }
  const Point2 uv = p * env.inverseFrame;
  const float t = uv.y - std::fabs(uv.x) * env.upFactor;
  if (t < 0.0f) return env.a.z + PlanDistance(p, env.a) * env.upRise;
  if (t > 1.0f) return env.b.z + PlanDistance(p, env.b) * env.upRise;
  return (1.0f - t) * env.a.z + t * env.b.z + std::fabs(uv.x) * env.upWidth;
}
