// The plug-in module for one command, and the scene it may fill: the scene is emptied before
// the module closes, so no object outlives the code of its class.
#pragma once

#include <filesystem>
#include <memory>

#include "host/loader.h"

class ModuleSession {
 public:
  // Opens the module; a module that is refused is reported on stderr as a warning, and the
  // command goes on with the host's own classes.
  explicit ModuleSession(const std::filesystem::path& modulePath);
  ~ModuleSession();
  ModuleSession(const ModuleSession&) = delete;
  ModuleSession& operator=(const ModuleSession&) = delete;

  PluginModule* module() const { return module_.get(); }

 private:
  std::unique_ptr<PluginModule> module_;
};
