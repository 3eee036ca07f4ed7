// The tripwire of every change that must not move a value: the road script run through the whole
// program (its windows made, the measurement launched and ended by the main window's commands)
// leaves in DATA exactly the files, byte for byte, that the checked-in manifest lists. The
// manifest was made by the same run; ORLENTA_ROAD_WRITE_MANIFEST=1 writes it anew from this run
// (for a change that moves a file's bytes on purpose, named in its commit).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "acquisition/MeasurementServices.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/RoadFixture.h"
#include "support/RoadScript.h"
#include "support/TempDir.h"

namespace {

const char* const Manifest_Path = ORLENTA_FIXTURE_DIR "road-hour.sha256";

// Launch, packages and end as a person runs them from the main window.
class Program_Driver : public road::Paced_Driver {
  public:
    using Paced_Driver::Paced_Driver;
    bool Launch() override {
        Form1->LaunchMeasurementExecute();
        // The test asks for each package itself.
        Form1->MeasurementTimer.SetEnabled(false);
        return First_Package();
    }
    bool End() override {
        Form1->SkipEndQuery = 1;
        Form1->EndMeasurementExecute();
        acquisition::Close_Periods_Once_Settled(30000);
        return road::Exports_Done();
    }
};

class RoadBaselineTest : public road::Road_Fixture {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::Stop_Program_Threads();
        ASSERT_NO_FATAL_FAILURE(Start_Run(Form1->ProgramDir));
        Form1->Configure_For_Instrument(0);
        Form1->MeasurementTimer.SetEnabled(false);
        Use_Settings();
    }
};

TEST_F(RoadBaselineTest, AnHourOfEverySensorAndProductLeavesTheFilesOfTheManifest) {
    Program_Driver driver([this] { return Cycle(); });
    std::string failed;
    ASSERT_TRUE(road::Run(driver, plan, &failed)) << failed << " did not complete";
    ASSERT_TRUE(None_Skipped());
    EXPECT_EQ(ErrorWindowRoutine(), "");

    const road::Manifest found = road::Digests_Of(Form1->DataDir);
    ASSERT_FALSE(found.empty());
    if (const char* write = std::getenv("ORLENTA_ROAD_WRITE_MANIFEST"); write && std::string(write) == "1") {
        testsupport::WriteFileBytes(Manifest_Path, road::Manifest_Text(found));
        GTEST_SKIP() << "wrote " << Manifest_Path;
    }
    const road::Manifest expected = road::Parse_Manifest(testsupport::ReadFileBytes(Manifest_Path));
    ASSERT_FALSE(expected.empty()) << "no manifest at " << Manifest_Path;
    EXPECT_EQ(road::Differences(expected, found), "");
}

}  // namespace
