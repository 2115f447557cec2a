/*
 * Opens a plug-in module and prints what it offers: its description and version, a line for each
 * class descriptor, then the indices that gave none. The descriptors come from the open module,
 * which stays held until the command returns. An open failure goes to stderr with kExitFailure.
 */
#include <cstdio>
#include <string>

#include "commands.h"
#include "exit_status.h"
#include "host/classdesc.h"
#include "host/classid.h"
#include "host/loader.h"
#include "host/shading.h"

namespace {

// Gives a readable label only. PrintClass prints the numeric ID beside it, so a super class that
// falls to "other" can still be identified.
const char* SuperClassName(SClass_ID s) {
  switch (s) {
    case GEOMOBJECT_CLASS_ID:
      return "geometric object";
    case SHAPE_CLASS_ID:
      return "shape";
    case HELPER_CLASS_ID:
      return "helper";
    case OSM_CLASS_ID:
      return "object-space modifier";
    case WSM_CLASS_ID:
      return "world-space modifier";
    case MATERIAL_CLASS_ID:
      return "material";
    case TEXMAP_CLASS_ID:
      return "texture map";
    default:
      return "other";
  }
}

// A descriptor may answer its texts from one shared buffer (the module's string table), so each
// text is copied as soon as it is received.
std::string Copied(const TCHAR* text) {
  return text != nullptr ? std::string(text) : std::string();
}

void PrintClass(ClassDesc* cd) {
  const Class_ID id = cd->ClassID();
  // The name must be copied before Category is called, since that call may overwrite the buffer
  // the name came from.
  const std::string name = Copied(cd->ClassName());
  const std::string category = Copied(cd->Category());
  std::printf("  \"%s\"  category \"%s\"  super class 0x%lX (%s)  class ID (0x%08lX, 0x%08lX)\n",
              name.c_str(), category.c_str(), static_cast<unsigned long>(cd->SuperClassID()),
              SuperClassName(cd->SuperClassID()), static_cast<unsigned long>(id.PartA()),
              static_cast<unsigned long>(id.PartB()));
}

}  // namespace

int ClassesCommand(const std::filesystem::path& modulePath) {
  std::string error;
  const std::unique_ptr<PluginModule> module = PluginModule::Open(modulePath.string(), &error);
  if (!module) {
    std::fprintf(stderr, "minihost: %s\n", error.c_str());
    return kExitFailure;
  }
  std::printf("%s: \"%s\", version 0x%08lX, %d class indices\n", modulePath.string().c_str(),
              module->Description().c_str(), static_cast<unsigned long>(module->Version()),
              module->NumberClasses());
  std::printf("%zu class%s:\n", module->Classes().size(),
              module->Classes().size() == 1 ? "" : "es");
  for (ClassDesc* cd : module->Classes()) PrintClass(cd);
  // Empty indices are reported but are not a failure, and the command still returns kExitOk.
  // Indices 2 and 5, for example, print as "no descriptor at indices 2, 5".
  if (!module->EmptyIndices().empty()) {
    std::string list;
    for (int i : module->EmptyIndices()) list += (list.empty() ? "" : ", ") + std::to_string(i);
    std::printf("no descriptor at %s %s\n",
                module->EmptyIndices().size() == 1 ? "index" : "indices", list.c_str());
  }
  return kExitOk;
}
