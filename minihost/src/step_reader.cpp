/*
 * Reads one step object into a StepDescription. The "kind" string is read first and picks a
 * reader, whose field table then goes over the whole object again. A kind that the local table
 * lacks is offered to the UI step reader before it is refused as unknown. Node and map names are
 * stored as text without being looked up, so a name that fits no node passes through here.
 */
#include "step_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "field_table.h"
#include "ui_step.h"

namespace {

// Each kind reads the whole step object (its "kind" field included) with its own field table.
struct StepKind {
  const char* name;
  void (*read)(const JsonCursor& value, StepDescription& out);
};

void ReadKind(const JsonCursor& /*value*/, StepDescription& /*out*/) {}  // read before the table
// "generate" and "update" put their single name into out.node, while "assign_map" and "render"
// fill the list out.nodes through ReadNodeNames. The step runner reads whichever member belongs to
// the kind, so a kind's table and its runner must agree on this.
void ReadNodeName(const JsonCursor& v, StepDescription& out) {
  out.node = v.NonEmptyString();
}

// "Generate Surface" on a terrain node; the name is resolved once every node is read.
constexpr std::array<FieldSpec<StepDescription>, 2> kGenerateFields = {{
    {"kind", true, ReadKind},
    {"node", true, ReadNodeName},
}};

void ReadGenerate(const JsonCursor& value, StepDescription& out) {
  ReadFields<StepDescription>(value, kGenerateFields, out);
}

void ReadMapName(const JsonCursor& v, StepDescription& out) {
  out.map = v.NonEmptyString();
}

constexpr std::array<FieldSpec<StepDescription>, 3> kAssignMapFields = {{
    {"kind", true, ReadKind},
    {"map", true, ReadMapName},
    {"node", true, ReadNodeNames},
}};

void ReadAssignMap(const JsonCursor& value, StepDescription& out) {
  ReadFields<StepDescription>(value, kAssignMapFields, out);
}

void ReadRenderWidth(const JsonCursor& v, StepDescription& out) {
  out.render.width = static_cast<int>(v.Integer(1, kMaxViewportSide));
}

void ReadRenderHeight(const JsonCursor& v, StepDescription& out) {
  out.render.height = static_cast<int>(v.Integer(1, kMaxViewportSide));
}

void ReadRenderThreads(const JsonCursor& v, StepDescription& out) {
  out.render.threads = static_cast<int>(v.Integer(1, kMaxRenderThreads));
}

// The bounds are those of a 32-bit integer, so the casts to int in ReadRenderTime lose nothing.
std::int64_t ReadTick(const JsonCursor& v) {
  return v.Integer(std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max());
}

// One time in ticks or a non-empty list of them.
void ReadRenderTime(const JsonCursor& v, StepDescription& out) {
  // Times already in the description are dropped, so the field replaces them and does not add to
  // them.
  out.render.times.clear();
  if (!v.value().is_array()) {
    out.render.times.push_back(static_cast<int>(ReadTick(v)));
    return;
  }
  const std::size_t n = v.ArraySize();
  if (n == 0) v.Fail("expected a time or a non-empty list of times");
  for (std::size_t i = 0; i < n; ++i) {
    // Repeats are refused at the later item: for [0, 160, 0] the times 0 and 160 are stored, then
    // the third item fails with "the time 0 is listed twice".
    const int t = static_cast<int>(ReadTick(v.Element(i)));
    // Each time gets a picture named after it.
    if (std::find(out.render.times.begin(), out.render.times.end(), t) != out.render.times.end()) {
      v.Element(i).Fail("the time " + std::to_string(t) + " is listed twice");
    }
    out.render.times.push_back(t);
  }
}

void ReadRenderBump(const JsonCursor& v, StepDescription& out) {
  out.render.bump = v.Bool();
}

// The picture goes into the output folder, so its name is a plain file name.
void ReadRenderFile(const JsonCursor& v, StepDescription& out) {
  const std::string name = v.NonEmptyString();
  // A name such as "out/a" is refused for its slash; "." and ".." have none but name folders, so
  // they are tested separately.
  if (name.find('/') != std::string::npos || name == "." || name == "..") {
    v.Fail("expected a file name without a folder, found \"" + name + "\"");
  }
  out.render.file = name;
}

constexpr std::array<FieldSpec<StepDescription>, 8> kRenderFields = {{
    {"kind", true, ReadKind},
    {"node", true, ReadNodeNames},
    {"width", false, ReadRenderWidth},
    {"height", false, ReadRenderHeight},
    {"threads", false, ReadRenderThreads},
    {"time", false, ReadRenderTime},
    {"bump", false, ReadRenderBump},
    {"file", false, ReadRenderFile},
}};

void ReadRender(const JsonCursor& value, StepDescription& out) {
  ReadFields<StepDescription>(value, kRenderFields, out);
}

// Order matters just for the list of kinds in the error message. RunSteps matches kinds against a
// table of its own and passes over one it does not find, so a kind added here needs a runner there
// as well. As "generate" and "update" share a reader, out.kind is what tells them apart later.
constexpr std::array<StepKind, 4> kStepKinds = {{
    {"generate", ReadGenerate},
    {"update", ReadGenerate},  // "Update" of the UVW zones: the same fields
    {"assign_map", ReadAssignMap},
    {"render", ReadRender},
}};

// The result points into the constant table, so it stays valid for the whole run; null means the
// name matches no entry exactly.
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
  // This comes before the member lookup below, which needs an object to look in.
  value.ExpectObject();
  if (!value.value().contains("kind")) value.Fail("missing field \"kind\"");
  const JsonCursor kindField = value.Member("kind");
  StepDescription out;
  out.kind = kindField.String();
  out.pointer = value.pointer();
  const StepKind* kind = FindStepKind(out.kind);
  // The local table has priority: a UI kind is considered when none of the four names matched.
  if (kind == nullptr && IsUiStepKind(out.kind)) {
    ReadUiStep(value, out);
    return out;
  }
  if (kind == nullptr) {
    // Failing on the kind's own cursor places the error at that field and not at the whole step.
    // The call below relies on Fail not returning, as kind is null here.
    kindField.Fail("unknown step kind \"" + out.kind + "\"; known kinds: " + StepKindList());
  }
  kind->read(value, out);
  return out;
}

// A single name becomes a list of one, so later code can loop over both forms alike. Names keep
// their order and repeats are not removed: ["A", "A"] gives two entries.
void ReadNodeNames(const JsonCursor& v, StepDescription& out) {
  if (v.value().is_string()) {
    out.nodes = {v.NonEmptyString()};
    return;
  }
  const std::size_t n = v.ArraySize();
  if (n == 0) v.Fail("expected a node name or a non-empty list of node names");
  for (std::size_t i = 0; i < n; ++i) out.nodes.push_back(v.Element(i).NonEmptyString());
}
