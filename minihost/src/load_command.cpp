/*
 * Loads a scene file while the plug-in module is present and prints one line for each node: its
 * name, its parent, its mesh or shape, and its world-space modifiers.
 */
#include <cstdio>
#include <string>

#include "commands.h"
#include "exit_status.h"
#include "host/interface.h"
#include "host/scene.h"
#include "loaded_scene.h"
#include "module_session.h"
#include "scene_snapshot.h"

int LoadCommand(const std::filesystem::path& sceneFile, const std::filesystem::path& modulePath) {
  ModuleSession session(modulePath);
  Interface* ip = GetCOREInterface();
  // Declared after the session, so it is destroyed before it, and before the load, so the early
  // return below empties the host too.
  const LoadedScene loaded(ip);
  std::string error;
  if (!LoadSceneFile(ip, sceneFile.string(), &error)) {
    std::fprintf(stderr, "minihost: %s\n", error.c_str());
    return kExitBadInput;
  }
  const SceneSnapshot scene = TakeSnapshot(ip);
  std::printf("%s: %zu nodes\n", sceneFile.string().c_str(), scene.nodes.size());
  for (const NodeSnapshot& n : scene.nodes) {
    // The temporary string built for the parent lives until the printf call ends, so its c_str()
    // stays valid.
    std::printf("  \"%s\"%s%s", n.name.c_str(), n.parent.empty() ? "" : " under ",
                n.parent.empty() ? "" : ("\"" + n.parent + "\"").c_str());
    if (n.mesh)
      std::printf(": mesh, %d vertices, %d faces", n.mesh->getNumVerts(), n.mesh->getNumFaces());
    else if (n.shape)
      std::printf(": shape, %d polylines", n.shape->numLines);
    if (!n.modifiers.empty())
      std::printf(", %zu world-space modifier%s", n.modifiers.size(),
                  n.modifiers.size() == 1 ? "" : "s");
    std::printf("\n");
  }
  return kExitOk;
}
