// RGB pictures and their PNG files.
#include "host/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

class PngFiles : public ::testing::Test {
 protected:
  // The test's name in the path keeps the tests of this fixture out of each other's folders.
  // Removing the folder first clears what an interrupted run may have left.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("image_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  int FilesIn() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
  }
  fs::path dir;
};

// Unequal sides and marks on the first, last and middle pixels would show up swapped axes or a
// flipped row order. A count of one file means nothing but the picture remains.
TEST_F(PngFiles, WrittenPictureReadsBackPixelForPixelAndLeavesNoTemporaryFile) {
  RgbImage img(7, 3, Rgb{10, 20, 30});
  img.set(0, 0, Rgb{255, 0, 0});
  img.set(6, 2, Rgb{0, 0, 255});
  img.set(3, 1, Rgb{1, 2, 3});
  std::string error;
  std::string path = (dir / "pic.png").string();
  ASSERT_TRUE(img.WritePng(path, error)) << error;
  EXPECT_EQ(FilesIn(), 1);
  RgbImage back;
  ASSERT_TRUE(RgbImage::ReadPng(path, back, error)) << error;
  EXPECT_EQ(back.width(), 7);
  EXPECT_EQ(back.height(), 3);
  EXPECT_EQ(back.pixels(), img.pixels());
}

// The second picture is much smaller, so leftovers of the first would show. (1, 4) is its last
// pixel.
TEST_F(PngFiles, RewritingReplacesTheWholeFile) {
  std::string path = (dir / "pic.png").string();
  std::string error;
  ASSERT_TRUE(RgbImage(40, 40, Rgb{9, 9, 9}).WritePng(path, error)) << error;
  ASSERT_TRUE(RgbImage(2, 5, Rgb{200, 100, 50}).WritePng(path, error)) << error;
  RgbImage back;
  ASSERT_TRUE(RgbImage::ReadPng(path, back, error)) << error;
  EXPECT_EQ(back.width(), 2);
  EXPECT_EQ(back.at(1, 4), (Rgb{200, 100, 50}));
}

TEST_F(PngFiles, FailuresNameTheFileAndLeaveNothingBehind) {
  std::string error;
  // The writer does not create missing folders. A picture without pixels is refused as well, and
  // the folder must be counted before the junk file goes in.
  std::string missing = (dir / "no" / "such" / "pic.png").string();
  EXPECT_FALSE(RgbImage(3, 3).WritePng(missing, error));
  EXPECT_NE(error.find(missing), std::string::npos) << error;
  EXPECT_FALSE(RgbImage().WritePng((dir / "empty.png").string(), error));
  EXPECT_EQ(FilesIn(), 0);

  std::string junk = (dir / "junk.png").string();
  // The unnamed stream closes at the end of this statement, so the text is on disk before ReadPng
  // opens it.
  std::ofstream(junk) << "not a picture";
  RgbImage back(1, 1, Rgb{5, 5, 5});
  error.clear();
  EXPECT_FALSE(RgbImage::ReadPng(junk, back, error));
  EXPECT_NE(error.find(junk), std::string::npos) << error;
  EXPECT_EQ(back.width(), 1) << "a failed read leaves the picture as it was";
  EXPECT_FALSE(RgbImage::ReadPng((dir / "absent.png").string(), back, error));
}

// The writes fall one step past the left, right and bottom edges and are dropped in silence, while
// reads there throw. A negative width is refused on construction.
TEST(RgbImages, WritesOutsideAreClippedAndReadsOutsideAreRefused) {
  RgbImage img(4, 2);
  img.set(-1, 0, Rgb{1, 1, 1});
  img.set(4, 1, Rgb{1, 1, 1});
  img.set(0, 2, Rgb{1, 1, 1});
  for (const Rgb& p : img.pixels()) EXPECT_EQ(p, Rgb{});
  EXPECT_THROW(img.at(4, 0), std::out_of_range);
  EXPECT_THROW(img.at(0, -1), std::out_of_range);
  EXPECT_THROW(RgbImage(-1, 3), std::invalid_argument);
}

}  // namespace
