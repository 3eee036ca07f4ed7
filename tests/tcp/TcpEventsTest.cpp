// What the TCP client's command ring tells the person at the program goes through the
// instrument's events: a refused command's reason to the master's status panel, on the main
// thread, and no longer into the main window by the ring itself.
#include <gtest/gtest.h>

#include <string>

#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::PumpUntil;

class TcpEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ETHCOM.Stop(0);
        ETHCOM.Clear_Pending(0);
        Form1->StatusBar1.SetPanelText(0, "");
    }
    void TearDown() override {
        ETHCOM.Clear_Pending(0);
        ETHCOM.Secondary_Client = 0;
        ETHCOM.Client_Idle[0] = 1;
        ETHCOM.hTCPCommand[0].Reset();
    }
    // The reason shown for the refused command, once the main thread has served the post.
    static std::string Shown_Reason(testsupport::Recording_Instrument_Events& recorded) {
        PumpUntil([&] { return !recorded->Status_Text_Of(Status_Bar::Master, 0).empty(); });
        return recorded->Status_Text_Of(Status_Bar::Master, 0);
    }
};

TEST_F(TcpEventsTest, ASecondaryClientsCommandIsRefusedOnTheMasterStatusPanel) {
    testsupport::Recording_Instrument_Events recorded;
    ETHCOM.Secondary_Client = 1;
    EXPECT_FALSE(ETHCOM.Post_Command(75, 0));
    EXPECT_EQ(Shown_Reason(recorded), "Command (75) only allowed for Host client! Execution aborted...");
    // The ring wrote no window of its own.
    EXPECT_EQ(Form1->StatusBar1.PanelText(0), "");
}

TEST_F(TcpEventsTest, TheHundredAndFirstCommandIsRefusedOnTheMasterStatusPanel) {
    testsupport::Recording_Instrument_Events recorded;
    for (int code = 1; code <= 100; ++code)
        ASSERT_TRUE(ETHCOM.Post_Command(static_cast<std::uint8_t>(code), 0));
    EXPECT_FALSE(ETHCOM.Post_Command(101, 0));
    EXPECT_EQ(Shown_Reason(recorded), "Command (101) not queued: 100 TCP requests are waiting!");
    EXPECT_EQ(Form1->StatusBar1.PanelText(0), "");
}

}  // namespace
