// The spectrum windows of the "BTs" page show again, after a sample, only the part of the window
// the old and the new curves reach. After every sample the screen must still show the window's
// whole picture, pixel for pixel, as a repaint of the whole window would: through the first
// sample after a wipe, steady samples, missing values, a point thrown far out of the chart, a
// spectrum coming and going, fewer channels, a rescale and a wipe in between.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "live/radiometric/BRTChart.h"
#include "platform/Bitmap.h"
#include "platform/Snapshot.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/charts/TBLines.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Sample {
    const char* what;
    std::int32_t valueMin, valueMax;
    std::vector<float> values;    // of the channels at 22.5, 23.5, ... GHz
    std::vector<float> spectrum;  // the spectrum at 22.2, 22.4, ... GHz while one is shown
    bool measuredSpectrum = false;
    bool wipeFirst = false;
};

Sample S(const char* what, std::int32_t valueMin, std::int32_t valueMax, std::vector<float> values,
         std::vector<float> spectrum = {}, bool measuredSpectrum = false, bool wipeFirst = false) {
    return {what, valueMin, valueMax, std::move(values), std::move(spectrum), measuredSpectrum, wipeFirst};
}

class SpectrumWindowRepaint : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        TForm1& f = *Form1;
        f.Layout_Panels(1276, 956);
        const BRT_Chart& b = BRTChart;
        saved_ = {b.SpecFreqMin, b.SpecFreqMax, b.SpecTBMin, b.SpecTBMax, b.SpecCount, b.SpecSpcCount};
        savedActive_ = RAD.Spectrum_Active;
        savedAvailable_ = TBLinesWin.Spectrum_Available;
        for (plat::Memo* list : {&f.RichTBW1, &f.RichTBW2, &f.RichTBW3}) list->Hide();
        f.MainRegister.SetActivePage(&f.TabSheet2);
        f.Show();
        BRTChart.SpecFreqMin[0] = 22;
        BRTChart.SpecFreqMax[0] = 32;
        TBLinesWin.Init_BT_Spectrum_Chart(1);
        testsupport::Pump(50);
    }
    void TearDown() override {
        BRT_Chart& b = BRTChart;
        b.SpecFreqMin = saved_[0];
        b.SpecFreqMax = saved_[1];
        b.SpecTBMin = saved_[2];
        b.SpecTBMax = saved_[3];
        b.SpecCount = saved_[4];
        b.SpecSpcCount = saved_[5];
        RAD.Spectrum_Active = savedActive_;
        TBLinesWin.Spectrum_Available = savedAvailable_;
        Form1->Redraw_All_Displays();
        Form1->MainRegister.SetActivePage(&Form1->TabSheet1);
        Form1->Hide();
    }

    // Window 1 takes the sample as the display thread hands one over: its value axis, then its
    // curves.
    static void Draw(const Sample& s) {
        if (s.wipeFirst) TBLinesWin.Init_BT_Spectrum_Chart(0);
        BRT_Chart& b = BRTChart;
        b.SpecTBMin[0] = s.valueMin;
        b.SpecTBMax[0] = s.valueMax;
        b.SpecCount[0] = static_cast<std::int32_t>(s.values.size());
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            b.SpecFreq[i] = 22.5f + static_cast<float>(i);
            b.SpecTB[i] = s.values[i];
        }
        b.SpecSpcCount[0] = static_cast<std::int32_t>(s.spectrum.size());
        for (std::size_t i = 0; i < s.spectrum.size(); ++i) {
            b.SpecSpcFreq[i] = 22.2f + 0.2f * static_cast<float>(i);
            b.SpecSpc[i] = s.spectrum[i];
        }
        RAD.Spectrum_Active = s.spectrum.empty() ? 0 : 1;
        TBLinesWin.Spectrum_Available = s.measuredSpectrum ? 1 : 0;
        TBLinesWin.Draw_Spectrum_Value_Axis(1, b.SpecTBMin[0], b.SpecTBMax[0]);
        TBLinesWin.Draw_Spectrum(1);
    }

    static void Expect_Screen_Shows_Picture(const char* when) {
        testsupport::Pump(30);
        const plat::PaintBox& box = Form1->TBWin1PB;
        const plat::Image32& picture = Form1->TBWin1Hidden.Picture()->Image();
        plat::Bitmap screen;
        ASSERT_TRUE(plat::GrabScreenToBitmap(box, screen)) << when;
        ASSERT_EQ(screen.Width(), box.Width()) << when;
        ASSERT_EQ(screen.Height(), box.Height()) << when;
        ASSERT_GE(picture.Width(), box.Width()) << when;
        ASSERT_GE(picture.Height(), box.Height()) << when;
        for (int y = 0; y < box.Height(); ++y)
            for (int x = 0; x < box.Width(); ++x)
                ASSERT_EQ(screen.Image().Pixel(x, y), picture.Pixel(x, y)) << when << " at " << x << "," << y;
    }

  private:
    std::array<std::array<std::int32_t, 4>, 6> saved_{};
    std::uint8_t savedActive_ = 0, savedAvailable_ = 0;
};

std::vector<float> Ramp(float from, float step, int count) {
    std::vector<float> v;
    for (int i = 0; i < count; ++i) v.push_back(from + step * static_cast<float>(i));
    return v;
}

TEST_F(SpectrumWindowRepaint, AfterEverySampleTheScreenShowsTheWholePicture) {
    std::vector<float> missing = Ramp(250, 1, 9);
    missing[4] = kNaN;
    std::vector<float> thrown = Ramp(250, 1, 9);
    thrown[6] = 1.0e9f;  // far above the chart: the line leaves it and comes back
    std::vector<float> dived = Ramp(250, 1, 9);
    dived[2] = -1.0e9f;
    const Sample samples[] = {
        S("first after the wipe", 244, 262, Ramp(250, 1, 9)),
        S("steady", 244, 262, Ramp(250.2f, 1, 9)),
        S("steady again", 244, 262, Ramp(250.5f, 1.1f, 9)),
        S("a missing value", 244, 262, missing),
        S("the value back", 244, 262, Ramp(250.5f, 1.1f, 9)),
        S("a point far above", 244, 262, thrown),
        S("a point far below", 244, 262, dived),
        S("the first channel jumps across the chart", 244, 262,
          {261.5f, 251, 252, 253, 254, 255, 256, 257, 244.5f}),
        S("all channels missing", 244, 262, std::vector<float>(9, kNaN)),
        S("a retrieved spectrum", 244, 262, Ramp(250, 1, 9), Ramp(249.5f, 0.2f, 48)),
        S("a measured spectrum", 244, 262, Ramp(250, 1, 9), Ramp(249.8f, 0.2f, 48), true),
        S("the spectrum gone", 244, 262, Ramp(250.3f, 1, 9)),
        S("fewer channels", 244, 262, Ramp(251, 1, 4)),
        S("no channels", 244, 262, {}),
        S("channels again", 244, 262, Ramp(251, 1, 9)),
        S("a rescale", 270, 290, Ramp(275, 1.5f, 9)),
        S("steady after the rescale", 270, 290, Ramp(275.4f, 1.5f, 9)),
        S("a range of zero width (nothing placed)", 280, 280, Ramp(280, 0, 9)),
        S("a wipe, then a sample", 270, 290, Ramp(276, 1, 9), {}, false, true),
        S("steady after the wipe", 270, 290, Ramp(276.6f, 1, 9)),
    };
    for (const Sample& s : samples) {
        Draw(s);
        Expect_Screen_Shows_Picture(s.what);
    }
}

// A steady sample repaints the part its curves reach and no more: a pixel of the picture in the
// value axis, changed without telling the window, stays off the screen.
TEST_F(SpectrumWindowRepaint, ASteadySampleRepaintsOnlyWhereTheCurvesReach) {
    Draw(S("first", 244, 262, Ramp(250, 1, 9)));
    Expect_Screen_Shows_Picture("first");
    plat::Image32& picture = Form1->TBWin1Hidden.Picture()->Image();
    const plat::Color before = picture.Pixel(10, 10);
    picture.SetPixel(10, 10, plat::colors::Red);
    Draw(S("steady", 244, 262, Ramp(250.4f, 1, 9)));
    testsupport::Pump(30);
    plat::Bitmap screen;
    ASSERT_TRUE(plat::GrabScreenToBitmap(Form1->TBWin1PB, screen));
    EXPECT_EQ(screen.Image().Pixel(10, 10), before);
    picture.SetPixel(10, 10, before);
    Form1->TBWin1PB.Invalidate();
    Expect_Screen_Shows_Picture("steady");
}

}  // namespace
