// The BUFR export: data files written by the program's own writers are converted and the
// messages decoded by the standard decoder (bufr_dump, with the local tables the project ships),
// which must read back every layout's values within each element's scale: negative values
// through their reference values, missing values for NaN, the 31st day of a month, the
// replication blocks of long files. Damaged files, names that are not converted, a message too
// long for its length field and a failed write leave the file log's entry and no file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "export/BufrFixtures.h"
#include "files/FileTestSupport.h"
#include "platform/CalendarTime.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace {

using namespace bufr_test;
using testsupport::ReadAt;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Seconds from 1 January 1970 to 1 January 2001, UTC: 11,323 days of 86,400 seconds. The clock is
// held in Unix time while SecondsSince2001 counts from 2001, so SetUp adds the two.
constexpr std::int64_t Unix_2001 = 978307200;
const float Up = 90.0f;  // the packed angle of elevation 90, azimuth 0

// Reads a three-octet length with its highest octet first, as BUFR stores the lengths of a message
// and its sections. The cast to unsigned char comes before the shift because a char may be signed:
// an octet of 0x80 or above would otherwise spread its sign into the higher bits. The caller must
// make sure that at + 2 lies inside the string, as nothing is checked here.
std::uint32_t Big_Endian24(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) << 16 |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                      static_cast<unsigned char>(bytes[at + 2]));
}

// Gives each test an empty folder, no log from the test before, a clock that stands still and a
// known station name. The tests can therefore demand an empty log or exactly one entry, and
// compare whole messages octet for octet, although a message carries its conversion time.
class BufrExport : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::FreshDir("TEMP");
        dir = testsupport::FreshDir("bufr");
        plat::fs::DeleteFile(filetest::LogPath());
        // Held at 4 March 2026, 05:06:07. The first test looks for this moment in section 1 of the
        // message, so a change here needs the same change in the octets expected there.
        plat::Clock::HoldAt(Unix_2001 + plat::SecondsSince2001({2026, 3, 4, 5, 6, 7}));
        // The text at index 0 becomes the longStationName of the message. It must be set before a
        // conversion.
        store.NetCDFTexts[0] = "Test Site";
    }
    // The hold belongs to the whole process, not to the fixture, so it has to be released for the
    // tests that follow.
    void TearDown() override { plat::Clock::ReleaseHold(); }

    // Converts the file and decodes its message.
    Decoded Convert(const std::string& path) {
        // The decoder looks for the unchanged path with .BUF added, while the export puts the file
        // part of its name in capitals. Names passed to Convert therefore have to be in capitals
        // already. Callers check exitCode before they look at any decoded value.
        store.Transform_to_BUFR(path, 0);
        return Dump(path + ".BUF");
    }
    std::string Log() const { return filetest::ReadLog(); }

    Files store;
    std::string dir;
};

// ---- The message frame

TEST_F(BufrExport, ValuesComeBackFromTheStandardDecoderWithTheirTimesAnglesAndMissingValues) {
    // The flag octets 1, 2, 3, 0, 1 are chosen so that bit 0 differs from "not zero": 2 must read
    // back as 0 and 3 as 1. The dates cover two 31sts, a leap day and a year well ahead, as the
    // year is written one bit narrower than its table entry.
    const std::vector<Sample> samples = {
        {At(2025, 1, 31, 23, 59, 58), 1, {-0.3f}, Encode_Pointing_Angle(45, 270)},
        {At(2025, 12, 31, 0, 0, 1), 2, {15.67f}, Encode_Pointing_Angle(-30, 45)},
        {At(2024, 2, 29, 12, 30, 0), 3, {NAN}, Up},
        // Float products just below a whole number: 0.29f * 100 is 28.9999992, an azimuth of 0.7
        // is 69.999999.
        {At(2024, 3, 1, 0, 0, 0), 0, {0.29f}, Encode_Pointing_Angle(10, 0.7f)},
        {At(2046, 12, 31, 23, 59, 59), 1, {60.0f}, Up},
    };
    const std::string path = Write_Column(store, true, samples, dir + "25013123.IWV");
    const Decoded d = Convert(path);
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_EQ(d.output.find("ERROR"), std::string::npos) << d.output;
    // The part up to 203255 is the fixed data; 203016 to 203255 gives 013096 a new reference
    // value, which makes room for negative contents. 116000 with the count 031002 then repeats the
    // 16 descriptors behind it for each sample. The 201 operators widen or narrow the next element
    // and 201000 ends that, so their order matters. An added descriptor would also change the 16.
    EXPECT_EQ(
        d.descriptors,
        "001019, 008025, 026003, 203016, 013096, 203255, 116000, 031002, 201127, 004001, 201000, 004002, "
        "004003, 004004, 004005, 004006, 020029, 201130, 013096, 201000, 201129, 002135, 201000, 002134");
    EXPECT_EQ(d.Text("longStationName"), "Test Site");
    EXPECT_TRUE(Values_Are(d, "timeDifferenceQualifier", {0}));  // UTC
    EXPECT_TRUE(Values_Are(d, "timeDifference", {0}));
    EXPECT_TRUE(Values_Are(d, "year", {2025, 2025, 2024, 2024, 2046}));
    EXPECT_TRUE(Values_Are(d, "month", {1, 12, 2, 3, 12}));
    EXPECT_TRUE(Values_Are(d, "day", {31, 31, 29, 1, 31}));
    EXPECT_TRUE(Values_Are(d, "hour", {23, 0, 12, 0, 23}));
    EXPECT_TRUE(Values_Are(d, "minute", {59, 0, 30, 0, 59}));
    EXPECT_TRUE(Values_Are(d, "second", {58, 1, 0, 0, 59}));
    EXPECT_TRUE(Values_Are(d, "rainFlag", {1, 0, 1, 0, 1}));  // bit 0 of the flag byte
    EXPECT_TRUE(Values_Are(d, "mwrWaterVapourContent", {-0.3, 15.67, NAN, 0.29, 60}));
    EXPECT_TRUE(Values_Are(d, "antennaElevation", {45, -30, 90, 10, 90}));
    EXPECT_TRUE(Values_Are(d, "antennaBeamAzimuth", {270, 45, 0, 0.7, 0}));

    // Sections of the lengths the counts give: 3 of 20 + 36 per block, 4 of 40 + 2 per block +
    // 11 per sample and a fill octet to make it even; the conversion time in section 1.
    const std::string m = ReadFileBytes(path + ".BUF");
    // The 26 are 8 octets of section 0 and 18 of section 1; the last 4 are the end mark. Section 4
    // is 40 + 2 + 5 * 11 = 97 and a fill octet, so 98. It is an ASSERT because the reads below use
    // fixed offsets, which have to lie inside the message.
    ASSERT_EQ(m.size(), 26u + 56 + 98 + 4);
    EXPECT_EQ(m.substr(0, 4), "BUFR");
    EXPECT_EQ(Big_Endian24(m, 4), m.size());
    EXPECT_EQ(m[7], 3);
    // Section 1 starts at octet 8, and the date stands 12 octets into it: year of the century 26
    // (0x1A), month 3, day 4, hour 5, minute 6 of the held clock.
    EXPECT_EQ(m.substr(8 + 12, 5), std::string("\x1A\x03\x04\x05\x06", 5));
    EXPECT_EQ(Big_Endian24(m, 26), 56u);
    EXPECT_EQ(Big_Endian24(m, 26 + 56), 98u);
    EXPECT_EQ(m.substr(m.size() - 4), "7777");
    EXPECT_EQ(Log(), "");
}

TEST_F(BufrExport, LongFilesAreSplitIntoBlocksOfSixtyThousandSamples) {
    // One sample more than a block holds, so a second block with a single sample is needed. The
    // two replication counts read back must be 60000 and 1.
    constexpr std::int32_t N = 60001;
    Bytes b;
    // The file is built by hand in the layout of a cloud-base file: the header, then 9 octets a
    // sample for time, flag and height. The count in the header has to match the records that
    // follow, or the file would be refused for its length.
    b.i32(FileCode::CBH).i32(N).f32(0).f32(0).i32(1);
    for (std::int32_t i = 0; i < N; ++i)
        b.i32(At(2025, 3, 1, 0, 0, 0) + i).u8(0).f32(100.0f * static_cast<float>(i % 50));
    WriteFileBytes(dir + "LONG.CBH", b.data);
    const Decoded d = Convert(dir + "LONG.CBH");
    ASSERT_EQ(d.exitCode, 0) << d.output.substr(0, 2000);
    EXPECT_TRUE(filetest::Contains(d.descriptors, "201000, 112000, 031002")) << d.descriptors;
    EXPECT_TRUE(Values_Are(d, "extendedDelayedDescriptorReplicationFactor", {60000, 1}));
    const std::vector<double> heights = d.Numbers("heightOfBaseOfCloud");
    ASSERT_EQ(heights.size(), static_cast<std::size_t>(N));
    // The samples on both sides of the block border are checked: index 59999 ends the first block
    // with 100 * 49 = 4900, index 60000 is alone in the second with 0. The last time is 60,000
    // seconds after midnight, 16:40:00, so its minute is 40.
    EXPECT_EQ(heights[59999], 100 * (59999 % 50));
    EXPECT_EQ(heights.back(), 100 * ((N - 1) % 50));
    EXPECT_EQ(d.Numbers("minute").back(), (N - 1) / 60 % 60);
}

// With a count of zero no replication block is written at all, not a block with a count of 0. The
// descriptors end after the fixed data, and the message is 26 + 20 + 40 + 4 = 90 octets long. This
// is a successful conversion and leaves no log entry.
TEST_F(BufrExport, AFileWithoutSamplesGivesTheHeadAndTheFixedDataOnly) {
    WriteFileBytes(dir + "EMPTY.IWV", IWV_Bytes(true, {}));
    Decoded d = Convert(dir + "EMPTY.IWV");
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_EQ(d.descriptors, "001019, 008025, 026003, 203016, 013096, 203255");
    EXPECT_EQ(d.Text("longStationName"), "Test Site");
    EXPECT_TRUE(d.Numbers("year").empty());
    EXPECT_EQ(ReadFileBytes(dir + "EMPTY.IWV.BUF").size(), 26u + 20 + 40 + 4);

    Bytes levels;
    // No samples but two altitude levels, 0 and 1000. The levels belong to the fixed data of a
    // profile, so they must be in the message even when no profile follows them.
    levels.i32(FileCode::TPC).i32(0).f32(0).f32(0).i32(1).i32(1).i32(2).i32(0).i32(1000);
    WriteFileBytes(dir + "EMPTY.TPC", levels.data);
    d = Convert(dir + "EMPTY.TPC");
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_TRUE(Values_Are(d, "nonCoordinateHeight", {0, 1000}));
    EXPECT_EQ(Log(), "");
}

TEST_F(BufrExport, TheStationNameIsCutToItsFieldAndLocalTimeIsMarked) {
    // 40 characters against a field of 32, so the last eight, "rs long.", are dropped and no log
    // entry or refusal is expected.
    store.NetCDFTexts[0] = "A station name of forty characters long.";
    // The 0 at the end marks the file's times as local. The times are not shifted for this; the
    // difference shows in timeDifferenceQualifier, which is 1 here and 0 for the UTC file of the
    // first test.
    const std::string path =
        Write_Column(store, true, {{At(2025, 5, 1, 0, 0, 0), 0, {1.0f}, Up}}, dir + "LOCAL.IWV", 0);
    const Decoded d = Convert(path);
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_EQ(d.Text("longStationName"), "A station name of forty characte");
    EXPECT_TRUE(Values_Are(d, "timeDifferenceQualifier", {1}));  // local standard time
}

TEST_F(BufrExport, OnlyTheListedTypesAreConvertedAndAnOlderExportIsReplaced) {
    const std::string iwv = IWV_Bytes(true, {{At(2025, 5, 1, 0, 0, 0), 0, {1.0f}, Up}});
    Bytes housekeeping;
    housekeeping.i32(FileCode::HKD).i32(0).i32(1).i32(0);
    Bytes scan;
    scan.i32(FileCode::BLB).i32(0).i32(1);
    // The first two carry valid water-vapour data, so they can be passed over only because of
    // their names, in capitals or not. The other two have ordinary names and are passed over for
    // the code in their first four octets.
    const std::pair<std::string, std::string> passedOver[] = {
        {"X.RAOB", iwv}, {"Y.raob", iwv}, {"Z.HKD", housekeeping.data}, {"Z.BLB", scan.data}};
    for (const auto& [name, bytes] : passedOver) {
        WriteFileBytes(dir + name, bytes);
        store.Transform_to_BUFR(dir + name, 0);
        EXPECT_FALSE(plat::fs::FileExists(dir + name + ".BUF")) << name;
    }
    // A file that does not exist is passed over as quietly as the types above: one look at the log
    // after them all must find it empty. This differs from a damaged file, which leaves an entry.
    store.Transform_to_BUFR(dir + "MISSING.IWV", 0);
    EXPECT_EQ(Log(), "");

    // The export's file part is in capitals; an older export of that name is replaced.
    WriteFileBytes(dir + "lower.iwv", iwv);
    // Lower-case source, upper-case export: the old file must already have the capital name, or
    // the test would not show that it is replaced. The name with ~ behind it must not be left over
    // once the export is in place.
    WriteFileBytes(dir + "LOWER.IWV.BUF", "an older export");
    store.Transform_to_BUFR(dir + "lower.iwv", 0);
    EXPECT_EQ(Dump(dir + "LOWER.IWV.BUF").exitCode, 0);
    EXPECT_EQ(ReadFileBytes(dir + "LOWER.IWV.BUF").substr(0, 4), "BUFR");
    EXPECT_FALSE(plat::fs::FileExists(dir + "LOWER.IWV.BUF~"));
}

// ---- Files that are not what their header says

TEST_F(BufrExport, ADamagedFileIsRefusedWithItsReasonAndNoFile) {
    const std::vector<Sample> two = {{At(2025, 5, 1, 0, 0, 0), 0, {1.0f}, Up},
                                     {At(2025, 5, 1, 0, 0, 1), 0, {2.0f}, Up}};
    // The header takes 24 octets and each record 13 (time 4, flag 1, value 4, angle 4), so two
    // samples give 50 octets. The first 14 octets therefore end inside the header.
    const std::string iwv = IWV_Bytes(true, two);
    std::string countTooLarge = iwv;
    // The count stands behind the four-octet code with its low octet first, so setting octet 4
    // turns 2 into 3. The header then asks for 24 + 3 * 13 = 63 octets while the file still has
    // 50. Four octets of 0xFF at the same place read as -1.
    countTooLarge[4] = 3;
    std::string negativeCount = iwv;
    negativeCount.replace(4, 4, std::string("\xFF\xFF\xFF\xFF", 4));
    Bytes manyLevels;
    // Zero samples keep the count and the records in order, so that the number of levels is the
    // one thing to refuse. A replication descriptor holds a fixed count in eight bits, which is
    // why 255 is the limit for levels and channels alike.
    manyLevels.i32(FileCode::TPC).i32(0).f32(0).f32(0).i32(1).i32(1).i32(300);
    for (int j = 0; j < 300; ++j) manyLevels.i32(10 * j);
    Bytes noChannels;
    noChannels.i32(FileCode::BRT).i32(0).i32(1).i32(0);
    const std::pair<std::string, std::string> cases[] = {
        {"ab", "it is too short to be a data file"},
        {"data", "it carries no data-file code"},
        {iwv.substr(0, 14), "it ends inside its header"},
        {negativeCount, "its header gives a negative count"},
        {iwv.substr(0, iwv.size() - 1), "octets long, not the 50 its header gives for 2 samples"},
        {countTooLarge, "octets long, not the 63 its header gives for 3 samples"},
        {manyLevels.data, "its header gives 300 altitude levels (1 to 255 can be written)"},
        {noChannels.data, "its header gives 0 channels (1 to 255 can be written)"},
    };
    // All cases go under the name BAD.IWV, though two of them carry the codes of a profile and a
    // spectrum file. Their reasons speak of levels and channels, so the layout is taken from the
    // code in the data and not from the ending. The log is deleted in each round because exactly
    // one entry per refusal is demanded.
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        plat::fs::DeleteFile(filetest::LogPath());
        WriteFileBytes(dir + "BAD.IWV", bytes);
        WriteFileBytes(dir + "BAD.IWV.BUF", "an older export");
        store.Transform_to_BUFR(dir + "BAD.IWV", 0);
        EXPECT_EQ(ReadFileBytes(dir + "BAD.IWV.BUF"), "an older export");
        EXPECT_FALSE(plat::fs::FileExists(dir + "BAD.IWV.BUF~"));
        const std::vector<std::string> entries = filetest::LogEntries();
        ASSERT_EQ(entries.size(), 1u) << Log();
        EXPECT_TRUE(filetest::Contains(entries[0], "BUFR export: not converted, ")) << entries[0];
        EXPECT_TRUE(filetest::Contains(entries[0], reason)) << entries[0];
        EXPECT_TRUE(filetest::Contains(entries[0], "Files --> Files::Transform_to_BUFR")) << entries[0];
    }
}

TEST_F(BufrExport, AMessageLongerThanItsLengthFieldIsRefused) {
    // 30 channels take 69 octets a sample: 250,000 samples need more than 16,777,215 octets. The
    // records are never read, so the file may be sparse.
    Bytes header;
    header.i32(FileCode::BRT).i32(250000).i32(1).i32(30);
    // Three values for each of the 30 channels: the frequencies and two further rows that the
    // header also holds. The header is complete, so the refusal cannot come from a header cut
    // short.
    for (int j = 0; j < 90; ++j) header.f32(20.0f + static_cast<float>(j));
    const std::string path = dir + "HUGE.BRT";
    WriteFileBytes(path, header.data);
    // The file gets the length its header gives: 129 octets a sample, for time, flag, 30 values
    // and angle. At any other length it would be refused for its size instead. In the message
    // 250,000 * 69 is 17,250,000; the other 328 octets of the expected total are the frame, the
    // fixed data, the descriptors and the counts of five blocks.
    std::filesystem::resize_file(path, header.data.size() + 250000ull * (9 + 4 * 30));
    store.Transform_to_BUFR(path, 0);
    EXPECT_FALSE(plat::fs::FileExists(path + ".BUF"));
    EXPECT_FALSE(plat::fs::FileExists(path + ".BUF~"));
    EXPECT_TRUE(filetest::Contains(Log(),
                                   "its message would be 17250328 octets long, more than the 16777215 a "
                                   "message can hold"))
        << Log();
}

TEST_F(BufrExport, AFailedWriteLeavesNoHalfFileAndTheOlderExport) {
    std::vector<Sample> samples;
    // One sample a second, 500 in all, to get a message well above the limit set below: 26 + 56 +
    // (40 + 2 + 500 * 11) + 4 = 5,628 octets.
    for (int i = 0; i < 500; ++i) samples.push_back({At(2025, 5, 1, 0, 0, 0) + i, 0, {1.0f}, Up});
    const std::string path = dir + "FULL.IWV";
    WriteFileBytes(path, IWV_Bytes(true, samples));
    WriteFileBytes(path + ".BUF", "an older export");
    ::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored first because its default action ends the process when a write passes the
    // limit; ignored, the write fails with an error that the export can report. Only the soft
    // limit is lowered, so an ordinary process may raise it again.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 3000;  // the message needs 5,628 octets; the log's entries fit
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The limit holds for the whole process, so it is in force for this one call and is put back
    // before the checks, which may write output of their own.
    store.Transform_to_BUFR(path, 0);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(ReadFileBytes(path + ".BUF"), "an older export");
    EXPECT_FALSE(plat::fs::FileExists(path + ".BUF~"));
    EXPECT_TRUE(filetest::Contains(Log(), "BUFR export: not converted, the message could not be written"))
        << Log();
}

TEST_F(BufrExport, ConversionsOnSeveralWorkersAtOnceGiveTheMessagesOfOneAtATime) {
    std::vector<std::string> paths;
    // The four files differ in their values and in their azimuth (0, 10, 20 and 30 degrees). If
    // one worker's data got into another's message, the comparison at the end would show it.
    for (int f = 0; f < 4; ++f) {
        std::vector<Sample> samples;
        for (int i = 0; i < 3000; ++i)
            samples.push_back({At(2025, 5, 1, 0, 0, 0) + i,
                               static_cast<std::uint8_t>(i & 1),
                               {static_cast<float>(f * 10 + i % 100) * 0.5f},
                               Encode_Pointing_Angle(30, 10.0f * f)});
        paths.push_back(dir + "P" + std::to_string(f) + ".IWV");
        WriteFileBytes(paths.back(), IWV_Bytes(true, samples));
    }
    std::vector<std::string> alone;
    for (const std::string& p : paths) {
        // First the reference: each file alone, one after the other. The result is deleted after
        // reading, because a conversion that failed later on would otherwise leave it in place and
        // be compared with itself.
        store.Transform_to_BUFR(p, 0);
        alone.push_back(ReadFileBytes(p + ".BUF"));
        plat::fs::DeleteFile(p + ".BUF");
    }
    std::vector<std::thread> workers;
    // All workers share the one store, which is the point of the test: Transform_to_BUFR must not
    // keep the state of a conversion where another can reach it. Whole messages can be compared
    // because the held clock gives them the same conversion time. All are joined before the first
    // file is read.
    for (const std::string& p : paths) workers.emplace_back([this, p] { store.Transform_to_BUFR(p, 0); });
    for (std::thread& w : workers) w.join();
    for (std::size_t f = 0; f < paths.size(); ++f) EXPECT_EQ(ReadFileBytes(paths[f] + ".BUF"), alone[f]) << f;
}

// ---- The series of single quantities

TEST_F(BufrExport, ColumnProductsCarryNegativeValuesAndOlderFilesLookUp) {
    const Sample_Time t = At(2025, 7, 15, 13, 45, 30);
    Decoded d = Convert(Write_Column(
        store, false, {{t, 0, {123.4f}, Up}, {t + 1, 0, {-20.0f}, Up}, {t + 2, 0, {2000.0f}, Up}},
        dir + "X.LWP"));
    ASSERT_EQ(d.exitCode, 0) << d.output;
    // The source is in g/m2. 123.4 becomes 0.1234 kg/m2 and, cut to two decimals, 0.12; -20
    // becomes -0.02, which needs the changed reference value.
    EXPECT_TRUE(Values_Are(d, "mwrLiquidWaterContent", {0.12, -0.02, 2.0}));  // kg/m2

    // The older water-vapour file has no angle: every sample looks up.
    WriteFileBytes(dir + "OLD.IWV", IWV_Bytes(false, {{t, 0, {1.5f}}, {t + 1, 1, {2.5f}}}));
    d = Convert(dir + "OLD.IWV");
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_TRUE(Values_Are(d, "mwrWaterVapourContent", {1.5, 2.5}));
    EXPECT_TRUE(Values_Are(d, "antennaElevation", {90, 90}));
    EXPECT_TRUE(Values_Are(d, "antennaBeamAzimuth", {0, 0}));
}

TEST_F(BufrExport, CloudBaseInfraredAndSensorFilesDecodeToTheirElements) {
    const Sample_Time t = At(2025, 7, 15, 13, 45, 30);
    Decoded d =
        Convert(Write_CBH(store, {{t, 1, {1234.5f}}, {t + 1, 0, {NAN}}, {t + 2, 0, {0}}}, dir + "X.CBH"));
    ASSERT_EQ(d.exitCode, 0) << d.output;
    // 1234.5 m is cut to the element's step of 10 m. The NaN and the height 0 stand side by side
    // because they must stay distinct: one is missing, the other a cloud base at the ground.
    EXPECT_TRUE(Values_Are(d, "heightOfBaseOfCloud", {1230, NAN, 0}));

    d = Convert(Write_IRT(store, {9.6f, 11.1f}, {{t, 0, {-20.5f, 10.25f}, Encode_Pointing_Angle(60, 180)}},
                          dir + "X.IRT"));
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_EQ(d.output.find("ERROR"), std::string::npos) << d.output;
    // 102002 repeats the two descriptors behind it twice, once for each wavelength, ahead of the
    // samples. 206008 announces the local element 014192 as 8 bits wide, so that a decoder that
    // does not know it can step over it.
    EXPECT_TRUE(filetest::Contains(d.descriptors, "102002, 206008, 014192, 115000")) << d.descriptors;
    EXPECT_TRUE(Values_Are(d, "infraredWavelength", {96, 111}));  // 0.1 µm
    EXPECT_TRUE(Values_Are(d, "airTemperature", {252.65, 283.4}, 1e-6));
    EXPECT_TRUE(Values_Are(d, "antennaElevation", {60}));
    EXPECT_TRUE(Values_Are(d, "antennaBeamAzimuth", {180}));

    // One channel, no angle: 11.5 µm, looking up.
    WriteFileBytes(dir + "OLD.IRT", Older_IRT_Bytes({{t, 0, {-5.0f}}}));
    d = Convert(dir + "OLD.IRT");
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_TRUE(Values_Are(d, "infraredWavelength", {115}));
    EXPECT_TRUE(Values_Are(d, "airTemperature", {268.15}, 1e-6));
    EXPECT_TRUE(Values_Are(d, "antennaElevation", {90}));

    // With wind sensors the records are longer; wind is not written.
    d = Convert(Write_MET(
        store, 3, {{t, 0, {1013.2f, 288.25f, 45.7f, 12.0f, 270.0f}}, {t + 1, 1, {990.0f, 250.0f, NAN, 3, 4}}},
        dir + "X.MET"));
    ASSERT_EQ(d.exitCode, 0) << d.output;
    // 1013.2 hPa is 101320 Pa, a whole number of the element's 10 Pa steps. The second sample
    // checks the record length: with wind a record has five values, and a reader that took three
    // would find the second pressure in the wrong place.
    EXPECT_TRUE(Values_Are(d, "nonCoordinatePressure", {101320, 99000}));
    EXPECT_TRUE(Values_Are(d, "airTemperatureAt2M", {288.25, 250}));
    // 45.7 gives 45 and not 46, as codes are truncated and never rounded up.
    EXPECT_TRUE(Values_Are(d, "relativeHumidity", {45, NAN}));
    EXPECT_TRUE(Values_Are(d, "rainFlag", {0, 1}));

    WriteFileBytes(dir + "OLD.MET", Older_MET_Bytes({{t, 0, {1000.0f, 270.5f, 80.0f}}}));
    d = Convert(dir + "OLD.MET");
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_TRUE(Values_Are(d, "nonCoordinatePressure", {100000}));
    EXPECT_TRUE(Values_Are(d, "relativeHumidity", {80}));
}

TEST_F(BufrExport, StabilityIndicesKeepTheirSignAndIndicesNotRecordedAreMissing) {
    const Sample_Time t = At(2025, 7, 15, 13, 45, 30);
    // LI, KOI, TTI, KI, SI, CAPE; written are LI, KI, KOI, SI in tenths of a kelvin.
    Decoded d =
        Convert(Write_STA(store, {{t, 0, {-2.7f, 3.0f, 44.0f, 31.2f, -1.5f, 500.0f}}}, dir + "X.STA"));
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_TRUE(Values_Are(d, "parcelLiftedIndexTo500Hpa", {-2.7}));
    EXPECT_TRUE(Values_Are(d, "kIndex", {31.2}));
    EXPECT_TRUE(Values_Are(d, "koIndex", {3}));
    EXPECT_TRUE(Values_Are(d, "modifiedShowalterStabilityIndex", {-1.5}));

    // A file recording LI and CAPE only: records of two values.
    Bytes partial;
    // The last six numbers say which indices the file records, in the order LI, KOI, TTI, KI, SI,
    // CAPE; here the first and the last. A record is then 4 + 1 + 2 * 4 = 13 octets. CAPE is not
    // written to the message but still has to be counted, or the second LI, 4, would be read from
    // the wrong place.
    partial.i32(FileCode::STA).i32(2).f32(0).f32(0).i32(1).i32(0).i32(0).i32(0).i32(0).i32(1).i32(1);
    partial.i32(t).u8(0).f32(-2.7f).f32(800.0f).i32(t + 1).u8(0).f32(4.0f).f32(100.0f);
    WriteFileBytes(dir + "PART.STA", partial.data);
    d = Convert(dir + "PART.STA");
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_TRUE(Values_Are(d, "parcelLiftedIndexTo500Hpa", {-2.7, 4}));
    EXPECT_TRUE(Values_Are(d, "kIndex", {NAN, NAN}));
    EXPECT_TRUE(Values_Are(d, "modifiedShowalterStabilityIndex", {NAN, NAN}));
}

// ---- The profiles and spectra

TEST_F(BufrExport, ProfilesCarryTheirLevelsOnceAndAValuePerLevel) {
    const Sample_Time t = At(2025, 7, 15, 13, 45, 30);
    // 55 is no multiple of 10 m and is there to show the truncation to 50. The levels appear once
    // in the message, however many profiles follow.
    const std::vector<std::int32_t> levels = {0, 55, 1000, 10000};
    struct Case {
        int tmpType;
        const char* name;
        std::vector<float> values;
        const char* key;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {TMP_TPC, "X.TPC", {273.5f, 270.0f, 260.25f, NAN}, "airTemperature", {273.5, 270, 260.25, NAN}},
        {TMP_TPB, "X.TPB", {273.5f, 270.0f, 260.25f, NAN}, "airTemperature", {273.5, 270, 260.25, NAN}},
        // g/m3, carried in kg/m3
        {TMP_HPC, "X.HPC", {7.5f, 0.01f, 12.34f, NAN}, "vapourDensity", {0.0075, 0.00001, 0.01234, NAN}},
        // local element: 0.001 g/m3; a negative content has no code
        {TMP_LPR, "X.LPR", {0.25f, 0.0f, -0.1f, NAN}, "liquidWaterContent", {250, 0, NAN, NAN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded d = Convert(
            Write_Profile(store, c.tmpType, levels, {{t, 0, c.values}, {t + 60, 1, c.values}}, dir + c.name));
        ASSERT_EQ(d.exitCode, 0) << d.output;
        EXPECT_EQ(d.output.find("ERROR"), std::string::npos) << d.output;
        EXPECT_TRUE(Values_Are(d, "nonCoordinateHeight", {0, 50, 1000, 10000}));  // whole 10 m
        // The two samples carry the same profile, so the expected values are repeated once. The
        // tolerance of 1e-12 has to be far below the smallest value, 0.00001 kg/m3, which is a
        // single step of vapourDensity; a tolerance near that step would accept a zero.
        std::vector<double> both = c.expected;
        both.insert(both.end(), c.expected.begin(), c.expected.end());
        EXPECT_TRUE(Values_Are(d, c.key, both, 1e-12));
        EXPECT_TRUE(Values_Are(d, "rainFlag", {0, 1}));
    }
}

TEST_F(BufrExport, TheHumiditySeriesFollowsTheAbsoluteHumidityInWholePercent) {
    const Sample_Time t = At(2025, 7, 15, 13, 45, 30);
    // Two series in one file, each with its own times and flags, at the same two levels. The
    // message holds them in two replication blocks, absolute humidity first, so the four rain
    // flags are the two of the first series followed by the two of the second.
    WriteFileBytes(dir + "RH.HPC",
                   Humidity_Series_Bytes({0, 500}, {{t, 0, {7.5f, 6.0f}}, {t + 60, 0, {7.0f, NAN}}},
                                         {{t, 0, {87.9f, 95.0f}}, {t + 60, 1, {-1.0f, 100.0f}}}));
    const Decoded d = Convert(dir + "RH.HPC");
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_TRUE(filetest::Contains(d.descriptors, "115000, 031002")) << d.descriptors;
    EXPECT_TRUE(filetest::Contains(d.descriptors, "113000, 031002")) << d.descriptors;
    EXPECT_TRUE(Values_Are(d, "vapourDensity", {0.0075, 0.006, 0.007, NAN}));
    // 87.9 is cut to 87, and -1 has no code in this element and reads back as missing. 100 is a
    // proper value and must be kept.
    EXPECT_TRUE(Values_Are(d, "relativeHumidity", {87, 95, NAN, 100}));
    EXPECT_TRUE(Values_Are(d, "rainFlag", {0, 0, 0, 1}));
}

TEST_F(BufrExport, SpectraCarryTheirFrequenciesOnceAndAValuePerChannel) {
    const Sample_Time t = At(2025, 7, 15, 13, 45, 30);
    const std::vector<float> frequencies = {23.04f, 58.0f};
    const std::vector<Sample> tb = {{t, 1, {150.25f, NAN}, Encode_Pointing_Angle(45, 270)}};
    const std::vector<Sample> att = {{t, 0, {0.5f, -1.25f}, Encode_Pointing_Angle(-30, 45)}};
    // Each kind of data exists with two file codes, chosen by this switch. Both must give the same
    // decoded values, so the expectations do not depend on it.
    for (bool spectrum : {false, true}) {
        SCOPED_TRACE(spectrum);
        Decoded d =
            Convert(Write_BRT(store, spectrum, frequencies, tb, dir + (spectrum ? "X.SPC" : "X.BRT")));
        ASSERT_EQ(d.exitCode, 0) << d.output;
        EXPECT_TRUE(Values_Are(d, "channelFrequency", {2304, 5800}));  // local: 10 MHz
        EXPECT_TRUE(Values_Are(d, "brightnessTemperature", {150.25, NAN}));
        EXPECT_TRUE(Values_Are(d, "antennaElevation", {45}));
        EXPECT_TRUE(Values_Are(d, "antennaBeamAzimuth", {270}));

        d = Convert(Write_ATN(store, spectrum, frequencies, att, dir + (spectrum ? "X.ATS" : "X.ATN")));
        ASSERT_EQ(d.exitCode, 0) << d.output;
        // The local element counts 0.01 dB from -100 dB upwards, which keeps small negative
        // attenuations positive: (0.5 + 100) * 100 = 10050 and (-1.25 + 100) * 100 = 9875.
        EXPECT_TRUE(Values_Are(d, "attenuationAboveMinus100dB", {10050, 9875}));  // local: 0.01 dB
        EXPECT_TRUE(Values_Are(d, "antennaElevation", {-30}));
        EXPECT_TRUE(Values_Are(d, "antennaBeamAzimuth", {45}));
    }
}

TEST_F(BufrExport, AWideSpectrumIsConvertedWhole) {
    // 90 channels: the widest sample group the standard decoder takes in one replication.
    std::vector<float> frequencies;
    Sample s{At(2025, 7, 15, 13, 45, 30), 0, {}, Up};
    for (int j = 0; j < 90; ++j) {
        // The channels run from 51.0 to 59.9 GHz and their values from 200 to 289 K, one step per
        // channel. The last of each, 5990 in units of 10 MHz and 289, show that no channel was
        // dropped or moved.
        frequencies.push_back(51.0f + 0.1f * static_cast<float>(j));
        s.values.push_back(200.0f + static_cast<float>(j));
    }
    const Decoded d = Convert(Write_BRT(store, true, frequencies, {s}, dir + "WIDE.SPC"));
    ASSERT_EQ(d.exitCode, 0) << d.output;
    const std::vector<double> tb = d.Numbers("brightnessTemperature");
    ASSERT_EQ(tb.size(), 90u);
    EXPECT_EQ(tb.front(), 200);
    EXPECT_EQ(tb.back(), 289);
    EXPECT_EQ(d.Numbers("channelFrequency").back(), 5990);
}

TEST_F(BufrExport, WithoutTheLocalTableTheStandardElementsStillDecode) {
    const std::vector<Sample> tb = {{At(2025, 7, 15, 13, 45, 30), 1, {150.25f, 160.5f}, Up}};
    const std::string path = Write_BRT(store, false, {23.04f, 58.0f}, tb, dir + "PLAIN.BRT");
    store.Transform_to_BUFR(path, 0);
    // Dump is called directly, as Convert offers no way to leave out the local table. The channel
    // frequencies are local elements here; they stand in front of the samples, so the standard
    // elements decode only if the decoder steps over exactly the right number of bits.
    const Decoded d = Dump(path + ".BUF", false);
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_TRUE(Values_Are(d, "brightnessTemperature", {150.25, 160.5}));
    EXPECT_TRUE(Values_Are(d, "antennaElevation", {90}));
}

// ---- Every layout, read with the shipped local tables

// Two samples at the turn of a year, so that every field of the time group changes, with rain
// flag octets whose bit 0 is 1 and 0, and two viewing directions.
constexpr int Year_Turn[2][6] = {{2025, 12, 31, 23, 59, 30}, {2026, 1, 1, 0, 0, 31}};
// The first vector belongs to the sample of 2025, the second to that of 2026. Expected values
// elsewhere list them in the same order, first sample complete and then the second. The flags 1
// and 2 read back as 1 and 0; the directions are those repeated in With_Angles.
std::vector<Sample> Two(std::vector<float> first, std::vector<float> second) {
    const auto at = [](const int(&p)[6]) { return At(p[0], p[1], p[2], p[3], p[4], p[5]); };
    return {{at(Year_Turn[0]), 1, std::move(first), Encode_Pointing_Angle(45, 270)},
            {at(Year_Turn[1]), 2, std::move(second), Encode_Pointing_Angle(-30, 45)}};
}

// A decoded key: its values are the source file's values * factor + offset, each less than one
// step of the element away (the code is truncated); a missing source value (NaN) stays missing.
struct Source_Key {
    const char* key;
    std::vector<double> source;
    // The step is in the units of the decoded key, after factor and offset. For -5 °C the factor 1
    // and the offset 273.15 give 268.15 K, with a step of 0.01 K.
    double factor, offset, step;
};

// The antenna angles of the samples of Two, or those of a file whose records have none (looking up).
std::vector<Source_Key> With_Angles(std::vector<Source_Key> keys, bool fromRecords) {
    // Must agree with the directions that Two encodes: elevation 45 then -30, azimuth 270 then 45.
    // A file without angles gives 90 and 0 for both samples.
    keys.push_back({"antennaElevation",
                    fromRecords ? std::vector<double>{45, -30} : std::vector<double>{90, 90}, 1, 0, 0.01});
    keys.push_back({"antennaBeamAzimuth",
                    fromRecords ? std::vector<double>{270, 45} : std::vector<double>{0, 0}, 1, 0, 0.01});
    return keys;
}

// One file layout: how to write it and what its message must decode to. The name is also the file
// name, so it has to be in capitals for Convert to find the export.
struct Layout_Case {
    const char* name;
    // Writes the file at the path given and returns the path to convert. It runs after
    // Every_Layout has returned, so it must own whatever data it uses.
    std::function<std::string(Files&, const std::string& path)> write;
    std::vector<Source_Key> keys;
    int series = 1;  // the samples' times follow once per series
};

// Builds the table of layouts. The samples and keys that several entries share are set up first.
// Entries called OLD are the layouts without an angle or, for MET, without wind, written as raw
// octets.
std::vector<Layout_Case> Every_Layout() {
    const std::vector<std::int32_t> levels = {0, 55, 1000, 10000};
    const Source_Key heights = {"nonCoordinateHeight", {0, 55, 1000, 10000}, 1, 0, 10};
    const std::vector<float> frequencies = {23.04f, 58.0f, 183.31f};
    const Source_Key channels = {"channelFrequency", {23.04, 58.0, 183.31}, 100, 0, 1};  // 10 MHz
    const auto bytes = [](std::string data) {
        return [data](Files&, const std::string& path) {
            WriteFileBytes(path, data);
            return path;
        };
    };
    const auto profile = [&levels](int tmpType, std::vector<Sample> samples) {
        // The inner function copies the levels, the type and the samples. The outer one refers to
        // the local levels, which is sound because it is called only while the table is being
        // built; the inner one outlives them.
        return [=](Files& store, const std::string& path) {
            return Write_Profile(store, tmpType, levels, samples, path);
        };
    };
    const std::vector<Sample> tb = Two({150.25f, NAN, 290.0f}, {2.7f, 300.0f, 100.0f});
    const Source_Key tbKey = {"brightnessTemperature", {150.25, NAN, 290, 2.7, 300, 100}, 1, 0, 0.01};
    const std::vector<Sample> att = Two({0.5f, -1.25f, NAN}, {30.0f, 0.0f, -99.99f});
    // 0.01 dB above -100 dB
    const Source_Key attKey = {"attenuationAboveMinus100dB", {0.5, -1.25, NAN, 30, 0, -99.99}, 100, 10000, 1};
    const std::vector<Sample> met =
        Two({1013.2f, 288.25f, 45.7f, 12.0f, 270.0f}, {990.0f, 250.0f, NAN, 3.0f, 4.0f});
    // Five values per sample go in but three keys are expected, as wind is not part of the
    // message. The same list serves the older layout, which has no wind.
    const std::vector<Source_Key> metKeys = {{"nonCoordinatePressure", {1013.2, 990}, 100, 0, 10},  // Pa
                                             {"airTemperatureAt2M", {288.25, 250}, 1, 0, 0.01},
                                             {"relativeHumidity", {45.7, NAN}, 1, 0, 1}};
    const std::vector<Sample> temperatures =
        Two({273.5f, 270.0f, 260.25f, NAN}, {250.0f, 240.5f, 230.0f, 220.0f});
    const Source_Key temperatureKey = {
        "airTemperature", {273.5, 270, 260.25, NAN, 250, 240.5, 230, 220}, 1, 0, 0.01};
    const std::vector<Sample> absolute = Two({7.5f, 0.01f, 12.34f, NAN}, {20.0f, 5.0f, 1.0f, 0.5f});
    // g/m3, carried in kg/m3
    const Source_Key absoluteKey = {"vapourDensity", {7.5, 0.01, 12.34, NAN, 20, 5, 1, 0.5}, 0.001, 0, 1e-5};
    return {
        {"OLD.IWV", bytes(Column_Bytes(FileCode::IWV_V1, Two({12.5f}, {-0.3f}))),
         With_Angles({{"mwrWaterVapourContent", {12.5, -0.3}, 1, 0, 0.01}}, false)},
        {"X.IWV",
         [](Files& store, const std::string& path) {
             return Write_Column(store, true, Two({15.67f}, {NAN}), path);
         },
         With_Angles({{"mwrWaterVapourContent", {15.67, NAN}, 1, 0, 0.01}}, true)},
        // g/m2, carried in kg/m2
        {"OLD.LWP", bytes(Column_Bytes(FileCode::LWP_V1, Two({123.4f}, {-20.0f}))),
         With_Angles({{"mwrLiquidWaterContent", {123.4, -20}, 0.001, 0, 0.01}}, false)},
        {"X.LWP",
         [](Files& store, const std::string& path) {
             return Write_Column(store, false, Two({2000.0f}, {NAN}), path);
         },
         With_Angles({{"mwrLiquidWaterContent", {2000, NAN}, 0.001, 0, 0.01}}, true)},
        {"X.CBH",
         [](Files& store, const std::string& path) { return Write_CBH(store, Two({1234.5f}, {NAN}), path); },
         {{"heightOfBaseOfCloud", {1234.5, NAN}, 1, 0, 10}}},
        // °C, carried in K; the wavelengths in 0.1 µm
        {"OLD.IRT", bytes(Older_IRT_Bytes(Two({-5.0f}, {30.25f}))),
         With_Angles(
             {{"infraredWavelength", {11.5}, 10, 0, 1}, {"airTemperature", {-5, 30.25}, 1, 273.15, 0.01}},
             false)},
        {"X.IRT",
         [](Files& store, const std::string& path) {
             return Write_IRT(store, {9.6f, 11.1f}, Two({-20.5f, 10.25f}, {NAN, 0.0f}), path);
         },
         With_Angles({{"infraredWavelength", {9.6, 11.1}, 10, 0, 1},
                      {"airTemperature", {-20.5, 10.25, NAN, 0}, 1, 273.15, 0.01}},
                     true)},
        {"OLD.MET", bytes(Older_MET_Bytes(met)), metKeys},
        {"X.MET", [met](Files& store, const std::string& path) { return Write_MET(store, 3, met, path); },
         metKeys},
        // LI, KOI, TTI, KI, SI, CAPE; written are LI, KI, KOI and SI
        {"X.STA",
         [](Files& store, const std::string& path) {
             return Write_STA(
                 store,
                 Two({-2.7f, 3.0f, 44.0f, 31.2f, -1.5f, 500.0f}, {4.0f, -10.5f, 50.0f, -5.0f, 12.3f, 0.0f}),
                 path);
         },
         {{"parcelLiftedIndexTo500Hpa", {-2.7, 4}, 1, 0, 0.1},
          {"kIndex", {31.2, -5}, 1, 0, 0.1},
          {"koIndex", {3, -10.5}, 1, 0, 0.1},
          {"modifiedShowalterStabilityIndex", {-1.5, 12.3}, 1, 0, 0.1}}},
        {"X.TPC", profile(TMP_TPC, temperatures), {heights, temperatureKey}},
        {"X.TPB", profile(TMP_TPB, temperatures), {heights, temperatureKey}},
        // 0.001 g/m3
        {"X.LPR",
         profile(TMP_LPR, Two({0.25f, 0.0f, 1.5f, NAN}, {0.001f, 0.1f, 0.0f, 65.0f})),
         {heights, {"liquidWaterContent", {0.25, 0, 1.5, NAN, 0.001, 0.1, 0, 65}, 1000, 0, 1}}},
        {"X.HPC", profile(TMP_HPC, absolute), {heights, absoluteKey}},
        {"RH.HPC",
         bytes(Humidity_Series_Bytes(levels, absolute,
                                     Two({87.9f, 95.0f, 100.0f, NAN}, {0.0f, 12.5f, 50.0f, 99.9f}))),
         {heights, absoluteKey, {"relativeHumidity", {87.9, 95, 100, NAN, 0, 12.5, 50, 99.9}, 1, 0, 1}},
         2},
        {"X.BRT",
         [=](Files& store, const std::string& path) {
             // The [=] copies frequencies and samples into the function, since both are locals of
             // Every_Layout.
             return Write_BRT(store, false, frequencies, tb, path);
         },
         With_Angles({channels, tbKey}, true)},
        {"X.SPC",
         [=](Files& store, const std::string& path) { return Write_BRT(store, true, frequencies, tb, path); },
         With_Angles({channels, tbKey}, true)},
        {"X.ATN",
         [=](Files& store, const std::string& path) {
             return Write_ATN(store, false, frequencies, att, path);
         },
         With_Angles({channels, attKey}, true)},
        {"X.ATS",
         [=](Files& store, const std::string& path) {
             return Write_ATN(store, true, frequencies, att, path);
         },
         With_Angles({channels, attKey}, true)},
    };
}

// Every local element of the message (Y of 192 and above) comes behind 2 06 YYY, so that a decoder
// without the tables steps over it, and its shipped entry reads those YYY bits as ecCodes does
// after that operator (scale 0, reference 0), so that a decoder that takes the entry reads the
// same numbers.
::testing::AssertionResult Local_Elements_Match_The_Shipped_Table(const Decoded& d) {
    std::vector<std::string> descriptors;
    // The list has six digits, a comma and a blank for each descriptor, so entries start 8
    // characters apart. The last has nothing behind it, which the loop allows.
    for (std::size_t at = 0; at < d.descriptors.size(); at += 8)
        descriptors.push_back(d.descriptors.substr(at, 6));
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        const std::string& x = descriptors[i];
        // A first digit of 0 marks an element; replications and operators are passed over,
        // whatever their last three digits. 014192 is taken as local, 013096 is not.
        if (x[0] != '0' || std::stoi(x.substr(3)) < 192) continue;
        // The test for i == 0 comes first, as there is no descriptor in front of the first one to
        // look at.
        if (i == 0 || descriptors[i - 1].substr(0, 3) != "206")
            return ::testing::AssertionFailure() << x << " without 2 06 in front: " << d.descriptors;
        const std::vector<std::string> entry = Shipped_Element(x);
        // Converted to a number and back to lose the leading zeros: 206008 gives "8", the form in
        // which the table's width is compared.
        const std::string width = std::to_string(std::stoi(descriptors[i - 1].substr(3)));
        // The size is tested before the fields are read, so an entry that is too short, or empty,
        // counts as a failure and is not read past its end.
        if (entry.size() < 8 || entry[5] != "0" || entry[6] != "0" || entry[7] != width)
            return ::testing::AssertionFailure() << x << " behind " << descriptors[i - 1]
                                                 << " has no entry of scale 0, reference 0, width " << width;
    }
    return ::testing::AssertionSuccess();
}

// Takes each layout from source values to decoded values by the same steps, so a new layout needs
// an entry in Every_Layout and no new test.
TEST_F(BufrExport, EveryLayoutDecodesWholeWithTheShippedLocalTablesToTheSourceValues) {
    const char* const timeKeys[] = {"year", "month", "day", "hour", "minute", "second"};
    for (const Layout_Case& c : Every_Layout()) {
        SCOPED_TRACE(c.name);
        const Decoded d = Convert(c.write(store, dir + c.name));
        ASSERT_EQ(d.exitCode, 0) << d.output;
        EXPECT_EQ(d.output.find("ECCODES"), std::string::npos) << d.output;  // no error, no warning
        for (std::size_t f = 0; f < std::size(timeKeys); ++f) {
            std::vector<double> expected;
            // The times stand once for each series. For RH.HPC with its two series the years
            // expected are 2025, 2026, 2025, 2026.
            for (int series = 0; series < c.series; ++series)
                for (const auto& parts : Year_Turn) expected.push_back(parts[f]);
            EXPECT_TRUE(Values_Are(d, timeKeys[f], expected));
        }
        std::vector<double> rain;
        for (int series = 0; series < c.series; ++series) rain.insert(rain.end(), {1, 0});
        EXPECT_TRUE(Values_Are(d, "rainFlag", rain));
        for (const Source_Key& k : c.keys) {
            std::vector<double> expected;
            for (double v : k.source) expected.push_back(v * k.factor + k.offset);
            // Slightly less than a step, so that truncation passes but an error of a whole step
            // does not. The height 1234.5 decodes to 1230, which is 4.5 away and within 9.99; 1220
            // would fail.
            EXPECT_TRUE(Values_Are(d, k.key, expected, k.step * 0.999));
        }
        EXPECT_TRUE(Local_Elements_Match_The_Shipped_Table(d));
        EXPECT_EQ(Log(), "");
    }
}

}  // namespace
