// The split of brightness-temperature files into water-vapour-line (WVL) and oxygen-line (OLC)
// files: the channels each takes (open frequency windows, input order), the file's extremes from
// its own channels only, the exact bytes of both files, files without a channel of a band, and
// inputs that give no output.
#include <gtest/gtest.h>

#include <filesystem>

#include "export/NetCDFFixtures.h"
#include "files/FileTestSupport.h"
#include "support/TempDir.h"

namespace {

using namespace netcdf_test;
using testsupport::Bytes;
using testsupport::ReadFileBytes;

float Tb(int k, int j) {
    return Brightness_Of(k, j);
}

// The file the split must write for the input channels `taken` of a Brightness_File of n
// samples over frequencies.
std::string Expected_Line_File(std::int32_t code, const std::vector<float>& frequencies,
                               const std::vector<int>& taken, int n, float minimum, float maximum) {
    Bytes b;
    b.i32(code).i32(n).f32(minimum).f32(maximum).i32(1).i32(static_cast<std::int32_t>(taken.size()));
    for (int j : taken) b.f32(frequencies[j]);
    for (int k = 0; k < n; ++k) {
        b.i32(datafile_test::TimeOf(k)).u8(datafile_test::FlagOf(k));
        for (int j : taken) b.f32(Tb(k, j));
        b.f32(datafile_test::PointingOf(k));
    }
    return b.data;
}

class Split : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(Temp_Directory());
        dir = testsupport::FreshDir("split");
        plat::fs::DeleteFile(filetest::LogPath());
    }
    Files store;
    std::string dir;
};

TEST_F(Split, EachBandTakesItsChannelsInInputOrderAndItsOwnExtremes) {
    // Seven water-vapour channels, seven oxygen channels, one window channel in neither band,
    // and the bands' upper windows; the oxygen channels hold the lowest minima (the first
    // channels get the lowest values), which the water-vapour file must not take.
    const std::vector<float> f = {51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f,  22.24f, 23.04f,
                                  23.84f, 25.44f, 26.24f, 27.84f, 31.40f, 90.0f,  183.31f, 118.75f};
    const std::string input = Brightness_File(store, f, 40, dir + "x.brt");
    store.TransformBRT(input);

    const std::vector<int> water = {7, 8, 9, 10, 11, 12, 13, 15}, oxygen = {0, 1, 2, 3, 4, 5, 6, 16};
    const int last = 39;
    EXPECT_EQ(ReadFileBytes(dir + "X.WVL"),
              Expected_Line_File(FileCode::WVL, f, water, 40, Tb(0, 7), Tb(last, 15)));
    EXPECT_EQ(ReadFileBytes(dir + "X.OLC"),
              Expected_Line_File(FileCode::OLC, f, oxygen, 40, Tb(0, 0), Tb(last, 16)));
    // The outputs are data files the file layer reads.
    BRT_File_Info info;
    ASSERT_TRUE(store.open_WVL_file(dir + "X.WVL", &info));
    EXPECT_EQ(info.ChannelCount, 8);
    ASSERT_TRUE(store.open_O2L_file(dir + "X.OLC", &info));
    EXPECT_EQ(info.ChannelCount, 8);
    EXPECT_FALSE(std::filesystem::exists(dir + "X.WVL~"));
    EXPECT_FALSE(std::filesystem::exists(filetest::LogPath())) << filetest::ReadLog();
}

TEST_F(Split, WindowEdgesBelongToNeitherBand) {
    const std::vector<float> f = {21.0f, 33.0f, 183.0f, 198.0f, 49.0f, 60.0f, 118.0f, 130.0f, 21.01f, 59.99f};
    store.TransformBRT(Brightness_File(store, f, 2, dir + "E.BRT"));
    EXPECT_EQ(ReadFileBytes(dir + "E.WVL"), Expected_Line_File(FileCode::WVL, f, {8}, 2, Tb(0, 8), Tb(1, 8)));
    EXPECT_EQ(ReadFileBytes(dir + "E.OLC"), Expected_Line_File(FileCode::OLC, f, {9}, 2, Tb(0, 9), Tb(1, 9)));
}

TEST_F(Split, ABandWithoutChannelsGivesRecordsOfTimeFlagAndAngle) {
    const std::vector<float> f = {51.26f, 52.28f};
    store.TransformBRT(Brightness_File(store, f, 3, dir + "O.SPC", DataFileType::SPC));
    const std::string wvl = ReadFileBytes(dir + "O.WVL");
    EXPECT_EQ(wvl, Expected_Line_File(FileCode::WVL, f, {}, 3, 10000.0f, 0.0f));
    EXPECT_EQ(wvl.size(), 24u + 3 * 9u);
    EXPECT_EQ(ReadFileBytes(dir + "O.OLC"),
              Expected_Line_File(FileCode::OLC, f, {0, 1}, 3, Tb(0, 0), Tb(2, 1)));
}

TEST_F(Split, SplittingAgainReplacesBothFiles) {
    const std::vector<float> f = {22.24f, 51.26f};
    const std::string input = Brightness_File(store, f, 30, dir + "R.BRT");
    store.TransformBRT(input);
    Brightness_File(store, f, 2, input);
    store.TransformBRT(input);
    EXPECT_EQ(ReadFileBytes(dir + "R.WVL"), Expected_Line_File(FileCode::WVL, f, {0}, 2, Tb(0, 0), Tb(1, 0)));
    EXPECT_EQ(ReadFileBytes(dir + "R.OLC"), Expected_Line_File(FileCode::OLC, f, {1}, 2, Tb(0, 1), Tb(1, 1)));
}

TEST_F(Split, AFileThatIsNoCompleteBrightnessFileGivesNoOutputAndSaysWhy) {
    const std::string good = ReadFileBytes(Brightness_File(store, {22.24f, 51.26f}, 4, dir + "G.BRT"));
    // Another type of data file has no lines to split: passed over, nothing to log.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"CUT.BRT", good.substr(0, good.size() - 1),
         "its length of 107 bytes is not that of its header and 4 samples"},
        {"HEAD.BRT", good.substr(0, 20), "its length of 20 bytes is not that of its header and 4 samples"},
        {"MANY.BRT", Bytes().i32(FileCode::BRT).i32(0).i32(1).i32(5000).data + std::string(5000 * 12, '\0'),
         "a count of its header exceeds what the export takes"},
        {"TEXT.BRT", "data file", "its file code is not one of the layout's"},
        {"IWV.BRT", Bytes().i32(FileCode::IWV).i32(0).f32(0).f32(0).i32(1).i32(0).data, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = dir + c.name;
        testsupport::WriteFileBytes(input, c.bytes);
        std::filesystem::remove(filetest::LogPath());
        EXPECT_EQ(store.TransformBRT(input),
                  c.reason ? Export_Outcome::Refused : Export_Outcome::Passed_Over);
        const std::string base = input.substr(0, input.size() - 3);
        for (const char* ext : {"WVL", "OLC", "WVL~", "OLC~"})
            EXPECT_FALSE(std::filesystem::exists(base + ext));
        if (c.reason) {
            EXPECT_TRUE(filetest::Contains(filetest::ReadLog(), "not split, " + std::string(c.reason)));
        } else {
            EXPECT_FALSE(std::filesystem::exists(filetest::LogPath())) << filetest::ReadLog();
        }
    }
    EXPECT_EQ(store.TransformBRT(dir + "MISSING.BRT"), Export_Outcome::Refused);
    EXPECT_FALSE(std::filesystem::exists(dir + "MISSING.WVL"));
}

}  // namespace
