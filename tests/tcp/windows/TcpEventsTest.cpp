// With a recorder of the instrument's events installed, the TCP link writes no window of its own:
// neither a refused command's reason nor the client's exchanges and roles against the simulated
// radiometer PC reach the main window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "acquisition/AcquisitionTestSupport.h"
#include "shell/TForm1.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TcpTestSupport.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::PumpUntil;

class TcpEventsWindows : public acqtest::AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Connected = 0;
        ETHCOM.Client_Role = 0;
        Form1->StatusBar1.SetPanelText(0, "");
    }
    void TearDown() override {
        ETHCOM.Clear_Pending(0);
        ETHCOM.Secondary_Client = 0;
        ETHCOM.Client_Role = 0;
        ETHCOM.Relay_Port = 0xC61E;
        AcquisitionTest::TearDown();
    }
};

TEST_F(TcpEventsWindows, ARefusedCommandAndTheClientsExchangesWriteNoWindow) {
    const bool launchEnabled = Form1->LaunchMeasurement.Enabled();
    const std::string hostCaption = Form1->HostIP.Caption();
    {
        // Taken once the program's windows are made: what they installed comes back at the end.
        testsupport::Recording_Instrument_Events recorded;
        ETHCOM.Secondary_Client = 1;
        EXPECT_FALSE(ETHCOM.Post_Command(75, 0));
        ASSERT_TRUE(PumpUntil([&] { return !recorded->Status_Text_Of(Status_Bar::Master, 0).empty(); }));
        ETHCOM.Secondary_Client = 0;

        tcptest::TcpLink link(Inst(), sim->Log());
        ASSERT_TRUE(link.Start());
        ASSERT_TRUE(tcptest::Exchange(20));  // the password check
        // The radiometer PC is held by another host client: this PC becomes a secondary one.
        link.server.WithFaults([](sim::TcpFaults& f) {
            f.Refuse = false;
            f.OccupiedBy = 0x0500007F;
        });
        ASSERT_TRUE(tcptest::Exchange(1));
        EXPECT_EQ(ETHCOM.Secondary_Client, 1);
        EXPECT_FALSE(recorded->Status_Text_Of(Status_Bar::Network, 0).empty());
    }
    EXPECT_EQ(Form1->StatusBar1.PanelText(0), "");
    EXPECT_EQ(Form1->LaunchMeasurement.Enabled(), launchEnabled);
    EXPECT_EQ(Form1->HostIP.Caption(), hostCaption);
}

}  // namespace
