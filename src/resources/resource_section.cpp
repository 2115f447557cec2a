// The module's resource section: the loader finds it by name in Terrafold.dlm; the unit tests,
// which link the plug-in statically, reach it through Win32ModuleFromResources.
#include <iterator>

#include <windows.h>

#include "resources/dialog_templates.h"
#include "resources/string_table.h"

extern "C" const Win32ResourceSection win32_resource_section = {
    resources::stringTable,
    std::size(resources::stringTable),
    resources::dialogTemplates,
    std::size(resources::dialogTemplates),
};
