// The stability window: an ALN file loaded fills the panels and the channel list and draws the
// deviations as crosses and the spectrum as a line on their log-log axes; a refused file leaves
// the window as it was; a stuck channel (deviation 0) is drawn without hanging; the decade rules.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "files/Files.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "support/PictureCompare.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/charts/LogLogPlot.h"
#include "viewers/charts/TAllan.h"

namespace {

std::string Write_Aln(const std::string& name, int channels, bool stuck, std::uint8_t target = 1,
                      float load = 293.0f) {
    allan::Aln_Data d;
    d.Target = target;
    d.Name = "TEST-PROFILER";
    std::mt19937 rng(11);
    std::normal_distribution<float> noise(0.0f, 0.3f);
    for (int j = 0; j < channels; ++j) d.Frequencies.push_back(22.24f + static_cast<float>(j));
    for (int i = 0; i < 3000; ++i) {
        d.Times.push_back(394727400 + i);
        for (int j = 0; j < channels; ++j)
            d.Brightness.push_back(stuck && j == 1 ? 42.0f : 100.0f + noise(rng));
        d.Load.push_back(load);
    }
    const std::vector<std::uint8_t> bytes = allan::Aln_Bytes(d);
    const std::string path = testsupport::FreshDir("allan") + name;
    testsupport::WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
    return path;
}

// A window never shown keeps no plot pictures: the axes that the start sets wait, and the first
// show draws the empty plots on them, as a redraw of the shown plots does.
TEST(AllanWindow, ThePlotsAreMadeAtTheFirstShowOnTheAxesSetBefore) {
    testsupport::EnsureProgramWindows();
    const auto link = FileStore.Links.AllanRunActive;  // a window's end clears the program's link
    {
        TAllan a;
        a.Draw_Time_Axis(100.0f);
        a.Draw_Frequency_Axis(0.01f);
        EXPECT_FALSE(a.Plots_Made());
        a.Show();
        ASSERT_TRUE(a.Plots_Made());
        const plat::Image32 dev = a.AllenHidden.Picture()->Image(), psd = a.PwSpHidden.Picture()->Image();
        a.Draw_Time_Axis(100.0f);
        a.Draw_Frequency_Axis(0.01f);
        EXPECT_EQ(testsupport::First_Difference(dev, a.AllenHidden.Picture()->Image()), "");
        EXPECT_EQ(testsupport::First_Difference(psd, a.PwSpHidden.Picture()->Image()), "");
        a.Draw_Time_Axis(3000.0f);
        EXPECT_NE(testsupport::First_Difference(dev, a.AllenHidden.Picture()->Image()), "");
        a.Hide();
    }
    FileStore.Links.AllanRunActive = link;
}

TEST(AllanWindow, LoadedFileIsShownAndPlottedOnLogLogAxes) {
    testsupport::EnsureProgramWindows();
    ASSERT_NE(Allan, nullptr);
    TAllan& a = *Allan;
    ASSERT_TRUE(a.Display_Allan_Variance_From_File(Write_Aln("RUN.ALN", 2, true)));
    EXPECT_EQ(a.AllenTotSamp.Caption(), "3000");
    EXPECT_EQ(a.AllanTarg.Caption(), "External LN2");
    EXPECT_EQ(a.AllenRadName.Caption(), "TEST-PROFILER");
    EXPECT_EQ(a.AllenDT.Caption(), "14:30:00  05.07.2013");
    EXPECT_EQ(a.AllanFreqs.Items(), (std::vector<std::string>{"22.24 GHz", "23.24 GHz"}));
    // The cross of averaging length 10 where the axes put it (its upright stroke lies under the
    // decade's grid line).
    const plat::Image32& dev = a.AllenHidden.Picture()->Image();
    const std::vector<float>& adev = a.Result.ADEV[0];
    float lo = 1e20f, hi = -1;
    for (float v : adev) lo = std::min(lo, v), hi = std::max(hi, v);
    const int lower = allan::Lower_Decade(lo), upper = allan::Upper_Decade(hi);
    const int E = allan::Time_Decades(a.Result.Tau(a.Result.Lengths.size() - 1));
    EXPECT_EQ(E, a.Result.Lengths.back() > 1000 ? 4 : 3);  // the time axis ends at the decade above
    const int x = allan::Time_Column(10, E, dev.Width()),
              y = allan::Value_Row(adev[9], lower, upper, dev.Height());
    ASSERT_EQ(a.Result.Lengths[9], 10);
    EXPECT_EQ(dev.Pixel(x - 2, y), plat::colors::Red);
    EXPECT_EQ(dev.Pixel(x + 2, y), plat::colors::Red);
    // The spectrum's line runs through the plot.
    const plat::Image32& psd = a.PwSpHidden.Picture()->Image();
    int blue = 0;
    for (int px = 50; px < psd.Width(); ++px)
        for (int py = 0; py < psd.Height() - 30; ++py) blue += psd.Pixel(px, py) == plat::colors::Blue;
    EXPECT_GT(blue, 200);
    // The stuck channel: nothing above 0 to plot, and no hang.
    a.AllanFreqs.SetItemIndex(1);
    a.StdDev.SetChecked(true);
    EXPECT_EQ(a.DevGB.Caption(), "Standard Deviation");
    a.AllDev.SetChecked(true);
    // A file that is no ALN file leaves the window as it was.
    const std::string bad = testsupport::FreshDir("allan-bad") + "BAD.ALN";
    testsupport::WriteFileBytes(bad, "not a stability file");
    EXPECT_FALSE(a.Display_Allan_Variance_From_File(bad));
    EXPECT_EQ(a.AllenTotSamp.Caption(), "3000");
    EXPECT_EQ(a.AllanFreqs.ItemCount(), 2);
}

// A run on the internal load without housekeeping recorded no load temperature: the window says
// so. The channel box shows the channel the plots show, also after the instrument's channels were
// listed anew (as at a connection) and after the window was closed and opened again.
TEST(AllanWindow, ItNamesMissingLoadTemperaturesAndItsChannelBoxShowsThePlottedChannel) {
    testsupport::EnsureProgramWindows();
    ASSERT_NE(Allan, nullptr);
    TAllan& a = *Allan;
    a.Show();
    ASSERT_TRUE(a.Display_Allan_Variance_From_File(Write_Aln("NOLOAD.ALN", 3, false, 0, 0.0f)));
    EXPECT_EQ(a.AllenStatus.Caption(),
              "3000 of 3000 records carry no load temperature (no housekeeping): the deviations are taken "
              "about each channel's mean, not of TB - load!");
    a.AllanFreqs.SetItemIndex(1);
    a.Draw_Diagrams();
    const plat::Image32 plotted = a.PwSpHidden.Picture()->Image();
    const std::vector<std::string> channels = a.AllanFreqs.Items();
    const std::int32_t saved = RAD.BRT_Channel_Count;
    const float savedFrequencies[2] = {RAD.BRT_Frequencies[0], RAD.BRT_Frequencies[1]};
    RAD.BRT_Channel_Count = 2;
    RAD.BRT_Frequencies[0] = 51.26f, RAD.BRT_Frequencies[1] = 52.28f;
    Form1->Fill_Frequency_Lists();
    RAD.BRT_Channel_Count = saved;
    RAD.BRT_Frequencies[0] = savedFrequencies[0], RAD.BRT_Frequencies[1] = savedFrequencies[1];
    a.Hide();
    a.AllanFreqs.SetItemIndex(0);  // whatever a hidden window's box went through
    a.Show();
    EXPECT_EQ(a.AllanFreqs.Items(), channels);
    EXPECT_EQ(a.AllanFreqs.ItemIndex(), 1);
    EXPECT_EQ(testsupport::First_Difference(plotted, a.PwSpHidden.Picture()->Image()), "");
    a.Hide();
}

TEST(AllanWindow, DecadeLimitsOfTheAxes) {
    EXPECT_EQ(allan::Lower_Decade(0.0002), -4);
    EXPECT_EQ(allan::Lower_Decade(0.0001), -4);
    EXPECT_EQ(allan::Lower_Decade(200), 1);
    EXPECT_EQ(allan::Upper_Decade(1.0), 0);
    EXPECT_EQ(allan::Upper_Decade(20000), 5);
    EXPECT_EQ(allan::Upper_Decade(0.05), -1);
    EXPECT_EQ(allan::Time_Decades(3000), 4);
}

}  // namespace
