// The calibration log reader: logs that the program's own writer made from calibrations the
// simulated radiometer ran, read back into the inspection model with the values the instrument
// reported; the two older layouts; damaged and hostile logs, which are refused with their fault
// while the model keeps the log read before; and the writer's appends to a log whose end holds
// bytes beyond its counted entries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "files/CalibrationLogModel.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using acqtest::AcquisitionTest;
using testsupport::Bytes;
using testsupport::ProgramDir;
using testsupport::ReadFileBytes;

Log_Read_Result Read(const std::string& bytes, Calibration_Log_Model& m) {
    return Read_Calibration_Log(
        std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
        m);
}

// What the instrument reported for one calibration, as RAD held it when it was logged.
struct Reported {
    std::int32_t time = 0;
    std::vector<float> gain, tsys, tnoise, airMass;
    std::vector<std::vector<float>> curves;  // per instrument row: m + 1 values
    std::vector<std::int32_t> flags;
};

std::string Fixture(const char* name) {
    return testsupport::ReadFileBytes(std::string(ORLENTA_CALIBRATION_TEST_DIR) + "/fixtures/" + name);
}

void Remove_Log_And_Copies() {
    for (const char* name : {"CAL.LOG", "CAL.LOG.BAD", "CAL.LOG_2.BAD", "FileAccessErrors.LOG"})
        plat::fs::DeleteFile(ProgramDir() + name);
}

class CalibrationLogReader : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Remove_Log_And_Copies();
        Attach(0, sim::LineMode::TwoWire);
        FastSamples();
        Inst().OperationMode = 1;
        Inst().Meas.Contents = 0x0020;
    }
    void TearDown() override {
        AcquisitionTest::TearDown();
        Remove_Log_And_Copies();
    }
    // The instrument runs a calibration in one sample and ends it in the next.
    Reported Run_Calibration(std::uint8_t running, std::uint8_t ended) {
        Inst().Meas.CalState = running;
        EXPECT_TRUE(Cycle());
        Inst().Meas.CalState = ended;
        EXPECT_TRUE(Cycle());
        Reported r;
        r.time = RAD.Sample_Time[0];
        r.gain.assign(RAD.Cal_Gain[0], RAD.Cal_Gain[0] + 14);
        r.tsys.assign(RAD.Cal_Tsys[0], RAD.Cal_Tsys[0] + 14);
        r.tnoise.assign(RAD.SkyTip_Tn[0], RAD.SkyTip_Tn[0] + 14);
        r.airMass.assign(RAD.SkyTip_Point_Values[0], RAD.SkyTip_Point_Values[0] + 2);
        for (int row = 0; row < 14; ++row) {
            r.curves.emplace_back(RAD.SkyTip_Curve1[0][row], RAD.SkyTip_Curve1[0][row] + 3);
            r.flags.push_back(RAD.SkyTip_Channel_Flags[0][row]);
        }
        return r;
    }
};

TEST_F(CalibrationLogReader, ReadsTheValuesTheInstrumentReportedInEveryLayout) {
    const Reported gain = Run_Calibration(0x01, 0x00);
    const Reported noise = Run_Calibration(0x02, 0x00);
    const Reported tip = Run_Calibration(0x04, 0x08);
    const std::string newest = ReadFileBytes(ProgramDir() + "CAL.LOG");
    ASSERT_FALSE(newest.empty());
    // The layout before it is the same without the two time fields after the code.
    std::string flags = newest.substr(0, 4) + newest.substr(12);
    flags[0] = static_cast<char>(657644 & 0xFF);

    for (const std::string& bytes : {newest, flags}) {
        Calibration_Log_Model m;
        const Log_Read_Result r = Read(bytes, m);
        ASSERT_TRUE(r.Read) << r.Fault << " at " << r.Offset;
        EXPECT_EQ((std::vector<int>{m.NumGainCals, m.NumNoiseCals, m.NumTipCals}),
                  (std::vector<int>{1, 1, 1}));
        ASSERT_EQ(m.NumChanRec1, 7);
        ASSERT_EQ(m.NumChanRec2, 7);
        EXPECT_FLOAT_EQ(m.ChanFreq[7], RAD.Rec2_Frequencies[0][0]);
        EXPECT_EQ(m.GainCalTime[0], gain.time);
        EXPECT_EQ(m.NoiseCalTime[0], noise.time);
        EXPECT_EQ(m.TipCalTime[0], tip.time);
        EXPECT_EQ(m.GainTimeStart, gain.time);
        EXPECT_EQ(m.TipTimeEnd, tip.time);
        for (int c = 0; c < 14; ++c) {
            const auto k = static_cast<std::size_t>(c);
            EXPECT_FLOAT_EQ(m.GainCalGain[k], gain.gain[k]);
            EXPECT_FLOAT_EQ(m.GainMin[k], gain.gain[k]);
            EXPECT_FLOAT_EQ(m.NoiseCalTsys[k], noise.tsys[k]);
            EXPECT_FLOAT_EQ(m.TipCalTnoise[k], tip.tnoise[k]);
            // Receiver 2 channel c sits at row 7 + c of the instrument's tables.
            const auto row = static_cast<std::size_t>(c < 7 ? c : 7 + (c - 7));
            EXPECT_EQ(m.TipCalChanResult[k], tip.flags[row]) << c;
            for (int i = 0; i < 3; ++i)
                EXPECT_FLOAT_EQ(m.TipCalVoltage[k * Cal_Point_Places + static_cast<std::size_t>(i)],
                                tip.curves[row][static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(m.TipCalKind[0], 3);
        EXPECT_EQ(m.TipCalStatus[0], 2);
        ASSERT_EQ(m.TipCalNumPoints[0], 2);
        EXPECT_FLOAT_EQ(m.TipCalAirMass[1], tip.airMass[1]);
        EXPECT_EQ(m.TipCalRec1Active[0], 1);
        EXPECT_EQ(m.TipCalRec2Active[0], 1);
        // The instrument's fitted values lie on the line 0.01 x + 0.02.
        EXPECT_NEAR(m.TipCalFitSlope[0], 0.01f, 1e-6);
        EXPECT_NEAR(m.TipCalFitOffset[0], 0.02f, 1e-6);
        EXPECT_EQ(m.TipCalFitSlope[1], 0.0f);  // a failed channel holds no fit
        EXPECT_EQ(m.GainStored, 1);
    }
}

// ---- Hand-built logs

// A log of the oldest layout (receiver 1 only in full sky tippings), one channel per receiver.
struct Builder {
    Bytes b;
    Builder(std::int32_t code, int gains, int noises, int tips, int n1 = 1, int n2 = 1) {
        b.i32(code);
        if (code == 657645) b.i32(0).i32(0);
        b.i32(gains).i32(noises).i32(tips).i32(n1).i32(n2);
        for (int c = 0; c < n1 + n2; ++c) b.f32(22.0f + static_cast<float>(c));
    }
    Builder& Gain(std::int32_t time, float g1, float g2) {
        b.i32(0).i32(time).f32(g1).f32(g2);
        return *this;
    }
    // A full sky tipping of the oldest layout: receiver 1's channel with a fit of 2 points.
    Builder& Old_Tip(std::int32_t time) {
        b.i32(3).i32(time).i32(0x0102);
        for (int field = 0; field < 5; ++field) b.f32(1.0f + static_cast<float>(field)).f32(9.0f);
        b.i32(2).f32(1.0f).f32(2.0f);                   // points and air masses
        b.f32(0.5f).f32(0.6f).f32(0.7f);                // receiver 1's voltages
        b.i32(2);                                       // its result
        b.f32(0.03f).f32(0.05f).f32(0.01f).f32(0.02f);  // opacities, offset, slope
        return *this;
    }
    std::string bytes() const { return b.data; }
};

TEST(CalibrationLogReaderLayouts, OldestLayoutReadsReceiverOneOnlyAndKeepsStep) {
    Calibration_Log_Model m;
    const Log_Read_Result r =
        Read(Builder(657643, 1, 0, 1).Old_Tip(100).Gain(200, 0.004f, 0.005f).bytes(), m);
    ASSERT_TRUE(r.Read) << r.Fault;
    EXPECT_EQ(m.Rec1Active, 1);
    EXPECT_EQ(m.Rec2Active, 0);
    EXPECT_EQ(m.TipCalRec1Active[0], 0);
    EXPECT_EQ(m.TipCalRec2Active[0], 0);
    EXPECT_FLOAT_EQ(m.TipCalVoltage[Cal_Point_Places + 0], 0.0f);  // receiver 2 gave none
    EXPECT_FLOAT_EQ(m.TipCalOpacity[1], 0.05f);
    EXPECT_FLOAT_EQ(m.TipCalFitOffset[0], 0.01f);
    EXPECT_FLOAT_EQ(m.TipCalFitSlope[0], 0.02f);
    // Receiver 2 took no part: its ranges stay where the reader starts them.
    EXPECT_FLOAT_EQ(m.TipTsysMin[1], 1000.0f);
    EXPECT_FLOAT_EQ(m.TipTsysMax[1], 0.0f);
    EXPECT_FLOAT_EQ(m.TipTsysMin[0], 2.0f);
    // The gain calibration after it is read in step.
    EXPECT_EQ(m.GainCalTime[0], 200);
    EXPECT_FLOAT_EQ(m.GainCalGain[1], 0.005f);
}

TEST(CalibrationLogReaderLayouts, SurplusAndUndeclaredEntriesNeitherOverrunNorDesynchronise) {
    Calibration_Log_Model m;
    // Two gain calibrations declared and three present; a sky tipping of a kind declared absent.
    Builder b(657645, 2, 0, 1);
    b.Gain(10, 1, 1).Gain(20, 2, 2).Gain(30, 3, 3);
    ASSERT_TRUE(Read(b.bytes(), m).Read);
    EXPECT_EQ(m.GainCalTime[2], 30);  // the spare slot
    EXPECT_EQ(m.GainStored, 2);
    EXPECT_EQ(m.GainTimeEnd, 30);

    Builder d(657644, 1, 0, 0);
    d.b.data.replace(4, 4, std::string("\x00\x00\x00\x00", 4));  // no gain calibration declared
    d.b.data.replace(8, 4, std::string("\x02\x00\x00\x00", 4));  // two noise calibrations
    d.b.i32(3).i32(5).i32(0);
    for (int field = 0; field < 5; ++field) d.b.f32(1).f32(1);
    d.b.i32(1).f32(1).i32(0).i32(0);  // one point, no receiver took part
    d.b.i32(1).i32(50).f32(0.1f).f32(0.2f).f32(300).f32(310);
    // The sky tipping has no place in the model; its bytes are passed over and the noise
    // calibration after it is read in step.
    ASSERT_TRUE(Read(d.bytes(), m).Read);
    EXPECT_FALSE(m.TipArraysAllocated);
    EXPECT_EQ(m.NoiseStored, 1);
    EXPECT_EQ(m.NoiseCalTime[0], 50);
    EXPECT_FLOAT_EQ(m.NoiseCalTsys[1], 310.0f);
}

TEST(CalibrationLogReaderLayouts, DamagedLogsAreRefusedAndTheModelKept) {
    Calibration_Log_Model m;
    const std::string sound = Builder(657643, 1, 0, 1).Gain(100, 0.1f, 0.2f).Old_Tip(200).bytes();
    ASSERT_TRUE(Read(sound, m).Read);

    struct Case {
        const char* what;
        std::string bytes;
        const char* said;  // what the fault names
    };
    Builder many(657643, 1, 0, 0, 60, 41);
    Builder points(657643, 0, 0, 1);
    points.b.i32(3).i32(1).i32(0);
    for (int field = 0; field < 5; ++field) points.b.f32(1).f32(1);
    points.b.i32(20);
    Builder huge(657643, 0x10000000, 0, 0);
    const Case cases[] = {
        {"cut in the last entry", sound.substr(0, sound.size() - 4), "ends inside entry 2 of 2"},
        {"cut in the header", sound.substr(0, 20), "header ends early"},
        {"101 channels", many.bytes() + std::string(404, '\0'), "60 + 41 channels, more than 100"},
        {"negative channels", Builder(657643, 0, 0, 0, -1, 3).bytes(), "-1 + 3 channels"},
        {"20 points", points.bytes() + std::string(400, '\0'), "20 points, more than 19"},
        {"more entries than bytes", huge.bytes(), "268435456 entries declared"},
        {"negative count", Builder(657643, -1, 0, 0).bytes(), "-1 entries declared"},
    };
    for (const Case& c : cases) {
        const Log_Read_Result r = Read(c.bytes, m);
        EXPECT_FALSE(r.Read) << c.what;
        EXPECT_FALSE(r.WrongCode) << c.what;
        EXPECT_NE(r.Fault.find(c.said), std::string::npos) << c.what << ": " << r.Fault;
        // The log read before stands.
        EXPECT_EQ(m.CalFileCode, 657643) << c.what;
        EXPECT_EQ(m.GainCalTime[0], 100) << c.what;
        EXPECT_EQ(m.TipCalTime[0], 200) << c.what;
    }
    const Log_Read_Result wrong = Read(Builder(657646, 0, 0, 0).bytes(), m);
    EXPECT_TRUE(wrong.WrongCode);
    EXPECT_EQ(m.CalFileCode, 657646);
    EXPECT_EQ(m.TipCalTime[0], 200);
}

// ---- Hostile logs

// 131,018 sky tippings declared in a log of 1 MB whose entries are 4-byte kinds of no meaning:
// room for 8 bytes per entry, though a sky tipping of 100 channels takes 2,012 at least.
std::string Many_Tippings_Declared() {
    Bytes b;
    b.i32(657645).i32(760000000).i32(760000000).i32(0).i32(0).i32(131018).i32(50).i32(50);
    for (int c = 0; c < 100; ++c) b.f32(static_cast<float>(22.0 + 0.1 * c));
    while (b.data.size() < 1048576) b.i32(99);
    return b.data;
}

TEST(CalibrationLogReaderHostile, CountsTheLogCannotHoldAreRefusedBeforeAnythingIsSized) {
    Calibration_Log_Model m;
    const std::string sound = Builder(657643, 1, 0, 1).Gain(100, 0.1f, 0.2f).Old_Tip(200).bytes();
    ASSERT_TRUE(Read(sound, m).Read);
    struct Case {
        const char* what;
        std::string bytes;
        const char* said;
    };
    const Case cases[] = {
        // Each receiver claims 0x40000000 channels: their sum wraps to a negative count.
        {"F03", Fixture("F03-CAL.LOG"), "1073741824 + 1073741824 channels, more than 100"},
        {"one receiver past the table", Builder(657645, 0, 0, 0, 101, 0).bytes(), "101 + 0 channels"},
        // Two gain calibrations of no channels: nothing the plots could show.
        {"F04", Fixture("F04-CAL.LOG"), "0 + 0 channels"},
        {"F11", Many_Tippings_Declared(), "131018 entries declared, room for 2568"},
    };
    for (const Case& c : cases) {
        const Log_Read_Result r = Read(c.bytes, m);
        EXPECT_FALSE(r.Read) << c.what;
        EXPECT_NE(r.Fault.find(c.said), std::string::npos) << c.what << ": " << r.Fault;
        EXPECT_EQ(m.GainCalTime[0], 100) << c.what;
        EXPECT_EQ(m.TipCalTime[0], 200) << c.what;
    }
}

TEST(CalibrationLogReaderHostile, AKindDeclaredBeyondItsRoomTakesNoMoreSlotsThanTheBytesCouldHold) {
    // 60 sky tippings declared beside 3 gain calibrations, in the bytes of the 3 gains alone: the
    // log reads, but the tippings' arrays are bounded by what could follow the header.
    Builder b(657645, 3, 0, 60, 50, 50);
    for (int e = 0; e < 63; ++e) {
        b.b.i32(0).i32(10 * (e + 1));
        for (int c = 0; c < 100; ++c) b.b.f32(0.01f);
    }
    Calibration_Log_Model m;
    const Log_Read_Result r = Read(b.bytes(), m);
    ASSERT_TRUE(r.Read) << r.Fault;
    EXPECT_EQ(m.TipCalTime.size(), 12u + 1);  // 63 * 408 bytes hold 12 tippings of 2,012
    EXPECT_EQ(m.GainStored, 3);
    EXPECT_EQ(m.GainCalTime[3], 630);  // the surplus in the spare slot
    EXPECT_EQ(r.End, b.bytes().size());
}

// ---- Appends to a log whose end is not where its entries end

// F05: a log of 5 counted entries followed by the first 12 bytes of an entry whose append never
// completed.
constexpr std::size_t kTornBytes = 12;

TEST_F(CalibrationLogReader, TheNextEntryGoesWhereTheCountedEntriesEndAndTheLogKeepsReading) {
    const std::string torn = Fixture("F05-CAL.LOG-torn");
    ASSERT_EQ(torn.size(), 2100u);
    const std::string counted = torn.substr(0, torn.size() - kTornBytes);
    // The same log with a whole gain entry after the counted ones that no count took.
    Bytes uncounted;
    uncounted.data = counted;
    uncounted.i32(0).i32(760001000);
    for (int c = 0; c < 14; ++c) uncounted.f32(9.0f);

    for (const std::string& before : {torn, uncounted.data}) {
        SCOPED_TRACE(before.size());
        Remove_Log_And_Copies();
        testsupport::WriteFileBytes(ProgramDir() + "CAL.LOG", before);
        Calibration_Log_Model m;
        ASSERT_TRUE(Read(before, m).Read);
        ASSERT_EQ(m.NumGainCals, 2);

        const Reported gain = Run_Calibration(0x01, 0x00);
        const std::string after = ReadFileBytes(ProgramDir() + "CAL.LOG");
        const Log_Read_Result r = Read(after, m);
        ASSERT_TRUE(r.Read) << r.Fault << " at " << r.Offset;
        EXPECT_EQ(m.NumGainCals, 3);
        EXPECT_EQ(m.GainCalTime[2], gain.time);  // the newest entry is the one read last
        EXPECT_FLOAT_EQ(m.GainCalGain[2 * 14 + 3], gain.gain[3]);
        EXPECT_EQ(after.size(), counted.size() + 8 + 4 * 14);
        EXPECT_EQ(r.End, after.size());
        // The log as it was is kept beside it, and the file log says what was cut off.
        EXPECT_EQ(ReadFileBytes(ProgramDir() + "CAL.LOG.BAD"), before);
        const std::string fileLog = ReadFileBytes(ProgramDir() + "FileAccessErrors.LOG");
        EXPECT_NE(fileLog.find(std::to_string(before.size() - counted.size()) +
                               " bytes after its 5 counted entries belong to no entry"),
                  std::string::npos)
            << fileLog;
    }
}

TEST_F(CalibrationLogReader, ALogThatNoLongerReadsWholeIsKeptAsideAndANewOneBegins) {
    // What the append after the torn bytes used to make: the count says 6 entries, the sixth
    // starts inside the torn bytes, and every later entry is lost behind it.
    std::string damaged = Fixture("F05-CAL.LOG-torn");
    Bytes lost;
    lost.i32(0).i32(760002000);
    for (int c = 0; c < 14; ++c) lost.f32(9.0f);
    damaged += lost.data;
    damaged[12] = 3;
    Calibration_Log_Model m;
    ASSERT_FALSE(Read(damaged, m).Read);
    testsupport::WriteFileBytes(ProgramDir() + "CAL.LOG", damaged);

    const Reported gain = Run_Calibration(0x01, 0x00);
    EXPECT_EQ(ReadFileBytes(ProgramDir() + "CAL.LOG.BAD"), damaged);
    const Log_Read_Result r = Read(ReadFileBytes(ProgramDir() + "CAL.LOG"), m);
    ASSERT_TRUE(r.Read) << r.Fault;
    EXPECT_EQ(m.NumGainCals, 1);
    EXPECT_EQ(m.GainCalTime[0], gain.time);
    EXPECT_NE(ReadFileBytes(ProgramDir() + "FileAccessErrors.LOG").find("The calibration log is damaged"),
              std::string::npos);
}

}  // namespace
