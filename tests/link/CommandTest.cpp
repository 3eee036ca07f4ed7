// The command methods: their payloads on the wire, the TCP branch, the guard, a short reply as a
// failed exchange, the position watch of a go-to, the spooler's messages one by one, and the
// compass points of the wind direction.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/Notices.h"
#include "link/LinkTestSupport.h"
#include "link/Radiometer.h"
#include "sim/SimFrame.h"
#include "support/RecordedNotices.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::OpenLink;
using sim::Hex;

// Checks what command methods do at the wire and around it, using a simulated two-wire instrument
// on slot 0. Each test sets the global RAD or ETHCOM state that decides the path, calls the
// method, and then looks at the simulator's last payload or host bytes, the pending TCP codes, or
// the recorded events and notices. The recorders are fixture members, so they exist before SetUp
// opens the link.
class Commands : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        noticesBefore = Installed_Notices();
        Install_Notices(&told);
    }
    // The earlier notices go back before the fixture is destroyed, because the installed pointer
    // refers to the member told and would otherwise dangle.
    void TearDown() override {
        Install_Notices(noticesBefore);
        OpenLink::TearDown();
    }
    // The payload of the last command the instrument received.
    std::string Last() { return Hex(sim->Inst().LastPayload()); }
    testsupport::Recording_Instrument_Events events;
    testsupport::Recorded_Notices told;
    Notices* noticesBefore = nullptr;
};

// Angles go out as hundredths of a degree in 16 bits, low byte first, cut off rather than rounded:
// 12.345 gives 1234 (D2 04), and 359.99 gives 35998 (9E 8C) because the float lies just below.
// Azimuth is unsigned, since 350 degrees is 35000 and exceeds a signed 16-bit value, while
// elevation is signed: -90 gives -9000 (D8 DC).
TEST_F(Commands, PayloadsOnTheWire) {
    RAD.Set_Date_Time[0] = 12;
    const std::uint8_t date[6] = {12, 3, 4, 5, 6, 7};
    std::copy(date, date + 6, RAD.Set_Date_Time);
    RAD.Dicke_Setting[0][0] = 1;
    RAD.Dicke_Setting[0][1] = 0x100;  // only the low byte goes out
    const struct {
        std::function<bool()> call;
        const char* payload;
    } cases[] = {
        {[] { return RAD.Start_Local_Azimuth_Movement(0, 350.0f); }, "48 42 B8 88"},
        {[] { return RAD.Start_Local_Azimuth_Movement(0, 12.345f); }, "48 42 D2 04"},
        {[] { return RAD.Start_Local_Azimuth_Movement(0, 359.5f); }, "48 42 6E 8C"},
        {[] { return RAD.Start_Local_Azimuth_Movement(0, 0.004f); }, "48 42 00 00"},
        {[] { return RAD.Start_Local_Azimuth_Movement(0, 359.99f); }, "48 42 9E 8C"},
        {[] { return RAD.Start_Beam_Elevation_Movement(0, -90.0f); }, "48 31 D8 DC"},
        {[] { return RAD.set_ND(0, 2, 1); }, "49 35 02 01"},
        {[] { return RAD.send_arbitrary_time(0); }, "43 36 0C 03 04 05 06 07"},
        {[] { return RAD.Enable_Disable_Local_Azimuth(0, 0); }, "44 31 00"},
        {[] { return RAD.Set_IRR_Coupling(0, 1); }, "46 46 01"},
        {[] { return RAD.set_Heater(0, 3); }, "4A 32 03"},
        {[] { return RAD.send_Dicke_U1(0); }, "43 37 01"},
        {[] { return RAD.send_Dicke_U2(0); }, "43 38 00"},
        {[] { return RAD.Reset_Local_Azimuth(0); }, "48 48"},
        {[] { return RAD.Clear_Recovery(0); }, "45 37"},
        {[] { return RAD.set_File_Dumping(0); }, "4E 36"},
        {[] { return RAD.Send_Cancel(0); }, "4C 31"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.call());
        EXPECT_EQ(Last(), c.payload);
    }
}

// A method on a TCP slot returns true once its code is posted, even with Connected at 0; that says
// nothing about an answer. The second set_ND overwrites the stored receiver and state with 1 and
// 0, but code 35 stays in the queue once, so the pending command goes out with the latest
// parameters.
TEST_F(Commands, OverTcpTheCodeIsPostedWithItsParametersAndNoPortIsTouched) {
    RAD.Connected = 0;
    ETHCOM.Use_TCP[1] = 1;
    int before = 0;
    // Codes may already be waiting, so the count is taken first and only what lies behind it is
    // compared.
    ETHCOM.Pending(1, before);
    EXPECT_TRUE(RAD.Start_Local_Azimuth_Movement(1, 123.5f));
    EXPECT_TRUE(RAD.set_ND(1, 2, 1));
    EXPECT_TRUE(RAD.HK(1, 5, 100));
    EXPECT_TRUE(RAD.set_ND(1, 1, 0));  // already pending: not queued twice
    EXPECT_EQ(ETHCOM.Tcp_Azimuth_Target[1], 123.5f);
    EXPECT_EQ(ETHCOM.Tcp_ND_Receiver[1], 1);
    EXPECT_EQ(ETHCOM.Tcp_ND_State[1], 0);
    EXPECT_EQ(ETHCOM.Tcp_HK_Sensor, 5);
    EXPECT_EQ(ETHCOM.Tcp_HK_Param, 100);
    int count = 0;
    const auto codes = ETHCOM.Pending(1, count);
    EXPECT_EQ(std::vector<int>(codes.begin() + before, codes.begin() + count),
              (std::vector<int>{37, 35, 112}));
    // Serial-only commands never take the TCP branch.
    EXPECT_FALSE(RAD.Start_Beam_Elevation_Movement(1, 10.0f));
    EXPECT_TRUE(sim->Log().HostBytes().empty());
    EXPECT_TRUE(RAD.get_GPS_time(1));
    EXPECT_EQ(RAD.send_radiometer_configuration(1), 1);
    const auto more = ETHCOM.Pending(1, count);
    // The three codes checked above are still pending, so the new ones start at before + 3.
    EXPECT_EQ(std::vector<int>(more.begin() + before + 3, more.begin() + count), (std::vector<int>{111, 48}));
}

TEST_F(Commands, GuardSendsNothingWhileDisconnectedOrSuspended) {
    RAD.Connected = 0;
    EXPECT_FALSE(RAD.Reset_Local_Azimuth(0));
    // Connected is set again so that the countdown alone has to stop the following commands.
    RAD.Connected = 1;
    RAD.Com_Error_Countdown = 5;
    EXPECT_FALSE(RAD.Get_Local_Azimuth_Status(0));
    EXPECT_EQ(RAD.send_radiometer_configuration(0), 0);
    EXPECT_TRUE(sim->Log().HostBytes().empty());
    // A refused command is not a failed exchange, so no communication error is asked for.
    EXPECT_EQ(linktest::Error_Routine(*events), "");
}

TEST_F(Commands, AReplyShorterThanItsLayoutIsAFailedExchange) {
    // A marker value: it survives only if the reply's length is checked before any of its values
    // are stored.
    RAD.Azimuth_PosZ[0] = 77;
    sim->WithFaults([](sim::Faults& f) { f.ShortReply = 9; });
    EXPECT_FALSE(RAD.Get_Local_Azimuth_Status(0));
    EXPECT_EQ(RAD.Azimuth_PosZ[0], 77);
    EXPECT_EQ(linktest::Error_Routine(*events), "Get_Local_Azimuth_Status()");
}

// With drive type 1 the target is stored and the watch is signalled although the move itself is
// not sent. A reference run without a link only tells the person. Type 2 hands both over as
// HostAzimuthRequest, 3 for the reference run and 4 for the go-to.
TEST_F(Commands, GoToDuringASuspendedLinkStillStartsThePositionWatch) {
    // The watch's event is read here: no positioning thread runs in this program to take it.
    ASSERT_EQ(RAD.Positioning[0], nullptr);
    RAD.Azimuth_Positioner_Type[0] = 1;
    RAD.Com_Error_Countdown = 2;
    // Clears any earlier signal, so the one found below must come from this go-to. Wait(0) only
    // polls and does not block.
    RAD.hPositioning[0].Reset();
    RAD.Azimuth_Go_To(0, 90.0f);
    EXPECT_FLOAT_EQ(RAD.TargetAzimuth, 90.0f);
    EXPECT_TRUE(sim->Log().HostBytes().empty());
    EXPECT_EQ(RAD.hPositioning[0].Wait(0), plat::WaitResult::Signaled);

    // The suspension is lifted so that the missing link is the only reason for the message.
    RAD.Com_Error_Countdown = 0;
    RAD.Connected = 0;
    RAD.Azimuth_Reference_Run(0);  // no link: a message instead of "HE"
    ASSERT_EQ(told.Told.size(), 1u);
    EXPECT_EQ(told.Told[0].Text, "Not connected to radiometer!|Operation aborted...|No Connection");
    EXPECT_TRUE(sim->Log().HostBytes().empty());

    RAD.Azimuth_Positioner_Type[0] = 2;  // the external drive takes requests without a link
    RAD.Azimuth_Reference_Run(0);
    EXPECT_EQ(RAD.HostAzimuthRequest, 3);
    RAD.Azimuth_Go_To(0, 45.0f);
    EXPECT_EQ(RAD.HostAzimuthRequest, 4);
    EXPECT_EQ(RAD.hHostAzimuth.Wait(0), plat::WaitResult::Signaled);
}

TEST_F(Commands, SpoolerMessagesAreTakenOneByOne) {
    // Neither message carries this parameter, so 9 must survive: a message changes only the fields
    // it brings.
    RAD.AbsCal_Message_Param = 9;
    sim->Inst().Spooler.push_back(sim::Packer().u8(1).u16(101).f32(47.5f).data);
    sim->Inst().Spooler.push_back(sim::Packer().u8(1).u16(1).text("Calibration saved!").u8(0).data);
    EXPECT_TRUE(RAD.Get_Spooler_Count(0));
    EXPECT_EQ(RAD.AbsCal_Message_Code, 101);
    EXPECT_FLOAT_EQ(RAD.AbsCal_Message_Value, 47.5f);
    EXPECT_EQ(RAD.AbsCal_Message_Param, 9);
    EXPECT_TRUE(RAD.Get_Spooler_Count(0));
    EXPECT_STREQ(RAD.AbsCal_Message_Text, "Calibration saved!");
    EXPECT_TRUE(RAD.Get_Spooler_Count(0));  // empty spooler: nothing handed to the window
    int progress = 0;
    for (const auto& v : events->Views) progress += v.View == Instrument_View::Abs_Cal_Progress;
    // Three calls but two messages: an empty spooler still returns true and adds no progress view.
    EXPECT_EQ(progress, 2);
}

TEST(WindDirection, SixteenCompassPoints) {
    const struct {
        float degrees;
        const char* text;
    } cases[] = {{11.25f, "NNE"}, {326.25f, "NNW"}, {326.4f, "NNW"}, {348.75f, "N"},   {11.2499f, "N"},
                 {-5.0f, "N"},    {725.0f, "N"},    {180.0f, "S"},   {191.25f, "SSW"}, {90.0f, "E"}};
    for (const auto& c : cases) {
        // Starts with a text that is no compass point, so a call that writes nothing is noticed.
        std::string text = "old";
        Radiometer::Wind_Direction_Text(c.degrees, text);
        EXPECT_EQ(text, c.text) << c.degrees;
    }
    std::string text = "old";
    Radiometer::Wind_Direction_Text(std::nanf(""), text);
    EXPECT_EQ(text, "old");
}

}  // namespace
