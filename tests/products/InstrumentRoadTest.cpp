// The road script run through the instrument alone: no window is made, the measurement is
// launched and ended by the acquisition's own services in the order the main window's commands
// call them, and the product sides, the export jobs and the settings are those the program has.
// It must leave in DATA exactly the files, byte for byte, that the whole program writes from the
// same run (the checked-in manifest of the program's road test).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "acquisition/MeasurementRun.h"
#include "acquisition/MeasurementServices.h"
#include "base/ProgramSettings.h"
#include "base/TextFormat.h"
#include "export/THiddenVT9K.h"
#include "link/Radiometer.h"
#include "platform/Application.h"
#include "products/common/LiveProductSides.h"
#include "retrieval/MeasDefRetrievals.h"
#include "support/InstrumentTestHelpers.h"
#include "support/RoadFixture.h"
#include "support/RoadScript.h"
#include "support/TcpTestSupport.h"
#include "support/TempDir.h"

namespace {

const char* const Manifest_Path = ORLENTA_FIXTURE_DIR "road-hour.sha256";

// Launch, packages and end through the acquisition's services alone.
class Instrument_Driver : public road::Paced_Driver {
  public:
    using Paced_Driver::Paced_Driver;
    bool Launch() override {
        acquisition::Prepare_Run();
        acquisition::Post_Launch_Commands(false, false);
        acquisition::Begin_Package_Requests(false);
        return First_Package();
    }
    bool End() override {
        acquisition::Post_End_Commands(true, false);
        acquisition::Close_Run();
        acquisition::Close_Periods_Once_Settled(30000);
        return road::Exports_Done();
    }
};

// The folders the program makes at its start below its program directory, in its order.
void Make_Program_Directories(Program_Settings& s) {
    s.ProgramDir = testsupport::ProgramDir();
    const auto make = [](const std::string& path) {
        std::filesystem::create_directories(path);
        return path + "/";
    };
    s.DataDir = make(s.ProgramDir + "DATA");
    s.TempDir = make(s.ProgramDir + "TEMP");
    s.QuicklooksDir = make(s.DataDir + "QUICKLOOKS");
    s.ObstaclesDir = make(s.DataDir + "OBSTACLES");
    s.CSDir = make(s.DataDir + "CS");
    s.RSDir = make(s.DataDir + "RS");
    s.MDFDir = make(s.ProgramDir + "MDF_MBF");
    s.RetrievalDir = make(s.ProgramDir + "RETRIEVALS");
    s.CurrentDataDir = s.DataDir;
    s.AutoMDFDir = make(s.ProgramDir + "AutoMDF");
    s.CalibrationDir = s.AutoMDFDir;
}

// What the program's start gives the instrument without a window: the settings' defaults, the
// product sides, the hub of the export jobs and the definition retrievals of their own.
void Start_As_The_Program() {
    Program_Settings& s = Current_Settings();
    Make_Program_Directories(s);
    s.HostVersion = 8.42f;
    s.SyncEventState.fill(1);
    s.GenNetCDF = s.GenASCII = s.SuppressBinary = s.GenBUFR = 0;
    live::Register_Live_Product_Sides();
    if (!HiddenVT9K) {
        auto* hub = new THiddenVT9K();
        HiddenVT9K = hub;
        plat::Application::Instance().OwnObject(hub);
    }
    Use_Definition_Retrievals(nullptr);
}

class InstrumentRoadTest : public road::Road_Fixture {
  protected:
    void SetUp() override {
        Start_As_The_Program();
        // A fresh level-2 thread for a run that starts as the program's first.
        instrumenttest::Stop_Instrument_Threads();
        ASSERT_NO_FATAL_FAILURE(Start_Run(Current_Settings().ProgramDir));
        acquisition::Configure_Channels(0);
        Use_Settings();
    }

    // The script run through the instrument alone leaves the whole program's files, and the
    // station where the simulated radiometer stands. cycle: one package fetched and handed on.
    void Run_And_Expect_The_Programs_Files(const std::function<bool()>& cycle) {
        Instrument_Driver driver(cycle);
        std::string failed;
        ASSERT_TRUE(road::Run(driver, plan, &failed)) << failed << " did not complete";
        ASSERT_TRUE(None_Skipped());

        const road::Manifest found = road::Digests_Of(Current_Settings().DataDir);
        const road::Manifest expected = road::Parse_Manifest(testsupport::ReadFileBytes(Manifest_Path));
        ASSERT_FALSE(expected.empty()) << "no manifest at " << Manifest_Path;
        EXPECT_EQ(road::Differences(expected, found), "");

        // The station stands where the simulated radiometer's housekeeping says, in every level-0
        // file of the hour as in the instrument's GPS position.
        float longitude = 0, latitude = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            longitude = Inst().Config.Longitude;
            latitude = Inst().Config.Latitude;
        }
        EXPECT_EQ(RAD.GPS_Longitude[0], longitude);
        EXPECT_EQ(RAD.GPS_Latitude[0], latitude);
        const std::string longitudeLine = Sprintf("%f   # GPS Longitude", static_cast<double>(longitude));
        const std::string latitudeLine = Sprintf("%f   # GPS Latitude", static_cast<double>(latitude));
        int placed = 0;
        for (const std::string& path : testsupport::FilesWith(Current_Settings().DataDir, ".ASC")) {
            if (path.find(".LV0.ASC") == std::string::npos) continue;
            const std::string text = testsupport::ReadFileBytes(path);
            EXPECT_NE(text.find(longitudeLine), std::string::npos) << path;
            EXPECT_NE(text.find(latitudeLine), std::string::npos) << path;
            ++placed;
        }
        EXPECT_EQ(placed, 5);  // the quarter-hours of the hour and the first, shorter period
    }
    void TearDown() override {
        if (link) {
            tcptest::Idle();
            link.reset();
        }
        AcquisitionTest::TearDown();
    }

    std::unique_ptr<tcptest::TcpLink> link;
};

TEST_F(InstrumentRoadTest, AnHourOfEverySensorAndProductLeavesTheFilesOfTheWholeProgram) {
    Run_And_Expect_The_Programs_Files([this] { return Cycle(); });
}

// The same hour with the radiometer reached through its PC over the network.
TEST_F(InstrumentRoadTest, TheHourOverTheNetworkLeavesTheSameFiles) {
    RAD.Connected = 0;  // the serial line stays unused
    link = std::make_unique<tcptest::TcpLink>(Inst(), sim->Log());
    ASSERT_TRUE(link->Start());
    // A package is asked once the client has carried out the request before it: a request posted
    // while the same one is under way is the same request, as at the program's own pace.
    Run_And_Expect_The_Programs_Files([this] { return Cycle() && tcptest::Idle(); });
}

}  // namespace
