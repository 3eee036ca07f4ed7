// The start's wipe and axes of the attenuation spectrum window (on the "Attenuation" page) while
// another page is shown: the picture stays as it was, the ranges, the limit edit, the emptied list
// and the flags are set at once, and the picture shown, read, drawn on by a sample or resized is
// pixel for pixel the one of a page shown all along.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "live/ATNWindow.h"
#include "live/BRTWindow.h"
#include "live/HiddenPageDrawing.h"
#include "live/LiveTestSupport.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/TBLines.h"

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
        BRTWin.SpecFreqMin[kWindow] = 20;
        BRTWin.SpecFreqMax[kWindow] = 60;
        BRTWin.SpecTBMin[kWindow] = 0;
        BRTWin.SpecTBMax[kWindow] = topBefore;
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
        // The start's drawing waits; redraws after it may draw what waited (at most two wait).
        if (hidden && redraws == 1) {
            EXPECT_TRUE(Same(Copy(f.ATNHidden), before)) << "drawn while the page is hidden";
        }
        run.min = BRTWin.SpecTBMin[kWindow];
        run.max = BRTWin.SpecTBMax[kWindow];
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

}  // namespace
