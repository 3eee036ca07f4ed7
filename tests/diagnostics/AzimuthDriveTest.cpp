// The external azimuth drive: the reply values and conversions of its register protocol, and
// against a simulated controller on a COM port of its own the baud-rate search, the homing and a
// go-to whose reached azimuth goes to the simulated radiometer as "O1".
#include <gtest/gtest.h>

#include "base/TextTable.h"
#include "link/LinkTestSupport.h"
#include "link/THostAzimuth.h"
#include "shell/TOKMess.h"
#include "sim/AzimuthDrive.h"
#include "sim/SimFrame.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

using linktest::PumpUntil;
using linktest::Received;

TEST(AzimuthDriveProtocol, RepliesEndInEightHexDigitsAndPositionsConvertWithTheScaling) {
    EXPECT_EQ(THostAzimuth::Hex_Value("R0110=0000FFFF"), 65535);
    EXPECT_EQ(THostAzimuth::Hex_Value("xxFFFFFFFF"), -1);
    EXPECT_EQ(THostAzimuth::Hex_Value("0000ffff"), 0);  // lower case counts as 0
    EXPECT_EQ(THostAzimuth::Hex_Value("123400000010"), 16);
    EXPECT_NEAR(THostAzimuth::Degrees(65535, 6553.6f), 9.99985f, 1e-4);
    EXPECT_NEAR(THostAzimuth::Degrees(-1, 6553.6f), -0.00015f, 1e-5);
    EXPECT_NEAR(THostAzimuth::Degrees(THostAzimuth::Counts(360.5f, 6553.6f), 6553.6f), 0.5f, 1e-3);
    EXPECT_NEAR(THostAzimuth::Degrees(THostAzimuth::Counts(725, 6553.6f), 6553.6f), 365, 1e-3);
    const std::pair<float, int> steps[] = {{1.99f, 2}, {2.0f, 3},  {4.99f, 3},
                                           {5.0f, 5},  {5.99f, 5}, {6.0f, 20}};
    for (auto [d, step] : steps) EXPECT_EQ(THostAzimuth::Speed_Step(d), step) << d;
}

class AzimuthDrive : public linktest::OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire, 3, 7);
        drive.AttachPort(9);
        RAD.AzimuthPortNumber = 9;
        RAD.AzimuthBaudRate = 9600;
        RAD.AzimuthPortOpen = 0;
        RAD.Azimuth_Drive_Found = 0;
        thread = std::make_unique<THostAzimuth>(false);
        OKMess->Close();
    }
    void TearDown() override {
        thread->Terminate();
        thread->WaitFor();
        thread.reset();
        RAD.hAzimuthPort.reset();
        RAD.AzimuthPortOpen = 0;
        RAD.Azimuth_Drive_Slot = -1;
        RAD.Azimuth_Positioner_Type = {2, 2};
        drive.Stop();
        OpenLink::TearDown();
    }
    void Post(std::uint8_t request) {
        RAD.HostAzimuthRequest = request;
        RAD.hHostAzimuth.Set();
    }
    // Request 6: the drive is found at its rate and homed; it then serves the master.
    void Connect() {
        RAD.hConnectDone[2].Reset();
        Post(6);
        ASSERT_TRUE(PumpUntil([] { return RAD.hConnectDone[2].IsSet(); }));
        EXPECT_EQ(RAD.Azimuth_Drive_Found, 1);
        EXPECT_EQ(RAD.AzimuthBaudRate, 19200);  // 9600 twice, then 19200
        {
            std::lock_guard<std::mutex> lock(drive.Mutex);
            EXPECT_TRUE(drive.Referenced);
            EXPECT_GE(drive.Homings, 1);
        }
        RAD.Azimuth_Drive_Slot = 0;
        RAD.Azimuth_Positioner_Type[0] = 2;
    }
    // A go-to from the reference position to 123.45 degrees: the drive ends there, and the
    // radiometer is told so.
    void Go_To_123_45() {
        RAD.Azimuth_Go_To(0, 123.45f);
        ASSERT_TRUE(PumpUntil([&] { return !Received(*sim, "O1").empty(); }));
        EXPECT_EQ(sim::Hex(Received(*sim, "O1").front()), "4F 31 1C 18");  // 123.45 x 50 = 6172
        std::lock_guard<std::mutex> lock(drive.Mutex);
        EXPECT_EQ(drive.Target, THostAzimuth::Counts(123.45f, 6553.6f));
        EXPECT_EQ(drive.Counts, drive.Target) << Last_Lines();
        // Speed step 20 for the long way, with the scaling's velocity factor 3 x 4096 / 2.
        EXPECT_EQ(drive.Speed, 20 * 6144);
    }
    // On a failure, the drive's last lines say where the host stopped believing it had to drive.
    std::string Last_Lines() const {
        std::string lines;
        const auto& all = drive.Lines;
        for (std::size_t i = all.size() > 24 ? all.size() - 24 : 0; i < all.size(); ++i)
            lines += all[i] + "\n";
        return lines;
    }
    sim::AzimuthDrive drive{19200};
    std::unique_ptr<THostAzimuth> thread;
};

TEST_F(AzimuthDrive, TheDriveIsFoundAtItsRateHomedAndDrivenAndTheRadiometerToldWhereItStands) {
    Connect();
    Go_To_123_45();
}

// A reply that comes only after its line timed out is dropped before the next line goes out,
// instead of being read as the next line's reply.
TEST_F(AzimuthDrive, AReplyThatComesAfterItsTimeOutIsNotTakenForTheNextRequestsReply) {
    Connect();
    std::size_t sent = 0;
    {
        std::lock_guard<std::mutex> lock(drive.Mutex);
        drive.Counts = drive.Target = 0x123456;
        drive.LateRegister = "0110";
        drive.LateSkip = 0;
        sent = drive.Lines.size();
    }
    Post(7);
    ASSERT_TRUE(PumpUntil([&] {
        std::lock_guard<std::mutex> lock(drive.Mutex);
        return drive.Lines.size() > sent && drive.Lines.back() == "OR:0110";
    }));
    RAD.hHostAzimuthDone.Reset();
    Post(5);
    ASSERT_TRUE(PumpUntil([] { return RAD.hHostAzimuthDone.IsSet(); }));
    // Referenced, driver on, operating, both ready bits and the position reached, not the
    // position 0x123456 that came late.
    EXPECT_EQ(static_cast<std::uint32_t>(thread->Drive_Status), 0x10C026u);
}

// The position read at 73 degrees answers late; the status read after it must not take that
// position (0x74CA1, the "reached" bit among its bits) for the status word and stop the drive
// short while the radiometer is told the target.
TEST_F(AzimuthDrive, AGoToWhosePositionReplyComesLateStillEndsAtItsTarget) {
    Connect();
    {
        std::lock_guard<std::mutex> lock(drive.Mutex);
        drive.LateRegister = "0110";
        drive.LateSkip = 73;  // the go-to's first read, then one degree a read
    }
    Go_To_123_45();
    std::lock_guard<std::mutex> lock(drive.Mutex);
    EXPECT_EQ(drive.LateSkip, -1) << "the late reply never came";
}

TEST_F(AzimuthDrive, ADriveThatNeverAnswersIsReportedOnceTheSixRatesAreTried) {
    drive.Stop();  // the port exists, nobody answers
    RAD.hConnectDone[2].Reset();
    Post(6);
    ASSERT_TRUE(PumpUntil([] { return RAD.hConnectDone[2].IsSet(); }));
    EXPECT_EQ(RAD.Azimuth_Drive_Found, 0);
    EXPECT_TRUE(OKMess->Visible());
    OKMess->Close();
}

// What the drive's thread shows goes through the instrument's events: each rate tried and the one
// found with the port, the port on the master's status panel, the homing of the search (quiet),
// and on a go-to the positions shown and the azimuth buttons enabled at its end.
TEST_F(AzimuthDrive, TheSearchAndTheGoToAreShownThroughTheInstrumentsEvents) {
    testsupport::Recording_Instrument_Events recorded;
    Connect();
    auto views = [&recorded](Instrument_View view) {
        std::lock_guard<std::mutex> lock(recorded->Lock);
        std::vector<testsupport::Recorded_Instrument_Events::Shown> found;
        for (const auto& v : recorded->Views)
            if (v.View == view) found.push_back(v);
        return found;
    };
    const auto search = views(Instrument_View::Host_Azimuth_Port);
    std::vector<std::pair<float, std::int32_t>> steps;
    for (const auto& v : search) {
        EXPECT_EQ(v.Index, 9);
        steps.emplace_back(v.Numbers.at(0), v.Bits);
    }
    using S = Host_Azimuth_Search;
    EXPECT_EQ(steps, (std::vector<std::pair<float, std::int32_t>>{{9600, std::int32_t(S::Trying)},
                                                                  {9600, std::int32_t(S::Trying)},
                                                                  {19200, std::int32_t(S::Trying)},
                                                                  {19200, std::int32_t(S::Found)}}));
    EXPECT_EQ(recorded->Status_Text_Of(Status_Bar::Master, 3), Program_Text(254) + "COM9 [19200]");
    const auto homing = views(Instrument_View::Host_Azimuth_Reference);
    ASSERT_FALSE(homing.empty());
    for (const auto& v : homing)
        EXPECT_EQ(v.Bits, 1) << "the search's homing shows on the connection window alone";
    EXPECT_TRUE(views(Instrument_View::Host_Azimuth_Position).empty());

    Go_To_123_45();
    ASSERT_TRUE(PumpUntil([&recorded] {
        std::lock_guard<std::mutex> lock(recorded->Lock);
        return !recorded->Controls.empty();
    }));
    const auto positions = views(Instrument_View::Host_Azimuth_Position);
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.back().Text, "123.45°");
    EXPECT_FALSE(views(Instrument_View::Host_Azimuth_Status).empty());
    std::lock_guard<std::mutex> lock(recorded->Lock);
    ASSERT_EQ(recorded->Controls.size(), 1u);
    EXPECT_EQ(recorded->Controls[0].Which, Instrument_Control::Azimuth_Buttons);
    EXPECT_EQ(recorded->Controls[0].Index, 0);
    EXPECT_TRUE(recorded->Controls[0].Enabled);
}

TEST_F(AzimuthDrive, ADriveNotFoundIsShownWithEverySixRatesAndNoPortOnTheStatusPanel) {
    testsupport::Recording_Instrument_Events recorded;
    drive.Stop();
    RAD.hConnectDone[2].Reset();
    Post(6);
    ASSERT_TRUE(PumpUntil([] { return RAD.hConnectDone[2].IsSet(); }));
    std::vector<std::int32_t> steps;
    {
        std::lock_guard<std::mutex> lock(recorded->Lock);
        for (const auto& v : recorded->Views)
            if (v.View == Instrument_View::Host_Azimuth_Port) steps.push_back(v.Bits);
    }
    const auto trying = static_cast<std::int32_t>(Host_Azimuth_Search::Trying);
    EXPECT_EQ(steps, (std::vector<std::int32_t>{trying, trying, trying, trying, trying, trying,
                                                static_cast<std::int32_t>(Host_Azimuth_Search::Not_Found)}));
    EXPECT_EQ(recorded->Status_Text_Of(Status_Bar::Master, 3), Program_Text(254) + Program_Text(264));
    OKMess->Close();
}

}  // namespace
