// The "Monitored Housekeeping Data" window: six boxes, one bit each, shown from the mask when the
// window is shown and changing only their own bit when clicked.
#include <gtest/gtest.h>

#include "support/ProgramWindows.h"
#include "viewers/sensors/THKDetails.h"

namespace {

// Works on the program's one shared window, whose mask outlives a test. The tests using it
// therefore set the mask themselves before showing it.
class MonitoredHousekeepingWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        w = HKDetails;
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override { w->Hide(); }
    // The order is the bit order: place b in the array is bit b of the mask.
    std::array<plat::CheckBox*, 6> Boxes() const {
        return {&w->GPSPosition, &w->HKSystemTemp, &w->RecStability,
                &w->FlashCap,    &w->ProductQual,  &w->StatusFlags};
    }
    THKDetails* w = nullptr;
};

TEST_F(MonitoredHousekeepingWindow, StartsWithTheDefaultMaskAndItsBoxes) {
    // A new window is used because the shared one may carry a mask from another test. 0x36 is
    // binary 110110, so bits 1, 2, 4 and 5 are on.
    THKDetails fresh;
    EXPECT_EQ(fresh.HKD_Mask, 0x36);
    const bool expected[6] = {false, true, true, false, true, true};
    plat::CheckBox* const boxes[6] = {&fresh.GPSPosition, &fresh.HKSystemTemp, &fresh.RecStability,
                                      &fresh.FlashCap,    &fresh.ProductQual,  &fresh.StatusFlags};
    for (int b = 0; b < 6; ++b) EXPECT_EQ(boxes[b]->Checked(), expected[b]) << b;
    EXPECT_EQ(fresh.Caption(), "Monitored Housekeeping Data");
    EXPECT_EQ(fresh.StatusFlags.Caption(), "Status Flags");
}

TEST_F(MonitoredHousekeepingWindow, ShowingDisplaysBitsZeroToFiveAndKeepsTheOthers) {
    // The low part 0x21 sets bits 0 and 5. The high bits have no box and must come through
    // unchanged.
    w->HKD_Mask = 0x0ABC0021;
    w->ShowForm();
    const auto boxes = Boxes();
    for (int b = 0; b < 6; ++b) EXPECT_EQ(boxes[b]->Checked(), b == 0 || b == 5) << b;
    EXPECT_EQ(w->HKD_Mask, 0x0ABC0021);
    EXPECT_EQ(w->ClientWidth(), 242);
    EXPECT_EQ(w->ClientHeight(), 198);
    // Equal limits mean the window cannot be resized.
    EXPECT_EQ(w->MinWidth(), w->MaxWidth());
    EXPECT_EQ(w->MinHeight(), w->MaxHeight());
}

TEST_F(MonitoredHousekeepingWindow, EachBoxChangesOnlyItsOwnBit) {
    w->HKD_Mask = 0x0ABC0000;
    w->ShowForm();
    const auto boxes = Boxes();
    for (int b = 0; b < 6; ++b) {
        // The first click sets the bit and the second clears it, leaving the mask ready for the
        // next box.
        boxes[b]->Click();
        EXPECT_EQ(w->HKD_Mask, 0x0ABC0000 | (1 << b)) << b;
        boxes[b]->Click();
        EXPECT_EQ(w->HKD_Mask, 0x0ABC0000) << b;
    }
    // With all boxes on, the low six bits are 0x3F.
    for (plat::CheckBox* box : boxes) box->Click();
    EXPECT_EQ(w->HKD_Mask, 0x0ABC003F);
    for (plat::CheckBox* box : boxes) box->Click();
    EXPECT_EQ(w->HKD_Mask, 0x0ABC0000);
}

TEST_F(MonitoredHousekeepingWindow, AMaskChangedWhileShownAppearsAtTheNextShow) {
    w->HKD_Mask = 0x36;
    w->ShowForm();
    // Bit 0 is now set, but the boxes take the mask over only on showing, so GPSPosition stays
    // unchecked until then.
    w->HKD_Mask = 0x01;
    EXPECT_FALSE(w->GPSPosition.Checked());
    w->Hide();
    w->ShowForm();
    EXPECT_TRUE(w->GPSPosition.Checked());
    EXPECT_FALSE(w->StatusFlags.Checked());
}

}  // namespace
