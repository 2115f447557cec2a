// The scene a file was loaded into. It is emptied here, with the scene, while the module is still
// loaded, so the plug-in's objects (and the maps the nodes hold) are freed by their own code.
#pragma once

class Interface;

class LoadedScene {
 public:
  explicit LoadedScene(Interface*) {}
  // Empties the host.
  ~LoadedScene();
  LoadedScene(const LoadedScene&) = delete;
  LoadedScene& operator=(const LoadedScene&) = delete;
};
