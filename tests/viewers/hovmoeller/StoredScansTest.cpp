// The stored-file Hovmoeller windows' way in: angle codes decoded, a stored file's records read as
// far as the file holds them, and the samples cut into azimuth scans (rising order, one elevation
// per scan, the scan being filled at a stop closed, rows and the store bounded).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "viewers/hovmoeller/StoredScans.h"

namespace {

constexpr std::int32_t T0 = 820000000;

TEST(StoredScansTest, AngleCodesDecodeToTheNearestTenthOnBothSidesOfTheHorizon) {
    struct Case {
        float code, azimuth, elevation;
    } cases[] = {{123430.0f, 123.4f, 30.0f},
                 {-123430.0f, 123.4f, -30.0f},
                 {-180005.0f, 180.0f, -5.0f},
                 {90.0f, 0.0f, 90.0f},
                 {359900.5f, 359.9f, 0.5f}};
    for (const Case& c : cases) {
        float az = 0, el = 0;
        hovm::Decode_Angle(c.code, az, el);
        EXPECT_FLOAT_EQ(az, c.azimuth) << c.code;
        EXPECT_FLOAT_EQ(el, c.elevation) << c.code;
    }
}

std::vector<hovm::Stored_Record> Sweep(std::vector<float> azimuths, float elevation = 30) {
    std::vector<hovm::Stored_Record> r;
    for (std::size_t i = 0; i < azimuths.size(); ++i)
        r.push_back({T0 + static_cast<std::int32_t>(i), azimuths[i] / 10.0f, azimuths[i], elevation});
    return r;
}

TEST(StoredScansTest, ABackAndForthSweepGivesARisingAndAFallingScanStoredInRisingOrder) {
    std::vector<float> az;
    for (int a = 0; a <= 360; ++a) az.push_back(static_cast<float>(a));
    for (int a = 359; a >= 0; --a) az.push_back(static_cast<float>(a));
    const hovm::Stored_Scans s = hovm::Cut_Azimuth_Scans(Sweep(az));
    EXPECT_EQ(s.Stop, hovm::Cut_Stop::None);
    ASSERT_EQ(s.View.Scans.size(), 2u);
    EXPECT_EQ(s.View.Scans[0].AzMax, 360.0f);
    EXPECT_EQ(s.View.Scans[0].Positions, 361);
    EXPECT_EQ(s.View.Scans[0].Time, T0 + 180);
    EXPECT_EQ(s.View.Scans[1].AzMin, 0.0f);
    EXPECT_EQ(s.View.Scans[1].AzMax, 359.0f);
    // Value j of the falling scan lies at azimuth j.
    EXPECT_FLOAT_EQ(s.View.Values[s.View.Offsets[1] + 100], 10.0f);
}

TEST(StoredScansTest, EachScanKeepsItsOwnElevationAndJumpsBackStartNewScans) {
    std::vector<hovm::Stored_Record> r = Sweep({0, 10, 20, 30});
    for (const hovm::Stored_Record& x : Sweep({0, 10, 20, 30}, 50)) r.push_back(x);
    const hovm::Stored_Scans s = hovm::Cut_Azimuth_Scans(r);
    ASSERT_EQ(s.View.Scans.size(), 2u);
    EXPECT_EQ(s.View.Scans[0].Elevation, 30.0f);
    EXPECT_EQ(s.View.Scans[1].Elevation, 50.0f);
}

TEST(StoredScansTest, ScansThatBreakTheRulesOrOutgrowTheStoreStopTheReading) {
    // A fixed azimuth: stopped at the second record, nothing to show.
    hovm::Stored_Scans s = hovm::Cut_Azimuth_Scans(Sweep({40, 40, 40}));
    EXPECT_EQ(s.Stop, hovm::Cut_Stop::Inconsistent);
    EXPECT_TRUE(s.View.Scans.empty());
    // A step 0.2° off its first: the scan read so far is closed with its time and last azimuth.
    s = hovm::Cut_Azimuth_Scans(Sweep({0, 10, 20, 30.2f, 40}));
    EXPECT_EQ(s.Stop, hovm::Cut_Stop::Inconsistent);
    ASSERT_EQ(s.View.Scans.size(), 1u);
    EXPECT_EQ(s.View.Scans[0].AzMax, 20.0f);
    EXPECT_EQ(s.View.Scans[0].Time, T0 + 1);
    EXPECT_TRUE(hovm::Cut_Azimuth_Scans(Sweep({0, 10, 20, 30.1f})).Stop == hovm::Cut_Stop::None);
    // A 0.5° full circle has more positions than a row holds: stopped at the 401st.
    std::vector<float> fine;
    for (int i = 0; i <= 720; ++i) fine.push_back(0.5f * static_cast<float>(i));
    s = hovm::Cut_Azimuth_Scans(Sweep(fine));
    EXPECT_EQ(s.Stop, hovm::Cut_Stop::Inconsistent);
    ASSERT_EQ(s.View.Scans.size(), 1u);
    EXPECT_EQ(s.View.Scans[0].Positions, hovm::Max_Positions);
    // More scans than the store holds: stopped as scan 4999 starts, 5000 scans kept.
    std::vector<float> many;
    for (int k = 0; k < 5100; ++k)
        for (float a : {0.0f, 10.0f}) many.push_back(a);
    s = hovm::Cut_Azimuth_Scans(Sweep(many));
    EXPECT_EQ(s.Stop, hovm::Cut_Stop::Too_Many);
    EXPECT_EQ(s.View.Scans.size(), 5000u);
}

std::string Put32(std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}
std::string PutF(float f) {
    std::uint32_t v = 0;
    std::memcpy(&v, &f, 4);
    return Put32(v);
}

TEST(StoredScansTest, AStoredFileIsReadByItsCodeAndOnlyAsFarAsItHoldsWholeRecords) {
    const std::string dir = testsupport::FreshDir("stored-hovmoeller");
    // An IRT file of three channels, claiming 10 records but holding 3 and a half.
    std::string irt = Put32(671112496) + Put32(10) + PutF(-50) + PutF(0) + Put32(0) + Put32(3) + PutF(10.5f) +
                      PutF(11) + PutF(12);
    for (int i = 0; i < 3; ++i)
        irt += Put32(static_cast<std::uint32_t>(T0 + i)) + std::string(1, '\0') + PutF(-30.0f - i) +
               PutF(-1) + PutF(-2) + PutF(1000.0f * 10 * static_cast<float>(i) + 30);
    irt += irt.substr(irt.size() - 10);
    testsupport::WriteFileBytes(dir + "A.IRT", irt);
    std::vector<hovm::Stored_Record> r;
    ASSERT_EQ(hovm::Read_Stored_File(dir + "A.IRT", hovm::Stored_Product::IRT, r), "");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].Value, -32.0f);  // the first channel
    EXPECT_FLOAT_EQ(r[2].Azimuth, 20.0f);
    EXPECT_FLOAT_EQ(r[2].Elevation, 30.0f);
    // The same file read as IWV has the wrong code.
    EXPECT_EQ(hovm::Read_Stored_File(dir + "A.IRT", hovm::Stored_Product::IWV, r),
              "This file does not have the correct file ID!|Process aborted...|File ID Incorrect");
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(hovm::Read_Stored_File(dir + "none.IWV", hovm::Stored_Product::IWV, r), "-");
}

}  // namespace
