// What minihost can tell before "Generate Surface" runs: whether the builder's arrays fit the
// memory budget, and why a generation that left no surface left none. The plug-in abandons such
// a generation silently, as its host expects; minihost is the one that says why.
#pragma once

#include <cstdint>
#include <string>

#include "scene_description.h"

// The builder's arrays at "Interations" it: about 44 bytes for each point of its final grid of
// (2^it + 1) x (2^it + 1) points (heights, material ids, the sizing field and its scratch, the
// platform bounds, and the grid being refined).
inline constexpr std::uint64_t kBuilderBytesPerGridPoint = 44;
std::uint64_t GenerationBytes(int iterations);

// Empty when the arrays of "Interations" it fit the memory budget; else what they need and the
// budget.
std::string BudgetRefusal(int iterations);

// Why the terrain of node cannot give a surface, as far as the description tells: its splines
// give no segment or span no area in plan, a point lies outside what the builder can grid, or
// the node's transform cannot be inverted. Empty when none of these holds.
std::string NoSurfaceReason(const SceneDescription& scene, const NodeDescription& node);
