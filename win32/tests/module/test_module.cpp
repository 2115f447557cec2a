// A loadable module holding only a resource section.
#include <iterator>

#include <windows.h>

namespace {

constexpr Win32StringEntry strings[] = {
    {1, "test module"},
    {2, "second entry"},
};

}  // namespace

extern "C" const Win32ResourceSection win32_resource_section = {strings, std::size(strings),
                                                                nullptr, 0};
