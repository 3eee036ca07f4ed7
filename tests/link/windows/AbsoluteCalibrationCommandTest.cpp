// The absolute calibration against the simulated radiometer: the start request as the instrument
// reads it, its reply in RAD and on the calibration window, the spooler messages, continue and
// cancel, and the dew blower.
#include <gtest/gtest.h>

#include "calibration/TAbsCal.h"
#include "link/LinkTestSupport.h"
#include "link/windows/TCommunicationError.h"
#include "sim/SimFrame.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::OpenLink;
using sim::Hex;

// Each test starts a command on RAD and then compares three places: the bytes the simulated
// radiometer received, the state it stored, and what RAD and the AbsCal window hold afterwards.
class AbsoluteCalibration : public OpenLink {
  protected:
    void Connect(int model) {
        Attach(0, sim::LineMode::TwoWire, model);
        // Set_Radiometer_Type gets only the slot, so the model has to stand in Radiometer_Type
        // before the call.
        RAD.Radiometer_Type[0] = model;
        RAD.Set_Radiometer_Type(0);
        AbsCal->AbsCal_Quadrant = 1;
        AbsCal->AbsCal_Integration_Time = 30;
        AbsCal->AbsCal_Use_Rec1 = 1;
        AbsCal->AbsCal_Use_Rec2 = 0;
        // The window outlives a single test. With the timer off, the button on and the count at
        // zero, a later change can only come from the command under test.
        AbsCal->MAAbsCalTimer.SetEnabled(false);
        AbsCal->MSBut.SetEnabled(true);
        AbsCal->Progress_Count = 0;
    }
    sim::DiagnosticsState& State() { return sim->Inst().Diag; }
};

TEST_F(AbsoluteCalibration, StartWithAutomaticPressureOnAModelWithoutTemperatureEntry) {
    Connect(3);
    ASSERT_EQ(RAD.Ambient_Temp_Entry[0], 0);
    AbsCal->AutoPress.SetChecked(true);
    EXPECT_TRUE(RAD.Start_AC(0));
    // After the two command bytes come quadrant 1, the integration time 30 as four bytes with the
    // lowest first (1E 00 00 00), the two receiver flags 01 00 and the pressure mode 0. This model
    // has no temperature byte, so the request ends after ten bytes.
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "4B 36 01 1E 00 00 00 01 00 00");
    EXPECT_EQ(State().AbsCal.Quadrant, 1);
    EXPECT_EQ(State().AbsCal.IntegrationTime, 30);
    EXPECT_EQ(State().AbsCal.PressureMode, 0);
    // Reply 7720, 29550, -9000.
    EXPECT_FLOAT_EQ(RAD.AbsCal_LN_Temperature, 77.2f);
    // The reply carries hundredths: 29550 / 100 = 295.5 K, and the signed -9000 gives -90.0
    // degrees.
    EXPECT_FLOAT_EQ(RAD.AbsCal_Target_Temperature, 295.5f);
    EXPECT_FLOAT_EQ(RAD.Elevation_Angle[0], -90.0f);
    EXPECT_EQ(AbsCal->ACLNTemp.Caption(), "77.2 K");
    EXPECT_EQ(AbsCal->ACAmbTemp.Caption(), "295.5 K");
    EXPECT_EQ(AbsCal->ACElAng.Caption(), " -90.0°");
    EXPECT_FALSE(AbsCal->MSBut.Enabled());
    EXPECT_TRUE(AbsCal->MAAbsCalTimer.Enabled());
}

TEST_F(AbsoluteCalibration, StartWithUserTemperatureAndPressure) {
    Connect(4);  // this model takes the ambient-target temperature from the operator
    ASSERT_NE(RAD.Ambient_Temp_Entry[0], 0);
    AbsCal->AutoTemp.SetChecked(false);
    AbsCal->AmbTempTarget.SetText("    20.0 °C");
    AbsCal->UsePValue.SetChecked(true);
    AbsCal->PressureValue.SetText("  950 mbar");
    EXPECT_TRUE(RAD.Start_AC(0));
    const sim::Bytes sent = sim->Inst().LastPayload();
    ASSERT_EQ(sent.size(), 15u);
    // The first nine bytes are laid out as in the automatic case. Then come temperature mode 0
    // with 20.0 * 100 = 2000 (D0 07), and pressure mode 1 with 950 * 50 = 47500 (8C B9). That
    // pressure exceeds 32767, so the two bytes must be read as unsigned.
    EXPECT_EQ(Hex(sim::Bytes(sent.begin() + 9, sent.end())), "00 D0 07 01 8C B9");
    EXPECT_EQ(State().AbsCal.TemperatureMode, 0);
    EXPECT_EQ(State().AbsCal.TemperatureRaw, 2000);
    EXPECT_EQ(State().AbsCal.PressureMode, 1);
    EXPECT_EQ(State().AbsCal.PressureRaw, 47500);

    // "Automatic" temperature: the mode byte 1 and no value.
    AbsCal->AutoTemp.SetChecked(true);
    AbsCal->AutoPress.SetChecked(true);
    EXPECT_TRUE(RAD.Start_AC(0));
    // Without the two values the request shrinks from 15 to 11 bytes; the mode bytes tell the
    // reader whether a value follows.
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "4B 36 01 1E 00 00 00 01 00 01 00");
    EXPECT_EQ(State().AbsCal.TemperatureMode, 1);
}

TEST_F(AbsoluteCalibration, AFailedStartLeavesThePollingOff) {
    Connect(3);
    // The simulator gives no answer, so the start fails and the window must stay as Connect left
    // it.
    sim->WithFaults([](sim::Faults& f) { f.Silent = true; });
    EXPECT_FALSE(RAD.Start_AC(0));
    EXPECT_FALSE(AbsCal->MAAbsCalTimer.Enabled());
    EXPECT_TRUE(AbsCal->MSBut.Enabled());
    EXPECT_EQ(CommunicationError->RoutineName.Caption(), "Start_AC()");
}

TEST_F(AbsoluteCalibration, SpoolerMessagesCarryTextValueOrParameter) {
    Connect(3);
    // These start values differ from the ones sent, so a message that overwrites a field it does
    // not carry is noticed.
    RAD.AbsCal_Message_Value = 1.5f;
    RAD.AbsCal_Message_Param = 3;
    auto& spool = sim->Inst().Spooler;
    spool.push_back(sim::Packer().u8(1).u16(1002).i32(2).data);
    spool.push_back(sim::Packer().u8(1).u16(10).i32(77).data);
    // An i32 and an f32 are both four bytes long, so the length cannot tell them apart; the
    // message code decides which field is filled.
    spool.push_back(sim::Packer().u8(1).u16(206).f32(2.125f).data);
    spool.push_back(sim::Packer().u8(1).u16(1).text(std::string(300, 'M')).u8(0).data);

    EXPECT_TRUE(RAD.Get_Spooler_Count(0));
    EXPECT_EQ(RAD.AbsCal_Message_Code, 1002);
    EXPECT_EQ(RAD.AbsCal_Message_Param, 2);
    EXPECT_FLOAT_EQ(RAD.AbsCal_Message_Value, 1.5f);  // not carried: kept
    EXPECT_TRUE(RAD.Get_Spooler_Count(0));
    EXPECT_EQ(RAD.AbsCal_Message_Param, 77);
    EXPECT_TRUE(RAD.Get_Spooler_Count(0));
    EXPECT_EQ(RAD.AbsCal_Message_Code, 206);
    EXPECT_FLOAT_EQ(RAD.AbsCal_Message_Value, 2.125f);
    EXPECT_EQ(RAD.AbsCal_Message_Param, 77);
    // A text longer than the window's field is cut to its 200 characters.
    EXPECT_TRUE(RAD.Get_Spooler_Count(0));
    EXPECT_EQ(std::string(AbsCal->AbsCal_Message_Text), std::string(200, 'M'));
    // One count for each of the four messages fetched, the cut text included.
    EXPECT_EQ(AbsCal->Progress_Count, 4);
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "49 38");
}

TEST_F(AbsoluteCalibration, ContinueCancelAndTheDewBlower) {
    Connect(3);
    EXPECT_TRUE(RAD.Send_Continue(0));
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "49 41");
    EXPECT_TRUE(RAD.Send_Cancel(0));
    EXPECT_EQ(State().Continues, 1);
    EXPECT_EQ(State().Cancels, 1);
    // The state travels as the third byte. The loop ends with 0, which is why the last payload
    // closes with 00.
    for (int state : {3, 2, 1, 0}) {
        EXPECT_TRUE(RAD.set_Heater(0, state));
        EXPECT_EQ(sim->Inst().Heater, state);
    }
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "4A 32 00");
}

TEST_F(AbsoluteCalibration, OverTcpTheCodesArePostedWithTheBlowerState) {
    // Slot 1 has no simulator attached here: the calls succeed because they only queue their
    // codes, in call order. A code has no room for the blower state, so that is kept in
    // Tcp_Heater.
    ETHCOM.Use_TCP[1] = 1;
    EXPECT_TRUE(RAD.Start_AC(1));
    EXPECT_TRUE(RAD.Get_Spooler_Count(1));
    EXPECT_TRUE(RAD.Send_Continue(1));
    EXPECT_TRUE(RAD.Send_Cancel(1));
    EXPECT_TRUE(RAD.set_Heater(1, 3));
    EXPECT_EQ(ETHCOM.Tcp_Heater[1], 3);
    int count = 0;
    const auto codes = ETHCOM.Pending(1, count);
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + count), (std::vector<int>{60, 61, 62, 63, 34}));
}

}  // namespace
