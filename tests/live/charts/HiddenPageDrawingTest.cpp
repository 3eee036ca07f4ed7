// Samples that reach the " Profiles" page or the thermodynamic diagram while another page of the
// main window is shown: the hidden pictures stay as they are, what other parts read (freezing
// level, dew points, ranges, the diagram's profiles) is computed all the same, and the page draws
// the newest sample once it is shown. The sky maps' frames of a hidden "2D-Maps" page wait the
// same way, also through a re-layout. The start's clear of the " Profiles" monitors waits for the
// page too, and a page shown late shows what a page shown all along shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/charts/ChartFrame.h"
#include "live/profiles/HPCMonitor.h"
#include "live/profiles/HumidityMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/maps2d/Map2D.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

namespace hm = humidity_monitor;

constexpr plat::Color Humidity_Colour = 0x9900FF;
const std::vector<std::int32_t> Heights = {0,    250,  500,  1000, 1500, 2000,
                                           3000, 4000, 5000, 6000, 8000, 10000};

class HiddenPageDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout_.emplace();
        TForm1& f = *Form1;
        f.MainRegister.SetActivePage(&f.TabSheet5);
        RAD.Pressure[0] = 1000.0f;
        TPBWin.NewProfile = 0;
        TPCMonitor.clear_Profile(1);
        HPCMonitor.clear_Profile(1);
        TPCMonitor.DiagramTLevels = TPCMonitor.DiagramTdLevels = -1;
        // A temperature sample (288 K falling 6.5 K per km) and a humidity sample at its levels.
        const int k = static_cast<int>(Heights.size());
        TPCWin.Levels = RAD.HPCLevelCount = HPCWin.Levels = k;
        for (int i = 0; i < k; ++i) {
            const std::int32_t h = Heights[static_cast<std::size_t>(i)];
            TPCWin.Heights[i] = HPCWin.Heights[i] = RAD.HPCLevels[i] = h;
            TPCWin.Profile[i] = 288.0f - 0.0065f * static_cast<float>(h);
            HPCWin.Profile[i] = RAD.HPC_Profile[i] = static_cast<float>(8.3 * std::exp(-h / 2000.0));
        }
        RAD.RHValid = 0;
        TPCWin.SampleValid = HPCWin.SampleValid = 1;
        TPCWin.FileCount = HPCWin.FileCount = 0;
        TPCWin.NewProfile = HPCWin.NewProfile = 1;
        TPCWin.FreezingLevel = 15000.0f;
        std::fill(std::begin(TPBWin.DewPointProfile), std::end(TPBWin.DewPointProfile), 0.0f);
    }
    void TearDown() override {
        TPCWin.NewProfile = HPCWin.NewProfile = 0;
        TPCWin.FileCount = HPCWin.FileCount = -1;
        TPCWin.FreezingLevel = 15000.0f;
        TPCMonitor.DiagramTLevels = TPCMonitor.DiagramTdLevels = -1;
        Form1->MainRegister.SetActivePage(&Form1->TabSheet1);
        layout_.reset();
    }
    static void Samples() {
        TPCMonitor.update_Display();
        HPCMonitor.update_Display();
        testsupport::Pump(20);
    }
    static plat::Image32 Copy(plat::Image& image) { return image.Picture()->Image(); }
    static bool Same(const plat::Image32& a, const plat::Image32& b) { return livetest::Same_Pixels(a, b); }

  private:
    std::optional<livetest::Reference_Layout> layout_;
};

TEST_F(HiddenPageDrawingTest, HiddenProfilesPageComputesWithoutDrawingAndDrawsWhenShown) {
    TForm1& f = *Form1;
    f.MainRegister.SetActivePage(&f.TabSheet2);
    const plat::Image32 temperature = Copy(f.TPMonHidden), humidity = Copy(f.HPMonHidden);
    Samples();

    EXPECT_TRUE(Same(Copy(f.TPMonHidden), temperature));
    EXPECT_TRUE(Same(Copy(f.HPMonHidden), humidity));
    // What the cloud-base chart, the diagram and the other monitors read is there all the same.
    EXPECT_NEAR(TPCWin.FreezingLevel, 2281.5f, 0.5f);
    EXPECT_GT(TPBWin.DewPointProfile[0], 200.0f);
    EXPECT_LT(TPBWin.DewPointProfile[0], 288.0f);
    EXPECT_EQ(TPCMonitor.DiagramTdLevels, static_cast<std::int32_t>(Heights.size()));
    EXPECT_EQ(TPCMonitor.TAxisMax, 291);
    EXPECT_NEAR(HPCMonitor.AHAxisMax, 9.96f, 1e-4);

    f.MainRegister.SetActivePage(&f.TabSheet5);
    testsupport::Pump(20);
    const plat::Image32& ah = f.HPMonHidden.Picture()->Image();
    EXPECT_EQ(ah.Pixel(hm::X_Of(HPCWin.Profile[5], 0, HPCMonitor.AHAxisMax, ah.Width()),
                       hm::Y_Of(2000, 0, 10000, ah.Height())),
              Humidity_Colour);
    const plat::Image32& tp = f.TPMonHidden.Picture()->Image();
    EXPECT_EQ(tp.Pixel(hm::X_Of(TPCWin.Profile[8], TPCMonitor.TAxisMin, TPCMonitor.TAxisMax, tp.Width()),
                       hm::Y_Of(5000, 0, 10000, tp.Height())),
              plat::colors::Blue);
    EXPECT_FALSE(f.RichTPMon.Lines().empty());
}

TEST_F(HiddenPageDrawingTest, HiddenDiagramStoresTheProfilesAndDrawsThemWhenShown) {
    TForm1& f = *Form1;
    f.MainRegister.SetActivePage(&f.SkewTab);
    TPCMonitor.Draw_TDD(0, nullptr, nullptr, 0, nullptr, nullptr, 0);
    const plat::Image32 empty = Copy(f.SkewHidden);
    f.MainRegister.SetActivePage(&f.TabSheet5);
    Samples();
    EXPECT_EQ(TPCMonitor.DiagramTLevels, static_cast<std::int32_t>(Heights.size()));
    f.MainRegister.SetActivePage(&f.TabSheet2);
    // Another sample while neither page is shown leaves the diagram's picture as it was.
    TPCWin.Profile[0] = 290.0f;
    Samples();
    EXPECT_FLOAT_EQ(TPCMonitor.DiagramTemperatures[0], 290.0f);
    EXPECT_TRUE(Same(Copy(f.SkewHidden), empty));

    f.MainRegister.SetActivePage(&f.SkewTab);
    testsupport::Pump(20);
    EXPECT_FALSE(Same(Copy(f.SkewHidden), empty));
}

// A re-layout while the "2D-Maps" page is hidden leaves its three frames undrawn; shown, the page
// draws them at the new size, as a page shown all along has them; a quicklook of a map draws
// them too.
TEST_F(HiddenPageDrawingTest, HiddenSkyMapsDrawTheirFramesAtTheNewSizeWhenShown) {
    TForm1& f = *Form1;
    const std::array<int, 2> saved{f.MainWidth, f.MainHeight};
    auto maps = [&f] {
        std::vector<plat::Image32> images;
        for (plat::Image* i : {&f.IWV2DHidden, &f.LWP2DHidden, &f.IRT2DHidden}) images.push_back(Copy(*i));
        return images;
    };
    f.MainRegister.SetActivePage(&f.TabSheet6);
    f.Layout_Panels(1400, 1000);
    const std::vector<plat::Image32> shown = maps();
    const std::array<int, 2> top{Map2DWin.CentreX, Map2DWin.CentreY - Map2DWin.Radius / 2};
    ASSERT_GT(Map2DWin.Radius, 0);
    f.Layout_Panels(saved[0], saved[1]);

    f.MainRegister.SetActivePage(&f.TabSheet2);
    f.Layout_Panels(1400, 1000);
    const std::vector<plat::Image32> hidden = maps();
    constexpr int kIWVMapQuicklook = 53;
    const plat::Image32 quicklook = f.Quicklook_Picture(kIWVMapQuicklook)->Image();
    f.MainRegister.SetActivePage(&f.TabSheet6);
    const std::vector<plat::Image32> drawn = maps();
    f.Layout_Panels(saved[0], saved[1]);

    for (std::size_t n = 0; n < shown.size(); ++n) {
        SCOPED_TRACE(n);
        const plat::Image32& frame = shown[n];
        // The sky disc is drawn on the frame shown all along, not on the hidden one.
        ASSERT_EQ(frame.Pixel(top[0], top[1]), plat::colors::Aqua);
        EXPECT_NE(hidden[n].Pixel(top[0], top[1]), plat::colors::Aqua);
        EXPECT_FALSE(Same(hidden[n], frame));
        EXPECT_TRUE(Same(drawn[n], frame));
    }
    EXPECT_TRUE(Same(quicklook, shown[0]));
}

// The start (its layout followed by the redraw of every display) with the " Profiles" page hidden
// leaves the six monitors' pictures as they were; shown, read by a quicklook, after samples and
// after a resize while hidden, they are pixel for pixel those of a page shown all along.
TEST_F(HiddenPageDrawingTest, AHiddenProfilesPageShowsThePicturesOfAPageShownAllAlong) {
    TForm1& f = *Form1;
    constexpr int kTPBQuicklook = 30, kLPRQuicklook = 35;
    const std::array<plat::Image*, 6> monitors{&f.TPBMonHidden, &f.TPMonHidden,  &f.TPCompHidden,
                                               &f.HPMonHidden,  &f.RHPMonHidden, &f.LPRMonHidden};
    auto grab = [&monitors] {
        std::vector<plat::Image32> pictures;
        for (plat::Image* i : monitors) pictures.push_back(Copy(*i));
        return pictures;
    };
    struct Run {
        std::vector<plat::Image32> started, measured, resized;
        plat::Image32 tpbQuicklook, lprQuicklook;
        std::int32_t tAxisMin = 0, tAxisMax = 0;
        float freezing = 0;
        std::size_t readouts = 0;
    };
    auto measure = [&](bool hidden) {
        Run run;
        plat::TabSheet* const away = hidden ? &f.TabSheet2 : &f.TabSheet5;
        f.MainRegister.SetActivePage(away);
        const std::vector<plat::Image32> before = grab();
        TPCWin.FileCount = HPCWin.FileCount = -1;
        f.Layout_Panels(1276, 956, true);
        f.Redraw_All_Displays();
        if (hidden) {
            const std::vector<plat::Image32> after = grab();
            for (std::size_t n = 0; n < after.size(); ++n)
                EXPECT_TRUE(Same(after[n], before[n])) << "monitor " << n << " drawn while hidden";
        }
        run.tpbQuicklook = f.Quicklook_Picture(kTPBQuicklook)->Image();
        f.MainRegister.SetActivePage(&f.TabSheet5);
        testsupport::Pump(20);
        run.started = grab();

        f.MainRegister.SetActivePage(away);
        TPCWin.FileCount = HPCWin.FileCount = 0;
        Samples();
        f.MainRegister.SetActivePage(&f.TabSheet5);
        testsupport::Pump(20);
        run.measured = grab();

        f.MainRegister.SetActivePage(away);
        f.Layout_Panels(1400, 1000);
        TPCWin.Profile[0] = 290.0f;
        Samples();
        run.lprQuicklook = f.Quicklook_Picture(kLPRQuicklook)->Image();
        f.MainRegister.SetActivePage(&f.TabSheet5);
        testsupport::Pump(20);
        run.resized = grab();
        run.tAxisMin = TPCMonitor.TAxisMin;
        run.tAxisMax = TPCMonitor.TAxisMax;
        run.freezing = TPCWin.FreezingLevel;
        run.readouts = f.RichTPMon.Lines().size();
        f.Layout_Panels(1276, 956);
        TPCWin.Profile[0] = 288.0f;
        return run;
    };
    // Only the tropospheric and humidity samples come: a shown page redraws the boundary-layer and
    // liquid-water monitors with their own samples, a page shown late with any sample it missed.
    const std::array<std::uint8_t, 2> valid{TPBWin.SampleValid, LPRWin.SampleValid};
    TPBWin.SampleValid = LPRWin.SampleValid = 0;
    const Run shown = measure(false);
    const Run hidden = measure(true);
    TPBWin.SampleValid = valid[0];
    LPRWin.SampleValid = valid[1];

    const std::pair<const std::vector<plat::Image32>*, const std::vector<plat::Image32>*> stages[] = {
        {&shown.started, &hidden.started},
        {&shown.measured, &hidden.measured},
        {&shown.resized, &hidden.resized}};
    for (std::size_t s = 0; s < std::size(stages); ++s)
        for (std::size_t n = 0; n < monitors.size(); ++n)
            EXPECT_TRUE(Same((*stages[s].second)[n], (*stages[s].first)[n]))
                << "stage " << s << " monitor " << n;
    EXPECT_TRUE(Same(hidden.tpbQuicklook, shown.started[0]));
    EXPECT_TRUE(Same(hidden.lprQuicklook, shown.lprQuicklook));
    EXPECT_EQ(hidden.tAxisMin, shown.tAxisMin);
    EXPECT_EQ(hidden.tAxisMax, shown.tAxisMax);
    EXPECT_FLOAT_EQ(hidden.freezing, shown.freezing);
    EXPECT_EQ(hidden.readouts, shown.readouts);
    EXPECT_GT(shown.readouts, 0U);
}

// The start with the "24 Hour History" page hidden leaves the 24-hour panels' pictures and
// legends waiting, and keeps at once the ranges their drawing keeps; shown, read by a quicklook or
// drawn on, they are pixel for pixel those of a page shown all along.
TEST_F(HiddenPageDrawingTest, AHidden24HourPageShowsThePanelsOfAPageShownAllAlong) {
    TForm1& f = *Form1;
    Profiles24& p = Profiles24Win;
    // Empty panels: a history a test before left would give the time axis its own span.
    p.Wait_For_Contour_Threads();
    for (int panel = 0; panel < 3; ++panel) p.Reset_Panel(panel);
    constexpr int kTPQuicklook = 16;
    const std::array<plat::Image*, 7> pictures{&f.AHHidden,     &f.RHHidden,      &f.TPHidden,
                                               &f.LPRHidden,    &f.HiddenHLegend, &f.HiddenTLegend,
                                               &f.HiddenLLegend};
    auto grab = [&pictures] {
        std::vector<plat::Image32> taken;
        for (plat::Image* i : pictures) taken.push_back(Copy(*i));
        return taken;
    };
    auto start = [&](plat::TabSheet* page) {
        f.MainRegister.SetActivePage(page);
        testsupport::Pump(5);
        p.TimeStart[1] = 5000, p.TimeEnd[1] = 5010;  // too short: drawn and kept as 100 s
        p.HeightMin[2] = 0, p.HeightMax[2] = 20;     // too narrow: drawn and kept as 0 .. 10000 m
        f.Layout_Panels(1276, 956, true);
        for (plat::Image* i : pictures) {
            plat::Canvas& c = i->Canvas();
            c.Lock();
            c.Brush.Color = plat::colors::Black;
            c.FillRect({0, 0, c.Width(), c.Height()});
            c.Unlock();
        }
        f.Redraw_All_Displays();
    };
    start(&f.TabSheet3);
    const std::vector<plat::Image32> shown = grab();
    ASSERT_NE(shown[2].Pixel(1, 1), plat::colors::Black);

    enum class Wanted { By_The_Page, By_A_Quicklook, By_A_Drawing };
    for (const Wanted wanted : {Wanted::By_The_Page, Wanted::By_A_Quicklook, Wanted::By_A_Drawing}) {
        SCOPED_TRACE(static_cast<int>(wanted));
        start(&f.TabSheet2);
        EXPECT_EQ(p.TimeEnd[1], 5100);
        EXPECT_EQ(p.HeightMax[2], 10000);
        for (const plat::Image32& waiting : grab()) EXPECT_EQ(waiting.Pixel(1, 1), plat::colors::Black);
        switch (wanted) {
            case Wanted::By_The_Page:
                f.MainRegister.SetActivePage(&f.TabSheet3);
                testsupport::Pump(20);
                break;
            case Wanted::By_A_Quicklook:
                ASSERT_TRUE(f.Quicklook_Picture(kTPQuicklook));
                break;
            case Wanted::By_A_Drawing:
                p.Draw_Height_Axis(1);
                break;
        }
        const std::vector<plat::Image32> drawn = grab();
        for (std::size_t n = 0; n < pictures.size(); ++n)
            EXPECT_TRUE(Same(drawn[n], shown[n])) << "picture " << n;
    }
    p.TimeStart = {0, 0, 0}, p.TimeEnd = {1000, 1000, 1000};
    p.HeightMin = {0, 0, 0}, p.HeightMax = {10000, 10000, 10000};
}

}  // namespace

// A hidden picture that takes step after step with nothing to cover them keeps a bounded list of
// notes: past Max_Noted_Steps what waits is drawn, in order, so the picture shown at last is the
// one drawn step by step, later steps over earlier ones.
TEST_F(HiddenPageDrawingTest, NotesPastTheirBoundAreDrawnInTheirOrder) {
    plat::Image& image = Form1->CBHHidden;
    Draw_Deferred(image);
    plat::Image32 expected = Copy(image);
    constexpr int Columns = 50;  // each pixel is painted over again every Columns steps
    const std::size_t steps = 2 * Max_Noted_Steps + 7;
    auto colour = [](std::size_t k) { return static_cast<plat::Color>((k * 7919U) & 0xFFFFFFU); };
    std::size_t most = 0;
    for (std::size_t k = 0; k < steps; ++k) {
        const int x = 10 + static_cast<int>(k % Columns);
        Note_Drawing(image, Step_Cover::Plot, [&image, x, c = colour(k)] {
            plat::Canvas& canvas = image.Canvas();
            canvas.Lock();
            canvas.SetPixel(x, 10, c);
            canvas.Unlock();
        });
        most = std::max(most, Noted_Steps(image));
        expected.SetPixel(x, 10, colour(k));
    }
    EXPECT_LE(most, Max_Noted_Steps);
    EXPECT_GT(Noted_Steps(image), 0U);  // the newest still wait
    Draw_Deferred(image);
    EXPECT_EQ(Noted_Steps(image), 0U);
    EXPECT_TRUE(Same(Copy(image), expected));
}
