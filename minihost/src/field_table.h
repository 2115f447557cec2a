// Reading a JSON object through a table of its known fields: an unknown field, a missing
// required one or a wrong value stops the reading with one message at its place.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "json_cursor.h"

template <class T>
struct FieldSpec {
  const char* name;
  bool required;
  void (*read)(const JsonCursor& value, T& out);
};

std::string KnownFieldList(std::span<const char* const> names);

template <class T>
void ReadFields(const JsonCursor& object, std::span<const FieldSpec<T>> fields, T& out) {
  object.ExpectObject();
  for (const auto& item : object.value().items()) {
    bool known = false;
    for (const FieldSpec<T>& f : fields) known = known || item.key() == f.name;
    if (!known) {
      std::vector<const char*> names;
      for (const FieldSpec<T>& f : fields) names.push_back(f.name);
      object.Member(item.key())
          .Fail("unknown field \"" + item.key() + "\"; known fields: " + KnownFieldList(names));
    }
  }
  // Table order, not file order: the same fault gets the same message whatever the layout.
  for (const FieldSpec<T>& f : fields) {
    if (object.value().contains(f.name)) {
      f.read(object.Member(f.name), out);
    } else if (f.required) {
      object.Fail(std::string("missing field \"") + f.name + "\"");
    }
  }
}
