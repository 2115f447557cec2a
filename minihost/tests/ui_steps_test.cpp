// The user-interface steps of minihost on a small scene, and the steps it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "host/image.h"
#include "support/program_run.h"

namespace {

// Starts with a space so that it can be appended directly to a command's arguments, and is quoted
// because RunMinihost expects arguments that are already shell-quoted.
const std::string kModule = std::string(" --module ") + Quote(TERRAFOLD_MODULE_PATH);

// A terrain with one contour ring and a line beside it.
std::string Scene(const std::string& steps) {
  // The steps text is pasted unchanged between the brackets, so it has to be JSON objects
  // separated by commas, with no comma at the end. Ring is a 40 by 40 square centred on the origin
  // and Land takes it as its only spline. Border and Edge are the two maps that the material
  // editor steps refer to by name.
  return R"({"nodes": [
      {"name": "Ring", "spline": {"polylines": [{"closed": true, "points":
        [[-20, -20, 0], [20, -20, 0], [20, 20, 0], [-20, 20, 0]]}]}},
      {"name": "Land", "terrain": {"iterations": 2, "splines": ["Ring"]}}],
    "texture_maps": [{"name": "Border"}, {"name": "Edge"}],
    "steps": [)" +
         steps + "]}";
}

// Runs the small scene with the steps, its outputs going to "o" in the folder.
ProgramRun RunWithSteps(ScratchFolder& folder, const std::string& steps) {
  // The scene is named without a folder in the command because the scratch folder is the working
  // folder. The run leaves its scene as o/s.scn there, which several tests load again afterwards.
  folder.Write("s.json", Scene(steps));
  return RunMinihost(folder, "run s.json --out o" + kModule);
}

// One run takes the command panel through its kinds of steps. The edit step has to come first,
// since it is what opens the rollouts that the following steps name, and end_edit comes last,
// after the snapshots have been taken. The same control is spun twice, once to the end and once
// cancelled, and the cancelled spin must still be reported as a completed step.
TEST(UiSteps, EditTypeClickAndSnapshotDriveTheRollouts) {
  ScratchFolder folder;
  folder.Write("s.json", Scene(R"(
      {"kind": "edit", "node": "Land"},
      {"kind": "type", "panel": "command", "rollout": "Parameters", "control": 1090,
       "text": "42"},
      {"kind": "click", "panel": "command", "rollout": "Parameters", "control": 253},
      {"kind": "spin", "rollout": "Parameters", "control": 1089, "pixels": 3},
      {"kind": "spin", "rollout": "Parameters", "control": 1089, "pixels": 5, "cancel": true},
      {"kind": "wheel", "rollout": "Splines", "control": 1179, "delta": -120},
      {"kind": "scroll", "rollout": "Splines", "control": 1179, "part": "line_down"},
      {"kind": "scroll", "rollout": "Splines", "control": 1179, "thumb_to": 0},
      {"kind": "drag", "rollout": "Splines", "control": 1179, "from": [5, 5], "to": [5, 40]},
      {"kind": "snapshot", "rollout": "Parameters", "file": "params.png"},
      {"kind": "snapshot", "rollout": "Parameters", "control": 253, "file": "button.png"},
      {"kind": "end_edit"})"));
  const ProgramRun run = RunMinihost(folder, "run s.json --out o" + kModule);
  // Stops the test here on failure, because the checks below read pictures that only a finished
  // run can be expected to have written. The program's error text is attached to the message.
  ASSERT_EQ(run.status, 0) << run.err;
  // The count pins how many rollouts editing the terrain opens, so a change to that number in the
  // module shows up here.
  EXPECT_NE(run.out.find("edit \"Land\": 5 rollouts"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("click \"Parameters\" 253"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("spin \"Parameters\" 1089: 5 pixels, cancelled"), std::string::npos)
      << run.out;
  // Position 0 is what the step with "thumb_to" asks for.
  EXPECT_NE(run.out.find("scroll \"Splines\" 1179: position 0"), std::string::npos) << run.out;
  RgbImage picture;
  std::string error;
  ASSERT_TRUE(RgbImage::ReadPng((folder.path() / "o" / "params.png").string(), picture, error))
      << error;
  // A snapshot that names only a rollout is 162 pixels wide, while one that also names a control
  // is cut down to that control, 156 pixels for the button below. The two widths together show
  // that "control" narrows the picture.
  EXPECT_EQ(picture.width(), 162);
  ASSERT_TRUE(RgbImage::ReadPng((folder.path() / "o" / "button.png").string(), picture, error))
      << error;
  EXPECT_EQ(picture.width(), 156);
  // A second process reads the saved scene, so nothing the first run held in memory can help it
  // load.
  const ProgramRun load = RunMinihost(folder, "load o/s.scn" + kModule);
  ASSERT_EQ(load.status, 0) << load.err;
}

// The texture map's rollout in the material editor, driven by every step that reaches it.
TEST(UiSteps, TheMaterialEditorStepsEditTheShownMap) {
  ScratchFolder folder;
  // The order of the steps matters. The map is assigned to Land and opened before anything
  // addresses the material panel. A color_answer or map_answer is laid down before the click that
  // is to use it, because the dialog it answers would otherwise have no reply; null stands for
  // cancelling. Edge is switched to while Border is shown, as switch_map needs a map to be on view
  // already.
  const ProgramRun run = RunWithSteps(folder, R"(
      {"kind": "assign_map", "map": "Border", "node": "Land"},
      {"kind": "open_map", "map": "Border"},
      {"kind": "snapshot", "panel": "material", "rollout": "Parameters", "control": 259,
       "file": "before.png"},
      {"kind": "color_answer", "color": [0.2, 0.4, 0.6]},
      {"kind": "click", "panel": "material", "rollout": "Parameters", "control": 259,
       "at": [30, 10]},
      {"kind": "click", "panel": "material", "rollout": "Parameters", "control": 284},
      {"kind": "color_answer", "color": null},
      {"kind": "click", "panel": "material", "rollout": "Parameters", "control": 287},
      {"kind": "drag", "panel": "material", "rollout": "Parameters", "control": 259,
       "from": [30, 10], "to": [50, 10], "keys": []},
      {"kind": "choose", "panel": "material", "rollout": "Parameters", "control": 275,
       "item": "Exponential"},
      {"kind": "choose", "panel": "material", "rollout": "Parameters", "control": 277, "item": 3},
      {"kind": "choose", "panel": "material", "rollout": "Parameters", "control": 277,
       "open_close": true},
      {"kind": "map_answer", "map": [0, 1, 0]},
      {"kind": "click", "panel": "material", "rollout": "Parameters", "control": 289},
      {"kind": "map_answer", "map": null},
      {"kind": "click", "panel": "material", "rollout": "Parameters", "control": 293},
      {"kind": "drop_map", "panel": "material", "rollout": "Parameters", "control": 293,
       "map": [0.5, 0.5, 0.5, 1]},
      {"kind": "drop_map", "panel": "material", "rollout": "Parameters", "control": 289,
       "map": "Border"},
      {"kind": "type", "panel": "material", "rollout": "Parameters", "control": 300,
       "text": "0.45"},
      {"kind": "click", "panel": "material", "rollout": "Parameters", "control": 251},
      {"kind": "snapshot", "panel": "material", "file": "editor.png"},
      {"kind": "snapshot", "panel": "material", "rollout": "Parameters", "file": "rollout.png"},
      {"kind": "snapshot", "panel": "material", "rollout": "Parameters", "control": 259,
       "file": "ramp.png"},
      {"kind": "switch_map", "map": "Edge"},
      {"kind": "snapshot", "panel": "material", "rollout": "Parameters", "control": 259,
       "file": "edge.png"},
      {"kind": "click", "panel": "material", "rollout": "Parameters", "control": 259,
       "button": "right"},
      {"kind": "close_map"})");
  ASSERT_EQ(run.status, 0) << run.err;
  // These lines also pin how input is completed and resolved: the colour (0.2, 0.4, 0.6) is
  // reported with a fourth value of 1, and the item "Exponential" as item 1. The line for control
  // 293 includes its newline, so it matches only when nothing such as ", not taken" follows the
  // colour.
  for (const char* line :
       {"open_map \"Border\": 2 rollouts", "color_answer (0.2, 0.4, 0.6, 1)",
        "choose \"Parameters\" 275: item 1", "choose \"Parameters\" 277: opened and closed",
        "map_answer (0, 1, 0, 1)", "map_answer cancel",
        "drop_map \"Parameters\" 293: (0.5, 0.5, 0.5, 1)\n",
        // its own button: the references refuse the cycle, and the run goes on
        "drop_map \"Parameters\" 289: \"Border\", not taken\n", "switch_map \"Edge\"",
        "close_map"}) {
    // An EXPECT lets the loop go on, so one run reports all the missing lines, each with the text
    // that was looked for.
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  }
  RgbImage picture;
  std::string error;
  // Only that the pictures exist and decode is checked here, not their size or content.
  for (const char* file : {"editor.png", "rollout.png", "ramp.png"}) {
    EXPECT_TRUE(RgbImage::ReadPng((folder.path() / "o" / file).string(), picture, error)) << error;
  }
  // The edits made through the material editor must leave a scene that a separate process can
  // still open.
  const ProgramRun load = RunMinihost(folder, "load o/s.scn" + kModule);
  ASSERT_EQ(load.status, 0) << load.err;
}

// Markers the mouse inserts or deletes keep the map's sub-map table at two entries a marker, so
// the scene saved right after passes the reload check.
TEST(UiSteps, MouseEditsOfTheRampPassTheReloadCheck) {
  const char* const edits[] = {
      R"({"kind": "click", "panel": "material", "rollout": "Parameters", "control": 259,
          "at": [60, 20]})",
      R"({"kind": "click", "panel": "material", "rollout": "Parameters", "control": 259,
          "at": [153, 20], "button": "right"})",
  };
  // Each edit gets a folder of its own, so it starts from an unedited ramp and its output cannot
  // mix with that of the other edit.
  for (const char* edit : edits) {
    SCOPED_TRACE(edit);
    ScratchFolder folder;
    // The edit is placed between opening and closing the map, with the commas supplied on both
    // sides. It is turned into a std::string because two plain character pointers cannot be joined
    // with +.
    const std::string steps = R"({"kind": "assign_map", "map": "Border", "node": "Land"},
        {"kind": "open_map", "map": "Border"}, )" +
                              std::string(edit) + R"(, {"kind": "close_map"})";
    const ProgramRun run = RunWithSteps(folder, steps);
    // An EXPECT rather than an ASSERT, since an ASSERT would leave the whole test and the second
    // edit would not be tried.
    EXPECT_EQ(run.status, 0) << run.err;
    // The run prints this after it has read its own saved file back, so the text shows that the
    // check took place, which the exit status does not say by itself.
    EXPECT_NE(run.out.find("saved, loaded back and checked"), std::string::npos) << run.out;
  }
}

// Both steps are well formed and name things that exist, so they get past the check of the input
// and fail only when they are carried out, because no open_map came before them. That is why the
// status is 1 here, and not the 2 that refused input gives in the tests further down.
TEST(UiSteps, AMaterialStepWithNothingShownFailsTheRun) {
  struct Case {
    const char* name;
    const char* step;
    const char* message;
  };
  const Case cases[] = {
      {"a click",
       R"({"kind": "click", "panel": "material", "rollout": "Parameters", "control": 259})",
       "no rollout \"Parameters\" is open in the material editor"},
      {"a switch", R"({"kind": "switch_map", "map": "Edge"})", "shows no map of its class"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const ProgramRun run = RunWithSteps(folder, c.step);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// A map left shown is closed as the steps end, by a failure too (a leak fails the run under
// the sanitizers), with a map answer nobody took.
TEST(UiSteps, AMapLeftShownIsClosedWhenTheStepsEnd) {
  // The number is the expected exit status. In the first case the map answer is left over with no
  // click to use it, which is no error. In the second the click is meant for a rollout of the
  // command panel while no node is edited, so the run fails with Edge still shown.
  const std::pair<const char*, int> cases[] = {
      {R"({"kind": "open_map", "map": "Edge"}, {"kind": "map_answer", "map": [1, 0, 0]})", 0},
      {R"({"kind": "open_map", "map": "Edge"},
          {"kind": "click", "rollout": "Parameters", "control": 253})",
       1},
  };
  for (const auto& [steps, status] : cases) {
    SCOPED_TRACE(steps);
    ScratchFolder folder;
    // The steps hold no close_map on purpose; adding one would take away what this test is about.
    const ProgramRun run = RunWithSteps(folder, steps);
    EXPECT_EQ(run.status, status) << run.err;
  }
}

TEST(UiSteps, CreateClicksTheWorldPointsInTheViewportAndNamesTheNode) {
  ScratchFolder folder;
  // Neither an edit nor a pick comes before the snapshot, so its success shows that create itself
  // leaves the new terrain's rollouts open. Both points have a z of 0, as create refuses points
  // off the construction plane, and two is the smallest number it accepts.
  folder.Write("s.json", Scene(R"(
      {"kind": "create", "class": "terrain", "points": [[0, 0, 0], [5, 0, 0]], "name": "New"},
      {"kind": "snapshot", "rollout": "Parameters", "file": "p.png"})"));
  const ProgramRun run = RunMinihost(folder, "run s.json --out o" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  // The line carries the name given in the step, not one made up by the program.
  EXPECT_NE(run.out.find("create \"New\": 2 points"), std::string::npos) << run.out;
  const ProgramRun load = RunMinihost(folder, "load o/s.scn" + kModule);
  ASSERT_EQ(load.status, 0) << load.err;
  // Finding the name in the output of a second process shows that it was stored in the scene file.
  EXPECT_NE(load.out.find("\"New\""), std::string::npos) << load.out;
}

std::string FileBytes(const std::filesystem::path& path) {
  // Binary mode keeps the bytes of a PNG from being altered by newline translation. A file that
  // cannot be opened gives an empty string, so two missing files compare equal; callers should
  // first assert that the run which writes them succeeded.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// In the modifier's pick mode a right click at a world point changes nothing; a left click
// there picks the terrain under it, and the pick button shows the new name.
TEST(UiSteps, AViewportClickAtAPointPicksWithItsButton) {
  ScratchFolder folder;
  // This scene is written out in full because it needs a node with a modifier, which Scene does
  // not have. Strip lies between 30 and 34 in x and y, outside the ring that ends at 20, so the
  // point (0, 0, 0) falls on Land and not on the mesh being edited. The pick button is pressed
  // before each of the two viewport clicks, and the picture "before.png" is taken ahead of the
  // first press.
  folder.Write("s.json", R"({"nodes": [
      {"name": "Ring", "spline": {"polylines": [{"closed": true, "points":
        [[-20, -20, 0], [20, -20, 0], [20, 20, 0], [-20, 20, 0]]}]}},
      {"name": "Land", "terrain": {"iterations": 2, "splines": ["Ring"]}},
      {"name": "Strip", "drape": "Ring", "mesh": {"vertices": [[30, 30, 0], [34, 30, 0],
        [30, 34, 0]], "faces": [{"verts": [0, 1, 2]}]}}],
    "steps": [
      {"kind": "generate", "node": "Land"},
      {"kind": "edit", "node": "Strip", "modifier": 0},
      {"kind": "snapshot", "rollout": "Param", "control": 1016, "file": "before.png"},
      {"kind": "click", "rollout": "Param", "control": 1016},
      {"kind": "viewport_click", "point": [0, 0, 0], "button": "right"},
      {"kind": "snapshot", "rollout": "Param", "control": 1016, "file": "right.png"},
      {"kind": "click", "rollout": "Param", "control": 1016},
      {"kind": "viewport_click", "point": [0, 0, 0]},
      {"kind": "snapshot", "rollout": "Param", "control": 1016, "file": "left.png"},
      {"kind": "end_edit"}]})");
  const ProgramRun run = RunMinihost(folder, "run s.json --out o" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::filesystem::path out = folder.path() / "o";
  // Equal bytes mean that the right click left the button's name alone and also that the button
  // looks as it did before it was pressed. Comparing files instead of pixels relies on the same
  // picture being encoded to the same bytes.
  EXPECT_EQ(FileBytes(out / "right.png"), FileBytes(out / "before.png"));
  // The left click differs from the right one only in its button, so a changed picture can be put
  // down to the pick.
  EXPECT_NE(FileBytes(out / "left.png"), FileBytes(out / "before.png"));
}

// The rollout exists in the module, but nothing is edited, so none is open.
TEST(UiSteps, AStepOnARolloutThatIsNotOpenFailsTheRun) {
  ScratchFolder folder;
  const ProgramRun run = RunWithSteps(
      folder, R"({"kind": "click", "panel": "command", "rollout": "Parameters", "control": 253})");
  // Status 1 marks a failure while the steps run. A rollout that no loaded class has is a
  // different error, found earlier and ended with status 2.
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("no rollout \"Parameters\" is open"), std::string::npos) << run.err;
}

TEST(UiSteps, AViewportClickAtAWorldPointClicksWhereThePointLands) {
  ScratchFolder folder;
  // The third point is meant to fail, far beyond a ring that reaches only 20 from the origin. It
  // stands last so that the two clicks before it are carried out and printed first.
  const ProgramRun run = RunWithSteps(folder, R"(
      {"kind": "viewport_click", "point": [0, 0, 0]},
      {"kind": "viewport_click", "point": [20, -20, 0], "button": "right"},
      {"kind": "viewport_click", "point": [5000, 0, 0]})");
  EXPECT_EQ(run.status, 1) << run.err;
  // The view frames the ring with a margin, so its centre and corner land inside, apart.
  EXPECT_NE(run.out.find("viewport_click (0, 0, 0) at ("), std::string::npos) << run.out;
  // The text stops at the opening bracket because the pixel position depends on how the view is
  // framed, which the test does not pin.
  EXPECT_NE(run.out.find("viewport_click (20, -20, 0) at ("), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("the point (5000, 0, 0) is outside the viewport"), std::string::npos)
      << run.err;
}

// Each case is one step that is wrong by itself. The checks range from the form of the JSON to
// lookups in the loaded module, such as whether a rollout has a control and whether that kind of
// control accepts the action, yet all of them must come before any output is made.
TEST(UiSteps, BadStepsAreRefusedBeforeAnythingIsBuilt) {
  struct Case {
    const char* name;
    const char* step;
    const char* message;
  };
  // Messages are fragments, and some include the path of the faulty value, where /steps/0/control
  // is the "control" of the first step. The colours 1e39 and -1e40 are ordinary numbers for a
  // double but lie beyond the largest float, about 3.4e38. Item 5 is the first one past the end of
  // a list that runs from 0 to 4.
  const Case cases[] = {
      {"missing node", R"({"kind": "edit", "node": "Nowhere"})", "Nowhere"},
      {"snapshot with a folder", R"({"kind": "snapshot", "file": "a/b.png"})",
       "expected a file name without a folder"},
      {"snapshot with ..", R"({"kind": "snapshot", "file": "..png"})",
       "expected a file name without a folder"},
      {"another panel", R"({"kind": "snapshot", "panel": "modify", "file": "a.png"})",
       "expected \"command\""},
      {"create with one point", R"({"kind": "create", "class": "terrain", "points": [[0, 0, 0]]})",
       "expected two or more points"},
      {"create off the plane",
       R"({"kind": "create", "class": "terrain", "points": [[0, 0, 0], [1, 0, 2]]})",
       "construction plane"},
      {"scroll with neither part", R"({"kind": "scroll", "rollout": "Splines", "control": 1179})",
       "give either"},
      {"a control without its rollout", R"({"kind": "snapshot", "control": 3, "file": "a.png"})",
       "give \"rollout\" too"},
      {"missing rollout", R"({"kind": "click", "rollout": "Nowhere", "control": 253})",
       "s.json: /steps/0/rollout: no loaded class has a rollout \"Nowhere\""},
      {"missing control", R"({"kind": "click", "rollout": "Parameters", "control": 999})",
       "s.json: /steps/0/control: the rollout \"Parameters\" has no control 999"},
      {"a snapshot of a missing control",
       R"({"kind": "snapshot", "rollout": "Splines", "control": 253, "file": "a.png"})",
       "has no control 253"},
      {"text typed into a button",
       R"({"kind": "type", "rollout": "Parameters", "control": 253, "text": "4"})",
       "control 253 of the rollout \"Parameters\" (CustButton) takes no typed text"},
      {"a click on a label", R"({"kind": "click", "rollout": "Parameters", "control": 2983})",
       "(Static) takes no click"},
      {"a spin of an edit",
       R"({"kind": "spin", "rollout": "Parameters", "control": 1090, "pixels": 2})",
       "(CustEdit) is not a spinner"},
      {"a scroll of a button",
       R"({"kind": "scroll", "rollout": "Splines", "control": 1022, "part": "line_up"})",
       "has no scroll bar"},
      {"a wheel on a spinner",
       R"({"kind": "wheel", "rollout": "Parameters", "control": 1089, "delta": 120})",
       "(SpinnerControl) takes no wheel"},
      {"a modifier the node lacks", R"({"kind": "edit", "node": "Land", "modifier": 0})",
       "the node \"Land\" has 0 modifiers"},
      {"a viewport click with neither node nor point", R"({"kind": "viewport_click"})",
       "give either \"node\" or \"point\""},
      {"a viewport click with both",
       R"({"kind": "viewport_click", "node": "Land", "point": [0, 0, 0]})",
       "give either \"node\" or \"point\""},
      {"a map no texture_maps entry defines", R"({"kind": "open_map", "map": "Nowhere"})",
       "no texture map is named \"Nowhere\""},
      {"a switch to an undefined map", R"({"kind": "switch_map", "map": "Nowhere"})",
       "no texture map is named \"Nowhere\""},
      {"a dropped map of no name",
       R"({"kind": "drop_map", "panel": "material", "rollout": "Parameters", "control": 289,
           "map": "Nowhere"})",
       "no texture map is named \"Nowhere\""},
      {"a control dialog 101 lacks",
       R"({"kind": "click", "panel": "material", "rollout": "Parameters", "control": 999})",
       "has no control 999"},
      {"a rollout the material editor never shows",
       R"({"kind": "click", "panel": "material", "rollout": "Splines", "control": 1179})",
       "no loaded texture map class has a rollout \"Splines\""},
      {"a choice outside 0..4",
       R"({"kind": "choose", "panel": "material", "rollout": "Parameters", "control": 275,
           "item": 5})",
       "outside 0 to 4"},
      {"a text no combo item has",
       R"({"kind": "choose", "panel": "material", "rollout": "Parameters", "control": 275,
           "item": "Cubic"})",
       "has no item \"Cubic\""},
      {"a choice in a control that is no combo box",
       R"({"kind": "choose", "panel": "material", "rollout": "Parameters", "control": 259,
           "item": 1})",
       "is not a combo box"},
      {"a choice with neither item nor open_close",
       R"({"kind": "choose", "panel": "material", "rollout": "Parameters", "control": 275})",
       "give either \"item\" or \"open_close\""},
      {"a colour that is not finite", R"({"kind": "color_answer", "color": [1e39, 0, 0]})",
       "not finite"},
      {"a map answer's colour that is not finite",
       R"({"kind": "map_answer", "map": [0, -1e40, 0]})", "not finite"},
      {"a map answer of a number", R"({"kind": "map_answer", "map": 3})", "expected a colour"},
      {"a drop of nothing",
       R"({"kind": "drop_map", "panel": "material", "rollout": "Parameters", "control": 289,
           "map": null})",
       "expected a colour"},
      {"a drop onto a spinner",
       R"({"kind": "drop_map", "panel": "material", "rollout": "Parameters", "control": 309,
           "map": [1, 1, 1]})",
       "takes no dropped map"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const ProgramRun run = RunWithSteps(folder, c.step);
    // Status 2 stands for refused input, as against 1 for a step that fails while running. Keeping
    // the two apart is part of what is tested.
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The folder is new for each case, so an "o" in it could only come from this run. Its absence
    // shows that the refusal came before any output was written.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "o"));
  }
}

// Ring in the terrain's spline list, a square Plot and a Pad mesh beside it, and Twin on
// exactly the same square as Plot.
std::string ListScene(const std::string& steps, bool twin = false) {
  // Plot and Twin are built from this one string, so their outlines cannot drift apart; the test
  // of a node that cannot be clicked alone depends on them being identical.
  const std::string square = R"({"polylines": [{"closed": true, "points":
        [[60, 60, 0], [90, 60, 0], [90, 90, 0], [60, 90, 0]]}]})";
  // The scene brings its own edit step, so the caller's first step has index 1 and error paths
  // begin with /steps/1. A comma follows that edit, so the steps text must not be empty. Twin
  // carries its own trailing comma, which keeps the node list valid with or without it. Only Ring
  // is in Land's list at the start; Plot and Pad have to be picked.
  return R"({"nodes": [
      {"name": "Ring", "spline": {"polylines": [{"closed": true, "points":
        [[-20, -20, 0], [20, -20, 0], [20, 20, 0], [-20, 20, 0]]}]}},
      {"name": "Plot", "spline": )" +
         square + R"(},
      {"name": "Pad", "mesh": {"vertices": [[-90, 60, 0], [-60, 60, 0], [-60, 90, 0],
        [-90, 90, 0]], "faces": [[0, 1, 2], [0, 2, 3]]}},)" +
         (twin ? R"({"name": "Twin", "spline": )" + square + "}," : std::string()) +
         R"(
      {"name": "Land", "terrain": {"iterations": 2, "splines": ["Ring"]}}],
    "steps": [{"kind": "edit", "node": "Land"}, )" +
         steps + "]}";
}

TEST(UiSteps, PickFillsTheListsThroughTheViewportAndSelectPicksRowsForTheRollouts) {
  ScratchFolder folder;
  // Picks come before selects because a select needs its row to be in the list already. Picking
  // Land into "Platforms" is allowed, although the terrain does not become a row of its own list.
  // The clicks and typed values follow the select in the same rollout, so that a row is selected
  // when they arrive.
  folder.Write("s.json", ListScene(R"(
      {"kind": "pick", "rollout": "Insert", "node": ["Plot", "Plot"]},
      {"kind": "pick", "rollout": "Platforms", "node": ["Pad", "Land"]},
      {"kind": "pick", "rollout": "UVWMap", "node": "Plot"},
      {"kind": "pick", "rollout": "Splines", "node": "Plot"},
      {"kind": "select", "rollout": "Insert", "node": "Plot"},
      {"kind": "click", "rollout": "Insert", "control": 1121},
      {"kind": "type", "rollout": "Insert", "control": 1119, "text": "7"},
      {"kind": "select", "rollout": "Platforms", "node": "Pad"},
      {"kind": "type", "rollout": "Platforms", "control": 1117, "text": "30"},
      {"kind": "select", "rollout": "Splines", "node": ["Ring", "Plot"]},
      {"kind": "snapshot", "rollout": "Platforms", "control": 1179, "file": "platforms.png"},
      {"kind": "end_edit"})"));
  const ProgramRun run = RunMinihost(folder, "run s.json --out o" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  // Counts the nodes the step named, Pad and Land, and not the rows that were added.
  EXPECT_NE(run.out.find("pick \"Platforms\": 2 nodes"), std::string::npos) << run.out;
  // One row is Ring, listed from the start, and the other is Plot, picked earlier in the same run.
  EXPECT_NE(run.out.find("select \"Splines\": 2 rows"), std::string::npos) << run.out;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "o" / "platforms.png"));
  // Each select found its rows drawn; the saved lists came back the same (the reload check).
  EXPECT_NE(run.out.find("saved, loaded back and checked"), std::string::npos) << run.out;
}

TEST(UiSteps, ANodeThatCannotBeClickedAloneFailsThePick) {
  ScratchFolder folder;
  // The last argument adds Twin. As it covers exactly the same square as Plot, no point on one is
  // free of the other, and a click cannot be aimed at a single node.
  folder.Write("s.json", ListScene(R"({"kind": "pick", "rollout": "Insert",
      "node": ["Plot", "Twin"]})",
                                   true));
  const ProgramRun run = RunMinihost(folder, "run s.json --out o" + kModule);
  // Both nodes are valid choices for this list, so the input is accepted; the overlap is found
  // only once the viewport is in use, which gives status 1 and not 2.
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("cannot be clicked alone"), std::string::npos) << run.err;
}

TEST(UiSteps, PicksOfNodesTheModeDoesNotOfferAndSelectsOfUnlistedNodesAreBadInput) {
  struct Case {
    const char* name;
    const char* steps;
    const char* message;
  };
  // The input check follows the lists from step to step. A select is refused if its pick comes
  // later, and also after picking Land into "Platforms", since that pick adds no row. The path
  // /steps/1/node/1 points at the second name of an array, here Plot, while a single name is
  // reported as /steps/1/node.
  const Case cases[] = {
      {"a mesh into the splines", R"({"kind": "pick", "rollout": "Splines", "node": "Pad"})",
       "s.json: /steps/1/node: the node \"Pad\" cannot be picked into \"Splines\""},
      {"a spline as a platform",
       R"({"kind": "pick", "rollout": "Platforms", "node": ["Pad", "Plot"]})",
       "/steps/1/node/1: the node \"Plot\" cannot be picked into \"Platforms\""},
      {"a terrain as an insert", R"({"kind": "pick", "rollout": "Insert", "node": "Land"})",
       "the node \"Land\" cannot be picked into \"Insert\""},
      {"a select before the pick", R"({"kind": "select", "rollout": "Insert", "node": "Plot"},
         {"kind": "pick", "rollout": "Insert", "node": "Plot"})",
       "/steps/1/node: the node \"Plot\" is not in the list \"Insert\" at this step"},
      {"the terrain's own node", R"({"kind": "pick", "rollout": "Platforms", "node": "Land"},
         {"kind": "select", "rollout": "Platforms", "node": "Land"})",
       "the node \"Land\" is not in the list \"Platforms\""},
      {"another rollout", R"({"kind": "pick", "rollout": "Parameters", "node": "Plot"})",
       "expected \"Splines\", \"Platforms\", \"Insert\" or \"UVWMap\""},
      {"an unknown node", R"({"kind": "select", "rollout": "Splines", "node": "Nowhere"})",
       "no node is named \"Nowhere\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    folder.Write("s.json", ListScene(c.steps));
    const ProgramRun run = RunMinihost(folder, "run s.json --out o" + kModule);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Exactly one newline means one line of error text, so the first problem is reported without a
    // trail of further messages.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // As with the other refused steps, nothing may have been written, although the edit step ahead
    // of the bad one is valid.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "o"));
  }
}

}  // namespace
