// The calibration logs: a calibration that the simulated radiometer ends is appended to the
// master's "CAL.LOG" by the data-package thread; the log's header, its size limit, the older
// layouts, the slave's log and the spectrum channel set. Every log is walked field by field the
// way the calibration-history window reads it, and must end exactly where the file ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "acquisition/CalibrationLogReading.h"
#include "acquisition/TUtility.h"
#include "base/SampleTime.h"
#include "files/BinaryRecords.h"
#include "files/CalibrationResults.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using namespace caltest;
using testsupport::WriteFileBytes;

TEST_F(CalibrationLogTest, EachEndedCalibrationIsAppendedToTheMastersLog) {
    const std::int32_t gainEnd = Run_Calibration(0x01, 0x00);
    {
        const std::optional<Log> log = Read_Log("CAL.LOG");
        ASSERT_TRUE(log);
        EXPECT_TRUE(log->exact);
        EXPECT_EQ(log->code, 657645);
        EXPECT_EQ(log->first, gainEnd);
        EXPECT_EQ(log->last, gainEnd);
        EXPECT_EQ((std::vector<int>{log->gains, log->noises, log->tips}), (std::vector<int>{1, 0, 0}));
        ASSERT_EQ(log->n1, 7);
        ASSERT_EQ(log->n2, 7);
        EXPECT_FLOAT_EQ(log->frequencies[0], RAD.Rec1_Frequencies[0][0]);
        EXPECT_FLOAT_EQ(log->frequencies[7], RAD.Rec2_Frequencies[0][0]);
        ASSERT_EQ(log->entries.size(), 1u);
        EXPECT_EQ(log->entries[0].time, gainEnd);
        // The gains the instrument reported, receiver 1 first (5000 + 10 i, x 2e-7 V/K).
        EXPECT_NEAR(log->entries[0].gain[0], 5000 * 2e-7f, 1e-9);
        EXPECT_NEAR(log->entries[0].gain[13], 5130 * 2e-7f, 1e-9);
    }

    const std::int32_t noiseEnd = Run_Calibration(0x02, 0x00);
    const std::int32_t tipEnd = Run_Calibration(0x04, 0x08);  // receiver 1 succeeded
    const std::optional<Log> log = Read_Log("CAL.LOG");
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->exact);
    EXPECT_EQ(log->first, gainEnd);
    EXPECT_EQ(log->last, tipEnd);
    EXPECT_EQ((std::vector<int>{log->gains, log->noises, log->tips}), (std::vector<int>{1, 1, 1}));
    ASSERT_EQ(log->entries.size(), 3u);
    EXPECT_EQ(log->entries[1].kind, 1);
    EXPECT_EQ(log->entries[1].time, noiseEnd);
    EXPECT_NEAR(log->entries[1].tsys[0], 8000 * 0.05f, 1e-3);

    const Entry& tip = log->entries[2];
    EXPECT_EQ(tip.kind, 3);
    EXPECT_EQ(tip.status, 2);
    EXPECT_EQ(tip.points, 2);
    ASSERT_EQ(tip.angles.size(), 2u);
    EXPECT_NEAR(tip.angles[0], 1.0f, 1e-6);
    EXPECT_NEAR(tip.angles[1], 2.0f, 1e-6);
    EXPECT_EQ(tip.rec1, 1);
    EXPECT_EQ(tip.rec2, 1);
    EXPECT_NEAR(tip.tnoise[0], 2000 * 0.05f, 1e-4);
    // Fits on the even rows of the tables: receiver 1 channels 0, 2, 4, 6, receiver 2 channels
    // 1, 3, 5 (rows 8, 10, 12); the correlation of a fitted channel as the instrument sent it.
    EXPECT_EQ(tip.results, (std::vector<std::int32_t>{2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0}));
    EXPECT_NEAR(tip.correlation[0], 0.999f, 1e-6);
    EXPECT_NEAR(tip.correlation[8], 0.999f, 1e-6);
    EXPECT_EQ(tip.correlation[7], 0.0f);
    // The fitted values 0.03 and 0.04 at the tipping values 1 and 2: the line 0.01 x + 0.02.
    ASSERT_EQ(tip.fits.size(), 7u);
    EXPECT_EQ(tip.fits[4].channel, 8);
    for (const Fit& f : tip.fits) {
        EXPECT_NEAR(f.slope, 0.01f, 1e-6);
        EXPECT_NEAR(f.offset, 0.02f, 1e-6);
    }
}

// ---- The log's rules, on results stored in RAD as the calibration reads leave them

class CalibrationLogRules : public linktest::LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        Remove_Logs();
        Clear_Calibration_Results();
        for (int ms : {0, 1}) {
            RAD.Rec1_Channels[ms] = 7;
            RAD.Rec2_Channels[ms] = 7;
            for (int i = 0; i < 7; ++i) {
                RAD.Rec1_Frequencies[ms][i] = 22.24f + static_cast<float>(i);
                RAD.Rec2_Frequencies[ms][i] = 51.26f + static_cast<float>(i);
            }
        }
    }
    void TearDown() override {
        RAD.Spectrum_Available = 0;
        RAD.Spectrum_Channels = 0;
        Remove_Logs();
        LinkTest::TearDown();
    }
    // Each test starts from an instrument that has reported no calibration or tipping yet, so
    // no value a test sets leaks into the next one in any order.
    static void Clear_Calibration_Results() {
        auto zero = [](auto& table) { std::memset(&table, 0, sizeof table); };
        zero(RAD.Cal_Gain);
        zero(RAD.Cal_Tsys);
        zero(RAD.SkyTip_Tn);
        zero(RAD.SkyTip_Alpha);
        zero(RAD.SkyTip_DeltaT);
        zero(RAD.SkyTip_Point_Values);
        zero(RAD.SkyTip_Channel_Flags);
        zero(RAD.SkyTip_Curve1);
        zero(RAD.SkyTip_Curve2);
        RAD.SkyTip_Rec1_Valid = RAD.SkyTip_Rec2_Valid = RAD.SkyTip_Points = {};
    }
    static std::int32_t Day(int year, int month, int day) {
        return DateTime_to_Sec2001(year - 2000, month, day, 12, 0, 0);
    }
};

TEST_F(CalibrationLogRules, ALogPastItsLimitOrOfTheOlderLayoutIsMovedToItsDatesAndANewOneStarted) {
    struct Case {
        const char* what;
        int ms;
        std::string log;          // the log before the entry
        std::string times;        // its times file ("" = none)
        std::int64_t size;        // padded to this many bytes
        const char* retiredName;  // nullptr: appended to
    };
    testsupport::Bytes times;
    times.i32(Day(2018, 1, 2)).i32(Day(2018, 5, 6));
    const std::int32_t first = Day(2019, 3, 1), last = Day(2019, 6, 30);
    const Case cases[] = {
        {"at the limit", 0, Header(657645, first, last, 256000), "", 256000, nullptr},
        {"one byte past the limit", 0, Header(657645, first, last), "", 256001,
         "CAL  2019-03-01 to 2019-06-30.LOG"},
        {"older layout", 0, Header(657644, 0, 0), times.data, 0, "CAL  2018-01-02 to 2018-05-06.LOG"},
        {"older layout without times", 0, Header(657644, 0, 0), "", 0, "CAL  2001-01-01 to 2001-01-01.LOG"},
        {"slave, older layout", 1, Header(657644, 0, 0), times.data, 0,
         "S_CAL  2018-01-02 to 2018-05-06.LOG"},
    };
    const std::int32_t now = Day(2020, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Remove_Logs();
        const std::string prefix = c.ms == 0 ? "CAL" : "S_CAL";
        std::string before = c.log;
        if (c.size > 0) before.resize(static_cast<std::size_t>(c.size), '\0');
        WriteFileBytes(ProgramDir() + prefix + ".LOG", before);
        if (!c.times.empty()) WriteFileBytes(ProgramDir() + prefix + "_TIMES.LOG", c.times);

        FileStore.update_log_file(0, 0, now, c.ms, TUtility::Log_Results(c.ms));

        const std::string after = ReadFileBytes(ProgramDir() + prefix + ".LOG");
        if (!c.retiredName) {
            // Appended: the old bytes stay, the header has the new last time and one more gain
            // entry.
            ASSERT_EQ(after.size(), before.size() + 8 + 4 * 14);
            Record_View counts(reinterpret_cast<const unsigned char*>(before.data()) + 12, 4);
            Record_View raised(reinterpret_cast<const unsigned char*>(after.data()) + 12, 4);
            EXPECT_EQ(raised.i32(), counts.i32() + 1);
            EXPECT_EQ(after.substr(16, before.size() - 16), before.substr(16));
            Record_View v(reinterpret_cast<const unsigned char*>(after.data()) + 4, 8);
            EXPECT_EQ(v.i32(), first);
            EXPECT_EQ(v.i32(), now);
            continue;
        }
        EXPECT_EQ(ReadFileBytes(ProgramDir() + c.retiredName), before);
        EXPECT_FALSE(Exists(prefix + "_TIMES.LOG"));
        const std::optional<Log> log = Read_Log(prefix + ".LOG");
        ASSERT_TRUE(log);
        EXPECT_TRUE(log->exact);
        EXPECT_EQ(log->code, 657645);
        EXPECT_EQ(log->first, now);
        EXPECT_EQ(log->gains, 1);
        if (c.ms == 1) {
            EXPECT_FALSE(Exists("CAL.LOG"));
        }
    }
}

TEST_F(CalibrationLogRules, AFileThatIsNoCalibrationLogIsMovedAsideNotWrittenInto) {
    const std::string foreign = "not a calibration log at all";
    WriteFileBytes(ProgramDir() + "CAL.LOG", foreign);
    FileStore.update_log_file(1, 0, Day(2020, 2, 3), 0, TUtility::Log_Results(0));
    EXPECT_EQ(ReadFileBytes(ProgramDir() + "CAL  2001-01-01 to 2001-01-01.LOG").substr(0, 4), "not ");
    const std::optional<Log> log = Read_Log("CAL.LOG");
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->exact);
    EXPECT_EQ(log->noises, 1);
}

TEST_F(CalibrationLogRules, ALogThatIsThereButCannotBeOpenedIsNeverStartedAnew) {
    // Another holder keeps the log open: the existence test fails, but not because it is missing.
    std::string before = Header(657645, Day(2019, 3, 1), Day(2019, 6, 30));
    before.resize(64, '\x5a');
    WriteFileBytes(ProgramDir() + "CAL.LOG", before);
    int error = 0;
    const int held = plat::file::Open(ProgramDir() + "CAL.LOG", plat::OpenMode::Read, &error);
    ASSERT_GE(held, 0);
    FileStore.update_log_file(0, 0, Day(2020, 1, 1), 0, TUtility::Log_Results(0));
    plat::file::Close(held);
    EXPECT_EQ(ReadFileBytes(ProgramDir() + "CAL.LOG"), before);
}

TEST_F(CalibrationLogRules, ARetirementThatCannotBeMovedIsTriedOnceThenAppendedOrDropped) {
    struct Case {
        const char* what;
        std::string log;
        const char* retiredName;
        bool appended;  // a log of the current layout takes the entry; another layout does not
    };
    const Case cases[] = {
        {"past the limit", Header(657645, Day(2019, 3, 1), Day(2019, 6, 30), 256064),
         "CAL  2019-03-01 to 2019-06-30.LOG", true},
        {"older layout", Header(657644, 0, 0), "CAL  2001-01-01 to 2001-01-01.LOG", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Remove_Logs();
        const std::string before = c.log;
        WriteFileBytes(ProgramDir() + "CAL.LOG", before);
        const std::string target = ProgramDir() + c.retiredName;
        plat::fault::Refuse(target, plat::fault::Refusal::ReadOnly);
        FileStore.update_log_file(0, 0, Day(2020, 1, 1), 0,
                                  TUtility::Log_Results(0));  // returns: the move is not retried forever
        plat::fault::Allow(target);
        EXPECT_FALSE(plat::fs::FileExists(target));
        const std::string after = ReadFileBytes(ProgramDir() + "CAL.LOG");
        EXPECT_EQ(after.size(), before.size() + (c.appended ? 8 + 4 * 14 : 0));
        EXPECT_EQ(after.substr(16, before.size() - 16), before.substr(16));
    }
}

TEST_F(CalibrationLogRules, UndefinedResultsAndTippingsAtOneAngleWriteNoUndefinedValue) {
    // A channel value the instrument sent as NaN or infinity, and a sky tipping whose points all
    // lie at one angle, so that no line through them can be found.
    RAD.Cal_Gain[0][2] = std::nanf("");
    RAD.Cal_Tsys[0][9] = INFINITY;
    RAD.SkyTip_Tn[0][0] = -INFINITY;
    RAD.SkyTip_Rec1_Valid[0] = 1;
    RAD.SkyTip_Rec2_Valid[0] = 0;
    RAD.SkyTip_Points[0] = 3;
    for (int i = 0; i < 3; ++i) RAD.SkyTip_Point_Values[0][i] = 2.0f;
    for (int row = 0; row < 7; ++row) {
        RAD.SkyTip_Channel_Flags[0][row] = 1;
        for (int i = 0; i < 3; ++i) RAD.SkyTip_Curve2[0][row][i] = 0.1f * static_cast<float>(i + row);
    }
    RAD.SkyTip_Curve2[0][1][0] = std::nanf("");
    FileStore.update_log_file(3, 2, Day(2020, 2, 3), 0, TUtility::Log_Results(0));
    const std::string bytes = ReadFileBytes(ProgramDir() + "CAL.LOG");
    Record_View v(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) EXPECT_TRUE(std::isfinite(v.f32())) << at;
    const std::optional<Log> log = Read_Log("CAL.LOG");
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->exact);
    ASSERT_EQ(log->entries.size(), 1u);
    // No channel claims a fit that the points cannot give.
    EXPECT_TRUE(log->entries[0].fits.empty());
    for (std::int32_t r : log->entries[0].results) EXPECT_EQ(r, 0);
    RAD.Cal_Gain[0][2] = RAD.Cal_Tsys[0][9] = RAD.SkyTip_Tn[0][0] = 0;
    for (int row = 0; row < 7; ++row) RAD.SkyTip_Channel_Flags[0][row] = 0;
    RAD.SkyTip_Points[0] = 0;
}

TEST_F(CalibrationLogRules, SkyTippingWithoutReceiversHasTheTippingValuesOnly) {
    RAD.SkyTip_Rec1_Valid[0] = RAD.SkyTip_Rec2_Valid[0] = 0;
    RAD.SkyTip_Points[0] = 3;
    FileStore.update_log_file(3, 0x202, Day(2020, 2, 3), 0, TUtility::Log_Results(0));
    const std::optional<Log> log = Read_Log("CAL.LOG");
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->exact);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].status, 0x202);
    EXPECT_EQ(log->entries[0].points, 3);
    EXPECT_TRUE(log->entries[0].results.empty());
    RAD.SkyTip_Points[0] = 0;
}

TEST_F(CalibrationLogRules, WithASpectrumChannelSetTheResultsAreWrittenAtItsFrequencies) {
    // Gains linear in frequency over each receiver: the spline keeps them on the line.
    for (int i = 0; i < 7; ++i) {
        RAD.Cal_Gain[0][i] = 0.001f * (RAD.Rec1_Frequencies[0][i] - 20.0f);
        RAD.Cal_Gain[0][7 + i] = 0.001f * (RAD.Rec2_Frequencies[0][i] - 20.0f);
        RAD.SkyTip_Channel_Flags[0][i] = 1;
        RAD.SkyTip_Channel_Flags[0][7 + i] = 0;
    }
    RAD.SkyTip_Rec1_Valid[0] = 1;
    RAD.SkyTip_Rec2_Valid[0] = 1;
    RAD.SkyTip_Points[0] = 2;
    RAD.SkyTip_Point_Values[0][0] = 1.0f;  // two angles: a line the fits lie on
    RAD.SkyTip_Point_Values[0][1] = 2.0f;
    RAD.Spectrum_Available = 1;
    for (int count : {28, 27}) {
        SCOPED_TRACE(count);
        Remove_Logs();
        RAD.Spectrum_Channels = count;
        for (int j = 0; j < count; ++j)
            RAD.Spectrum_Frequencies[j] = j < count / 2 ? 22.5f + 0.4f * static_cast<float>(j)
                                                        : 51.5f + 0.4f * static_cast<float>(j - count / 2);
        FileStore.update_log_file(0, 0, Day(2020, 2, 3), 0, TUtility::Log_Results(0));
        FileStore.update_log_file(3, 2, Day(2020, 2, 4), 0, TUtility::Log_Results(0));
        const std::optional<Log> log = Read_Log("CAL.LOG");
        ASSERT_TRUE(log);
        EXPECT_TRUE(log->exact);
        EXPECT_EQ(log->n1, count / 2);
        EXPECT_EQ(log->n1 + log->n2, count);
        ASSERT_EQ(log->entries.size(), 2u);
        ASSERT_EQ(log->entries[0].gain.size(), static_cast<std::size_t>(count));
        for (int j : {0, 5, count / 2 - 1})
            EXPECT_NEAR(log->entries[0].gain[j], 0.001f * (RAD.Spectrum_Frequencies[j] - 20.0f), 2e-6) << j;
        // Receiver 1 succeeded on every channel, receiver 2 on none.
        const Entry& tip = log->entries[1];
        EXPECT_EQ(tip.results.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(tip.fits.size(), static_cast<std::size_t>(count / 2));
    }
    // The spectrum list itself is left as the instrument reported it.
    EXPECT_FLOAT_EQ(RAD.Spectrum_Frequencies[0], 22.5f);
    for (int i = 0; i < 14; ++i) RAD.SkyTip_Channel_Flags[0][i] = 0;
    RAD.SkyTip_Points[0] = 0;
    RAD.SkyTip_Point_Values[0][0] = RAD.SkyTip_Point_Values[0][1] = 0;
}

}  // namespace
