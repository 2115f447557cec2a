// What a scene description asks for, read and checked, before any of it reaches the host.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct Coord3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

struct PolylineDescription {
  std::vector<Coord3> points;
  bool closed = false;
};

struct SplineDescription {
  std::vector<PolylineDescription> polylines;
};

struct MeshDescription {
  std::vector<Coord3> vertices;
  // Three vertex indices each, counted from 0.
  std::vector<std::array<std::uint32_t, 3>> faces;
};

// One alternative per object kind; std::monostate until the node's object is read.
using ObjectDescription = std::variant<std::monostate, SplineDescription, MeshDescription>;

// Object-to-world transform as four rows (points are row vectors: p' = p x M).
using TransformRows = std::array<Coord3, 4>;
constexpr TransformRows kIdentityRows = {Coord3{1, 0, 0}, Coord3{0, 1, 0}, Coord3{0, 0, 1},
                                         Coord3{0, 0, 0}};

struct NodeDescription {
  std::string name;
  std::string parent;  // empty: a child of the scene root
  TransformRows transform = kIdentityRows;
  std::array<std::uint8_t, 3> wireColor = {128, 128, 128};
  bool selected = false;
  ObjectDescription object;
  std::string pointer;  // where the node sits in its file, for later checks
};

struct StepDescription {
  std::string kind;
  std::string pointer;
};

struct SceneDescription {
  std::string file;
  std::vector<NodeDescription> nodes;
  std::vector<StepDescription> steps;
};
