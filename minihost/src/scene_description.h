// What a scene description asks for, read and checked, before any of it reaches the host.
#pragma once

#include "ui_step.h"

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

// One face of a mesh: three vertex indices counted from 0, and what the face carries.
struct FaceDescription {
  std::array<std::uint32_t, 3> verts{};
  std::uint32_t matId = 1;  // 1-based, as the user sees it
  std::uint32_t smGroup = 0;
  std::array<bool, 3> edgeVis = {true, true, true};
  std::array<bool, 3> edgeSel = {false, false, false};
};

inline constexpr std::uint32_t kMaxMatId = 65536;

struct MeshDescription {
  std::vector<Coord3> vertices;
  std::vector<FaceDescription> faces;
  bool polygon = false;  // held as a polygon object rather than a triangle object
};

// One item of a terrain's insert list. Absent values take the block's defaults.
struct InsertDescription {
  std::string node;
  std::optional<std::int64_t> id;
  std::optional<int> type;   // 0 "None", 1 "Set ID", 2 "Hole", 3 "Region"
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
  std::string name;    // empty only for a terrain node: the host names it when it is made
  std::string parent;  // empty: a child of the scene root
  TransformRows transform = kIdentityRows;
  std::array<std::uint8_t, 3> wireColor = {128, 128, 128};
  bool selected = false;
  ObjectDescription object;
  std::string drape;    // the node the draping modifier picks; empty: no modifier
  std::string pointer;  // where the node sits in its file, for later checks
};

inline constexpr int kMaxRenderThreads = 256;

// A render step's settings; threads 0 is the machine's hardware threads.
struct RenderDescription {
  int width = 512;
  int height = 512;
  int threads = 0;
  std::vector<int> times{0};  // ticks
  bool bump = false;
  std::string file = "render.png";
};

struct StepDescription {
  std::string kind;
  std::string node;                // generate, update: the terrain node
  std::vector<std::string> nodes;  // assign_map, render: the nodes
  std::string map;                 // assign_map: the texture map's name
  RenderDescription render;
  UiStepDescription ui;  // the user-interface steps
  std::string pointer;
};

using Rgba = std::array<float, 4>;

// One setting of a texture map's block, by its internal name. Its range is the block's to check
// once the module is loaded.
struct MapSettingDescription {
  std::string name;
  double value = 0.0;  // true 1, false 0; integers and single-precision numbers exactly
  std::string pointer;
};

// One marker of the map's ramp.
struct MarkerDescription {
  float pos = 0.0f;
  Rgba color{0.0f, 0.0f, 0.0f, 1.0f};
  Rgba transparency{0.0f, 0.0f, 0.0f, 0.0f};
  bool baseMapOn = true;
  bool transparencyMapOn = true;
  std::uint32_t inCurve = 0;  // 0 "Linear" ... 4 "NO"; any other value is kept as given
  std::uint32_t outCurve = 0;
  std::optional<Rgba> baseMap;          // a constant-colour sub-map of that colour
  std::optional<Rgba> transparencyMap;  // likewise
  std::string pointer;
};

// A texture map defined once and assigned to nodes by name.
struct TextureMapDescription {
  std::string name;
  std::vector<MapSettingDescription> settings;
  std::vector<MarkerDescription> markers;  // empty: the map keeps its own
  std::size_t activeMarker = 0;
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
  std::vector<TextureMapDescription> textureMaps;
  ViewportDescription viewport;
  std::optional<int> objUvChannel;  // the map channel OBJ files carry as texture coordinates
};

inline constexpr int kMaxObjUvChannel = 99;
