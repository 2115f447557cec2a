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

void ReadKind(const JsonCursor& /*value*/, StepDescription& /*out*/) {}  // read before the table
void ReadNodeName(const JsonCursor& v, StepDescription& out) { out.node = v.NonEmptyString(); }

// "Generate Surface" on a terrain node; the name is resolved once every node is read.
constexpr std::array<FieldSpec<StepDescription>, 2> kGenerateFields = {{
    {"kind", true, ReadKind},
    {"node", true, ReadNodeName},
}};

void ReadGenerate(const JsonCursor& value, StepDescription& out) {
  ReadFields<StepDescription>(value, kGenerateFields, out);
}

constexpr std::array<StepKind, 2> kStepKinds = {{
    {"generate", ReadGenerate},
    {"update", ReadGenerate},  // "Update" of the UVW zones: the same fields
}};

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
