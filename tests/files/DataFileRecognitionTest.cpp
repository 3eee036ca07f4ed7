// The consistency check: every row of its type table against generated files of exact, short
// and long length, the name rules, and damaged headers that must be refused without reading out
// of bounds or touching the file.
#include <gtest/gtest.h>

#include <limits>

#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Builds small binary files in memory, lets FileStore judge them by name and content, and expects
// a plain yes or no. A Row holds header values and the two sizes they imply; Generate turns it
// into bytes, and Check writes those to a fresh directory, runs the check and compares the file
// afterwards. Some tests pick rows by position, so the order of the table matters. Floats extends
// a copy of its builder with 0, 1.5, 3 and so on, which leaves a shared start untouched.
Bytes Floats(Bytes b, int count) {
    for (int i = 0; i < count; ++i) b.f32(1.5f * static_cast<float>(i));
    return b;
}

// One generated file: the header fields after code and N, and the sizes the row must give.
struct Row {
    const char* name;
    std::int32_t code;
    Bytes fields;
    // h is the whole header including the 8 bytes of code and N, r is one record, and a valid file
    // has h + N * r bytes. For a.BRT with two records that is 52 + 2 * 21 = 94.
    std::int64_t h, r;
};

std::vector<Row> Rows() {
    const Bytes profile = Floats(Bytes().f32(0).f32(10).i32(1).i32(2).i32(3), 3);  // k = 3
    // The tests below use positions 0, 2, 6 and 14 and the last row, so a row inserted before one
    // of them shifts it. The sizes depend on the header values: the MET rows with 7 and 1 differ
    // by two set bits, which add 16 bytes to the header (53 against 37) and 8 to the record (25
    // against 17).
    return {
        {"a.BRT", FileCode::BRT, Floats(Bytes().i32(1).i32(3), 9), 16 + 36, 9 + 12},
        {"a.SPC", FileCode::SPC, Floats(Bytes().i32(1).i32(3), 9), 52, 21},
        {"a.BLB", FileCode::BLB, Floats(Floats(Floats(Bytes().i32(2), 4).i32(1), 2).i32(3), 3), 20 + 24 + 12,
         5 + 4 * 2 * 4},
        {"a.BLB", FileCode::BLB_V1, Floats(Floats(Floats(Bytes(), 28).i32(1).i32(2), 2).i32(3), 3),
         132 + 8 + 12, 37},
        {"a.WVL", FileCode::WVL, Floats(Bytes().f32(0).f32(1).i32(0).i32(4), 4), 24 + 16, 9 + 16},
        {"a.OLC", FileCode::OLC, Floats(Bytes().f32(0).f32(1).i32(0).i32(4), 4), 40, 25},
        {"a.MET", FileCode::MET_V1, Floats(Bytes(), 7), 36, 17},
        {"a.MET", FileCode::MET, Floats(Bytes().u8(7), 11), 53, 25},
        {"a.MET", FileCode::MET, Floats(Bytes().u8(1), 7), 37, 17},
        {"a.IRT", FileCode::IRT, Floats(Bytes().f32(0).f32(1).i32(1).i32(2), 2), 24 + 8, 9 + 8},
        {"a.IRT", FileCode::IRT_V1, Floats(Bytes(), 3), 20, 9},
        {"a.CBH", FileCode::CBH, Floats(Bytes(), 3), 20, 9},
        {"a.HKD", FileCode::HKD, Bytes().i32(1).i32(63), 16, 5 + 8 + 16 + 8 + 4 + 4 + 4},
        {"a.SL.HKD", FileCode::HKD, Bytes().i32(1).i32(5), 16, 5 + 8 + 8},
        {"a.LV0", FileCode::LV0_V1, Floats(Bytes().i32(3).i32(0).i32(1).i32(2), 6), 32 + 24, 36 + 32},
        {"a.LV0", FileCode::LV0_V1, Floats(Bytes().i32(3).i32(3).i32(1).i32(2), 6), 56, 68 + 8},
        {"a.LV0", FileCode::LV0, Floats(Floats(Bytes().i32(3).i32(0).i32(1).i32(2), 2).i32(1), 5),
         36 + 24 + 4, 32 + 32 + 4},
        {"a.TRK", FileCode::TRK, Floats(Bytes().i32(3), 3), 12 + 12, 23 + 12},
        {"a.LWP", FileCode::LWP, Floats(Bytes(), 4), 24, 13},
        {"a.LWP", FileCode::LWP_V1, Floats(Bytes(), 4), 24, 9},
        {"a.IWV", FileCode::IWV, Floats(Bytes(), 4), 24, 13},
        {"a.IWV", FileCode::IWV_V1, Floats(Bytes(), 4), 24, 9},
        {"a.ATN", FileCode::ATN, Floats(Bytes().i32(1).i32(0).i32(2), 6), 20 + 24, 9 + 8},
        {"a.ATS", FileCode::ATS, Floats(Bytes().i32(1).i32(0).i32(2), 6), 44, 17},
        {"a.STA", FileCode::STA, Bytes().f32(0).f32(1).i32(1).i32(0).i32(1).i32(1).i32(0).i32(1).i32(1), 44,
         5 + 16},
        {"a.TPC", FileCode::TPC, profile, 28 + 12, 5 + 12},
        {"a.CMP.TPC", FileCode::TPC, profile, 40, 17},
        {"a.TPB", FileCode::TPB, profile, 40, 17},
        {"a.LPR", FileCode::LPR, profile, 40, 17},
        {"a.HPC", FileCode::HPC, profile, 40, 17},
    };
}

// code, N, the fields padded to h, then N records (and extra bytes, which may be negative).
std::string Generate(const Row& row, std::int32_t n, std::int64_t extra = 0) {
    std::string bytes = Bytes().i32(row.code).i32(n).data + row.fields.data;
    // The resize below would silently cut a header longer than h. A shorter one is allowed and
    // gets filler: the LV0_V1 rows supply 48 bytes with code and N and are filled up to 56.
    EXPECT_LE(static_cast<std::int64_t>(bytes.size()), row.h) << row.name;
    bytes.resize(static_cast<std::size_t>(row.h + n * row.r + extra), '\x11');
    return bytes;
}

class Consistency : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = testsupport::FreshDir("check");
        plat::fs::DeleteFile(filetest::LogPath());
    }
    bool Check(const std::string& name, const std::string& bytes) {
        WriteFileBytes(dir + name, bytes);
        const bool result = FileStore.check_file_for_consistency(dir + name);
        EXPECT_EQ(ReadFileBytes(dir + name), bytes) << "the check changed " << name;
        return result;
    }
    std::string dir;
};

TEST_F(Consistency, EveryRowAcceptsExactlyHeaderPlusNRecords) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.code));
        EXPECT_TRUE(Check(row.name, Generate(row, 2)));
        EXPECT_TRUE(Check(row.name, Generate(row, 1)));
        EXPECT_FALSE(Check(row.name, Generate(row, 2, -1)));
        EXPECT_FALSE(Check(row.name, Generate(row, 2, 1)));
        EXPECT_FALSE(Check(row.name, Generate(row, 0)));  // length H, but no record
    }
    // A refusal is an answer and not an access error, so it leaves no log entry.
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

TEST_F(Consistency, TheNameDecidesTheRow) {
    // The content stays valid and only the name changes. A lower-case extension still matches, but
    // BRT content under a TPC name is refused, because the code must belong to the row the name
    // selects.
    const Row brt = Rows()[0];
    EXPECT_TRUE(Check("lower.brt", Generate(brt, 2)));
    EXPECT_FALSE(Check("valid.ASC", Generate(brt, 2)));
    EXPECT_FALSE(Check("valid.RAOB", Generate(brt, 2)));
    EXPECT_FALSE(Check("ALN.TMP", Generate(brt, 2)));
    EXPECT_FALSE(Check("brt-as.TPC", Generate(brt, 2)));
    // Called directly, because Check would create the file first.
    EXPECT_FALSE(FileStore.check_file_for_consistency(dir + "missing.BRT"));
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

TEST_F(Consistency, AHumidityFileIsAcceptedWithAndWithoutItsRelativeHumidityBlock) {
    Row hpc = Rows().back();
    ASSERT_EQ(std::string(hpc.name), "a.HPC");
    // With N = 5 the first part has 40 + 5 * 17 = 125 bytes. The second block adds 8 bytes and
    // five more records of 17, which makes 218. One byte less fits neither length.
    EXPECT_TRUE(Check("a.HPC", Generate(hpc, 5, 5 * hpc.r + 8)));
    EXPECT_FALSE(Check("a.HPC", Generate(hpc, 5, 5 * hpc.r + 7)));
    EXPECT_FALSE(Check("a.HPC", Generate(hpc, 5, 5 * hpc.r)));
    // Only the humidity file has a second block.
    EXPECT_FALSE(Check("a.TPC", Generate(hpc, 5, 5 * hpc.r + 8)));
}

TEST_F(Consistency, DamagedHeadersAreRefused) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    // Counts from the header enter the expected length, where 32-bit arithmetic would wrap: 4 *
    // 2147483647 becomes -4. The CBH file with N = -1 has 29 bytes, exactly what N = 1 needs, so
    // the sign itself must be checked. The unknown versions take a valid one-record file and
    // replace only its first four bytes, so nothing but the code can cause the refusal.
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
    } cases[] = {
        {"huge channel count", "a.BRT",
         Bytes().i32(FileCode::BRT).i32(1).i32(1).i32(Max).data + std::string(60, 0)},
        {"negative channel count", "a.BRT",
         Bytes().i32(FileCode::BRT).i32(1).i32(1).i32(-3).data + std::string(20, 0)},
        {"huge scan counts", "a.BLB",
         Floats(Bytes().i32(FileCode::BLB).i32(Max).i32(Max), 2).i32(1).data + std::string(100, 0)},
        {"huge count of samples", "a.CBH", Bytes().i32(FileCode::CBH).i32(Max).data + std::string(40, 0)},
        {"negative count of samples", "a.CBH",
         Bytes().i32(FileCode::CBH).i32(-1).data + std::string(12 + 9, 0)},
        {"header cut short", "a.STA", Bytes().i32(FileCode::STA).i32(1).f32(0).data},
        {"shorter than the frame", "a.LPR", std::string(6, 1)},
        {"empty", "a.TRK", ""},
        {"unknown scan version", "a.BLB", Generate(Rows()[2], 1).replace(0, 4, Bytes().i32(567845849).data)},
        {"unknown level-0 version", "a.LV0", Generate(Rows()[14], 1).replace(0, 4, Bytes().i32(111113).data)},
        {"unknown sensor version", "a.MET",
         Generate(Rows()[6], 1).replace(0, 4, Bytes().i32(599658945).data)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Check(c.name, c.bytes));
    }
}

}  // namespace
