// The absolute-calibration window against the simulated radiometer: the start with the operator's
// choices, the spooler messages in their panels, the radiometer's request to go on, the offer to
// save, "Continue" and "Cancel", and the dew blower while the window is open.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "acquisition/TUtility.h"
#include "calibration/TAbsCal.h"
#include "link/LinkTestSupport.h"
#include "platform/Snapshot.h"
#include "shell/TForm1.h"
#include "sim/Instrument.h"
#include "sim/SimFrame.h"

namespace {

using linktest::OpenLink;
using sim::Hex;

class AbsoluteCalibrationWindow : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        // No run an earlier test started keeps the window open (it refuses to close during one)
        // and its commands locked.
        AbsCal->Ready_For_Next_Run();
        AbsCal->Close();
        Attach(0, sim::LineMode::TwoWire, 3);
        AbsCal->AbsCal_Slot = 0;
        AbsCal->MAAbsCalTimer.SetEnabled(false);
        AbsCal->MSBut.SetEnabled(true);
        AbsCal->ACContBut2.SetEnabled(false);
        AbsCal->AutoPress.SetChecked(true);
        AbsCal->MAACRec1CB.SetChecked(true);
        AbsCal->MAACRec2CB.SetChecked(true);
        AbsCal->FirstQuad.SetChecked(true);
    }
    void TearDown() override {
        AbsCal->MAAbsCalTimer.SetEnabled(false);
        AbsCal->Ready_For_Next_Run();
        AbsCal->Close();
        RAD.Utility[0]->Code_Handler = nullptr;
        OpenLink::TearDown();
    }
    // One poll of the spooler with the message queued on the radiometer.
    void Poll(const sim::Bytes& message) {
        sim->Inst().Spooler.push_back(message);
        AbsCal->MAAbsCalTimer.Fire();
    }
    static sim::Bytes Value(int code, float value) { return sim::Packer().u8(1).u16(code).f32(value).data; }
    static sim::Bytes Param(int code, std::int32_t param) {
        return sim::Packer().u8(1).u16(code).i32(param).data;
    }
    static sim::Bytes Text(const std::string& text) {
        return sim::Packer().u8(1).u16(1).text(text).u8(0).data;
    }
    sim::DiagnosticsState& State() { return sim->Inst().Diag; }
};

TEST_F(AbsoluteCalibrationWindow, StartSendsTheChoicesOfTheShownRadiometerAndStartsPolling) {
    AbsCal->MAACRec2CB.SetChecked(false);
    AbsCal->SLACRec1CB.SetChecked(false);  // the slave's boxes do not count for the master
    AbsCal->SecondQuad.Click();
    AbsCal->ACIntTimeCB.SetItemIndex(5);
    AbsCal->ACIntTimeCB.OnChange();
    EXPECT_EQ(AbsCal->AbsCal_Integration_Time, 40);
    AbsCal->ACStartBut.Click();
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "4B 36 01 28 00 00 00 01 00 00");
    EXPECT_EQ(State().AbsCal.UseRec1, 1);
    EXPECT_EQ(State().AbsCal.UseRec2, 0);
    EXPECT_EQ(AbsCal->ACLNTemp.Caption().substr(0, 3), "77.");
    EXPECT_FALSE(AbsCal->ACStartBut.Enabled());
    EXPECT_TRUE(AbsCal->ACCancelBut.Enabled());
    EXPECT_FALSE(AbsCal->MSBut.Enabled());
    EXPECT_TRUE(AbsCal->MAAbsCalTimer.Enabled());
}

TEST_F(AbsoluteCalibrationWindow, EachValueMessageIsShownInItsPanel) {
    const struct {
        sim::Bytes message;
        plat::Panel* panel;
        const char* shown;
    } cases[] = {
        {Value(101, 47.5f), &AbsCal->ACElAng, "  47.5°"},
        {Value(102, 290.5f), &AbsCal->ACAmbTemp, "290.5 K"},
        {Value(103, 23.84f), &AbsCal->ACFrqRec1, "23.840 GHz"},
        {Value(103, 0.0f), &AbsCal->ACFrqRec1, ""},  // no frequency
        {Value(104, 31.4f), &AbsCal->ACFrqRec2, "31.400 GHz"},
        {Value(105, 12.0f), &AbsCal->ACTimeOnLoad, "12.0 sec"},
        {Value(106, -0.5f), &AbsCal->ACRec1Volts, "-0.500 V"},
        {Value(106, -1.0f), &AbsCal->ACRec1Volts, ""},  // no voltage
        {Value(107, 2.25f), &AbsCal->ACRec2Volts, "2.250 V"},
        {Value(206, 1.125f), &AbsCal->ACRec1VoltsC, "1.125 V"},
        {Value(207, 0.75f), &AbsCal->ACRec2VoltsC, "0.750 V"},
        {Value(108, 9.95f), &AbsCal->CalCycle, "-"},  // kept as the number of cycles
        {Value(109, 3.0f), &AbsCal->CalCycle, " 3 / 10"},
    };
    AbsCal->CalCycle.SetCaption("-");
    for (const auto& c : cases) {
        Poll(c.message);
        EXPECT_EQ(c.panel->Caption(), c.shown) << Hex(c.message);
    }
    EXPECT_EQ(AbsCal->Cycle_Count, 10);
}

TEST_F(AbsoluteCalibrationWindow, StatusTextsAreShownTranslatedAndUnknownOnesLeaveTheLastStanding) {
    Form1->TextTable[160 + 13] = "Integration auf kalter Last...";
    Poll(Text("Now integrating on cold target..."));
    EXPECT_EQ(AbsCal->ACMess.Caption(), "Integration auf kalter Last...");
    Poll(Text("Something the window does not know"));
    EXPECT_EQ(AbsCal->ACMess.Caption(), "Integration auf kalter Last...");
    // An empty spooler shows nothing.
    const int shown = AbsCal->Progress_Count;
    AbsCal->MAAbsCalTimer.Fire();
    EXPECT_EQ(AbsCal->Progress_Count, shown);
}

TEST_F(AbsoluteCalibrationWindow, TheOfferToSaveFetchesTheResults) {
    std::atomic<int> fetched{0};
    RAD.Utility[0]->Code_Handler = [&fetched](std::uint8_t code) {
        if (code == 28) ++fetched;
    };
    Poll(Text("Calibration successfull! Save? (Continue / Cancel)"));
    // The radiometer's own text stays as it sends it; the operator reads it spelt right.
    EXPECT_EQ(AbsCal->ACMess.Caption(), "Calibration successful! Save? (Continue / Cancel)");
    EXPECT_TRUE(linktest::PumpUntil([&] { return fetched.load() == 1; }));
    Poll(Text("Calibration saved!"));
    linktest::PumpUntil([] { return RAD.UtilityIdle[0].load() != 0; });
    EXPECT_EQ(fetched.load(), 1);
}

TEST_F(AbsoluteCalibrationWindow, TheRadiometerAsksForContinueOrGoesOnByItself) {
    Poll(Param(1002, 1));
    EXPECT_TRUE(AbsCal->ACContBut2.Enabled());
    EXPECT_EQ(State().Continues, 0);
    Poll(Param(1002, 3));  // other values change nothing
    EXPECT_TRUE(AbsCal->ACContBut2.Enabled());
    // Sent from inside the poll, which still holds the serial lock.
    Poll(Param(1002, 2));
    EXPECT_FALSE(AbsCal->ACContBut2.Enabled());
    EXPECT_EQ(State().Continues, 1);
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "49 41");
}

TEST_F(AbsoluteCalibrationWindow, ContinueAndCancelButtons) {
    AbsCal->MSBut.SetEnabled(false);
    AbsCal->ACContBut2.SetEnabled(true);
    AbsCal->ACContBut2.Click();
    EXPECT_EQ(State().Continues, 1);
    EXPECT_TRUE(AbsCal->MSBut.Enabled());
    AbsCal->ACStartBut.SetEnabled(false);
    AbsCal->ACCancelBut.SetEnabled(true);
    AbsCal->ACCancelBut.Click();
    EXPECT_EQ(State().Cancels, 1);
    EXPECT_TRUE(AbsCal->ACStartBut.Enabled());
}

TEST_F(AbsoluteCalibrationWindow, TheDewBlowerFollowsTheWindow) {
    AbsCal->AbsCal_Integration_Time = 30;
    AbsCal->AbsCal_Quadrant = 1;
    AbsCal->Show();
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "4A 32 03");
    EXPECT_EQ(AbsCal->ACIntTimeCB.ItemIndex(), 4);
    EXPECT_TRUE(AbsCal->SecondQuad.Checked());
    EXPECT_FALSE(AbsCal->ACContBut2.Enabled());
    AbsCal->MAAbsCalTimer.SetEnabled(true);
    AbsCal->Close();
    EXPECT_EQ(sim->Inst().Heater, 2);
    EXPECT_FALSE(AbsCal->MAAbsCalTimer.Enabled());
}

// ---- The whole procedure, run by the simulated instrument

class AbsoluteCalibrationRun : public AbsoluteCalibrationWindow {
  protected:
    void SetUp() override {
        AbsoluteCalibrationWindow::SetUp();
        sim->Inst().AbsCalRun.Enabled = true;
        sim->Inst().AbsCalRun.ColdLoadFails = false;
        sim->Inst().StoredCalibration = sim::CalibrationRecord();
        RAD.Utility[0]->Code_Handler = [this](std::uint8_t code) {
            if (code == 28) ++fetched;
        };
    }
    void TearDown() override {
        if (AbsCal->Visible()) {
            AbsCal->Button1.SetEnabled(true);
            AbsCal->Close();
        }
        sim->Inst().AbsCalRun = sim::AbsoluteCalibrationRun();
        AbsoluteCalibrationWindow::TearDown();
    }
    // Polls as the window's timer does until the message panel shows the text (at most 400 polls).
    bool Poll_Until_Message(const std::string& text) {
        for (int i = 0; i < 400; ++i) {
            if (AbsCal->ACMess.Caption() == text) return true;
            AbsCal->MAAbsCalTimer.Fire();
        }
        return AbsCal->ACMess.Caption() == text;
    }
    std::atomic<int> fetched{0};
};

TEST_F(AbsoluteCalibrationRun, RunsToTheSavedCalibrationWithTheOperatorsAnswers) {
    AbsCal->Show();
    AbsCal->MAACRec2CB.SetChecked(false);
    AbsCal->ACStartBut.Click();
    EXPECT_FALSE(AbsCal->Button1.Enabled());  // no closing in the middle
    EXPECT_TRUE(AbsCal->MAAbsCalTimer.Enabled());
    EXPECT_EQ(AbsCal->ACLNTemp.Caption().substr(0, 3), "77.");

    ASSERT_TRUE(Poll_Until_Message("Change to Cold Target and press 'Continue'!"));
    AbsCal->MAAbsCalTimer.Fire();  // the request to go on
    EXPECT_TRUE(AbsCal->ACContBut2.Enabled());
    // The values of the ambient target: the last cycle's last receiver-1 channel.
    EXPECT_EQ(AbsCal->CalCycle.Caption(), " 2 / 2");
    EXPECT_EQ(AbsCal->ACRec1Volts.Caption(), "1.720 V");
    EXPECT_EQ(AbsCal->ACRec2Volts.Caption(), "");  // receiver 2 not chosen
    AbsCal->Close();
    EXPECT_TRUE(AbsCal->Visible()) << "closing is refused until the operator answers";

    AbsCal->ACContBut2.Click();
    ASSERT_TRUE(Poll_Until_Message("Calibration successful! Save? (Continue / Cancel)"));
    if (const char* dir = std::getenv("ORLENTA_PICTURES")) {
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*AbsCal, shot)) shot.SaveToPNG(std::string(dir) + "/absolute-calibration.png");
    }
    EXPECT_EQ(AbsCal->ACRec1VoltsC.Caption(), "0.460 V");
    EXPECT_TRUE(linktest::PumpUntil([&] { return fetched.load() == 1; }));
    AbsCal->MAAbsCalTimer.Fire();
    AbsCal->ACContBut2.Click();
    ASSERT_TRUE(Poll_Until_Message("Calibration saved!"));
    // The run is over: the window is ready for the next one, and the last step's values are gone.
    EXPECT_TRUE(AbsCal->ACStartBut.Enabled());
    EXPECT_FALSE(AbsCal->ACContBut2.Enabled());
    EXPECT_FALSE(AbsCal->ACCancelBut.Enabled());
    EXPECT_EQ(AbsCal->ACElAng.Caption(), "");

    // The instrument keeps the new calibration of receiver 1 with its cold target.
    const sim::CalibrationRecord& stored = sim->Inst().StoredCalibration;
    EXPECT_EQ(stored.Type[0], 1);
    EXPECT_EQ(stored.Type[1], 2);  // receiver 2 keeps its earlier sky tipping
    EXPECT_NEAR(stored.Cold[0], 77.25, 1e-9);
    EXPECT_EQ(State().Continues, 2);
    AbsCal->Close();
    EXPECT_FALSE(AbsCal->Visible());
}

TEST_F(AbsoluteCalibrationRun, AColdLoadWithoutResponseEndsTheRunAndCancelFreesTheWindow) {
    sim->Inst().AbsCalRun.ColdLoadFails = true;
    AbsCal->Show();
    AbsCal->ACStartBut.Click();
    ASSERT_TRUE(Poll_Until_Message("Change to Cold Target and press 'Continue'!"));
    AbsCal->MAAbsCalTimer.Fire();
    AbsCal->ACContBut2.Click();
    ASSERT_TRUE(Poll_Until_Message("No response to cold load. Calibr. terminated!"));
    AbsCal->ACCancelBut.Click();
    EXPECT_TRUE(AbsCal->ACStartBut.Enabled());
    EXPECT_TRUE(AbsCal->Button1.Enabled());
    EXPECT_EQ(AbsCal->ACLNTemp.Caption(), "");
    EXPECT_EQ(sim->Inst().StoredCalibration.Cold[0], sim::CalibrationRecord().Cold[0]);
    EXPECT_EQ(fetched.load(), 0);
}

TEST_F(AbsoluteCalibrationWindow, ReceiversPressureAndTheLockedCommands) {
    // At least one receiver stays chosen.
    AbsCal->MAACRec1CB.Click();
    EXPECT_FALSE(AbsCal->MAACRec1CB.Checked());
    AbsCal->MAACRec2CB.Click();
    EXPECT_TRUE(AbsCal->MAACRec2CB.Checked());
    const struct {
        const char* typed;
        const char* shown;
    } pressures[] = {
        {"1500", "1200.0 mbar"}, {"150", " 200.0 mbar"}, {"abc", " 200.0 mbar"}, {"987.65", " 987.6 mbar"}};
    for (const auto& p : pressures) {
        AbsCal->PressureValue.SetText(p.typed);
        AbsCal->PressureValueExit();
        EXPECT_EQ(AbsCal->PressureValue.Text(), p.shown) << p.typed;
    }
    AbsCal->AmbTempTarget.SetText("-10");
    AbsCal->AmbTempTargetExit();
    EXPECT_EQ(AbsCal->AmbTempTarget.Text(), " -10.0°C");

    // A command that was off when the window opened stays off after it closes.
    Form1->SendCFG.SetEnabled(false);
    Form1->Connect.SetEnabled(true);
    AbsCal->Show();
    EXPECT_FALSE(Form1->Connect.Enabled());
    AbsCal->Close();
    EXPECT_TRUE(Form1->Connect.Enabled());
    EXPECT_FALSE(Form1->SendCFG.Enabled());
}

}  // namespace
