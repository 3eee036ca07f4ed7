// The "BTs" page drawn from a known short history, compared with a reference picture made
// once from this test and looked at: value axes with their channel labels, the time axis under
// the bottom panel of each column, one curve per channel and the rain-flag strip. The picture
// is written next to the test's output as well ("BTsPage.png"), for looking at after a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/BRTPanelDrawing.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "platform/Snapshot.h"
#include "products/radiometric/TDispBRT.h"
#include "shell/TForm1.h"
#include "support/PictureCompare.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

#ifndef ORLENTA_LIVE_TEST_DIR
#error "the test needs the folder of its reference pictures"
#endif

namespace {

using namespace brt_drawing;

// The display thread's drawing steps, run here on the main thread (its synchronised calls then
// run at once); the thread itself is never started.
class Display_Steps : public TDispBRT {
  public:
    using TDispBRT::New_Sample;
    using TDispBRT::Read_Geometry;
    using TDispBRT::Redraw_Charts;
    using TDispBRT::Relayout;
};

constexpr int kChannels = 8;            // a full first column and one channel in the second
constexpr int kSamples = 90;            // every 10 s from 12:00:00
constexpr std::int32_t kStart = 43200;  // 2001-01-01 12:00:00
constexpr std::int32_t kStep = 10;

float Sample_Value(int channel, int i) {
    // A slow rise with a bump in the middle; channels 20 K apart.
    return 250.0f + 20.0f * static_cast<float>(channel) + static_cast<float>(i) * 0.2f +
           (i >= 30 && i < 45 ? 6.0f : 0.0f);
}

bool Raining(int i) {
    return i >= 50 && i < 70;
}

class BRTPageRender : public ::testing::Test {
  protected:
    void SetUp() override {
        layout_.emplace();
        savedChannels = RAD.BRT_Channel_Count;
        savedFrequencies.assign(RAD.BRT_Frequencies, RAD.BRT_Frequencies + kChannels);
        RAD.BRT_Channel_Count = kChannels;
        const float frequencies[kChannels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f, 51.26f};
        std::copy(frequencies, frequencies + kChannels, RAD.BRT_Frequencies);
        BRTChart.SpcPage = 0;
        BRTChart.layout_panels(1);
        for (int i = 0; i < kSamples; ++i) {
            BRTWin.TimeHist[static_cast<std::size_t>(i)] = kStart + i * kStep;
            BRTWin.FlagHist[static_cast<std::size_t>(i)] = Raining(i) ? 1 : 0;
            for (int c = 0; c < kChannels; ++c)
                BRTWin.TBHist[static_cast<std::size_t>(c) * brt::History_Size + static_cast<std::size_t>(i)] =
                    Sample_Value(c, i);
            BRTWin.TBHist[static_cast<std::size_t>(kChannels) * brt::History_Size +
                          static_cast<std::size_t>(i)] = 90;  // zenith
        }
        BRTWin.HistCount = kSamples - 1;
        BRTChart.WinStart = kStart;
        BRTChart.WinEnd = kStart + 1000;
    }
    void TearDown() override {
        BRTWin.HistCount = -1;
        BRTWin.FileSamples = BRTWin.TmpCount = BRTWin.SpcTmpCount = -1;
        BRTWin.File_Name_Set = 0;
        BRTChart.AngleCount = 0;
        Form1->BRTCB.SetItemIndex(4);
        RAD.BRT_Channel_Count = savedChannels;
        std::copy(savedFrequencies.begin(), savedFrequencies.end(), RAD.BRT_Frequencies);
        layout_.reset();
    }

    // The charts of the page as they lie in their group box, on the form's grey.
    static std::unique_ptr<plat::Bitmap> Page() {
        TForm1& f = *Form1;
        int right = f.BRTRFPB.Left() + f.BRTRFPB.Width();
        for (const auto& pb : f.BRTChannelPB)
            if (pb->Visible()) right = std::max(right, pb->Left() + pb->Width());
        auto picture = std::make_unique<plat::Bitmap>(right + 4, f.BRTRFPB.Top() + f.BRTRFPB.Height() + 4);
        plat::Bitmap& page = *picture;
        page.Image().Fill(plat::colors::Silver);
        for (int k = 0; k < 28; ++k) {
            const plat::PaintBox& pb = *f.BRTChannelPB[static_cast<std::size_t>(k)];
            if (!pb.Visible()) continue;
            const plat::Image32& image = f.BRTChannelHidden[static_cast<std::size_t>(k)]->Picture()->Image();
            page.Canvas().CopyFrom(pb.Left(), pb.Top(), image, {0, 0, image.Width(), image.Height()});
        }
        const plat::Image32& strip = f.BRTRFHidden.Picture()->Image();
        page.Canvas().CopyFrom(f.BRTRFPB.Left(), f.BRTRFPB.Top(), strip,
                               {0, 0, strip.Width(), strip.Height()});
        return picture;
    }

    std::optional<livetest::Reference_Layout> layout_;
    int savedChannels = 0;
    std::vector<float> savedFrequencies;
};

TEST_F(BRTPageRender, TheBTsPageDrawnFromAShortHistoryMatchesItsReference) {
    Display_Steps s;
    s.Read_Geometry();
    s.Redraw_Charts();
    TForm1& f = *Form1;

    // Structure, from the drawing rules themselves.
    const int W = BRTChart.ChartWidth, H = BRTChart.ChartHeight;
    for (int c = 0; c < kChannels; ++c) {
        SCOPED_TRACE(c);
        const plat::Image32& image = BRTChart.Hidden[static_cast<std::size_t>(c)]->Picture()->Image();
        // Ranges are the data extent widened to the minimum span (each channel spans 17.8 K).
        EXPECT_FLOAT_EQ(BRTChart.PanelMin[static_cast<std::size_t>(c)], Sample_Value(c, 0));
        EXPECT_FLOAT_EQ(BRTChart.PanelMax[static_cast<std::size_t>(c)], Sample_Value(c, kSamples - 1));
        int axisPixels = 0;  // the axis column between its tick marks
        for (int yy = 0; yy < H; ++yy) axisPixels += image.Pixel(46, yy) == AxisColour ? 1 : 0;
        EXPECT_GT(axisPixels, H / 2);
        EXPECT_EQ(image.Pixel(0, 0), plat::colors::Black);      // the frame
        EXPECT_EQ(image.Pixel(W - 5, 3), plat::colors::White);  // plot area above the curve
        // The curve passes through the sample in the middle of the bump.
        const int x = Panel_X(kStart + 40 * kStep, kStart, kStart + 1000, W);
        const int y = Panel_Y(Sample_Value(c, 40), BRTChart.PanelMin[static_cast<std::size_t>(c)],
                              BRTChart.PanelMax[static_cast<std::size_t>(c)], H);
        EXPECT_EQ(image.Pixel(x, std::clamp(y, 1, H - 2)), CurveColour);
        // No curve right of the newest sample.
        const int beyond = Panel_X(kStart + kSamples * kStep, kStart, kStart + 1000, W) + 3;
        for (int yy = 1; yy < H - 1; ++yy) EXPECT_EQ(image.Pixel(beyond, yy), plat::colors::White) << yy;
    }
    // The eighth channel is drawn in B7, which moved up to the first row.
    EXPECT_EQ(BRTChart.Hidden[7], f.BRTChannelHidden[13].get());
    // The time axis lies under both bottom panels (A7 and B7).
    for (int panel : {6, 13}) {
        const plat::Image32& image = f.BRTChannelHidden[static_cast<std::size_t>(panel)]->Picture()->Image();
        EXPECT_EQ(image.Pixel(W / 2, image.Height() - TimeAxisHeight), plat::colors::Black) << panel;
        EXPECT_EQ(image.Pixel(W - 3, image.Height() - 3), AxisColour) << panel;
    }
    // The strip: grey while dry, blue while it rained, black after the newest sample.
    const plat::Image32& strip = f.BRTRFHidden.Picture()->Image();
    const int rw = strip.Width(), rh = strip.Height() / 2;
    EXPECT_EQ(strip.Pixel(Strip_X(kStart + 20 * kStep, kStart, kStart + 1000, rw), rh), DryColour);
    EXPECT_EQ(strip.Pixel(Strip_X(kStart + 60 * kStep, kStart, kStart + 1000, rw), rh), RainColour);
    EXPECT_EQ(strip.Pixel(Strip_X(kStart + 95 * kStep, kStart, kStart + 1000, rw), rh), NoSampleColour);

    // The whole page against the reference picture.
    const std::unique_ptr<plat::Bitmap> picture = Page();
    livetest::Expect_Matches_Reference(*picture, "BTsPage.png");
}

// The show step of each new sample through the display thread's own new-sample step: the sample
// panel white for a stored sample and red for an implausible one, each elevation offered once in
// the angle filter (an azimuth of 180° mirrors it), and the time span chosen at the first sample
// when none is.
TEST_F(BRTPageRender, EachSampleColoursTheSamplePanelAndOffersItsElevationOnce) {
    TForm1& f = *Form1;
    Display_Steps s;
    s.Read_Geometry();
    BRTWin.HistCount = -1;
    f.BRTCB.SetItemIndex(-1);
    struct Sample {
        float angleCode;
        std::int8_t rain;
        plat::Color panel;
    } const samples[] = {
        {90.0f, 0, plat::colors::HighlightText},      // zenith
        {90.004f, 1, plat::colors::HighlightText},    // the same elevation
        {180030.0f, 0, plat::colors::HighlightText},  // 30° at azimuth 180°: listed as 150°
        {45.0f, 2, plat::colors::Red},                // implausible rain flag: neither stored nor listed
        {90.0f, 0, plat::colors::HighlightText},
    };
    std::int32_t time = 760000000;  // a plausible sample time (2025)
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.angleCode);
        for (int c = 0; c < kChannels; ++c) RAD.Avg_TB[c] = Sample_Value(c, 0);
        RAD.Avg_TB[kChannels] = sample.angleCode;
        BRTWin.SampleTime = time += kStep;
        BRTWin.RainFlag = sample.rain;
        s.New_Sample();
        EXPECT_EQ(f.Samp.GetColor(), sample.panel);
        if (BRTWin.HistCount == 0) {
            EXPECT_EQ(f.BRTCB.ItemIndex(), 3);  // " 1000 s"
        }
    }
    EXPECT_EQ(BRTWin.HistCount, 3);
    EXPECT_EQ(f.AngCB.Items(), (std::vector<std::string>{f.TextTable[118], "  90.0°", " 150.0°"}));
    EXPECT_EQ(BRTChart.AngleCount, 2);
}

std::vector<plat::Image32> Panel_Pictures();

// ---- What a sample repaints

// A sample's segment is copied to the screen alone (the box the platform tests show is then
// painted as a whole repaint would): over a series of samples (segments, rescales that redraw a
// panel whole, the window moving on) every pixel that a segment sample changes in a panel lies
// inside the segment's box.
TEST_F(BRTPageRender, ASegmentChangesNoPixelOutsideTheBoxItRepaints) {
    Display_Steps s;
    s.Read_Geometry();
    BRTWin.HistCount = -1;
    std::int32_t time = 760000000;
    int segments = 0;
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        // Channels wander inside their range, the last one steps out of it now and then.
        for (int c = 0; c < kChannels; ++c)
            RAD.Avg_TB[c] = Sample_Value(c, 0) + static_cast<float>((i * (c + 3)) % 7) * 0.7f +
                            (c == kChannels - 1 && i % 5 == 4 ? 15.0f : 0.0f);
        RAD.Avg_TB[kChannels] = 90.0f;
        BRTWin.SampleTime = time += i == 15 ? 950 : kStep;  // a jump moves the window on
        BRTWin.RainFlag = static_cast<std::int8_t>(i / 4 % 2);
        const std::vector<plat::Image32> before = Panel_Pictures();
        const std::int32_t winEnd = BRTChart.WinEnd;
        s.New_Sample();
        ASSERT_EQ(BRTWin.HistCount, i);
        if (i == 0 || BRTChart.WinEnd != winEnd) continue;  // every panel drawn whole
        const std::vector<plat::Image32> after = Panel_Pictures();
        for (int c = 0; c < kChannels; ++c) {
            const auto k = static_cast<std::size_t>(c);
            if (BRTChart.Rescale[k]) continue;  // drawn whole
            ++segments;
            const plat::Rect box = Segment_Box(BRTChart.X0[k], BRTChart.Y0[k], BRTChart.X1[k], BRTChart.Y1[k],
                                               BRTChart.ChartWidth, BRTChart.ChartHeight);
            for (int y = 0; y < after[k].Height(); ++y)
                for (int x = 0; x < after[k].Width(); ++x) {
                    if (after[k].Pixel(x, y) == before[k].Pixel(x, y)) continue;
                    ASSERT_TRUE(box.Contains(x, y)) << "channel " << c << " at " << x << "," << y;
                }
        }
    }
    EXPECT_GT(segments, 100);
}

// The segment's box holds both ends, and no more than the plot inside its frame.
TEST(BRTSegmentBox, HoldsBothEndsInsideTheFramedPlot) {
    EXPECT_EQ(Segment_Box(100, 30, 104, 20, 400, 80), (plat::Rect{100, 20, 105, 31}));
    EXPECT_EQ(Segment_Box(104, 20, 100, 30, 400, 80), (plat::Rect{100, 20, 105, 31}));
    EXPECT_EQ(Segment_Box(100, 20, 100, 20, 400, 80), (plat::Rect{100, 20, 101, 21}));
    // Ends beyond the plot (a value outside the range, a time before the window).
    EXPECT_EQ(Segment_Box(-1000000, -5, 60, 1000000, 400, 80), (plat::Rect{AxisWidth + 1, 1, 61, 79}));
    EXPECT_EQ(Segment_Box(390, 40, 1000000, 40, 400, 80), (plat::Rect{390, 40, 399, 41}));
}

// ---- Value axes drawn only when their picture changes

// The channel panels' pictures, in channel order.
std::vector<plat::Image32> Panel_Pictures() {
    std::vector<plat::Image32> pictures;
    for (int c = 0; c < kChannels; ++c)
        pictures.push_back(BRTChart.Hidden[static_cast<std::size_t>(c)]->Picture()->Image());
    return pictures;
}

using testsupport::First_Difference;

// A sequence of samples every 20 s, so that the 1000 s window moves on from the 50th: channels
// 0, 3, 6 drift by 0.2 K a sample (a rescale with every sample once their span passes 10 K,
// mostly by less than moves a tick), channels 1, 4, 7 swing between two values (a rescale with
// every sample to the same range), channels 2 and 5 stay (no rescale). On the way the panels'
// font changes, the bottom panel of the first column grows without a new layout, and the page is
// laid out at another size as a resize of the window does. The pictures after every sample, with
// every value axis drawn whole at each step (everyAxisWhole) or as the program draws them.
std::vector<std::vector<plat::Image32>> Run_Sequence(bool everyAxisWhole) {
    TForm1& f = *Form1;
    constexpr int kSequence = 100;
    constexpr std::int32_t t0 = 760000000;
    const plat::Font font = f.BRTChannelPB[0]->GetFont();
    // Both runs start alike: the fixture's size (which a run changes) and a 1000 s window.
    f.Layout_Panels(1276, 956);
    f.BRTCB.SetItemIndex(3);
    BRTChart.layout_panels(1);
    BRTWin.HistCount = -1;
    Display_Steps s;
    s.Read_Geometry();
    const auto whole = [&] {
        if (everyAxisWhole) BRTChart.forget_value_axis(-1);
    };
    std::vector<std::vector<plat::Image32>> pictures;
    for (int k = 0; k < kSequence; ++k) {
        SCOPED_TRACE(k);
        for (int c = 0; c < kChannels; ++c) {
            const float base = 250.0f + 20.0f * static_cast<float>(c);
            RAD.Avg_TB[c] = c % 3 == 0   ? base + 0.2f * static_cast<float>(k)
                            : c % 3 == 1 ? base + (k % 2 == 0 ? 0.0f : 12.0f)
                                         : base;
        }
        RAD.Avg_TB[kChannels] = 90;
        BRTWin.SampleTime = t0 + 20 * k;
        BRTWin.RainFlag = 0;
        whole();
        s.New_Sample();
        if (k == 30) {  // a larger font on every panel
            plat::Font larger = font;
            larger.Height = font.Height - 3;
            for (auto& pb : f.BRTChannelPB) pb->SetFont(larger);
        } else if (k == 57) {  // channel 7's bottom panel 40 pixels higher, the plot as high as it was
            plat::PaintBox& pb = *f.BRTChannelPB[13];
            pb.SetBounds(pb.Left(), pb.Top(), pb.Width(), pb.Height() + 40);
            f.BRTChannelHidden[13]->Picture()->SetSize(pb.Width(), pb.Height());
            whole();
            s.Read_Geometry();
            s.Redraw_Charts();
        } else if (k == 75) {  // a resize of the window
            f.Layout_Panels(1100, 850);
            if (everyAxisWhole) {
                whole();
                s.Redraw_Charts();
                whole();
                s.Read_Geometry();
                s.Redraw_Charts();
            } else {
                s.Relayout();
            }
        }
        pictures.push_back(Panel_Pictures());
    }
    for (auto& pb : f.BRTChannelPB) pb->SetFont(font);
    BRTWin.DispFlags = 0;
    BRTWin.hStartDispBRT.Reset();
    return pictures;
}

TEST_F(BRTPageRender, AxesDrawnOnlyWhenTheirPictureChangesMatchWholeRedrawsSampleBySample) {
    const std::vector<std::vector<plat::Image32>> whole = Run_Sequence(true);
    const std::vector<std::vector<plat::Image32>> drawn = Run_Sequence(false);
    ASSERT_EQ(whole.size(), drawn.size());
    for (std::size_t k = 0; k < whole.size(); ++k)
        for (int c = 0; c < kChannels; ++c)
            EXPECT_EQ(First_Difference(whole[k][static_cast<std::size_t>(c)],
                                       drawn[k][static_cast<std::size_t>(c)]),
                      "")
                << "sample " << k << ", channel " << c;
}

// The read-out panels of the page (time, sample number, elevation, azimuth and each channel's
// value) as they show after each of a run of samples whose values wander in steps of 0.01 K over
// a few tenths, as a receiver's noise does, so that values come back again and again; texts laid
// out afresh for each paint (afresh) or drawn from the kept layouts.
std::vector<std::vector<plat::Image32>> Read_Outs_Over_A_Run(bool afresh) {
    TForm1& f = *Form1;
    plat::Canvas::LayOutTextsAfresh(afresh);
    // Both runs start alike: the sample count and the angles offered are the run's own.
    BRTWin.HistCount = -1;
    BRTWin.FileSamples = BRTWin.TmpCount = BRTWin.SpcTmpCount = -1;
    BRTWin.File_Name_Set = 0;
    BRTChart.AngleCount = 0;
    Display_Steps s;
    s.Read_Geometry();
    std::vector<plat::Panel*> panels = {&f.Time, &f.Samp, &f.Elev, &f.Azi};
    for (int c = 0; c < kChannels; ++c) panels.push_back(BRTChart.Val[static_cast<std::size_t>(c)]);
    std::vector<std::vector<plat::Image32>> pictures;
    std::uint32_t noise = 12345;
    for (int k = 0; k < 40; ++k) {
        for (int c = 0; c < kChannels; ++c) {
            noise = noise * 1103515245u + 12345u;
            RAD.Avg_TB[c] =
                250.0f + 20.0f * static_cast<float>(c) + static_cast<float>((noise >> 16) % 30) * 0.01f;
        }
        RAD.Avg_TB[kChannels] = k < 20 ? 90.0f : 180030.0f;
        BRTWin.SampleTime = 760000000 + 10 * k;
        BRTWin.RainFlag = 0;
        s.New_Sample();
        std::vector<plat::Image32> shots;
        for (plat::Panel* panel : panels) {
            plat::Bitmap shot;
            EXPECT_TRUE(panel && plat::GrabToBitmap(*panel, shot));
            shots.push_back(shot.Image());
        }
        pictures.push_back(std::move(shots));
    }
    plat::Canvas::LayOutTextsAfresh(false);
    return pictures;
}

TEST_F(BRTPageRender, ReadOutPanelsFromKeptLayoutsMatchTextsLaidOutAfreshSampleBySample) {
    const std::vector<std::vector<plat::Image32>> afresh = Read_Outs_Over_A_Run(true);
    const std::vector<std::vector<plat::Image32>> kept = Read_Outs_Over_A_Run(false);
    ASSERT_EQ(afresh.size(), kept.size());
    for (std::size_t k = 0; k < afresh.size(); ++k) {
        ASSERT_EQ(afresh[k].size(), kept[k].size());
        for (std::size_t i = 0; i < afresh[k].size(); ++i)
            EXPECT_EQ(First_Difference(afresh[k][i], kept[k][i]), "") << "sample " << k << ", panel " << i;
    }
    // The values' panels show their texts: they differ from sample to sample.
    EXPECT_NE(First_Difference(kept[0][4], kept[1][4]) + First_Difference(kept[1][4], kept[2][4]), "");
}

// The skip itself: a range that moves no tick leaves the axis as it is (a mark put into it
// stays), a range that moves one draws it, and so does any axis after it was forgotten.
TEST_F(BRTPageRender, ARangeThatMovesNoTickLeavesTheDrawnAxisAlone) {
    plat::Canvas& canvas = BRTChart.Hidden[0]->Canvas();
    const auto marked = [&] { return canvas.Pixel(20, 3) == plat::colors::Red; };
    BRTChart.draw_value_axis(250, 271, 0);
    canvas.SetPixel(20, 3, plat::colors::Red);
    BRTChart.draw_value_axis(250, 271.001f, 0);
    EXPECT_TRUE(marked());
    BRTChart.draw_value_axis(250, 275, 0);
    EXPECT_FALSE(marked());
    canvas.SetPixel(20, 3, plat::colors::Red);
    BRTChart.forget_value_axis(0);
    BRTChart.draw_value_axis(250, 275, 0);
    EXPECT_FALSE(marked());
}

// The warming run while the start waits for its timer draws into a scratch image only: no
// panel, range or kept axis changes, and an axis drawn after it is the axis drawn before it.
TEST_F(BRTPageRender, WarmingTheChartTextsTouchesNoPanelAndChangesNoAxisDrawnAfter) {
    for (int c = 0; c < kChannels; ++c) BRTChart.draw_value_axis(250, 275 + static_cast<float>(c), c);
    std::vector<plat::Image32> before;
    for (int c = 0; c < kChannels; ++c)
        before.push_back(BRTChart.Hidden[static_cast<std::size_t>(c)]->Picture()->Image());
    const auto mins = BRTChart.PanelMin, maxs = BRTChart.PanelMax;
    const auto shown = BRTChart.Axis_Shown;

    for (int font = 0; font < BRT_Chart::Chart_Text_Fonts; ++font) BRTChart.warm_chart_texts(font);
    for (int c = 0; c < kChannels; ++c)
        EXPECT_EQ(First_Difference(before[static_cast<std::size_t>(c)],
                                   BRTChart.Hidden[static_cast<std::size_t>(c)]->Picture()->Image()),
                  "")
            << "channel " << c;
    EXPECT_EQ(BRTChart.PanelMin, mins);
    EXPECT_EQ(BRTChart.PanelMax, maxs);
    EXPECT_TRUE(BRTChart.Axis_Shown == shown);

    for (int c = 0; c < kChannels; ++c) {
        BRTChart.forget_value_axis(c);
        BRTChart.draw_value_axis(250, 275 + static_cast<float>(c), c);
        EXPECT_EQ(First_Difference(before[static_cast<std::size_t>(c)],
                                   BRTChart.Hidden[static_cast<std::size_t>(c)]->Picture()->Image()),
                  "")
            << "channel " << c;
    }
}

// ---- The first drawing of the page with and without the warming before it. Faces and glyphs
//      stay cached for the life of a process, so each picture is drawn by a process of its own:
//      this test program again, running only the drawing below, with the warming or without.

constexpr const char* kFirstDrawingRole = "ORLENTA_TEST_FIRST_DRAWING";  // "warmed" or "cold"
constexpr const char* kFirstDrawingOut = "ORLENTA_TEST_FIRST_DRAWING_OUT";

class BRTPageFirstDrawing : public BRTPageRender {
  protected:
    void SetUp() override {
        const char* role = std::getenv(kFirstDrawingRole);
        const char* out = std::getenv(kFirstDrawingOut);
        if (!role || !out) GTEST_SKIP() << "drawn in a process of its own by BRTPageWarming";
        out_ = out;
        // As in the program: the windows are made, then the warming runs, then the page is laid
        // out and drawn for the first time.
        testsupport::EnsureProgramWindows();
        if (std::string(role) == "warmed")
            for (int font = 0; font < BRT_Chart::Chart_Text_Fonts; ++font) BRTChart.warm_chart_texts(font);
        BRTPageRender::SetUp();
    }
    void TearDown() override {
        if (!out_.empty()) BRTPageRender::TearDown();
    }
    std::string out_;
};

TEST_F(BRTPageFirstDrawing, DrawsThePage) {
    Display_Steps s;
    s.Read_Geometry();
    s.Redraw_Charts();
    ASSERT_TRUE(Page()->SaveToPNG(out_)) << out_;
}

TEST(BRTPageWarming, ThePageDrawnFirstAfterTheWarmingIsThePageDrawnFirstWithoutIt) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string dir = testsupport::FreshDir("brt-first-drawing");
    std::vector<std::unique_ptr<plat::Bitmap>> pictures;
    for (const std::string role : {"cold", "warmed"}) {
        const std::string out = dir + role + ".png";
        const std::string command = std::string(kFirstDrawingRole) + "=" + role + " " + kFirstDrawingOut +
                                    "='" + out + "' '" + self +
                                    "' --gtest_filter='BRTPageFirstDrawing.*' >'" + out + ".log' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << role << ": see " << out << ".log";
        pictures.push_back(std::make_unique<plat::Bitmap>());
        ASSERT_TRUE(plat::LoadPictureFile(out, *pictures.back())) << out;
    }
    EXPECT_EQ(First_Difference(pictures[0]->Image(), pictures[1]->Image()), "");
}

// ---- The view options of the page: each changes the view and asks the display thread for a
//      redraw (an object of its own here, so that no display thread takes the request).

TEST(BRTViewOptions, TheTimeSpanPutsTheNewestSampleAtNineTenthsUnlessTheHistoryIsShorter) {
    testsupport::EnsureProgramWindows();
    TForm1& f = *Form1;
    auto w = std::make_unique<BRTWindow>();
    auto chart = std::make_unique<BRT_Chart>(*w);
    constexpr std::int32_t t0 = 760000000;
    for (int i = 0; i < 90; ++i) w->TimeHist[static_cast<std::size_t>(i)] = t0 + 10 * i;
    w->SampleTime = t0 + 890;
    const struct {
        int span;  // item of BRTCB
        std::int32_t histCount, start, end;
    } cases[] = {
        {0, 89, t0 + 800, t0 + 900},     // 100 s: the newest sample at nine tenths
        {6, 89, t0, t0 + 10000},         // 10000 s: from the oldest sample kept
        {0, 50005, t0 + 840, t0 + 940},  // the ring wrapped: the oldest is the slot after the newest
    };
    w->TimeHist[6] = t0 + 840;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.histCount);
        f.BRTCB.SetItemIndex(c.span);
        w->HistCount = c.histCount;
        w->DispFlags = 0;
        chart->options_changed();
        EXPECT_EQ(chart->WinStart, c.start);
        EXPECT_EQ(chart->WinEnd, c.end);
        EXPECT_EQ(w->DispFlags, brt::Request_Redraw);
        EXPECT_TRUE(w->hStartDispBRT.IsSet());
        w->hStartDispBRT.Reset();
    }
    // A single sample is no history to redraw.
    w->HistCount = 0;
    w->DispFlags = 0;
    chart->options_changed();
    chart->angle_filter_changed();
    chart->ND_filter_changed();
    EXPECT_EQ(w->DispFlags, 0);
    EXPECT_EQ(chart->WinEnd, t0 + 940);
    f.BRTCB.SetItemIndex(4);
}

TEST(BRTViewOptions, FourteenChannelsAndFortyTwoSpectralChannelsGiveThreeSpectralPages) {
    testsupport::EnsureProgramWindows();
    TForm1& f = *Form1;
    const int channels = RAD.BRT_Channel_Count, spectral = RAD.SPC_Channel_Count;
    const auto active = RAD.Spectrum_Active;
    RAD.BRT_Channel_Count = 14;
    RAD.SPC_Channel_Count = 42;
    RAD.Spectrum_Active = 1;
    auto w = std::make_unique<BRTWindow>();
    auto chart = std::make_unique<BRT_Chart>(*w);
    f.UpBut.SetEnabled(false);
    f.DownBut.SetEnabled(true);
    for (int page = 1; page <= 3; ++page) {
        chart->scroll_down();
        EXPECT_EQ(chart->SpcPage, page);
        EXPECT_TRUE(f.UpBut.Enabled());
        EXPECT_EQ(f.DownBut.Enabled(), page < 3);
    }
    chart->scroll_down();  // no page beyond the last
    EXPECT_EQ(chart->SpcPage, 3);
    for (int page = 2; page >= 0; --page) {
        chart->scroll_up();
        EXPECT_EQ(chart->SpcPage, page);
        EXPECT_TRUE(f.DownBut.Enabled());
        EXPECT_EQ(f.UpBut.Enabled(), page > 0);
    }
    EXPECT_EQ(w->DispFlags, brt::Request_Redraw);
    RAD.BRT_Channel_Count = channels;
    RAD.SPC_Channel_Count = spectral;
    RAD.Spectrum_Active = active;
}

}  // namespace
