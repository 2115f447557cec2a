/*
 * Ties the emptying of the host to an object's lifetime.
 */
#include "loaded_scene.h"

#include "host/interface.h"

LoadedScene::~LoadedScene() {
  ResetHost();
}
