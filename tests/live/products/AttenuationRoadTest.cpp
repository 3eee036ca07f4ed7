// The road of an attenuation sample through ATNWin: handed over by the level-2 thread's protocol
// (wait at the idle gate, write the sample, set the new-sample bit, wake the display thread),
// stored by TDispATN in the history, staged in batches of 30 for ATN.TMP, closed into dated ATN
// files at each file period and at the end, accumulated into CS.ATN at its interval, and shown on
// the "Attenuation" page. Attenuation of channel k at sample i = 0.5 + 0.1 k + 0.01 i dB.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/products/ATNChart.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/TDispATN.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using linktest::PumpUntil;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr int N = 14;
constexpr std::int64_t Header = 20 + 12 * N;  // code, N, time reference, method, n, 3 n floats
constexpr std::int64_t Record = 9 + 4 * N;    // time, flag, n values, angle word
// 2026-03-14 12:03:17: seconds since 2001.
constexpr std::int32_t Day = 9203 * 86400;
constexpr std::int32_t T0 = Day + 12 * 3600 + 3 * 60 + 17;

float Attenuation(int k, int i) {
    return 0.5f + 0.1f * static_cast<float>(k) + 0.01f * static_cast<float>(i);
}

class AttenuationRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        RAD.BRT_Channel_Count = N;
        for (int k = 0; k < N; ++k) RAD.BRT_Frequencies[k] = 22.0f + 2.5f * static_cast<float>(k);
        RAD.Meas_File_Stamp = "ROADATN";
        RAD.New_File_Flags = 0;
        RAD.New_Meas_Flags = 0;
        testsupport::Remove_Product_Files({".ATN", ".ATS", ".TMP"});
        Form1->ProductActive[TMP_ATN] = 1;
        ContFileGeneration->CSEnabled = 0;
        ATNWin.New_File_Period();
        ATNWin.LastIndex = -1;
        ATNWin.Start_Display();
    }
    void TearDown() override {
        ATNWin.Stop_Display(10000);
        acquisition::Store_Temporary_Files();
        ContFileGeneration->CSEnabled = 0;
        ATNWin.CSEnabled = 0;
        ATNWin.CSInterval = 10;
    }

    // The producer's side of the hand-over; returns once the display thread has taken the sample.
    void Hand_Over(std::int32_t time, int i, bool newPeriod = false, float override = 0,
                   int overridden = -1) {
        ASSERT_TRUE(PumpUntil([] { return ATNWin.hSyncDispATN.IsSet(); }));
        if (newPeriod) {
            RAD.New_File_Flags = -1;
            RAD.New_Meas_Flags = -1;
        }
        for (int k = 0; k < N; ++k) ATNWin.CurrentSample[static_cast<std::size_t>(k)] = Attenuation(k, i);
        if (overridden >= 0) ATNWin.CurrentSample[static_cast<std::size_t>(overridden)] = override;
        ATNWin.CurrentSample[N] = 90.0f;  // zenith
        ATNWin.CurrentTime = time;
        ATNWin.CurrentRain = static_cast<std::uint8_t>(i % 2);
        const std::int32_t before = ATNWin.DispThread->Steps_Run;
        live::Carry_Product_Marks(ATNWin.Sample_Requests, atn::Product_Bit);  // as the level-2 thread does
        live::Post_Request(ATNWin.DispFlags, atn::Request_New_Sample, ATNWin.hStartDispATN);
        ASSERT_TRUE(PumpUntil([before] { return ATNWin.DispThread->Steps_Run > before; }));
        testsupport::Pump(1);
    }
};

struct ATN_File {
    std::int64_t Size = 0;
    std::int32_t Code = 0, Count = 0, Channels = 0;
    std::string Bytes;
    float Min(int k) const { return ReadAt<float>(Bytes, 20 + 4 * N + 4 * k); }
    float Max(int k) const { return ReadAt<float>(Bytes, 20 + 8 * N + 4 * k); }
    std::int32_t Time(int r) const { return ReadAt<std::int32_t>(Bytes, Header + Record * r); }
    float Value(int r, int k) const { return ReadAt<float>(Bytes, Header + Record * r + 5 + 4 * k); }
};

ATN_File Read(const std::string& path) {
    ATN_File f;
    f.Bytes = testsupport::ReadFileBytes(path);
    f.Size = static_cast<std::int64_t>(f.Bytes.size());
    f.Code = ReadAt<std::int32_t>(f.Bytes, 0);
    f.Count = ReadAt<std::int32_t>(f.Bytes, 4);
    f.Channels = ReadAt<std::int32_t>(f.Bytes, 16);
    return f;
}

}  // namespace

// The product side alone: with no display behind the events the thread keeps every sample in its
// history and its file and draws nothing on the page; the display is handed each stored sample
// after the wake's geometry, with the marks the sample came with.
TEST_F(AttenuationRoadTest, TheThreadKeepsTheSamplesAndHandsItsStepsToTheDisplay) {
    const std::string shownCount = Form1->ATNSamp.Caption();
    const std::int32_t shownEnd = ATNChart.WindowEnd;
    std::mutex lock;
    std::vector<std::pair<Sample_Step, std::uint8_t>> steps;
    {
        testsupport::Recording_Instrument_Events events;
        events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                                std::uint8_t requests) {
            if (product != Product::ATN) return;  // another object's thread left running
            EXPECT_EQ(thread, ATNWin.DispThread);
            std::lock_guard<std::mutex> hold(lock);
            steps.emplace_back(step, requests);
        };
        Hand_Over(T0, 0, true);
        Hand_Over(T0 + 1, 1);
    }
    EXPECT_EQ(ATNWin.LastIndex, 1);
    EXPECT_FLOAT_EQ(ATNWin.ATNRing[3 * static_cast<std::size_t>(atn::History_Size) + 1], Attenuation(3, 1));
    EXPECT_EQ(Form1->ATNSamp.Caption(), shownCount) << "nothing was drawn";
    EXPECT_EQ(ATNChart.WindowEnd, shownEnd);
    acquisition::Store_Temporary_Files();
    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".ATN");
    ASSERT_EQ(files.size(), 1u);
    const ATN_File file = Read(files[0]);
    ASSERT_EQ(file.Count, 2);
    EXPECT_FLOAT_EQ(file.Value(1, 3), Attenuation(3, 1));

    std::lock_guard<std::mutex> hold(lock);
    std::vector<std::uint8_t> samples;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].first != Sample_Step::Sample) continue;
        samples.push_back(steps[i].second);
        // (A wake that began before the recording handed its geometry to the events before.)
        if (i > 0) {
            EXPECT_EQ(steps[i - 1].first, Sample_Step::Geometry) << "the wake's geometry comes first";
        }
    }
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0], live::Carry_New_File | live::Carry_Restart)
        << "the first sample began the measurement";
    EXPECT_EQ(samples[1], 0);
}

// The 30th staged sample fills the batch, which goes to ATN.TMP at once; a new file period closes
// the file under its dated name with every sample once (size H + N R, header extremes of all
// samples), and the end of the measurement closes the rest.
TEST_F(AttenuationRoadTest, FilePeriodsHoldEverySampleOnce) {
    Hand_Over(T0, 0, true);
    for (int i = 1; i < 29; ++i) Hand_Over(T0 + i, i);
    EXPECT_FALSE(fs::exists(Form1->TempDir + "ATN.TMP"));
    Hand_Over(T0 + 29, 29);
    ASSERT_TRUE(fs::exists(Form1->TempDir + "ATN.TMP"));
    EXPECT_EQ(Read(Form1->TempDir + "ATN.TMP").Count, 30);
    Hand_Over(T0 + 30, 30);

    Hand_Over(T0 + 31, 31, true);  // the next file period
    std::vector<std::string> files = FilesWith(Form1->DataDir, ".ATN");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(fs::path(files[0]).filename().string(), "ROADATN_260314_120317.ATN");
    const ATN_File first = Read(files[0]);
    EXPECT_EQ(first.Code, 7757564);
    EXPECT_EQ(first.Channels, N);
    ASSERT_EQ(first.Count, 31);
    EXPECT_EQ(first.Size, Header + 31 * Record);
    for (int k = 0; k < N; ++k) {
        EXPECT_FLOAT_EQ(first.Min(k), Attenuation(k, 0));
        EXPECT_FLOAT_EQ(first.Max(k), Attenuation(k, 30));
    }
    for (int r = 0; r < 31; ++r) {
        EXPECT_EQ(first.Time(r), T0 + r);
        EXPECT_FLOAT_EQ(first.Value(r, 3), Attenuation(3, r));
    }

    acquisition::Store_Temporary_Files();
    files = FilesWith(Form1->DataDir, ".ATN");
    ASSERT_EQ(files.size(), 2u);
    const ATN_File second = Read(files[1]);
    EXPECT_EQ(second.Count, 1);
    EXPECT_EQ(second.Size, Header + Record);
    EXPECT_EQ(second.Time(0), T0 + 31);
    EXPECT_TRUE(FilesWith(Form1->TempDir, ".TMP").empty());
    // The page shows the newest sample.
    EXPECT_EQ(Form1->ATNSamp.Caption(), "1");
    EXPECT_EQ(Form1->ATNChannelValue[0]->Caption(), " 0.810");
}

// An implausible sample (time before 2007-05-04 19:33:20, a value beyond 1000 dB, a value that is
// not a number) is neither stored nor counted; the sample panel turns red until the next good one.
TEST_F(AttenuationRoadTest, ImplausibleSamplesAreNotStored) {
    Hand_Over(T0, 0, true);
    struct Case {
        std::int32_t time;
        float value;
    };
    const Case cases[] = {
        {199999999, 1.0f}, {T0 + 1, 1000.5f}, {T0 + 1, std::numeric_limits<float>::quiet_NaN()}};
    for (const Case& c : cases) {
        const std::int32_t rejected = ATNWin.Samples_Rejected;
        Hand_Over(c.time, 1, false, c.value, 5);
        EXPECT_EQ(ATNWin.Samples_Rejected, rejected + 1);
        EXPECT_EQ(ATNWin.LastIndex, 0);
        EXPECT_EQ(Form1->ATNSamp.GetColor(), plat::colors::Red);
    }
    Hand_Over(T0 + 2, 2);
    EXPECT_EQ(ATNWin.LastIndex, 1);
    EXPECT_EQ(Form1->ATNSamp.GetColor(), plat::colors::HighlightText);
}

// Interval 10 minutes, first sample at 12:03:17: the sample at 12:10:00 closes the interval and
// writes the file named after its middle (12:05:00), holding the samples up to and including it.
TEST_F(AttenuationRoadTest, CurrentSampleFileAtItsInterval) {
    ContFileGeneration->CSEnabled = 1;
    ContFileGeneration->FileOverwrite = 0;
    ContFileGeneration->OneSamplePerFile = 0;
    ContFileGeneration->ShiftSamples[2] = 1;
    ATNWin.CSEnabled = 1;
    ATNWin.CSInterval = 10;
    ContFileGeneration->Reset_CS_Files();
    ContFileGeneration->Apply_CS_Settings();
    const std::int32_t noon = Day + 12 * 3600;
    const std::int32_t times[] = {T0, noon + 5 * 60, noon + 9 * 60 + 59, noon + 10 * 60, noon + 15 * 60};
    for (int i = 0; i < 5; ++i) Hand_Over(times[i], i, i == 0);
    const std::vector<std::string> cs = FilesWith(Form1->CSDir, ".ATN");
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(fs::path(cs[0]).filename().string(), "CS_260314_120500.ATN");
    const ATN_File f = Read(cs[0]);
    EXPECT_EQ(f.Code, 7757564);
    ASSERT_EQ(f.Count, 4);
    EXPECT_EQ(f.Size, Header + 4 * Record);
    EXPECT_EQ(f.Time(3), noon + 10 * 60);
    EXPECT_FLOAT_EQ(f.Value(3, 2), Attenuation(2, 3));
    EXPECT_FLOAT_EQ(f.Min(2), Attenuation(2, 0));
    EXPECT_FLOAT_EQ(f.Max(2), Attenuation(2, 3));
    for (const std::string& path : cs) fs::remove(path);
}

// The shifting average of the current-sample file: a length of 0 (the settings list's empty
// entry) averages over one sample, and a value that is not a number never enters the sum.
TEST(AttenuationRunningMean, LengthZeroAndNonNumbers) {
    ATNWindow& w = ATNWin;
    w.reset_file_counters();
    w.MeanLength = 0;
    float in[2] = {3, 4}, out[2] = {};
    w.running_mean(in, out, 2);
    EXPECT_FLOAT_EQ(out[0], 3);
    in[0] = 5;
    w.running_mean(in, out, 2);
    EXPECT_FLOAT_EQ(out[0], 5);

    w.reset_file_counters();
    w.MeanLength = 3;
    const float series[] = {1, 2, std::numeric_limits<float>::quiet_NaN(), 6, 9};
    // The NaN enters as the mean so far (1.5): then (1.5 + 2 + 6) / 3 and (1.5 + 6 + 9) / 3.
    const float expected[] = {1, 1.5f, 1.5f, 9.5f / 3, 5.5f};
    for (int i = 0; i < 5; ++i) {
        in[0] = series[i];
        w.running_mean(in, out, 1);
        EXPECT_FLOAT_EQ(out[0], expected[i]) << i;
        EXPECT_TRUE(std::isfinite(out[0]));
    }
    w.MeanLength = 1;
    w.reset_file_counters();
}

// Ten channels: column A full, column B shows B1, B2 and B7 moved up to the third row; the last
// channel draws on B7.
TEST(AttenuationLayout, LastChannelTakesTheBottomPanelOfItsColumn) {
    testsupport::EnsureProgramWindows();
    RAD.BRT_Channel_Count = 10;
    ATNChart.layout_panels(1);
    EXPECT_EQ(ATNChart.ColumnsUsed, 2);
    EXPECT_EQ(ATNChart.PanelPosition[9], 13);
    EXPECT_EQ(ATNChart.ChannelPB[9], Form1->ATNChannelPB[13].get());
    EXPECT_TRUE(Form1->ATNChannelPB[13]->Visible());
    EXPECT_FALSE(Form1->ATNChannelPB[9]->Visible());
    EXPECT_EQ(Form1->ATNChannelPB[13]->Top(),
              Form1->ATNChannelPB[8]->Top() + Form1->ATNChannelPB[8]->Height() + 1);
    RAD.BRT_Channel_Count = 0;
    ATNChart.layout_panels(1);
}

// The page drawn live: every panel gets its curve segment by segment, a jump out of a panel's
// range redraws that panel with the new range, and the rain-flag strip shows the rain of the
// samples. The picture is written as "AttenuationPage.png" for looking at.
TEST_F(AttenuationRoadTest, ThePageIsDrawnLive) {
    Form1->ATNCB.SetItemIndex(2);  // 500 s
    for (int i = 0; i < 60; ++i) {
        const bool jump = i >= 40 && i < 45;
        Hand_Over(T0 + 5 * i, i, i == 0, jump ? 3.0f : 0, jump ? 2 : -1);
    }
    TForm1& f = *Form1;
    int right = f.ATNRFPB.Left() + f.ATNRFPB.Width();
    for (const auto& pb : f.ATNChannelPB)
        if (pb->Visible()) right = std::max(right, pb->Left() + pb->Width());
    plat::Bitmap page(right + 4, f.ATNRFPB.Top() + f.ATNRFPB.Height() + 4);
    page.Image().Fill(plat::colors::Silver);
    for (std::size_t k = 0; k < 28; ++k) {
        if (!f.ATNChannelPB[k]->Visible()) continue;
        const plat::Image32& image = f.ATNChannelHidden[k]->Picture()->Image();
        page.Canvas().CopyFrom(f.ATNChannelPB[k]->Left(), f.ATNChannelPB[k]->Top(), image,
                               {0, 0, image.Width(), image.Height()});
    }
    const plat::Image32& strip = f.ATNRFHidden.Picture()->Image();
    page.Canvas().CopyFrom(f.ATNRFPB.Left(), f.ATNRFPB.Top(), strip, {0, 0, strip.Width(), strip.Height()});
    EXPECT_TRUE(page.SaveToPNG(plat::fs::CurrentDirectory() + "/AttenuationPage.png"));

    // The jumping channel's range holds the jump; the others keep theirs.
    EXPECT_GE(ATNChart.ValueMax[2], 3.0f);
    EXPECT_LT(ATNChart.ValueMax[5], 3.0f);
    int blue = 0, grey = 0;
    for (int x = 0; x < strip.Width(); ++x) {
        blue += strip.Pixel(x, strip.Height() / 2) == plat::colors::Blue;
        grey += strip.Pixel(x, strip.Height() / 2) == plat::colors::Gray;
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(grey, 0);
}

// A page laid out, resized and relabelled while another page is shown keeps its frames for when
// it is shown; a measurement that starts meanwhile draws them before its first sample. Once
// shown (after a quicklook of the first panel has read its picture), the page holds the very
// pictures the same steps leave on a page shown all along.
TEST_F(AttenuationRoadTest, AHiddenPageShowsThePicturesOfAPageShownAllAlong) {
    TForm1& f = *Form1;
    const std::array<int, 2> size{f.MainWidth, f.MainHeight};
    plat::TabSheet* const page = f.MainRegister.ActivePage();
    constexpr int kPanelQuicklook = 42, kStripQuicklook = 43;
    struct Run {
        std::vector<plat::Image32> laidOut, measured, resized;
        plat::Image32 quicklook, strip;
        float valueMax2 = 0;
        std::int32_t windowSpan = 0;
    };
    auto grab = [&f] {
        std::vector<plat::Image32> pictures;
        for (const auto& image : f.ATNChannelHidden) pictures.push_back(image->Picture()->Image());
        pictures.push_back(f.ATNRFHidden.Picture()->Image());
        return pictures;
    };
    auto measure = [&](bool hidden) {
        Run run;
        plat::TabSheet* const away = hidden ? &f.TabSheet2 : &f.TabSheet7;
        f.MainRegister.SetActivePage(away);
        f.ATNCB.SetItemIndex(2);  // 500 s
        f.Layout_Panels(1276, 956);
        ATNChart.layout_panels(1);    // as the start's redraw of every chart
        f.Layout_Panels(1400, 1000);  // resized while hidden
        f.butSwitchDbTauClick();      // optical depth: the axes drawn keep their labels until redrawn
        f.butSwitchDbTauClick();
        EXPECT_EQ(ATNChart.FramesMissed != 0, hidden);
        run.quicklook = f.Quicklook_Picture(kPanelQuicklook)->Image();
        f.MainRegister.SetActivePage(&f.TabSheet7);
        run.laidOut = grab();

        f.MainRegister.SetActivePage(away);
        f.Layout_Panels(1276, 956);  // a layout left waiting when the measurement starts
        for (int i = 0; i < 30; ++i) {
            const bool jump = i >= 20 && i < 23;
            Hand_Over(T0 + 5 * i, i, i == 0, jump ? 3.0f : 0, jump ? 2 : -1);
        }
        f.MainRegister.SetActivePage(&f.TabSheet7);
        run.measured = grab();
        f.MainRegister.SetActivePage(away);
        f.Layout_Panels(1400, 1000);  // resized while hidden, samples shown
        for (int i = 30; i < 40; ++i) Hand_Over(T0 + 5 * i, i);
        run.strip = f.Quicklook_Picture(kStripQuicklook)->Image();
        f.MainRegister.SetActivePage(&f.TabSheet7);
        testsupport::Pump(1);
        run.resized = grab();
        run.valueMax2 = ATNChart.ValueMax[2];
        run.windowSpan = ATNChart.WindowEnd - ATNChart.WindowStart;
        EXPECT_FALSE(ATNChart.FramesMissed);
        return run;
    };
    const Run shown = measure(false);
    const Run hidden = measure(true);
    f.MainRegister.SetActivePage(page);
    f.Layout_Panels(size[0], size[1]);

    EXPECT_EQ(hidden.valueMax2, shown.valueMax2);
    EXPECT_GE(shown.valueMax2, 3.0f);
    EXPECT_EQ(hidden.windowSpan, shown.windowSpan);
    EXPECT_TRUE(livetest::Same_Pixels(hidden.quicklook, shown.quicklook));
    EXPECT_TRUE(livetest::Same_Pixels(hidden.quicklook, hidden.laidOut[0]));
    EXPECT_TRUE(livetest::Same_Pixels(hidden.strip, shown.strip));
    ASSERT_EQ(hidden.laidOut.size(), shown.laidOut.size());
    for (std::size_t c = 0; c < shown.laidOut.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(livetest::Same_Pixels(hidden.laidOut[c], shown.laidOut[c]));
        EXPECT_TRUE(livetest::Same_Pixels(hidden.measured[c], shown.measured[c]));
        EXPECT_TRUE(livetest::Same_Pixels(hidden.resized[c], shown.resized[c]));
    }
}
