// What a scene description asks for, read and checked, before any of it reaches the host.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// One item of a terrain's insert list. Absent values take the block's defaults.
struct InsertDescription {
  std::string node;
  std::optional<std::int64_t> id;
  std::optional<int> type;  // 0 "None", 1 "Set ID", 2 "Hole", 3 "Region"
  std::optional<int> split;  // 0 or 1
  std::string pointer;
};

// One item of a terrain's platform list: a mesh node stamped into the heights. Absent values
// take the block's defaults.
struct PlatformDescription {
  std::string node;
  std::optional<float> slopeUp;    // degrees
  std::optional<float> slopeDown;  // degrees
  std::optional<std::int64_t> platformId;
  std::optional<std::int64_t> slopeUpId;
  std::optional<std::int64_t> slopeDownId;
  std::string pointer;
};

// One item of a terrain's UVW zone list: a mapping strip laid along a spline node. Absent values
// take the block's defaults.
struct UvwZoneDescription {
  std::string node;
  std::optional<std::int64_t> channel;
  std::optional<float> width;
  std::optional<float> outline;
  std::optional<float> angle;  // degrees
  std::string pointer;
};

// The plug-in's terrain object. Values are checked against the block's ranges once the module
// that offers the class is loaded. Absent values take the block's defaults.
struct TerrainDescription {
  std::optional<std::int64_t> iterations;
  std::optional<std::int64_t> splineId;
  std::vector<std::string> splines;  // node names; list position is slot
  std::vector<InsertDescription> inserts;
  std::vector<PlatformDescription> platforms;
  // The global planar mapping and the zones.
  std::optional<std::int64_t> uvwChannel;
  std::optional<float> uvwWidth;
  std::optional<float> uvwAngle;  // degrees
  std::vector<UvwZoneDescription> uvwZones;
  std::string pointer;  // of the node's "terrain" field
};

// One alternative per object kind; std::monostate until the node's object is read.
using ObjectDescription =
    std::variant<std::monostate, SplineDescription, MeshDescription, TerrainDescription>;

// Object-to-world transform as four rows (points are row vectors: p' = p x M).
using TransformRows = std::array<Coord3, 4>;
constexpr TransformRows kIdentityRows = {Coord3{1, 0, 0}, Coord3{0, 1, 0}, Coord3{0, 0, 1},
                                         Coord3{0, 0, 0}};

struct NodeDescription {
  std::string name;  // empty only for a terrain node: the host names it when it is made
  std::string parent;  // empty: a child of the scene root
  TransformRows transform = kIdentityRows;
  std::array<std::uint8_t, 3> wireColor = {128, 128, 128};
  bool selected = false;
  ObjectDescription object;
  std::string drape;  // the node the draping modifier picks; empty: no modifier
  std::string pointer;  // where the node sits in its file, for later checks
};

struct StepDescription {
  std::string kind;
  std::string node;  // generate, update: the terrain node
  std::string pointer;
};

inline constexpr int kMaxViewportSide = 8192;

// The top-view picture written beside the other outputs.
struct ViewportDescription {
  std::string file = "viewport-top.png";
  int width = 800;
  int height = 800;
};

struct SceneDescription {
  std::string file;
  std::vector<NodeDescription> nodes;
  std::vector<StepDescription> steps;
  ViewportDescription viewport;
  std::optional<int> objUvChannel;  // the map channel OBJ files carry as texture coordinates
};

inline constexpr int kMaxObjUvChannel = 99;
