// What the TCP link tells the person at the program goes through the instrument's events: a
// refused command's reason to the master's status panel; against the simulated radiometer PC the
// client's state and byte counts per slot on the network panels, the connect animation and the
// retry, the roles (host or secondary client), the access answers and the lock-out; and the file
// job carried to the disk by the link alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "base/Notices.h"
#include "support/LinkTestSupport.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/RecordedNotices.h"
#include "support/TcpTestSupport.h"
#include "support/TempDir.h"
#include "tcp/EthernetCom.h"
#include "tcp/TEthernetClient.h"

namespace {

using linktest::PumpUntil;

class TcpEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ETHCOM.Stop(0);
        ETHCOM.Clear_Pending(0);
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
}

TEST_F(TcpEventsTest, TheHundredAndFirstCommandIsRefusedOnTheMasterStatusPanel) {
    testsupport::Recording_Instrument_Events recorded;
    for (int code = 1; code <= 100; ++code)
        ASSERT_TRUE(ETHCOM.Post_Command(static_cast<std::uint8_t>(code), 0));
    EXPECT_FALSE(ETHCOM.Post_Command(101, 0));
    EXPECT_EQ(Shown_Reason(recorded), "Command (101) not queued: 100 TCP requests are waiting!");
}

using testsupport::Recorded_Instrument_Events;
using Shown = Recorded_Instrument_Events::Shown;
using Control = Recorded_Instrument_Events::Control;

// The views of the kinds asked for, in the order they came.
std::vector<Shown> Views_Of(const Recorded_Instrument_Events& r, std::vector<Instrument_View> kinds) {
    std::lock_guard<std::mutex> lock(r.Lock);
    std::vector<Shown> out;
    for (const Shown& v : r.Views)
        if (std::find(kinds.begin(), kinds.end(), v.View) != kinds.end()) out.push_back(v);
    return out;
}

// The client against the simulated radiometer PC, with a recorder in place of the windows.
class TcpClientEvents : public acqtest::AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Connected = 0;
        ETHCOM.Client_Role = 0;  // an earlier test's secondary role may stand
        link = std::make_unique<tcptest::TcpLink>(Inst(), sim->Log());
        ASSERT_TRUE(link->Start());
        recorded = std::make_unique<testsupport::Recording_Instrument_Events>();
        noticesBefore = Installed_Notices();
        Install_Notices(&told);
    }
    void TearDown() override {
        link.reset();
        recorded.reset();
        Install_Notices(noticesBefore);
        ETHCOM.Client_Role = 0;
        ETHCOM.Admin_Code = 0;
        ETHCOM.Lan_Test_Active = 0;
        ETHCOM.Relay_Port = 0xC61E;
        AcquisitionTest::TearDown();
    }
    Recorded_Instrument_Events& Recorded() { return **recorded; }
    // The client's texts are queued for the main thread: they have arrived once it is idle.
    std::string Panel(Status_Bar bar, int panel) { return Recorded().Status_Text_Of(bar, panel); }
    // This PC is held off by the client at 127.0.0.5, whose relay nobody serves.
    void Become_Secondary() {
        link->server.WithFaults([](sim::TcpFaults& f) {
            f.Refuse = false;
            f.OccupiedBy = 0x0500007F;
        });
        ASSERT_TRUE(tcptest::Exchange(1));
        ASSERT_EQ(ETHCOM.Secondary_Client, 1);
    }
    std::unique_ptr<tcptest::TcpLink> link;
    std::unique_ptr<testsupport::Recording_Instrument_Events> recorded;
    testsupport::Recorded_Notices told;
    Notices* noticesBefore = nullptr;
};

// Each slot has three panels on the network's bar: its state, the bytes of the request and those
// of the reply; the last state of a good exchange is STANDBY.
TEST_F(TcpClientEvents, EachSlotsStateAndByteCountsGoToItsOwnThreePanels) {
    struct Case {
        int slot;
        const char* prefix;
    } cases[] = {{0, "Master TCP / IP: "}, {1, "Slave TCP / IP: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        if (c.slot == 1) {
            tcptest::TcpLink::Point(1, link->port);
            ETHCOM.Start(1);
        }
        ASSERT_TRUE(tcptest::Exchange(20, c.slot));  // the password check: echoed
        EXPECT_EQ(Panel(Status_Bar::Network, 3 * c.slot), std::string(c.prefix) + "STANDBY");
        EXPECT_EQ(Panel(Status_Bar::Network, 3 * c.slot + 1), ">:5");
        EXPECT_EQ(Panel(Status_Bar::Network, 3 * c.slot + 2), "<:1");
        const std::vector<Shown> accepted = Views_Of(Recorded(), {Instrument_View::Password_Accepted});
        ASSERT_FALSE(accepted.empty());
        EXPECT_EQ(accepted.back().Index, c.slot);
    }
    // Nothing went to the link dialog's LAN line: no test of the network was running.
    EXPECT_EQ(Panel(Status_Bar::Port_Scan, 1), "");
}

// While the link dialog tests the network, the client's states show on its LAN line too, up to
// the end of the connect attempt, which ends the test.
TEST_F(TcpClientEvents, ANetworkTestShowsTheStatesOnTheDialogUntilTheConnectEnds) {
    ETHCOM.Lan_Test_Active = 1;
    ASSERT_TRUE(tcptest::Exchange(20));
    EXPECT_EQ(Panel(Status_Bar::Port_Scan, 1), "127.0.0.1:0");
    EXPECT_EQ(ETHCOM.Lan_Test_Active, 0);
    EXPECT_EQ(Panel(Status_Bar::Network, 0), "Master TCP / IP: STANDBY");
}

// A connect nobody answers: the animation runs for the attempt only, then the retry is offered.
TEST_F(TcpClientEvents, ARejectedConnectAnimatesForTheAttemptThenOffersTheRetry) {
    link->server.Stop();
    ASSERT_TRUE(tcptest::Exchange(1));
    EXPECT_EQ(Panel(Status_Bar::Network, 0), "Master TCP / IP: Attempt to connect was rejected!");
    std::lock_guard<std::mutex> lock(Recorded().Lock);
    ASSERT_EQ(Recorded().Controls.size(), 3u);
    const Control want[] = {{Instrument_Control::Connecting_Animation, 0, true},
                            {Instrument_Control::Connecting_Animation, 0, false},
                            {Instrument_Control::Network_Retry, 0, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Recorded().Controls[i].Which, want[i].Which);
        EXPECT_EQ(Recorded().Controls[i].Index, want[i].Index);
        EXPECT_EQ(Recorded().Controls[i].Enabled, want[i].Enabled);
    }
}

// The radiometer PC names the host client that holds it: this PC tells so, shows the host as its
// role, says where it is connected and becomes a secondary client that starts nothing.
TEST_F(TcpClientEvents, AnOccupiedRadiometerMakesThisPCASecondaryClient) {
    Become_Secondary();
    ASSERT_TRUE(linktest::PumpUntil([this] { return !told.Told.empty(); }));
    EXPECT_NE(told.Told[0].Text.find("already occupied by another client IP: 127.0.0.5"), std::string::npos);
    EXPECT_EQ(Panel(Status_Bar::Master, 0),
              "Connection to radiometer is occupied. You are connected to host client: 127.0.0.5");
    const std::vector<Shown> shown =
        Views_Of(Recorded(), {Instrument_View::Tcp_Role, Instrument_View::Secondary_Client});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].View, Instrument_View::Tcp_Role);
    EXPECT_EQ(shown[0].Text, "127.0.0.5");
    EXPECT_EQ(shown[0].Bits, 0);
    EXPECT_EQ(shown[1].View, Instrument_View::Secondary_Client);
    EXPECT_EQ(shown[1].Index, 0);
    EXPECT_EQ(ETHCOM.Client_Role, 1);
}

// A refused access value: the password dialog is asked for. A secondary client refused by its
// host is this PC's own host client again.
TEST_F(TcpClientEvents, ARefusedAccessAsksForThePasswordAndEndsASecondaryRole) {
    struct Case {
        bool secondary;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondary);
        ETHCOM.Use_TCP[0] = 1;
        if (c.secondary) {
            Become_Secondary();
            // The host's relay (here the simulated radiometer PC itself) refuses the value.
            ETHCOM.Host_Client_IP = plat::Loopback_Address();
            ETHCOM.Relay_Port = tcptest::Wire_Port(link->port);
        }
        link->server.WithFaults([](sim::TcpFaults& f) {
            f.OccupiedBy = 0;
            f.Refuse = true;
        });
        ASSERT_TRUE(tcptest::Exchange(1));
        const std::vector<Shown> refused = Views_Of(Recorded(), {Instrument_View::Access_Refused});
        ASSERT_FALSE(refused.empty());
        EXPECT_EQ(refused.back().Index, 0);
        EXPECT_EQ(refused.back().Bits, c.secondary ? 1 : 0);
        EXPECT_EQ(refused.back().Text, "This PC");
        EXPECT_EQ(ETHCOM.Client_Role, 0);
        EXPECT_EQ(ETHCOM.Secondary_Client, 0);
        EXPECT_EQ(ETHCOM.Use_TCP[0], 0);
    }
}

// The lock-out of the other clients: its dialogs close, the message panel empties, this PC is the
// host client and the connections start afresh, in that order.
TEST_F(TcpClientEvents, ALockOutClosesItsDialogsAndStartsTheConnectionsAgain) {
    ASSERT_TRUE(tcptest::Exchange(55));
    ASSERT_TRUE(linktest::PumpUntil([this] {
        std::lock_guard<std::mutex> lock(Recorded().Lock);
        return !Recorded().Requests.empty();
    }));
    const std::vector<Shown> shown =
        Views_Of(Recorded(), {Instrument_View::Locked_Out, Instrument_View::Tcp_Role});
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].View, Instrument_View::Locked_Out);
    EXPECT_EQ(shown.back().View, Instrument_View::Tcp_Role);
    EXPECT_EQ(shown.back().Text, "This PC");
    EXPECT_EQ(shown.back().Bits, 1);
    EXPECT_EQ(Panel(Status_Bar::Master, 0), " ");
    std::lock_guard<std::mutex> lock(Recorded().Lock);
    ASSERT_EQ(Recorded().Requests.size(), 1u);
    EXPECT_EQ(Recorded().Requests[0].Request, Window_Request::Start_Connection);
    EXPECT_EQ(Recorded().Requests[0].Index, 0);
}

// The radiometer PC's access settings: the user check and whether an administrator secret is set
// travel as bits; the secret itself stays in the link.
TEST_F(TcpClientEvents, TheAccessSettingsShowAsBitsAndTheSecretStaysInTheLink) {
    struct Case {
        std::uint8_t check;
        std::int32_t admin;
        std::int32_t bits;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 0x01020304, 2}, {1, 0x01020304, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        link->server.Check_User = c.check;
        link->server.Admin_Access = c.admin;
        ASSERT_TRUE(tcptest::Exchange(22));
        const std::vector<Shown> shown = Views_Of(Recorded(), {Instrument_View::Access_Check});
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().Bits, c.bits);
        EXPECT_EQ(shown.back().Text, "");
        EXPECT_EQ(ETHCOM.Admin_Code, c.admin);
    }
}

// The file job runs on the link's own fields: a fetched file of two parts lands on the disk and
// its bytes are counted, a listing is kept, each shown as it comes; with no transfer window open
// the job does not run.
class TcpFileJobEvents : public TcpClientEvents {
  protected:
    void SetUp() override {
        TcpClientEvents::SetUp();
        radRoot = tcptest::Without_Slash(testsupport::FreshDir("radpc"));
        link->server.Set_File_Root(radRoot);
        plat::fs::ForceDirectories(radRoot + "/C/Meas/Day1");
        host = tcptest::Without_Slash(testsupport::FreshDir("host"));
        ETHCOM.File_Job.Open_Window();
        Tcp_File_Job& job = ETHCOM.File_Job;
        job.HostTargetDir = host;
        job.HostPath = host + "/A.DAT";
        job.RadPath = "C:\\Meas\\A.DAT";
        job.SelectedRadDir = "C:\\Meas\\";
        job.Bytes_Copied = 0;
    }
    void TearDown() override {
        Tcp_File_Job& job = ETHCOM.File_Job;
        job.HostTargetDir.clear();
        job.HostPath.clear();
        job.RadPath.clear();
        job.SelectedRadDir.clear();
        job.Close_Window();
        TcpClientEvents::TearDown();
    }
    std::size_t Shown_Count(Instrument_View view) { return Views_Of(Recorded(), {view}).size(); }
    std::string radRoot, host;
};

TEST_F(TcpFileJobEvents, AFetchedFileLandsOnTheDiskThroughTheJobAlone) {
    std::string bytes(TEthernetClient::Part_Size + 7, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    testsupport::WriteFileBytes(radRoot + "/C/Meas/A.DAT", bytes);
    ASSERT_TRUE(tcptest::Exchange(10));
    EXPECT_TRUE(ETHCOM.File_Job.Last_Transfer_Ok);
    EXPECT_EQ(ETHCOM.File_Job.Last_Transfer_Error, "");
    EXPECT_TRUE(testsupport::ReadFileBytes(host + "/A.DAT") == bytes);
    EXPECT_EQ(ETHCOM.File_Job.Bytes_Copied, static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(Shown_Count(Instrument_View::Tcp_Copied_Bytes), 2u);  // one for each part
}

TEST_F(TcpFileJobEvents, AListingIsKeptInTheJobAndShown) {
    ETHCOM.File_Job.ListingPresent = 0;
    ASSERT_TRUE(tcptest::Exchange(8));
    ASSERT_EQ(ETHCOM.File_Job.ListingPresent, 1);
    EXPECT_EQ(ETHCOM.File_Job.Listing.Path, "C:\\Meas\\");
    EXPECT_EQ(ETHCOM.File_Job.Listing.Dirs, std::vector<std::string>{"Day1"});
    EXPECT_EQ(Shown_Count(Instrument_View::Tcp_Listing), 1u);
}

TEST_F(TcpFileJobEvents, WithNoTransferWindowOpenTheJobDoesNotRun) {
    testsupport::WriteFileBytes(radRoot + "/C/Meas/A.DAT", "abc");
    const int open = ETHCOM.File_Job.Window_Open.exchange(0);
    ASSERT_TRUE(tcptest::Exchange(10));
    ETHCOM.File_Job.Window_Open = open;
    EXPECT_FALSE(plat::fs::FileExists(host + "/A.DAT"));
    EXPECT_EQ(ETHCOM.File_Job.Bytes_Copied, 0);
    EXPECT_EQ(Shown_Count(Instrument_View::Tcp_Copied_Bytes), 0u);
}

}  // namespace
