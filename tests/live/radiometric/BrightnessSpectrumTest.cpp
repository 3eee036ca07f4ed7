// The three brightness-temperature spectrum windows of the "BTs" page, fed the way the running
// program feeds them: each averaged sample is handed to BRTWin by the level-2 protocol (wait at
// the idle gate, write the sample, set the new-sample bit, wake the display thread). Checked: the
// channels each window lists, the value axis following the sample (brightness temperatures near
// 250 K, far above the start axis of 0 to 50 K), the crosses where the window's own rule puts
// them, and the frequency limit edits with the texts a user types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/radiometric/BRTChart.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/TDispBRT.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "viewers/charts/TBLines.h"

namespace {

using linktest::PumpUntil;

constexpr int N = 14;
constexpr float kFrequency[N] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                 51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
constexpr std::int32_t T0 = 9203 * 86400 + 12 * 3600;

float TB(int c, int i) {
    return 247.0f + static_cast<float>(c) + 0.25f * static_cast<float>(i);
}

struct Window_Controls {
    plat::PaintBox* Box;
    plat::Image* Hidden;
    plat::Memo* List;
    plat::Edit* Low;
    plat::Edit* High;
};

Window_Controls Controls(int w) {
    TForm1& f = *Form1;
    const Window_Controls all[3] = {{&f.TBWin1PB, &f.TBWin1Hidden, &f.RichTBW1, &f.LowLimit1, &f.HighLimit1},
                                    {&f.TBWin2PB, &f.TBWin2Hidden, &f.RichTBW2, &f.LowLimit2, &f.HighLimit2},
                                    {&f.TBWin3PB, &f.TBWin3Hidden, &f.RichTBW3, &f.LowLimit3, &f.HighLimit3}};
    return all[w];
}

class BrightnessSpectrumTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Form1->Layout_Panels(1276, 956);
        saved_ = RAD.BRT_Channel_Count;
        RAD.BRT_Channel_Count = N;
        for (int k = 0; k < N; ++k) RAD.BRT_Frequencies[k] = kFrequency[k];
        RAD.SPC_Channel_Count = 0;
        RAD.Spectrum_Active = 0;
        TBLinesWin.Spectrum_Available = 0;
        RAD.Meas_File_Stamp = "SPECBRT";
        BRTChart.SpecFreqMin = {22, 51, 20, 85};
        BRTChart.SpecFreqMax = {32, 59, 60, 195};
        BRTChart.SpecTBMin = {0, 0, 0, 0};
        BRTChart.SpecTBMax = {50, 50, 50, 10};
        for (plat::Memo* list : {&Form1->RichTBW1, &Form1->RichTBW2, &Form1->RichTBW3}) list->Hide();
        BRTWin.HistCount = -1;
        // A display thread the master's threads started before stays theirs: the tests that run
        // after this one in the same process hand their samples to it.
        own_display_ = BRTWin.DispBRT == nullptr;
        BRTWin.Start_Display();
    }
    void TearDown() override {
        if (own_display_) BRTWin.Stop_Display(10000);
        BRTWin.HistCount = -1;
        BRTWin.SampleCount = 0;
        RAD.BRT_Channel_Count = saved_;
    }

    // The producer's side of the hand-over; returns once the display thread has shown the sample.
    static void Hand_Over(int i) {
        ASSERT_TRUE(PumpUntil([] { return BRTWin.hSyncDispBRT.IsSet(); }));
        for (int c = 0; c < N; ++c) RAD.Avg_TB[c] = TB(c, i);
        RAD.Avg_TB[N] = 90.0f;  // zenith
        BRTWin.RainFlag = 0;
        BRTWin.SampleTime = T0 + 60 * i;
        if (i == 0) BRTWin.Sample_Requests |= BRTWindow::Take_Restart;
        const std::int32_t before = BRTWin.DispBRT->Steps_Run;
        live::Post_Request(BRTWin.DispFlags, brt::Request_New_Sample, BRTWin.hStartDispBRT);
        ASSERT_TRUE(PumpUntil([before] { return BRTWin.DispBRT->Steps_Run > before; }));
        testsupport::Pump(1);
    }

    // Where window w places a point, by the window's own rule.
    static int X(int w, float f) {
        const auto wi = static_cast<std::size_t>(w);
        const double perGHz = static_cast<double>(Controls(w).Box->Width() - 50) /
                              (BRTChart.SpecFreqMax[wi] - BRTChart.SpecFreqMin[wi]);
        return static_cast<int>((static_cast<double>(f) - BRTChart.SpecFreqMin[wi]) * perGHz) + 50;
    }
    static int Y(int w, float v) {
        const auto wi = static_cast<std::size_t>(w);
        const int H = Controls(w).Box->Height();
        const double perK = static_cast<double>(H - 30) / (BRTChart.SpecTBMax[wi] - BRTChart.SpecTBMin[wi]);
        return (H - 31) - static_cast<int>((static_cast<double>(v) - BRTChart.SpecTBMin[wi]) * perK);
    }
    // The channels window w shows with their crosses at sample i.
    static std::vector<int> Crossed(int w, int i) {
        const plat::Image32& image = Controls(w).Hidden->Picture()->Image();
        std::vector<int> crossed;
        for (int c = 0; c < N; ++c) {
            const int x = X(w, kFrequency[c]), y = Y(w, TB(c, i));
            if (x <= 50 || x >= image.Width() || y <= 0 || y >= image.Height() - 31) continue;
            if (image.Pixel(x, y) == plat::colors::Navy && image.Pixel(x, y - 3) == plat::colors::Navy &&
                image.Pixel(x - 3, y) == plat::colors::Navy)
                crossed.push_back(c);
        }
        return crossed;
    }

  private:
    int saved_ = 0;
    bool own_display_ = false;
};

// Each window lists its channels, fits its value axis around the sample (a tenth of the data's
// extent added, moved again only when the data leave the axis or lie more than 2 K inside) and
// draws every channel where its own rule places it; the list beside it gives the values in K.
TEST_F(BrightnessSpectrumTest, EachWindowShowsTheCurrentSample) {
    Hand_Over(0);
    EXPECT_EQ(BRTChart.SpecCount[0], 7);
    EXPECT_EQ(BRTChart.SpecCount[1], 7);
    EXPECT_EQ(BRTChart.SpecCount[2], 14);
    // Window 1: 247 .. 253 K, widened by 0.6 K each way, then 2 K beyond the whole kelvins.
    EXPECT_EQ(BRTChart.SpecTBMin[0], 244);
    EXPECT_EQ(BRTChart.SpecTBMax[0], 255);
    EXPECT_EQ(BRTChart.SpecTBMin[2], 243);  // 247 .. 260 K, widened by 1.3 K
    EXPECT_EQ(BRTChart.SpecTBMax[2], 263);
    EXPECT_EQ(Crossed(0, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Crossed(1, 0), (std::vector<int>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(Crossed(2, 0).size(), static_cast<std::size_t>(N));
    const std::vector<std::string> list = Form1->RichTBW2.Lines();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0], Sprintf(" %7.3f GHz: %7.2f K", 51.26, static_cast<double>(TB(7, 0))));

    // Half a kelvin warmer stays inside the axis: the axis keeps still, the crosses move.
    Hand_Over(2);
    EXPECT_EQ(BRTChart.SpecTBMin[0], 244);
    EXPECT_EQ(BRTChart.SpecTBMax[0], 255);
    EXPECT_EQ(Crossed(0, 2).size(), 7u);
    EXPECT_TRUE(Crossed(0, 0).empty());
}

// The limit edits take the number a text starts with (blanks and a sign allowed, a unit after it),
// refuse what breaks their rules by showing the limit in force again, write "%d GHz" back and
// redraw the window with the current sample; Enter applies the three windows' edits at once.
TEST_F(BrightnessSpectrumTest, TheLimitEditsReadTheLeadingNumber) {
    Hand_Over(0);
    struct Case {
        int w;
        bool upper;
        const char* typed;
        const char* shown;
        std::int32_t low, high;
        int channels;
    };
    const Case cases[] = {
        {0, false, "25 GHz", "25 GHz", 25, 32, 4},   // 25.44 .. 31.40 GHz
        {0, false, " -3", "25 GHz", 25, 32, 4},      // below 1: refused
        {0, true, "abc", "32 GHz", 25, 32, 4},       // no number: 0, refused
        {0, true, "25", "32 GHz", 25, 32, 4},        // not above the lower limit
        {0, true, "200 GHz", "32 GHz", 25, 32, 4},   // 200 GHz and above refused
        {0, true, "  28GHz", "28 GHz", 25, 28, 3},   // blanks before, unit right after
        {1, true, "199", "199 GHz", 51, 199, 7},     // the highest upper limit
        {1, false, "55 GHz", "55 GHz", 55, 199, 3},  // 56.66 .. 58.00 GHz
    };
    for (const Case& c : cases) {
        plat::Edit& edit = c.upper ? *Controls(c.w).High : *Controls(c.w).Low;
        edit.SetText(c.typed);
        edit.OnExit();
        const auto wi = static_cast<std::size_t>(c.w);
        EXPECT_EQ(edit.Text(), c.shown) << c.typed;
        EXPECT_EQ(BRTChart.SpecFreqMin[wi], c.low) << c.typed;
        EXPECT_EQ(BRTChart.SpecFreqMax[wi], c.high) << c.typed;
        EXPECT_EQ(BRTChart.SpecCount[wi], c.channels) << c.typed;
    }
    // Redrawn at once: the channels below 25 GHz and above 28 GHz have left window 1.
    EXPECT_EQ(Crossed(0, 0), (std::vector<int>{3, 4, 5}));

    // Enter in a window's edit applies it; the key stays with the edit.
    plat::Edit& high3 = *Controls(2).High;
    high3.SetText("40 GHz");
    char enter = 13;
    high3.OnKeyPress(enter);
    EXPECT_EQ(enter, 13);
    EXPECT_EQ(BRTChart.SpecFreqMax[2], 40);
    EXPECT_EQ(BRTChart.SpecCount[2], 7);
    char other = '5';
    high3.SetText("45");
    high3.OnKeyPress(other);
    EXPECT_EQ(BRTChart.SpecFreqMax[2], 40);
}

}  // namespace
