// What the loader checks of a module file before the dynamic loader maps it: the system's
// loader trusts the file's headers and faults on a file cut short (a copy that stopped
// half-way), so a truncated module would crash the host instead of being refused.
#pragma once

#include <string>

// Checks the open file: a regular file whose ELF header, program headers and loadable segments
// lie wholly within its size. Empty when it may be loaded, else the reason. Section headers are
// not looked at: the loader never reads them, so a module cut only in its debugging sections
// still loads.
std::string ModuleFileFault(int fd);
