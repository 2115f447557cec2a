#include "step_reader.h"

#include <array>
#include <span>
#include <vector>

#include "field_table.h"

namespace {

// Each kind reads the whole step object (its "kind" field included) with its own field table.
struct StepKind {
  const char* name;
  void (*read)(const JsonCursor& value, StepDescription& out);
};

// The host carries out no steps of its own; plug-in commands join this table.
constexpr std::array<StepKind, 0> kStepKinds = {};

const StepKind* FindStepKind(const std::string& name) {
  for (const StepKind& k : kStepKinds) {
    if (name == k.name) return &k;
  }
  return nullptr;
}

std::string StepKindList() {
  std::vector<const char*> names;
  for (const StepKind& k : kStepKinds) names.push_back(k.name);
  return KnownFieldList(names);
}

}  // namespace

StepDescription ReadStep(const JsonCursor& value) {
  value.ExpectObject();
  if (!value.value().contains("kind")) value.Fail("missing field \"kind\"");
  const JsonCursor kindField = value.Member("kind");
  StepDescription out;
  out.kind = kindField.String();
  out.pointer = value.pointer();
  const StepKind* kind = FindStepKind(out.kind);
  if (kind == nullptr) {
    kindField.Fail("unknown step kind \"" + out.kind + "\"; known kinds: " + StepKindList());
  }
  kind->read(value, out);
  return out;
}
