// The data filter: its series steps against hand-worked cases, and the window over files written
// by the program's own writers (temperature profiles, brightness temperatures, stability
// indices): the filtered copy's values and ranges, the hand-over to the registered viewer, the
// switched-off filter, the refusals that leave the viewer on its loaded file, and the edits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/TextFit.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/ProfileViewerFixtures.h"
#include "viewers/profiles/FilterSeries.h"
#include "viewers/profiles/TFilter.h"

namespace {

using filter::Stretch;
using testsupport::ReadAt;
using testsupport::ReadFileBytes;

std::vector<std::pair<int, int>> Pairs(const std::vector<Stretch>& s) {
    std::vector<std::pair<int, int>> p;
    for (const Stretch& x : s) p.emplace_back(x.Start, x.End);
    return p;
}

// ---- Series steps

TEST(FilterSeries, RainStretchesReachBeforeAndAfterTheRain) {
    struct Case {
        const char* name;
        std::vector<int> rain;  // rainy records
        int N, extra;
        std::vector<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {"from the first record, profile", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 20, 2, {{0, 12}}},
        {"from the first record, stability", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 20, 0, {{0, 10}}},
        {"inside", {5, 6, 7, 8, 9}, 20, 2, {{4, 12}}},
        {"still raining at the end", {15, 16, 17, 18, 19}, 20, 2, {{14, 19}}},
        {"dry again among the last three", {15, 16, 17, 18}, 20, 2, {{14, 19}}},
        {"beginning at the last record", {19}, 20, 2, {}},
        {"dry", {}, 20, 2, {}},
        {"one record", {0}, 1, 2, {}},
        {"two periods", {2, 10}, 20, 0, {{1, 3}, {9, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> flags(static_cast<std::size_t>(c.N), 0);
        for (int r : c.rain) flags[static_cast<std::size_t>(r)] = 3;  // any non-zero byte is rain
        std::vector<Stretch> out{{7, 7}};
        filter::Find_Rain_Stretches(flags, c.extra, out);
        EXPECT_EQ(Pairs(out), c.expected);
    }
}

TEST(FilterSeries, StretchesBecomeTheLineBetweenTheirNeighbours) {
    std::vector<float> v(20, 0.0f);
    v[3] = 10.0f;
    v[13] = 30.0f;
    filter::Replace_Stretch(v, {4, 12});
    for (int i = 4; i <= 12; ++i) EXPECT_NEAR(v[i], 10.0f + 2.0f * static_cast<float>(i - 3), 1e-4f) << i;

    std::vector<float> start = {0, 0, 0, 7, 8}, end = {1, 2, 0, 0, 0}, all = {5, 6, 7};
    filter::Replace_Stretch(start, {0, 2});
    filter::Replace_Stretch(end, {2, 9});  // an end past the series is cut at its last sample
    filter::Replace_Stretch(all, {0, 2});
    filter::Replace_Stretch(all, {5, 6});  // outside: nothing
    EXPECT_EQ(start, (std::vector<float>{7, 7, 7, 7, 8}));
    EXPECT_EQ(end, (std::vector<float>{1, 2, 2, 2, 2}));
    EXPECT_EQ(all, (std::vector<float>{5, 6, 7}));
}

TEST(FilterSeries, SpikesAreShortJumpsThatComeBack) {
    struct Case {
        const char* name;
        std::vector<float> v;
        float T;
        int L;
        std::vector<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {"one sample", {10, 10, 10, 20, 10, 10}, 4, 5, {{3, 3}}},
        {"a change of level", {10, 10, 20, 20, 20, 20, 20, 20, 20}, 4, 5, {}},
        {"L samples long", {10, 20, 20, 10, 10}, 4, 2, {{1, 2}}},
        {"one more than L", {10, 20, 20, 20, 10, 10}, 4, 2, {}},
        {"exactly T is a jump", {10, 14, 10, 10}, 4, 3, {{1, 1}}},
        {"exactly T away does not end it", {10, 20, 14, 10}, 4, 3, {{1, 2}}},
        {"running at the end", {10, 10, 10, 20, 20}, 4, 5, {}},
        {"too short a series", {10, 20}, 4, 5, {}},
        {"threshold not positive", {10, 20, 10}, 0, 5, {}},
        {"length not positive", {10, 20, 10}, 4, 0, {}},
        {"not a number", {10, NAN, 10, NAN, NAN, 10}, 4, 5, {{1, 1}, {3, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Stretch> out;
        filter::Find_Spikes(c.v, c.T, c.L, out);
        EXPECT_EQ(Pairs(out), c.expected);
    }
}

TEST(FilterSeries, AveragingWindowIsCutAtTheEnds) {
    const std::vector<float> v = {1, 2, 4, 8, 16, 32, 64};
    std::vector<float> five(v.size()), four(v.size()), none(v.size());
    filter::Average(v, 5, five);
    filter::Average(v, 4, four);
    filter::Average(v, 0, none);           // a stored window below one sample takes each sample alone
    EXPECT_FLOAT_EQ(five[0], 7.0f / 3);    // samples 0 .. 2
    EXPECT_FLOAT_EQ(five[3], 62.0f / 5);   // 1 .. 5
    EXPECT_FLOAT_EQ(five[6], 112.0f / 3);  // 4 .. 6
    EXPECT_FLOAT_EQ(four[0], 7.0f / 3);    // 0 .. 2
    EXPECT_FLOAT_EQ(four[3], (4 + 8 + 16 + 32) / 4.0f);  // n - 1 .. n + 2
    EXPECT_FLOAT_EQ(four[6], (32 + 64) / 2.0f);          // 5 .. 6
    EXPECT_EQ(none, v);
}

// ---- The window over written files

struct Fake_Viewer {
    Filter_Settings Settings;
    std::string DisplayFileName = "none";
    plat::Form Host;
    plat::Panel FilterStatus{&Host};
    int Displays = 0;
    std::string ShownAtDisplay;
};

class DataFilter : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ASSERT_NE(Filter, nullptr);
        temp = testsupport::FreshDir("TEMP");
        dir = testsupport::FreshDir("filter");
        copies = Form1->TempDir;
        for (const char* n : {"Filtered.TPC", "Filtered.BRT", "Filtered.STA"})
            plat::fs::DeleteFile(copies + n, nullptr);
        if (OKMess) OKMess->Hide();
        for (int kind : {2, 5, 8}) {
            // The program's viewers registered themselves when they were made: put them back after.
            saved[kind] = TFilter::Requester(kind);
            Fake_Viewer& v = viewers[kind];
            TFilter::Register(kind, {&v.Settings, &v.DisplayFileName, &v.FilterStatus, [&v] {
                                         ++v.Displays;
                                         v.ShownAtDisplay = v.DisplayFileName;
                                     }});
        }
    }
    void TearDown() override {
        for (int kind : {2, 5, 8}) TFilter::Register(kind, saved[kind]);
        Filter->Hide();
    }

    // Temperature profiles of two levels over 16 records: level 0 rises by 1 K per record from
    // 280 K, level 1 stays at 250 K; records 5 .. 7 are rainy with nonsense values, and record
    // 13 carries a spike on both levels.
    void Write_TPC(const std::string& name, int type = TMP_TPC) {
        profile_test::Profile_Table t{.Altitudes = heights};
        for (int i = 0; i < 16; ++i) {
            const bool rainy = i >= 5 && i <= 7;
            t.Times.push_back(1000 + 30 * i);
            t.Flags.push_back(rainy ? 1 : 0);
            if (rainy)
                t.Values.push_back({0.0f, 0.0f});
            else if (i == 13)
                t.Values.push_back({350.0f, 350.0f});
            else
                t.Values.push_back({280.0f + static_cast<float>(i), 250.0f});
        }
        ASSERT_TRUE(profile_test::Store_Profiles(store, type, t, dir + name));
    }

    // Brightness temperatures of two channels over 8 records: channel 0 at 100 K with a spike
    // at record 3, channel 1 rising from 150 K; the elevation angle 90 + i.
    void Write_BRT(const std::string& name) {
        const int N = 8;
        std::vector<Sample_Time> times;
        std::vector<std::uint8_t> flags(N, 0);
        std::vector<float> values(3 * N), freq = {22.24f, 23.04f};
        for (int i = 0; i < N; ++i) {
            times.push_back(1000 + i);
            values[i] = i == 3 ? 200.0f : 100.0f;
            values[N + i] = 150.0f + static_cast<float>(i);
            values[2 * N + i] = 90.0f + static_cast<float>(i);
        }
        const BRT_Samples s{.Time_Reference = 1,
                            .Channel_Count = 2,
                            .Frequencies = freq,
                            .Sample_Times = times,
                            .Rain_Flags = flags,
                            .Values = values,
                            .Row = N};
        std::int32_t last = N - 1;
        store.store_BRT_temporary(&last, s);
        ASSERT_TRUE(plat::fs::MoveFile(store.temporary_path(TMP_BRT), dir + name, true, nullptr));
    }

    // Stability indices over 10 records: the five indices equal to the record number, with
    // nonsense in the rainy records 2 and 3, and CAPE at 5000 J/kg.
    void Write_STA(const std::string& name) {
        const int N = 10;
        std::vector<Sample_Time> times;
        std::vector<std::uint8_t> flags(N, 0);
        std::vector<std::array<float, STA_Index_Count>> values(N);
        for (int i = 0; i < N; ++i) {
            times.push_back(1000 + i);
            const float v = i == 2 || i == 3 ? -999.0f : static_cast<float>(i);
            values[i] = {v, v, v, v, v, 5000.0f};
        }
        flags[2] = flags[3] = 1;
        const Stability_Samples s{
            .Sample_Times = times, .Rain_Flags = flags, .Index_Values = values, .Time_Reference = 1};
        std::int32_t last = N - 1;
        store.store_STA_temporary(&last, s);
        ASSERT_TRUE(plat::fs::MoveFile(store.temporary_path(TMP_STA), dir + name, true, nullptr));
    }

    void Apply(int kind, const std::string& source, const Filter_Settings& settings) {
        viewers[kind].Settings = settings;
        Filter->Request(kind, source);
        Filter->ApplyFilter.Execute();
    }

    std::string Message() const { return OKMess && OKMess->Visible() ? OKMess->Label2.Caption() : ""; }

    const std::vector<std::int32_t> heights = {0, 1000};
    Files store;
    std::string temp, dir, copies;  // copies: where the filtered copies lie
    Fake_Viewer viewers[10];
    Filter_Requester saved[10];
};

// Rain interpolation, spike clipping and a centred average of three over a profile file.
TEST_F(DataFilter, ProfileFileIsFilteredIntoItsCopyAndShown) {
    Write_TPC("D.TPC");
    const std::string source = ReadFileBytes(dir + "D.TPC");
    const Filter_Settings on{1, 1, 1, 1, 3, 2, 5.0f};
    Apply(2, dir + "D.TPC", on);

    const Fake_Viewer& v = viewers[2];
    EXPECT_EQ(v.Displays, 1);
    EXPECT_EQ(v.ShownAtDisplay, copies + "Filtered.TPC");
    EXPECT_EQ(v.FilterStatus.Caption(), " ON");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(ReadFileBytes(dir + "D.TPC"), source);  // the loaded file stays as it was
    EXPECT_FALSE(plat::fs::FileExists(copies + "Filtered.TPC.tmp"));

    const std::string f = ReadFileBytes(copies + "Filtered.TPC");
    ASSERT_EQ(f.size(), source.size());
    const std::size_t header = 28 + 8, record = 5 + 8;
    // Level 0: the rain stretch 4 .. 10 is bridged from 283 to 291, the spike at 13 becomes 293,
    // so the mean of three gives back 280 + i, but for the cut windows at both ends.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const std::size_t at = header + record * static_cast<std::size_t>(i);
        const float level0 = i == 0 ? 280.5f : i == 15 ? 294.5f : 280.0f + static_cast<float>(i);
        EXPECT_NEAR(ReadAt<float>(f, at + 5), level0, 1e-4f);
        EXPECT_NEAR(ReadAt<float>(f, at + 9), 250.0f, 1e-4f);
        EXPECT_EQ(ReadAt<std::int32_t>(f, at), 1000 + 30 * i);                 // times kept
        EXPECT_EQ(ReadAt<std::uint8_t>(f, at + 4), i >= 5 && i <= 7 ? 1 : 0);  // flags kept
    }
    EXPECT_FLOAT_EQ(ReadAt<float>(f, 8), 250.0f);
    EXPECT_FLOAT_EQ(ReadAt<float>(f, 12), 294.5f);
    EXPECT_EQ(f.substr(16, header - 16), source.substr(16, header - 16));
}

TEST_F(DataFilter, BrightnessFileGetsOneRangePerChannelAndKeepsItsAngles) {
    Write_BRT("D.BRT");
    Apply(8, dir + "D.BRT", {1, 0, 0, 1, 10, 1, 20.0f});
    const std::string f = ReadFileBytes(copies + "Filtered.BRT");
    const std::size_t header = 16 + 24, record = 9 + 8;
    ASSERT_EQ(f.size(), header + 8 * record);
    for (int i = 0; i < 8; ++i) {
        const std::size_t at = header + record * static_cast<std::size_t>(i);
        EXPECT_FLOAT_EQ(ReadAt<float>(f, at + 5), 100.0f) << i;
        EXPECT_FLOAT_EQ(ReadAt<float>(f, at + 9), 150.0f + static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(ReadAt<float>(f, at + 13), 90.0f + static_cast<float>(i)) << i;
    }
    // Channel 0 is flat now: equal limits are written as they are.
    EXPECT_FLOAT_EQ(ReadAt<float>(f, 24), 100.0f);
    EXPECT_FLOAT_EQ(ReadAt<float>(f, 28), 150.0f);
    EXPECT_FLOAT_EQ(ReadAt<float>(f, 32), 100.0f);
    EXPECT_FLOAT_EQ(ReadAt<float>(f, 36), 157.0f);
    EXPECT_EQ(viewers[8].ShownAtDisplay, copies + "Filtered.BRT");
}

// A stability file's rain stretch ends at the first dry record, and CAPE stays out of the range.
TEST_F(DataFilter, StabilityFileBridgesItsRainAndKeepsCapeOutOfTheRange) {
    Write_STA("D.STA");
    Apply(5, dir + "D.STA", {1, 1, 0, 0, 10, 1, 20.0f});
    const std::string f = ReadFileBytes(copies + "Filtered.STA");
    ASSERT_EQ(f.size(), 44u + 10 * 29);
    for (int i = 0; i < 10; ++i)
        for (int x = 0; x < 6; ++x)
            EXPECT_NEAR(
                ReadAt<float>(f, 44 + 29 * static_cast<std::size_t>(i) + 5 + 4 * static_cast<std::size_t>(x)),
                x == 5 ? 5000.0f : static_cast<float>(i), 1e-4f)
                << i << " " << x;
    EXPECT_FLOAT_EQ(ReadAt<float>(f, 8), 0.0f);
    EXPECT_FLOAT_EQ(ReadAt<float>(f, 12), 9.0f);
    EXPECT_EQ(viewers[5].FilterStatus.Caption(), " ON");
}

TEST_F(DataFilter, SwitchedOffShowsTheLoadedFileAndWritesNothing) {
    Write_TPC("D.TPC");
    Apply(2, dir + "D.TPC", {0, 1, 1, 1, 3, 2, 5.0f});
    EXPECT_EQ(viewers[2].ShownAtDisplay, dir + "D.TPC");
    EXPECT_EQ(viewers[2].FilterStatus.Caption(), " OFF");
    EXPECT_FALSE(plat::fs::FileExists(copies + "Filtered.TPC"));
    EXPECT_FALSE(Filter->Visible());
}

// A file that cannot be copied or filtered gives a message; the viewer keeps its loaded file,
// and a filtered file left from an earlier run is neither shown nor filtered again.
TEST_F(DataFilter, RefusalsLeaveTheViewerOnItsLoadedFile) {
    Write_TPC("D.TPC");
    const std::string good = ReadFileBytes(dir + "D.TPC");
    testsupport::WriteFileBytes(dir + "Short.TPC", good.substr(0, good.size() - 3));
    testsupport::WriteFileBytes(dir + "Huge.TPC",
                                good.substr(0, 4) + std::string("\x41\x42\x0f\x00", 4) + good.substr(8));
    testsupport::WriteFileBytes(dir + "Wrong.STA", good);
    testsupport::WriteFileBytes(copies + "Filtered.TPC", "earlier");
    struct Case {
        const char* name;
        int kind;
        std::string source;
        std::string refused;  // a path of the copies' folder that refuses changes
        plat::fault::Refusal refusal;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", 2, dir + "Gone.TPC", "", {}, "The loaded file could not be copied."},
        {"copy refused", 2, dir + "D.TPC", "Filtered.TPC.tmp", plat::fault::Refusal::DiskFull,
         "The loaded file could not be copied."},
        {"short", 2, dir + "Short.TPC", "", {}, "Its length does not match its header."},
        {"too many records", 2, dir + "Huge.TPC", "", {}, "It holds more than 1,000,000 records."},
        {"not of the viewer", 5, dir + "Wrong.STA", "", {}, "It is not a file of this viewer."},
        {"publishing refused", 2, dir + "D.TPC", "Filtered.TPC", plat::fault::Refusal::ReadOnly,
         "The filtered file could not be written."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (OKMess) OKMess->Hide();
        Fake_Viewer& v = viewers[c.kind];
        v.DisplayFileName = c.source;
        v.Displays = 0;
        Filter->ShowForm();
        {
            std::unique_ptr<testsupport::Refused_Path> refused;
            if (!c.refused.empty())
                refused = std::make_unique<testsupport::Refused_Path>(copies + c.refused, c.refusal);
            Apply(c.kind, c.source, {1, 1, 1, 1, 3, 2, 5.0f});
        }
        EXPECT_EQ(Message(), c.reason);
        EXPECT_EQ(v.DisplayFileName, c.source);
        EXPECT_EQ(v.Displays, 0);
        EXPECT_TRUE(Filter->Visible());
        EXPECT_EQ(ReadFileBytes(copies + "Filtered.TPC"), "earlier");
        EXPECT_FALSE(plat::fs::FileExists(copies + "Filtered.TPC.tmp"));
        EXPECT_FALSE(plat::fs::FileExists(copies + "Filtered.STA"));
    }
}

TEST_F(DataFilter, EditsTakeOnlyValuesInTheirRange) {
    viewers[2].Settings = {1, 0, 1, 1, 7, 3, 2.5f};
    Filter->Open_For(2, dir + "D.TPC");
    EXPECT_EQ(Filter->IntegrationSamples.Text(), "     7");
    EXPECT_EQ(Filter->ClippThreshold.Text(), "     2.5");
    EXPECT_TRUE(Filter->EnableAveraging.Checked());
    EXPECT_FALSE(Filter->InterpolateRain.Checked());
    struct Case {
        plat::Edit* edit;
        std::function<void()> leave;
        const char* typed;
        const char* shown;  // after leaving the edit
    };
    const Case cases[] = {
        {&Filter->IntegrationSamples, [] { Filter->IntegrationSamplesExit(); }, "1", "1"},
        {&Filter->IntegrationSamples, [] { Filter->IntegrationSamplesExit(); }, "1001", "1001"},
        {&Filter->MaxSpikeLength, [] { Filter->MaxSpikeLengthExit(); }, "0", "0"},
        {&Filter->ClippThreshold, [] { Filter->ClippThresholdExit(); }, "0", "0"},
        {&Filter->IntegrationSamples, [] { Filter->IntegrationSamplesExit(); }, " 12 samples", "   12"},
        {&Filter->MaxSpikeLength, [] { Filter->MaxSpikeLengthExit(); }, "4", "   4"},
        {&Filter->ClippThreshold, [] { Filter->ClippThresholdExit(); }, "1.126", "    1.13"},
    };
    for (const Case& c : cases) {
        c.edit->SetText(c.typed);
        c.leave();
        EXPECT_EQ(c.edit->Text(), c.shown) << c.typed;
    }
    Filter->EnableFilter.Click();  // off; nothing reaches the viewer before Apply
    EXPECT_EQ(viewers[2].Settings.Enabled, 1);
    Filter->ApplyFilter.Execute();
    const Filter_Settings& s = viewers[2].Settings;
    EXPECT_EQ(s.Enabled, 0);
    EXPECT_EQ(s.IntegrationSamples, 12);
    EXPECT_EQ(s.MaxSpikeLength, 4);
    EXPECT_FLOAT_EQ(s.ClipThreshold, 1.126f);
    EXPECT_EQ(viewers[2].FilterStatus.Caption(), " OFF");
}

// The last viewer that handed over is the one filtered and updated.
TEST_F(DataFilter, SecondViewerReplacesTheFirst) {
    Write_TPC("D.TPC");
    Write_BRT("D.BRT");
    viewers[2].Settings = {1, 1, 1, 1, 3, 2, 5.0f};
    viewers[8].Settings = {1, 0, 0, 1, 10, 1, 20.0f};
    Filter->Open_For(2, dir + "D.TPC");
    Filter->Open_For(8, dir + "D.BRT");
    Filter->Button2.Click();
    EXPECT_EQ(viewers[8].Displays, 1);
    EXPECT_EQ(viewers[2].Displays, 0);
    EXPECT_TRUE(plat::fs::FileExists(copies + "Filtered.BRT"));
    EXPECT_FALSE(plat::fs::FileExists(copies + "Filtered.TPC"));
}

// Relative humidity: only the block behind the absolute humidity is filtered, and its range goes
// into the 8 bytes in front of it; the absolute-humidity records and range stay as they were.
TEST_F(DataFilter, RelativeHumidityBlockIsFilteredWithItsOwnRange) {
    Write_TPC("D.HPC", TMP_HPC);
    const std::string absolute = ReadFileBytes(dir + "D.HPC");
    const std::size_t header = 28 + 8, record = 5 + 8, N = 16;
    testsupport::Bytes b;
    b.raw(absolute).f32(0.0f).f32(100.0f).raw(absolute.substr(header));
    b.data.replace(0, 4, std::string("\xb9\x85\xfe\x06", 4));  // 117343673, with the block
    testsupport::WriteFileBytes(dir + "D.HPC", b.data);
    TFilter::Register(4,
                      {&viewers[4].Settings, &viewers[4].DisplayFileName, &viewers[4].FilterStatus, [] {}});
    Apply(4, dir + "D.HPC", {1, 1, 1, 1, 3, 2, 5.0f});
    TFilter::Register(4, {});
    const std::string f = ReadFileBytes(copies + "Filtered.HPC");
    ASSERT_EQ(f.size(), b.data.size());
    EXPECT_EQ(f.substr(0, header + N * record), b.data.substr(0, header + N * record));
    const std::size_t block = header + N * record + 8;
    EXPECT_FLOAT_EQ(ReadAt<float>(f, block - 8), 250.0f);
    EXPECT_FLOAT_EQ(ReadAt<float>(f, block - 4), 294.5f);
    EXPECT_NEAR(ReadAt<float>(f, block + 5 * record + 5), 285.0f, 1e-4f);   // bridged over the rain
    EXPECT_NEAR(ReadAt<float>(f, block + 13 * record + 9), 250.0f, 1e-4f);  // the spike clipped
    EXPECT_EQ(viewers[4].DisplayFileName, copies + "Filtered.HPC");
    plat::fs::DeleteFile(copies + "Filtered.HPC", nullptr);
}

// What a person sees: the fixed client size, every text whole, every control inside its group
// and none on another, each edit with its caption beside it.
TEST_F(DataFilter, WindowShowsEveryControlWhole) {
    Filter->Open_For(2, dir + "D.TPC");
    testsupport::Pump(20);
    if (const char* shots = std::getenv("ORLENTA_WINDOW_SHOTS"))
        Filter->Grab(std::string(shots) + "/TFilter.png");
    EXPECT_EQ(Filter->ClientWidth(), 317);
    EXPECT_EQ(Filter->ClientHeight(), 258);
    EXPECT_EQ(Filter->MinWidth(), Filter->MaxWidth());
    for (const plat::CutText& c : plat::CutTexts(*Filter))
        ADD_FAILURE() << c.Control << " \"" << c.Text << "\"";
    TFilter& f = *Filter;
    const std::vector<const plat::Control*> top = {
        &f.EnableFilter, &f.GroupBox1, &f.GroupBox2, &f.SaveFilterFile, &f.Button2, &f.Button1, &f.BitBtn7};
    for (const plat::Control* c : top) layout::Expect_Within(*c, 317, 258);
    layout::Expect_Apart(top);
    const std::vector<const plat::Control*> group2 = {
        &f.Label1, &f.Label2, &f.Label3, &f.IntegrationSamples, &f.ClippThreshold, &f.MaxSpikeLength};
    for (const plat::Control* c : group2)
        layout::Expect_Within(*c, f.GroupBox2.Width(), f.GroupBox2.Height());
    layout::Expect_Apart(group2);
    layout::Expect_Apart({&f.InterpolateRain, &f.EnableSpikeClipping, &f.EnableAveraging});
}

}  // namespace
