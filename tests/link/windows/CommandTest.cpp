// The command methods: their payloads on the wire, the TCP branch, the guard, the failure path
// with the communication-error window, and the replies the families take over.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "link/LinkTestSupport.h"
#include "link/windows/TCommunicationError.h"
#include "measdef/TMeasDef.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "sim/SimFrame.h"
#include "support/ProgramWindows.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::OpenLink;
using sim::Hex;

class Commands : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire);
    }
    // The payload of the last command the instrument received.
    std::string Last() { return Hex(sim->Inst().LastPayload()); }
};

TEST_F(Commands, PayloadsOnTheWire) {
    Diag->Set_Date_Time[0] = 12;
    const std::uint8_t date[6] = {12, 3, 4, 5, 6, 7};
    std::copy(date, date + 6, Diag->Set_Date_Time);
    Diag->Dicke_Setting[0][0] = 1;
    Diag->Dicke_Setting[0][1] = 0x100;  // only the low byte goes out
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

TEST_F(Commands, FrequencyShiftsAndCustomerCodeAreTakenFromTheWindow) {
    const char* shifts[7] = {"-0.125 GHz", " 0.250 GHz", "abc", "1.5", "0", "-32.768", " 0.001 GHz"};
    for (int i = 0; i < 7; ++i) Diag->Shift_Fields[0][i]->SetText(shifts[i]);
    EXPECT_TRUE(RAD.send_radiometer_frequ_shifts(0));
    // -125 + 0.0001 truncates toward zero to -124; no number reads as 0.
    EXPECT_EQ(Last(), "44 42 84 FF FA 00 00 00 DC 05 00 00 01 80 01 00");

    Diag->CustomCode.SetText("");
    EXPECT_TRUE(RAD.Send_Customer_Code(0));
    EXPECT_EQ(Last(), "44 44 20 00");  // an empty code goes as one blank
    Diag->CustomCode.SetText("Zürich");
    EXPECT_TRUE(RAD.Send_Customer_Code(0));
    EXPECT_EQ(Last(), "44 44 5A FC 72 69 63 68 00");  // 8-bit characters on the line
}

TEST_F(Commands, OverTcpTheCodeIsPostedWithItsParametersAndNoPortIsTouched) {
    RAD.Connected = 0;
    ETHCOM.Use_TCP[1] = 1;
    int before = 0;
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
    EXPECT_EQ(std::vector<int>(more.begin() + before + 3, more.begin() + count), (std::vector<int>{111, 48}));
}

TEST_F(Commands, GuardSendsNothingWhileDisconnectedOrSuspended) {
    RAD.Connected = 0;
    EXPECT_FALSE(RAD.Reset_Local_Azimuth(0));
    RAD.Connected = 1;
    RAD.Com_Error_Countdown = 5;
    EXPECT_FALSE(RAD.Get_Local_Azimuth_Status(0));
    EXPECT_EQ(RAD.send_radiometer_configuration(0), 0);
    EXPECT_TRUE(sim->Log().HostBytes().empty());
    EXPECT_FALSE(CommunicationError->Visible());
}

TEST_F(Commands, AFailedExchangeShowsTheRoutineAndLeavesTheLockFree) {
    OpenLink::sim.reset();
    Attach(1, sim::LineMode::TwoWire, 3, 8);
    sim->WithFaults([](sim::Faults& f) { f.BlockAnswers = {4}; });  // the instrument gives up
    EXPECT_FALSE(RAD.Get_Spooler_Count(1));
    EXPECT_TRUE(CommunicationError->Visible());
    EXPECT_EQ(CommunicationError->RoutineName.Caption(), "Get_Spooler_Count()");
    EXPECT_NE(RAD.Com_Error_Countdown, 0);
    bool free = false;
    std::thread other([&] {
        free = RAD.csSerial[1].TryEnter();
        if (free) RAD.csSerial[1].Leave();
    });
    other.join();
    EXPECT_TRUE(free);
    // While the link is suspended no further command reaches the port.
    sim->Log().Clear();
    EXPECT_FALSE(RAD.Get_Spooler_Count(1));
    EXPECT_TRUE(sim->Log().HostBytes().empty());
}

TEST_F(Commands, AzimuthStatusSetsTheSlotsBoxesAndLabels) {
    Diag->PosReach_S.SetChecked(true);
    EXPECT_TRUE(RAD.Get_Local_Azimuth_Status(0));
    EXPECT_EQ(RAD.Local_Azimuth_Status[0], 0x29);
    EXPECT_EQ(RAD.Azimuth_PosN[0], -2000);
    const bool expected[6] = {true, false, false, true, false, true};
    plat::CheckBox* boxes[6] = {&Diag->PosReach, &Diag->Driver,   &Diag->Operating,
                                &Diag->PosRef,   &Diag->NegLimSW, &Diag->PosLimSW};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(boxes[i]->Checked(), expected[i]) << i;
    EXPECT_EQ(Diag->PosZ_M.Caption(), "1000");
    EXPECT_EQ(Diag->VelN_M.Caption(), "-40");
    EXPECT_TRUE(Diag->PosReach_S.Checked());  // the other slot's boxes are untouched

    sim->Inst().AzimuthValues[0] = 16777217;  // more than a float holds exactly
    EXPECT_TRUE(RAD.Get_Local_Azimuth_Status(0));
    EXPECT_EQ(Diag->PosZ_M.Caption(), "16777217");
}

TEST_F(Commands, AReplyShorterThanItsLayoutIsAFailedExchange) {
    RAD.Azimuth_PosZ[0] = 77;
    sim->WithFaults([](sim::Faults& f) { f.ShortReply = 9; });
    EXPECT_FALSE(RAD.Get_Local_Azimuth_Status(0));
    EXPECT_EQ(RAD.Azimuth_PosZ[0], 77);
    EXPECT_EQ(CommunicationError->RoutineName.Caption(), "Get_Local_Azimuth_Status()");
}

TEST_F(Commands, HousekeepingReadingGoesToTheHandlerOfItsCalibrationPoint) {
    Diag->Selected_Radiometer = 0;
    sim->Inst().SensorVolts[1] = 1.5f;
    Diag->Calibration_Point = 0;  // anything but 1 takes the second point
    EXPECT_TRUE(RAD.HK(0, 1, 100));
    EXPECT_EQ(Last(), "4D 33 01 64");
    EXPECT_FLOAT_EQ(RAD.HK_Value, 1.5f);
    EXPECT_FLOAT_EQ(Diag->Acquired[0][1], 1.5f);  // P2
    Diag->Calibration_Point = 1;
    sim->Inst().SensorVolts[3] = 2.0f;
    EXPECT_TRUE(RAD.HK(0, 3, 100));
    EXPECT_FLOAT_EQ(Diag->Acquired[0][2], 2.0f);  // receiver 1 thermometer: T1

    sim->Inst().SensorVolts[5] = 0.01f;
    EXPECT_TRUE(RAD.HK(0, 5, 100));
    EXPECT_EQ(OKMess->Label1.Caption(), "Sensor reading is zero!");
    EXPECT_FLOAT_EQ(Diag->Acquired[0][12], 0.0f);

    sim->WithFaults([](sim::Faults& f) { f.BlockAnswers = {4}; });
    Diag->Acquired[0][2] = 0;
    EXPECT_FALSE(RAD.HK(0, 3, 100));
    EXPECT_EQ(CommunicationError->RoutineName.Caption(), "HK()");
    EXPECT_FLOAT_EQ(Diag->Acquired[0][2], 0.0f);
}

TEST_F(Commands, GpsPositionAndRecoveryStateAreShown) {
    sim->Inst().GPSValid = 1;
    sim->Inst().GPSLatitude = 47.5f;
    sim->Inst().GPSLongitude = -8.25f;
    EXPECT_TRUE(RAD.get_GPS_Position(0));
    EXPECT_EQ(Diag->GPSPos.Caption(), "47°30'00\" N, 08°15'00\" W");
    sim->Inst().GPSValid = 0;
    EXPECT_TRUE(RAD.get_GPS_Position(0));
    EXPECT_EQ(Diag->GPSPos.Caption(), "GPS position not valid!");

    sim->Inst().Recovery = 0;
    EXPECT_TRUE(RAD.get_Recovery(0));
    EXPECT_EQ(Diag->RecoveryStatus.Caption(), "INACTIVE");
    sim->Inst().Recovery = 1;
    EXPECT_TRUE(RAD.get_Recovery(0));
    EXPECT_EQ(Diag->RecoveryStatus.Caption(), "ACTIVATED");
    EXPECT_EQ(Diag->Recovery_State[0], 1);

    // The GPS clock gives the instrument's time: 2025-01-31 07:06:40.
    sim->Inst().UseClock(std::make_shared<sim::ManualClock>());
    sim->Inst().ClockOffset = 0;
    EXPECT_TRUE(RAD.get_GPS_time(0));
    EXPECT_EQ(Hex(sim::Bytes(Diag->GPS_Date_Time, Diag->GPS_Date_Time + 6)), "19 01 1F 07 06 28");
}

TEST_F(Commands, ConfigurationBlockIsEncodedAndShownBack) {
    for (int b = 0; b < 22; ++b) Diag->SystemSettings[0][b]->SetItemIndex(0);
    Diag->SystemSettings[0][11]->SetItemIndex(8);  // " 90" ms switch delay
    Diag->SystemSettings[0][17]->SetItemIndex(3);  // 40 % overhead
    Diag->SystemSettings[0][18]->SetItemIndex(0);  // filter depth 1
    Diag->SystemSettings[0][19]->SetItemIndex(2);
    EXPECT_EQ(RAD.send_radiometer_configuration(0), 1);
    EXPECT_EQ(Last(), "44 41 00 00 00 00 00 00 00 00 00 00 00 5A 00 00 00 00 00 28 01 02 00 00");

    std::uint8_t block[22] = {1, 3, 1, 1, 0, 1, 1, 1, 2, 2, 1, 90, 1, 1, 1, 0, 1, 10, 1, 2, 1, 2};
    const float shifts[7] = {0.125f, -0.25f, 0, 0, 0, 0, 1.0f};
    const std::string masterRes = MeasDef->ElevStepResLb.Caption();
    RAD.Show_Radiometer_Configuration(1, block, shifts);  // the slave's block
    EXPECT_EQ(Diag->SystemSettings[1][11]->ItemIndex(), 8);
    EXPECT_EQ(Diag->SystemSettings[1][17]->ItemIndex(), 0);
    EXPECT_EQ(Diag->SystemSettings[1][18]->ItemIndex(), 0);
    EXPECT_EQ(Diag->SystemSettings[1][1]->ItemIndex(), 3);
    EXPECT_FLOAT_EQ(RAD.Elevation_Resolution[1], 0.15f);
    EXPECT_EQ(RAD.Full_Dicke[1], 1);
    EXPECT_EQ(RAD.Noise_Switching_1[1], 1);
    EXPECT_EQ(Diag->ElResLb_S.Caption(), "Angular resolution: 0.15°");
    EXPECT_EQ(Diag->F1_S.Text(), " 0.125 GHz");
    EXPECT_EQ(Diag->F2_S.Text(), " -0.250 GHz");
    EXPECT_EQ(MeasDef->ElevStepResLb.Caption(), masterRes);  // the definition follows the master only

    block[21] = 0;
    block[18] = 0;  // depth 0 has no item: the box shows none
    RAD.Show_Radiometer_Configuration(0, block, shifts);
    EXPECT_FLOAT_EQ(RAD.Elevation_Resolution[0], 0.6f);
    EXPECT_EQ(Diag->SystemSettings[0][18]->ItemIndex(), -1);
    EXPECT_EQ(MeasDef->ElevStepResLb.Caption(), "(Multiple of 0.60°)");
    EXPECT_EQ(MeasDef->SKDELStepResLb.Caption(), "step resolution: 0.60°");
}

TEST_F(Commands, GoToDuringASuspendedLinkStillStartsThePositionWatch) {
    // The watch's event is read here, not taken by a positioning thread an earlier test started.
    testsupport::Stop_Program_Threads();
    RAD.Azimuth_Positioner_Type[0] = 1;
    RAD.Com_Error_Countdown = 2;
    RAD.hPositioning[0].Reset();
    RAD.Azimuth_Go_To(0, 90.0f);
    EXPECT_FLOAT_EQ(RAD.TargetAzimuth, 90.0f);
    EXPECT_TRUE(sim->Log().HostBytes().empty());
    EXPECT_EQ(RAD.hPositioning[0].Wait(0), plat::WaitResult::Signaled);

    RAD.Com_Error_Countdown = 0;
    RAD.Connected = 0;
    RAD.Azimuth_Reference_Run(0);  // no link: a message instead of "HE"
    EXPECT_EQ(OKMess->Label1.Caption(), "Not connected to radiometer!");
    EXPECT_TRUE(sim->Log().HostBytes().empty());

    RAD.Azimuth_Positioner_Type[0] = 2;  // the external drive takes requests without a link
    RAD.Azimuth_Reference_Run(0);
    EXPECT_EQ(RAD.HostAzimuthRequest, 3);
    RAD.Azimuth_Go_To(0, 45.0f);
    EXPECT_EQ(RAD.HostAzimuthRequest, 4);
    EXPECT_EQ(RAD.hHostAzimuth.Wait(0), plat::WaitResult::Signaled);
}

TEST_F(Commands, SpoolerMessagesAreTakenOneByOne) {
    AbsCal->Progress_Count = 0;
    RAD.AbsCal_Message_Param = 9;
    sim->Inst().Spooler.push_back(sim::Packer().u8(1).u16(101).f32(47.5f).data);
    sim->Inst().Spooler.push_back(sim::Packer().u8(1).u16(1).text("Calibration saved!").u8(0).data);
    EXPECT_TRUE(RAD.Get_Spooler_Count(0));
    EXPECT_EQ(RAD.AbsCal_Message_Code, 101);
    EXPECT_FLOAT_EQ(RAD.AbsCal_Message_Value, 47.5f);
    EXPECT_EQ(RAD.AbsCal_Message_Param, 9);
    EXPECT_TRUE(RAD.Get_Spooler_Count(0));
    EXPECT_STREQ(AbsCal->AbsCal_Message_Text, "Calibration saved!");
    EXPECT_TRUE(RAD.Get_Spooler_Count(0));  // empty spooler: nothing handed to the window
    EXPECT_EQ(AbsCal->Progress_Count, 2);
}

TEST(WindDirection, SixteenCompassPoints) {
    const struct {
        float degrees;
        const char* text;
    } cases[] = {{11.25f, "NNE"}, {326.25f, "NNW"}, {326.4f, "NNW"}, {348.75f, "N"},   {11.2499f, "N"},
                 {-5.0f, "N"},    {725.0f, "N"},    {180.0f, "S"},   {191.25f, "SSW"}, {90.0f, "E"}};
    for (const auto& c : cases) {
        std::string text = "old";
        Radiometer::Wind_Direction_Text(c.degrees, text);
        EXPECT_EQ(text, c.text) << c.degrees;
    }
    std::string text = "old";
    Radiometer::Wind_Direction_Text(std::nanf(""), text);
    EXPECT_EQ(text, "old");
}

}  // namespace
