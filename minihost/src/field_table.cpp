/*
 * Joins field names with commas for error messages, giving "none" for an empty list.
 */
#include "field_table.h"

std::string KnownFieldList(std::span<const char* const> names) {
  std::string out;
  for (const char* n : names) {
    if (!out.empty()) out += ", ";
    out += n;
  }
  return out.empty() ? std::string("none") : out;
}
