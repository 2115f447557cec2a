#include "obj_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "output_error.h"
#include "support/program_run.h"

namespace {

TEST(ObjWriter, CountsFromOneAndPlacesPolylinePointsAfterTheMeshVertices) {
  ObjContent c;
  c.name = "n";
  c.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  c.faces = {{0, 1, 2}};
  c.polylines = {{{{0, 0, 5}, {1, 0, 5}, {1, 1, 5}}, true}, {{{2, 2, 2}, {3, 3, 3}}, false}};
  EXPECT_EQ(FormatObj(c),
            "o n\n"
            "v 0 0 0\nv 1 0 0\nv 0 1 0\n"
            "f 1 2 3\n"
            "v 0 0 5\nv 1 0 5\nv 1 1 5\n"
            "l 4 5 6 4\n"
            "v 2 2 2\nv 3 3 3\n"
            "l 7 8\n");
}

TEST(ObjWriter, WritesCoordinatesThatReadBackExactly) {
  ObjContent c;
  c.vertices = {{0.1f, -1.0e-7f, 16777217.0f}, {3.4028235e38f, 1.17549435e-38f, -2.5f}};
  std::istringstream in(FormatObj(c));
  std::string line;
  std::getline(in, line);  // the object name
  for (const Coord3& p : c.vertices) {
    std::string v;
    double x, y, z;
    in >> v >> x >> y >> z;
    EXPECT_EQ(static_cast<float>(x), p.x);
    EXPECT_EQ(static_cast<float>(y), p.y);
    EXPECT_EQ(static_cast<float>(z), p.z);
  }
}

TEST(ObjWriter, ReplacesTheFileWholeAndLeavesNoTemporary) {
  ScratchFolder folder;
  const auto path = folder.Write("m.obj", "old contents that are longer than the new ones\n");
  ObjContent c;
  c.name = "m";
  WriteObj(path, c);
  EXPECT_EQ(ReadText(path), "o m\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()), 1);
}

TEST(ObjWriter, FailsClearlyAndLeavesNothingWhenTheFolderIsMissing) {
  ScratchFolder folder;
  ObjContent c;
  EXPECT_THROW(WriteObj(folder.path() / "missing" / "m.obj", c), OutputError);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
