// The road of an IWV or LWP sample from its hand-over to its files: the producer's protocol at
// the idle gate (wait, write RAD's value and angle word with the time and flag, set the new-sample
// bit, wake the display thread), the started display threads storing each sample, the growing
// ".TMP" file in blocks of 201, its dated name at each new file period and at the end of the
// measurement, and the current-sample file at its interval.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "export/THiddenVT9K.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "live/products/IWVChart.h"
#include "live/products/LWPChart.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "products/common/CurrentSampleFile.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TempDir.h"
#include "viewers/charts/TYAxis.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr std::int64_t Header = 24;
constexpr std::int64_t Record = 13;
constexpr std::int32_t T0 = 760003200;  // 2025-01-31 08:00:00, a whole minute

bool Pump_Until(const std::function<bool()>& done) {
    return plat::Application::Instance().ProcessUntil(done, 30000);
}

struct Column_File {
    std::int32_t Code = 0, Count = 0, Reference = 0, Retrieval = 0;
    float Min = 0, Max = 0;
    std::int64_t Size = 0;
    std::vector<std::int32_t> Times;
    std::vector<std::uint8_t> Flags;
    std::vector<float> Values, Angles;
};

Column_File Read_Column_File(const std::string& path) {
    Column_File f;
    const std::string b = testsupport::ReadFileBytes(path);
    f.Size = static_cast<std::int64_t>(b.size());
    f.Code = ReadAt<std::int32_t>(b, 0);
    f.Count = ReadAt<std::int32_t>(b, 4);
    f.Min = ReadAt<float>(b, 8);
    f.Max = ReadAt<float>(b, 12);
    f.Reference = ReadAt<std::int32_t>(b, 16);
    f.Retrieval = ReadAt<std::int32_t>(b, 20);
    for (std::size_t at = Header; at + Record <= b.size(); at += Record) {
        f.Times.push_back(ReadAt<std::int32_t>(b, at));
        f.Flags.push_back(ReadAt<std::uint8_t>(b, at + 4));
        f.Values.push_back(ReadAt<float>(b, at + 5));
        f.Angles.push_back(ReadAt<float>(b, at + 9));
    }
    return f;
}

class ScalarProductRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::Remove_Product_Files({".IWV", ".LWP", ".TMP"});
        RAD.Meas_File_Stamp = "ROAD";
        RAD.Time_Reference = 1;
        for (Scalar_Chart* c : {static_cast<Scalar_Chart*>(&IWVWin), static_cast<Scalar_Chart*>(&LWPWin)}) {
            c->Start_Display();
            c->New_File_Period();
            c->Clear_Rings();
        }
        Form1->ProductActive[TMP_IWV] = Form1->ProductActive[TMP_LWP] = 1;
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        RAD.New_File_Flags.fetch_and(~Bits);
        RAD.New_Meas_Flags.fetch_and(~Bits);
        ContFileGeneration->CSEnabled = 0;
        Form1->ProductActive[TMP_IWV] = Form1->ProductActive[TMP_LWP] = 0;
    }

    // The producer's side of the hand-over, as the level-2 thread does it.
    static void Hand_Over(Scalar_Chart& c, std::int32_t time, float value, float angle,
                          std::uint8_t flags = 0) {
        ASSERT_TRUE(Pump_Until([&c] { return c.hSyncDisp.IsSet(); }));
        const std::int32_t seen = c.Samples_Stored.load() + c.Samples_Rejected.load();
        RAD.*c.Kind.Value = value;
        RAD.*c.Kind.Angle = angle;
        c.CurrentTime = time;
        c.CurrentRain = flags;
        live::Carry_Product_Marks(c.Sample_Requests, c.Kind.Product_Bit);
        live::Post_Request(c.DispFlags, scalar::Request_New_Sample, c.hStartDisp);
        // The display thread has taken the sample once it counted it, and is done with it once its
        // gate is open again.
        ASSERT_TRUE(Pump_Until([&c, seen] { return c.Samples_Stored + c.Samples_Rejected > seen; }));
        ASSERT_TRUE(Pump_Until([&c] { return c.hSyncDisp.IsSet(); }));
    }
    // The package's marks of a new file period and a new measurement, for these two products.
    static constexpr std::int32_t Bits = 0x03;
    static void New_Period() { RAD.New_File_Flags.fetch_or(Bits); }
    static float IWV_At(int k) { return 10.0f + 0.01f * static_cast<float>(k); }
};

// Each file is whole: H + N R bytes, its header's extremes those of its records.
void Expect_Whole(const Column_File& f, std::int32_t code) {
    EXPECT_EQ(f.Code, code);
    EXPECT_EQ(f.Size, Header + f.Count * Record);
    ASSERT_EQ(static_cast<std::int32_t>(f.Values.size()), f.Count);
    ASSERT_GT(f.Count, 0);
    EXPECT_EQ(f.Min, *std::min_element(f.Values.begin(), f.Values.end()));
    EXPECT_EQ(f.Max, *std::max_element(f.Values.begin(), f.Values.end()));
    EXPECT_EQ(f.Reference, 1);
}

TEST_F(ScalarProductRoad, IWVFileGrowsInBlocksAndEachPeriodGetsItsOwnDatedFile) {
    const std::string tmp = FileStore.temporary_path(TMP_IWV);
    New_Period();
    for (int k = 0; k < 401; ++k) Hand_Over(IWVWin, T0 + k, IWV_At(k), 90.0f, k % 2);
    // One block of 201 in the file, 200 buffered; the 201st fills the second block, which goes to
    // the file at once.
    EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(tmp)), Header + 201 * Record);
    EXPECT_EQ(IWVWin.TmpIndexIWV, 199);
    Hand_Over(IWVWin, T0 + 401, IWV_At(401), 90.0f, 1);
    EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(tmp)), Header + 402 * Record);
    for (int k = 402; k < 450; ++k) Hand_Over(IWVWin, T0 + k, IWV_At(k), 90.0f);

    // A new period: the 450 samples go into the first file, the sample begins the second.
    New_Period();
    Hand_Over(IWVWin, T0 + 450, IWV_At(450), 530.0f);
    std::vector<std::string> files = FilesWith(Form1->DataDir, ".IWV");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].find("ROAD_250131_080000.IWV"), std::string::npos) << files[0];
    const Column_File first = Read_Column_File(files[0]);
    Expect_Whole(first, 594811068);
    ASSERT_EQ(first.Count, 450);
    for (int k = 0; k < 450; ++k) {
        EXPECT_EQ(first.Times[static_cast<std::size_t>(k)], T0 + k);
        EXPECT_EQ(first.Values[static_cast<std::size_t>(k)], IWV_At(k));
        EXPECT_EQ(first.Flags[static_cast<std::size_t>(k)], k < 402 ? k % 2 : 0);
    }
    EXPECT_EQ(IWVWin.PeriodIndex, 0);
    // The end of the measurement closes the second period.
    acquisition::Store_Temporary_Files();
    files = FilesWith(Form1->DataDir, ".IWV");
    ASSERT_EQ(files.size(), 2u);
    const Column_File second = Read_Column_File(files[1]);
    Expect_Whole(second, 594811068);
    ASSERT_EQ(second.Count, 1);
    EXPECT_EQ(second.Angles[0], 530.0f);
    EXPECT_FALSE(fs::exists(tmp));
}

TEST_F(ScalarProductRoad, LWPSamplesOutsideTheirLimitsAreNeitherStoredNorDrawn) {
    New_Period();
    struct Case {
        std::int32_t time;
        float lwp;
        bool stored;
    };
    const Case cases[] = {{T0, 55.5f, true},
                          {199999999, 10.0f, false},
                          {T0 + 1, -1000.5f, false},
                          {T0 + 2, 10000.5f, false},
                          {T0 + 3, -1000.0f, true},
                          {T0 + 4, 10000.0f, true},
                          {T0 + 5, std::nanf(""), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lwp);
        const std::int32_t before = LWPWin.LastIndex.load();
        Hand_Over(LWPWin, c.time, c.lwp, 90.0f);
        EXPECT_EQ(LWPWin.LastIndex.load() - before, c.stored ? 1 : 0);
        EXPECT_EQ(LWPWin.SampleValid, c.stored ? 1 : 0);
        // An invalid sample turns the sample count red.
        EXPECT_EQ(Form1->LWPSamp.GetFont().Color, c.stored ? plat::colors::WindowText : plat::colors::Red);
    }
    acquisition::Store_Temporary_Files();
    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".LWP");
    ASSERT_EQ(files.size(), 1u);
    const Column_File f = Read_Column_File(files[0]);
    Expect_Whole(f, 934501978);
    EXPECT_EQ(f.Values, (std::vector<float>{55.5f, -1000.0f, 10000.0f}));
}

TEST_F(ScalarProductRoad, ANewMeasurementEmptiesTheMainChartButNotTheStrip) {
    New_Period();
    for (int k = 0; k < 3; ++k) Hand_Over(LWPWin, T0 + k, 20.0f, 90.0f);
    RAD.New_Meas_Flags.fetch_or(Bits);
    New_Period();
    Hand_Over(LWPWin, T0 + 10, 30.0f, 90.0f);
    EXPECT_EQ(LWPWin.LastIndex.load(), 0);
    EXPECT_EQ(LWPWin.LastIndex24.load(), 3);
    EXPECT_TRUE(Form1->LWPCB.Enabled());
}

// The product side alone: with no display behind the events the main chart's thread stores each
// sample into the data file and hands it on (with whether it began a measurement), then the end of
// the sample; the 24-hour thread is handed each valid sample, and no read-out is written.
TEST_F(ScalarProductRoad, TheThreadsStoreTheSamplesAndHandTheirStepsToTheDisplay) {
    Form1->LWP_LWP.SetCaption("untouched");
    testsupport::Recording_Instrument_Events events;
    struct Step_Seen {
        Sample_Step Step;
        std::uint8_t Requests;
        bool operator==(const Step_Seen&) const = default;
    };
    std::mutex lock;
    std::vector<Step_Seen> main, day;
    events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                            std::uint8_t requests) {
        // The geometry comes with every wake, a redraw or re-layout with any request the page made
        // meanwhile; the IWV threads hand over their own steps.
        if (step != Sample_Step::Sample && step != Sample_Step::After_Hand_On) return;
        std::lock_guard<std::mutex> hold(lock);
        if (product == Product::LWP) {
            EXPECT_EQ(thread, LWPWin.DispThread);
            main.push_back({step, requests});
        } else if (product == Product::LWP_24h) {
            EXPECT_EQ(thread, LWPWin.MonitorThread);
            day.push_back({step, requests});
        }
    };
    RAD.New_Meas_Flags.fetch_or(Bits);
    New_Period();
    Hand_Over(LWPWin, T0, 20.0f, 90.0f);
    Hand_Over(LWPWin, T0 + 1, 20000.0f, 90.0f);  // beyond the limits: kept out, drawn by nobody
    Hand_Over(LWPWin, T0 + 2, 30.0f, 90.0f);
    // Two requests of the strip that meet in its request byte are served by one wake, which draws
    // every sample the ring got since: the strip sees one or two steps, never one per sample.
    ASSERT_TRUE(Pump_Until([&] {
        std::lock_guard<std::mutex> hold(lock);
        return main.size() >= 6 && !day.empty() && LWPWin.MonitorThread &&
               !(std::atomic_ref<std::uint8_t>(LWPWin.DispFlags24).load() & 0x02) &&
               LWPWin.hSyncDisp24.IsSet();
    }));
    acquisition::Store_Temporary_Files();
    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".LWP");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(Read_Column_File(files[0]).Values, (std::vector<float>{20.0f, 30.0f}));
    EXPECT_EQ(Form1->LWP_LWP.Caption(), "untouched");
    std::lock_guard<std::mutex> hold(lock);
    const std::vector<Step_Seen> expected = {{Sample_Step::Sample, 1}, {Sample_Step::After_Hand_On, 0},
                                             {Sample_Step::Sample, 0}, {Sample_Step::After_Hand_On, 0},
                                             {Sample_Step::Sample, 0}, {Sample_Step::After_Hand_On, 0}};
    EXPECT_EQ(main, expected);
    EXPECT_LE(day.size(), 2u);
    for (const Step_Seen& s : day) EXPECT_EQ(s, (Step_Seen{Sample_Step::Sample, 0}));
}

// The main chart and the strip read one ring, each from its own reset: a new measurement or the
// strip's reset button starts one view again and leaves every sample of the other where it was,
// also where the ring's end falls between them.
TEST_F(ScalarProductRoad, EachChartKeepsItsSamplesWhenTheOtherStartsAgain) {
    LWPWin.Next_Slot = scalar::Ring_Size - 2;
    auto times = [](bool day) {
        std::vector<std::int32_t> t;
        const std::int32_t last = (day ? LWPWin.LastIndex24 : LWPWin.LastIndex).load();
        for (std::int32_t i = 0; i <= last; ++i) t.push_back(LWPWin.TimeRing[LWPWin.Slot(i, day)]);
        return t;
    };
    New_Period();
    for (int k = 0; k < 3; ++k) Hand_Over(LWPWin, T0 + k, 20.0f + static_cast<float>(k), 90.0f);
    RAD.New_Meas_Flags.fetch_or(Bits);
    New_Period();
    for (int k = 10; k < 12; ++k) Hand_Over(LWPWin, T0 + k, 20.0f + static_cast<float>(k), 90.0f);
    EXPECT_EQ(times(false), (std::vector<std::int32_t>{T0 + 10, T0 + 11}));
    EXPECT_EQ(times(true), (std::vector<std::int32_t>{T0, T0 + 1, T0 + 2, T0 + 10, T0 + 11}));

    LWPChart.reset_monitor();
    Hand_Over(LWPWin, T0 + 20, 40.0f, 90.0f);
    EXPECT_EQ(times(false), (std::vector<std::int32_t>{T0 + 10, T0 + 11, T0 + 20}));
    EXPECT_EQ(times(true), (std::vector<std::int32_t>{T0 + 20}));
    EXPECT_EQ(LWPWin.ValueRing[LWPWin.Slot(0, true)], 40.0f);
    EXPECT_EQ(LWPWin.ValueRing[LWPWin.Slot(1, false)], 31.0f);
}

// The strip names its span in its caption from the start ("(Last 24 Hours)"), and its window
// spans those hours from the first sample on, not only once a span button has been pressed.
TEST_F(ScalarProductRoad, TheStripSpansTheHoursItsCaptionNamesFromTheFirstSample) {
    const std::int32_t kept = Form1->LWPDisplayHours;
    for (const std::int32_t hours : {24, 12}) {
        SCOPED_TRACE(hours);
        Form1->LWPDisplayHours = hours;
        // As the start-up and the strip's reset button do.
        LWPWin.LastIndex24 = -1;
        LWPChart.draw_monitor();
        New_Period();
        const std::int32_t t = T0 + 100 * hours;
        Hand_Over(LWPWin, t, 20.0f, 90.0f);
        ASSERT_TRUE(Pump_Until([t] { return LWPChart.WindowStart24 == t; }));
        EXPECT_EQ(LWPChart.WindowEnd24 - LWPChart.WindowStart24, hours * 3600);
    }
    Form1->LWPDisplayHours = kept;
}

TEST_F(ScalarProductRoad, CurrentSampleFileHoldsTheRunningMeansOfItsInterval) {
    ContFileGeneration->CSEnabled = 1;
    ContFileGeneration->FileOverwrite = 0;
    ContFileGeneration->OneSamplePerFile = 0;
    ContFileGeneration->ShiftSamples[1] = 2;  // IWV's shifting average
    IWVWin.CSInterval = 1;
    ContFileGeneration->Reset_CS_Files();
    ContFileGeneration->Apply_CS_Settings();
    IWVWin.RetrievalType = 2;
    // The finished file's ASCII job goes to the conversion hub; the display thread goes on.
    ContFileGeneration->GenASCII = 1;
    const std::size_t pending = cs_file::Pending_Conversions();
    New_Period();
    // A sample every 10 s from 08:00:00: the one at 08:01:00 closes the first minute.
    for (int k = 0; k <= 6; ++k) Hand_Over(IWVWin, T0 + 10 * k, static_cast<float>(k), 90.0f);
    const std::vector<std::string> files = FilesWith(Form1->CSDir, ".IWV");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].find("CS_250131_080030.IWV"), std::string::npos) << files[0];
    const Column_File f = Read_Column_File(files[0]);
    EXPECT_EQ(f.Code, 594811068);
    EXPECT_EQ(f.Retrieval, 2);
    EXPECT_EQ(f.Size, Header + 7 * Record);
    // Means over two samples: 0, 0.5, 1.5, 2.5, ...; the header's maximum starts at 0.
    EXPECT_EQ(f.Values, (std::vector<float>{0.0f, 0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f}));
    EXPECT_EQ(f.Min, 0.0f);
    EXPECT_EQ(f.Max, 5.5f);
    EXPECT_EQ(IWVWin.CSCount, 0);
    if (HiddenVT9K) {
        EXPECT_EQ(cs_file::Pending_Conversions(), pending);
        EXPECT_TRUE(
            plat::Application::Instance().ProcessUntil([] { return HiddenVT9K->Queue_Empty(); }, 10000));
    }
    ContFileGeneration->GenASCII = 0;
    IWVWin.CSInterval = 10;
    ContFileGeneration->FileOverwrite = 1;
}

// A chart object of the IWV kind that starts no threads: the storing rules on their own.
struct Quiet_Chart : Scalar_Chart {
    Quiet_Chart() : Scalar_Chart(IWVWin.Kind) {}
    void Start_Display() override {}
};

TEST(ScalarRunningMean, LengthsFromNoneToTheLongest) {
    Quiet_Chart c;
    c.MeanLength = 0;  // the empty item of the settings list: each value on its own
    EXPECT_EQ(c.running_mean(4.0f), 4.0f);
    EXPECT_EQ(c.running_mean(8.0f), 8.0f);
    c.reset_file_counters();
    c.MeanLength = 1;
    EXPECT_EQ(c.running_mean(3.0f), 3.0f);
    EXPECT_EQ(c.running_mean(5.0f), 5.0f);
    c.reset_file_counters();
    c.MeanLength = 600;
    float sum = 0;
    for (int i = 1; i <= 599; ++i) {
        sum += static_cast<float>(i);
        ASSERT_FLOAT_EQ(c.running_mean(static_cast<float>(i)), sum / static_cast<float>(i)) << i;
    }
}

TEST(ScalarAngleWord, DecodesAzimuthAndElevation) {
    EXPECT_FLOAT_EQ(scalar::Azimuth_Of(530.0f), 0.5f);
    EXPECT_FLOAT_EQ(scalar::Elevation_Of(530.0f), 30.0f);
    EXPECT_FLOAT_EQ(scalar::Azimuth_Of(-30.0f), 0.0f);
    EXPECT_FLOAT_EQ(scalar::Elevation_Of(-30.0f), -30.0f);
    EXPECT_FLOAT_EQ(scalar::Elevation_Of(90.0f), 90.0f);
}

TEST(ScalarAxes, LWPIntegerTicksAndFirstRanges) {
    struct Case {
        float min, max, first, step;
    };
    for (const Case& c : {Case{-37, 200, 0, 40}, Case{-45, 200, -40, 40}, Case{0, 30000, 0, 2000}}) {
        float first = 0, step = 0;
        LWPChart.Value_Ticks(c.min, c.max, false, first, step);
        EXPECT_EQ(first, c.first) << c.min;
        EXPECT_EQ(step, c.step) << c.min;
    }
    float min = 0, max = 0;
    LWPChart.First_Range(55.5f, false, min, max);
    EXPECT_EQ(min, 35.0f);
    EXPECT_EQ(max, 75.0f);
    LWPChart.First_Range(55.5f, true, min, max);
    EXPECT_EQ(min, 35.0f);
    EXPECT_EQ(max, 55.0f);
    IWVChart.First_Range(0.4f, false, min, max);
    EXPECT_EQ(min, 0.0f);
    EXPECT_EQ(max, 1.0f);
    // The strip's first tick may lie below the plot (it is then not drawn).
    float first = 0, step = 0;
    IWVChart.Value_Ticks(0.7f, 1.3f, true, first, step);
    EXPECT_FLOAT_EQ(step, 0.2f);
    EXPECT_FLOAT_EQ(first, 0.6f);
}

}  // namespace

namespace {

// The main window's operations on the LWP chart: the span list with one sample stored, the
// strip's hour buttons with an empty strip, and the y-axis dialog's limits.
TEST(ScalarChartOperations, SpanHoursAndYAxisDialogOfTheLWPChart) {
    testsupport::EnsureProgramWindows();
    TForm1& f = *Form1;
    const int width = f.MainWidth, height = f.MainHeight;
    f.Layout_Panels(1276, 956);
    LWPChart.draw_chart(0);
    LWPWin.Clear_Rings();
    LWPWin.TimeRing[0] = T0;
    LWPWin.LastIndex = 0;
    f.LWPCB.SetItemIndex(3);  // 1000 s
    LWPChart.options_changed();
    EXPECT_EQ(LWPChart.WindowStart, T0);
    EXPECT_EQ(LWPChart.WindowEnd, T0 + 1000);
    // The chart's drawing waits for its page.
    plat::TabSheet* const page = f.MainRegister.ActivePage();
    f.MainRegister.SetActivePage(&f.TabSheet4);
    const plat::Image32& chart = f.LWPHidden.Picture()->Image();
    EXPECT_EQ(chart.Pixel(60, 10), plat::colors::Yellow);

    // An empty strip: only the caption and the main window's hours change.
    LWPWin.LastIndex24 = -1;
    const std::int32_t end24 = LWPChart.WindowEnd24;
    f.LWP12.Click();
    EXPECT_EQ(f.LWPTSGB.Caption(), "LWP Time Series [g/m^2](Last 12 Hours)");
    EXPECT_EQ(f.LWPDisplayHours, 12);
    EXPECT_EQ(LWPChart.WindowEnd24, end24);

    // The dialog opens left of the value axis only; OK writes the limits it accepted.
    ASSERT_NE(YAxis, nullptr);
    LWPChart.open_YAxis_scaling(60, 10);
    EXPECT_FALSE(YAxis->Visible());
    LWPChart.open_YAxis_scaling(10, 10);
    EXPECT_TRUE(YAxis->Visible());
    EXPECT_EQ(YAxis->Caption(), "LWP Y-Axis");
    EXPECT_EQ(YAxis->Minimum.Text(), " -10.0 g/m^2");
    YAxis->Minimum.SetText("-600");  // below the lowest permitted value: the previous one stays
    YAxis->MinimumExit();
    YAxis->Maximum.SetText("250");
    YAxis->MaximumExit();
    YAxis->AutoScaling.SetChecked(false);
    YAxis->Button1Click();
    EXPECT_EQ(LWPChart.FixedMin, -10.0f);
    EXPECT_EQ(LWPChart.FixedMax, 250.0f);
    EXPECT_EQ(LWPChart.AutoScale, 0);
    LWPChart.AutoScale = 1;
    LWPChart.FixedMax = 100.0f;
    LWPWin.LastIndex = -1;
    f.MainRegister.SetActivePage(page);
    f.Layout_Panels(width, height);
}

}  // namespace
