// Detector voltage files: the new layout written byte by byte as the format says, read back
// equal; the old layout read with its seven channels per detector; and files that claim more
// than the recording can hold, or end before their records do, refused whole.
#include <gtest/gtest.h>

#include "diagnostics/TDiag.h"
#include "diagnostics/VoltageRecording.h"
#include "files/BinaryRecords.h"
#include "link/Radiometer.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

using voltage::Index;

struct Fixture {
    std::array<std::int32_t, 4> kinds{1, 0, 7, 2};
    voltage::Receivers master, slave;
    voltage::Samples times = voltage::Samples(voltage::Capacity);
    voltage::Samples m = voltage::Samples(voltage::Buffer_Size);
    voltage::Samples s = voltage::Samples(voltage::Buffer_Size);
    Fixture() {
        master.Rec1 = 3;
        master.Rec2 = 2;
        master.Freq1 = {22.24f, 23.04f, 23.84f};
        master.Freq2 = {51.26f, 52.28f};
        slave.Rec1 = 1;
        slave.Freq1 = {31.4f};
        for (int i = 0; i < 5; ++i) {
            times[static_cast<std::size_t>(i)] = 10.0f * static_cast<float>(i + 1);
            for (int src = 0; src < 4; ++src)
                for (int c = 0; c < 7; ++c) {
                    m[Index(src, c, i)] = static_cast<float>(1000 * src + 100 * c + i);
                    s[Index(src, c, i)] = -static_cast<float>(1000 * src + 100 * c + i);
                }
        }
    }
    std::string Encode(int count, int slave_present) const {
        return voltage::Encode(count, 3, kinds, slave_present, master, slave, times, m, s);
    }
};

TEST(VoltageFile, TheNewLayoutHoldsTheChannelDescriptionAndOneRecordPerSample) {
    const Fixture f;
    const std::string bytes = f.Encode(5, 1);
    // Header: code, count, integration index, kinds, slave flag, then per receiver its count and
    // frequencies (slave receiver 2 has none).
    const std::size_t header = 4 * (1 + 1 + 1 + 4 + 1) + 4 * (1 + 3) + 4 * (1 + 2) + 4 * (1 + 1) + 4;
    // A record: source 1 (receiver 1) three master values and one slave value, source 3 one of
    // each, source 4 (receiver 2) two master values and none of the slave, then the time.
    const std::size_t record = 4 * ((3 + 1) + (1 + 1) + (2 + 0) + 1);
    ASSERT_EQ(bytes.size(), header + 5 * record);
    Record_View v(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    EXPECT_EQ(v.i32(), 362118747);
    EXPECT_EQ(v.i32(), 5);
    EXPECT_EQ(v.i32(), 3);
    for (std::int32_t k : f.kinds) EXPECT_EQ(v.i32(), k);
    EXPECT_EQ(v.i32(), 1);
    EXPECT_EQ(v.i32(), 3);
    EXPECT_FLOAT_EQ(v.f32(), 22.24f);
    // The second record starts with source 1's master channels of sample 1.
    Record_View second(reinterpret_cast<const unsigned char*>(bytes.data()) + header + record, record);
    EXPECT_FLOAT_EQ(second.f32(), 1.0f);
    EXPECT_FLOAT_EQ(second.f32(), 101.0f);
    EXPECT_FLOAT_EQ(second.f32(), 201.0f);
    EXPECT_FLOAT_EQ(second.f32(), -1.0f);  // the slave's one receiver-1 channel
    EXPECT_FLOAT_EQ(second.f32(), 2001.0f);
    EXPECT_FLOAT_EQ(second.f32(), -2001.0f);

    const voltage::Decoded d = voltage::Decode(bytes);
    ASSERT_TRUE(d.Value) << d.Fault;
    const voltage::Recording& r = *d.Value;
    EXPECT_EQ(r.Count, 5);
    EXPECT_EQ(r.IntTimeIndex, 3);
    EXPECT_EQ(r.Kinds, f.kinds);
    EXPECT_EQ(r.Slave_Receivers.Rec1, 1);
    EXPECT_FLOAT_EQ(r.Master.Freq2[1], 52.28f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.Times[static_cast<std::size_t>(i)], f.times[static_cast<std::size_t>(i)]);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(r.Master_Values[Index(0, c, i)], f.m[Index(0, c, i)]);
        EXPECT_EQ(r.Slave_Values[Index(0, 0, i)], f.s[Index(0, 0, i)]);
        EXPECT_EQ(r.Master_Values[Index(2, 0, i)], f.m[Index(2, 0, i)]);
        EXPECT_EQ(r.Slave_Values[Index(2, 0, i)], f.s[Index(2, 0, i)]);
        EXPECT_EQ(r.Master_Values[Index(3, 1, i)], f.m[Index(3, 1, i)]);
    }
    EXPECT_EQ(r.Master_Values[Index(0, 3, 0)], 0.0f);  // beyond the file's channels
}

TEST(VoltageFile, WithoutSlaveARecordOfOneValueSourcesHoldsOneValueEachAndTheTime) {
    Fixture f;
    f.kinds = {3, 0, 8, 0};
    const std::string bytes = f.Encode(2, 0);
    EXPECT_EQ(bytes.size(), 4u * (8 + 2 + 3 + 2) + 2 * 4 * 3);
    const auto d = voltage::Decode(bytes);
    ASSERT_TRUE(d.Value);
    EXPECT_TRUE(d.Value->Slave_Values.empty());
}

TEST(VoltageFile, TheOldLayoutHasSevenChannelsPerDetectorAndNoSlave) {
    Record_Builder b;
    b.i32(362118746).i32(2).i32(0).i32(2).i32(4).i32(0).i32(0);
    for (int i = 0; i < 2; ++i) {
        for (int c = 0; c < 7; ++c) b.f32(static_cast<float>(c + 10 * i));
        b.f32(290.0f + static_cast<float>(i));
        b.f32(static_cast<float>(i + 1));
    }
    const auto d = voltage::Decode(b.data());
    ASSERT_TRUE(d.Value) << d.Fault;
    EXPECT_TRUE(d.Value->Old);
    EXPECT_FLOAT_EQ(d.Value->Master_Values[Index(0, 6, 1)], 16.0f);
    EXPECT_FLOAT_EQ(d.Value->Master_Values[Index(1, 0, 1)], 291.0f);
    EXPECT_FLOAT_EQ(d.Value->Times[1], 2.0f);
    EXPECT_TRUE(d.Value->Slave_Values.empty());
}

// Damaged files: each refused with its reason, never half read.
TEST(VoltageFile, CountsBeyondTheRecordingAndShortFilesAreRefused) {
    const Fixture f;
    const std::string good = f.Encode(5, 1);
    auto with_i32 = [&](std::size_t offset, std::int32_t v) {
        std::string b = good;
        for (int i = 0; i < 4; ++i)
            b[offset + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"another file code", with_i32(0, 674552315)},
        {"more than 100000 samples", with_i32(4, 100001)},
        {"a negative count", with_i32(4, -1)},
        {"an integration time beyond the list", with_i32(8, 7)},
        {"a source kind beyond the list", with_i32(12, 9)},
        {"eight channels in receiver 1", with_i32(32, 8)},
        {"one byte short of the last record", good.substr(0, good.size() - 1)},
        {"the header cut", good.substr(0, 30)},
        {"empty", ""},
    };
    for (const auto& c : cases) EXPECT_FALSE(voltage::Decode(c.bytes).Value) << c.what;
    EXPECT_TRUE(voltage::Decode(good).Value);
}

// A recording loaded in the diagnostics window and saved again keeps its own channels, whatever
// radiometer is connected: the file comes back byte for byte. The recorded fixture holds 14
// detector voltages per sample; the connected radiometer has none, or more than were recorded.
TEST(VoltageFile, ARecordingLoadedAndSavedAgainIsTheSameFile) {
    testsupport::EnsureProgramWindows();
    OKMess->Close();  // a message an earlier test left open is not this load's
    const Fixture f;
    const struct {
        const char* what;
        std::string bytes;
        std::int32_t connected, slave, rec1, rec2;
    } cases[] = {
        {"the recorded file, no radiometer", testsupport::ReadFileBytes(ORLENTA_FIXTURE_DIR "F09-REC.VLT"), 0,
         0, 0, 0},
        {"master and slave, fewer channels than connected", f.Encode(5, 1), 1, 0, 7, 7},
        {"master only, a slave connected", f.Encode(5, 0), 1, 1, 1, 0},
    };
    TDiag& d = *Diag;
    const auto before =
        std::tuple{RAD.Connected.load(), RAD.Slave_Connected.load(), RAD.Rec1_Channels, RAD.Rec2_Channels};
    const std::string dir = testsupport::FreshDir("vlt-again");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RAD.Connected = static_cast<std::uint8_t>(c.connected);
        RAD.Slave_Connected = c.slave;
        RAD.Rec1_Channels = {c.rec1, c.rec1};
        RAD.Rec2_Channels = {c.rec2, c.rec2};
        testsupport::WriteFileBytes(dir + "IN.VLT", c.bytes);
        d.DiagOpen.Answer(dir + "IN.VLT");
        d.ButDiagVoltLoadClick();
        EXPECT_FALSE(OKMess->Visible());
        EXPECT_EQ(d.DiagChartMode, 2);
        d.DiagSave.Answer(dir + "OUT.VLT");
        d.ButDiagVoltSaveClick();
        EXPECT_EQ(testsupport::ReadFileBytes(dir + "OUT.VLT"), c.bytes);
    }
    RAD.Connected = std::get<0>(before);
    RAD.Slave_Connected = std::get<1>(before);
    RAD.Rec1_Channels = std::get<2>(before);
    RAD.Rec2_Channels = std::get<3>(before);
    d.DiagChartMode = 0;
    d.Close();
}

// The directories keep their spelling: another one would name a directory that is not there.
TEST(VoltageFile, TheChosenNameIsCutAfterItsFirstPointAndGetsTheExtension) {
    EXPECT_EQ(voltage::File_Name("data/test.dat"), "data/TEST.VLT");
    EXPECT_EQ(voltage::File_Name("data/test"), "data/TEST.VLT");
    EXPECT_EQ(voltage::File_Name("data/a.b.c"), "data/A.VLT");
    EXPECT_EQ(voltage::File_Name("/tmp/run.1/rec"), "/tmp/run.1/REC.VLT");
    EXPECT_EQ(voltage::With_Extension("c:\\cal\\rad1.dat", "SCL"), "c:\\cal\\RAD1.SCL");
}

}  // namespace
