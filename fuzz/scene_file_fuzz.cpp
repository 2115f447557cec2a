// Arbitrary bytes as a scene file, with the plug-in's classes registered beside the host's, and
// as the plug-in objects' own chunks read directly:
// - the whole-scene reader: the terrain object, the draping modifier and the texture map read
//   their chunks and get their references back; a scene that loads must evaluate, save and load
//   again, one that does not must leave nothing behind;
// - the terrain object's and the texture map's Load over the bytes: what loads must save and
//   load back the same.
// One target for both keeps the bounded fuzz run short; the host is reset after each input.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "edgegradient/gradient_edge.h"
#include "edgegradient/gradient_edge_desc.h"
#include "host/classdesc.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/scene.h"
#include "host/shading.h"
#include "resources/string_access.h"
#include "support/map_holder.h"
#include "terrain/land_object.h"
#include "terrain/land_object_desc.h"
#include "terrain/terrafold_modifier_desc.h"

extern "C" const Win32ResourceSection win32_resource_section;

namespace {

void RegisterClasses() {
  static MapHolderDesc holderDesc;
  const HINSTANCE module = Win32ModuleFromResources(&win32_resource_section);
  SetModuleInstance(module);
  GetClassRegistry().Add(GetLandObjectDesc(), module);
  GetClassRegistry().Add(GetTerrafoldDesc(), module);
  GetClassRegistry().Add(GetGradientEdgeDesc(), module);
  GetClassRegistry().Add(&holderDesc, nullptr);
}

// ---- The whole scene ------------------------------------------------------------------------

int CountNodes(INode* node) {
  int n = node->NumberOfChildren();
  for (int i = 0; i < node->NumberOfChildren(); ++i) n += CountNodes(node->GetChildNode(i));
  return n;
}

// Every node through its object and world-space modifiers, the drape over a loaded terrain too.
void EvaluateAll(INode* node) {
  for (int i = 0; i < node->NumberOfChildren(); ++i) {
    INode* child = node->GetChildNode(i);
    child->EvalWorldState(0);
    EvaluateAll(child);
  }
}

// What the host loaded it saves, and the saved scene loads as as many nodes again.
void CheckSavesAndReloads(Interface* ip) {
  const int loaded = CountNodes(ip->GetRootNode());
  MemorySave save;
  if (SaveScene(ip, &save) != IO_OK || save.OpenChunks() != 0) __builtin_trap();
  MemoryLoad again(save.Bytes());
  std::string error;
  if (LoadScene(ip, &again, &error) != IO_OK) __builtin_trap();
  if (CountNodes(ip->GetRootNode()) != 2 * loaded) __builtin_trap();
}

void LoadWholeScene(const std::uint8_t* data, std::size_t size) {
  Interface* ip = GetCOREInterface();
  MemoryLoad load(data, size);
  std::string error;
  if (LoadScene(ip, &load, &error) == IO_OK) {
    EvaluateAll(ip->GetRootNode());
    CheckSavesAndReloads(ip);
  } else if (ip->GetRootNode()->NumberOfChildren() != 0 || error.empty()) {
    __builtin_trap();  // a refused file leaves nothing and says why
  }
  ResetHost();
}

// ---- The plug-in objects' own chunks --------------------------------------------------------

std::vector<BYTE> Saved(ReferenceTarget* object) {
  MemorySave save;
  if (object->Save(&save) != IO_OK || save.OpenChunks() != 0) __builtin_trap();
  return save.Bytes();
}

// The terrain's height lookup answers over the loaded mesh, and the mesh saves and loads back
// to the same bytes (NaN coordinates included).
void CheckTerrain(LandObject& terrain) {
  for (int i = 0; i < terrain.mesh.getNumVerts() && i < 64; ++i) {
    terrain.HeightAt(terrain.mesh.verts[i]);
  }
  terrain.HeightAt(Point3(0, 0, 0));
  const std::vector<BYTE> saved = Saved(&terrain);
  auto* copy = new LandObject();
  MemoryLoad load(saved);
  if (copy->Load(&load) != IO_OK || Saved(copy) != saved) __builtin_trap();
  copy->DeleteMe();
}

// After its post-load step the map's ramp is sorted, inside [0, 1] and never empty, its
// references match its markers, and the markers save and load back the same.
void CheckMap(GradientEdge& map) {
  const std::vector<RampMarker>& markers = map.ramp.markers;
  if (markers.empty() || map.NumRefs() != 3 + 2 * static_cast<int>(markers.size())) {
    __builtin_trap();
  }
  for (size_t k = 0; k < markers.size(); ++k) {
    if (!(markers[k].pos >= 0.0f && markers[k].pos <= 1.0f)) __builtin_trap();
    if (k > 0 && markers[k].pos < markers[k - 1].pos) __builtin_trap();
  }
  const std::vector<BYTE> saved = Saved(&map);
  auto* copy = new GradientEdge();
  MemoryLoad load(saved);
  if (copy->Load(&load) != IO_OK) __builtin_trap();
  load.RunPostLoadCallbacks();
  if (Saved(copy) != saved) __builtin_trap();
  copy->DeleteMe();
}

void LoadObjectChunks(const std::uint8_t* data, std::size_t size) {
  {
    auto* terrain = new LandObject();
    MemoryLoad load(data, size);
    if (terrain->Load(&load) == IO_OK) CheckTerrain(*terrain);
    terrain->DeleteMe();
  }
  auto* map = new GradientEdge();
  MemoryLoad load(data, size);
  if (map->Load(&load) == IO_OK) {
    load.RunPostLoadCallbacks();
    CheckMap(*map);
  }
  load.DropPostLoadCallbacks();
  map->DeleteMe();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterClasses();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetHost();
  GetCOREInterface()->BeginUserCommand();
  LoadWholeScene(data, size);
  LoadObjectChunks(data, size);
  ResetHost();
  return 0;
}
