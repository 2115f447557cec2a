// The render step's list of times and its pictures, through the real program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_run.h"

namespace {

const std::string kModule = std::string(" --module ") + Quote(TERRAFOLD_MODULE_PATH);

// The times go into the JSON unquoted, so the argument must itself be JSON text, such as the array
// from TimeList.
std::string SceneRendering(const std::string& times) {
  return R"({"nodes": [{"name": "plate", "mesh": {"vertices": [[0, 0, 0], [4, 0, 0], [4, 4, 0]],
              "faces": [[0, 1, 2]]}}],
  "texture_maps": [{"name": "Border", "settings": {"Distance": 1, "open edges": true}}],
  "steps": [{"kind": "assign_map", "map": "Border", "node": "plate"},
            {"kind": "render", "node": "plate", "width": 8, "height": 8, "threads": 2,
             "time": )" +
         times + R"(, "file": "r.png"}]})";
}

// TimeList(3) gives "[0, 1, 2]" and TimeList(0) gives "[]".
std::string TimeList(int n) {
  std::string list = "[";
  for (int i = 0; i < n; ++i) list += (i > 0 ? ", " : "") + std::to_string(i);
  return list + "]";
}

int PicturesIn(const std::filesystem::path& dir) {
  int n = 0;
  // Iterating a folder that does not exist would throw, and a refused run need not have created
  // one.
  if (!std::filesystem::exists(dir)) return 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    n += e.path().extension() == ".png";
  return n;
}

TEST(RenderStep, WritesOnePicturePerTimeUpToTheBoundAndRefusesALongerList) {
  struct Case {
    int times;
    int status;
    int pictures;
  };
  // 1000 is the longest list accepted. At 1001 the run exits with 1 and leaves no picture at all,
  // so the list is refused before the first one is written.
  for (const Case& c : {Case{3, 0, 3}, Case{1000, 0, 1000}, Case{1001, 1, 0}}) {
    ScratchFolder folder;
    folder.Write("s.json", SceneRendering(TimeList(c.times)));
    const ProgramRun run = RunMinihost(folder, "run s.json --out o" + kModule);
    EXPECT_EQ(run.status, c.status) << c.times << " times: " << run.err;
    // A successful run also writes the viewport picture, so 3 times make 4 PNG files.
    EXPECT_EQ(PicturesIn(folder.path() / "o"), c.pictures + (c.status == 0 ? 1 : 0))
        << c.times << " times, beside the viewport picture";
    if (c.status != 0) {
      EXPECT_NE(run.err.find("render: 1001 times listed; at most 1000"), std::string::npos)
          << run.err;
    }
  }
}

}  // namespace
