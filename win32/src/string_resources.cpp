// LoadStringA over a module's string table.
#include <cstring>

#include <windows.h>

namespace {

const Win32StringEntry* findString(const Win32ResourceSection& section, UINT id) {
  for (std::size_t i = 0; i < section.stringCount; ++i) {
    // An entry with a null text counts as absent, so the search goes on to a later one with the
    // same id.
    if (section.strings[i].id == id && section.strings[i].text != nullptr)
      return &section.strings[i];
  }
  return nullptr;
}

}  // namespace

extern "C" int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Emptied before the lookups, so a failed lookup leaves an empty string.
  buffer[0] = '\0';
  const Win32ResourceSection* section = Win32ModuleResources(module);
  if (section == nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  const Win32StringEntry* entry = findString(*section, id);
  if (entry == nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  std::size_t length = std::strlen(entry->text);
  // One byte is kept for the terminator: with size 4, "Hello" is cut to "Hel" and 3 is returned.
  std::size_t copied =
      length < static_cast<std::size_t>(size) ? length : static_cast<std::size_t>(size) - 1;
  std::memcpy(buffer, entry->text, copied);
  buffer[copied] = '\0';
  return static_cast<int>(copied);
}
