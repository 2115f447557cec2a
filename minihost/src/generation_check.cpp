/*
 * Judges from the scene description alone, before a generation step runs, whether the step would
 * exceed the memory budget or give no surface. BudgetRefusal compares the estimate of
 * GenerationBytes with the budget. NoSurfaceReason checks the transform, then the picks, then the
 * splines' points in world space. Both answer with a sentence for the user, or an empty string
 * when they find no objection.
 */
#include "generation_check.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <variant>
#include <vector>

#include "host/memory_budget.h"
#include "value_text.h"

namespace {

// The builder refines its grid once per level from 2 x 2 points, each time to 2N - 1.
std::uint64_t GridSide(int iterations) {
  // Going from N to 2N - 1 gives 2, 3, 5, 9 for 0 to 3 iterations, which is 2^iterations + 1. The
  // shift needs iterations from 0 to 63.
  return (std::uint64_t(1) << iterations) + 1;
}

// "11.6 MB (11579436 bytes", for the caller to close.
std::string SizeText(std::uint64_t bytes) {
  const char* units[] = {"bytes", "kB", "MB", "GB", "TB"};
  double v = double(bytes);
  // Each step divides by 1000, and the unit stops at TB: 11579436 becomes 11579.436, then
  // 11.579436, printed as "11.6 MB".
  int u = 0;
  while (v >= 1000.0 && u < 4) v /= 1000.0, ++u;
  char text[96];
  std::snprintf(text, sizeof text, "%.3g %s (%llu bytes", v, units[u],
                static_cast<unsigned long long>(bytes));
  return text;
}

struct WorldPoint {
  float x, y, z;
};

// p' = p x M, in single precision as the host transforms points.
WorldPoint ToWorld(const Coord3& p, const TransformRows& m) {
  // The point is a row vector, so rows 0 to 2 hold the images of the axes and row 3 is the
  // translation.
  return {p.x * m[0].x + p.y * m[1].x + p.z * m[2].x + m[3].x,
          p.x * m[0].y + p.y * m[1].y + p.z * m[2].y + m[3].y,
          p.x * m[0].z + p.y * m[1].z + p.z * m[2].z + m[3].z};
}

bool Invertible(const TransformRows& m) {
  const Coord3 &a = m[0], &b = m[1], &c = m[2];
  // The determinant of the three axis rows; the translation has no part in it. Double precision
  // keeps small scales from vanishing: 1e-20 on each axis gives 1e-60, which would be 0 in single
  // precision.
  const double det = double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                     double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                     double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
  return std::isfinite(det) && det != 0.0;
}

const NodeDescription* NodeNamed(const SceneDescription& scene, const std::string& name) {
  for (const NodeDescription& n : scene.nodes)
    if (n.name == name) return &n;
  return nullptr;
}

std::string PointText(const WorldPoint& p) {
  return "(" + ShortestText(p.x) + ", " + ShortestText(p.y) + ", " + ShortestText(p.z) + ")";
}

// The picked splines' world points, and the segments they give as the builder joins them: each
// polyline its consecutive points, a closed one also its last to its first.
struct Contours {
  // Each point keeps a pointer to its node's name for the messages, so the scene description must
  // outlive this object.
  std::vector<std::pair<WorldPoint, const std::string*>> points;
  std::uint64_t segments = 0;
};

Contours PickedContours(const SceneDescription& scene, const TerrainDescription& terrain) {
  Contours out;
  for (const std::string& name : terrain.splines) {
    const NodeDescription* node = NodeNamed(scene, name);
    const auto* spline = node ? std::get_if<SplineDescription>(&node->object) : nullptr;
    // A name that matches no node, or a node that is not a spline, adds nothing.
    if (spline == nullptr) continue;
    for (const PolylineDescription& line : spline->polylines) {
      const std::size_t n = line.points.size();
      // Four points give 3 segments when open and 4 when closed. A closed polyline of one point
      // counts 1, and an empty one 0.
      out.segments += (n >= 2 ? n - 1 : 0) + (line.closed && n >= 1 ? 1 : 0);
      for (const Coord3& p : line.points)
        out.points.push_back({ToWorld(p, node->transform), &node->name});
    }
  }
  return out;
}

std::string ContourReason(const Contours& c) {
  // Past this check there is at least one point, since an empty polyline gives no segment, so the
  // loop below replaces the infinite starting bounds.
  if (c.segments == 0) return "the picked splines give no segment";
  float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
  for (const auto& [p, name] : c.points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      return "the point " + PointText(p) + " of spline \"" + *name +
             "\" lies outside the range the builder can grid: it is not finite in world space";
    }
    lo[0] = std::fmin(lo[0], p.x), hi[0] = std::fmax(hi[0], p.x);
    lo[1] = std::fmin(lo[1], p.y), hi[1] = std::fmax(hi[1], p.y);
  }
  const float side = std::fmax(hi[0] - lo[0], hi[1] - lo[1]);
  // The larger side is 0 only when both spans are 0, so the lower bounds are then the position of
  // every point. A straight line along one axis passes.
  if (!(side > 0.0f)) {
    return "the picked splines span no area in plan: every point lies at (" + ShortestText(lo[0]) +
           ", " + ShortestText(lo[1]) + ")";
  }
  // The grid's square is 1.1 times the larger side, and its plan distances are squared.
  const float extent = side * 1.1f;
  // Single precision ends near 3.4e38. A side of 2e19 gives an extent of 2.2e19, whose square of
  // about 4.8e38 becomes infinite, although the extent itself is finite.
  if (!std::isfinite(extent * extent)) {
    return "the picked splines span " + ShortestText(side) +
           " in plan, outside the range the builder can grid: the square of its grid's side (" +
           ShortestText(extent) + ") is not finite in single precision";
  }
  return "";
}

}  // namespace

// Grows about fourfold with each iteration: 10 gives a side of 1025 and 1050625 points. The
// product is taken in 64 bits, so iterations must be small enough for it to fit.
std::uint64_t GenerationBytes(int iterations) {
  const std::uint64_t side = GridSide(iterations);
  return kBuilderBytesPerGridPoint * side * side;
}

std::string BudgetRefusal(int iterations) {
  const std::uint64_t needed = GenerationBytes(iterations);
  const std::uint64_t budget = MemoryBudgetBytes();
  // A need exactly equal to the budget is still allowed.
  if (needed <= budget) return "";
  const std::uint64_t side = GridSide(iterations);
  // SizeText leaves its parenthesis open, so the text after each of its two uses has to close it.
  return "the arrays of \"Interations\" " + std::to_string(iterations) + " need about " +
         SizeText(needed) + ": " + std::to_string(kBuilderBytesPerGridPoint) +
         " bytes for each of " + std::to_string(side) + " x " + std::to_string(side) +
         " grid points), more than the memory budget of " + SizeText(budget) +
         "); the step was not run";
}

std::string NoSurfaceReason(const SceneDescription& scene, const NodeDescription& node) {
  const auto* terrain = std::get_if<TerrainDescription>(&node.object);
  // Other kinds of node build no terrain, so there is nothing to object to.
  if (terrain == nullptr) return "";
  // In the order the plug-in meets them.
  if (!Invertible(node.transform))
    return "the terrain node's transform cannot be inverted: its axes span no volume";
  if (terrain->splines.empty()) return "the terrain picks no spline";
  return ContourReason(PickedContours(scene, *terrain));
}
