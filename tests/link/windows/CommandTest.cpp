// The command methods with the windows: the fields a command sends, the failure path with the
// communication-error window, and the replies the windows show.
#include <gtest/gtest.h>

#include <thread>

#include "diagnostics/TDiag.h"
#include "link/LinkTestSupport.h"
#include "link/windows/TCommunicationError.h"
#include "measdef/TMeasDef.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "sim/SimFrame.h"

namespace {

using linktest::OpenLink;
using sim::Hex;

// Each test starts with a simulated instrument on slot 0 over two wires. It fills window fields or
// instrument values, calls a RAD command directly, and compares either the payload that arrived,
// as hex text, or what the windows then show.
class Commands : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire);
    }
    // The payload of the last command the instrument received.
    std::string Last() { return Hex(sim->Inst().LastPayload()); }
};

TEST_F(Commands, FrequencyShiftsAndCustomerCodeAreTakenFromTheWindow) {
    // The texts mix values with and without a unit, a leading blank and no number at all. Each
    // goes out in thousandths as 16 bits, low byte first: 0.250 becomes 250, sent as FA 00, and
    // 1.5 becomes 1500, sent as DC 05. The lowest, -32.768, becomes -32767 by the same truncation
    // and is sent as 01 80.
    const char* shifts[7] = {"-0.125 GHz", " 0.250 GHz", "abc", "1.5", "0", "-32.768", " 0.001 GHz"};
    for (int i = 0; i < 7; ++i) Diag->Shift_Fields[0][i]->SetText(shifts[i]);
    EXPECT_TRUE(RAD.send_radiometer_frequ_shifts(0));
    // -125 + 0.0001 truncates toward zero to -124; no number reads as 0.
    EXPECT_EQ(Last(), "44 42 84 FF FA 00 00 00 DC 05 00 00 01 80 01 00");

    Diag->CustomCode.SetText("");
    EXPECT_TRUE(RAD.Send_Customer_Code(0));
    // The 20 is the blank and the 00 ends the text.
    EXPECT_EQ(Last(), "44 44 20 00");  // an empty code goes as one blank
    Diag->CustomCode.SetText("Zürich");
    EXPECT_TRUE(RAD.Send_Customer_Code(0));
    EXPECT_EQ(Last(), "44 44 5A FC 72 69 63 68 00");  // 8-bit characters on the line
}

TEST_F(Commands, AFailedExchangeShowsTheRoutineAndLeavesTheLockFree) {
    // The instrument attached by the set-up is dropped first, because this test works on slot 1;
    // from here on sim means the new one.
    OpenLink::sim.reset();
    Attach(1, sim::LineMode::TwoWire, 3, 8);
    sim->WithFaults([](sim::Faults& f) { f.BlockAnswers = {4}; });  // the instrument gives up
    EXPECT_FALSE(RAD.Get_Spooler_Count(1));
    EXPECT_TRUE(CommunicationError->Visible());
    EXPECT_EQ(CommunicationError->RoutineName.Caption(), "Get_Spooler_Count()");
    EXPECT_NE(RAD.Com_Error_Countdown, 0);
    bool free = false;
    // A lock that its owner may enter twice would let this thread in even if the failed command
    // still held it. Only a different thread can tell that it is really free.
    std::thread other([&] {
        free = RAD.csSerial[1].TryEnter();
        if (free) RAD.csSerial[1].Leave();
    });
    // The join must come before free is read, since the other thread writes it without any lock of
    // its own.
    other.join();
    EXPECT_TRUE(free);
    // While the link is suspended no further command reaches the port.
    sim->Log().Clear();
    EXPECT_FALSE(RAD.Get_Spooler_Count(1));
    // The log was emptied just before the second call, so any byte in it would come from that
    // call.
    EXPECT_TRUE(sim->Log().HostBytes().empty());
}

TEST_F(Commands, AzimuthStatusSetsTheSlotsBoxesAndLabels) {
    // A box of the other slot is ticked beforehand, so that a status written to the wrong slot
    // would show.
    Diag->PosReach_S.SetChecked(true);
    EXPECT_TRUE(RAD.Get_Local_Azimuth_Status(0));
    // 0x29 is 101001 in binary: bits 0, 3 and 5 are set, and those are the boxes expected to be
    // ticked, counting in the order of the arrays below.
    EXPECT_EQ(RAD.Local_Azimuth_Status[0], 0x29);
    EXPECT_EQ(RAD.Azimuth_PosN[0], -2000);
    const bool expected[6] = {true, false, false, true, false, true};
    plat::CheckBox* boxes[6] = {&Diag->PosReach, &Diag->Driver,   &Diag->Operating,
                                &Diag->PosRef,   &Diag->NegLimSW, &Diag->PosLimSW};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(boxes[i]->Checked(), expected[i]) << i;
    EXPECT_EQ(Diag->PosZ_M.Caption(), "1000");
    EXPECT_EQ(Diag->VelN_M.Caption(), "-40");
    EXPECT_TRUE(Diag->PosReach_S.Checked());  // the other slot's boxes are untouched

    // The value is 2^24 + 1. Passing through a float it would come out as 16777216, so the caption
    // proves the number stays whole on its way to the label.
    sim->Inst().AzimuthValues[0] = 16777217;  // more than a float holds exactly
    EXPECT_TRUE(RAD.Get_Local_Azimuth_Status(0));
    EXPECT_EQ(Diag->PosZ_M.Caption(), "16777217");
}

TEST_F(Commands, HousekeepingReadingGoesToTheHandlerOfItsCalibrationPoint) {
    Diag->Selected_Radiometer = 0;
    sim->Inst().SensorVolts[1] = 1.5f;
    Diag->Calibration_Point = 0;  // anything but 1 takes the second point
    EXPECT_TRUE(RAD.HK(0, 1, 100));
    // The last two bytes are the second and third arguments: sensor 1 and 100, which is 64 in hex.
    EXPECT_EQ(Last(), "4D 33 01 64");
    EXPECT_FLOAT_EQ(RAD.HK_Value, 1.5f);
    EXPECT_FLOAT_EQ(Diag->Acquired[0][1], 1.5f);  // P2
    Diag->Calibration_Point = 1;
    sim->Inst().SensorVolts[3] = 2.0f;
    EXPECT_TRUE(RAD.HK(0, 3, 100));
    EXPECT_FLOAT_EQ(Diag->Acquired[0][2], 2.0f);  // receiver 1 thermometer: T1

    // The exchange succeeds, so HK returns true, but a reading of 0.01 counts as zero: the message
    // appears and 0 is what the field holds.
    sim->Inst().SensorVolts[5] = 0.01f;
    EXPECT_TRUE(RAD.HK(0, 5, 100));
    EXPECT_EQ(OKMess->Label1.Caption(), "Sensor reading is zero!");
    EXPECT_FLOAT_EQ(Diag->Acquired[0][12], 0.0f);

    sim->WithFaults([](sim::Faults& f) { f.BlockAnswers = {4}; });
    // The field still held 2.0 from the reading above. It is cleared so that a value handed on
    // after the failed exchange would be noticed.
    Diag->Acquired[0][2] = 0;
    EXPECT_FALSE(RAD.HK(0, 3, 100));
    EXPECT_EQ(CommunicationError->RoutineName.Caption(), "HK()");
    EXPECT_FLOAT_EQ(Diag->Acquired[0][2], 0.0f);
}

TEST_F(Commands, GpsPositionAndRecoveryStateAreShown) {
    sim->Inst().GPSValid = 1;
    sim->Inst().GPSLatitude = 47.5f;
    // The sign turns into the letter: -8.25 is shown as 8 degrees 15 minutes W.
    sim->Inst().GPSLongitude = -8.25f;
    EXPECT_TRUE(RAD.get_GPS_Position(0));
    EXPECT_EQ(Diag->GPSPos.Caption(), "47°30'00\" N, 08°15'00\" W");
    // Only the valid flag changes; the coordinates stay, so the flag alone decides what is shown.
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
    // The six bytes are year, month, day, hour, minute and second in hex, the year without its
    // century: 19 is 25, 1F is 31 and 28 is 40.
    EXPECT_EQ(Hex(sim::Bytes(Diag->GPS_Date_Time, Diag->GPS_Date_Time + 6)), "19 01 1F 07 06 28");
}

TEST_F(Commands, ConfigurationBlockIsEncodedAndShownBack) {
    // Every box starts at its first item, so the bytes that differ from 00 below come from the
    // settings that follow. Some boxes send a value instead of their item number: item 8 of box 11
    // sends 5A (90), item 3 of box 17 sends 28 (40) and item 0 of box 18 sends 01, while box 19
    // sends its item number 2.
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
    // The way back looks the value up among the items: 90 finds item 8 and 10 finds item 0, while
    // box 1 takes its value 3 directly as the item.
    EXPECT_EQ(Diag->SystemSettings[1][11]->ItemIndex(), 8);
    EXPECT_EQ(Diag->SystemSettings[1][17]->ItemIndex(), 0);
    EXPECT_EQ(Diag->SystemSettings[1][18]->ItemIndex(), 0);
    EXPECT_EQ(Diag->SystemSettings[1][1]->ItemIndex(), 3);
    // The last byte of the block selects the step: 2 gives 0.15 here, and 0 gives 0.60 further
    // down.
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

}  // namespace
