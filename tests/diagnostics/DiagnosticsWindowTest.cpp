// The diagnostics window against the simulated radiometer: noise switching and noise diodes,
// the sensor calibration read, shown and stored, the stores behind the user password, the dew
// blower, and what closing the window switches off.
#include <gtest/gtest.h>

#include "diagnostics/TDiag.h"
#include "link/LinkTestSupport.h"
#include "link/windows/TCommunicationError.h"
#include "link/windows/TPassword.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TYesNoDialog.h"
#include "sim/SimFrame.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::OpenLink;
using linktest::Received;
using mainwindow::Notice_Text;
using mainwindow::Table_Text;
using mainwindow::When_Modal;
using sim::Hex;

constexpr const char* kUserPassword = "moblevadruxpinko";

class DiagnosticsWindow : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        // Put the boxes back while no link is up, so that their handlers send nothing.
        for (plat::CheckBox* b :
             {&Diag->Dicke1, &Diag->Dicke2, &Diag->Dicke1_S, &Diag->Dicke2_S, &Diag->MADiagNDRec1,
              &Diag->MADiagNDRec2, &Diag->SLDiagNDRec1, &Diag->SLDiagNDRec2}) {
            b->SetChecked(false);
            b->SetEnabled(true);
        }
        RAD.Stepper_Status = {2, 2};
        for (int ms = 0; ms < 2; ++ms) {
            Diag->Received_Calibration[ms] = ::SensorCalibration{};
            Diag->Editor_Calibration[ms] = ::SensorCalibration{};
            Diag->Heater_State[ms] = 0;
        }
        Diag->Selected_Radiometer = 0;
        Diag->Store_Password_Needed = 1;
        Diag->Chan_Volts_Started = 0;
        RAD.Full_Dicke = {0, 0};
        Attach(0, sim::LineMode::TwoWire, 3);
        OKMess->Close();
    }
    sim::DiagnosticsState& State() { return sim->Inst().Diag; }
    std::size_t Count(const char* letters) { return Received(*sim, letters).size(); }
    // Arms the answers of the password dialog and of the question that may follow.
    static std::shared_ptr<plat::Timer> Enter_Password(const std::string& entry) {
        return When_Modal(*Password, [entry] {
            Password->PwCheck.SetText(entry);
            Password->PwOKBut.Click();
        });
    }
    static std::shared_ptr<plat::Timer> Answer(bool yes) {
        return When_Modal(*YesNoDialog, [yes] { (yes ? YesNoDialog->Yes : YesNoDialog->No).Click(); });
    }
};

TEST_F(DiagnosticsWindow, NoiseSwitchingBoxesStoreTheSettingAndSendIt) {
    Diag->Dicke1.SetChecked(true);
    EXPECT_EQ(Diag->Dicke_Setting[0][0], 1);
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "43 37 01");
    EXPECT_EQ(Count("C8"), 0u);  // receiver 2 has its own box
    Diag->Dicke2.SetChecked(true);
    EXPECT_EQ(Diag->Dicke_Setting[0][1], 1);
    Diag->Dicke2.SetChecked(false);
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "43 38 00");
    EXPECT_EQ(State().NoiseSwitching, (std::array<int, 2>{1, 0}));

    // Full noise switching: the one box switches both receivers, "C7" before "C8".
    RAD.Full_Dicke[0] = 1;
    Diag->Dicke1.SetChecked(false);
    EXPECT_EQ(Diag->Dicke_Setting[0][1], 0);
    Diag->Dicke1.SetChecked(true);
    EXPECT_EQ(Diag->Dicke_Setting[0][1], 1);
    EXPECT_EQ(Hex(Received(*sim, "C7").back()), "43 37 01");
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "43 38 01");
    EXPECT_EQ(State().NoiseSwitching, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(Diag->Dicke_Setting[1][0], 0);  // the slave's settings are its own
}

// Shows the configuration with the two Dicke-switch bytes as the radiometer reported them.
void Show_Dicke_Switches(int ms, std::uint8_t sw1, std::uint8_t sw2) {
    std::array<std::uint8_t, 22> block = sim::ConfigReply{}.SystemBlock;
    block[3] = sw1;
    block[4] = sw2;
    const float shifts[7] = {};
    RAD.Show_Radiometer_Configuration(ms, block.data(), shifts);
}

struct Dicke_Row {
    std::uint8_t sw;        // byte of the configuration: 0 " OFF", 1 " ON", 7 outside the list
    bool diode;             // the noise-diode box of the receiver is enabled
    bool checked, enabled;  // the noise-switching box after opening (it was ticked and enabled)
};
constexpr Dicke_Row kDickeRows[] = {
    {1, true, false, true}, {0, true, false, false},  {1, false, false, false},
    {7, true, true, true},  {7, false, false, false},
};

TEST_F(DiagnosticsWindow, OpeningSetsTheNoiseSwitchingBoxesByTheDickeSwitchesAndTheDiodes) {
    constexpr int n = static_cast<int>(std::size(kDickeRows));
    plat::CheckBox* dicke[2] = {&Diag->Dicke1, &Diag->Dicke2};
    plat::CheckBox* diodes[2] = {&Diag->MADiagNDRec1, &Diag->MADiagNDRec2};
    for (int i = 0; i < n; ++i) {
        // Receiver 2 takes the next row, so a swap of the receivers shows.
        const Dicke_Row* rows[2] = {&kDickeRows[i], &kDickeRows[(i + 1) % n]};
        Show_Dicke_Switches(0, rows[0]->sw, rows[1]->sw);
        for (int r = 0; r < 2; ++r) {
            dicke[r]->SetEnabled(true);
            dicke[r]->SetChecked(true);
            diodes[r]->SetEnabled(rows[r]->diode);
        }
        Diag->ShowForm();
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(dicke[r]->Checked(), rows[r]->checked) << "row " << i << " receiver " << r + 1;
            EXPECT_EQ(dicke[r]->Enabled(), rows[r]->enabled) << "row " << i << " receiver " << r + 1;
        }
        Diag->Close();
    }
    // An unticked box has also switched the radiometer's noise switching off.
    Show_Dicke_Switches(0, 1, 1);
    Diag->Dicke1.SetChecked(true);
    Diag->ShowForm();
    EXPECT_EQ(State().NoiseSwitching[0], 0);
    Diag->Close();
}

TEST_F(DiagnosticsWindow, OpeningOnTheSlaveSetsOnlyTheSlavesNoiseSwitchingBoxes) {
    Show_Dicke_Switches(0, 0, 0);
    Show_Dicke_Switches(1, 1, 0);
    Diag->SLDiagNDRec2.SetEnabled(true);
    Diag->Dicke1.SetChecked(true);
    Diag->Dicke1_S.SetEnabled(false);
    Diag->Selected_Radiometer = 1;
    Diag->ShowForm();
    EXPECT_TRUE(Diag->Dicke1_S.Enabled());
    EXPECT_FALSE(Diag->Dicke2_S.Enabled());
    EXPECT_TRUE(Diag->Dicke1.Checked());  // the master's boxes wait for the master to be shown
    EXPECT_TRUE(Diag->Dicke1.Enabled());
    Diag->Close();
}

// The link shows the master again whenever the connected radiometers change.
TEST_F(DiagnosticsWindow, AStepperNotRespondingOrNoAzimuthPositionerHidesItsGroup) {
    struct Row {
        std::int32_t stepper, azimuth;
        bool elevationShown, azimuthShown;
    } rows[] = {{0, 1, false, true}, {2, 0, true, false}, {1, 2, true, true}};
    for (const Row& row : rows) {
        RAD.Stepper_Status = {row.stepper, 1};
        RAD.Azimuth_Positioner_Type = {row.azimuth, 1};
        Diag->Switch_To(0);
        EXPECT_EQ(Diag->ElevationGB_M.Visible(), row.elevationShown) << row.stepper;
        EXPECT_EQ(Diag->AzimuthGB_M.Visible(), row.azimuthShown) << row.azimuth;
        EXPECT_FALSE(Diag->ElevationGB_S.Visible());
        EXPECT_FALSE(Diag->AzimuthGB_S.Visible());
    }
    // The slave's own state decides for the slave, and its groups take the master's place.
    RAD.Stepper_Status = {0, 1};
    RAD.Azimuth_Positioner_Type = {0, 0};
    Diag->MSBut.Click();
    EXPECT_TRUE(Diag->ElevationGB_S.Visible());
    EXPECT_FALSE(Diag->AzimuthGB_S.Visible());
    EXPECT_FALSE(Diag->ElevationGB_M.Visible());
    Diag->MSBut.Click();
    EXPECT_FALSE(Diag->ElevationGB_M.Visible());
    RAD.Stepper_Status = {2, 2};
    RAD.Azimuth_Positioner_Type = {2, 2};
    Diag->Switch_To(0);
}

TEST_F(DiagnosticsWindow, NoiseDiodeBoxesSwitchTheirReceiver) {
    Diag->MADiagNDRec2.SetChecked(true);
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "49 35 02 01");
    EXPECT_EQ(State().NoiseDiode, (std::array<int, 2>{0, 1}));
    Diag->MADiagNDRec2.SetChecked(false);
    EXPECT_EQ(State().NoiseDiode, (std::array<int, 2>{0, 0}));
}

TEST_F(DiagnosticsWindow, ClosingEndsTheVoltageModeSwitchesTheDiodesOffAndAsksThePasswordAgain) {
    EXPECT_TRUE(RAD.start_Channel12_Volts(0));
    Diag->Chan_Volts_Started = 1;
    Diag->MADiagNDRec1.SetChecked(true);
    Diag->MADiagNDRec2.SetChecked(true);
    Diag->Store_Password_Needed = 0;
    const std::size_t diodeCommands = Count("I5");
    Diag->Close();
    EXPECT_FALSE(State().ChannelVoltsMode);
    EXPECT_EQ(Diag->Chan_Volts_Started, 0);
    EXPECT_EQ(State().NoiseDiode, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(Count("I5"), diodeCommands + 2);  // unticking the boxes sends nothing more
    EXPECT_FALSE(Diag->MADiagNDRec1.Checked());
    EXPECT_FALSE(Diag->MADiagNDRec2.Checked());
    EXPECT_EQ(Diag->Store_Password_Needed, 1);
}

TEST_F(DiagnosticsWindow, LoadingTheSensorCalibrationAsksFirstAndShowsTheUseFlags) {
    State().SensorCal.Use = {1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0};
    {
        auto no = Answer(false);
        Diag->LoadCalibRad.Click();
    }
    EXPECT_EQ(Count("D8"), 0u);
    auto yes = Answer(true);
    Diag->LoadCalibRad.Click();
    EXPECT_EQ(Count("D8"), 1u);
    EXPECT_FLOAT_EQ(Diag->Editor_Calibration[0].G[1], 101.0f);
    // Rows: receiver 1 and 2, ambient target 1 and 2, environment, pressure, humidity, IRR1, IRR2.
    const bool shown[9] = {true, true, true, true, false, false, true, false, true};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Diag->Use_Boxes[0][k]->Checked(), shown[k]) << k;

    // A use box writes its flag straight into the received copy, which "D9" carries.
    Diag->Use_Boxes[0][4]->Click();  // environment: flag 1
    EXPECT_EQ(Diag->Received_Calibration[0].Use[1], 1);
    Diag->Use_Boxes[0][3]->Click();  // ambient target 2: flag 6
    EXPECT_EQ(Diag->Received_Calibration[0].Use[6], 0);
}

TEST_F(DiagnosticsWindow, ReloadAndTheVoltageTimerReachTheShownRadiometer) {
    Diag->ReloadCalib.Click();
    EXPECT_EQ(State().CalibrationReloads, 1);
    Diag->Use_Boxes[0][5]->SetChecked(true);
    Diag->GetVoltage.Fire();
    EXPECT_EQ(Diag->Voltage_Panels[0][0]->Caption(), " 1.000 V");
    EXPECT_EQ(Diag->Result_Panels[0][5]->Caption(), " 340.5 mb");  // (0 + 1.5) x 227
}

TEST_F(DiagnosticsWindow, AWrongPasswordStoresNothingAndTheRightOneIsAskedOncePerOpening) {
    {
        auto password = Enter_Password("guess");
        auto question = Answer(true);
        Diag->Button29.Click();
        EXPECT_FALSE(YesNoDialog->Visible());
    }
    EXPECT_EQ(Count("D9"), 0u);
    EXPECT_FALSE(OKMess->Visible());  // refused without a message
    EXPECT_EQ(Diag->Store_Password_Needed, 1);

    {
        auto password = Enter_Password(kUserPassword);
        auto question = Answer(false);
        Diag->Button29.Click();
    }
    EXPECT_EQ(Count("D9"), 0u);  // granted, but the question was answered No
    EXPECT_EQ(Diag->Store_Password_Needed, 0);

    // The granted password serves every store of the window until it closes.
    const struct {
        plat::Button* button;
        const char* letters;
        int message;
    } stores[] = {
        {&Diag->Button29, "D9", 509},
        {&Diag->butStoreConf, "DA", 510},
        {&Diag->Button16, "DB", 511},
        {&Diag->CustCodeBut_S, "DD", 576},
    };
    for (const auto& s : stores) {
        OKMess->Close();
        auto question = Answer(true);
        s.button->Click();
        EXPECT_EQ(Count(s.letters), 1u) << s.letters << " " << CommunicationError->RoutineName.Caption();
        EXPECT_EQ(Notice_Text(), Table_Text(s.message)) << s.letters;
    }
    Diag->Close();
    EXPECT_EQ(Diag->Store_Password_Needed, 1);
}

TEST_F(DiagnosticsWindow, StoresWithoutALinkOrWithAFailedExchangeClaimNoSuccess) {
    Diag->Store_Password_Needed = 0;
    {
        sim->WithFaults([](sim::Faults& f) { f.Silent = true; });
        auto question = Answer(true);
        Diag->butStoreShifts.Click();
    }
    EXPECT_EQ(CommunicationError->RoutineName.Caption(), "send_radiometer_frequ_shifts()");
    EXPECT_NE(Notice_Text(), Table_Text(511));

    RAD.Connected = 0;
    Diag->Button29.Click();  // no question: the link is down
    EXPECT_EQ(Notice_Text(), Table_Text(328));
}

TEST_F(DiagnosticsWindow, ACustomerCodeLongerThanItsFieldIsRefusedWhole) {
    Diag->Store_Password_Needed = 0;
    Diag->CustomCode.SetText(std::string(100, 'C'));
    Diag->CustCodeBut.Click();  // no question: refused before it
    EXPECT_EQ(Count("DD"), 0u);
    EXPECT_EQ(Notice_Text(),
              "The customer code has more than 99 characters!|Operation aborted...|Customer Code");

    Diag->CustomCode.SetText(std::string(99, 'C'));
    auto question = Answer(true);
    Diag->CustCodeBut.Click();
    EXPECT_EQ(sim->Inst().Config.Customer, std::string(99, 'C'));
}

TEST_F(DiagnosticsWindow, TheDewBlowerToggleSendsItsStateAndShowsIt) {
    Diag->SLHeaterToggle.Click();  // no slave connected
    EXPECT_EQ(Notice_Text(), Table_Text(328));
    EXPECT_EQ(sim->Inst().Heater, -1);
    Diag->MAHeaterToggle.Click();
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "4A 32 01");
    EXPECT_EQ(Diag->MAHeaterStatus.Caption(), "ON");
    Diag->MAHeaterToggle.Click();
    EXPECT_EQ(sim->Inst().Heater, 0);
    EXPECT_EQ(Diag->MAHeaterStatus.Caption(), "OFF");
}

TEST_F(DiagnosticsWindow, OverTcpTheSlavesCommandsArePosted) {
    ETHCOM.Use_TCP[1] = 1;
    Diag->Selected_Radiometer = 1;
    Diag->Dicke1_S.SetChecked(true);
    Diag->SLDiagNDRec1.SetChecked(true);
    auto question = Answer(true);
    Diag->LoadCalibRad.Click();
    int count = 0;
    const auto codes = ETHCOM.Pending(1, count);
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + count), (std::vector<int>{108, 35, 47}));
    EXPECT_EQ(ETHCOM.Tcp_ND_Receiver[1], 1);
    EXPECT_EQ(Count("D8"), 0u);
    ETHCOM.Use_TCP[1] = 0;
    Diag->Selected_Radiometer = 0;
}

}  // namespace
