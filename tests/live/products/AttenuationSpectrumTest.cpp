// The attenuation spectrum window of the "Attenuation" page, fed the way the running program feeds
// it: each sample is handed to ATNWin by the level-2 protocol (wait at the idle gate, write the
// sample, set the new-sample bit, wake the display thread), and the display thread's panel update
// draws the spectrum in the same main-thread call. Checked: the picture against a reference made
// once from this test and looked at ("AttenuationSpectrum.png"), the channel list, the erasing of
// the previous sample, the limit edits and the bounds of the window's tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/radiometric/BRTChart.h"
#include "platform/Bitmap.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/TDispATN.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "viewers/charts/TBLines.h"

#ifndef ORLENTA_LIVE_TEST_DIR
#error "the test needs the folder of its reference pictures"
#endif

namespace {

using linktest::PumpUntil;

constexpr int N = 14;
// Water-vapour and oxygen channels, GHz.
constexpr float kFrequency[N] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                 51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
constexpr int M = 20;  // spectrum channels 21 .. 59 GHz every 2 GHz
constexpr std::int32_t T0 = 9203 * 86400 + 12 * 3600;

// Attenuation of channel k at sample i: rising over the oxygen line, one dB more per sample.
float Attenuation(int k, int i) {
    return 0.25f * static_cast<float>(k) + (k >= 7 ? 2.0f : 0.5f) + static_cast<float>(i);
}
float Spectrum_Frequency(int j) {
    return 21.0f + 2.0f * static_cast<float>(j);
}
float Spectrum_Attenuation(int j, int i) {
    return 0.2f * static_cast<float>(j) + 0.3f + static_cast<float>(i);
}

const plat::Image32& Window() {
    return Form1->ATNHidden.Picture()->Image();
}

class AttenuationSpectrumTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // The window's page is shown: hidden, its drawing waits (HiddenAttenuationSpectrumTest).
        page_ = Form1->MainRegister.ActivePage();
        Form1->MainRegister.SetActivePage(&Form1->TabSheet7);
        Form1->Layout_Panels(1276, 956);
        RAD.BRT_Channel_Count = N;
        for (int k = 0; k < N; ++k) RAD.BRT_Frequencies[k] = kFrequency[k];
        RAD.SPC_Channel_Count = 0;
        RAD.Spectrum_Active = 0;
        TBLinesWin.Spectrum_Available = 0;
        RAD.Meas_File_Stamp = "SPECATN";
        RAD.New_File_Flags = 0;
        RAD.New_Meas_Flags = 0;
        BRTChart.SpecFreqMin[3] = 20;
        BRTChart.SpecFreqMax[3] = 60;
        TBLinesWin.ForceAxisRedraw = 1;
        TBLinesWin.Init_ATN_Spectrum_Chart(1);
        TBLinesWin.ForceAxisRedraw = 0;
        Form1->RichATN.Hide();
        ATNWin.New_File_Period();
        ATNWin.LastIndex = -1;
        ATNWin.Start_Display();
    }
    void TearDown() override {
        ATNWin.Stop_Display(10000);
        RAD.SPC_Channel_Count = 0;
        RAD.Spectrum_Active = 0;
        BRTChart.SpecFreqMin[3] = 85;
        BRTChart.SpecFreqMax[3] = 195;
        BRTChart.SpecTBMax[3] = 10;
        Form1->MainRegister.SetActivePage(page_);
    }

    void With_Spectrum() {
        RAD.Spectrum_Active = 1;
        RAD.SPC_Channel_Count = M;
        for (int j = 0; j < M; ++j) RAD.SPC_Frequencies[j] = Spectrum_Frequency(j);
    }

    // The producer's side of the hand-over; returns once the display thread has drawn the sample.
    void Hand_Over(int i) {
        ASSERT_TRUE(PumpUntil([] { return ATNWin.hSyncDispATN.IsSet(); }));
        if (i == 0) {
            RAD.New_File_Flags = -1;
            RAD.New_Meas_Flags = -1;
        }
        for (int k = 0; k < N; ++k) ATNWin.CurrentSample[static_cast<std::size_t>(k)] = Attenuation(k, i);
        ATNWin.CurrentSample[N] = 90.0f;
        for (int j = 0; j < RAD.SPC_Channel_Count; ++j)
            RAD.Avg_Spectrum_Attenuation[j] = Spectrum_Attenuation(j, i);
        RAD.Avg_Spectrum_Attenuation[RAD.SPC_Channel_Count] = 90.0f;
        ATNWin.CurrentTime = T0 + i;
        ATNWin.CurrentRain = 0;
        const std::int32_t before = ATNWin.DispThread->Steps_Run;
        live::Carry_Product_Marks(ATNWin.Sample_Requests, atn::Product_Bit);  // as the level-2 thread does
        live::Post_Request(ATNWin.DispFlags, atn::Request_New_Sample, ATNWin.hStartDispATN);
        ASSERT_TRUE(PumpUntil([before] { return ATNWin.DispThread->Steps_Run > before; }));
        testsupport::Pump(1);
    }

    // Where the window places a point, by the window's own rule.
    static int X(float f) {
        const int W = Form1->ATNPB.Width();
        const double perGHz =
            static_cast<double>(W - 50) / (BRTChart.SpecFreqMax[3] - BRTChart.SpecFreqMin[3]);
        return static_cast<int>((static_cast<double>(f) - BRTChart.SpecFreqMin[3]) * perGHz) + 50;
    }
    static int Y(float v) {
        const int H = Form1->ATNPB.Height();
        const double perDb = static_cast<double>(H - 30) / (BRTChart.SpecTBMax[3] - BRTChart.SpecTBMin[3]);
        return (H - 31) - static_cast<int>((static_cast<double>(v) - BRTChart.SpecTBMin[3]) * perDb);
    }

  private:
    plat::TabSheet* page_ = nullptr;
};

std::vector<std::string> Channel_Lines(int i) {
    std::vector<std::string> lines;
    for (int k = 0; k < N; ++k)
        lines.push_back(Sprintf(" %7.3f GHz: %7.3f dB", static_cast<double>(kFrequency[k]),
                                static_cast<double>(Attenuation(k, i))));
    return lines;
}

// The markers are drawn all in one call: the window matches the same curves drawn line by line
// on the wiped picture (a cross four lines, a square three), with and without a spectrum, for a
// first drawing and for one that erases the curves before it.
TEST_F(AttenuationSpectrumTest, MarkersMatchTheirLineByLineDrawing) {
    const auto line = [](plat::Canvas& c, int x0, int y0, int x1, int y1) {
        c.MoveTo(x0, y0);
        c.LineTo(x1, y1);
    };
    const auto cross = [&line](plat::Canvas& c, int x, int y) {
        line(c, x - 1, y + 1, x + 2, y + 1);
        line(c, x - 3, y, x + 4, y);
        line(c, x - 1, y - 1, x + 2, y - 1);
        line(c, x, y - 3, x, y + 4);
    };
    const auto square = [&line](plat::Canvas& c, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) line(c, x - 1, y + dy, x + 2, y + dy);
    };
    const auto pen = [](plat::Canvas& c, plat::Color colour) {
        c.Pen.Color = colour;
        c.Pen.Width = 1;
        c.Pen.Style = plat::PenStyle::Solid;
        c.Pen.Mode = plat::PenMode::Copy;
    };
    for (int spectrum = 0; spectrum <= 1; ++spectrum) {
        SCOPED_TRACE(spectrum);
        RAD.Spectrum_Active = spectrum;
        ATNWin.SpecATNCount = N;
        ATNWin.SpecATSCount = spectrum ? M : 0;
        const auto points = [](int i) {
            for (int k = 0; k < N; ++k) {
                ATNWin.SpecATNFreq[static_cast<std::size_t>(k)] = kFrequency[k];
                ATNWin.SpecATNValue[static_cast<std::size_t>(k)] = Attenuation(k, i) * 0.8f;
            }
            for (int j = 0; j < M; ++j) {
                ATNWin.SpecATSFreq[static_cast<std::size_t>(j)] = Spectrum_Frequency(j);
                ATNWin.SpecATSValue[static_cast<std::size_t>(j)] = Spectrum_Attenuation(j, i) * 0.8f;
            }
        };
        TBLinesWin.Init_ATN_Spectrum_Chart(0);
        plat::Image32 expected = Window();
        points(0);
        TBLinesWin.Draw_Spectrum(4);
        points(1);
        TBLinesWin.Draw_Spectrum(4);
        const int W = Form1->ATNPB.Width(), H = Form1->ATNPB.Height();
        plat::Canvas c(&expected);
        c.SetClipRect({51, 1, W, H - 31});
        pen(c, spectrum ? plat::colors::Red : plat::colors::Blue);
        std::vector<plat::Point> curve;
        if (spectrum) {
            for (int j = 0; j < M; ++j)
                curve.push_back({X(Spectrum_Frequency(j)), Y(Spectrum_Attenuation(j, 1) * 0.8f)});
            c.Polyline(curve);
            for (const plat::Point& p : curve) square(c, p.X, p.Y);
            curve.clear();
        }
        for (int k = 0; k < N; ++k) curve.push_back({X(kFrequency[k]), Y(Attenuation(k, 1) * 0.8f)});
        pen(c, plat::colors::Blue);
        if (!spectrum) c.Polyline(curve);
        pen(c, plat::colors::Navy);
        for (const plat::Point& p : curve) cross(c, p.X, p.Y);
        c.ClearClip();
        c.Brush.Color = plat::colors::Black;
        c.FrameRect({50, 0, W, H - 30});
        c.FrameRect({0, 0, W, H});
        EXPECT_TRUE(livetest::Same_Pixels(Window(), expected));
    }
}

// Each sample is drawn as it arrives: navy crosses on the channels joined by a blue line, listed
// in dB (also while the list is shown over the chart), and the next sample leaves no trace of the
// one before: the window then looks exactly as if it had been wiped and drawn with the newest
// sample alone.
TEST_F(AttenuationSpectrumTest, EachSampleReplacesThePreviousCurve) {
    Hand_Over(0);
    ASSERT_EQ(ATNWin.SpecATNCount, N);
    EXPECT_EQ(Form1->RichATN.Lines(), Channel_Lines(0));
    const plat::Image32 first = Window();
    for (int k = 0; k < N; ++k) {
        const int x = X(kFrequency[k]), y = Y(Attenuation(k, 0));
        EXPECT_EQ(first.Pixel(x, y), plat::colors::Navy) << k;
        EXPECT_EQ(first.Pixel(x - 3, y), plat::colors::Navy) << k;
        EXPECT_EQ(first.Pixel(x, y + 3), plat::colors::Navy) << k;
    }
    // The blue line between two crosses.
    const int xm = (X(kFrequency[7]) + X(kFrequency[8])) / 2;
    int blue = 0;
    for (int y = 1; y < Form1->ATNPB.Height() - 31; ++y) blue += first.Pixel(xm, y) == plat::colors::Blue;
    EXPECT_GE(blue, 1);

    // The list shown over the chart by a double click keeps up with the samples.
    Form1->ATNPBDblClick();
    ASSERT_TRUE(Form1->RichATN.Visible());
    Hand_Over(1);
    EXPECT_EQ(Form1->RichATN.Lines(), Channel_Lines(1));
    Form1->RichATNDblClick();
    EXPECT_FALSE(Form1->RichATN.Visible());
    const plat::Image32 drawnLive = Window();
    for (int k = 0; k < N; ++k)
        EXPECT_NE(drawnLive.Pixel(X(kFrequency[k]), Y(Attenuation(k, 0))), plat::colors::Navy);

    TBLinesWin.Init_ATN_Spectrum_Chart(0);
    TBLinesWin.Draw_Spectrum(4);
    const plat::Image32& drawnAlone = Window();
    int differing = 0;
    for (int y = 0; y < drawnAlone.Height(); ++y)
        for (int x = 0; x < drawnAlone.Width(); ++x)
            differing += drawnLive.Pixel(x, y) != drawnAlone.Pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// With a retrieved spectrum the spectrum is a red line with squares over the channels' crosses,
// and the list gives it first under its own header. The picture is compared with its reference.
TEST_F(AttenuationSpectrumTest, TheRetrievedSpectrumMatchesTheReferencePicture) {
    With_Spectrum();
    Hand_Over(0);
    Hand_Over(2);
    ASSERT_EQ(ATNWin.SpecATSCount, M);
    const std::vector<std::string> lines = Form1->RichATN.Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(6 + M + N));
    EXPECT_EQ(lines[0], std::string(36, '-'));
    EXPECT_EQ(lines[1], "         Retrieved Channels");
    EXPECT_EQ(lines[3],
              Sprintf(" %7.3f GHz: %7.3f dB", 21.0, static_cast<double>(Spectrum_Attenuation(0, 2))));
    EXPECT_EQ(lines[3 + M + 1], "         Measured Channels");
    EXPECT_EQ(lines[6 + M], Channel_Lines(2)[0]);
    const plat::Image32& image = Window();
    for (int j = 0; j < M; ++j)
        EXPECT_EQ(image.Pixel(X(Spectrum_Frequency(j)) + 1, Y(Spectrum_Attenuation(j, 2)) + 1),
                  plat::colors::Red)
            << j;

    plat::Bitmap picture(image.Width(), image.Height());
    picture.Canvas().CopyFrom(0, 0, image, {0, 0, image.Width(), image.Height()});
    livetest::Expect_Matches_Reference(picture, "AttenuationSpectrum.png");
}

// The limit edits: an entry outside its rule is refused and the limit in force shown again; an
// accepted one narrows the window to the channels inside it and redraws the current sample; a
// window that holds no channel moves back to the channels.
TEST_F(AttenuationSpectrumTest, TheLimitEditsRefitTheWindow) {
    Hand_Over(0);
    TForm1& f = *Form1;
    const auto enter = [](plat::Edit& e, const char* text, void (TForm1::*handler)()) {
        e.SetText(text);
        (Form1->*handler)();
    };
    enter(f.ATNLowLimit, "70", &TForm1::ATNLowLimitExit);  // above the upper end
    EXPECT_EQ(f.ATNLowLimit.Text(), "20 GHz");
    enter(f.ATNHighLimit, "200 GHz", &TForm1::ATNHighLimitExit);  // not below 200
    EXPECT_EQ(f.ATNHighLimit.Text(), "60 GHz");
    enter(f.ATNYMax, "1", &TForm1::ATNYMaxExit);  // below 2 dB
    EXPECT_EQ(f.ATNYMax.Text(), " 10 dB");
    EXPECT_EQ(ATNWin.SpecATNCount, N);

    enter(f.ATNHighLimit, " 40 GHz", &TForm1::ATNHighLimitExit);
    EXPECT_EQ(f.ATNHighLimit.Text(), "40 GHz");
    ASSERT_EQ(ATNWin.SpecATNCount, 7);  // the water-vapour channels
    std::vector<std::string> expected = Channel_Lines(0);
    expected.resize(7);
    EXPECT_EQ(f.RichATN.Lines(), expected);
    EXPECT_EQ(Window().Pixel(X(kFrequency[6]), Y(Attenuation(6, 0))), plat::colors::Navy);

    enter(f.ATNYMax, "5", &TForm1::ATNYMaxExit);
    EXPECT_EQ(f.ATNYMax.Text(), " 5 dB");
    EXPECT_EQ(BRTChart.SpecTBMax[3], 5);
    EXPECT_EQ(TBLinesWin.Axis_Max[3], 5);
    EXPECT_EQ(Window().Pixel(X(kFrequency[6]), Y(Attenuation(6, 0))), plat::colors::Navy);

    // 100 .. 150 GHz holds no channel: the lower end goes to 1 GHz below the first channel.
    enter(f.ATNHighLimit, "150", &TForm1::ATNHighLimitExit);
    enter(f.ATNLowLimit, "100", &TForm1::ATNLowLimitExit);
    EXPECT_EQ(BRTChart.SpecFreqMin[3], 21);
    EXPECT_EQ(BRTChart.SpecFreqMax[3], 150);
    EXPECT_EQ(ATNWin.SpecATNCount, N);
}

// Counts beyond the window's tables draw the tables' worth, and a range of zero width places
// nothing (the frequency axis shows 22 to 32 GHz): no read or write beyond a table, no division
// by zero.
TEST_F(AttenuationSpectrumTest, CountsAndRangesBeyondTheTablesAreSafe) {
    Hand_Over(0);
    ATNWin.SpecATNCount = 1000;
    ATNWin.SpecATSCount = 1000;
    RAD.Spectrum_Active = 1;
    TBLinesWin.Draw_Spectrum(4);
    EXPECT_EQ(TBLinesWin.Meas_Count[3], TBLines::Max_Measured);
    EXPECT_EQ(TBLinesWin.Spec_Count[3], atn::Max_Spectrum);
    RAD.Spectrum_Active = 0;
    ATNWin.SpecATNCount = N;

    const plat::Image32 before = Window();
    BRTChart.SpecFreqMax[3] = BRTChart.SpecFreqMin[3];
    TBLinesWin.Draw_Spectrum(4);
    TBLinesWin.Draw_Spectrum_Frequency_Axis(4, 40, 40);
    BRTChart.SpecFreqMax[3] = 60;
    BRTChart.SpecTBMax[3] = BRTChart.SpecTBMin[3];
    TBLinesWin.Draw_Spectrum(4);
    BRTChart.SpecTBMax[3] = 10;
    const plat::Image32& after = Window();
    for (int y = 1; y < after.Height() - 31; ++y)
        for (int x = 51; x < after.Width() - 1; ++x) ASSERT_EQ(after.Pixel(x, y), before.Pixel(x, y));
}

}  // namespace
