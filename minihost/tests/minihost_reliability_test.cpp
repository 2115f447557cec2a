// The real program given what a careless or hostile user gives it: cut modules, devices and
// folders for files, scenes whose generation leaves nothing, outputs that collide, links planted
// in the output folder, and an interrupt in the middle of a write.
#include <elf.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"

namespace {

// Starts with a space so that it can be appended to any argument text, and the path is quoted
// because the arguments go through a shell-like command line.
const std::string kModule = std::string(" --module ") + Quote(TERRAFOLD_MODULE_PATH);

// Names are sorted because a directory iterator gives them in no specified order. This form of the
// iterator throws when the folder does not exist, so callers need a folder that is there.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::string ModuleBytes() {
  return ReadText(TERRAFOLD_MODULE_PATH);
}

// Where the module's last loadable segment ends: a copy cut there lacks only what the dynamic
// loader never reads (section headers, debugging sections).
std::size_t LoadableEnd(const std::string& elf) {
  // Copied out with memcpy because the bytes of a string need not be aligned for these structures.
  // The caller has to pass a whole 64-bit ELF image, since the offsets in the header are followed
  // as they stand.
  Elf64_Ehdr h;
  std::memcpy(&h, elf.data(), sizeof h);
  std::size_t end = 0;
  for (int k = 0; k < h.e_phnum; ++k) {
    Elf64_Phdr p;
    std::memcpy(&p, elf.data() + h.e_phoff + k * sizeof p, sizeof p);
    // The size in the file counts here, not the size in memory: a segment's zero-filled tail takes
    // no bytes in the file. The maximum is kept, so the order of the program headers does not
    // matter.
    if (p.p_type == PT_LOAD) end = std::max<std::size_t>(end, p.p_offset + p.p_filesz);
  }
  return end;
}

TEST(MinihostModule, ATruncatedCopyIsRefusedWithItsReasonAndNeverCrashesTheLoader) {
  ScratchFolder folder;
  const std::string module = ModuleBytes();
  const std::size_t end = LoadableEnd(module);
  // These two checks keep the cuts below meaningful. The cut at 100000 must fall inside the
  // loadable part, and there must be bytes behind that part for the last case to remove.
  ASSERT_GT(end, 100000u);
  ASSERT_LT(end, module.size());
  // The sizes go from an empty file, through 63 bytes, one short of the 64-byte ELF header, to end
  // - 1, where just the last loadable byte is missing.
  for (const std::size_t cut : {std::size_t(0), std::size_t(63), std::size_t(1000),
                                std::size_t(4096), std::size_t(100000), end - 1}) {
    folder.Write("cut.dlm", module.substr(0, cut));
    const ProgramRun classes = RunMinihost(folder, "classes cut.dlm");
    EXPECT_EQ(classes.status, 1) << cut << ": " << classes.err;
    EXPECT_NE(classes.err.find("module cut.dlm cannot be opened: it is cut short"),
              std::string::npos)
        << cut << ": " << classes.err;
    // run warns and goes on with the host's own classes.
    folder.Write("s.json", R"({"nodes": [{"name": "a", "spline": {"polylines": []}}]})");
    // The same cut module is fatal for classes, which has nothing else to list, but only a warning
    // for run, because a scene with just a spline needs no class from the module.
    const ProgramRun run = RunMinihost(folder, "run s.json --out o --module cut.dlm");
    EXPECT_EQ(run.status, 0) << cut << ": " << run.err;
    EXPECT_NE(run.err.find("warning: module cut.dlm cannot be opened"), std::string::npos);
  }
  // Cut only past its loadable segments, it loads and offers its classes.
  folder.Write("cut.dlm", module.substr(0, end));
  const ProgramRun whole = RunMinihost(folder, "classes cut.dlm");
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_NE(whole.out.find("3 classes:"), std::string::npos) << whole.out;
}

TEST(MinihostModule, AFolderOrADeviceIsRefusedAsAModule) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.path() / "dir.dlm");
  for (const auto& [module, reason] : {std::pair{"dir.dlm", "it is a folder"},
                                       std::pair{"/dev/zero", "it is not a regular file"}}) {
    const ProgramRun run = RunMinihost(folder, std::string("classes ") + module);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(std::string("cannot be opened: ") + reason), std::string::npos)
        << run.err;
  }
}

// Input files are checked on the opened file before a byte is read.
TEST(MinihostInput, NonRegularAndOversizedFilesAreRefusedBeforeReading) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.path() / "folder.json");
  // A pipe that nobody writes to: a plain open for reading would wait for a writer, so a program
  // that did that would hang here instead of reporting the file.
  ASSERT_EQ(mkfifo((folder.path() / "pipe.json").c_str(), 0600), 0);
  {
    // Sparse: a size past the limit without the bytes.
    std::ofstream(folder.path() / "huge.json");
    // One byte past the limit: 2 to the power 30 is 1073741824, and the size set here is the
    // 1073741825 that the message names.
    std::filesystem::resize_file(folder.path() / "huge.json", (std::uintmax_t(1) << 30) + 1);
  }
  struct Case {
    const char* args;
    const char* message;
  };
  for (const Case& c : {
           Case{"run /dev/zero", "minihost: /dev/zero: is not a regular file"},
           Case{"load /dev/zero", "minihost: /dev/zero: is not a regular file"},
           Case{"run pipe.json", "minihost: pipe.json: is not a regular file"},
           Case{"run folder.json", "minihost: folder.json: is a folder, not a file"},
           Case{"load folder.json", "minihost: folder.json: is a folder, not a file"},
           Case{"run huge.json",
                "minihost: huge.json: is 1073741825 bytes, larger than the "
                "limit of 1073741824 bytes"},
           Case{"load huge.json", "larger than the limit of 1073741824 bytes"},
       }) {
    const ProgramRun run = RunMinihost(folder, std::string(c.args) + " --out o" + kModule);
    const bool load = std::string(c.args).rfind("load", 0) == 0;
    // A load line is run again without --out, and that second run is the one judged. The
    // conditional yields a temporary in either case, and binding it to a const reference keeps it
    // alive to the end of the loop body.
    const ProgramRun& r = load ? RunMinihost(folder, std::string(c.args) + kModule) : run;
    EXPECT_EQ(r.status, 2) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
  }
  // Checked once after all the cases, so not one of the refused runs may have created the output
  // folder.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "o"));
}

// One scene whose generate step must fail: a label for the test output, the scene text, extra
// command line options with their leading space, and the reason expected in the message.
struct Abandoning {
  const char* what;
  std::string scene;
  const char* options;
  const char* reason;
};

const char* kRing = R"([[-20, -20, 0], [20, -20, 0], [20, 20, 8], [-20, 20, 8]])";

// Builds a scene with the closed spline "r" through the given points, the terrain "T" and one
// generate step. terrainFields goes inside the terrain object; terrainTransform is pasted in front
// of it as a further node field and so must end with a comma when it is not empty.
std::string TerrainScene(const std::string& points, const std::string& terrainFields,
                         const std::string& terrainTransform = "") {
  return R"({"nodes": [{"name": "r", "spline": {"polylines": [{"points": )" + points +
         R"(, "closed": true}]}}, {"name": "T", )" + terrainTransform + R"("terrain": {)" +
         terrainFields + R"(}}], "steps": [{"kind": "generate", "node": "T"}]})";
}

TEST(MinihostGenerate, AGenerationThatLeavesNoSurfaceFailsWithItsReason) {
  // In the case with 3e38 the coordinate itself still fits in single precision, whose largest
  // value is about 3.4e38, so the scene is read and the failure comes only when the grid's side is
  // squared. In the budget case 9 iterations give 2 to the power 9 plus 1 = 513 points a side, and
  // the budget is one byte below the need.
  const std::vector<Abandoning> cases = {
      {"IdenticalPoints",
       TerrainScene("[[3, 4, 0], [3, 4, 0], [3, 4, 9]]", R"("iterations": 4, "splines": ["r"])"),
       "", "the picked splines span no area in plan: every point lies at (3, 4)"},
      {"ZeroTransform",
       TerrainScene(kRing, R"("iterations": 4, "splines": ["r"])",
                    R"("transform": [[0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0]], )"),
       "", "the terrain node's transform cannot be inverted: its axes span no volume"},
      {"PointAt3e38",
       TerrainScene("[[0, 0, 0], [3e38, 0, 0], [0, 5, 0]]", R"("iterations": 4, "splines": ["r"])"),
       "",
       "the picked splines span 3e+38 in plan, outside the range the builder can grid: the square "
       "of its grid's side (3.3000002e+38) is not finite in single precision"},
      {"NoSpline", TerrainScene(kRing, R"("iterations": 4)"), "", "the terrain picks no spline"},
      {"PointsGivingNoSegment",
       R"({"nodes": [{"name": "r", "spline": {"polylines": [{"points": [[1, 2, 3]]}]}},
          {"name": "T", "terrain": {"splines": ["r"]}}], "steps": [{"kind": "generate", "node": "T"}]})",
       "", "the picked splines give no segment"},
      // 44 bytes for each of 513 x 513 points is 11579436 bytes.
      {"ArraysBeyondTheBudget", TerrainScene(kRing, R"("iterations": 9, "splines": ["r"])"),
       " --memory-budget 11579435",
       "the arrays of \"Interations\" 9 need about 11.6 MB (11579436 bytes: 44 bytes for each of "
       "513 x 513 grid points), more than the memory budget of 11.6 MB (11579435 bytes); the "
       "step was not run"},
  };
  for (const Abandoning& c : cases) {
    ScratchFolder folder;
    folder.Write("t.json", c.scene);
    const ProgramRun run = RunMinihost(folder, "run t.json --out o" + kModule + c.options);
    EXPECT_EQ(run.status, 1) << c.what << ": " << run.err;
    // The newline at the end is part of the searched text, so the reason has to be the whole rest
    // of the line.
    EXPECT_NE(run.err.find("minihost: generate \"T\": the generation left no surface: " +
                           std::string(c.reason) + "\n"),
              std::string::npos)
        << c.what << ": " << run.err;
    // The line that reports a generated surface contains the word "vertices", so its absence shows
    // that no success was printed beside the error.
    EXPECT_EQ(run.out.find("vertices"), std::string::npos) << c.what << ": " << run.out;
  }
  // The estimate counts the final grid's arrays only, so a budget at it can still refuse a
  // smaller array in the run; twice the estimate leaves room for the rest.
  ScratchFolder folder;
  folder.Write("t.json", TerrainScene(kRing, R"("iterations": 9, "splines": ["r"])"));
  // 23158872 is 2 * 11579436, twice the need named in the refused case above.
  const ProgramRun fits =
      RunMinihost(folder, "run t.json --out o --memory-budget 23158872" + kModule);
  EXPECT_EQ(fits.status, 0) << fits.err;
}

TEST(MinihostGenerate, RegeneratingToTheSameSurfaceIsASuccess) {
  ScratchFolder folder;
  std::string scene = TerrainScene(kRing, R"("iterations": 4, "splines": ["r"])");
  // The last "]}" closes the steps array and the scene. Putting a second generate step in front of
  // it makes the terrain build the same surface twice, and a result equal to the one before must
  // not be taken for a generation that left nothing.
  scene.replace(scene.rfind("]}"), 2, R"(, {"kind": "generate", "node": "T"}]})");
  folder.Write("t.json", scene);
  const ProgramRun run = RunMinihost(folder, "run t.json --out o" + kModule);
  EXPECT_EQ(run.status, 0) << run.err;
}

// An output name that is already taken. The place is the JSON path of the field that comes second
// and is blamed, and the reason names the output that had the name first.
struct Collision {
  const char* what;
  const char* scene;
  const char* place;
  const char* reason;
};

// VIEWPORT and RENDERS are marks for Mapped to fill; until then the text is not JSON.
constexpr const char* kMapped = R"({"nodes": [{"name": "m", "mesh": {"vertices": [[0, 0, 0],
    [10, 0, 0], [0, 10, 0]], "faces": [[0, 1, 2]]}}, {"name": "s", "spline": {"polylines": [{"points": [[0, 0, 0], [1, 1, 0]]}]}}],
    "texture_maps": [{"name": "B"}], VIEWPORT
    "steps": [{"kind": "assign_map", "map": "B", "node": "m"}, RENDERS]})";

// The viewport text must bring its own trailing comma or be empty, as it stands directly before
// the steps. The renders text must not be empty, because a comma already stands in front of it.
// The counts 8 and 7 are the lengths of the two marks.
std::string Mapped(const std::string& viewport, const std::string& renders) {
  std::string s = kMapped;
  s.replace(s.find("VIEWPORT"), 8, viewport);
  s.replace(s.find("RENDERS"), 7, renders);
  return s;
}

TEST(MinihostOutputs, TwoOutputsOfOneNameAreBadInputAndNothingIsWritten) {
  const std::string small = R"("node": "m", "width": 4, "height": 4)";
  // Step 0 assigns the map, so the first render is /steps/1 and the second /steps/2. Two renders
  // without a file name both fall back to render.png. In the last case the times 0 and 5 turn
  // x.png into x-0.png and x-5.png, so the clash lies at entry 1 of the time list.
  const std::vector<std::pair<Collision, std::string>> cases = {
      {{"TopViewOverTheSceneFile", "", "/viewport/file",
        "the output \"c.scn\" is also the scene file"},
       Mapped(R"("viewport": {"file": "c.scn"},)", "{\"kind\": \"render\", " + small + "}")},
      {{"TopViewOverAnObj", "", "/viewport/file",
        "the output \"s.obj\" is also the OBJ file of node \"s\""},
       Mapped(R"("viewport": {"file": "s.obj"},)", "{\"kind\": \"render\", " + small + "}")},
      {{"RenderOverAnObj", "", "/steps/1/file",
        "the output \"m.obj\" is also the OBJ file of node \"m\""},
       Mapped("", "{\"kind\": \"render\", " + small + ", \"file\": \"m.obj\"}")},
      {{"RenderOverAMaterialLibrary", "", "/steps/1/file",
        "the output \"m.mtl\" is also the material library of node \"m\""},
       Mapped("", "{\"kind\": \"render\", " + small + ", \"file\": \"m.mtl\"}")},
      {{"RenderOverTheTopView", "", "/steps/1/file",
        "the output \"viewport-top.png\" is also the top view (/viewport/file)"},
       Mapped("", "{\"kind\": \"render\", " + small + ", \"file\": \"viewport-top.png\"}")},
      {{"TwoRendersOfOneFile", "", "/steps/2/file",
        "the output \"render.png\" is also the picture of /steps/1/file"},
       Mapped("", "{\"kind\": \"render\", " + small + "}, {\"kind\": \"render\", " + small + "}")},
      {{"ATimeOfOneRenderOverAnother", "", "/steps/2/time/1",
        "the output \"x-5.png\" is also the picture of /steps/1/file"},
       Mapped("", "{\"kind\": \"render\", " + small + ", \"file\": \"x-5.png\"}, " +
                      "{\"kind\": \"render\", " + small +
                      ", \"file\": \"x.png\", \"time\": [0, 5]}")},
  };
  for (const auto& [c, scene] : cases) {
    ScratchFolder folder;
    folder.Write("c.json", scene);
    const ProgramRun run = RunMinihost(folder, "run c.json --out o" + kModule);
    EXPECT_EQ(run.status, 2) << c.what << ": " << run.err;
    // Compared as a whole, so the collision must be the only thing reported.
    EXPECT_EQ(run.err, std::string("minihost: c.json: ") + c.place + ": " + c.reason + "\n")
        << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "o")) << c.what;
  }
}

// Links planted where the old fixed temporary names were, and at the targets themselves: none is
// followed, so what they point to keeps its bytes, and the outputs replace the links.
TEST(MinihostOutputs, PlantedLinksAreNeverFollowed) {
  ScratchFolder folder;
  const auto out = folder.path() / "o";
  std::filesystem::create_directories(out);
  folder.Write("victim", "keep me");
  folder.Write("s.json",
               R"({"nodes": [{"name": "m", "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]],
                   "faces": [[0, 1, 2]]}}]})");
  for (const std::string name :
       {"s.scn.tmp", "m.obj", "m.mtl", "s.scn", "viewport-top.png", "m.obj.partial-1"}) {
    // Every link leads to the victim file. Opening one of these names for writing in the usual way
    // would go through the link and overwrite "keep me".
    std::filesystem::create_symlink(folder.path() / "victim", out / name);
  }
  const ProgramRun run = RunMinihost(folder, "run s.json --out o" + kModule);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadText(folder.path() / "victim"), "keep me");
  // Being a plain file now shows that the output was put in the link's place instead of being
  // written through it.
  for (const char* name : {"m.obj", "m.mtl", "s.scn", "viewport-top.png"})
    EXPECT_FALSE(std::filesystem::is_symlink(out / name)) << name;
}

TEST(MinihostOutputs, AWriteErrorNamesTheTargetAndTheSystemsReasonAndLeavesNoTemporaryFile) {
  ScratchFolder folder;
  // A folder stands where the picture should go, so the picture can be written under its temporary
  // name but the final rename fails. Unlike a missing write permission, this also fails for the
  // root user.
  std::filesystem::create_directories(folder.path() / "o" / "viewport-top.png");
  folder.Write("s.json", R"({"nodes": [{"name": "a", "spline": {"polylines": []}}]})");
  const ProgramRun run = RunMinihost(folder, "run s.json --out o" + kModule);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("minihost: o/viewport-top.png: cannot be put in place: Is a directory"),
            std::string::npos)
      << run.err;
  for (const std::string& name : FilesIn(folder.path() / "o"))
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

// A picture big enough to be caught in the middle of its write.
TEST(MinihostInterrupt, AnInterruptDuringAWriteLeavesNoTemporaryFile) {
  for (const int signal : {SIGINT, SIGTERM}) {
    ScratchFolder folder;
    folder.Write("big.json", R"({"nodes": [{"name": "a", "spline": {"polylines": [{"points":
        [[0, 0, 0], [5, 3, 0]]}]}}], "viewport": {"width": 8192, "height": 8192}})");
    const auto out = folder.path() / "o";
    // The program is started directly and not through a shell, so that child is the process that
    // gets the signal.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child leaves with _exit on failure, so it does not unwind into the test framework or
      // delete the scratch folder that the parent still uses.
      if (chdir(folder.path().c_str()) != 0) _exit(99);
      freopen("/dev/null", "w", stdout);
      freopen("/dev/null", "w", stderr);
      execl(MINIHOST_EXE, MINIHOST_EXE, "run", "big.json", "--out", "o", "--module",
            TERRAFOLD_MODULE_PATH, static_cast<char*>(nullptr));
      // Reached only when execl fails, as a successful call does not return.
      _exit(98);
    }
    bool caught = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!caught && std::chrono::steady_clock::now() < deadline) {
      // The output folder does not exist until the program creates it. With an error code the
      // iterator is then simply empty, where the other form would throw.
      std::error_code ec;
      for (const auto& e : std::filesystem::directory_iterator(out, ec))
        caught = caught || e.path().filename().string().find("viewport-top.png.tmp-") == 0;
      if (!caught) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(caught) << "the picture's temporary file never appeared";
    // Sent only after the temporary file was seen, so the interrupt arrives once the write has
    // begun.
    kill(child, signal);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The program must have ended by its own exit, after cleaning up, and not by the signal
    // itself. Its status follows the shell custom of 128 plus the signal number: 130 for SIGINT
    // and 143 for SIGTERM.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    for (const std::string& name : FilesIn(out))
      EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    // The final name must be missing as well: a half-written picture may not be put in place.
    EXPECT_FALSE(std::filesystem::exists(out / "viewport-top.png"));
  }
}

}  // namespace

namespace {

// Past the file-size limit a write fails with the system's reason instead of killing the program.
TEST(MinihostOutputs, AFileSizeLimitFailsTheWriteWhichIsReportedAndCleanedUp) {
  ScratchFolder folder;
  // The limit is set inside the shell that std::system starts, so it holds for the program but not
  // for the test process. By default the system ends a process that exceeds it with a signal; exit
  // status 1 therefore shows that the program got the write error and went on to report it.
  const std::string command = "cd " + Quote(folder.path()) + " && ulimit -f 16 && " +
                              Quote(MINIHOST_EXE) + " run --out o" + kModule + " >/dev/null 2>.err";
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, not an exit code, so it has to be taken apart with the wait
  // macros.
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  const std::string err = ReadText(folder.path() / ".err");
  EXPECT_NE(err.find(": cannot be written: File too large"), std::string::npos) << err;
  // The message must name the target file, not the temporary one that was being written.
  EXPECT_EQ(err.find(".tmp-"), std::string::npos) << err;
  for (const std::string& name : FilesIn(folder.path() / "o"))
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

}  // namespace
