// The radiometer status display of the main window: the master and slave read-outs addressed
// as pairs, the connection start, the status-bar prefixes, the receiver-stability lamps, the
// flash-memory alert, the TCP connecting animation and the screen-saver block.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "link/windows/TConnStatus.h"
#include "platform/Application.h"
#include "platform/Menu.h"
#include "platform/ScreenSaver.h"
#include "platform/TextFit.h"
#include "platform/Thread.h"
#include "shell/MainWindowTestSupport.h"
#include "tcp/EthernetCom.h"

namespace {

using mainwindow::Table_Text;

// ---- Status control pairs

TEST(StatusControlPairs, AddressTheMasterAndSlaveReadOutsByPairAndSlot) {
    testsupport::EnsureProgramWindows();
    const auto& pairs = Form1->StatusControls;
    struct Case {
        int pair;  // 1-based, as the table numbers them
        plat::Control* master;
        plat::Control* slave;
    };
    const Case cases[] = {{1, &Form1->GPSStatus, &Form1->GPSStatus_S},
                          {22, &Form1->MACable, &Form1->SLCable},
                          {35, &Form1->MTippingCal, &Form1->STippingCal},
                          {36, &Form1->MAVersion, &Form1->SLVersion},
                          {50, &Form1->TS1, &Form1->TS1_S},
                          {53, &Form1->MeasTransActive_M, &Form1->MeasTransActive_S},
                          {55, &Form1->MAR2Freqs, &Form1->SLR2Freqs},
                          {56, &Form1->IRRGB_M, &Form1->IRRGB_S}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair);
        EXPECT_EQ(pairs[static_cast<std::size_t>(c.pair - 1)][0], c.master);
        EXPECT_EQ(pairs[static_cast<std::size_t>(c.pair - 1)][1], c.slave);
    }
    // 112 different controls; the slave's sit in the slave group, or beside it in the header.
    std::set<plat::Control*> all;
    for (const auto& pair : pairs) {
        ASSERT_NE(pair[0], nullptr);
        ASSERT_NE(pair[1], nullptr);
        all.insert(pair[0]);
        all.insert(pair[1]);
    }
    EXPECT_EQ(all.size(), 112u);
    for (std::size_t p = 0; p < 51; ++p) {
        const plat::Control* c = pairs[p][1];
        while (c->Parent() && c->Parent() != &Form1->SRadiometerStatus) c = c->Parent();
        EXPECT_EQ(c->Parent(), &Form1->SRadiometerStatus) << "pair " << p + 1;
    }
}

// ---- Connection status display

class StatusDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ConnStatus->Close();
        OKMess->Close();
        OKMess->Label1.SetCaption("");
        RAD.ComPortNumber = {-1, -1};
        ETHCOM.TCP_Selected = {0, 0};
        // As after the start: a window an earlier test opened may have left it disabled.
        Form1->Connect.SetEnabled(true);
    }
    void TearDown() override {
        ConnStatus->Close();
        OKMess->Close();
        // A connection started here finds no port and ends on its own.
        EXPECT_TRUE(plat::Application::Instance().ProcessUntil(
            [] { return plat::ThreadRegistry::RunningNames().find("EstablishCOMs") == std::string::npos; },
            20000));
    }
};

TEST_F(StatusDisplay, StartingAConnectionShowsTheMasterViewAndScansThePorts) {
    Form1->StatusBar2.Show();
    Form1->MSBut.Show();
    Diag->MSBut.Show();
    AbsCal->MSBut.Show();
    RAD.Slave_Connected = 1;
    RAD.Connected = 1;
    Form1->AutoConnect = 0;
    TEstablishCOMs* before = RAD.EstablishCOMs;

    Form1->Connect.Execute();  // no port and a serial interface: no status window
    EXPECT_FALSE(ConnStatus->Visible());
    EXPECT_NE(RAD.EstablishCOMs, before);
    EXPECT_EQ(RAD.Slave_Connected, 0);
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_EQ(Form1->AutoConnect, 1);
    EXPECT_FALSE(Form1->StatusBar2.Visible());
    EXPECT_EQ(Form1->StatusBar3.Top(), Form1->StatusBar2.Top());
    for (plat::Control* c : std::initializer_list<plat::Control*>{&Form1->MSBut, &Diag->MSBut, &AbsCal->MSBut,
                                                                  &Form1->SRadiometerStatus})
        EXPECT_FALSE(c->Visible());
    EXPECT_FALSE(Form1->SlaveHKD.Enabled());
    EXPECT_EQ(Diag->MSBut.Caption(), "Slave");
    EXPECT_TRUE(Diag->MEmbeddedGB.Visible());
    EXPECT_FALSE(Diag->SEmbeddedGB.Visible());
}

TEST_F(StatusDisplay, AMasterPortShowsTheConnectingStatusWindow) {
    EXPECT_TRUE(plat::Application::Instance().ProcessUntil(
        [] { return plat::ThreadRegistry::RunningNames().find("EstablishCOMs") == std::string::npos; },
        20000));
    RAD.ComPortNumber[0] = 7;
    Form1->Start_Connection();
    EXPECT_TRUE(ConnStatus->Visible());
}

TEST_F(StatusDisplay, StatusBarPrefixesForOneRadiometerOrAPair) {
    Form1->Set_StatusBar_Captions(true);
    EXPECT_EQ(Form1->StatusBarPrefix[0], "Master Message: ");
    EXPECT_EQ(Form1->StatusBarPrefix[4], "Master Port: ");
    Form1->StatusBar2.Show();
    Form1->StatusBar3.SetPanelText(3, "Slave TCP / IP:");
    Form1->Set_StatusBar_Captions(false);
    const std::array<std::string, 7> single = {Table_Text(256), Table_Text(253), Table_Text(257),
                                               Table_Text(251), Table_Text(255), Table_Text(249),
                                               Table_Text(254)};
    EXPECT_EQ(Form1->StatusBarPrefix, single);
    EXPECT_EQ(Form1->StatusBarPrefix[0], "Message: ");
    EXPECT_FALSE(Form1->StatusBar2.Visible());
    EXPECT_EQ(Form1->StatusBar3.PanelText(3), "");
}

// Stable green, unstable red, neither yellow; both bits set change nothing.
TEST_F(StatusDisplay, ReceiverStabilityLampsFollowTheirTwoStatusBits) {
    struct Case {
        std::int32_t status;
        plat::Color rec1, rec2;
    };
    constexpr plat::Color kYellow = 0xFFFF, kGreen = 0x8000, kRed = 0xFF;
    const Case cases[] = {{0, kYellow, kYellow},
                          {1 << 24, kGreen, kYellow},
                          {(1 << 25) | (1 << 26), kRed, kGreen},
                          {1 << 27, kYellow, kRed},
                          {(1 << 24) | (1 << 25), kYellow, kYellow}};  // rec. 1 as before
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        for (plat::Panel* p :
             {&Form1->TS1, &Form1->ITS1, &Form1->TS2, &Form1->ITS2, &Form1->TS1_S, &Form1->TS2_S})
            p->SetColor(0xFFFF);
        Form1->Show_Rec1_Stability(c.status);
        Form1->Show_Rec2_Stability(c.status);
        Form1->Show_Rec1_Stability_Slave(c.status);
        Form1->Show_Rec2_Stability_Slave(c.status);
        EXPECT_EQ(Form1->TS1.GetColor(), c.rec1);
        EXPECT_EQ(Form1->ITS1.GetColor(), c.rec1);
        EXPECT_EQ(Form1->TS1_S.GetColor(), c.rec1);
        EXPECT_EQ(Form1->TS2.GetColor(), c.rec2);
        EXPECT_EQ(Form1->ITS2.GetColor(), c.rec2);
        EXPECT_EQ(Form1->TS2_S.GetColor(), c.rec2);
    }
    Form1->TS1.SetColor(kRed);
    Form1->Show_Rec1_Stability((1 << 24) | (1 << 25));
    EXPECT_EQ(Form1->TS1.GetColor(), kRed);
}

// The 1st, 3601st and 7201st call can alert; the calls between never do.
TEST_F(StatusDisplay, TheFlashMemoryAlertComesAtMostOnceInEveryThirtySixHundredCalls) {
    Form1->FlashCheckCount = 0;
    std::vector<int> alerts;
    for (int call = 1; call <= 7201; ++call) {
        OKMess->Label1.SetCaption("");
        Form1->Check_Flash_Memory(call == 3601 ? 25000 : 1000);
        if (!OKMess->Label1.Caption().empty()) alerts.push_back(call);
    }
    EXPECT_EQ(alerts, (std::vector<int>{1, 7201}));  // the 3601st had enough memory left
    EXPECT_EQ(mainwindow::Notice_Text(), Table_Text(546));
    EXPECT_EQ(Form1->FlashCheckCount, 7201);
}

TEST_F(StatusDisplay, TheTcpConnectingAnimationCountsUpToNineteenArrows) {
    Form1->ConnectAnimCount = {0, 0};
    for (int tick = 0; tick < 25; ++tick) Form1->MaConnecting.Fire();
    EXPECT_EQ(Form1->StatusBar3.PanelText(0), "Master TCP / IP:  >>>>>");
    for (int tick = 0; tick < 19; ++tick) Form1->SlConnecting.Fire();
    EXPECT_EQ(Form1->StatusBar3.PanelText(3), "Slave TCP / IP:  " + std::string(19, '>'));
    Form1->SlConnecting.Fire();
    EXPECT_EQ(Form1->StatusBar3.PanelText(3), "Slave TCP / IP:  ");
}

// The main window's construction installs the hook: the system's messages reach it through the
// application, and the desktop's screen saver is held back for the program.
TEST_F(StatusDisplay, OnlyTheExactScreenSaveCommandIsHeldBack) {
    plat::Application& app = plat::Application::Instance();
    EXPECT_TRUE(app.DeliverSystemMessage(0x0112, 0xF140));
    EXPECT_FALSE(app.DeliverSystemMessage(0x0112, 0xF141));  // extra low bits
    EXPECT_FALSE(app.DeliverSystemMessage(0x0111, 0xF140));
    EXPECT_TRUE(plat::screensaver::Held());
}

// The notice stands whole below the menu bar and clear of the tool bar's buttons (under the bar,
// or beside the buttons of its second row), above the line over the pages.
TEST_F(StatusDisplay, ADoubleClickHidesTheAlreadyRunningNotice) {
    const int width = Form1->Width(), height = Form1->Height();
    Form1->MutexMessage.Show();
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        Form1->Layout_Panels(w, h);
        const plat::Control& notice = Form1->MutexMessage;
        const plat::ToolBar& bar = Form1->ShortCuts;
        const bool underTheBar = notice.Top() >= bar.Top() + bar.Height();
        const bool besideItsLastRow = notice.Top() >= bar.Top() + bar.Height() - bar.RowHeight() &&
                                      notice.Left() >= bar.Left() + bar.Last_Row_End();
        EXPECT_TRUE(underTheBar || besideItsLastRow) << w;
        EXPECT_LE(notice.Top() + notice.Height(), Form1->SepLine.Top()) << w;
        for (const plat::CutText& c : plat::CutTexts(*Form1))
            EXPECT_NE(c.Text, "Application Already Running!") << c.Control;
    }
    Form1->Layout_Panels(width, height);
    Form1->MutexMessage.DblClick();
    EXPECT_FALSE(Form1->MutexMessage.Visible());
}

}  // namespace
