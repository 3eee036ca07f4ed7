// The stability-index file of a measurement period, from humidity, temperature and surface
// sensor files written by the program's own writers: the companions found from any of the
// period's profile names, the temperature profile and the pressure matched to each humidity
// sample, dew points from absolute or relative humidity, and the indices and header range
// against values computed here with the same matched inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "files/Files.h"
#include "products/profiles/TPCWindow.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/ProfileFormFixture.h"
#include "viewers/products/StabilityFile.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles/TTPCSingle1.h"

namespace {

using testsupport::ReadAt;
using testsupport::ReadFileBytes;

const std::vector<std::int32_t> Heights = {0, 500, 1000, 1500, 2000, 3000, 5000, 7000, 10000};
constexpr std::size_t K = 9;

std::vector<float> Temperatures(float surface) {
    std::vector<float> t;
    for (std::int32_t h : Heights) t.push_back(surface - 0.0065f * static_cast<float>(h));
    return t;
}
std::vector<float> Humidity(float surface) {
    std::vector<float> v;
    for (std::int32_t h : Heights) v.push_back(surface * std::exp(-static_cast<float>(h) / 2000.0f));
    return v;
}

struct Profile {
    Sample_Time time;
    std::vector<float> values;
};

TEST(StabilityFileName, BaseOfEveryProfileName) {
    EXPECT_EQ(Stability_Base_Name("/d/P1.HPC"), "/d/P1");
    EXPECT_EQ(Stability_Base_Name("/d/P1.TPC"), "/d/P1");
    EXPECT_EQ(Stability_Base_Name("/d/P1.CMP.TPC"), "/d/P1");
    EXPECT_EQ(Stability_Base_Name(".CMP.TPC"), ".CMP");  // not longer than the suffix: four off
    EXPECT_EQ(Stability_Base_Name("ab"), "");
}

class StabilityFile : public profile_test::Files_Fixture {
  protected:
    void Write_Profiles(int type, const std::string& name, const std::vector<Profile>& p) {
        profile_test::Profile_Table t{.Altitudes = Heights};
        for (std::size_t i = 0; i < p.size(); ++i) {
            t.Times.push_back(p[i].time);
            t.Flags.push_back(static_cast<std::uint8_t>(i % 2));
            t.Values.push_back(p[i].values);
        }
        ASSERT_TRUE(profile_test::Store_Profiles(store, type, t, dir + name));
    }

    // The record the file must hold for a humidity sample with its matched inputs.
    static std::array<float, 6> Expected(std::int32_t kind, const std::vector<float>& humidity,
                                         const std::vector<float>& T, float pressure) {
        std::vector<float> dew;
        for (std::size_t j = 0; j < K; ++j)
            dew.push_back(
                TTPBSingle1::calc_DewPoint(kind, Heights[j], humidity[j], K, Heights.data(), T.data()));
        Stability_Indices r;
        EXPECT_TRUE(TPCWin.Calculate_Stability_Indices(&r, pressure, K, Heights.data(), T.data(), K,
                                                       Heights.data(), dew.data(), 0));
        return {r.LI, r.KOI, r.TTI, r.KI, r.SI, r.CAPE};
    }

    void Expect_File(const std::string& sta, const std::vector<Profile>& hum,
                     const std::vector<std::array<float, 6>>& expected) {
        const std::string f = ReadFileBytes(sta);
        ASSERT_EQ(f.size(), 44 + 29 * hum.size());
        EXPECT_EQ(ReadAt<std::int32_t>(f, 0), 454532);
        EXPECT_EQ(ReadAt<std::int32_t>(f, 4), static_cast<std::int32_t>(hum.size()));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ReadAt<std::int32_t>(f, 16 + 4 * static_cast<std::size_t>(i)), 1);
        EXPECT_EQ(ReadAt<std::int32_t>(f, 40), 1);
        float lo = 100000.0f, hi = -100000.0f;
        for (std::size_t i = 0; i < hum.size(); ++i) {
            const std::size_t at = 44 + 29 * i;
            EXPECT_EQ(ReadAt<std::int32_t>(f, at), hum[i].time);
            EXPECT_EQ(ReadAt<std::uint8_t>(f, at + 4), i % 2);
            for (std::size_t x = 0; x < 6; ++x) {
                EXPECT_FLOAT_EQ(ReadAt<float>(f, at + 5 + 4 * x), expected[i][x]) << i << " " << x;
                if (x < 5) lo = std::min(lo, expected[i][x]), hi = std::max(hi, expected[i][x]);
            }
        }
        EXPECT_FLOAT_EQ(ReadAt<float>(f, 8), lo);
        EXPECT_FLOAT_EQ(ReadAt<float>(f, 12), hi);
    }

    const std::vector<Profile> hum = {
        {100, Humidity(12)}, {200, Humidity(14)}, {300, Humidity(9)}, {400, Humidity(16)}};
    // The temperature file ends before the humidity file: the later samples take its last profile.
    const std::vector<Profile> temp = {{150, Temperatures(296)}, {250, Temperatures(301)}};
};

TEST_F(StabilityFile, EachHumiditySampleTakesTheProfileAndPressureAtOrAfterIt) {
    Write_Profiles(TMP_HPC, "P1.HPC", hum);
    Write_Profiles(TMP_TPC, "P1.TPC", temp);
    Write_MET("P1.MET", {{100, 990.0f}, {300, 1012.0f}});
    const std::vector<std::array<float, 6>> expected = {Expected(0, hum[0].values, temp[0].values, 990.0f),
                                                        Expected(0, hum[1].values, temp[1].values, 1012.0f),
                                                        Expected(0, hum[2].values, temp[1].values, 1012.0f),
                                                        Expected(0, hum[3].values, temp[1].values, 1012.0f)};
    ASSERT_NE(TPCSingle1, nullptr);
    for (const char* name : {"P1.HPC", "P1.TPC", "P1.CMP.TPC"}) {
        SCOPED_TRACE(name);
        plat::fs::DeleteFile(dir + "P1.STA", nullptr);
        TPCSingle1->create_STA(dir + name);
        Expect_File(dir + "P1.STA", hum, expected);
    }
    EXPECT_FLOAT_EQ(TPCWin.CurCAPE, expected[3][5]);  // the live handler keeps the last indices
    EXPECT_FALSE(plat::fs::FileExists(dir + "P1.STA.tmp"));
}

TEST_F(StabilityFile, CompositeProfilesComeFirstAndWithoutSensorsThePressureIs1000) {
    Write_Profiles(TMP_HPC, "P2.HPC", hum);
    Write_Profiles(TMP_TPC, "P2.TPC", {{100, Temperatures(280)}});
    Write_Profiles(TMP_CMP_TPC, "P2.CMP.TPC", temp);
    ASSERT_TRUE(Create_Stability_File(dir + "P2.HPC"));
    Expect_File(dir + "P2.STA", hum,
                {Expected(0, hum[0].values, temp[0].values, 1000.0f),
                 Expected(0, hum[1].values, temp[1].values, 1000.0f),
                 Expected(0, hum[2].values, temp[1].values, 1000.0f),
                 Expected(0, hum[3].values, temp[1].values, 1000.0f)});
}

// A humidity file with its relative-humidity block: the dew points come from relative humidity.
TEST_F(StabilityFile, RelativeHumidityBlockGivesTheDewPoints) {
    Write_Profiles(TMP_HPC, "P3.HPC", hum);
    Write_Profiles(TMP_TPC, "P3.TPC", temp);
    std::string f = ReadFileBytes(dir + "P3.HPC");
    testsupport::Bytes b;
    b.raw(f).f32(0.0f).f32(100.0f);
    const std::size_t header = 28 + 4 * K;
    std::vector<std::vector<float>> rh;
    for (std::size_t i = 0; i < hum.size(); ++i) {
        rh.push_back(std::vector<float>(K, 40.0f + 10.0f * static_cast<float>(i)));
        b.raw(f.substr(header + (5 + 4 * K) * i, 5));
        for (float v : rh.back()) b.f32(v);
    }
    b.data.replace(0, 4, std::string("\xb9\x85\xfe\x06", 4));  // 117343673
    testsupport::WriteFileBytes(dir + "P3.HPC", b.data);
    ASSERT_TRUE(Create_Stability_File(dir + "P3.TPC"));
    Expect_File(dir + "P3.STA", hum,
                {Expected(1, rh[0], temp[0].values, 1000.0f), Expected(1, rh[1], temp[1].values, 1000.0f),
                 Expected(1, rh[2], temp[1].values, 1000.0f), Expected(1, rh[3], temp[1].values, 1000.0f)});
}

TEST_F(StabilityFile, WithoutUsableProfilesNothingIsWritten) {
    Write_Profiles(TMP_HPC, "P4.HPC", hum);
    EXPECT_FALSE(Create_Stability_File(dir + "P4.HPC"));  // no temperature file
    // A composite file that opens but is not usable is not replaced by the plain one.
    Write_Profiles(TMP_TPC, "P4.TPC", temp);
    testsupport::WriteFileBytes(dir + "P4.CMP.TPC", std::string(8, '\0'));
    EXPECT_FALSE(Create_Stability_File(dir + "P4.HPC"));
    // A humidity file shorter than its header says.
    plat::fs::DeleteFile(dir + "P4.CMP.TPC", nullptr);
    const std::string h = ReadFileBytes(dir + "P4.HPC");
    testsupport::WriteFileBytes(dir + "P4.HPC", h.substr(0, h.size() - 1));
    EXPECT_FALSE(Create_Stability_File(dir + "P4.TPC"));
    EXPECT_FALSE(plat::fs::FileExists(dir + "P4.STA"));
    EXPECT_FALSE(plat::fs::FileExists(dir + "P4.STA.tmp"));
}

}  // namespace
