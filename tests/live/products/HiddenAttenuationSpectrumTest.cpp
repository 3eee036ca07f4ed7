// The start's wipe and axes of the attenuation spectrum window (on the "Attenuation" page) while
// another page is shown: the picture stays as it was, the ranges, the limit edit, the emptied list
// and the flags are set at once, and the picture shown, read, drawn on by a sample or resized is
// pixel for pixel the one of a page shown all along.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/radiometric/BRTChart.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/charts/TBLines.h"

namespace {

constexpr int kWindow = 3;  // the attenuation window among TBLinesWin's windows

plat::Image32 Copy(plat::Image& image) {
    return image.Picture()->Image();
}

bool Same(const plat::Image32& a, const plat::Image32& b) {
    return livetest::Same_Pixels(a, b);
}

// What a run leaves: the pictures at each stage and the state the start sets.
struct Outcome {
    plat::Image32 started, read, sampled, resized;
    std::int32_t min = 0, max = 0, axisMin = 0, axisMax = 0, cleared = 0;
    std::string yMax;
    std::size_t listLines = 0;
};

class HiddenAttenuationSpectrum : public ::testing::Test {
  protected:
    void SetUp() override { layout_.emplace(); }
    void TearDown() override {
        Form1->MainRegister.SetActivePage(&Form1->TabSheet1);
        hidden_pages::Draw_Waiting_Attenuation_Spectrum();
        layout_.reset();
    }

    // The same picture and view before each start: a laid-out window whose attenuation picture
    // is painted over in one colour (what the start does not draw over stays visible), the value
    // axis last drawn at 0 .. 10 dB and the frequency limits 20 .. 60 GHz.
    static void Same_Beginning(std::int32_t topBefore) {
        TForm1& f = *Form1;
        f.Layout_Panels(1276, 956);
        hidden_pages::Picture_Wanted(&f.ATNHidden);
        plat::Canvas& c = f.ATNHidden.Canvas();
        ASSERT_TRUE(c.TryLock());
        c.Brush.Color = 0x8040C0;
        c.FillRect({0, 0, f.ATNPB.Width(), f.ATNPB.Height()});
        c.Unlock();
        BRTChart.SpecFreqMin[kWindow] = 20;
        BRTChart.SpecFreqMax[kWindow] = 60;
        BRTChart.SpecTBMin[kWindow] = 0;
        BRTChart.SpecTBMax[kWindow] = topBefore;
        TBLinesWin.Axis_Min[kWindow] = 0;
        TBLinesWin.Axis_Max[kWindow] = 10;
        TBLinesWin.Window_Cleared[kWindow] = 0;
        f.RichATN.SetText("a line\nanother");
    }

    // The start (its layout and the redraw of every display, redraws times) with the
    // "Attenuation" page or the "BTs" page shown.
    static void Start(int redraws) {
        Form1->Layout_Panels(1276, 956, true);
        for (int r = 0; r < redraws; ++r) Form1->Redraw_All_Displays();
    }

    static void Show_Attenuation_Page() {
        Form1->MainRegister.SetActivePage(&Form1->TabSheet7);
        testsupport::Pump(5);
    }

    static Outcome Measure(bool hidden, std::int32_t topBefore, int redraws) {
        TForm1& f = *Form1;
        plat::TabSheet* const away = hidden ? &f.TabSheet2 : &f.TabSheet7;
        Outcome run;

        f.MainRegister.SetActivePage(away);
        Same_Beginning(topBefore);
        const plat::Image32 before = Copy(f.ATNHidden);
        Start(redraws);
        // The start's drawing waits, and so does each redraw's after it, in order.
        if (hidden) {
            EXPECT_TRUE(Same(Copy(f.ATNHidden), before)) << "drawn while the page is hidden";
            EXPECT_GE(Noted_Steps(f.ATNHidden), 1U);
        }
        run.min = BRTChart.SpecTBMin[kWindow];
        run.max = BRTChart.SpecTBMax[kWindow];
        run.axisMin = TBLinesWin.Axis_Min[kWindow];
        run.axisMax = TBLinesWin.Axis_Max[kWindow];
        run.cleared = TBLinesWin.Window_Cleared[kWindow];
        run.yMax = f.ATNYMax.Text();
        run.listLines = f.RichATN.Lines().size();
        Show_Attenuation_Page();
        run.started = Copy(f.ATNHidden);

        // Read while hidden (a copy of the picture asked for), then a sample drawn while hidden.
        f.MainRegister.SetActivePage(away);
        Same_Beginning(topBefore);
        Start(redraws);
        hidden_pages::Picture_Wanted(&f.ATNHidden);
        run.read = Copy(f.ATNHidden);

        Same_Beginning(topBefore);
        Start(redraws);
        ATNWin.SpecATNCount = 3;
        ATNWin.SpecATSCount = 0;
        for (int i = 0; i < 3; ++i) {
            ATNWin.SpecATNFreq[static_cast<std::size_t>(i)] = 22.0f + 8.0f * static_cast<float>(i);
            ATNWin.SpecATNValue[static_cast<std::size_t>(i)] = 1.5f + 2.0f * static_cast<float>(i);
        }
        TBLinesWin.Draw_Spectrum(kWindow + 1);
        Show_Attenuation_Page();
        run.sampled = Copy(f.ATNHidden);

        // A new size while the start's drawing waits: the picture keeps what it held.
        f.MainRegister.SetActivePage(away);
        Same_Beginning(topBefore);
        Start(redraws);
        f.Layout_Panels(1400, 1000);
        Show_Attenuation_Page();
        run.resized = Copy(f.ATNHidden);
        return run;
    }

    // Sample i's attenuation and spectrum points, drawn into the window: some go beyond the value
    // range (above its top, below zero), the spectrum comes and goes, and so does the measured one.
    static void Sample(int i) {
        ATNWin.SpecATNCount = 3;
        for (int j = 0; j < 3; ++j) {
            const auto k = static_cast<std::size_t>(j);
            ATNWin.SpecATNFreq[k] = 22.0f + 8.0f * static_cast<float>(j);
            ATNWin.SpecATNValue[k] = 1.5f + 2.0f * static_cast<float>(j) + 0.7f * static_cast<float>(i % 5);
        }
        if (i % 6 == 3) ATNWin.SpecATNValue[1] = 15.0f;
        if (i % 6 == 4) ATNWin.SpecATNValue[0] = -3.0f;
        RAD.Spectrum_Active = i % 3 == 1 ? 1 : 0;
        ATNWin.SpecATSCount = RAD.Spectrum_Active ? 4 : 0;
        for (int j = 0; j < 4; ++j) {
            const auto k = static_cast<std::size_t>(j);
            ATNWin.SpecATSFreq[k] = 21.0f + 11.0f * static_cast<float>(j);
            ATNWin.SpecATSValue[k] = 2.0f + 0.5f * static_cast<float>(j) + 0.3f * static_cast<float>(i);
        }
        TBLinesWin.Spectrum_Available = i % 4 == 2 ? 1 : 0;
        TBLinesWin.Draw_Spectrum(kWindow + 1);
    }

  private:
    std::optional<livetest::Reference_Layout> layout_;
};

TEST_F(HiddenAttenuationSpectrum, AHiddenPageShowsThePictureOfAPageShownAllAlong) {
    // The top before the start decides whether the redraw's value axis is drawn again (it is
    // skipped when the layout's has the same range); more redraws follow what waits.
    const struct {
        std::int32_t topBefore;
        int redraws;
    } cases[] = {{10, 1}, {25, 1}, {10, 2}, {25, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.topBefore << ", redraws " << c.redraws);
        const Outcome shown = Measure(false, c.topBefore, c.redraws);
        const Outcome hidden = Measure(true, c.topBefore, c.redraws);
        EXPECT_TRUE(Same(hidden.started, shown.started));
        EXPECT_TRUE(Same(hidden.read, shown.started));
        EXPECT_TRUE(Same(hidden.sampled, shown.sampled));
        EXPECT_TRUE(Same(hidden.resized, shown.resized));
        EXPECT_FALSE(Same(shown.sampled, shown.started)) << "the sample drew nothing";
        EXPECT_EQ(hidden.min, shown.min);
        EXPECT_EQ(hidden.max, shown.max);
        EXPECT_EQ(hidden.max, 10);
        EXPECT_EQ(hidden.axisMin, shown.axisMin);
        EXPECT_EQ(hidden.axisMax, shown.axisMax);
        EXPECT_EQ(hidden.cleared, 1);
        EXPECT_EQ(hidden.yMax, " 10 dB");
        EXPECT_EQ(hidden.yMax, shown.yMax);
        EXPECT_EQ(hidden.listLines, shown.listLines);
        EXPECT_LE(hidden.listLines, 1U);
    }
}

// Samples drawn while the page is hidden wait as one note, the newest (each drawing erases the one
// before it): the picture read by a quicklook midway, after a resize and once the page is shown is
// the one of a page shown all along, whose curves each sample erased and drew anew.
TEST_F(HiddenAttenuationSpectrum, SamplesWhileHiddenLeaveThePictureOfAPageShownAllAlong) {
    TForm1& f = *Form1;
    struct Run {
        plat::Image32 midway, resized, shown;
        std::size_t waiting = 0;
    };
    const auto run = [&f](bool hidden) {
        Run r;
        Show_Attenuation_Page();
        Same_Beginning(10);
        Start(1);
        Sample(0);  // a curve on the picture before the page is left
        f.MainRegister.SetActivePage(hidden ? &f.TabSheet2 : &f.TabSheet7);
        for (int i = 1; i <= 7; ++i) Sample(i);
        r.waiting = Noted_Steps(f.ATNHidden);
        hidden_pages::Picture_Wanted(&f.ATNHidden);
        r.midway = Copy(f.ATNHidden);
        for (int i = 8; i <= 12; ++i) Sample(i);
        f.Layout_Panels(1400, 1000);
        for (int i = 13; i <= 16; ++i) Sample(i);
        hidden_pages::Picture_Wanted(&f.ATNHidden);
        r.resized = Copy(f.ATNHidden);
        for (int i = 17; i <= 20; ++i) Sample(i);
        Show_Attenuation_Page();
        r.shown = Copy(f.ATNHidden);
        RAD.Spectrum_Active = 0;
        ATNWin.SpecATSCount = 0;
        TBLinesWin.Spectrum_Available = 0;
        return r;
    };
    const Run shown = run(false);
    const Run hidden = run(true);
    EXPECT_EQ(shown.waiting, 0U);
    EXPECT_EQ(hidden.waiting, 1U) << "only the newest drawing waits";
    EXPECT_TRUE(Same(hidden.midway, shown.midway));
    EXPECT_TRUE(Same(hidden.resized, shown.resized));
    EXPECT_TRUE(Same(hidden.shown, shown.shown));
    EXPECT_FALSE(Same(shown.midway, shown.shown)) << "the samples drew the same picture";
}

}  // namespace
