// The link settings dialog: choosing the COM ports of master, slave and azimuth drive with the
// rules that keep them apart, the line modes, cable test and baud rates, the options, "&Cancel",
// the main window's polling around the dialog, and starting a scan or a connection from it.
#include <gtest/gtest.h>

#include "link/LinkTestSupport.h"
#include "link/windows/TDefComPorts.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::LinkTest;
using linktest::WaitForLinkThreads;

class LinkSettings : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        d = DefComPorts;
        RAD.PortStatus = {1, 1, 1, 1};
        Form1->DualTry = 0;
        Form1->SyncToRadClock = 0;
        Form1->Online.SetEnabled(true);
        Form1->Offline.SetEnabled(true);
    }
    void TearDown() override {
        d->Close();
        sims.clear();
        LinkTest::TearDown();
    }
    // The COM n button of a group: 0 master, 1 azimuth drive, 2 slave.
    plat::RadioButton& Com(int group, int n) {
        plat::RadioButton* b[3][4] = {
            {&d->RadioButton1, &d->RadioButton2, &d->RadioButton3, &d->RadioButton4},
            {&d->RadioButton5, &d->RadioButton6, &d->RadioButton7, &d->RadioButton8},
            {&d->RadioButton9, &d->RadioButton10, &d->RadioButton11, &d->RadioButton12}};
        return *b[group][n - 1];
    }
    // "M S A" style summary of which COM buttons are enabled (upper case) or checked ("*").
    std::string Buttons(int group) {
        std::string s;
        for (int n = 1; n <= 4; ++n)
            s += std::string(Com(group, n).Enabled() ? "E" : "-") + (Com(group, n).Checked() ? "*" : " ");
        return s;
    }
    TDefComPorts* d = nullptr;
    std::vector<std::unique_ptr<sim::RadiometerSim>> sims;
};

TEST_F(LinkSettings, PortsAbsentInTheLastScanCannotBeChosen) {
    RAD.PortStatus = {0, 0, 0, 0};
    RAD.ComPortNumber = {2, -1};
    d->Update_Port_Selection();
    for (int g = 0; g < 3; ++g)
        for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Com(g, n).Enabled()) << g << n;
    Com(0, 3).Click();
    EXPECT_EQ(RAD.ComPortNumber[0], 2);

    RAD.PortStatus = {1, 2, 0, 1};
    d->Update_Port_Selection();
    EXPECT_EQ(Buttons(0), "E E*- E ");
    EXPECT_EQ(Buttons(1), "E - - E ");  // the master's port is not free for the drive
    EXPECT_EQ(Buttons(2), "E - - E ");
}

TEST_F(LinkSettings, LoadingTheSettingsChecksTheirButtonsAndOptions) {
    RAD.ComPortNumber = {1, 3};
    RAD.SlaveEnabled = 0;  // a slave port still set enables the slave again
    RAD.AzimuthPortNumber = 2;
    RAD.AzimuthDriveEnabled = 1;
    RAD.BaudRate = {57600, 100000};
    Form1->AutoConnect = 1;
    Form1->DualTry = 1;
    d->Update_Port_Selection();
    EXPECT_EQ(Buttons(0), "E*E E E ");
    EXPECT_EQ(Buttons(1), "- E*E E ");
    EXPECT_EQ(Buttons(2), "- E E*E ");
    EXPECT_TRUE(d->ConnSlave.Checked());
    EXPECT_EQ(RAD.SlaveEnabled, 1);
    EXPECT_TRUE(d->ActivateAzimuth.Checked());
    EXPECT_EQ(d->ComboBox1.ItemIndex(), 1);
    EXPECT_EQ(d->ComboBox2.ItemIndex(), 1);  // a rate off the list: its quotient by 57600
    EXPECT_TRUE(d->AutoConn.Checked());
    EXPECT_TRUE(d->DualTry.Checked());
    EXPECT_FALSE(d->SyncToRad.Checked());
    EXPECT_EQ(RAD.BaudRate[1], 100000);  // loading the boxes changes no setting
}

TEST_F(LinkSettings, TheMastersPortIsTakenAwayFromSlaveAndDrive) {
    RAD.ComPortNumber = {1, -1};
    d->Update_Port_Selection();
    Com(0, 2).Click();
    EXPECT_EQ(RAD.ComPortNumber[0], 2);
    EXPECT_EQ(Buttons(0), "E E*E E ");
    EXPECT_EQ(Buttons(1), "E - E E ");  // COM1 free again, COM2 taken
    EXPECT_EQ(Buttons(2), "E - E E ");
    Com(0, 3).Click();
    EXPECT_EQ(Buttons(2), "E E - E ");

    // The master moving onto the slave's and then onto the drive's port drops them.
    Com(2, 4).Click();
    EXPECT_EQ(RAD.ComPortNumber[1], 4);
    EXPECT_TRUE(d->ConnSlave.Checked());
    Com(0, 4).Click();
    EXPECT_EQ(RAD.ComPortNumber[1], -1);
    EXPECT_EQ(RAD.SlaveEnabled, 0);
    EXPECT_FALSE(d->ConnSlave.Checked());
    EXPECT_FALSE(Com(2, 4).Checked());
    Com(1, 1).Click();
    EXPECT_EQ(RAD.AzimuthPortNumber, 1);
    Com(0, 1).Click();
    EXPECT_EQ(RAD.AzimuthPortNumber, -1);
    EXPECT_FALSE(Com(1, 1).Checked());
    EXPECT_EQ(RAD.ComPortNumber[0], 1);
}

TEST_F(LinkSettings, SlaveAndDriveTakeAPortFromEachOther) {
    RAD.ComPortNumber = {4, -1};
    d->Update_Port_Selection();
    Com(2, 1).Click();
    EXPECT_EQ(RAD.ComPortNumber[1], 1);
    EXPECT_EQ(RAD.SlaveEnabled, 1);
    EXPECT_TRUE(d->ConnSlave.Checked());
    Com(1, 1).Click();  // the drive on the slave's port disables the slave
    EXPECT_EQ(RAD.AzimuthPortNumber, 1);
    EXPECT_EQ(RAD.SlaveEnabled, 0);
    EXPECT_EQ(RAD.ComPortNumber[1], -1);
    EXPECT_FALSE(d->ConnSlave.Checked());
    Com(2, 1).Click();  // and the slave back on it drops the drive
    EXPECT_EQ(RAD.AzimuthPortNumber, -1);
    EXPECT_FALSE(Com(1, 1).Checked());
    EXPECT_EQ(RAD.SlaveEnabled, 1);
    // Neither disables buttons: only the master's choice does.
    EXPECT_EQ(Buttons(1), "E E E - ");
}

TEST_F(LinkSettings, LineModesCableTestBaudRatesAndOptions) {
    const struct {
        plat::RadioButton* button;
        int slot, mode;
    } modes[] = {{&d->AutoDetect, 0, 0},   {&d->Enforce6Wire, 0, 1},   {&d->Enforce2Wire, 0, 2},
                 {&d->AutoDetect_S, 1, 0}, {&d->Enforce6Wire_S, 1, 1}, {&d->Enforce2Wire_S, 1, 2}};
    for (const auto& m : modes) {
        RAD.LineModeSetting = {-1, -1};
        m.button->SetChecked(false);
        m.button->Click();
        EXPECT_EQ(RAD.LineModeSetting[m.slot], m.mode) << m.button->Caption();
        EXPECT_EQ(RAD.LineModeSetting[1 - m.slot], -1);
        int checked = 0;  // one mode per radiometer
        for (const auto& other : modes) checked += other.slot == m.slot && other.button->Checked() ? 1 : 0;
        EXPECT_EQ(checked, 1);
    }
    // The form outlives each test: its boxes start from a known state.
    for (plat::CheckBox* b : {&d->SkipCabCheck, &d->SkipCabCheck_S, &d->DualTry, &d->SyncToRad})
        b->SetChecked(false);
    d->SkipCabCheck.Click();
    EXPECT_EQ(RAD.SkipCableCheck, (std::array<std::uint8_t, 2>{1, 0}));
    d->SkipCabCheck_S.Click();
    d->SkipCabCheck.Click();
    EXPECT_EQ(RAD.SkipCableCheck, (std::array<std::uint8_t, 2>{0, 1}));

    const int rates[3] = {38400, 57600, 115200};
    for (int item : {0, 1, 2}) {
        const int before = RAD.BaudRate[1];
        d->ComboBox2.SetItemIndex(item);
        EXPECT_EQ(RAD.BaudRate[1], before);  // setting the index in code runs no handler
        d->ComboBox2.OnChange();             // as the user's choice does
        EXPECT_EQ(RAD.BaudRate[1], rates[item]);
    }

    d->ActivateAzimuth.SetChecked(false);
    d->ActivateAzimuth.Click();
    EXPECT_EQ(RAD.AzimuthDriveEnabled, 1);
    d->DualTry.Click();
    EXPECT_EQ(Form1->DualTry, 1);
    d->AutoConn.SetChecked(false);
    d->AutoConn.Click();
    EXPECT_EQ(Form1->AutoConnect, 1);
    // Following the radiometer's GPS clock asks the master for its clock at once.
    const std::uint32_t before = RAD.UtilityWriteCount[0];
    d->SyncToRad.Click();
    EXPECT_EQ(Form1->SyncToRadClock, 1);
    EXPECT_EQ(RAD.UtilityWriteCount[0], before + 1);
    d->SyncToRad.Click();
    EXPECT_EQ(Form1->SyncToRadClock, 0);
    EXPECT_EQ(RAD.UtilityWriteCount[0], before + 1);
}

TEST_F(LinkSettings, OpeningLoadsTheModesAndStopsThePollingUntilClosed) {
    RAD.LineModeSetting = {1, 0};
    RAD.SkipCableCheck = {1, 0};
    enum class Way { Apply, Cancel, CloseBox };
    for (Way way : {Way::Apply, Way::Cancel, Way::CloseBox}) {
        Form1->MeasurementTimer.SetEnabled(true);
        Form1->TimerOnline.SetEnabled(true);
        Form1->Offline.SetEnabled(true);
        d->ShowForm();
        EXPECT_TRUE(d->Enforce6Wire.Checked());
        EXPECT_TRUE(d->AutoDetect_S.Checked());
        EXPECT_TRUE(d->SkipCabCheck.Checked());
        EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
        EXPECT_FALSE(Form1->TimerOnline.Enabled());
        EXPECT_FALSE(Form1->Online.Enabled());
        EXPECT_EQ(Form1->OfflineMode, 1);  // the main window went offline
        EXPECT_EQ(d->ClientWidth(), 565);
        EXPECT_EQ(d->ClientHeight(), 268);
        EXPECT_TRUE(d->MasterSerGB.Visible());
        EXPECT_FALSE(d->MasterTcpIpGB.Visible());
        EXPECT_FALSE(d->TestLANBut.Visible());
        if (way == Way::Apply) d->OKBut.Click();
        if (way == Way::Cancel) d->CancBut.Click();
        if (way == Way::CloseBox) d->Close();
        EXPECT_FALSE(d->Visible());
        EXPECT_TRUE(Form1->MeasurementTimer.Enabled());
        // The main window stays offline, ready to go online again.
        EXPECT_FALSE(Form1->TimerOnline.Enabled());
        EXPECT_TRUE(Form1->Online.Enabled());
    }
    Form1->MeasurementTimer.SetEnabled(false);
    Form1->TimerOnline.SetEnabled(false);
}

TEST_F(LinkSettings, CancelPutsBackTheSettingsOfTheOpening) {
    RAD.ComPortNumber = {1, -1};
    RAD.LineModeSetting = {0, 0};
    d->Update_Port_Selection();
    d->ShowForm();
    Com(0, 2).Click();
    Com(2, 3).Click();
    Com(1, 4).Click();
    d->ActivateAzimuth.SetChecked(true);
    d->Enforce6Wire.Click();
    d->SkipCabCheck_S.SetChecked(true);
    d->ComboBox1.SetItemIndex(0);
    d->ComboBox1.OnChange();
    d->AutoConn.SetChecked(true);
    d->DualTry.SetChecked(true);
    d->CancBut.Click();
    EXPECT_EQ(RAD.ComPortNumber, (std::array<std::int32_t, 2>{1, -1}));
    EXPECT_EQ(RAD.AzimuthPortNumber, -1);
    EXPECT_EQ(RAD.SlaveEnabled, 0);
    EXPECT_EQ(RAD.AzimuthDriveEnabled, 0);
    EXPECT_EQ(RAD.LineModeSetting, (std::array<std::int32_t, 2>{0, 0}));
    EXPECT_EQ(RAD.SkipCableCheck, (std::array<std::uint8_t, 2>{0, 0}));
    EXPECT_EQ(RAD.BaudRate[0], 115200);
    EXPECT_EQ(Form1->AutoConnect, 0);
    EXPECT_EQ(Form1->DualTry, 0);
    // The boxes still show what the user set until the next reload.
    EXPECT_TRUE(d->ConnSlave.Checked());
    EXPECT_TRUE(d->DualTry.Checked());
}

TEST_F(LinkSettings, ScanningFindsTheRadiometerWithoutConnecting) {
    sims.push_back(std::make_unique<sim::RadiometerSim>(3, sim::LineMode::TwoWire));
    sims.back()->AttachPort(3);
    RAD.PortStatus = {0, 0, 0, 0};
    d->ShowForm();
    d->AutoConn.SetChecked(true);  // governs the scans at start and after "Connect" only
    d->ScanCOMBut.Click();
    ASSERT_TRUE(WaitForLinkThreads());
    EXPECT_EQ(RAD.ComPortNumber[0], 3);
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_TRUE(sims.back()->Log().HostBytes().empty());
    EXPECT_EQ(d->ScanningCOMs.Caption(), "COMs OK!");
    // The scan's result reloads the buttons: only COM3 exists, and it is the master's.
    EXPECT_EQ(Buttons(0), "- - E*- ");
    EXPECT_EQ(Buttons(2), "- - - - ");
}

TEST_F(LinkSettings, ConnectLeavesTheDialogAndConnects) {
    sims.push_back(std::make_unique<sim::RadiometerSim>(3, sim::LineMode::TwoWire));
    sims.back()->AttachPort(2);
    d->ShowForm();
    d->AutoConn.SetChecked(false);
    d->ConnectBut.Click();
    EXPECT_FALSE(d->Visible());
    ASSERT_TRUE(linktest::PumpUntil([] { return RAD.Connected != 0; }));
    ASSERT_TRUE(WaitForLinkThreads());
    EXPECT_EQ(RAD.ComPortNumber[0], 2);
    EXPECT_NE(sims.back()->Inst().CommandLetters().find("B2"), std::string::npos);
}

TEST_F(LinkSettings, HelpShowsTheSerialCommunicationTopic) {
    d->BitBtn7.Click();
    EXPECT_EQ(HelpWin->Caption(), "Serial Communication");
    HelpWin->Close();
    OKMess->Close();
}

}  // namespace
