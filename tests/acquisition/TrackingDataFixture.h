// The fixture of the tracking-data tests: a simulated radiometer, the "Tracking" folder of the
// program directory and navigation files in it (the tests in the instrument's program, and those
// of the windows that show the satellites, above in windows/).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "acquisition/AcquisitionTestSupport.h"
#include "base/ProgramSettings.h"
#include "files/Files.h"
#include "support/NavigationFileFixture.h"

namespace tracktest {

using acqtest::AcquisitionTest;

using acqtest::AcquisitionTest;
using sim::Bytes;

constexpr std::int32_t kTime = 760000000;
constexpr double kLat = 50.5, kLon = 7.25;

// A record of the navigation file that puts its satellite at the elevation and azimuth seen
// from the station at the time.
inline std::string Seen(int satellite, double elevation, double azimuth, std::int32_t time = kTime) {
    return navtest::Record(navtest::Seen_At(satellite, kLat, kLon, elevation, azimuth, time));
}

class TrackingDataTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        dir = Current_Settings().ProgramDir + "Tracking/";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        RAD.Nav_Load_Time = 0;
        RAD.Nav_Record_Count = 0;
        // A navigation file without leap seconds keeps those of the last one read, which an
        // earlier test may have set.
        FileStore.Leap_Seconds = 0;
        RAD.GPS_Latitude[0] = static_cast<float>(kLat);
        RAD.GPS_Longitude[0] = static_cast<float>(kLon);
        RAD.Track_All_Satellites = 1;
        RAD.Track_Min_Elevation = 10.0f;
        RAD.Track_Azimuth_Min = 0.0f;
        RAD.Track_Azimuth_Max = 250.0f;
        RAD.Sample_Time[0] = kTime;
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        RAD.Nav_Load_Time = 0;
        RAD.Nav_Record_Count = 0;
        RAD.GPS_Latitude[0] = RAD.GPS_Longitude[0] = 0.0f;
        RAD.Track_All_Satellites = 1;
        RAD.Track_Satellite_No = 0;
        RAD.Track_Min_Elevation = RAD.Track_Azimuth_Min = 0.0f;
        RAD.Track_Azimuth_Max = 359.99f;
        AcquisitionTest::TearDown();
    }
    void File(const std::string& name, const std::string& text) { std::ofstream(dir + name) << text; }
    // The navigation files of the tracking window's test: of the satellites in the newest file,
    // 5, 12, 17 and 99 lie inside the window.
    void Window_Navigation_Files() {
        // The year digits decide: 99 is no navigation file of this program, nor is a hidden file.
        File("ABCD0010.99N", navtest::Header() + Seen(30, 40, 40));
        File(".hidden.24N", navtest::Header() + Seen(31, 40, 40));
        File("BRUX0010.24N",
             navtest::Header() + Seen(5, 30.01, 249.99) +  // just inside the upper azimuth bound
                 Seen(12, 1.0, 1.0, kTime + 5000) +        // a record of satellite 12 farther in time ...
                 Seen(12, 45.67, 10.51) +                  // ... gives way to the nearer one
                 Seen(17, 10.01, 120.01) +                 // just above the lowest elevation
                 Seen(20, 9.99, 200.0) +                   // below the window
                 Seen(23, 50.0, 250.01) +                  // beyond the azimuth range
                 Seen(99, 50.01, 100.01) +                 // the highest satellite number tracked
                 Seen(120, 50.0, 100.0));                  // no satellite number of the tracking
    }
    std::string dir;
};

}  // namespace tracktest
