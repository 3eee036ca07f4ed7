// Status, clock, GPS and configuration commands of the utility worker against the simulated
// radiometer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/TPositioning.h"
#include "platform/Clock.h"
#include "sim/SimFrame.h"
#include "support/InstrumentTestHelpers.h"
#include "support/RecordedInstrumentEvents.h"
#include "tcp/EthernetCom.h"

namespace {

using StatusCommandsTest = acqtest::Attached_Acquisition_Test;

// A group status that ends inside the meteorological block keeps what came whole before its end
// and leaves every later value, the rain flag included, as it was.
TEST_F(StatusCommandsTest, AShortGroupStatusKeepsTheValuesBeforeItsEnd) {
    const std::size_t s = 0;
    for (auto* v : {&RAD.Rec1_Temperature, &RAD.Env_Temperature, &RAD.Pressure, &RAD.Rel_Humidity,
                    &RAD.Wind_Direction, &RAD.Elevation, &RAD.Azimuth})
        (*v)[s] = -1.0f;
    RAD.HKD_Status[s] = -1;
    RAD.Flash_Free[s] = -1;
    RAD.Rain_Flag[s] = 0;
    RAD.GPS_Status[s] = -1;
    // Time and mask (5), the receiver block (15), air temperature and pressure (4), and one byte
    // of the humidity.
    sim->WithFaults([](sim::Faults& f) { f.ShortReply = 25; });
    testsupport::Recording_Instrument_Events events;
    Run(8);
    EXPECT_NEAR(RAD.Rec1_Temperature[s], 303.15f, 1e-3);
    EXPECT_EQ(RAD.HKD_Status[s], 0x05000000);
    EXPECT_NEAR(RAD.Env_Temperature[s], 288.15f, 1e-3);
    EXPECT_NEAR(RAD.Pressure[s], 1013.0f, 1e-3);
    EXPECT_EQ(RAD.Rel_Humidity[s], -1.0f);
    EXPECT_EQ(RAD.Wind_Direction[s], -1.0f);
    EXPECT_EQ(RAD.Flash_Free[s], -1);
    EXPECT_EQ(RAD.Rain_Flag[s], 0);
    EXPECT_EQ(RAD.Elevation[s], -1.0f);
    EXPECT_EQ(RAD.Azimuth[s], -1.0f);
    EXPECT_EQ(RAD.GPS_Status[s], -1);
    linktest::PumpUntil([&events] { return !instrumenttest::Error_Routines(*events).empty(); });
    EXPECT_EQ(instrumenttest::Error_Routines(*events), std::vector<std::string>{"TUtility::Group()"});
    RAD.Com_Error_Countdown = 0;  // the countdown has run out

    // Cut after the meteorological block: the rain flag comes with it, the angles do not.
    sim->WithFaults([](sim::Faults& f) { f.ShortReply = 5 + 15 + 14; });
    Run(8);
    EXPECT_NEAR(RAD.Rel_Humidity[s], 55.5f, 1e-3);
    EXPECT_EQ(RAD.Flash_Free[s], 500000);
    EXPECT_EQ(RAD.Rain_Flag[s], 1);
    EXPECT_EQ(RAD.Elevation[s], -1.0f);
    EXPECT_EQ(RAD.GPS_Status[s], -1);
}

TEST_F(StatusCommandsTest, ClockIsSentAsUtcBytes) {
    // The host's clock held at 2025-12-31 20:30:15 UTC, in a time zone 5:45 h ahead, where it is
    // already 02:15:15 on New Year's Day: every date byte of the local time would differ.
    const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
    const bool hadZone = std::getenv("TZ") != nullptr;
    setenv("TZ", "UTC-5:45", 1);
    tzset();
    plat::Clock::HoldAt(1767213015);
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().UseClock(std::make_shared<sim::ManualClock>());
    }
    const plat::DateTimeParts local = plat::Clock::LocalNow();
    const bool ran = Run(5);
    plat::Clock::ReleaseHold();
    if (hadZone)
        setenv("TZ", zone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    ASSERT_TRUE(ran);
    EXPECT_EQ(local.Day, 1);  // the zone took effect

    // "C6", then year - 2000, month, day, hour, minute, second of the UTC moment.
    const auto sent = Inst().Received("C6");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sim::Hex(sent[0]), sim::Hex(sim::Bytes{'C', '6', 25, 12, 31, 20, 30, 15}));
    // The radiometer's clock now shows that moment (seconds since 2001).
    EXPECT_EQ(Inst().ClockSeconds(), 788905815);
}

TEST_F(StatusCommandsTest, DetectorParametersFollowTheProgramsChannelOrder) {
    RAD.BRT_Channel_Count = 3;
    RAD.Channel_Order[0] = 7;
    RAD.Channel_Order[1] = 0;
    RAD.Channel_Order[2] = 13;
    ASSERT_TRUE(Run(32));
    EXPECT_FLOAT_EQ(RAD.Alpha[0], 1.007f);
    EXPECT_FLOAT_EQ(RAD.Alpha[1], 1.0f);
    EXPECT_FLOAT_EQ(RAD.DeltaT[2], 2.13f);
}

TEST_F(StatusCommandsTest, DefinitionListLongerThanItsTableIsRefusedWhole) {
    RAD.MDF_List_Count = 1;
    RAD.Valid_MDF_Names[0] = "KEEP.MDF";
    Inst().Meas.DefinitionNames.assign(101, "X.MDF");
    testsupport::Recording_Instrument_Events events;
    ASSERT_TRUE(Run(15));
    linktest::PumpUntil([&events] { return !instrumenttest::Error_Routines(*events).empty(); });
    EXPECT_EQ(instrumenttest::Error_Routines(*events),
              std::vector<std::string>{"TUtility::Receive_MDF_List()"});
    EXPECT_EQ(RAD.MDF_List_Count, 1);
    EXPECT_EQ(RAD.Valid_MDF_Names[0], "KEEP.MDF");
}

TEST_F(StatusCommandsTest, ElevationMoveAndConfigurationCommands) {
    RAD.Positioning[0]->Poll_Pause_Ms = 5;
    RAD.hPositioningDone[0].Reset();
    RAD.Manual_Elevation_Target = -0.009f;
    ASSERT_TRUE(Run(17));
    EXPECT_EQ(sim::I16(Inst().Received("H2")[0], 2), 0);
    ASSERT_TRUE(linktest::PumpUntil([] { return RAD.hPositioningDone[0].IsSet(); }));
    RAD.Positioning[0]->Poll_Pause_Ms = 100;
    ASSERT_TRUE(Run(19));
    const std::string letters = Inst().CommandLetters();
    EXPECT_EQ(letters.substr(letters.size() - 5), "D6 D7");
    EXPECT_FLOAT_EQ(RAD.Utility[0]->ValueBuffer[1], 0.125f);  // 125 MHz
}

}  // namespace

namespace {

class TcpCommandsTest : public acqtest::AcquisitionTest {
  protected:
    void TearDown() override {
        ETHCOM.Use_TCP = {0, 0};
        acqtest::AcquisitionTest::TearDown();
    }
};

TEST_F(TcpCommandsTest, OverTheNetworkCommandsPostTheirCodesAndTouchNoSerialPort) {
    ETHCOM.Use_TCP[0] = 1;
    int before = 0;
    ETHCOM.Pending(0, before);
    RAD.hMeasStarted[0].Reset();
    ASSERT_TRUE(Run(13));
    ASSERT_TRUE(Run(11));
    // The data-package cycle posts its request and returns at once.
    RAD.hAcquirePackage[0].Set();
    ASSERT_TRUE(linktest::PumpUntil([before] {
        int count = 0;
        ETHCOM.Pending(0, count);
        return count >= before + 3;
    }));
    int count = 0;
    const auto codes = ETHCOM.Pending(0, count);
    EXPECT_EQ(codes[static_cast<std::size_t>(count - 3)], 75);
    EXPECT_EQ(codes[static_cast<std::size_t>(count - 2)], 76);
    EXPECT_EQ(codes[static_cast<std::size_t>(count - 1)], 116);
    EXPECT_FALSE(RAD.hMeasStarted[0].IsSet());  // set only after "J8" went out on the serial link
}

}  // namespace
