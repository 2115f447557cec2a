#include "loaded_scene.h"

#include <algorithm>
#include <vector>

#include "host/interface.h"
#include "host/node.h"

namespace {

void CollectMaps(INode* node, std::vector<Texmap*>& maps) {
  for (int i = 0; i < node->NumberOfChildren(); ++i) {
    INode* child = node->GetChildNode(i);
    Texmap* map = child->GetTexmap();
    if (map != nullptr && std::find(maps.begin(), maps.end(), map) == maps.end()) maps.push_back(map);
    CollectMaps(child, maps);
  }
}

}  // namespace

LoadedScene::~LoadedScene() {
  std::vector<Texmap*> maps;
  CollectMaps(ip_->GetRootNode(), maps);
  ResetHost();
  for (Texmap* map : maps) map->DeleteMe();
}
