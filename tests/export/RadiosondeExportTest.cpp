// The radiosonde-style export: a period of two temperature samples on two levels, with humidity,
// surface sensors with wind and liquid water, becomes two soundings checked line by line; a
// humidity file with its relative-humidity block and sensors without wind give their columns; the
// hand-over of two periods in a row exports both (the second waits for the first); and profile
// files with no level, more levels than a profile holds, or fewer records than their count give
// the file log's entry and no file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>

#include "export/BufrFixtures.h"
#include "export/RadiosondeExport.h"
#include "files/FileTestSupport.h"
#include "files/TRAOBs.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "retrieval/Humidity.h"
#include "support/SettingsForTest.h"
#include "support/TempDir.h"

namespace {

using namespace bufr_test;

// Wind direction and speed above the ground: missing.
constexpr const char* Calm = "  -999, -999.0";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "the last line has no CR LF";
    return lines;
}

class RadiosondeExport : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::FreshDir("TEMP");
        plat::fs::ForceDirectories(Temp_Directory());
        dir = testsupport::FreshDir("raob");
        plat::fs::DeleteFile(filetest::LogPath());
        store.NetCDFTexts[0] = "Test Site";
        store.NetCDFTexts[1] = "Profiler";
        store.NetCDFTexts[3] = " 200";
        store.NetCDFTexts[4] = " 85°43'55'' West";
        store.NetCDFTexts[5] = " 43°22'42'' North";
    }

    // A period of two temperature samples 10 minutes apart, on the levels 0 and 60 m.
    void Write_Period(const std::string& base) {
        Write_Profile(store, TMP_TPC, {0, 60}, {{T0, 0, {280, 274}}, {T0 + 600, 0, {270, 267}}},
                      base + ".TPC");
        Write_Profile(store, TMP_HPC, {0, 60}, {{T0, 0, {6, 3}}, {T0 + 600, 0, {9, 6}}}, base + ".HPC");
        Write_Profile(store, TMP_LPR, {0, 60}, {{T0, 0, {0.2f, 0}}, {T0 + 600, 0, {0.4f, 0.1f}}},
                      base + ".LPR");
        // Pressure, temperature, humidity, wind speed (km/h) and direction.
        Write_MET(store, 3,
                  {{T0 - 10, 0, {1010, 280, 70, 36, 350}},
                   {T0 + 300, 0, {990, 280, 70, 18, 30}},
                   {T0 + 600, 0, {1000, 280, 70, 54, 10}}},
                  base + ".MET");
    }

    static std::string Row(const char* pressure, float kelvin, float absolute, const char* wind,
                           const char* liquid) {
        const float rh = Relative_Humidity_Of(absolute, kelvin);
        char row[128];
        std::snprintf(row, sizeof row, "%s,%6.1f,%6.1f,%s, -999.0,%7.3f,%s", pressure, kelvin, rh, wind,
                      absolute, liquid);
        return row;
    }

    static std::vector<std::string> Header(const char* time) {
        return {"RAOB/CSV, QWV Data File",
                "INFO:1, Instrument:Profiler",
                "INFO:2, Station:Test Site",
                "LAT,  43\xB0"
                "22'42'' North",
                "LON,  85\xB0"
                "43'55'' West",
                "ELEV,  200",
                "TEMPERATURE, K",
                "MOISTURE, RH",
                "WIND, m/s",
                "MISSING, -999.0",
                std::string("DTG, ") + time,
                "RAOB/DATA",
                "  PRES,  TEMP,    RH,  WIND,  SPEED,    GPM, VapDen, LiqWat"};
    }

    const Sample_Time T0 = At(2024, 3, 15, 12, 0, 0);
    Files store;
    std::string dir;
    // No GPS position reported until a test gives one.
    testsupport::Setting_For_Test<std::array<float, 2>> latitude_{Instrument().GPS_Latitude,
                                                                  std::array<float, 2>{}};
    testsupport::Setting_For_Test<std::array<float, 2>> longitude_{Instrument().GPS_Longitude,
                                                                   std::array<float, 2>{}};
};

TEST_F(RadiosondeExport, ATwoSamplePeriodGivesTwoSoundingsOnTheHeightGrid) {
    const std::string base = dir + "24031512";
    Write_Period(base);
    Write_Radiosonde_File(store, {RAOB_FROM_LEVEL2, 0, base + ".HPC", ""});

    // The first sounding reads the sensor records up to the first one at or after its time: the
    // wind is the mean of 350 and 30 degrees, the pressure that of the last record read.
    std::vector<std::string> expected = Header("2024-03-15 12:00:00");
    for (const std::string& row :
         {Row(" 990.0", 280, 6, "    10,    7.5", "  0.200"), Row(" 987.5", 278, 5, Calm, "  0.133"),
          Row(" 985.1", 276, 4, Calm, "  0.067"), Row(" 982.6", 274, 3, Calm, "  0.000")})
        expected.push_back(row);
    const std::vector<std::string> second = Header("2024-03-15 12:10:00");
    expected.insert(expected.end(), second.begin(), second.end());
    for (const std::string& row :
         {Row("1000.0", 270, 9, "    10,   15.0", "  0.400"), Row(" 997.5", 269, 8, Calm, "  0.300"),
          Row(" 995.0", 268, 7, Calm, "  0.200"), Row(" 992.5", 267, 6, Calm, "  0.100")})
        expected.push_back(row);

    EXPECT_EQ(Lines(testsupport::ReadFileBytes(base + ".RAOB")), expected);
    // A batch export leaves its inputs where they are.
    for (const char* extension : {".TPC", ".HPC", ".MET", ".LPR"})
        EXPECT_TRUE(plat::fs::FileExists(base + extension)) << extension;
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

// Where the instrument's GPS has reported a position, the soundings are placed there and not at
// the Local Settings' position.
TEST_F(RadiosondeExport, TheSoundingsCarryTheGPSPositionWhereOneIsKnown) {
    const std::string base = dir + "24031512";
    Write_Period(base);
    latitude_.Value()[0] = 50.5f;
    longitude_.Value()[0] = -7.25f;
    Write_Radiosonde_File(store, {RAOB_FROM_LEVEL2, 0, base + ".HPC", ""});
    const std::vector<std::string> lines = Lines(testsupport::ReadFileBytes(base + ".RAOB"));
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[3],
              "LAT,  50\xB0"
              "30'00\" N");
    EXPECT_EQ(lines[4],
              "LON,  07\xB0"
              "15'00\" W");
}

TEST_F(RadiosondeExport, RelativeHumidityBlockAndSensorsWithoutWind) {
    const std::string base = dir + "24031512";
    Write_Profile(store, TMP_TPC, {0, 20}, {{T0, 0, {280, 278}}}, base + ".CMP.TPC");
    Write_MET(store, 0, {{T0, 0, {1000, 280, 70, 36, 90}}}, base + ".MET");  // no wind fields
    // An HPC file with its relative-humidity block: absolute humidities, the block's extremes,
    // then the relative humidities, which the export reads.
    testsupport::Bytes hpc;
    hpc.i32(FileCode::HPC_RH).i32(1).f32(0).f32(10).i32(1).i32(1).i32(2).i32(0).i32(20);
    hpc.i32(T0).u8(0).f32(99).f32(99).f32(0).f32(100).i32(T0).u8(0).f32(50).f32(40);
    testsupport::WriteFileBytes(base + ".HPC", hpc.data);
    Write_Radiosonde_File(store, {RAOB_FROM_LEVEL2, 0, base + ".HPC", ""});

    const std::vector<std::string> lines = Lines(testsupport::ReadFileBytes(base + ".RAOB"));
    ASSERT_EQ(lines.size(), 13 + 2u);
    char row[128];
    for (const auto& [line, kelvin, rh] : {std::tuple{13, 280.0f, 50.0f}, std::tuple{14, 278.0f, 40.0f}}) {
        std::snprintf(row, sizeof row, "%6.1f,%6.1f,%6.1f,  -999, -999.0, -999.0,%7.3f,-999.000",
                      line == 13 ? 1000.0f : 1000.0f / std::pow(10.0f, 20.0f / 18400.0f), kelvin, rh,
                      Absolute_Humidity_Of(kelvin, rh) * 1000.0f);
        EXPECT_EQ(lines[static_cast<std::size_t>(line)], row);
    }
}

TEST_F(RadiosondeExport, ASecondHandOverWhileOneRunsIsExportedAfterIt) {
    const std::string temp = Temp_Directory();
    const std::string first = temp + "24031512", second = temp + "24031513";
    Write_Period(first);
    Write_Period(second);
    // Both arrive before the thread has taken the first.
    store.RHFileName = dir + "24031512.RAOB";
    store.start_RAOB_export(RAOB_FROM_COMPLETION, 0, first + ".HPC");
    store.RHFileName = dir + "24031513.RAOB";
    store.start_RAOB_export(RAOB_FROM_COMPLETION, 0, second + ".HPC");

    ASSERT_TRUE(plat::Application::Instance().ProcessUntil(
        [&] { return store.RAOBThread->Requests_Taken() == 2 && store.RAOBBusy.load() == 0; }, 10000));
    for (const std::string& base : {first, second}) {
        const std::string name = base.substr(temp.size());
        EXPECT_EQ(Lines(testsupport::ReadFileBytes(dir + name + ".RAOB")).size(), 2 * (13 + 4u)) << name;
        // The copies made for the export are gone, and so is the unfinished file.
        for (const char* extension : {".TPC", ".HPC", ".MET", ".LPR", ".RAOB", ".RAOB~"})
            EXPECT_FALSE(plat::fs::FileExists(base + extension)) << name << extension;
    }
}

TEST_F(RadiosondeExport, AProfileFileTheLevelArraysCannotHoldGivesNoFile) {
    struct Case {
        const char* what;
        std::int32_t levels, records, count;
        const char* logged;
    };
    const Case cases[] = {
        {"no level", 0, 1, 1, "it has 0 levels (1 to 100 are possible)"},
        {"101 levels", 101, 1, 1, "it has 101 levels (1 to 100 are possible)"},
        {"one record of two", 2, 1, 2, "it is shorter than its header and sample count say"},
    };
    const std::string base = dir + "24031512";
    Write_Period(base);
    for (const Case& c : cases) {
        plat::fs::DeleteFile(filetest::LogPath());
        testsupport::Bytes tpc;
        tpc.i32(FileCode::TPC).i32(c.count).f32(200).f32(300).i32(1).i32(1).i32(c.levels);
        for (std::int32_t k = 0; k < c.levels; ++k) tpc.i32(k * 100);
        for (std::int32_t r = 0; r < c.records; ++r) {
            tpc.i32(T0 + r).u8(0);
            for (std::int32_t k = 0; k < c.levels; ++k) tpc.f32(280);
        }
        testsupport::WriteFileBytes(base + ".TPC", tpc.data);
        Write_Radiosonde_File(store, {RAOB_FROM_LEVEL2, 0, base + ".HPC", ""});
        EXPECT_FALSE(plat::fs::FileExists(base + ".RAOB")) << c.what;
        EXPECT_FALSE(plat::fs::FileExists(base + ".RAOB~")) << c.what;
        const std::vector<std::string> log = filetest::LogEntries();
        ASSERT_EQ(log.size(), 1u) << c.what;
        EXPECT_TRUE(filetest::Contains(log[0], "File: " + base + ".TPC")) << log[0];
        EXPECT_TRUE(
            filetest::Contains(log[0], std::string("Radiosonde-style export: not written, ") + c.logged))
            << log[0];
    }
}

// Heights no atmosphere has (a damaged profile file) would step the height grid into a file of
// gigabytes or for ever: the profile is refused with the reason in the log.
TEST_F(RadiosondeExport, AProfileAltitudeOutsideTheAtmosphereGivesNoFile) {
    struct Case {
        const char* what;
        const char* part;
        std::int32_t first, last;
        const char* logged;
    };
    const Case cases[] = {
        {"top at 16,120,272 m", ".TPC", 0, 16120272, "its altitude 16120272 m lies outside"},
        {"top at the integer limit", ".TPC", 0, 2147483647, "its altitude 2147483647 m lies outside"},
        {"humidity from -2147483398 m", ".HPC", -2147483398, 60, "its altitude -2147483398 m lies outside"},
        {"below -500 m", ".TPC", -501, 60, "its altitude -501 m lies outside"},
    };
    const std::string base = dir + "24031512";
    for (const Case& c : cases) {
        Write_Period(base);
        plat::fs::DeleteFile(filetest::LogPath());
        const TMP_File_Type type = std::string(c.part) == ".TPC" ? TMP_TPC : TMP_HPC;
        Write_Profile(store, type, {c.first, c.last}, {{T0, 0, {280, 274}}, {T0 + 600, 0, {270, 267}}},
                      base + c.part);
        Write_Radiosonde_File(store, {RAOB_FROM_LEVEL2, 0, base + ".HPC", ""});
        EXPECT_FALSE(plat::fs::FileExists(base + ".RAOB")) << c.what;
        EXPECT_FALSE(plat::fs::FileExists(base + ".RAOB~")) << c.what;
        const std::vector<std::string> log = filetest::LogEntries();
        ASSERT_EQ(log.size(), 1u) << c.what;
        EXPECT_TRUE(filetest::Contains(log[0], "File: " + base + c.part)) << log[0];
        EXPECT_TRUE(filetest::Contains(log[0], std::string("Radiosonde-style export: not written, ") +
                                                   c.logged + " what an atmosphere has (-500 m to 100 km)"))
            << log[0];
    }
}

// The program's end is heard between two rows of a sounding, not only between soundings: a
// sounding up to 100 km (4,500 rows) does not hold it up, and no part of the file stays.
TEST_F(RadiosondeExport, AStopIsHeardBetweenRowsAndLeavesNoFile) {
    const std::string base = dir + "24031512";
    Write_Period(base);
    Write_Profile(store, TMP_TPC, {0, 100000}, {{T0, 0, {280, 200}}, {T0 + 600, 0, {270, 200}}},
                  base + ".TPC");
    int asked = 0;
    Write_Radiosonde_File(store, {RAOB_FROM_LEVEL2, 0, base + ".HPC", ""}, [&] { return ++asked == 10; });
    EXPECT_EQ(asked, 10);
    EXPECT_FALSE(plat::fs::FileExists(base + ".RAOB"));
    EXPECT_FALSE(plat::fs::FileExists(base + ".RAOB~"));
    const std::vector<std::string> log = filetest::LogEntries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(filetest::Contains(
        log[0], "Radiosonde-style export: not written, the program ended during the export"))
        << log[0];

    // Unstopped, the same set is written whole, up to its top.
    Write_Radiosonde_File(store, {RAOB_FROM_LEVEL2, 0, base + ".HPC", ""});
    const std::vector<std::string> lines = Lines(testsupport::ReadFileBytes(base + ".RAOB"));
    EXPECT_GT(lines.size(), 2 * 4500u);
}

// A value that is not a number is written as the missing value the header names.
TEST_F(RadiosondeExport, ValuesThatAreNotNumbersAreWrittenAsMissing) {
    const std::string base = dir + "24031512";
    Write_Profile(store, TMP_TPC, {0, 20}, {{T0, 0, {NAN, 278}}}, base + ".TPC");
    Write_Profile(store, TMP_HPC, {0, 20}, {{T0, 0, {INFINITY, -INFINITY}}}, base + ".HPC");
    Write_MET(store, 0, {{T0, 0, {1000, 280, 70, 36, 90}}}, base + ".MET");
    Write_Radiosonde_File(store, {RAOB_FROM_LEVEL2, 0, base + ".HPC", ""});
    const std::string text = testsupport::ReadFileBytes(base + ".RAOB");
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 13 + 2u);
    EXPECT_EQ(lines[13], "1000.0,-999.0,-999.0,  -999, -999.0, -999.0,-999.000,-999.000");
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
}

// Heights of a damaged file more than 2^31 m apart interpolate without overflow.
TEST(RadiosondeProfile, HeightsAtTheEndsOfTheIntegerRangeInterpolate) {
    const std::int32_t altitudes[] = {-2147483398, 2147483000};
    const float values[] = {0, 100};
    EXPECT_NEAR(TRAOBs::interpolate_Profile(0, 2, altitudes, values), 50.0f, 0.01f);
    EXPECT_FLOAT_EQ(TRAOBs::interpolate_Profile(2147483647, 2, altitudes, values), 100.0f);
}

TEST(RadiosondeProfile, InterpolatesBetweenLevelsAndHoldsBeyondBothEnds) {
    const std::int32_t altitudes[] = {100, 200, 400};
    const float values[] = {10, 20, 0};
    const std::pair<std::int32_t, float> cases[] = {{0, 10},   {100, 10}, {150, 15}, {200, 20},
                                                    {300, 10}, {400, 0},  {9000, 0}};
    for (const auto& [h, value] : cases)
        EXPECT_FLOAT_EQ(TRAOBs::interpolate_Profile(h, 3, altitudes, values), value) << h;
}

}  // namespace
