// The scene a file was loaded into. A node's assignment does not hold its texture map, so the
// maps the load gave the nodes are freed here, with the scene, while the module is still loaded.
#pragma once

class Interface;

class LoadedScene {
 public:
  explicit LoadedScene(Interface* ip) : ip_(ip) {}
  // Empties the host, then deletes every map its nodes held.
  ~LoadedScene();
  LoadedScene(const LoadedScene&) = delete;
  LoadedScene& operator=(const LoadedScene&) = delete;

 private:
  Interface* ip_;
};
