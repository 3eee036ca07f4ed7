// The redraw of every display and the three spectrum windows of the "BTs" page: their frequency
// limits are fitted to the channels and the frequency axes drawn once, at the fitted limits; the
// pictures are those of the wipe and both axes at the limits before the fit, with the fitted
// frequency axis drawn over them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "link/Radiometer.h"
#include "live/radiometric/BRTChart.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/charts/TBLines.h"

namespace {

constexpr int kBTWindows = 3;

using Limits = std::array<std::array<std::int32_t, 2>, kBTWindows>;

struct Drawn {
    std::array<std::string, kBTWindows> pictures;
    Limits limits{};
};

class SpectrumRedraw : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Form1->Layout_Panels(1276, 956);
        channels_ = RAD.BRT_Channel_Count;
    }
    void TearDown() override {
        RAD.BRT_Channel_Count = channels_;
        Form1->Redraw_All_Displays();
    }

    static std::array<plat::Image*, kBTWindows> Pictures() {
        return {&Form1->TBWin1Hidden, &Form1->TBWin2Hidden, &Form1->TBWin3Hidden};
    }

    // The same pictures and limits before each redraw: every window painted over in one colour
    // (what is not drawn over stays visible), the value axes forgotten so that both draw theirs.
    static void Same_Beginning(const Limits& limits) {
        for (plat::Image* image : Pictures()) {
            plat::Canvas& c = image->Canvas();
            ASSERT_TRUE(c.TryLock());
            c.Brush.Color = 0x40A080;
            c.FillRect({0, 0, image->Width(), image->Height()});
            c.Unlock();
        }
        for (std::size_t w = 0; w < kBTWindows; ++w) {
            BRTChart.SpecFreqMin[w] = limits[w][0];
            BRTChart.SpecFreqMax[w] = limits[w][1];
        }
        TBLinesWin.Forget_BT_Value_Axes();
    }

    static Drawn Read() {
        Drawn d;
        for (std::size_t w = 0; w < kBTWindows; ++w) {
            Pictures()[w]->Picture()->EncodeBMP(d.pictures[w]);
            d.limits[w] = {BRTChart.SpecFreqMin[w], BRTChart.SpecFreqMax[w]};
        }
        return d;
    }

  private:
    std::int32_t channels_ = 0;
};

TEST_F(SpectrumRedraw, TheBTWindowsLookAsWhenTheirAxesAreDrawnBeforeTheFitAndAfter) {
    // Window 1's limits lie above every channel, window 2's below: the fit moves them; window 3's
    // hold channels and stay. Without channels nothing is fitted and the axes stay at the limits.
    const Limits limits = {{{100, 200}, {1, 5}, {22, 32}}};
    for (const int channels : {RAD.BRT_Channel_Count, 0}) {
        SCOPED_TRACE(channels);
        RAD.BRT_Channel_Count = channels;
        Same_Beginning(limits);
        Form1->Redraw_All_Displays();
        const Drawn redraw = Read();

        // The drawing as the redraw did it before: both axes drawn when the windows are wiped,
        // then each window's limits fitted and its frequency axis drawn again.
        Same_Beginning(limits);
        TBLinesWin.Init_BT_Spectrum_Chart(1);
        for (int w = 0; w < kBTWindows; ++w) BRTChart.rescale_spectrum(w);
        const Drawn twice = Read();

        for (std::size_t w = 0; w < kBTWindows; ++w) {
            EXPECT_FALSE(redraw.pictures[w].empty());
            EXPECT_TRUE(redraw.pictures[w] == twice.pictures[w]) << "window " << w + 1;
            EXPECT_EQ(redraw.limits[w], twice.limits[w]) << "window " << w + 1;
        }
        if (channels > 0) {
            EXPECT_NE(redraw.limits[0], limits[0]);
            EXPECT_NE(redraw.limits[1], limits[1]);
        }
        EXPECT_EQ(redraw.limits[2], limits[2]);
    }
}

}  // namespace
