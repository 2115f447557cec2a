/*
 * Resets the host at both ends of a session: after the module is opened and before it is closed.
 */
#include "module_session.h"

#include <cstdio>
#include <string>

#include "host/interface.h"

ModuleSession::ModuleSession(const std::filesystem::path& modulePath) {
  std::string error;
  module_ = PluginModule::Open(modulePath.string(), &error);
  if (!module_)
    std::fprintf(stderr, "minihost: warning: %s; only the host's own classes are offered\n",
                 error.c_str());
  // Runs whether or not the module opened.
  ResetHost();
}

ModuleSession::~ModuleSession() {
  ResetHost();
  module_.reset();
}
