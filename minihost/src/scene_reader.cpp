/*
 * Turns JSON text into a SceneDescription in two stages. Field tables first drive one reader per
 * field, each filling its part of the description from a cursor. ResolveNames then checks what
 * only the complete document can show: duplicate names, missing targets, parent cycles and the
 * object kinds that lists and steps need. Its checks share an index from node name to position in
 * scene.nodes, so that vector must not change while they run. The first fault throws, and a
 * description is returned only when both stages succeed.
 */
#include "scene_reader.h"

#include "ui_step.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "field_table.h"
#include "host/input_file.h"
#include "json_parse.h"
#include "node_reader.h"
#include "scene_error.h"
#include "step_reader.h"
#include "texture_map_reader.h"

namespace {

// Array order is kept, since the name index stores positions in this vector and, of two nodes with
// one name, the later is reported.
void ReadNodes(const JsonCursor& v, SceneDescription& out) {
  const std::size_t n = v.ArraySize();
  out.nodes.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.nodes.push_back(ReadNode(v.Element(i)));
}

// The order of steps carries meaning: CheckSteps and CheckListSteps replay them front to back to
// know what each step finds.
void ReadSteps(const JsonCursor& v, SceneDescription& out) {
  const std::size_t n = v.ArraySize();
  out.steps.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.steps.push_back(ReadStep(v.Element(i)));
}

// The picture goes into the output folder, so its name is a plain file name.
void ReadViewportFile(const JsonCursor& v, ViewportDescription& out) {
  const std::string name = v.NonEmptyString();
  // A name with a folder part is refused, and so are the two names that stand for folders
  // themselves: "out/top.png" and ".." fail, "top.png" is kept.
  if (name.find('/') != std::string::npos || name == "." || name == "..") {
    v.Fail("expected a file name without a folder, found \"" + name + "\"");
  }
  out.file = name;
}

void ReadViewportWidth(const JsonCursor& v, ViewportDescription& out) {
  out.width = static_cast<int>(v.Integer(1, kMaxViewportSide));
}

void ReadViewportHeight(const JsonCursor& v, ViewportDescription& out) {
  out.height = static_cast<int>(v.Integer(1, kMaxViewportSide));
}

constexpr std::array<FieldSpec<ViewportDescription>, 3> kViewportFields = {{
    {"file", false, ReadViewportFile},
    {"width", false, ReadViewportWidth},
    {"height", false, ReadViewportHeight},
}};

// Reads into a viewport that already holds its defaults, so what no reader writes stays as it was:
// a width of 400 alone gives 400 by 800.
void ReadViewport(const JsonCursor& v, SceneDescription& out) {
  ReadFields<ViewportDescription>(v, kViewportFields, out.viewport);
}

// Zero is an accepted channel, so a missing setting is told apart by the empty optional and not by
// a special number.
void ReadObjUvChannel(const JsonCursor& v, SceneDescription& out) {
  out.objUvChannel = static_cast<int>(v.Integer(0, kMaxObjUvChannel));
}

// Two maps with the same name get through here; IndexMaps finds them once the array is complete.
void ReadTextureMaps(const JsonCursor& v, SceneDescription& out) {
  const std::size_t n = v.ArraySize();
  out.textureMaps.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.textureMaps.push_back(ReadTextureMap(v.Element(i)));
}

constexpr std::array<FieldSpec<SceneDescription>, 5> kSceneFields = {{
    {"nodes", true, ReadNodes},
    {"texture_maps", false, ReadTextureMaps},
    {"steps", false, ReadSteps},
    {"viewport", false, ReadViewport},
    {"obj_uv_channel", false, ReadObjUvChannel},
}};

using NameIndex = std::map<std::string, std::size_t>;

// Throws unless the name is in the index. An empty name is never in it, because ResolveNames
// leaves unnamed nodes out, so callers for which empty means "none" must test for that first.
// After it returns, byName.at(name) cannot throw, and the callers rely on this.
void CheckNodeName(const SceneDescription& scene, const NameIndex& byName, const std::string& name,
                   const std::string& place) {
  if (byName.find(name) == byName.end())
    throw SceneError(scene.file, place, "no node is named \"" + name + "\"");
}

// A terrain's lists name nodes anywhere in the description.
void CheckTerrainLists(const SceneDescription& scene, const NameIndex& byName) {
  // Splines and inserts are checked for existence only, platforms and zones for the kind of object
  // too. The place in the error is the list entry's own pointer, not the terrain's.
  for (const NodeDescription& node : scene.nodes) {
    const auto* terrain = std::get_if<TerrainDescription>(&node.object);
    if (terrain == nullptr) continue;
    for (std::size_t i = 0; i < terrain->splines.size(); ++i) {
      CheckNodeName(scene, byName, terrain->splines[i],
                    terrain->pointer + "/splines/" + std::to_string(i));
    }
    for (const InsertDescription& insert : terrain->inserts) {
      CheckNodeName(scene, byName, insert.node, insert.pointer + "/node");
    }
    // A platform is stamped from its mesh.
    for (const PlatformDescription& platform : terrain->platforms) {
      const std::string place = platform.pointer + "/node";
      CheckNodeName(scene, byName, platform.node, place);
      if (!std::holds_alternative<MeshDescription>(scene.nodes[byName.at(platform.node)].object)) {
        throw SceneError(scene.file, place,
                         "the platform \"" + platform.node + "\" is not a mesh node");
      }
    }
    // A zone is laid along a spline.
    for (const UvwZoneDescription& zone : terrain->uvwZones) {
      const std::string place = zone.pointer + "/node";
      CheckNodeName(scene, byName, zone.node, place);
      if (!std::holds_alternative<SplineDescription>(scene.nodes[byName.at(zone.node)].object)) {
        throw SceneError(scene.file, place,
                         "the UVW zone \"" + zone.node + "\" is not a spline node");
      }
    }
  }
}

// Any node may be picked; picking the draped node itself would make it depend on itself.
void CheckDrapes(const SceneDescription& scene, const NameIndex& byName) {
  for (const NodeDescription& node : scene.nodes) {
    if (node.drape.empty()) continue;
    const std::string place = node.pointer + "/drape";
    CheckNodeName(scene, byName, node.drape, place);
    // Comparing names is enough: node.drape is not empty here, so an unnamed node never matches,
    // and names that are present are unique by now.
    if (node.drape == node.name) {
      throw SceneError(
          scene.file, place,
          "the drape picks its own node \"" + node.name + "\": a node cannot depend on itself");
    }
  }
}

void CheckTerrainStep(const SceneDescription& scene, const NameIndex& byName,
                      const StepDescription& step) {
  const std::string place = step.pointer + "/node";
  CheckNodeName(scene, byName, step.node, place);
  // The lookup gives a position in scene.nodes, and the variant there tells whether the node holds
  // a terrain.
  if (!std::holds_alternative<TerrainDescription>(scene.nodes[byName.at(step.node)].object)) {
    throw SceneError(scene.file, place, "the node \"" + step.node + "\" holds no terrain object");
  }
}

// The place of the i-th node of a step. A step with one node is reported at "/node" without an
// index; with two nodes, the second is at "/node/1".
std::string NodeListPlace(const StepDescription& step, std::size_t i) {
  return step.pointer + "/node" +
         (step.nodes.size() == 1 ? std::string() : "/" + std::to_string(i));
}

using MapIndex = std::map<std::string, std::size_t>;

MapIndex IndexMaps(const SceneDescription& scene) {
  MapIndex byName;
  for (std::size_t i = 0; i < scene.textureMaps.size(); ++i) {
    const TextureMapDescription& map = scene.textureMaps[i];
    // emplace leaves an existing entry alone and returns it, so the error points at the later map
    // while the message names the earlier one.
    const auto [it, added] = byName.emplace(map.name, i);
    if (!added) {
      throw SceneError(scene.file, map.pointer + "/name",
                       "the map name \"" + map.name + "\" is already used by " +
                           scene.textureMaps[it->second].pointer);
    }
  }
  return byName;
}

// A render shades each node by the map an earlier step gave it.
void CheckSteps(const SceneDescription& scene, const NameIndex& byName) {
  // Built even when there are no steps, because this is also where duplicate map names are
  // reported.
  const MapIndex maps = IndexMaps(scene);
  // Grows as the steps go by, so a render sees only what came before it: after assigning a map to
  // "A", rendering "A" and "B" fails at "B".
  std::set<std::string> holdingMap;
  for (const StepDescription& step : scene.steps) {
    if (step.kind == "generate" || step.kind == "update") CheckTerrainStep(scene, byName, step);
    // These steps may leave their node empty, and a name is looked up only when one is given.
    if (UiStepNamesNode(step.kind) && !step.node.empty())
      CheckNodeName(scene, byName, step.node, step.pointer + "/node");
    if (!step.map.empty() && maps.find(step.map) == maps.end()) {
      throw SceneError(scene.file, step.pointer + "/map",
                       "no texture map is named \"" + step.map + "\"");
    }
    for (std::size_t i = 0; i < step.nodes.size(); ++i) {
      CheckNodeName(scene, byName, step.nodes[i], NodeListPlace(step, i));
      if (step.kind == "assign_map") holdingMap.insert(step.nodes[i]);
      if (step.kind == "render" && holdingMap.count(step.nodes[i]) == 0) {
        throw SceneError(scene.file, NodeListPlace(step, i),
                         "the node \"" + step.nodes[i] +
                             "\" holds no texture map: assign one in an earlier step");
      }
    }
  }
}

// What each terrain's four lists hold, step by step: the direct tables first, then the picks.
using ListHoldings = std::map<std::string, std::map<std::string, std::set<std::string>>>;

// The starting state for CheckListSteps: terrain name, then list name, then the node names in that
// list. The four list names must match the rollout strings that steps carry, or a select would
// look in a different, empty set.
ListHoldings DirectLists(const SceneDescription& scene) {
  ListHoldings lists;
  for (const NodeDescription& node : scene.nodes) {
    const auto* terrain = std::get_if<TerrainDescription>(&node.object);
    if (terrain == nullptr) continue;
    auto& held = lists[node.name];
    held["Splines"].insert(terrain->splines.begin(), terrain->splines.end());
    for (const InsertDescription& i : terrain->inserts) held["Insert"].insert(i.node);
    for (const PlatformDescription& p : terrain->platforms) held["Platforms"].insert(p.node);
    for (const UvwZoneDescription& z : terrain->uvwZones) held["UVWMap"].insert(z.node);
  }
  return lists;
}

// The platform mode offers meshes and terrains, the other three shapes only.
bool ModeOffers(const std::string& rollout, const ObjectDescription& object) {
  if (rollout == "Platforms")
    return std::holds_alternative<MeshDescription>(object) ||
           std::holds_alternative<TerrainDescription>(object);
  return std::holds_alternative<SplineDescription>(object);
}

// A pick names nodes its mode offers; a select names nodes the list holds at that step. The
// list is the one of the terrain the last edit step opened.
void CheckListSteps(const SceneDescription& scene, const NameIndex& byName) {
  // Replays the steps on a working copy of the lists, so a pick counts for later selects but not
  // for earlier ones. If "Splines" starts empty, selecting "Road" fails until a step has picked
  // "Road" into it.
  ListHoldings lists = DirectLists(scene);
  std::string edited;
  for (const StepDescription& step : scene.steps) {
    if (step.kind == "edit") edited = step.node;
    if (step.kind != "pick" && step.kind != "select") continue;
    // operator[] makes an empty set for a list nothing has filled yet, so a select there fails
    // with the ordinary message.
    std::set<std::string>& held = lists[edited][step.ui.rollout];
    for (std::size_t i = 0; i < step.nodes.size(); ++i) {
      const std::string& name = step.nodes[i];
      const std::string place = NodeListPlace(step, i);
      // CheckSteps must have run first: it has looked up every name in step.nodes, so at() finds
      // each one.
      const ObjectDescription& object = scene.nodes[byName.at(name)].object;
      if (step.kind == "pick" && !ModeOffers(step.ui.rollout, object)) {
        throw SceneError(scene.file, place,
                         "the node \"" + name + "\" cannot be picked into \"" + step.ui.rollout +
                             "\": its object is not offered there");
      }
      // The terrain's own node is offered as a platform but never listed.
      if (step.kind == "pick" && name != edited) held.insert(name);
      if (step.kind == "select" && held.count(name) == 0) {
        throw SceneError(scene.file, place,
                         "the node \"" + name + "\" is not in the list \"" + step.ui.rollout +
                             "\" at this step");
      }
    }
  }
}

// Names are resolved once every node is read, so a node may name one that comes after it.
void ResolveNames(const SceneDescription& scene) {
  // Maps each name to its position in scene.nodes. It is completed before any reference is
  // checked, and finding duplicates on the way means each name stands for one node.
  NameIndex byName;
  for (std::size_t i = 0; i < scene.nodes.size(); ++i) {
    if (scene.nodes[i].name.empty()) continue;  // an unnamed terrain node
    const auto [it, added] = byName.emplace(scene.nodes[i].name, i);
    if (!added) {
      throw SceneError(scene.file, scene.nodes[i].pointer + "/name",
                       "the node name \"" + scene.nodes[i].name + "\" is already used by " +
                           scene.nodes[it->second].pointer);
    }
  }
  // Every parent first, so a missing one is reported where it is named, not where a walk
  // up from another node runs into it.
  for (const NodeDescription& node : scene.nodes) {
    if (!node.parent.empty()) CheckNodeName(scene, byName, node.parent, node.pointer + "/parent");
  }
  for (const NodeDescription& node : scene.nodes) {
    // Walking up from the node must reach the root within as many steps as there are nodes.
    std::string at = node.parent;
    // Ends at the root, where the parent is empty. Every name met on the way is known to exist
    // from the loop above, so at() cannot throw. An unnamed node never equals a name on the path,
    // as nothing can name it as a parent.
    for (std::size_t steps = 0; !at.empty(); ++steps) {
      if (at == node.name) {
        throw SceneError(scene.file, node.pointer + "/parent",
                         "the parent \"" + node.parent + "\" makes the node its own ancestor");
      }
      // Catches a cycle that does not contain the starting node. With nodes A, B and C, where A is
      // under B, B under C and C under B, the walk from A alternates between B and C and stops
      // when steps reaches 4.
      if (steps > scene.nodes.size()) {
        throw SceneError(scene.file, node.pointer + "/parent",
                         "the parent \"" + node.parent + "\" leads into a cycle of parents");
      }
      at = scene.nodes[byName.at(at)].parent;
    }
  }
  // The order counts: CheckListSteps looks names up without checking them and depends on
  // CheckSteps having done so.
  CheckTerrainLists(scene, byName);
  CheckDrapes(scene, byName);
  CheckSteps(scene, byName);
  CheckListSteps(scene, byName);
}

}  // namespace

SceneDescription ReadSceneDescription(std::string_view text, const std::string& file) {
  const nlohmann::json document = ParseJson(text, file);
  SceneDescription scene;
  // The file name is set before anything is read, because the checks in ResolveNames put it into
  // their errors.
  scene.file = file;
  ReadFields<SceneDescription>(JsonCursor(document, "", file), kSceneFields, scene);
  ResolveNames(scene);
  return scene;
}

SceneDescription ReadSceneFile(const std::string& path) {
  std::vector<unsigned char> bytes;
  std::string reason;
  // An unreadable file has no place inside it to point at, so the place is left empty. The bytes
  // are then parsed through a view, without a copy, and stay alive until the call returns.
  if (!ReadInputFile(path, bytes, &reason)) throw SceneError(path, "", reason);
  return ReadSceneDescription(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
}
