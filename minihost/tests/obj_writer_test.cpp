/*
 * Compares the OBJ and MTL text from FormatObj and FormatMtl with expected lines, then has
 * WriteObj put the same kind of content on disk and reads it back. In the library test the two
 * formatters are themselves the reference for what the files must hold. The disk tests work in a
 * ScratchFolder and look at its entries, so a stray file shows up there.
 */
#include "obj_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "output_error.h"
#include "support/program_run.h"

namespace {

TEST(ObjWriter, CountsFromOneAndPlacesPolylinePointsAfterTheMeshVertices) {
  ObjContent c;
  c.name = "n";
  c.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Face indices count from zero, so 0, 1, 2 is written as 1 2 3. The first polyline's points then
  // take 4 to 6 and the second's 7 and 8; the true flag repeats 4 to close the loop.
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

TEST(ObjWriter, StartsAMaterialGroupWhereverTheIdChangesNamedFromOne) {
  ObjContent c;
  c.name = "t";
  c.mtlLibrary = "t.mtl";
  c.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  c.faces = {{0, 1, 2}, {1, 3, 2}, {0, 1, 3}, {0, 2, 3}};
  // One zero-based id per face: 0 is written as 1 and 4 as 5. Faces keep their order, so group 1
  // opens again after group 5.
  c.materials = {0, 0, 4, 0};
  EXPECT_EQ(FormatObj(c),
            "mtllib t.mtl\n"
            "o t\n"
            "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\n"
            "usemtl 1\nf 1 2 3\nf 2 4 3\n"
            "usemtl 5\nf 1 2 4\n"
            "usemtl 1\nf 1 3 4\n");
  const std::string mtl = FormatMtl(c);
  EXPECT_EQ(mtl.find("newmtl 1\nKd "), 0u) << mtl;
  EXPECT_NE(mtl.find("\nnewmtl 5\nKd "), std::string::npos) << mtl;
  // Two lines per material: id 0 has two groups but a single entry.
  EXPECT_EQ(std::count(mtl.begin(), mtl.end(), '\n'), 4) << mtl;
}

TEST(ObjWriter, GivesEveryMaterialIdItsOwnColour) {
  std::set<std::string> seen;
  for (int id = 1; id <= 65536; ++id) {
    const Coord3 kd = MaterialColour(id);
    ASSERT_TRUE(kd.x >= 0 && kd.x <= 1 && kd.y >= 0 && kd.y <= 1 && kd.z >= 0 && kd.z <= 1) << id;
    // Colours that differ only past the sixth decimal would be equal in the file, so the text is
    // compared, not the numbers.
    char text[64];
    std::snprintf(text, sizeof text, "%.6f %.6f %.6f", kd.x, kd.y,
                  kd.z);  // as the library writes it
    ASSERT_TRUE(seen.insert(text).second) << "ID " << id << " repeats " << text;
  }
}

TEST(ObjWriter, WritesTheMaterialLibraryBesideTheFile) {
  ScratchFolder folder;
  ObjContent c;
  c.name = "m";
  c.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  c.faces = {{0, 1, 2}};
  c.materials = {1};
  c.mtlLibrary = "m.mtl";
  WriteObj(folder.path() / "m.obj", c);
  EXPECT_EQ(ReadText(folder.path() / "m.mtl"), FormatMtl(c));
  EXPECT_EQ(ReadText(folder.path() / "m.obj"), FormatObj(c));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            2);
}

TEST(ObjWriter, WritesCoordinatesThatReadBackExactly) {
  ObjContent c;
  // 16777217 has no exact float and is stored as 16777216; the checks below compare with the
  // stored value.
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
                          std::filesystem::directory_iterator()),
            1);
}

TEST(ObjWriter, FailsClearlyAndLeavesNothingWhenTheFolderIsMissing) {
  ScratchFolder folder;
  ObjContent c;
  EXPECT_THROW(WriteObj(folder.path() / "missing" / "m.obj", c), OutputError);
  // Neither the missing folder nor a temporary may appear in its parent.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
