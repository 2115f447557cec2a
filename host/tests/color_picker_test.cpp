// The colour picker answers what was queued, in order, and cancels when nothing is.
#include "host/color_picker.h"

#include <gtest/gtest.h>

namespace {

class ColorPicker : public ::testing::Test {
 protected:
  void SetUp() override {
    // Answers and requests are global, so they are cleared before and after each test to keep
    // leftovers from reaching another one.
    ClearColorPickerAnswers();
    ClearColorPickerRequests();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(ColorPicker, AnswersReplaceTheColourExactlyAndCancelsLeaveIt) {
  // Values above 1, below 0 and between byte steps would show any clamping or rounding.
  const AColor unquantised(0.123456f, 1.5f, -0.25f, 0.75f);
  QueueColorPickerAnswer(unquantised);
  // An empty optional queues a cancel, which uses up its place in the queue like a colour does.
  QueueColorPickerAnswer(std::nullopt);
  HWND owner = reinterpret_cast<HWND>(0x1234);
  AColor color(0.1f, 0.2f, 0.3f, 1.0f);

  EXPECT_EQ(HSVDlg_Do(owner, &color, nullptr, nullptr, "First"), 1);
  EXPECT_EQ(color, unquantised);
  EXPECT_EQ(HSVDlg_Do(owner, &color, nullptr, nullptr, "Second"), 0);
  EXPECT_EQ(color, unquantised);
  // Nothing queued: an unattended picker cancels.
  EXPECT_EQ(HSVDlg_Do(nullptr, &color, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(color, unquantised);

  const std::vector<ColorPickerRequest>& asked = ColorPickerRequests();
  // Cancelled calls are recorded too, including the one with nothing queued.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].owner, owner);
  EXPECT_EQ(asked[0].title, "First");
  EXPECT_EQ(asked[0].offered, AColor(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_TRUE(asked[0].accepted);
  // The second call was offered the first one's answer, as both worked on the same variable.
  EXPECT_EQ(asked[1].offered, unquantised);
  EXPECT_FALSE(asked[1].accepted);
  // A null title is recorded as an empty string.
  EXPECT_EQ(asked[2].title, "");
}

TEST_F(ColorPicker, NoColourToEditTakesNoAnswer) {
  QueueColorPickerAnswer(AColor(1, 1, 1, 1));
  EXPECT_EQ(HSVDlg_Do(nullptr, nullptr, nullptr, nullptr, "None"), 0);
  // A call without a colour is not recorded and leaves the queue alone, so the next call still
  // gets the queued white.
  EXPECT_TRUE(ColorPickerRequests().empty());
  AColor color;
  EXPECT_EQ(HSVDlg_Do(nullptr, &color, nullptr, nullptr, "Next"), 1);
  EXPECT_EQ(color, AColor(1, 1, 1, 1));
}

}  // namespace
