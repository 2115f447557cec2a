// The real program, run as a person runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/image.h"
#include "host/renderer.h"
#include "host/viewport.h"
#include "support/program_run.h"

namespace {

// Appended to the arguments of the runs that need the module's classes; tests about a missing
// module name another one instead.
const std::string kModule = std::string(" --module ") + Quote(TERRAFOLD_MODULE_PATH);

// Returns bare file names without the folder, sorted, so that a result can be compared with a
// sorted list of expected names.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename());
  std::sort(out.begin(), out.end());
  return out;
}

// Finds a whole line, not a part of one: "v 1 1" does not match "v 1 10". The newline put in front
// lets the first line match too. A last line without a newline at its end is not found.
bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(MinihostRun, DefaultSceneIsSavedLoadedBackAndWrittenAsObj) {
  ScratchFolder folder;
  // No scene file is named, so the program takes its built-in default scene and calls the scene
  // file default.scn.
  const ProgramRun run = RunMinihost(folder, "run --out out" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto out = folder.path() / "out";
  EXPECT_NE(run.out.find("scene file: out/default.scn"), std::string::npos) << run.out;
  std::vector<std::filesystem::path> expected = {"Cairn.mtl",
                                                 "Cairn.obj",
                                                 "Hill-render.png",
                                                 "Hill.mtl",
                                                 "Hill.obj",
                                                 "Pad.mtl",
                                                 "Pad.obj",
                                                 "Plot.obj",
                                                 "Road.mtl",
                                                 "Road.obj",
                                                 "RoadLine.obj",
                                                 "default.scn",
                                                 "viewport-top.png",
                                                 "command-panel.png",
                                                 "rollout-parameters.png",
                                                 "modifier-param.png",
                                                 "material-editor.png",
                                                 "ramp.png",
                                                 "list-splines.png",
                                                 "list-platforms.png",
                                                 "list-insert.png",
                                                 "list-uvwmap.png"};
  // Six OBJ files are named in the list above and the eight contours follow, one for each of the
  // scene's 14 nodes. The nodes without an .mtl file beside their OBJ are the splines.
  for (int k = 1; k <= 8; ++k) expected.push_back("Contour" + std::to_string(k) + ".obj");
  // The list above is grouped by kind, while FilesIn returns names in sorted order, so both must
  // be sorted the same way before they are compared.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FilesIn(out), expected);  // nothing temporary left behind
  for (const auto& name : expected) {
    if (name.extension() == ".obj") {
      // The program prints paths as they were given on the command line, so the expected text is
      // relative, such as out/Cairn.obj.
      EXPECT_NE(run.out.find((out.filename() / name).string()), std::string::npos);
    }
  }

  // The cairn sits on the hilltop in world coordinates, its faces counted from one.
  const std::string cairn = ReadText(out / "Cairn.obj");
  EXPECT_TRUE(HasLine(cairn, "v -4 -4 70")) << cairn;
  EXPECT_TRUE(HasLine(cairn, "v 0 0 76")) << cairn;
  EXPECT_TRUE(HasLine(cairn, "f 1 3 2")) << cairn;
  // A closed ring of 72 points returns to its first point.
  const std::string ring = ReadText(out / "Contour8.obj");
  EXPECT_TRUE(HasLine(ring, "v 200 0 0")) << ring.substr(0, 200);
  // The line element ends by naming point 1 again behind point 72. The ring is closed by index,
  // without a repeated vertex.
  EXPECT_NE(ring.find(" 72 1\n"), std::string::npos);

  // A second process reads the file back, so nothing held in memory by the first run can help.
  const ProgramRun load = RunMinihost(folder, "load out/default.scn" + kModule);
  ASSERT_EQ(load.status, 0) << load.err;
  // The scene's 14 nodes and the terrain "Sketch" its steps create.
  EXPECT_NE(load.out.find("15 nodes"), std::string::npos) << load.out;
  EXPECT_NE(load.out.find("\"Sketch\""), std::string::npos) << load.out;
  EXPECT_NE(load.out.find("\"Cairn\" under \"Contour1\": mesh, 5 vertices, 6 faces"),
            std::string::npos)
      << load.out;
}

// Collects the lines in a set, so equal lines count once and their order is lost. That suits
// questions about which materials occur; a count taken from it is a count of different lines.
std::set<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
  std::set<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) == 0) out.insert(line);
  }
  return out;
}

// Packs each pixel into one number, red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so
// that a colour can be looked up with the same shifts.
std::set<std::uint32_t> ColoursOf(const RgbImage& image) {
  std::set<std::uint32_t> out;
  for (const Rgb& p : image.pixels())
    out.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
  return out;
}

TEST(MinihostRun, DefaultSceneGeneratesTheHillInTwoMaterialGroupsAndDrawsTheTopView) {
  ScratchFolder folder;
  const ProgramRun run = RunMinihost(folder, "run --out out" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto out = folder.path() / "out";
  int vertices = 0, faces = 0;
  const std::size_t at = run.out.find("generate \"Hill\": ");
  // Has to stop the test here, because the position is added to a pointer in the next step.
  ASSERT_NE(at, std::string::npos) << run.out;
  // sscanf returns how many numbers it stored, so 2 means that the whole wording up to the face
  // count matched.
  ASSERT_EQ(std::sscanf(run.out.c_str() + at, "generate \"Hill\": %d vertices, %d faces", &vertices,
                        &faces),
            2);
  EXPECT_GT(vertices, 0);
  EXPECT_GT(faces, 0);

  // The "Set ID" insert gives its faces material ID 2, the rest keep 1.
  const std::string hill = ReadText(out / "Hill.obj");
  // A find that gives position 0 means the file starts with this line, ahead of any face that uses
  // a material.
  EXPECT_EQ(hill.rfind("mtllib Hill.mtl\n", 0), 0u) << hill.substr(0, 100);
  EXPECT_EQ(LinesStartingWith(hill, "usemtl "), (std::set<std::string>{"usemtl 1", "usemtl 2"}));
  // The lines come from a set, so this holds only if no two vertices of the hill are printed with
  // the same coordinates.
  EXPECT_EQ(static_cast<int>(LinesStartingWith(hill, "v ").size()), vertices);
  const std::string mtl = ReadText(out / "Hill.mtl");
  EXPECT_EQ(LinesStartingWith(mtl, "newmtl "), (std::set<std::string>{"newmtl 1", "newmtl 2"}));
  // Two entries in the set mean two different diffuse colours, so the material groups can be told
  // apart.
  EXPECT_EQ(LinesStartingWith(mtl, "Kd ").size(), 2u) << mtl;

  RgbImage picture;
  std::string error;
  ASSERT_TRUE(RgbImage::ReadPng((out / "viewport-top.png").string(), picture, error)) << error;
  EXPECT_EQ(picture.width(), 800);
  EXPECT_EQ(picture.height(), 800);
  // The background, the selection colour and the contours' colours at least. "Update" leaves
  // the hill selected, so it shows in the selection colour, not in its wire colour.
  EXPECT_GT(ColoursOf(picture).size(), 3u);
  // The colour is packed in the same way as in ColoursOf: red 60, green 185, blue 60.
  EXPECT_TRUE(ColoursOf(picture).count(60u << 16 | 185u << 8 | 60u))
      << "no pixel in the first contour's wire colour";
  EXPECT_FALSE(ColoursOf(picture).count(230u << 16 | 200u << 8 | 90u))
      << "the hill is drawn unselected";
}

TEST(MinihostRun, ViewportFieldSetsThePictureFileAndSize) {
  ScratchFolder folder;
  folder.Write(
      "small.json",
      R"({"nodes": [{"name": "a", "spline": {"polylines": [{"points": [[0, 0, 0], [5, 3, 0]]}]}}],
                                  "viewport": {"file": "plan.png", "width": 64, "height": 32}})");
  const ProgramRun run = RunMinihost(folder, "run small.json --out o" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  // The given name replaces the default one; the picture is not written under both.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "o" / "viewport-top.png"));
  RgbImage picture;
  std::string error;
  ASSERT_TRUE(RgbImage::ReadPng((folder.path() / "o" / "plan.png").string(), picture, error))
      << error;
  EXPECT_EQ(picture.width(), 64);
  EXPECT_EQ(picture.height(), 32);
  // More than one colour means that something was drawn on the background.
  EXPECT_GT(ColoursOf(picture).size(), 1u);
}

// Unnamed terrain nodes take the object's start name and the first number no node has.
TEST(MinihostRun, NamesUnnamedTerrainNodesUniquely) {
  ScratchFolder folder;
  // The name Ridgeweave_2 is held by a spline that stands between the two unnamed terrains. The
  // first terrain gets number 1; the second finds 1 and 2 taken and gets 3. All three names have
  // to be found in the saved scene.
  folder.Write("unnamed.json", R"({"nodes": [
      {"terrain": {}},
      {"name": "Ridgeweave_2", "spline": {"polylines": [{"points": [[0, 0, 0], [1, 0, 0]]}]}},
      {"terrain": {"iterations": 3}}]})");
  const ProgramRun run = RunMinihost(folder, "run unnamed.json --out o" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  const ProgramRun load = RunMinihost(folder, "load o/unnamed.scn" + kModule);
  ASSERT_EQ(load.status, 0) << load.err;
  EXPECT_NE(load.out.find("\"Ridgeweave_1\""), std::string::npos) << load.out;
  EXPECT_NE(load.out.find("\"Ridgeweave_2\": shape"), std::string::npos) << load.out;
  EXPECT_NE(load.out.find("\"Ridgeweave_3\""), std::string::npos) << load.out;
}

TEST(MinihostRun, RefusesATerrainWhenNoLoadedModuleOffersItsClass) {
  ScratchFolder folder;
  folder.Write("t.json", R"({"nodes": [{"name": "t", "terrain": {}}]})");
  // A module that cannot be opened only gives a warning in run. The status 2 comes from the scene,
  // whose terrain then has no class to be made from.
  const ProgramRun run = RunMinihost(folder, "run t.json --out o --module nowhere.dlm");
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(
      run.err.find(
          "minihost: t.json: /nodes/0/terrain: no loaded module offers the terrain object class "
          "(0x14EC440D, 0x700C139B)"),
      std::string::npos)
      << run.err;
  // The refusal comes before any output, so not even the folder is created.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "o"));
}

TEST(MinihostRun, RefusesATextureMapWhenNoLoadedModuleOffersItsClass) {
  ScratchFolder folder;
  folder.Write("m.json",
               R"({"nodes": [], "texture_maps": [{"name": "B", "settings": {"Distance": 3}}]})");
  // The scene has no nodes, so the texture map alone must cause the refusal. The class ID in the
  // message is the one that the classes command lists for the texture map.
  const ProgramRun run = RunMinihost(folder, "run m.json --out o --module nowhere.dlm");
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find(
                "minihost: m.json: /texture_maps/0: no loaded module offers the texture map class "
                "(0x51DC051A, 0x866D966F)"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "o"));
}

TEST(MinihostRun, WritesATransformedChildInWorldCoordinatesUnderItsSceneName) {
  ScratchFolder folder;
  // The child stands before its parent in the file, so a parent may be named before it is
  // described. The first three rows of the transform are the axes and the fourth is the
  // translation.
  folder.Write("turned.json", R"({"nodes": [
      {"name": "child node", "parent": "Base",
       "transform": [[0, 1, 0], [-1, 0, 0], [0, 0, 1], [10, 20, 30]],
       "mesh": {"vertices": [[1, 0, 0], [0, 2, 0], [0, 0, 3]], "faces": [[0, 1, 2]]}},
      {"name": "Base", "spline": {"polylines": [{"points": [[0, 0, 0], [1, 0, 0]]}]}}]})");
  const ProgramRun run = RunMinihost(folder, "run turned.json --out o" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  // The space in the node's name becomes an underscore in the file names, while the object line in
  // the OBJ keeps the name as it was given. The list is written in sorted order, where capitals
  // come before small letters.
  EXPECT_EQ(FilesIn(folder.path() / "o"),
            (std::vector<std::filesystem::path>{"Base.obj", "child_node.mtl", "child_node.obj",
                                                "turned.scn", "viewport-top.png"}));
  const std::string child = ReadText(folder.path() / "o" / "child_node.obj");
  // (1,0,0) turns to (0,1,0), (0,2,0) to (-2,0,0); then the translation.
  EXPECT_TRUE(HasLine(child, "o child node")) << child;
  EXPECT_TRUE(HasLine(child, "v 10 21 30")) << child;
  EXPECT_TRUE(HasLine(child, "v 8 20 30")) << child;
  // The third vertex (0, 0, 3) lies on the unturned axis, so only the translation moves it: 30 + 3
  // = 33.
  EXPECT_TRUE(HasLine(child, "v 10 20 33")) << child;
  // An open spline of two points becomes one line element that does not return to its start.
  EXPECT_TRUE(HasLine(ReadText(folder.path() / "o" / "Base.obj"), "l 1 2"));
}

// Zones with global values, mapped again by "Update"; the channel asked for goes into the OBJ.
TEST(MinihostRun, UpdateStepMapsTheZonesAndTheChosenChannelIsWrittenAsTextureCoordinates) {
  ScratchFolder folder;
  folder.Write("zones.json", R"({"nodes": [
      {"name": "ring", "spline": {"polylines": [{"points": [[-20, -20, 0], [20, -20, 0], [20, 20, 8], [-20, 20, 8]], "closed": true}]}},
      {"name": "lane", "spline": {"polylines": [{"points": [[-15, 0, 0], [15, 0, 0]]}]}},
      {"name": "t", "terrain": {"iterations": 5, "splines": ["ring"], "uvw_channel": 3, "uvw_width": 4, "uvw_angle": 30,
                                "uvw_zones": [{"node": "lane", "channel": 5, "width": 6, "outline": 8, "angle": 90}]}}],
      "steps": [{"kind": "generate", "node": "t"}, {"kind": "update", "node": "t"}],
      "obj_uv_channel": 3})");
  // The scene asks for channel 3 and the command line for channel 5, the zone's own. The command
  // line must win.
  const ProgramRun run = RunMinihost(folder, "run zones.json --out o --uv-channel 5" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("update \"t\": "), std::string::npos) << run.out;
  const std::string zoned = ReadText(folder.path() / "o" / "t.obj");
  EXPECT_FALSE(LinesStartingWith(zoned, "vt ").empty());
  // A face corner written as vertex/texture has a slash behind its first index; without texture
  // coordinates it would be a bare number.
  EXPECT_NE(zoned.find("\nf 1/"), std::string::npos) << zoned.substr(0, 300);
  // The scene's own channel, the global mapping's, when the command line names none.
  const ProgramRun global = RunMinihost(folder, "run zones.json --out g" + kModule);
  ASSERT_EQ(global.status, 0) << global.err;
  const std::string planar = ReadText(folder.path() / "g" / "t.obj");
  EXPECT_FALSE(LinesStartingWith(planar, "vt ").empty());
  // The zone is mapped with another width and angle than the whole terrain, so equal coordinates
  // would mean that both runs wrote the same channel.
  EXPECT_NE(LinesStartingWith(planar, "vt "), LinesStartingWith(zoned, "vt "));
  // A channel the mesh does not have: written as before, without texture coordinates.
  const ProgramRun none = RunMinihost(folder, "run zones.json --out n --uv-channel 42" + kModule);
  ASSERT_EQ(none.status, 0) << none.err;
  const std::string plain = ReadText(folder.path() / "n" / "t.obj");
  EXPECT_TRUE(LinesStartingWith(plain, "vt ").empty());
  // No slash anywhere means that the faces, too, are written without texture indices.
  EXPECT_EQ(plain.find('/'), std::string::npos);
}

// The picture is drawn from the scene as built, where a selected terrain's zones have their
// outlines: they show in interface colour 25 around the zone's spline and nowhere else.
TEST(MinihostRun, TopViewOfASelectedTerrainShowsItsZoneOutlinesInInterfaceColour25) {
  ScratchFolder folder;
  // Numbers for the checks below: the picture shows 20 + 20 + 2 + 2 = 44 units on 220 pixels,
  // which is 5 pixels a unit. The lane runs from x = -15 to 15, so from column (-15 + 22) * 5 = 35
  // to column (15 + 22) * 5 = 185.
  folder.Write("zone.json", R"({"nodes": [
      {"name": "ring", "spline": {"polylines": [{"points": [[-20, -20, 0], [20, -20, 0], [20, 20, 8], [-20, 20, 8]], "closed": true}]}},
      {"name": "lane", "spline": {"polylines": [{"points": [[-15, 0, 0], [15, 0, 0]]}]}},
      {"name": "t", "selected": true, "terrain": {"iterations": 5, "splines": ["ring"],
                                "uvw_zones": [{"node": "lane", "width": 6, "outline": 8}]}}],
      "steps": [{"kind": "generate", "node": "t"}], "viewport": {"width": 220, "height": 220}})");
  const ProgramRun run = RunMinihost(folder, "run zone.json --out o" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  RgbImage picture;
  std::string error;
  ASSERT_TRUE(
      RgbImage::ReadPng((folder.path() / "o" / "viewport-top.png").string(), picture, error))
      << error;
  // The box of all nodes is -20 to 20 with a margin of 2 on each side: 5 pixels a unit, the
  // lane along row 110 through the middle column.
  const Point3 c25 = GetUIColor(25);
  // Adding 0.5 before the cast rounds to the nearest byte, since the cast alone would cut the
  // fraction off.
  const Rgb outline{static_cast<BYTE>(c25.x * 255.0f + 0.5f),
                    static_cast<BYTE>(c25.y * 255.0f + 0.5f),
                    static_cast<BYTE>(c25.z * 255.0f + 0.5f)};
  // The start values lie outside the picture on the opposite sides, so the first matching pixel
  // sets both left and right.
  int count = 0, left = picture.width(), right = -1;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Rgb p = picture.at(x, y);
      // Green may be off by one to allow for a different rounding of that channel; red and blue
      // must match exactly.
      if (p.r != outline.r || std::abs(p.g - outline.g) > 1 || p.b != outline.b) continue;
      ++count;
      left = std::min(left, x);
      right = std::max(right, x);
      // 45 pixels are 9 units, one more than the zone's outline value of 8, measured from the
      // lane's row.
      EXPECT_LE(std::abs(y - 110), 45) << "outline pixel far from the zone at " << x << ", " << y;
    }
  }
  EXPECT_GT(count, 40);
  // Outline pixels are needed on both sides of the middle column, so an outline around only one
  // end of the lane would not pass.
  EXPECT_LT(left, 110);
  EXPECT_GT(right, 110);
}

// A map defined once, given to two nodes with markers and sub-maps, rendered and reloaded.
constexpr const char* kMapScene = R"({"nodes": [
    {"name": "plate", "mesh": {"vertices": [[0, 0, 0], [10, 0, 0], [10, 10, 0], [0, 10, 0]],
       "faces": [{"verts": [0, 1, 2], "mat_id": 1, "smoothing": 1, "edge_vis": [true, true, false]},
                 {"verts": [0, 2, 3], "mat_id": 3, "smoothing": 6, "edge_vis": [false, true, true],
                  "edge_sel": [true, false, true]}]}},
    {"name": "tile", "transform": [[1, 0, 0], [0, 1, 0], [0, 0, 1], [12, 0, 0]],
     "mesh": {"vertices": [[0, 0, 0], [10, 0, 0], [10, 10, 0], [0, 10, 0]], "faces": [[0, 1, 2], [0, 2, 3]]}}],
  "texture_maps": [{"name": "Border", "settings": {"Distance": 2, "open edges": true, "matid": true, "c_mult": 3},
    "markers": [{"pos": 1, "color": [0, 0, 1], "base_map": [0, 1, 0]},
                {"pos": 0, "color": [1, 0, 0], "out_curve": "Exponential"},
                {"pos": 0.5, "color": [1, 1, 0], "in_curve": "Gamma", "transparency_map": [0.2, 0.2, 0.2, 1]},
                {"pos": 0.3, "color": [1, 1, 1], "out_curve": 7, "transparency_map_on": false}],
    "active_marker": 2}],
  "steps": [{"kind": "assign_map", "map": "Border", "node": ["plate", "tile"]}, RENDERS]})";

// Puts the render steps in place of the mark RENDERS, which is 7 characters long. The text must
// not be empty, because a comma stands in front of the mark.
std::string MapScene(const std::string& renders) {
  std::string s = kMapScene;
  return s.replace(s.find("RENDERS"), 7, renders);
}

// True only if both files can be read and their images are equal, so a missing file counts as not
// the same.
bool SamePicture(const std::filesystem::path& a, const std::filesystem::path& b) {
  RenderImage x, y;
  std::string error;
  return RenderImage::ReadPng(a.string(), x, error) && RenderImage::ReadPng(b.string(), y, error) &&
         x == y;
}

TEST(MinihostRun, AssignedMapIsRenderedTheSameOnAnyThreadCountAndComesBackFromTheSceneFile) {
  ScratchFolder folder;
  folder.Write(
      "map.json",
      MapScene(
          R"({"kind": "render", "node": ["plate", "tile"], "width": 120, "height": 60, "threads": 1, "file": "one.png"},
      {"kind": "render", "node": ["plate", "tile"], "width": 120, "height": 60, "threads": 8, "file": "eight.png"},
      {"kind": "render", "node": "plate", "width": 40, "height": 30, "bump": true, "time": [0, 160], "file": "bump.png"})"));
  const ProgramRun run = RunMinihost(folder, "run map.json --out o" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  // One step that names two nodes is reported as a single line with the number of nodes.
  EXPECT_NE(run.out.find("assign_map \"Border\": 2 nodes\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("render \"o/eight.png\": 120 x 60, 8 threads, time 0\n"),
            std::string::npos)
      << run.out;
  const auto out = folder.path() / "o";
  RenderImage one;
  std::string error;
  ASSERT_TRUE(RenderImage::ReadPng((out / "one.png").string(), one, error)) << error;
  EXPECT_EQ(one.width(), 120);
  EXPECT_EQ(one.height(), 60);
  std::set<std::uint32_t> colours;
  for (const AColor& p : one.pixels()) {
    // All four channels go into the number, so two pixels that differ only in alpha count as two
    // colours.
    colours.insert(RenderImage::ToByte(p.r) << 24 | RenderImage::ToByte(p.g) << 16 |
                   RenderImage::ToByte(p.b) << 8 | RenderImage::ToByte(p.a));
  }
  EXPECT_GT(colours.size(), 3u);
  // Splitting the work among eight threads must not change one pixel against the run with a single
  // thread.
  EXPECT_TRUE(SamePicture(out / "one.png", out / "eight.png"));
  RenderImage bump;
  // With a list of times each picture gets its time in the name, so bump.png becomes bump-0.png
  // and bump-160.png. The renders without a time keep their names.
  ASSERT_TRUE(RenderImage::ReadPng((out / "bump-160.png").string(), bump, error)) << error;
  EXPECT_EQ(bump.width(), 40);
  EXPECT_EQ(bump.height(), 30);
  EXPECT_FALSE(SamePicture(out / "bump-0.png", out / "one.png"));
  // The reload check passed with the map's settings, markers, sub-maps and both assignments.
  EXPECT_NE(run.out.find("2 nodes built, saved, loaded back and checked"), std::string::npos)
      << run.out;
  // Besides the check inside the run, a separate process must be able to load the file, with the
  // map class offered by the module.
  const ProgramRun load = RunMinihost(folder, "load o/map.scn" + kModule);
  ASSERT_EQ(load.status, 0) << load.err;
}

// One faulty scene and what must be said about it. The fields are plain pointers, so the texts
// they point to must live until the tests have run.
struct BadScene {
  const char* what;
  const char* text;  // none: the file is missing
  const char* place;
  const char* reason;
};

constexpr const char* kTri =
    R"("mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]]})";

// Puts the mesh field between two pieces of text. The piece in front must end where a field may
// begin, with its comma, and the piece behind must close the node and all that is still open.
std::string WithTri(const std::string& before, const std::string& after = "") {
  return before + kTri + after;
}

// GoogleTest finds this function through the type's namespace and prints the label for a case;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const BadScene& c, std::ostream* os) {
  *os << c.what;
}

// Needs no state of its own, because each test makes its own scratch folder.
class MinihostBadScene : public testing::TestWithParam<BadScene> {};

TEST_P(MinihostBadScene, GivesOneMessageWithPlaceAndReasonStatusTwoAndWritesNothing) {
  const BadScene& c = GetParam();
  ScratchFolder folder;
  // Without a text the file is not written, which gives the case of a missing scene file.
  if (c.text != nullptr) folder.Write("bad.json", c.text);
  const ProgramRun run = RunMinihost(folder, "run bad.json --out out" + kModule);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(run.err.rfind("minihost: bad.json: ", 0), 0u) << run.err;
  // The colons on both sides tie the match to the whole place: /nodes/1 does not match inside
  // /nodes/1/name.
  EXPECT_NE(run.err.find(std::string(": ") + c.place + ": "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  // Exactly one newline means one message of one line, so the first fault ends the reading and
  // nothing else is reported.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "out"));
}

// These strings stand at namespace scope because the table further down keeps only their c_str()
// pointers. Strings made inside the table would be gone before the tests run. Their definitions
// also stand ahead of the table, so they are initialised first.
const std::string kUnknownField =
    WithTri(R"({"nodes": [{"name": "a", "colour": [1, 2, 3], )", "}]}");
const std::string kWrongType = WithTri(R"({"nodes": [{"name": "a", "selected": "yes", )", "}]}");
// The mesh has vertices 0 to 2, so index 3 is one too high. It stands at corner 2 of face 1, which
// gives the place /nodes/0/mesh/faces/1/2.
const std::string kFaceOutOfRange =
    R"({"nodes": [{"name": "a", "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]],
                                          "faces": [[0, 1, 2], [0, 1, 3]]}}]})";
// 1e39 is a normal number in double precision but above the single precision maximum of about
// 3.4e38, so it would turn into infinity when stored as a float.
const std::string kNonFinite =
    R"({"nodes": [{"name": "a", "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [1e39, 1, 0]], "faces": []}}]})";
// The second node is blamed, and the message points back to the first one that has the name.
const std::string kDuplicateName =
    WithTri(R"({"nodes": [{"name": "a", )", "}, ") + WithTri(R"({"name": "a", )", "}]}");
const std::string kUnknownParent =
    WithTri(R"({"nodes": [{"name": "a", "parent": "Nowhere", )", "}]}");
// A finds its parent B, but B names a C that does not exist. The error belongs to B, at
// /nodes/1/parent, not to the node where the chain starts.
const std::string kParentChainToNobody =
    WithTri(R"({"nodes": [{"name": "A", "parent": "B", )", "}, ") +
    WithTri(R"({"name": "B", "parent": "C", )", "}]}");
const std::string kNoObject = R"({"nodes": [{"name": "a"}]})";
// The spline comes first in the text, so the mesh is the second object and gets the blame.
const std::string kTwoObjects =
    WithTri(R"({"nodes": [{"name": "a", "spline": {"polylines": []}, )", "}]}");
// Three rows give the axes only; the translation row is missing and is not filled in.
const std::string kShortTransform =
    WithTri(R"({"nodes": [{"name": "a", "transform": [[1, 0, 0], [0, 1, 0], [0, 0, 1]], )", "}]}");
const std::string kWireColour =
    WithTri(R"({"nodes": [{"name": "a", "wire_color": [0, 0, 256], )", "}]}");
const std::string kShortPoint =
    R"({"nodes": [{"name": "a", "spline": {"polylines": [{"points": [[0, 0, 0], [1, 1]]}]}}]})";

// A terrain node "t" with the given terrain fields beside a spline node "s"; more after it.
std::string WithTerrain(const std::string& fields, const std::string& after = "]}") {
  // The text in after follows directly behind the terrain node, still inside the nodes array. Its
  // default closes the array and the scene; a caller that passes its own text must close both
  // itself. The terrain is the second node, which is why the places in the table begin with
  // /nodes/1/terrain.
  return R"({"nodes": [{"name": "s", "spline": {"polylines": [{"points": [[0, 0, 0], [1, 0, 0]]}]}},
                       {"name": "t", "terrain": {)" +
         fields + "}}" + after;
}

// Names the same spline n times, as a JSON list. Repeating one node is enough to reach a length,
// and a list of 201 is one past the limit of 200.
std::string SplineList(int n) {
  std::string list;
  for (int i = 0; i < n; ++i) list += std::string(i == 0 ? "" : ", ") + "\"s\"";
  return "[" + list + "]";
}

const std::string kUnknownSpline = WithTerrain(R"("splines": ["s", "Ghost"])");
const std::string kUnknownInsert = WithTerrain(R"("inserts": [{"node": "s"}, {"node": "Ghost"}])");
const std::string kInsertType = WithTerrain(R"("inserts": [{"node": "s", "type": "Moat"}])");
// Like most range cases here, the value lies just outside the limit: 17 where 16 is the highest.
const std::string kIterationsHigh = WithTerrain(R"("iterations": 17)");
const std::string kSplineIdLow = WithTerrain(R"("spline_id": 0)");
const std::string kInsertIdHigh = WithTerrain(R"("inserts": [{"node": "s", "id": 257}])");
const std::string kTooManySplines = WithTerrain("\"splines\": " + SplineList(201));
// The text begins with the bracket that closes the nodes array, so the steps land at the top level
// of the scene. The node "s" exists but is a spline, which sets this case apart from the next one,
// where no node has the name.
const std::string kGenerateSpline =
    WithTerrain("", R"(], "steps": [{"kind": "generate", "node": "s"}]})");
const std::string kGenerateNobody =
    WithTerrain("", R"(], "steps": [{"kind": "generate", "node": "u"}]})");
// 8193 is one past the widest picture, and the next case takes 0, one below the lowest height.
const std::string kViewportWide = WithTerrain("", R"(], "viewport": {"width": 8193}})");
const std::string kViewportFlat = WithTerrain("", R"(], "viewport": {"height": 0}})");
const std::string kViewportFolder = WithTerrain("", R"(], "viewport": {"file": "pics/top.png"}})");
// A mesh node "m" beside "s" and "t", with the given node fields.
std::string WithMesh(const std::string& fields, const std::string& terrain = "") {
  // Adds the mesh as the third node, so its own faults are reported at /nodes/2 while those of the
  // terrain stay at /nodes/1. The comma behind fields is added only when there are fields, since
  // an empty text followed by a comma would be malformed JSON.
  return WithTerrain(terrain,
                     R"(, {"name": "m", )" + fields + (fields.empty() ? "" : ", ") + kTri + "}]}");
}

// Repeats the mesh node "m", because a platform has to be a mesh; the list of splines cannot be
// used for this.
std::string PlatformList(int n) {
  std::string list;
  for (int i = 0; i < n; ++i) list += std::string(i == 0 ? "" : ", ") + R"({"node": "m"})";
  return "[" + list + "]";
}

const std::string kUnknownPlatform =
    WithMesh("", R"("platforms": [{"node": "m"}, {"node": "Ghost"}])");
const std::string kSplinePlatform = WithMesh("", R"("platforms": [{"node": "s"}])");
// The slope range is 5 to 85 and fractions are allowed, so 85.5 must be refused and not rounded
// down into the range.
const std::string kSlopeUpHigh = WithMesh("", R"("platforms": [{"node": "m", "slope_up": 85.5}])");
const std::string kSlopeDownLow = WithMesh("", R"("platforms": [{"node": "m", "slope_down": 4}])");
const std::string kPlatformIdLow =
    WithMesh("", R"("platforms": [{"node": "m", "platform_id": 0}])");
const std::string kSlopeUpIdHigh =
    WithMesh("", R"("platforms": [{"node": "m", "slope_up_id": 257}])");
const std::string kSlopeDownIdHigh =
    WithMesh("", R"("platforms": [{"node": "m", "slope_down_id": 300}])");
const std::string kTooManyPlatforms = WithMesh("", "\"platforms\": " + PlatformList(201));
// The drape belongs to the mesh node and not to the terrain, so it goes through the first
// argument.
const std::string kUnknownDrape = WithMesh(R"("drape": "Ghost")");
const std::string kDrapeItself = WithMesh(R"("drape": "m")");
// The spline also picks itself here, yet the expected reason is that only a mesh node can carry
// the modifier. The kind of node is therefore judged before the pick.
const std::string kDrapeOnSpline =
    R"({"nodes": [{"name": "s", "drape": "s", "spline": {"polylines": []}}]})";
// The terrain lists the draped node while the drape picks the terrain: a cycle the host refuses.
const std::string kDrapeCycle = WithMesh(R"("drape": "t")", R"("splines": ["m"])");
const std::string kUnknownZone = WithTerrain(R"("uvw_zones": [{"node": "s"}, {"node": "Ghost"}])");
// The reverse of the platform case: a zone must be a spline, so the mesh node is refused.
const std::string kMeshZone = WithMesh("", R"("uvw_zones": [{"node": "m"}])");
const std::string kZoneChannelLow = WithTerrain(R"("uvw_zones": [{"node": "s", "channel": 0}])");
const std::string kZoneChannelHigh = WithTerrain(R"("uvw_zones": [{"node": "s", "channel": 100}])");
// A zone's width may be 0, so only a negative one is out of range. The width of the global mapping
// starts at 0.0001, and for it 0 is already refused.
const std::string kZoneWidthLow = WithTerrain(R"("uvw_zones": [{"node": "s", "width": -0.5}])");
const std::string kZoneOutlineHigh = WithTerrain(R"("uvw_zones": [{"node": "s", "outline": 2e7}])");
const std::string kZoneAngleHigh = WithTerrain(R"("uvw_zones": [{"node": "s", "angle": 360.5}])");
const std::string kGlobalChannelHigh = WithTerrain(R"("uvw_channel": 100)");
const std::string kGlobalWidthLow = WithTerrain(R"("uvw_width": 0)");
const std::string kGlobalAngleLow = WithTerrain(R"("uvw_angle": -1)");
// The number n is the length of the list; each entry names the spline "s" and leaves the zone's
// other fields out.
std::string ZoneList(int n) {
  std::string list;
  for (int i = 0; i < n; ++i) list += std::string(i == 0 ? "" : ", ") + R"({"node": "s"})";
  return "[" + list + "]";
}
const std::string kTooManyZones = WithTerrain("\"uvw_zones\": " + ZoneList(201));
const std::string kUpdateSpline =
    WithTerrain("", R"(], "steps": [{"kind": "update", "node": "s"}]})");
// This field takes 0 to 99, while the terrain's own channel fields start at 1.
const std::string kObjUvChannelHigh = WithTerrain("", R"(], "obj_uv_channel": 100})");
// Only a terrain may leave its name out, as it can take one from its class, so a mesh without a
// name is missing a field.
const std::string kNamelessMesh = std::string(R"({"nodes": [{)") + kTri + "}]}";

// A mesh node "m" and a texture map "B" with the given map fields; steps after it.
std::string WithMap(const std::string& fields, const std::string& steps = "") {
  // The comma behind the map's name is added only when fields follow it. Without steps the array
  // stays empty, so a fault in the map is the only thing wrong with the scene.
  return std::string(R"({"nodes": [{"name": "m", )") + kTri +
         R"(}], "texture_maps": [{"name": "B")" + (fields.empty() ? "" : ", ") + fields +
         R"(}], "steps": [)" + steps + "]}";
}

// Put in front of a render step so that the node already has its map. The render is then /steps/1,
// and its own fault is the first one met.
const std::string kAssignB = R"({"kind": "assign_map", "map": "B", "node": "m"})";
// Distance is a known parameter and Width is not, so the place must name the second setting.
const std::string kMapUnknownParameter = WithMap(R"("settings": {"Distance": 1, "Width": 1})");
const std::string kMapParameterType = WithMap(R"("settings": {"open edges": 1})");
const std::string kMapAngleHigh = WithMap(R"("settings": {"Angle": 400})");
const std::string kMapCMultLow = WithMap(R"("settings": {"c_mult": 0})");
// The fraction is an error of type and not of range: 1.5 is not rounded to a material ID.
const std::string kMapIntegerAsNumber = WithMap(R"("settings": {"MatId1": 1.5})");
const std::string kMarkerOutside = WithMap(R"("markers": [{"pos": 1.5, "color": [1, 0, 0]}])");
// The two positions differ by 0.00005, half of the smallest distance of 0.0001, and the later
// marker is the one blamed.
const std::string kMarkersClose = WithMap(
    R"("markers": [{"pos": 0.5, "color": [1, 0, 0]}, {"pos": 0.50005, "color": [0, 1, 0]}])");
// An empty list is not the same as leaving the field out, which other scenes here do without an
// error.
const std::string kNoMarkers = WithMap(R"("markers": [])");
const std::string kUnknownCurve =
    WithMap(R"("markers": [{"pos": 0, "color": [1, 0, 0], "in_curve": "Steep"}])");
// Markers are counted from 0, so with a single marker the only valid index is 0.
const std::string kActiveMarkerMissing =
    WithMap(R"("markers": [{"pos": 0, "color": [1, 0, 0]}], "active_marker": 1)");
const std::string kMarkerColourShort = WithMap(R"("markers": [{"pos": 0, "color": [1, 0]}])");
const std::string kUnknownMap =
    WithMap("", R"({"kind": "assign_map", "map": "Ghost", "node": "m"})");
const std::string kMapOnUnknownNode =
    WithMap("", R"({"kind": "assign_map", "map": "B", "node": ["m", "Ghost"]})");
const std::string kDuplicateMapName =
    std::string(R"({"nodes": [], "texture_maps": [{"name": "B"}, {"name": "B"}]})");
const std::string kRenderUnknownNode =
    WithMap("", kAssignB + R"(, {"kind": "render", "node": ["m", "Ghost"]})");
// The map is assigned, but one step after the render. Steps are checked in their order, so at step
// 0 the node still has no map.
const std::string kRenderWithoutMap =
    WithMap("", R"({"kind": "render", "node": "m"}, )" + kAssignB);
const std::string kRenderWide =
    WithMap("", kAssignB + R"(, {"kind": "render", "node": "m", "width": 8193})");
const std::string kRenderFlat =
    WithMap("", kAssignB + R"(, {"kind": "render", "node": "m", "height": 0})");
// 257 is one past the highest thread count, and the next case takes 0, one below the lowest.
const std::string kRenderThreads =
    WithMap("", kAssignB + R"(, {"kind": "render", "node": "m", "threads": 257})");
const std::string kRenderNoThreads =
    WithMap("", kAssignB + R"(, {"kind": "render", "node": "m", "threads": 0})");
const std::string kRenderTimeType =
    WithMap("", kAssignB + R"(, {"kind": "render", "node": "m", "time": [0, "now"]})");
// Each time would become part of a file name, so a repeated time would write one picture twice.
// The place is entry 2, where 0 appears again.
const std::string kRenderTimeTwice =
    WithMap("", kAssignB + R"(, {"kind": "render", "node": "m", "time": [0, 80, 0]})");
const std::string kRenderBumpType =
    WithMap("", kAssignB + R"(, {"kind": "render", "node": "m", "bump": 1})");
const std::string kRenderFolder =
    WithMap("", kAssignB + R"(, {"kind": "render", "node": "m", "file": "a/b.png"})");
// Here the faces are objects with fields instead of plain index lists. Material IDs count from 1
// in the description, so 0 is below the range.
const std::string kFaceMatIdZero =
    R"({"nodes": [{"name": "a", "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [{"verts": [0, 1, 2], "mat_id": 0}]}}]})";
const std::string kFaceSmoothingNegative =
    R"({"nodes": [{"name": "a", "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [{"verts": [0, 1, 2], "smoothing": -1}]}}]})";
const std::string kFaceEdgeVisShort =
    R"({"nodes": [{"name": "a", "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [{"verts": [0, 1, 2], "edge_vis": [true, false]}]}}]})";
// The numbers 1 and 0 are not taken for true and false, and the first entry is the one reported.
const std::string kFaceEdgeSelType =
    R"({"nodes": [{"name": "a", "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [{"verts": [0, 1, 2], "edge_sel": [1, 0, 0]}]}}]})";
// The same index fault as in kFaceOutOfRange, but in the object form, where the place goes through
// the verts field: faces/0/verts/2.
const std::string kFaceObjectIndex =
    R"({"nodes": [{"name": "a", "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [{"verts": [0, 1, 3]}]}}]})";
const std::string kPolygonType =
    R"({"nodes": [{"name": "a", "mesh": {"polygon": "yes", "vertices": [], "faces": []}}]})";

INSTANTIATE_TEST_SUITE_P(
    Table, MinihostBadScene,
    testing::Values(
        BadScene{"MissingFile", nullptr, "bad.json", "cannot be opened: No such file or directory"},
        BadScene{"MalformedJson", "{\"nodes\": [\n  {\"name\": \"a\",,\n", "line 2, column 16",
                 "malformed JSON"},
        BadScene{"TopLevelNotAnObject", "[]", "top level", "expected an object, found an array"},
        BadScene{"NoNodes", "{}", "top level", "missing field \"nodes\""},
        BadScene{"UnknownField", kUnknownField.c_str(), "/nodes/0/colour",
                 "unknown field \"colour\""},
        BadScene{"WrongType", kWrongType.c_str(), "/nodes/0/selected",
                 "expected true or false, found a string"},
        BadScene{"FaceIndexOutOfRange", kFaceOutOfRange.c_str(), "/nodes/0/mesh/faces/1/2",
                 "vertex index 3 is out of range: the mesh has 3 vertices"},
        BadScene{"NonFiniteCoordinate", kNonFinite.c_str(), "/nodes/0/mesh/vertices/2/0",
                 "not finite in single precision"},
        BadScene{"DuplicateNodeName", kDuplicateName.c_str(), "/nodes/1/name",
                 "already used by /nodes/0"},
        BadScene{"UnknownParent", kUnknownParent.c_str(), "/nodes/0/parent",
                 "no node is named \"Nowhere\""},
        BadScene{"ChainOfParentsToAMissingNode", kParentChainToNobody.c_str(), "/nodes/1/parent",
                 "no node is named \"C\""},
        BadScene{"KeyRepeatedInAnObject", R"({"nodes": [], "nodes": []})", "line 1, column 15",
                 "the key \"nodes\" appears twice in one object"},
        BadScene{"NodeWithoutObject", kNoObject.c_str(), "/nodes/0", "the node has no object"},
        BadScene{"NodeWithTwoObjects", kTwoObjects.c_str(), "/nodes/0/mesh", "already has one"},
        BadScene{"TransformOfThreeRows", kShortTransform.c_str(), "/nodes/0/transform",
                 "expected an array of 4 values, found 3"},
        BadScene{"WireColourOutOfRange", kWireColour.c_str(), "/nodes/0/wire_color/2",
                 "outside 0 to 255"},
        BadScene{"PointOfTwoCoordinates", kShortPoint.c_str(),
                 "/nodes/0/spline/polylines/0/points/1", "expected an array of 3 values, found 2"},
        BadScene{"UnknownStepKind", R"({"nodes": [], "steps": [{"kind": "explode"}]})",
                 "/steps/0/kind", "unknown step kind \"explode\""},
        BadScene{"NamelessNodeThatIsNoTerrain", kNamelessMesh.c_str(), "/nodes/0",
                 "missing field \"name\""},
        BadScene{"UnknownSplineNode", kUnknownSpline.c_str(), "/nodes/1/terrain/splines/1",
                 "no node is named \"Ghost\""},
        BadScene{"UnknownInsertNode", kUnknownInsert.c_str(), "/nodes/1/terrain/inserts/1/node",
                 "no node is named \"Ghost\""},
        BadScene{"UnknownInsertType", kInsertType.c_str(), "/nodes/1/terrain/inserts/0/type",
                 "unknown insert type \"Moat\"; known types: None, Set ID, Hole, Region"},
        BadScene{"IterationsAboveTheBlockRange", kIterationsHigh.c_str(),
                 "/nodes/1/terrain/iterations",
                 "the value 17 is outside the range 1 to 16 of the terrain's \"Interations\""},
        BadScene{"SplineIdBelowTheBlockRange", kSplineIdLow.c_str(), "/nodes/1/terrain/spline_id",
                 "the value 0 is outside the range 1 to 256 of the terrain's \"Spline_ID\""},
        BadScene{"InsertIdAboveTheBlockRange", kInsertIdHigh.c_str(),
                 "/nodes/1/terrain/inserts/0/id",
                 "the value 257 is outside the range 1 to 256 of the terrain's \"Insert_ID\""},
        BadScene{"ListOfMoreThanTwoHundredItems", kTooManySplines.c_str(),
                 "/nodes/1/terrain/splines",
                 "the list has 201 items; the terrain's \"Spline_Node\" list holds at most 200"},
        BadScene{"GenerateOnANodeWithoutTerrain", kGenerateSpline.c_str(), "/steps/0/node",
                 "the node \"s\" holds no terrain object"},
        BadScene{"GenerateOnAnUnknownNode", kGenerateNobody.c_str(), "/steps/0/node",
                 "no node is named \"u\""},
        BadScene{"ViewportTooWide", kViewportWide.c_str(), "/viewport/width", "outside 1 to 8192"},
        BadScene{"ViewportWithoutHeight", kViewportFlat.c_str(), "/viewport/height",
                 "outside 1 to 8192"},
        BadScene{"ViewportFileInAFolder", kViewportFolder.c_str(), "/viewport/file",
                 "expected a file name without a folder"},
        BadScene{"UnknownPlatformNode", kUnknownPlatform.c_str(),
                 "/nodes/1/terrain/platforms/1/node", "no node is named \"Ghost\""},
        BadScene{"PlatformThatIsNoMesh", kSplinePlatform.c_str(),
                 "/nodes/1/terrain/platforms/0/node", "the platform \"s\" is not a mesh node"},
        BadScene{"SlopeUpAboveTheBlockRange", kSlopeUpHigh.c_str(),
                 "/nodes/1/terrain/platforms/0/slope_up",
                 "the value 85.5 is outside the range 5 to 85 of the terrain's \"Slope_Up\""},
        BadScene{"SlopeDownBelowTheBlockRange", kSlopeDownLow.c_str(),
                 "/nodes/1/terrain/platforms/0/slope_down",
                 "the value 4 is outside the range 5 to 85 of the terrain's \"Slope_Down\""},
        BadScene{"PlatformIdBelowTheBlockRange", kPlatformIdLow.c_str(),
                 "/nodes/1/terrain/platforms/0/platform_id",
                 "the value 0 is outside the range 1 to 256 of the terrain's \"Platform_ID\""},
        BadScene{"SlopeUpIdAboveTheBlockRange", kSlopeUpIdHigh.c_str(),
                 "/nodes/1/terrain/platforms/0/slope_up_id",
                 "the value 257 is outside the range 1 to 256 of the terrain's \"SlopeUp_ID\""},
        BadScene{"SlopeDownIdAboveTheBlockRange", kSlopeDownIdHigh.c_str(),
                 "/nodes/1/terrain/platforms/0/slope_down_id",
                 "the value 300 is outside the range 1 to 256 of the terrain's \"SlopeDown_ID\""},
        BadScene{"MoreThanTwoHundredPlatforms", kTooManyPlatforms.c_str(),
                 "/nodes/1/terrain/platforms",
                 "the list has 201 items; the terrain's \"Platform_Node\" list holds at most 200"},
        BadScene{"DrapeOfAnUnknownNode", kUnknownDrape.c_str(), "/nodes/2/drape",
                 "no node is named \"Ghost\""},
        BadScene{"DrapePickingItsOwnNode", kDrapeItself.c_str(), "/nodes/2/drape",
                 "the drape picks its own node \"m\""},
        BadScene{"DrapeOnANodeThatIsNoMesh", kDrapeOnSpline.c_str(), "/nodes/0/drape",
                 "only a mesh node can carry the draping modifier"},
        BadScene{"UnknownZoneNode", kUnknownZone.c_str(), "/nodes/1/terrain/uvw_zones/1/node",
                 "no node is named \"Ghost\""},
        BadScene{"ZoneThatIsNoSpline", kMeshZone.c_str(), "/nodes/1/terrain/uvw_zones/0/node",
                 "the UVW zone \"m\" is not a spline node"},
        BadScene{"ZoneChannelBelowTheBlockRange", kZoneChannelLow.c_str(),
                 "/nodes/1/terrain/uvw_zones/0/channel",
                 "the value 0 is outside the range 1 to 99 of the terrain's \"Map_ch\""},
        BadScene{"ZoneChannelAboveTheBlockRange", kZoneChannelHigh.c_str(),
                 "/nodes/1/terrain/uvw_zones/0/channel",
                 "the value 100 is outside the range 1 to 99 of the terrain's \"Map_ch\""},
        BadScene{"ZoneWidthBelowTheBlockRange", kZoneWidthLow.c_str(),
                 "/nodes/1/terrain/uvw_zones/0/width",
                 "the value -0.5 is outside the range 0 to 1e+07 of the terrain's \"UVW_width\""},
        BadScene{
            "ZoneOutlineAboveTheBlockRange", kZoneOutlineHigh.c_str(),
            "/nodes/1/terrain/uvw_zones/0/outline",
            "the value 20000000 is outside the range 0 to 1e+07 of the terrain's \"UVW_zone\""},
        BadScene{"ZoneAngleAboveTheBlockRange", kZoneAngleHigh.c_str(),
                 "/nodes/1/terrain/uvw_zones/0/angle",
                 "the value 360.5 is outside the range 0 to 360 of the terrain's \"UVW_angle\""},
        BadScene{"GlobalChannelAboveTheBlockRange", kGlobalChannelHigh.c_str(),
                 "/nodes/1/terrain/uvw_channel",
                 "the value 100 is outside the range 1 to 99 of the terrain's \"MapCh\""},
        BadScene{"GlobalWidthBelowTheBlockRange", kGlobalWidthLow.c_str(),
                 "/nodes/1/terrain/uvw_width",
                 "the value 0 is outside the range 0.0001 to 1e+07 of the terrain's \"Width\""},
        BadScene{"GlobalAngleBelowTheBlockRange", kGlobalAngleLow.c_str(),
                 "/nodes/1/terrain/uvw_angle",
                 "the value -1 is outside the range 0 to 360 of the terrain's \"globalangle\""},
        BadScene{"MoreThanTwoHundredZones", kTooManyZones.c_str(), "/nodes/1/terrain/uvw_zones",
                 "the list has 201 items; the terrain's \"UVW_Node\" list holds at most 200"},
        BadScene{"UpdateOnANodeWithoutTerrain", kUpdateSpline.c_str(), "/steps/0/node",
                 "the node \"s\" holds no terrain object"},
        BadScene{"ObjUvChannelAboveNinetyNine", kObjUvChannelHigh.c_str(), "/obj_uv_channel",
                 "outside 0 to 99"},
        BadScene{"MapParameterUnknown", kMapUnknownParameter.c_str(),
                 "/texture_maps/0/settings/Width",
                 "unknown parameter \"Width\"; known parameters: Distance, Angle, Selection_only"},
        BadScene{"MapParameterOfTheWrongType", kMapParameterType.c_str(),
                 "/texture_maps/0/settings/open edges", "expected true or false, found an integer"},
        BadScene{"MapAngleAboveTheBlockRange", kMapAngleHigh.c_str(),
                 "/texture_maps/0/settings/Angle",
                 "the value 400 is outside the range 0 to 360 of the texture map's \"Angle\""},
        BadScene{"MapCMultBelowTheBlockRange", kMapCMultLow.c_str(),
                 "/texture_maps/0/settings/c_mult",
                 "the value 0 is outside the range 1 to 1e+06 of the texture map's \"c_mult\""},
        BadScene{"MapIntegerGivenAsNumber", kMapIntegerAsNumber.c_str(),
                 "/texture_maps/0/settings/MatId1", "expected an integer, found a number"},
        BadScene{"MarkerOutsideTheRamp", kMarkerOutside.c_str(), "/texture_maps/0/markers/0/pos",
                 "the marker position 1.5 is outside 0 to 1"},
        BadScene{"MarkersCloserThanTheRampTellsApart", kMarkersClose.c_str(),
                 "/texture_maps/0/markers/1/pos",
                 "the marker at 0.50005 is closer than 0.0001 to marker 0 at 0.5"},
        BadScene{"EmptyMarkerList", kNoMarkers.c_str(), "/texture_maps/0/markers",
                 "the marker list is empty"},
        BadScene{"UnknownCurveName", kUnknownCurve.c_str(), "/texture_maps/0/markers/0/in_curve",
                 "unknown curve \"Steep\"; known curves: Linear, Exponential, Gamma, Solid, NO"},
        BadScene{"ActiveMarkerThatDoesNotExist", kActiveMarkerMissing.c_str(),
                 "/texture_maps/0/active_marker",
                 "marker 1 does not exist: the map has 1 described markers"},
        BadScene{"MarkerColourOfTwoValues", kMarkerColourShort.c_str(),
                 "/texture_maps/0/markers/0/color", "expected an array of 3 or 4 values, found 2"},
        BadScene{"UnknownMapName", kUnknownMap.c_str(), "/steps/0/map",
                 "no texture map is named \"Ghost\""},
        BadScene{"MapGivenToAnUnknownNode", kMapOnUnknownNode.c_str(), "/steps/0/node/1",
                 "no node is named \"Ghost\""},
        BadScene{"DuplicateMapName", kDuplicateMapName.c_str(), "/texture_maps/1/name",
                 "the map name \"B\" is already used by /texture_maps/0"},
        BadScene{"RenderOfAnUnknownNode", kRenderUnknownNode.c_str(), "/steps/1/node/1",
                 "no node is named \"Ghost\""},
        BadScene{"RenderOfANodeWithoutMap", kRenderWithoutMap.c_str(), "/steps/0/node",
                 "the node \"m\" holds no texture map: assign one in an earlier step"},
        BadScene{"RenderTooWide", kRenderWide.c_str(), "/steps/1/width", "outside 1 to 8192"},
        BadScene{"RenderWithoutHeight", kRenderFlat.c_str(), "/steps/1/height",
                 "outside 1 to 8192"},
        BadScene{"RenderOnTooManyThreads", kRenderThreads.c_str(), "/steps/1/threads",
                 "outside 1 to 256"},
        BadScene{"RenderOnNoThread", kRenderNoThreads.c_str(), "/steps/1/threads",
                 "outside 1 to 256"},
        BadScene{"RenderTimeThatIsNoInteger", kRenderTimeType.c_str(), "/steps/1/time/1",
                 "expected an integer, found a string"},
        BadScene{"RenderTimeListedTwice", kRenderTimeTwice.c_str(), "/steps/1/time/2",
                 "the time 0 is listed twice"},
        BadScene{"RenderBumpThatIsNoBoolean", kRenderBumpType.c_str(), "/steps/1/bump",
                 "expected true or false, found an integer"},
        BadScene{"RenderFileInAFolder", kRenderFolder.c_str(), "/steps/1/file",
                 "expected a file name without a folder"},
        BadScene{"FaceMaterialIdZero", kFaceMatIdZero.c_str(), "/nodes/0/mesh/faces/0/mat_id",
                 "outside 1 to 65536"},
        BadScene{"FaceSmoothingNegative", kFaceSmoothingNegative.c_str(),
                 "/nodes/0/mesh/faces/0/smoothing", "outside 0 to 4294967295"},
        BadScene{"FaceEdgeVisibilityOfTwoFlags", kFaceEdgeVisShort.c_str(),
                 "/nodes/0/mesh/faces/0/edge_vis", "expected an array of 3 values, found 2"},
        BadScene{"FaceEdgeSelectionNotBoolean", kFaceEdgeSelType.c_str(),
                 "/nodes/0/mesh/faces/0/edge_sel/0", "expected true or false, found an integer"},
        BadScene{"FaceObjectIndexOutOfRange", kFaceObjectIndex.c_str(),
                 "/nodes/0/mesh/faces/0/verts/2",
                 "vertex index 3 is out of range: the mesh has 3 vertices"},
        BadScene{"PolygonFlagNotBoolean", kPolygonType.c_str(), "/nodes/0/mesh/polygon",
                 "expected true or false, found a string"},
        BadScene{"DrapeThatClosesAReferenceCycle", kDrapeCycle.c_str(), "/nodes/2/drape",
                 "the host refused the pick of \"t\""}),
    [](const testing::TestParamInfo<BadScene>& info) { return std::string(info.param.what); });

TEST(MinihostCommandLine, RefusesAWrongCommandLineWithStatusTwo) {
  ScratchFolder folder;
  // The two single quotes are an empty argument for the shell, which is not the same as leaving
  // the argument out; both forms are in the list. Each text holds one fault: no command, an
  // unknown one, a file too many, a missing value, or a value that is no number or out of range.
  for (const char* args :
       {"", "frobnicate", "run a.json b.json", "run --out", "run --colour red", "classes",
        "run --uv-channel 100", "run --uv-channel x", "run --uv-channel -1", "run --uv-channel",
        "run --out ''", "run --uv-channel ''", "run --module ''", "load x.scn --module ''",
        "run --memory-budget 0", "run --memory-budget 1e9", "run --memory-budget ''",
        "run --memory-budget"}) {
    const ProgramRun run = RunMinihost(folder, args);
    EXPECT_EQ(run.status, 2) << args;
    // A wrong command line answers with the usage text, although its status 2 is the same as for a
    // bad scene.
    EXPECT_NE(run.err.find("usage: minihost"), std::string::npos) << args;
  }
  // No run was given a file to work on, so anything found in the folder now would have been
  // written by a refused command.
  EXPECT_TRUE(FilesIn(folder.path()).empty());
}

TEST(MinihostClasses, ListsTheModifierTheTerrainAndTheTextureMapInIndexOrder) {
  ScratchFolder folder;
  const ProgramRun run =
      RunMinihost(folder, std::string("classes ") + Quote(TERRAFOLD_MODULE_PATH));
  ASSERT_EQ(run.status, 0) << run.err;
  // The number of indices and the number of classes stand in one searched text, so every index of
  // the module must have given a class.
  EXPECT_NE(run.out.find(", 3 class indices\n3 classes:\n"), std::string::npos) << run.out;
  // Name and category both come from the module's string table: each must keep its own text.
  const std::string expected =
      "  \"Ridgeweave\"  category \"\"  super class 0x820 (world-space modifier)  "
      "class ID (0x14292E5E, 0x16395A25)\n"
      "  \"Ridgeweave\"  category \"Ridgeweave\"  super class 0x10 (geometric object)  "
      "class ID (0x14EC440D, 0x700C139B)\n"
      "  \"RidgeweaveBorder\"  category \"Standard Primitives\"  super class 0xC10 (texture map)  "
      "class ID (0x51DC051A, 0x866D966F)\n";
  // The three entries are searched as one text, which also fixes their order and allows nothing
  // between them.
  EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("no descriptor"), std::string::npos) << run.out;
}

TEST(MinihostClasses, NamesAModuleThatCannotBeOpened) {
  ScratchFolder folder;
  const ProgramRun run = RunMinihost(folder, "classes nowhere.dlm");
  // For classes the module is the whole input, so one that cannot be opened ends it with status 1.
  // In the run tests above the same missing module is only a warning.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("nowhere.dlm"), std::string::npos) << run.err;
}

TEST(MinihostLoad, RefusesAFileThatIsNoSceneFile) {
  ScratchFolder folder;
  folder.Write("junk.scn", "this is not a scene file");
  const ProgramRun run = RunMinihost(folder, "load junk.scn" + kModule);
  // A file that can be read but holds no scene is bad input, so the status is 2, as for a faulty
  // scene description.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("junk.scn"), std::string::npos) << run.err;
}

}  // namespace
