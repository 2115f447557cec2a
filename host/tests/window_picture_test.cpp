// A composed window written out as PNG.
#include "host/window_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

LRESULT CALLBACK plainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(WindowPicture, AComposedWindowIsWrittenAndReadBackPixelForPixel) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = plainProcedure;
  wc.hbrBackground = CreateSolidBrush(RGB(10, 20, 30));
  wc.lpszClassName = "HostPictureTestWindow";
  ASSERT_NE(RegisterClassA(&wc), 0);
  // The window is 7 by 5 pixels, so columns run 0 to 6 and rows 0 to 4. Pixel (3, 2), tested
  // below, is the exact centre, as far from the border as a pixel can be, and so shows the class
  // brush's colour.
  HWND window = CreateWindowExA(0, "HostPictureTestWindow", "", WS_VISIBLE | WS_BORDER, 0, 0, 7, 5,
                                nullptr, nullptr, nullptr, nullptr);
  RgbImage image = RgbImageFromPicture(Win32ComposeWindow(window));
  ASSERT_EQ(image.width(), 7);
  ASSERT_EQ(image.height(), 5);
  EXPECT_EQ(image.at(3, 2), (Rgb{10, 20, 30}));

  // The process ID keeps test processes running at the same time from writing over each other's
  // file.
  auto path = std::filesystem::temp_directory_path() /
              ("window_picture_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(image.WritePng(path.string(), error)) << error;
  RgbImage back;
  ASSERT_TRUE(RgbImage::ReadPng(path.string(), back, error)) << error;
  std::filesystem::remove(path);
  EXPECT_EQ(back.pixels(), image.pixels());
  // The window goes first, because a class cannot be unregistered while a window of it exists.
  DestroyWindow(window);
  UnregisterClassA("HostPictureTestWindow", nullptr);
  DeleteObject(wc.hbrBackground);
}

}  // namespace
