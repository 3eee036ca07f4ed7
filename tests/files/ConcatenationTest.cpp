// Joining two data files: every header layout, the order of the parts, the merged bounds, the
// header checks that refuse a pair, and the failures that must leave both files as they were.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "files/ConcatFixtures.h"
#include "files/DataFileJoin.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using concattest::Bytes;
using concattest::DataFile;
using concattest::Floats;
using concattest::Layout;
using concattest::Records;
using concattest::Repeat;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// The bound-merging test writes this list behind a literal count of 3 and gives three bounds per
// side, so changing its length means changing that test too. With three entries a Brightness
// record is 9 + 4 * 3 = 21 bytes.
const std::vector<float> Frequencies{22.24f, 23.04f, 31.4f};
// Three entries are also assumed by the humidity test, which writes the count 3 as a literal. A
// Profile record is then 5 + 4 * 3 = 17 bytes.
const std::vector<float> Altitudes{100, 250, 500};

// The three sensors of the older MET files carry their bounds pairwise, like the current ones.
Layout MeteoV1() {
    // The record is time and flag (5 bytes) plus one float for each of the three bound pairs: 5 +
    // 4 * 3 = 17.
    return {"MET_V1", FileCode::MET_V1,
            [](float lo, float hi) { return Bytes().f32(lo).f32(hi).f32(lo).f32(hi).f32(lo).f32(hi).i32(0); },
            17};
}

// Every layout of the data files, each with the bounds at all the places its header keeps them.
std::vector<Layout> AllLayouts() {
    using concattest::Brightness;
    using concattest::Profile;
    // The header is the same for the current and the V1 types; they differ in code and record
    // size, 13 against 9 bytes. The size therefore has to follow from the code, as nothing in the
    // header tells it.
    auto column = [](const char* name, std::int32_t code, std::int64_t record) {
        return Layout{name, code, [](float lo, float hi) { return Bytes().f32(lo).f32(hi).i32(1).i32(4); },
                      record};
    };
    auto boundsAndReference = [](const char* name, std::int32_t code) {
        return Layout{name, code, [](float lo, float hi) { return Bytes().f32(lo).f32(hi).i32(0); }, 9};
    };
    // The bounds stand behind the frequencies here, not at the front, and as lists: with n = 2
    // there are two lower bounds, then two upper ones.
    auto attenuation = [](const char* name, std::int32_t code) {
        return Layout{
            name, code,
            [](float lo, float hi) {
                // The inner Repeat runs first, so the lower bounds precede the upper ones. The
                // count 2 in the header, the two listed frequencies and both repeat counts have to
                // change together.
                return Repeat(Repeat(Floats(Bytes().i32(1).i32(3).i32(2), {23.8f, 31.4f}), 2, lo), 2, hi);
            },
            17};
    };
    auto spectralLine = [](const char* name, std::int32_t code) {
        return Layout{name, code,
                      [](float lo, float hi) {
                          return Floats(Bytes().f32(lo).f32(hi).i32(1).i32(2), {51.26f, 52.28f});
                      },
                      17};
    };
    // The builders of HKD, LV0_V1, LV0 and TRK ignore lower and upper. For these the two headers
    // differ in the record count alone, and the joined header must come out the same but for that
    // count.
    return {
        column("LWP", FileCode::LWP, 13),
        column("LWP_V1", FileCode::LWP_V1, 9),
        column("IWV", FileCode::IWV, 13),
        column("IWV_V1", FileCode::IWV_V1, 9),
        Brightness(FileCode::BRT, Frequencies),
        Brightness(FileCode::SPC, Frequencies),
        attenuation("ATN", FileCode::ATN),
        attenuation("ATS", FileCode::ATS),
        boundsAndReference("IRT_V1", FileCode::IRT_V1),
        boundsAndReference("CBH", FileCode::CBH),
        {"IRT", FileCode::IRT,
         [](float lo, float hi) {
             return Floats(Bytes().f32(lo).f32(hi).i32(1).i32(2), {10.5f, 11.2f});
         },
         17},
        MeteoV1(),
        concattest::Meteo(3),
        concattest::Meteo(1),
        {"STA", FileCode::STA,
         [](float lo, float hi) {
             // Six index flags, all set, follow the bounds; a record holds one float for each: 5 +
             // 4 * 6 = 29 bytes. The stability test below covers flags that are partly cleared.
             return Bytes().f32(lo).f32(hi).i32(1).i32(1).i32(1).i32(1).i32(1).i32(1).i32(0);
         },
         29},
        concattest::Housekeeping(0x05, 5 + 8 + 8),
        {"LV0_V1", FileCode::LV0_V1,
         [](float, float) {
             // Two frequencies give a record of 36 + 16 * 2 = 68 bytes, the same rule the lv0
             // builder of the refusal test uses. The repeated 1 and 2 are fixed header values that
             // do not depend on lower and upper.
             return Repeat(
                 Repeat(Floats(Bytes().i32(3).i32(0).i32(1).i32(2), {22.24f, 23.04f}).i32(7).i32(8), 2, 1), 2,
                 2);
         },
         36 + 32},
        {"LV0", FileCode::LV0,
         [](float, float) {
             return Repeat(
                 Repeat(Floats(Floats(Bytes().i32(3).i32(1).i32(1).i32(2), {22.24f, 23.04f}).i32(1), {10.5f})
                            .i32(7)
                            .i32(8),
                        2, 1),
                 2, 2);
         },
         32 + 32 + 4 + 8},
        Profile("TPC", FileCode::TPC, Altitudes),
        Profile("TPB", FileCode::TPB, Altitudes),
        Profile("HPC", FileCode::HPC, Altitudes),
        Profile("LPR", FileCode::LPR, Altitudes),
        concattest::Scan({22.24f, 31.4f}, {90.0f, 30.0f, 19.2f}),
        {"BLB_V1", FileCode::BLB_V1,
         [](float lo, float hi) {
             // The older scan header keeps 14 lower and 14 upper bounds in front, however many
             // frequencies follow. With two frequencies and three angles the test still expects
             // all 28 entries to be merged. The record size follows the current version: 5 + 4 * 2
             // * (3 + 1) = 37.
             return Floats(
                 Floats(Repeat(Repeat(Bytes(), 14, lo), 14, hi).i32(1).i32(2), {22.24f, 31.4f}).i32(3),
                 {90.0f, 30.0f, 19.2f});
         },
         37},
        spectralLine("WVL", FileCode::WVL),
        spectralLine("OLC", FileCode::OLC),
        {"TRK", FileCode::TRK,
         [](float, float) {
             // No bounds at all: the frequency count and the list make up the whole header. Record
             // size is 23 + 4 * 2 = 31.
             return Floats(Bytes().i32(2), {22.24f, 31.4f});
         },
         31},
    };
}

// Gives every test its own directory, writes generated bytes into it and runs the join through
// FileStore, the same access the joinable check uses.
class Concatenation : public ::testing::Test {
  protected:
    // Names are appended to dir without a separator, so the string has to end in one for the files
    // to land inside the directory.
    void SetUp() override { dir = testsupport::FreshDir("concat"); }

    // Returns the full path for use in Join. The loops below write the same names again in each
    // round and count on the earlier content being replaced.
    std::string Put(const std::string& name, const std::string& bytes) {
        WriteFileBytes(dir + name, bytes);
        return dir + name;
    }
    // The source comes first and the target second; the result ends up in the target. The reason
    // is cleared beforehand so that a text from an earlier call cannot satisfy a check.
    bool Join(const std::string& source, const std::string& target) {
        reason.clear();
        return Join_Data_Files(FileStore, source, target, reason);
    }
    // A refused pair: the reason, both files byte for byte as before, and no joined file left.
    void ExpectRefused(const std::string& sourceBytes, const std::string& targetBytes,
                       const std::string& why) {
        const std::string source = Put("S.DAT", sourceBytes);
        const std::string target = Put("T.DAT", targetBytes);
        EXPECT_FALSE(Join(source, target));
        EXPECT_EQ(reason, why);
        EXPECT_EQ(ReadFileBytes(source), sourceBytes);
        EXPECT_EQ(ReadFileBytes(target), targetBytes);
        // The joined file is built beside the target under its full name plus .TMP, here
        // T.DAT.TMP, so a leftover would show up at this path.
        EXPECT_FALSE(plat::fs::FileExists(target + ".TMP"));
    }

    std::string dir;
    // Text of the latest Join, empty before the call. The tests stream it into their assertions to
    // show why an expected join failed.
    std::string reason;
};

// ---- Every layout

TEST_F(Concatenation, EveryLayoutAppendsTheLaterFileAndMergesItsBounds) {
    for (const Layout& l : AllLayouts()) {
        SCOPED_TRACE(l.name);
        // Each file supplies one of the winning bounds: the target the upper 5 and the source the
        // lower 0.5. Taking over either header unchanged would fail. The .DAT name fits no type,
        // so the type has to come from the code in the file.
        const std::string target = Put("T.DAT", DataFile(l, 1.0f, 5.0f, {1000, 1010}));
        const std::string source = Put("S.DAT", DataFile(l, 0.5f, 4.0f, {2000, 2010, 2020}));
        // ASSERT leaves the test at the first layout that does not join, so the layouts after it
        // in the list are not tried in that run.
        ASSERT_TRUE(Join(source, target)) << reason;
        // DataFile derives the count from the times, so the expected header says 2 + 3 = 5
        // records.
        EXPECT_EQ(ReadFileBytes(target), DataFile(l, 0.5f, 5.0f, {1000, 1010, 2000, 2010, 2020}));
        EXPECT_EQ(ReadFileBytes(source), DataFile(l, 0.5f, 4.0f, {2000, 2010, 2020}));
        EXPECT_FALSE(plat::fs::FileExists(target + ".TMP"));
    }
}

// ---- Order of the parts and the header that leads

TEST_F(Concatenation, TheEarlierFileLeadsWithItsHeaderAndRecordsAreNotInterleaved) {
    // The two layouts differ in nothing but the time reference, which makes it the mark that shows
    // whose header leads the result.
    const Layout utc = concattest::Brightness(FileCode::BRT, Frequencies, 1);
    const Layout local = concattest::Brightness(FileCode::BRT, Frequencies, 0);
    struct Case {
        const char* what;
        std::vector<std::int32_t> target, source;
        bool sourceLeads;
    };
    // On equal first times the source leads. In the last case the first times 1000 and 2000
    // decide, although the target's 3000 is later than the whole source; the result runs 1000,
    // 3000, 2000, 2500.
    const Case cases[] = {
        {"source earlier", {2000, 2010}, {1000, 1010, 1020}, true},
        {"equal first times", {1000, 1010}, {1000, 1005}, true},
        {"target earlier, ranges overlapping", {1000, 3000}, {2000, 2500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The time references differ and are never compared: the leading file's stays.
        const std::string target = Put("T.BRT", DataFile(local, 1.0f, 5.0f, c.target));
        const std::string source = Put("S.BRT", DataFile(utc, 0.5f, 4.0f, c.source));
        ASSERT_TRUE(Join(source, target)) << reason;
        const Layout& lead = c.sourceLeads ? utc : local;
        const auto& first = c.sourceLeads ? c.source : c.target;
        const auto& second = c.sourceLeads ? c.target : c.source;
        // The leading file's records come as one block and the other file's block is put behind
        // it, with no sorting and no removal of equal times: the second case keeps 1000 twice.
        std::vector<std::int32_t> all = first;
        all.insert(all.end(), second.begin(), second.end());
        EXPECT_EQ(ReadFileBytes(target), DataFile(lead, 0.5f, 5.0f, all));
    }
}

TEST_F(Concatenation, BoundsAreMergedEntryByEntry) {
    // Writes the header by hand because the layout builder can set just one value for all lower
    // and one for all upper bounds. The record count is fixed at 1.
    auto brt = [](std::vector<float> lows, std::vector<float> highs) {
        Bytes b;
        b.i32(FileCode::BRT).i32(1).i32(1).i32(3);
        for (float f : Frequencies) b.f32(f);
        for (float v : lows) b.f32(v);
        for (float v : highs) b.f32(v);
        return b.data;
    };
    // Used here for the record bytes alone; the headers come from brt.
    const Layout l = concattest::Brightness(FileCode::BRT, Frequencies);
    const std::string target = Put("T.BRT", brt({1, 2, 3}, {5, 6, 7}) + Records(l, {1000}));
    const std::string source = Put("S.BRT", brt({0.5f, 2.5f, 3}, {4, 6.5f, 9}) + Records(l, {2000}));
    ASSERT_TRUE(Join(source, target)) << reason;
    // Neither file wins every entry: the lower bounds pair up as 1 and 0.5, 2 and 2.5, 3 and 3,
    // giving 0.5, 2, 3, and the upper ones as 5 and 4, 6 and 6.5, 7 and 9, giving 5, 6.5, 9.
    std::string expected = brt({0.5f, 2, 3}, {5, 6.5f, 9}) + Records(l, {1000, 2000});
    // The count sits in bytes 4 to 7, right behind the code. The header from brt says 1, but the
    // joined file holds two records.
    expected.replace(4, 4, Bytes().i32(2).data);
    EXPECT_EQ(ReadFileBytes(target), expected);
}

TEST_F(Concatenation, AFileWithoutRecordsTakesTheOtherFilesLead) {
    const Layout l = concattest::Profile("TPC", FileCode::TPC, Altitudes);
    // An empty list of times yields count 0 and a file that ends with its header, which must still
    // pass as complete.
    const std::string target = Put("T.TPC", DataFile(l, 1.0f, 5.0f, {}));
    const std::string source = Put("S.TPC", DataFile(l, 0.5f, 4.0f, {2000}));
    ASSERT_TRUE(Join(source, target)) << reason;
    // The bounds of the empty file take part in the merge: its upper 5 beats the source's 4 even
    // though no record stands behind it.
    EXPECT_EQ(ReadFileBytes(target), DataFile(l, 0.5f, 5.0f, {2000}));
}

// The humidity file with its relative-humidity block: after the N humidity records two more
// bounds and N relative-humidity records. The source's header leads whatever the times say.
TEST_F(Concatenation, HumidityWithRelativeHumidityJoinsBothBlocksInTimeOrder) {
    // Supplies the record size of 17 bytes to Records; its header builder is not used, since the
    // second block does not fit the one-block form of DataFile.
    const Layout l = concattest::Profile("HPC", FileCode::HPC_RH, Altitudes);
    auto file = [&](std::int32_t timeReference, float lo, float hi, float rhLo, float rhHi,
                    const std::vector<std::int32_t>& humidity, const std::vector<std::int32_t>& rh) {
        Bytes b;
        // One count serves both blocks, so humidity and rh must be given the same number of times.
        b.i32(FileCode::HPC_RH).i32(static_cast<std::int32_t>(humidity.size()));
        b.f32(lo).f32(hi).i32(timeReference).i32(2).i32(3);
        for (float a : Altitudes) b.f32(a);
        // The second bound pair has no fixed place: it follows the header of 40 bytes and N
        // records of 17, so at byte 74 for the target with N = 2 and at byte 57 for the source
        // with N = 1.
        return b.raw(Records(l, humidity)).f32(rhLo).f32(rhHi).raw(Records(l, rh)).data;
    };
    const std::string target = Put("T.HPC", file(0, 1, 5, 10, 90, {1000, 1010}, {1001, 1011}));
    const std::string source = Put("S.HPC", file(1, 0.5f, 4, 20, 95, {2000}, {2001}));
    ASSERT_TRUE(Join(source, target)) << reason;
    // Two rules show side by side: the time reference 1 comes from the source, while the target's
    // earlier records stand first in both blocks. The second bound pair is merged on its own, 10
    // and 20 to 10, 90 and 95 to 95.
    EXPECT_EQ(ReadFileBytes(target), file(1, 0.5f, 5, 10, 95, {1000, 1010, 2000}, {1001, 1011, 2001}));
}

TEST_F(Concatenation, StabilityRecordsHoldTheValuesOfTheEnabledIndicesOnly) {
    const Layout sta{"STA", FileCode::STA,
                     [](float lo, float hi) {
                         // The first, third and sixth flags are set, so a record is 5 + 4 * 3 = 17
                         // bytes. A join that assumed all six would expect 29 bytes and find the
                         // file too short.
                         return Bytes().f32(lo).f32(hi).i32(1).i32(0).i32(1).i32(0).i32(0).i32(1).i32(1);
                     },
                     5 + 4 * 3};
    const std::string target = Put("T.STA", DataFile(sta, 1, 5, {1000}));
    const std::string source = Put("S.STA", DataFile(sta, 0.5f, 4, {2000, 2010}));
    ASSERT_TRUE(Join(source, target)) << reason;
    EXPECT_EQ(ReadFileBytes(target), DataFile(sta, 0.5f, 5, {1000, 2000, 2010}));
}

// These files carry no code, count or bounds; the name's extension identifies them, and the source
// text goes behind the target text with no times compared.
TEST_F(Concatenation, RadiosondeTextFilesAreAppendedWhateverTheCaseOfTheirName) {
    const std::string target = Put("day.raob", "first block\r\n");
    const std::string source = Put("hour.RAOB", "second block\r\n");
    ASSERT_TRUE(Join(source, target)) << reason;
    EXPECT_EQ(ReadFileBytes(target), "first block\r\nsecond block\r\n");
    EXPECT_EQ(ReadFileBytes(source), "second block\r\n");
}

// ---- Header checks

TEST_F(Concatenation, DisagreeingHeadersAreRefusedWithTheirReason) {
    using concattest::Brightness;
    using concattest::Profile;
    using concattest::Scan;
    // Both files get the same bounds and a single record of the same time, which leaves the
    // headers, or the code, as the ground for refusal.
    auto file = [](const Layout& l) { return DataFile(l, 1, 5, {1000}); };
    struct Case {
        Layout target, source;
        const char* reason;
    };
    // This pair shares all header fields after code and count. The code differs, and with it the
    // record size, so the type check has to catch it.
    const Layout lwp9{"LWP_V1", FileCode::LWP_V1,
                      [](float lo, float hi) { return Bytes().f32(lo).f32(hi).i32(1).i32(4); }, 9};
    const Layout lwp13{"LWP", FileCode::LWP,
                       [](float lo, float hi) { return Bytes().f32(lo).f32(hi).i32(1).i32(4); }, 13};
    auto spectralLine = [](std::int32_t code, std::vector<float> f) {
        const int n = static_cast<int>(f.size());
        return Layout{"line", code,
                      [=](float lo, float hi) {
                          Bytes b;
                          b.f32(lo).f32(hi).i32(0).i32(n);
                          for (float v : f) b.f32(v);
                          return b;
                      },
                      9 + 4 * n};
    };
    auto tracking = [](std::vector<float> f) {
        const int n = static_cast<int>(f.size());
        return Layout{"TRK", FileCode::TRK,
                      [=](float, float) {
                          Bytes b;
                          b.i32(n);
                          for (float v : f) b.f32(v);
                          return b;
                      },
                      23 + 4 * n};
    };
    auto attenuation = [](std::int32_t code, float f) {
        return Layout{"ATN", code,
                      [=](float lo, float hi) {
                          // With one frequency the lists shrink to one entry each, so the
                          // frequency, the lower and the upper bound can be written in a row.
                          return Floats(Bytes().i32(1).i32(3).i32(1), {f, lo, hi});
                      },
                      13};
    };
    auto lv0 = [](int n) {
        return Layout{"LV0", FileCode::LV0_V1,
                      [=](float, float) {
                          // The frequencies are all 22.0, so lv0(1) and lv0(2) differ in the count
                          // n and the lengths that follow from it: 36 + 16 * n bytes per record.
                          Bytes b = Repeat(Bytes().i32(3).i32(0).i32(1).i32(n), n, 22.0f).i32(0).i32(0);
                          return Repeat(b, 2 * n, 1.0f);
                      },
                      36 + 16 * n};
    };
    // Count mismatches are reported apart from value mismatches. Altitudes get no tolerance of a
    // hundredth: 200 against 200.001 is refused. Configurations 3 and 7 both have five sensors and
    // 25-byte records, so the byte itself must be compared; comparing lengths would let them
    // through.
    const Case cases[] = {
        {Brightness(FileCode::BRT, {22.24f, 23.04f}), Brightness(FileCode::BRT, {22.24f, 23.04f, 31.4f}),
         "BRT/SPC: Number of frequencies does not match!"},
        {Brightness(FileCode::SPC, {22.24f, 23.04f}), Brightness(FileCode::SPC, {22.24f, 23.06f}),
         "BRT/SPC: Frequency lists do not match!"},
        {attenuation(FileCode::ATS, 23.8f), attenuation(FileCode::ATS, 23.9f),
         "ATN/ATS: Frequency lists do not match!"},
        {spectralLine(FileCode::WVL, {22.24f}), spectralLine(FileCode::WVL, {22.24f, 23.0f}),
         "WVL: Number of frequencies does not match!"},
        {spectralLine(FileCode::OLC, {51.26f}), spectralLine(FileCode::OLC, {51.3f}),
         "OLC: Frequency list does not match!"},
        {tracking({22.24f}), tracking({22.24f, 31.4f}), "TRK: Number of frequencies does not match!"},
        {Profile("TPC", FileCode::TPC, {100, 200}), Profile("TPC", FileCode::TPC, {100, 200, 300}),
         "TPC: Number of altitude layers does not match!"},
        {Profile("TPB", FileCode::TPB, {100, 200}), Profile("TPB", FileCode::TPB, {100, 201}),
         "TPB: Altitude layers do not match!"},
        {Profile("LPR", FileCode::LPR, {100, 200}), Profile("LPR", FileCode::LPR, {100, 200.001f}),
         "LPR: Altitude layers do not match!"},
        {Profile("HPC", FileCode::HPC, {100}), Profile("HPC", FileCode::HPC, {100, 200}),
         "HPC: Number of altitude layers does not match!"},
        {Scan({22.24f}, {90.0f}), Scan({22.24f}, {90.0f, 30.0f}), "BLB: Number of angles does not match!"},
        {Scan({22.24f}, {90.0f}), Scan({22.24f}, {89.9f}), "BLB: Lists of angles do not match!"},
        {Scan({22.24f}, {90.0f}), Scan({22.24f, 23.04f}, {90.0f}),
         "BLB: Number of frequencies does not match!"},
        {concattest::Meteo(3), concattest::Meteo(7), "MET configurations do not match."},
        {concattest::Housekeeping(0x01, 13), concattest::Housekeeping(0x03, 29),
         "HKD configurations do not match."},
        {lv0(1), lv0(2), "LV0: Header layouts do not match!"},
        {lwp9, lwp13, "Source and target file types do not match!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Case lists the target first, whereas ExpectRefused takes the source first.
        ExpectRefused(file(c.source), file(c.target), c.reason);
    }
}

// Frequencies are 32-bit floats: two written 0.01 apart already differ by a little more.
TEST_F(Concatenation, FrequenciesAgreeWithinOneHundredthAndScanAnglesWithoutTheirHundreds) {
    struct Case {
        Layout target, source;
        bool joined;
    };
    using concattest::Brightness;
    using concattest::Scan;
    // Frequencies 0.005 apart join, and those written 0.01 or 0.02 apart do not. Scan angles are
    // compared after whole hundreds are dropped with the sign kept: 190 becomes 90 and -190
    // becomes -90. The last pair shows that 90 and 89.9 still differ.
    const Case cases[] = {
        {Brightness(FileCode::BRT, {22.235f}), Brightness(FileCode::BRT, {22.240f}), true},
        {Brightness(FileCode::BRT, {22.240f}), Brightness(FileCode::BRT, {22.250f}), false},
        {Brightness(FileCode::BRT, {22.240f}), Brightness(FileCode::BRT, {22.260f}), false},
        {Scan({22.24f}, {190.0f}), Scan({22.24f}, {90.0f}), true},
        {Scan({22.24f}, {-190.0f}), Scan({22.24f}, {-90.0f}), true},
        {Scan({22.24f}, {90.0f}), Scan({22.24f}, {89.9f}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.name << " " << c.joined);
        const std::string target = Put("T.DAT", DataFile(c.target, 1, 5, {1000}));
        const std::string source = Put("S.DAT", DataFile(c.source, 1, 5, {2000}));
        // EXPECT lets the remaining cases run after a failure, and the streamed reason shows which
        // check refused the pair.
        EXPECT_EQ(Join(source, target), c.joined) << reason;
    }
}

TEST_F(Concatenation, AnUnknownFileCodeIsRefused) {
    const std::string unknown = Bytes().i32(12345).i32(1).i32(0).data + "records";
    // The extra byte makes the two files differ, so the byte comparison would notice a target
    // overwritten with the source.
    ExpectRefused(unknown, unknown + "x", "File type is not supported for concatenation!");
}

// ---- Failures: nothing is lost

TEST_F(Concatenation, AMissingFileIsNamedAndNothingIsCreated) {
    const Layout l = concattest::Meteo(3);
    const std::string present = Put("P.MET", DataFile(l, 1, 5, {1000}));
    EXPECT_FALSE(Join(present, dir + "none.MET"));
    EXPECT_EQ(reason, "Could not open target file.");
    EXPECT_FALSE(Join(dir + "none.MET", present));
    EXPECT_EQ(reason, "Could not open source file.");
    // Checked after both calls, so neither opening the missing file as target nor as source may
    // create it.
    EXPECT_FALSE(plat::fs::FileExists(dir + "none.MET"));
    EXPECT_EQ(ReadFileBytes(present), DataFile(l, 1, 5, {1000}));
}

TEST_F(Concatenation, ATruncatedFileIsRefusedBeforeAnythingIsWritten) {
    const Layout l = concattest::Brightness(FileCode::BRT, Frequencies);
    const std::string whole = DataFile(l, 1, 5, {1000, 1010});
    // Takes 3 bytes off the last 21-byte record; header and first record stay intact, so the
    // length has to be checked against the count.
    const std::string cut = whole.substr(0, whole.size() - 3);
    ExpectRefused(cut, whole, "Source file is damaged or incomplete.");
    ExpectRefused(whole, cut, "Target file is damaged or incomplete.");
    // A count that promises more records than the file holds.
    std::string overpromising = whole;
    // A million records of 21 bytes would need 21 million bytes where the file holds 42 bytes of
    // records.
    overpromising.replace(4, 4, Bytes().i32(1000000).data);
    ExpectRefused(overpromising, whole, "Source file is damaged or incomplete.");
    // A header count far beyond the file's length is not trusted for reading.
    std::string hugeList = whole;
    // Bytes 12 to 15 hold the number of frequencies, behind code, count and time reference. Four
    // bytes for each of 0x7FFFFFFF entries exceed the 32-bit range, so the size must be worked out
    // in a wider type before it is compared with the file length.
    hugeList.replace(12, 4, Bytes().i32(0x7FFFFFFF).data);
    ExpectRefused(hugeList, whole, "Source file is damaged or incomplete.");
}

TEST_F(Concatenation, AJoinedFileThatCannotBeWrittenLeavesTheTargetAsItWas) {
    const Layout l = concattest::Meteo(1);
    const std::string targetBytes = DataFile(l, 1, 5, {1000});
    const std::string target = Put("T.MET", targetBytes);
    const std::string source = Put("S.MET", DataFile(l, 0.5f, 4, {2000}));
    // The place of the joined file is taken by a directory.
    plat::fs::CreateDirectory(target + ".TMP");
    EXPECT_FALSE(Join(source, target));
    EXPECT_EQ(reason, "Could not write the concatenated file.");
    EXPECT_EQ(ReadFileBytes(target), targetBytes);
    // Cleans up the obstacle, which the failed join is not expected to have removed.
    plat::fs::RemoveDirectory(target + ".TMP");
}

TEST_F(Concatenation, AFullDiskDuringTheJoinLeavesTheTargetAsItWasAndNoPartialFile) {
    const Layout l = concattest::Brightness(FileCode::BRT, Frequencies);
    std::vector<std::int32_t> many;
    // 600 records of 21 bytes and the 52-byte header make a source of 12652 bytes. It has to be
    // written before the limit is lowered, since it exceeds the limit itself.
    for (int i = 0; i < 600; ++i) many.push_back(2000 + i);
    const std::string targetBytes = DataFile(l, 1, 5, {1000});
    const std::string target = Put("T.BRT", targetBytes);
    const std::string source = Put("S.BRT", DataFile(l, 1, 5, many));
    ::signal(SIGXFSZ, SIG_IGN);
    // A write past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with an error instead, which the join can report.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // back afterwards.
    rlimit small = saved;
    // The target has 73 bytes and the joined file would have 12673, so the failure comes after
    // writing has begun.
    small.rlim_cur = 5000;  // more than the target, less than the joined file
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept in a variable so that the old limit is back before an expectation can
    // fail and print.
    const bool joined = Join(source, target);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(joined);
    EXPECT_EQ(reason, "Could not write the concatenated file.");
    EXPECT_EQ(ReadFileBytes(target), targetBytes);
    EXPECT_FALSE(plat::fs::FileExists(target + ".TMP"));
}

TEST_F(Concatenation, AWriteProtectedTargetIsRefused) {
    const Layout l = concattest::Meteo(1);
    const std::string targetBytes = DataFile(l, 1, 5, {1000});
    const std::string target = Put("T.MET", targetBytes);
    const std::string source = Put("S.MET", DataFile(l, 1, 5, {2000}));
    {
        // The block ends the life of this object right after the join, so the target is read back
        // below without it.
        const testsupport::Refused_Path writeProtected(target, plat::fault::Refusal::ReadOnly);
        EXPECT_FALSE(Join(source, target));
    }
    // The same text as for a missing target: the reason does not tell the two cases apart.
    EXPECT_EQ(reason, "Could not open target file.");
    EXPECT_EQ(ReadFileBytes(target), targetBytes);
}

TEST_F(Concatenation, AFileIsNeverJoinedToItself) {
    const Layout l = concattest::Meteo(1);
    const std::string bytes = DataFile(l, 1, 5, {1000});
    const std::string file = Put("T.MET", bytes);
    // Without this refusal the file would be both parts of the join and its record of time 1000
    // would be stored twice.
    EXPECT_FALSE(Join(file, file));
    EXPECT_EQ(reason, "Source and target are the same file.");
    EXPECT_EQ(ReadFileBytes(file), bytes);
}

TEST_F(Concatenation, OnlyCompleteDataFilesOfKnownTypesAreJoinable) {
    const Layout l = concattest::Meteo(3);
    const std::string whole = DataFile(l, 1, 5, {1000, 1010});
    EXPECT_TRUE(Joinable_Data_File(FileStore, Put("A.MET", whole)));
    // One byte short of the last 25-byte record is enough to rule a file out.
    EXPECT_FALSE(Joinable_Data_File(FileStore, Put("B.MET", whole.substr(0, whole.size() - 1))));
    // With count 0 there are no records that could be missing, so the unknown code has to be what
    // rules the file out.
    EXPECT_FALSE(Joinable_Data_File(FileStore, Put("C.MET", Bytes().i32(4711).i32(0).data)));
    // For this extension the content may be any text; there is no header to check.
    EXPECT_TRUE(Joinable_Data_File(FileStore, Put("D.raob", "any text")));
    EXPECT_FALSE(Joinable_Data_File(FileStore, dir + "missing.MET"));
}

}  // namespace
