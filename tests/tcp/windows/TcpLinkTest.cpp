// The network link against the simulated radiometer PC on a loopback port, through the main
// window: connection and status, a measurement launched, fed with data packages, halted,
// continued and ended, the refused and occupied answers, and a server that does not listen and
// the repeat of the failed request.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "link/windows/TEthernetPW.h"
#include "platform/Clock.h"
#include "platform/Sync.h"
#include "products/radiometric/METWindows.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "sim/SimFrame.h"
#include "support/ProgramWindows.h"
#include "support/TcpTestSupport.h"
#include "tcp/RelayPaths.h"
#include "tcp/TcpLinkFixture.h"

namespace {

using linktest::PumpUntil;
using sim::Bytes;
using tcptest::Exchange;
using tcptest::Idle;

using tcptest::kUserCode;

class TcpLinkTest : public tcptest::Tcp_Link_Test {
  protected:
    static std::string Status() { return Form1->StatusBar3.PanelText(0); }
};

TEST_F(TcpLinkTest, ConnectsThenReadsConfigurationAndStatus) {
    RAD.Radiometer_Type[0] = 0;
    Form1->Start_Connection();
    ASSERT_TRUE(PumpUntil([] { return RAD.Slot_Connected[0] == 1; }));
    ASSERT_TRUE(linktest::WaitForLinkThreads());
    ASSERT_TRUE(Idle());
    const std::vector<int> codes = Server().Codes();
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], 22);
    EXPECT_EQ(codes[1], 30);
    EXPECT_EQ(Server().Last(22), Header(22));
    EXPECT_EQ(Server().Last(30), Header(30));
    // The configuration reached RAD through the serial reader.
    EXPECT_EQ(RAD.Radiometer_Type[0], 3);
    EXPECT_EQ(RAD.Customer_Code[0], "STATION-7");
    EXPECT_EQ(RAD.Rec1_Channels[0] + RAD.Rec2_Channels[0], 14);
    EXPECT_EQ(ETHCOM.Use_TCP[0], 1);
    EXPECT_EQ(Form1->HostIP.Caption(), "This PC");
    EXPECT_FALSE(Form1->TryAccessRadBut.Visible());

    // The group status in its network layout.
    RAD.Env_Temperature[0] = 0;
    RAD.Pressure[0] = 0;
    ASSERT_TRUE(Exchange(1));
    EXPECT_EQ(Server().Last(1), Header(1));
    EXPECT_NEAR(RAD.Env_Temperature[0], 288.15f, 1e-3);
    EXPECT_NEAR(RAD.Pressure[0], 1013.0f, 1e-3);
    EXPECT_NEAR(RAD.Rec1_Temperature[0], 303.15f, 1e-3);
    EXPECT_NEAR(RAD.Azimuth[0], 180.0f, 1e-3);
    EXPECT_EQ(Status(), "Master TCP / IP: STANDBY");

    // The measurement status: the same bytes as the serial one.
    Inst().OperationMode = 3;
    Inst().MeasurementInfo = 1234;
    ASSERT_TRUE(Exchange(33));
    EXPECT_EQ(RAD.Operation_Mode[0], 3);
    EXPECT_EQ(RAD.Measurement_Info, 1234);
}

TEST_F(TcpLinkTest, MeasurementLaunchedFedHaltedContinuedAndEnded) {
    const auto clock = ManualClock(*sim);
    Inst().Meas.DefinitionNames = {"CLOUDS.MDF"};
    Inst().Meas.Contents = 0x1020;

    ASSERT_TRUE(Run_Tcp(16));
    EXPECT_EQ(Inst().OperationMode, 1);
    RAD.A4_Request = 1;
    ASSERT_TRUE(Cycle_Tcp());
    EXPECT_EQ(RAD.A4_Request, 0);
    EXPECT_EQ(RAD.Meas_Name_Text, "MEASTEST");
    EXPECT_EQ(RAD.MeasRetrievalNames[1], "IWV_TEST.RET");
    EXPECT_EQ(Form1->Reps.Caption(), "1 / 1");

    const int n = RAD.Rec1_Channels[0] + RAD.Rec2_Channels[0];
    ASSERT_EQ(n, 14);
    for (int k = 0; k < 3; ++k) {
        clock->AdvanceSeconds(1);
        ASSERT_TRUE(Cycle_Tcp());
        EXPECT_EQ(RAD.Sample_Time[0], Inst().Meas.FirstSampleTime + k);
        for (int c = 0; c < n; ++c)
            EXPECT_FLOAT_EQ(RAD.BRT_Sample[0][c],
                            250.0f + static_cast<float>(c) + 0.1f * static_cast<float>(k));
        EXPECT_EQ(Handed(), 0x1020);
    }
    EXPECT_FLOAT_EQ(METWin.MET_Pressure, 1013.0f);

    ASSERT_TRUE(Run_Tcp(11));  // halt
    Forget_Handed();
    ASSERT_TRUE(Cycle_Tcp());
    EXPECT_EQ(RAD.Operation_Mode[0], 3);
    EXPECT_EQ(Handed(), 0);
    ASSERT_TRUE(Run_Tcp(12));  // continue
    clock->AdvanceSeconds(1);
    ASSERT_TRUE(Cycle_Tcp());
    EXPECT_FLOAT_EQ(RAD.BRT_Sample[0][0], 250.3f);
    ASSERT_TRUE(Run_Tcp(14));  // end
    EXPECT_EQ(Inst().OperationMode, 0);
    EXPECT_EQ(ErrorWindowRoutine(), "");

    // Every request as the radiometer PC received it: the data packages carry whether the
    // status block is asked for, the rest the header alone.
    std::vector<Bytes> measurement;
    for (const sim::TcpRequest& r : Server().Requests())
        if (r.Data[0] >= 74 || r.Data[0] == 116) measurement.push_back(r.Data);
    auto package = [](std::uint8_t status) {
        Bytes b = Header(116);
        b.push_back(status);
        return b;
    };
    const std::vector<Bytes> expected = {Header(74), Header(75), package(1), package(0),
                                         package(0), package(0), Header(76), package(0),
                                         Header(77), package(0), Header(78)};
    EXPECT_EQ(measurement, expected);
    EXPECT_EQ(Inst().CommandLetters(), "F8 J8 A4 A2 A2 A2 K1 A2 K2 A2 K3");
}

TEST_F(TcpLinkTest, RefusedAndOccupiedAnswers) {
    Server().WithFaults([](sim::TcpFaults& f) { f.Refuse = true; });
    ASSERT_TRUE(Exchange(1));
    EXPECT_EQ(ETHCOM.Use_TCP[0], 0);
    ASSERT_TRUE(EthernetPW);
    EXPECT_TRUE(EthernetPW->Visible());
    EXPECT_EQ(EthernetPW->ConfirmUserPW.Caption(), "Your user password is not correct!");
    EthernetPW->Hide();

    // Held by the client at 127.0.0.5: this PC becomes its secondary client and asks the host's
    // relay server for the configuration (nobody listens there).
    Server().WithFaults([](sim::TcpFaults& f) {
        f.Refuse = false;
        f.OccupiedBy = 0x0500007F;
    });
    ETHCOM.Use_TCP[0] = 1;
    ASSERT_TRUE(Exchange(1));
    ASSERT_TRUE(PumpUntil([] { return OKMess && OKMess->Visible(); }));
    EXPECT_EQ(ETHCOM.Secondary_Client, 1);
    EXPECT_EQ(ETHCOM.Host_Client_IP, 0x0500007Fu);
    EXPECT_EQ(OKMess->Label1.Caption(),
              "Connection to radiometer is already occupied by another client IP: 127.0.0.5");
    EXPECT_EQ(Form1->HostIP.Caption(), "127.0.0.5");
    EXPECT_TRUE(Form1->TryAccessRadBut.Visible());
    EXPECT_FALSE(Form1->LaunchMeasurement.Enabled());
    EXPECT_EQ(Server().Codes(), (std::vector<int>{1, 1}));  // code 30 went to the relay server
    EXPECT_EQ(ETHCOM.Failed_Code.load(), 30);
    // A secondary client may not launch anything.
    EXPECT_FALSE(ETHCOM.Post_Command(75, 0));
    ASSERT_TRUE(PumpUntil([] {
        return Form1->StatusBar1.PanelText(0) ==
               "Command (75) only allowed for Host client! Execution aborted...";
    }));
    Form1->TryAccessRadButClick();
    EXPECT_EQ(ETHCOM.Secondary_Client, 0);
}

TEST_F(TcpLinkTest, NoListenerIsRejectedAndTheRequestRepeated) {
    const int port = link->port;
    Server().Stop();
    ASSERT_TRUE(Exchange(1));
    EXPECT_EQ(Status(), "Master TCP / IP: Attempt to connect was rejected!");
    EXPECT_EQ(ETHCOM.Use_TCP[0], 0);
    ASSERT_TRUE(PumpUntil([] { return Form1->RepeatLAN.Enabled(); }));
    EXPECT_EQ(Form1->RepeatLAN.Interval(), 5000);

    // The radiometer PC is back when the retry timer fires: the same request goes again.
    ASSERT_EQ(Server().Start(port), port);
    Form1->RepeatLAN.OnTimer();
    EXPECT_FALSE(Form1->RepeatLAN.Enabled());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Server().Codes(), std::vector<int>{1});
    EXPECT_EQ(ETHCOM.Use_TCP[0], 1);
}

}  // namespace
