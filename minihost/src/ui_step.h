// The steps that drive the user interface: editing, clicks and typing in the command panel's
// rollouts, clicks in the viewport, and pictures of the panel, a rollout or a control.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class JsonCursor;
class Interface;
struct SceneDescription;
struct StepDescription;
struct StepContext;

struct UiStepDescription {
  std::string panel = "command";  // "command", or "material": the material editor
  std::string rollout;            // the rollout's title; empty: the whole command panel (snapshot)
  int control = -1;               // the control's id in the rollout; -1 for none
  std::optional<int> at[2];       // click: client pixels, the control's centre by default
  std::optional<int> modifier;    // edit: the modifier's index
  bool rightButton = false;
  bool shift = false;
  bool ctrl = false;
  std::string text;                   // type
  std::string file;                   // snapshot
  std::optional<int> from[2], to[2];  // drag: client pixels
  int delta = 0;                      // wheel
  std::string part;                   // scroll: "line_up", "line_down", "page_up", "page_down"
  std::optional<int> thumbTo;         // scroll: drag the thumb to this position
  int pixels = 0;                     // spin: pixels up (positive) or down
  bool cancel = false;                // spin: cancel with a right click instead of releasing
  std::vector<std::array<float, 3>> points;   // create: world points on the construction plane
  std::string name;                           // create: the new node's name; empty: the host's
  std::optional<std::array<float, 3>> point;  // viewport_click: a world point instead of a node
  std::optional<int> item;                    // choose: the item's index
  std::string itemText;                       // choose: the item's text
  bool openClose = false;                     // choose: the list opened and closed, no choice
  std::optional<std::array<float, 4>> color;  // map_answer, drop_map: a constant-colour map;
                                              // color_answer: the colour
  bool none = false;                          // map_answer, color_answer: null, a cancel
};

// The items of the texture map's curve combo boxes: their count.
inline constexpr int kCurveItemCount = 5;

// Whether title is one of the four rollouts of the terrain's lists (pick, select).
bool IsListRollout(const std::string& title);
// Whether kind is one of these steps; its fields read into out.
bool IsUiStepKind(const std::string& kind);
void ReadUiStep(const JsonCursor& value, StepDescription& out);
// Whether the step names a node (edit, viewport_click); viewport_click may give a point instead.
bool UiStepNamesNode(const std::string& kind);
// Checks every step against the loaded classes: that the rollouts and controls it names exist
// and that each control takes what its step does to it. Throws SceneError for the first that
// does not.
void CheckUiStepsAgainstModule(const SceneDescription& scene);
// Runs the step; false when it is not one of these. Throws std::runtime_error when the step
// cannot be carried out (a missing rollout or control, a disabled control, a node that cannot
// be clicked), OutputError when a picture cannot be written.
bool RunUiStep(Interface* ip, const StepDescription& step, const StepContext& context);
