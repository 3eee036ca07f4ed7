// The "Offset and RMS" window: its axes' labels, an empty comparison drawn as axes, zero line and
// envelopes only, the bias drawn at half its value and the RMS mirrored, the same picture at a
// second activation, and a count beyond the profile's room drawn within it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "support/ProgramWindows.h"
#include "viewers/charts/OffsetRmsCharts.h"
#include "viewers/charts/TVariation.h"

namespace {

using offset_rms::Height_Row;
using offset_rms::Value_Column;

std::vector<plat::Color> Pixels(const plat::Image& image) {
    const plat::Canvas& c = image.Picture()->Canvas();
    std::vector<plat::Color> all;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) all.push_back(c.Pixel(x, y));
    return all;
}

int Red_Pixels(const plat::Image& image) {
    int n = 0;
    for (plat::Color p : Pixels(image)) n += p == plat::colors::Red ? 1 : 0;
    return n;
}

class OffsetRmsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        v_ = &*Variation;
        v_->Comparison_Count = 0;
    }
    void TearDown() override {
        v_->Comparison_Count = 0;
        v_->Comparison_Height.fill(0);
        v_->Comparison_RMS.fill(0);
        v_->Comparison_Bias.fill(0);
    }
    // Levels every 1000 m with a bias of 2 and an RMS of 3 g/m^3.
    void Comparison(std::int32_t count) {
        for (int i = 0; i < TVariation::Max_Levels; ++i) {
            v_->Comparison_Height[static_cast<std::size_t>(i)] = i * 1000;
            v_->Comparison_Bias[static_cast<std::size_t>(i)] = 2.0f;
            v_->Comparison_RMS[static_cast<std::size_t>(i)] = 3.0f;
        }
        v_->Comparison_Count = count;
    }
    TVariation* v_ = nullptr;
};

TEST_F(OffsetRmsWindow, AxesRunFromMinus5To5AndFrom0To10Km) {
    EXPECT_EQ(offset_rms::Value_Labels(-5, 5),
              (std::vector<std::string>{"-5.0", "-4.0", "-3.0", "-2.0", "-1.0", "0.0", "1.0", "2.0", "3.0",
                                        "4.0", "5.0"}));
    EXPECT_EQ(offset_rms::Altitude_Labels(0, 10000),
              (std::vector<std::string>{" 0.0", " 1.0", " 2.0", " 3.0", " 4.0", " 5.0", " 6.0", " 7.0",
                                        " 8.0", " 9.0", "10.0"}));
    EXPECT_EQ(offset_rms::Value_Labels(0, 0.5f).front(), "0.00");  // below 1: two decimals
    EXPECT_EQ(offset_rms::Value_Labels(0, 100).back(), "100");
    // The geometry of a 345 x 281 chart: -5 at the plot's left edge, 0 km on the row above the
    // value strip, 5 km at 250 - trunc(125.5).
    EXPECT_EQ(Value_Column(-5, 345), 50);
    EXPECT_EQ(Value_Column(5, 345), 345);
    EXPECT_EQ(Height_Row(0, 281), 250);
    EXPECT_EQ(Height_Row(5000, 281), 125);
}

TEST_F(OffsetRmsWindow, AnEmptyComparisonShowsTheEnvelopesOnly) {
    v_->FormActivate();
    for (const plat::Image* image : {&v_->OffsetHidden, &v_->StdaHidden}) {
        ASSERT_EQ(image->Picture()->Width(), 345);
        EXPECT_EQ(Red_Pixels(*image), 0);
        const plat::Canvas& c = image->Picture()->Canvas();
        // The zero line, two pixels wide, between the grid lines.
        EXPECT_EQ(c.Pixel(Value_Column(0, 345), Height_Row(5500, 281)), plat::colors::Black);
        EXPECT_EQ(c.Pixel(30, 250), plat::colors::Aqua);  // the altitude strip
    }
}

TEST_F(OffsetRmsWindow, TheBiasIsDrawnAtHalfItsValueAndTheRmsMirrored) {
    Comparison(11);
    v_->FormActivate();
    const int y = Height_Row(5500, 281);
    const plat::Canvas& bias = v_->OffsetHidden.Picture()->Canvas();
    EXPECT_EQ(bias.Pixel(Value_Column(1.0, 345), y), plat::colors::Red);
    EXPECT_NE(bias.Pixel(Value_Column(2.0, 345), y), plat::colors::Red);
    EXPECT_NE(bias.Pixel(Value_Column(-1.0, 345), y), plat::colors::Red);
    const plat::Canvas& rms = v_->StdaHidden.Picture()->Canvas();
    EXPECT_EQ(rms.Pixel(Value_Column(3.0, 345), y), plat::colors::Red);
    EXPECT_EQ(rms.Pixel(Value_Column(-3.0, 345), y), plat::colors::Red);

    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {  // for looking at
        v_->OffsetHidden.Picture()->SaveToPNG(std::string(dir) + "/OffsetChart.png");
        v_->StdaHidden.Picture()->SaveToPNG(std::string(dir) + "/RmsChart.png");
    }
    const std::vector<plat::Color> first = Pixels(v_->OffsetHidden);
    v_->FormActivate();
    EXPECT_EQ(Pixels(v_->OffsetHidden), first);
    EXPECT_EQ(v_->Comparison_Bias[5], 2.0f);
}

TEST_F(OffsetRmsWindow, ACountBeyondTheProfilesRoomDrawsTheLevelsItHolds) {
    Comparison(11);
    v_->FormActivate();
    const std::vector<plat::Color> eleven = Pixels(v_->StdaHidden);
    Comparison(1 << 30);  // levels above 10 km lie outside the plot
    v_->FormActivate();
    EXPECT_EQ(Pixels(v_->StdaHidden), eleven);
    Comparison(-7);
    v_->FormActivate();
    EXPECT_EQ(Red_Pixels(v_->StdaHidden), 0);
}

}  // namespace
