// A host PC that finds the radiometer PC held by a host client: over real loopback sockets the
// simulated radiometer PC names the host client, the secondary client's link turns to the host's
// relay server, its file manager shows the host's drives, lists the host's data directory and
// fetches a file from it through the relay, and refuses every change on the far side.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "filemgmt/tcpfiles/TFileCopy.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/TcpTestSupport.h"
#include "support/TempDir.h"
#include "tcp/EthernetCom.h"
#include "tcp/TEthernetClient.h"

namespace {

using testsupport::FreshDir;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

const char* const kNoAccess = "This PC does not have access rights on Host PC!| |No Access";

std::string Shown_Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

bool Jobs_Done() {
    return linktest::PumpUntil([] { return FileTrans->FileCopy->Jobs_Done.IsSet(); }) && tcptest::Idle();
}

class SecondaryClientTest : public acqtest::AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Connected = 0;
        ETHCOM.Relay_Port = 0;  // the relay listens on a free port instead of the protocol's 7878
        // The relay serves only with a user password set; host and secondary client share it.
        ETHCOM.User_Code = 0x04030201;
        link = std::make_unique<tcptest::TcpLink>(Inst(), sim->Log());
        ASSERT_TRUE(link->Start());
        ASSERT_TRUE(linktest::PumpUntil([] { return ETHCOM.Relay_Server_Port() != 0; }));
        link->server.Set_Drives({"C:\\", "D:\\", "F:\\"});
        host = tcptest::Without_Slash(FreshDir("secondary"));
        FileTrans->RadSlot = 0;
        FileTrans->SelectedRadDir.clear();
        FileTrans->HostDirs.SetDirectory(host);
    }
    void TearDown() override {
        link.reset();
        ETHCOM.Relay_Port = 0xC61E;
        ETHCOM.User_Code = 0;
        FileTrans->Show_Connection_Role(true);
        AcquisitionTest::TearDown();
    }
    // This PC becomes the host client (its first direct reply) and then plays a second host PC:
    // the radiometer PC names the host client (this PC's own address, where its relay listens),
    // and from then on the link asks the relay, starting with the configuration.
    void Become_Secondary() {
        ASSERT_TRUE(tcptest::Exchange(30));
        ASSERT_EQ(ETHCOM.Cached(30).Flag, 1);
        link->server.WithFaults([](sim::TcpFaults& f) { f.OccupiedBy = plat::Loopback_Address(); });
        ETHCOM.Relay_Port = tcptest::Wire_Port(ETHCOM.Relay_Server_Port());
        ASSERT_TRUE(tcptest::Exchange(1));
        ASSERT_EQ(ETHCOM.Secondary_Client, 1);
        ASSERT_EQ(ETHCOM.Direct_Connection, 0);
        if (OKMess) OKMess->Hide();
    }
    std::unique_ptr<tcptest::TcpLink> link;
    std::string host;
};

// The drive box shows the radiometer PC's drives over a direct connection and the host client's
// own after the turn to its relay; each new list starts at its first drive.
TEST_F(SecondaryClientTest, DriveBoxFilledFromTheConfigurationReply) {
    FileTrans->DriveIndex = 2;
    ASSERT_TRUE(tcptest::Exchange(30));
    EXPECT_EQ(FileTrans->DrivesCB.Items(), (std::vector<std::string>{"C:\\", "D:\\", "F:\\"}));
    EXPECT_EQ(FileTrans->DrivesCB.ItemIndex(), 0);
    EXPECT_EQ(FileTrans->DriveIndex, 0);
    EXPECT_EQ(FileTrans->ThisPCGB.Caption(), "This PC (Host)");
    EXPECT_EQ(FileTrans->No_Access_Rights, 0);

    Become_Secondary();
    // The relay served the record as the radiometer PC sent it with this host's drives after it.
    EXPECT_EQ(FileTrans->DrivesCB.Items(), (std::vector<std::string>{"C:\\"}));
    EXPECT_EQ(FileTrans->DrivesCB.ItemIndex(), 0);
    EXPECT_EQ(FileTrans->ThisPCGB.Caption(), "This PC (Secondary Client, not Host)");
    EXPECT_EQ(FileTrans->TargetPCGB.Caption(), "Host PC");
    EXPECT_EQ(FileTrans->No_Access_Rights, 1);
    for (plat::Button* b : {&FileTrans->CopyDirSubsHtR, &FileTrans->CopyDirHtR, &FileTrans->CopySelFilesHtR})
        EXPECT_FALSE(b->Enabled());
}

// A relayed drive list that announces more drives than the table holds, or a text longer than
// its bytes, is refused and leaves the box as it was.
TEST_F(SecondaryClientTest, RelayedDriveListBeyondItsTableRefused) {
    ASSERT_TRUE(tcptest::Exchange(30));
    const std::vector<std::string> before = FileTrans->DrivesCB.Items();
    const sim::Bytes body = ETHCOM.Cached(30).Data;
    // The cached body ends with this host's one drive: count 1, length 4, "C:\" and its zero.
    ASSERT_GE(body.size(), 12u);
    struct Case {
        const char* name;
        std::size_t at;  // from the end of the body
        std::uint8_t value;
    } cases[] = {{"count 11", 12, 11}, {"length past the end", 8, 40}, {"length 0", 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Bytes bad = body;
        bad[bad.size() - c.at] = c.value;
        ASSERT_TRUE(ETHCOM.Keep_Reply(30, bad.data(), static_cast<int>(bad.size())));
        ETHCOM.Relay_Port = tcptest::Wire_Port(ETHCOM.Relay_Server_Port());
        ETHCOM.Secondary_Client = 1;
        ETHCOM.Host_Client_IP = plat::Loopback_Address();
        ASSERT_TRUE(tcptest::Exchange(30));
        EXPECT_EQ(ETHCOM.Last_Reply_Code[0], -1);
        EXPECT_EQ(FileTrans->DrivesCB.Items(), before);
    }
}

// The secondary's file manager lists the host's data directory through the relay and fetches a
// file from it with the copy job, the same bytes in the chosen host directory.
TEST_F(SecondaryClientTest, FileManagerListsAndFetchesThroughTheRelay) {
    std::string bytes(TEthernetClient::Part_Size + 7, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 13 + i / 977);
    WriteFileBytes(Form1->DataDir + "HOST.BRT", bytes);
    plat::fs::ForceDirectories(Form1->DataDir + "Y2026");
    Become_Secondary();
    const std::size_t mark = link->server.Codes().size();

    FileTrans->DrivesCB.SetItemIndex(0);
    FileTrans->DrivesCB.OnChange();
    ASSERT_TRUE(tcptest::Idle());
    ASSERT_FALSE(FileTrans->TreePaths.empty());
    EXPECT_EQ(FileTrans->TreePaths[0], "C:\\");
    EXPECT_NE(std::find(FileTrans->TreePaths.begin(), FileTrans->TreePaths.end(), "C:\\Y2026\\"),
              FileTrans->TreePaths.end());
    EXPECT_EQ(FileTrans->SelectedRadDir, "C:\\");
    const std::vector<std::string> lines = FileTrans->RadFileList.Items();
    int line = -1;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (TFileCopy::Line_Name(lines[i]) == "HOST.BRT") line = static_cast<int>(i);
    ASSERT_GE(line, 0);
    EXPECT_NE(lines[static_cast<std::size_t>(line)].find("1.999.507"), std::string::npos);

    FileTrans->RadFileList.SetSelected(line, true);
    FileTrans->CopySelFilesRtH.Click();
    ASSERT_TRUE(Jobs_Done());
    EXPECT_EQ(FileTrans->Last_Job_Message, "File transfer completed!| |Finished");
    EXPECT_EQ(ReadFileBytes(host + "/HOST.BRT"), bytes);
    // Nothing went to the radiometer PC: the relay served all of it.
    EXPECT_EQ(link->server.Codes().size(), mark);
    // The copies to the far side stay off after the job, as the read-only state wants.
    EXPECT_FALSE(FileTrans->CopySelFilesHtR.Enabled());
    EXPECT_TRUE(FileTrans->CopySelFilesRtH.Enabled());
}

// The relay refuses a file that it is sending to this address already (another program on this
// PC fetches it): the copy job ends with the reason, keeps nothing of it, and the link stays the
// relay's client, its password not in question.
TEST_F(SecondaryClientTest, AFetchTheRelayRefusesEndsWithItsReasonAndKeepsTheRole) {
    WriteFileBytes(Form1->DataDir + "HOST.BRT", std::string(2 * TEthernetClient::Part_Size, 'h'));
    Become_Secondary();
    plat::TcpSocket other;
    ASSERT_TRUE(other.Create());
    ASSERT_EQ(other.Bind(ETHCOM.Host_IP[0], 0), 0);
    ASSERT_EQ(other.Connect(plat::Loopback_Address(), ETHCOM.Relay_Port, 5000), 0);
    std::vector<std::uint8_t> request = {10, 0x01, 0x02, 0x03, 0x04};
    for (char c : std::string("C:\\HOST.BRT")) request.push_back(static_cast<std::uint8_t>(c));
    request.push_back(0);
    ASSERT_TRUE(other.Send(request.data(), static_cast<int>(request.size()), 5000));
    std::vector<std::uint8_t> reply(TEthernetClient::Part_Size + 500);
    int count = 0;
    ASSERT_EQ(other.Receive_Until_Close(reply.data(), static_cast<int>(reply.size()), 15000, count),
              plat::ReceiveEnd::Closed);
    ASSERT_EQ(count, 5 + TEthernetClient::Part_Size);

    FileTrans->DrivesCB.SetItemIndex(0);
    FileTrans->DrivesCB.OnChange();
    ASSERT_TRUE(tcptest::Idle());
    const std::vector<std::string> lines = FileTrans->RadFileList.Items();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (TFileCopy::Line_Name(lines[i]) == "HOST.BRT")
            FileTrans->RadFileList.SetSelected(static_cast<int>(i), true);
    FileTrans->CopySelFilesRtH.Click();
    ASSERT_TRUE(Jobs_Done());
    EXPECT_EQ(FileTrans->Last_Job_Message,
              "1 of 1 files could not be copied!|File transfer refused by host client!|Transfer Failed");
    EXPECT_FALSE(plat::fs::FileExists(host + "/HOST.BRT"));
    EXPECT_FALSE(plat::fs::FileExists(host + "/HOST.BRT.PART"));
    EXPECT_EQ(ETHCOM.Secondary_Client, 1);
    EXPECT_EQ(ETHCOM.Use_TCP[0], 1);
}

// In the read-only state every change on the far side is refused with the no-access message,
// nothing is posted, and the link itself refuses a write code should one be posted.
TEST_F(SecondaryClientTest, WritesRefusedInTheReadOnlyState) {
    WriteFileBytes(Form1->DataDir + "KEEP.BRT", "keep");
    WriteFileBytes(host + "/OUT.BRT", "out");
    Become_Secondary();
    FileTrans->DrivesCB.OnChange();
    ASSERT_TRUE(tcptest::Idle());
    FileTrans->HostFiles.Update();
    for (int i = 0; i < FileTrans->RadFileList.ItemCount(); ++i) FileTrans->RadFileList.SetSelected(i, true);
    for (int i = 0; i < FileTrans->HostFiles.ItemCount(); ++i) FileTrans->HostFiles.SetSelected(i, true);

    const std::pair<const char*, std::function<void()>> writes[] = {
        {"delete files", [] { FileTrans->DelRadarFiles.Execute(); }},
        {"rename file", [] { FileTrans->RenameRadFile.Execute(); }},
        {"rename directory", [] { FileTrans->RenameRadDir.Execute(); }},
        {"add directory", [] { FileTrans->AddSubDir.Execute(); }},
        {"delete directory", [] { FileTrans->DelRadDir.Execute(); }},
        {"copy to the far side", [] { FileTrans->Request_Job(TFileCopy::Copy_Sel_HtR); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        OKMess->Hide();
        write();
        EXPECT_TRUE(OKMess->Visible());
        EXPECT_EQ(Shown_Message(), kNoAccess);
        EXPECT_TRUE(FileTrans->FileCopy->Jobs_Done.IsSet());
        int pending = 0;
        ETHCOM.Pending(0, pending);
        EXPECT_EQ(pending, 0);
    }
    EXPECT_FALSE(ETHCOM.Post_Command(15, 0));
    EXPECT_EQ(ReadFileBytes(Form1->DataDir + "KEEP.BRT"), "keep");
    EXPECT_FALSE(plat::fs::FileExists(Form1->DataDir + "OUT.BRT"));
}

}  // namespace
