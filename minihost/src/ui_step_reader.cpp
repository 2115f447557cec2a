// Reading the user-interface steps.
#include <array>
#include <span>

#include "field_table.h"
#include "json_cursor.h"
#include "scene_description.h"
#include "step_reader.h"
#include "texture_map_reader.h"
#include "ui_step.h"

namespace {

// The kind is already in out.kind, since ReadUiStep picks the field table by it; this reader only
// lets the tables list "kind" as a known field.
void ReadKind(const JsonCursor&, StepDescription&) {}
// Leaving the field out keeps the default, "command". CheckStep compares this text with "material"
// to choose which classes' rollouts to search, and takes any other value for the command panel, so
// a misspelling has to be stopped here.
void ReadPanel(const JsonCursor& v, StepDescription& out) {
  const std::string p = v.NonEmptyString();
  if (p != "command" && p != "material") v.Fail("expected \"command\" or \"material\"");
  out.ui.panel = p;
}
void ReadNode(const JsonCursor& v, StepDescription& out) {
  out.node = v.NonEmptyString();
}
// The upper limit is only a coarse one; CheckModifier later compares the index with the number of
// modifiers the node has, 0 or 1.
void ReadModifier(const JsonCursor& v, StepDescription& out) {
  out.ui.modifier = static_cast<int>(v.Integer(0, 1000));
}
void ReadRollout(const JsonCursor& v, StepDescription& out) {
  out.ui.rollout = v.NonEmptyString();
}
// The range starts at 1, so a given control cannot be confused with the -1 that stands for none,
// and ReadUiStep can test for one with control >= 0.
void ReadControl(const JsonCursor& v, StepDescription& out) {
  out.ui.control = static_cast<int>(v.Integer(1, 65535));
}
// Negative pixels are accepted, so a click can be aimed outside the control.
void ReadAt(const JsonCursor& v, StepDescription& out) {
  v.ExpectArraySize(2);
  for (std::size_t i = 0; i < 2; ++i)
    out.ui.at[i] = static_cast<int>(v.Element(i).Integer(-10000, 10000));
}
void ReadButton(const JsonCursor& v, StepDescription& out) {
  const std::string b = v.NonEmptyString();
  if (b != "left" && b != "right") v.Fail("expected \"left\" or \"right\"");
  out.ui.rightButton = b == "right";
}
// Each entry only turns a key on, so order and repeats make no difference, and an empty array
// leaves both keys off.
void ReadKeys(const JsonCursor& v, StepDescription& out) {
  for (std::size_t i = 0; i < v.ArraySize(); ++i) {
    const std::string k = v.Element(i).NonEmptyString();
    if (k == "shift")
      out.ui.shift = true;
    else if (k == "ctrl")
      out.ui.ctrl = true;
    else
      v.Element(i).Fail("expected \"shift\" or \"ctrl\"");
  }
}
void ReadText(const JsonCursor& v, StepDescription& out) {
  out.ui.text = v.String();
}
// The picture goes into the output folder: a plain file name, never a path.
void ReadFile(const JsonCursor& v, StepDescription& out) {
  const std::string name = v.NonEmptyString();
  // Two dots are refused anywhere in the name, so "a..b.png" fails as well as "../b.png".
  if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
    v.Fail("expected a file name without a folder, found \"" + name + "\"");
  }
  out.ui.file = name;
}

// The class name is checked but not stored, because with a single class to create it tells the
// later steps nothing.
void ReadClass(const JsonCursor& v, StepDescription&) {
  if (v.NonEmptyString() != "terrain") v.Fail("expected \"terrain\", the one class made here");
}
// Two or more points on the construction plane z = 0.
void ReadPoints(const JsonCursor& v, StepDescription& out) {
  const std::size_t n = v.ArraySize();
  if (n < 2) v.Fail("expected two or more points");
  for (std::size_t i = 0; i < n; ++i) {
    const Coord3 p = v.Element(i).Point();
    // The comparison is exact: a z of 0.001 is refused, while -0.0 compares equal to 0 and passes.
    if (p.z != 0.0f) v.Element(i).Fail("expected a point on the construction plane (z 0)");
    out.ui.points.push_back({p.x, p.y, p.z});
  }
}
// Unlike ReadPoints, this takes a point with any z, because the click is aimed at a place in the
// world and not at the construction plane.
void ReadPoint(const JsonCursor& v, StepDescription& out) {
  const Coord3 p = v.Point();
  out.ui.point = std::array<float, 3>{p.x, p.y, p.z};
}
void ReadName(const JsonCursor& v, StepDescription& out) {
  out.ui.name = v.NonEmptyString();
}

void ReadPair(const JsonCursor& v, std::optional<int> (&out)[2]) {
  v.ExpectArraySize(2);
  for (std::size_t i = 0; i < 2; ++i)
    out[i] = static_cast<int>(v.Element(i).Integer(-10000, 10000));
}
void ReadFrom(const JsonCursor& v, StepDescription& out) {
  ReadPair(v, out.ui.from);
}
void ReadTo(const JsonCursor& v, StepDescription& out) {
  ReadPair(v, out.ui.to);
}
// The limits are those of a signed 16-bit number, the size in which a Windows wheel message
// carries its delta.
void ReadDelta(const JsonCursor& v, StepDescription& out) {
  out.ui.delta = static_cast<int>(v.Integer(-32768, 32767));
}
void ReadPart(const JsonCursor& v, StepDescription& out) {
  const std::string p = v.NonEmptyString();
  if (p != "line_up" && p != "line_down" && p != "page_up" && p != "page_down")
    v.Fail("expected \"line_up\", \"line_down\", \"page_up\" or \"page_down\"");
  out.ui.part = p;
}
// Position 0 is a real target, so it is the presence of the optional, not its value, that tells
// ReadUiStep a thumb drag was asked for.
void ReadThumbTo(const JsonCursor& v, StepDescription& out) {
  out.ui.thumbTo = static_cast<int>(v.Integer(0, 100000));
}
void ReadPixels(const JsonCursor& v, StepDescription& out) {
  out.ui.pixels = static_cast<int>(v.Integer(-10000, 10000));
}
void ReadCancel(const JsonCursor& v, StepDescription& out) {
  out.ui.cancel = v.Bool();
}

void ReadMapName(const JsonCursor& v, StepDescription& out) {
  out.map = v.NonEmptyString();
}
// choose: an item by its index or its text.
void ReadItem(const JsonCursor& v, StepDescription& out) {
  // A string selects by text, and anything else must be an index. The text is not compared with
  // the items here: CheckItemText does that against the loaded module's strings. An index can be 0
  // to 4, from the 5 items of the curve combo boxes.
  if (v.value().is_string()) {
    out.ui.itemText = v.NonEmptyString();
    return;
  }
  out.ui.item = static_cast<int>(v.Integer(0, kCurveItemCount - 1));
}
void ReadOpenClose(const JsonCursor& v, StepDescription& out) {
  out.ui.openClose = v.Bool();
}
// map_answer, drop_map: a constant-colour map, a texture map of the scene by name, or (where
// allowed) null for a cancel.
void ReadAnyMap(const JsonCursor& v, StepDescription& out) {
  // Null is a cancel only for map_answer; under drop_map it falls through to the error at the end.
  // The test reads out.kind, so the kind must be set before the fields are read.
  if (v.value().is_null() && out.kind == "map_answer") {
    out.ui.none = true;
  } else if (v.value().is_string()) {
    out.map = v.NonEmptyString();
  } else if (v.value().is_array()) {
    out.ui.color = ReadRgba(v);
  } else {
    v.Fail(out.kind == "map_answer"
               ? "expected a colour [r, g, b] or [r, g, b, a], a map's name or null"
               : "expected a colour [r, g, b] or [r, g, b, a] or a map's name");
  }
}
// There is no form by name here: whatever is not null must be a colour array, and [1, 0, 0] is
// stored with alpha 1.
void ReadColorAnswer(const JsonCursor& v, StepDescription& out) {
  if (v.value().is_null())
    out.ui.none = true;
  else
    out.ui.color = ReadRgba(v);
}

// The four rollouts of the terrain's lists.
void ReadListRollout(const JsonCursor& v, StepDescription& out) {
  const std::string r = v.NonEmptyString();
  if (!IsListRollout(r)) v.Fail("expected \"Splines\", \"Platforms\", \"Insert\" or \"UVWMap\"");
  out.ui.rollout = r;
}

using Fields = std::span<const FieldSpec<StepDescription>>;

// This table and those below list the fields a kind of step accepts: the name, whether it must be
// given, and the function that stores it. Where one field can replace another, both are marked
// false and ReadUiStep checks the combination afterwards.
constexpr std::array<FieldSpec<StepDescription>, 3> kEdit = {
    {{"kind", true, ReadKind}, {"node", true, ReadNode}, {"modifier", false, ReadModifier}}};
// Serves close_map as well as end_edit, as both take nothing besides their kind.
constexpr std::array<FieldSpec<StepDescription>, 1> kEndEdit = {{{"kind", true, ReadKind}}};
constexpr std::array<FieldSpec<StepDescription>, 7> kClick = {{{"kind", true, ReadKind},
                                                               {"panel", false, ReadPanel},
                                                               {"rollout", true, ReadRollout},
                                                               {"control", true, ReadControl},
                                                               {"at", false, ReadAt},
                                                               {"button", false, ReadButton},
                                                               {"keys", false, ReadKeys}}};
constexpr std::array<FieldSpec<StepDescription>, 5> kType = {{{"kind", true, ReadKind},
                                                              {"panel", false, ReadPanel},
                                                              {"rollout", true, ReadRollout},
                                                              {"control", true, ReadControl},
                                                              {"text", true, ReadText}}};
constexpr std::array<FieldSpec<StepDescription>, 4> kViewportClick = {
    {{"kind", true, ReadKind},
     {"node", false, ReadNode},
     {"point", false, ReadPoint},
     {"button", false, ReadButton}}};
constexpr std::array<FieldSpec<StepDescription>, 5> kSnapshot = {{{"kind", true, ReadKind},
                                                                  {"panel", false, ReadPanel},
                                                                  {"rollout", false, ReadRollout},
                                                                  {"control", false, ReadControl},
                                                                  {"file", true, ReadFile}}};

constexpr std::array<FieldSpec<StepDescription>, 4> kCreate = {{{"kind", true, ReadKind},
                                                                {"class", true, ReadClass},
                                                                {"points", true, ReadPoints},
                                                                {"name", false, ReadName}}};

constexpr std::array<FieldSpec<StepDescription>, 7> kDrag = {{{"kind", true, ReadKind},
                                                              {"panel", false, ReadPanel},
                                                              {"rollout", true, ReadRollout},
                                                              {"control", true, ReadControl},
                                                              {"from", true, ReadFrom},
                                                              {"to", true, ReadTo},
                                                              {"keys", false, ReadKeys}}};
constexpr std::array<FieldSpec<StepDescription>, 5> kWheel = {{{"kind", true, ReadKind},
                                                               {"panel", false, ReadPanel},
                                                               {"rollout", true, ReadRollout},
                                                               {"control", true, ReadControl},
                                                               {"delta", true, ReadDelta}}};
constexpr std::array<FieldSpec<StepDescription>, 6> kScroll = {{{"kind", true, ReadKind},
                                                                {"panel", false, ReadPanel},
                                                                {"rollout", true, ReadRollout},
                                                                {"control", true, ReadControl},
                                                                {"part", false, ReadPart},
                                                                {"thumb_to", false, ReadThumbTo}}};
constexpr std::array<FieldSpec<StepDescription>, 6> kSpin = {{{"kind", true, ReadKind},
                                                              {"panel", false, ReadPanel},
                                                              {"rollout", true, ReadRollout},
                                                              {"control", true, ReadControl},
                                                              {"pixels", true, ReadPixels},
                                                              {"cancel", false, ReadCancel}}};

// Shared by pick and select. There is no panel field, so the panel stays "command", and
// ReadListRollout narrows the rollout to the four list titles.
constexpr std::array<FieldSpec<StepDescription>, 3> kListStep = {
    {{"kind", true, ReadKind}, {"rollout", true, ReadListRollout}, {"node", true, ReadNodeNames}}};

constexpr std::array<FieldSpec<StepDescription>, 2> kMapStep = {
    {{"kind", true, ReadKind}, {"map", true, ReadMapName}}};
constexpr std::array<FieldSpec<StepDescription>, 6> kChoose = {
    {{"kind", true, ReadKind},
     {"panel", false, ReadPanel},
     {"rollout", true, ReadRollout},
     {"control", true, ReadControl},
     {"item", false, ReadItem},
     {"open_close", false, ReadOpenClose}}};
constexpr std::array<FieldSpec<StepDescription>, 2> kMapAnswer = {
    {{"kind", true, ReadKind}, {"map", true, ReadAnyMap}}};
constexpr std::array<FieldSpec<StepDescription>, 5> kDropMap = {{{"kind", true, ReadKind},
                                                                 {"panel", false, ReadPanel},
                                                                 {"rollout", true, ReadRollout},
                                                                 {"control", true, ReadControl},
                                                                 {"map", true, ReadAnyMap}}};
constexpr std::array<FieldSpec<StepDescription>, 2> kColorAnswer = {
    {{"kind", true, ReadKind}, {"color", true, ReadColorAnswer}}};

// The span in fields owns nothing; it stays valid because the tables it views are constants at
// namespace scope that live as long as the program.
struct UiKind {
  const char* name;
  Fields fields;
  bool namesNode;
};

// A new kind of step needs an entry here, since IsUiStepKind, UiStepNamesNode and ReadUiStep look
// it up in this list. The last value is true for viewport_click although a point may replace its
// node, and false for pick and select, whose node field goes through ReadNodeNames instead.
const UiKind kKinds[] = {
    {"edit", kEdit, true},
    {"end_edit", kEndEdit, false},
    {"click", kClick, false},
    {"type", kType, false},
    {"viewport_click", kViewportClick, true},
    {"snapshot", kSnapshot, false},
    {"create", kCreate, false},
    {"drag", kDrag, false},
    {"wheel", kWheel, false},
    {"scroll", kScroll, false},
    {"spin", kSpin, false},
    {"pick", kListStep, false},
    {"select", kListStep, false},
    {"open_map", kMapStep, false},
    {"close_map", kEndEdit, false},
    {"switch_map", kMapStep, false},
    {"choose", kChoose, false},
    {"map_answer", kMapAnswer, false},
    {"drop_map", kDropMap, false},
    {"color_answer", kColorAnswer, false},
};

const UiKind* Find(const std::string& kind) {
  for (const UiKind& k : kKinds) {
    if (kind == k.name) return &k;
  }
  return nullptr;
}

}  // namespace

bool IsListRollout(const std::string& title) {
  return title == "Splines" || title == "Platforms" || title == "Insert" || title == "UVWMap";
}

bool IsUiStepKind(const std::string& kind) {
  return Find(kind) != nullptr;
}

// An unknown kind gives false instead of an error, so this can also be asked about steps that are
// not user-interface steps.
bool UiStepNamesNode(const std::string& kind) {
  const UiKind* k = Find(kind);
  return k != nullptr && k->namesNode;
}

void ReadUiStep(const JsonCursor& value, StepDescription& out) {
  // Find gives null for an unknown kind, so out.kind must already hold one that IsUiStepKind
  // accepts.
  const UiKind* k = Find(out.kind);
  ReadFields<StepDescription>(value, k->fields, out);
  // The two sides are equal when both fields are missing or both are given, so exactly one of them
  // passes. With part "line_up" and no thumb_to the test is false == true, and the step is
  // accepted.
  if (out.kind == "scroll" && out.ui.part.empty() == !out.ui.thumbTo.has_value())
    value.Fail("give either \"part\" or \"thumb_to\"");
  if (out.kind == "viewport_click" && out.node.empty() == !out.ui.point.has_value())
    value.Fail("give either \"node\" or \"point\"");
  // CheckStep passes over a step without a rollout, so a control named alone would not be looked
  // up there.
  if (out.kind == "snapshot" && out.ui.control >= 0 && out.ui.rollout.empty())
    value.Fail("a control is named in a rollout: give \"rollout\" too");
  // An item must be given exactly when open_close is false: with neither, false == false fails,
  // and with item 2 and open_close true, true == true fails. Item 0 counts as given, since the
  // test is on the optional's presence.
  if (out.kind == "choose" && (out.ui.item || !out.ui.itemText.empty()) == out.ui.openClose)
    value.Fail("give either \"item\" or \"open_close\": true");
}
