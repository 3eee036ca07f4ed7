// Files over the network against the simulated radiometer PC: sent and fetched equal byte for
// byte in their parts, the chain of follow-up codes on the wire, a host path outside the target
// directory refused, a transfer that breaks off leaving the host's old copy and no half file,
// and a refused part reported as a failure, never as copied.
#include <gtest/gtest.h>

#include <vector>

#include "support/RecordedInstrumentEvents.h"
#include "support/TempDir.h"
#include "tcp/EthernetCom.h"
#include "tcp/TEthernetClient.h"
#include "tcp/TcpFileTransferFixture.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

using tcptest::kPart;
using tcptest::Pattern;
using tcptest::Same_Bytes;

class TcpFileTransferTest : public tcptest::File_Transfer_Test {
  protected:
    void SetUp() override {
        File_Transfer_Test::SetUp();
        // The file job runs while the transfer window is open, as the window opens it.
        ETHCOM.File_Job.Open_Window();
        Tcp_File_Job& job = ETHCOM.File_Job;
        job.HostTargetDir = host;
        job.SelectedRadDir.clear();
    }
    void TearDown() override {
        link.reset();
        Tcp_File_Job& job = ETHCOM.File_Job;
        job.HostTargetDir.clear();
        job.HostPath.clear();
        job.RadPath.clear();
        job.Close_Window();
        File_Transfer_Test::TearDown();
    }
    // The codes the radiometer PC received since mark.
    std::vector<int> CodesSince(std::size_t mark) {
        const std::vector<int> all = link->server.Codes();
        return std::vector<int>(all.begin() + static_cast<long>(mark), all.end());
    }
    bool Send(const std::string& hostPath, const std::string& radPath) {
        ETHCOM.File_Job.HostPath = hostPath;
        ETHCOM.File_Job.RadPath = radPath;
        return tcptest::Exchange(9) && ETHCOM.File_Job.Last_Transfer_Ok;
    }
    bool Fetch(const std::string& radPath, const std::string& hostPath) {
        ETHCOM.File_Job.RadPath = radPath;
        ETHCOM.File_Job.HostPath = hostPath;
        return tcptest::Exchange(10) && ETHCOM.File_Job.Last_Transfer_Ok;
    }
    // What the link showed, from the start of the test on.
    testsupport::Recording_Instrument_Events events;
};

// Sizes around the part: the codes of both chains follow from who decides about continuation
// (the sender before it sends, the receiver after a full part).
TEST_F(TcpFileTransferTest, SentAndFetchedFilesEqualByteForByte) {
    struct Case {
        std::size_t size;
        std::vector<int> sendCodes, fetchCodes;
    };
    const Case cases[] = {
        {0, {9}, {10}},
        {kPart, {9}, {10, 14}},
        {kPart + 1, {9, 13}, {10, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string bytes = Pattern(c.size, static_cast<int>(c.size % 251));
        WriteFileBytes(host + "/OUT.DAT", bytes);
        std::size_t mark = link->server.Codes().size();
        ASSERT_TRUE(Send(host + "/OUT.DAT", "C:\\Meas\\IN.DAT"));
        EXPECT_EQ(CodesSince(mark), c.sendCodes);
        EXPECT_TRUE(Same_Bytes(ReadFileBytes(radRoot + "/C/Meas/IN.DAT"), bytes));

        // Fetched into folders the fetch makes (the earlier case's copy gone with them).
        plat::fs::RemoveTree(host + "/New");
        mark = link->server.Codes().size();
        ETHCOM.File_Job.Bytes_Copied = 0;
        ASSERT_TRUE(Fetch("C:\\Meas\\IN.DAT", host + "/New/Dir/BACK.DAT"));
        EXPECT_EQ(CodesSince(mark), c.fetchCodes);
        EXPECT_TRUE(Same_Bytes(ReadFileBytes(host + "/New/Dir/BACK.DAT"), bytes));
        EXPECT_FALSE(plat::fs::FileExists(host + "/New/Dir/BACK.DAT.PART"));
        EXPECT_EQ(ETHCOM.File_Job.Bytes_Copied, static_cast<std::int32_t>(c.size));
    }
}

TEST_F(TcpFileTransferTest, RadiometerProgramTravelsComplementedInItsFirstPart) {
    const std::string bytes = Pattern(1000, 7);
    WriteFileBytes(host + "/PROG.EXE", bytes);
    ASSERT_TRUE(Send(host + "/PROG.EXE", "c:\\qwv-radiometer\\radpc.exe"));
    const sim::Bytes request = link->server.Last(9);
    const std::size_t at = 5 + std::string("c:\\qwv-radiometer\\radpc.exe").size() + 1 + 4;
    ASSERT_EQ(request.size(), at + bytes.size());
    EXPECT_EQ(request[at], static_cast<std::uint8_t>(255 - static_cast<std::uint8_t>(bytes[0])));
    EXPECT_TRUE(Same_Bytes(ReadFileBytes(radRoot + "/C/qwv-radiometer/radpc.exe"), bytes));
}

// The link itself writes nowhere but below the target directory, whatever path it is handed.
TEST_F(TcpFileTransferTest, FetchOutsideTheTargetDirectoryRefused) {
    WriteFileBytes(radRoot + "/C/Meas/A.BRT", "data");
    for (const std::string& target : {host + "/../ESCAPED.DAT", std::string("/tmp/ESCAPED.DAT"), host}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(Fetch("C:\\Meas\\A.BRT", target));
        EXPECT_FALSE(plat::fs::FileExists(target));
        EXPECT_EQ(ETHCOM.File_Job.Last_Transfer_Error, "Host path outside the target directory!");
    }
    EXPECT_FALSE(plat::fs::FileExists(testsupport::ProgramDir() + "ESCAPED.DAT"));
}

// A chain that breaks off after its first part, or a part longer than the receive buffer,
// leaves the host's old copy and no half file under any name.
TEST_F(TcpFileTransferTest, BrokenFetchKeepsTheOldCopyAndPublishesNothing) {
    WriteFileBytes(radRoot + "/C/Meas/BIG.DAT", Pattern(kPart + 5000, 3));
    struct Case {
        const char* what;
        std::uint8_t dropCode;
        int serverPart;
        const char* error;
    };
    const Case cases[] = {
        {"dropped second part", 14, kPart, "Connection lost during reply!"},
        {"part beyond the buffer", 0, kPart + 600000, "File part larger than the receive buffer!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(host + "/BIG.DAT", "old copy");
        link->server.WithFaults([&c](sim::TcpFaults& f) { f.DropCode = c.dropCode; });
        link->server.Files()->Part_Size = c.serverPart;
        EXPECT_FALSE(Fetch("C:\\Meas\\BIG.DAT", host + "/BIG.DAT"));
        EXPECT_EQ(ETHCOM.File_Job.Last_Transfer_Error, c.error);
        EXPECT_EQ(ReadFileBytes(host + "/BIG.DAT"), "old copy");
        EXPECT_EQ(plat::fs::FindFiles(host, "*").size(), 1u);
        // Not repeated later on its own, when the fields may name another file.
        for (const auto& c : events->Controls) EXPECT_NE(c.Which, Instrument_Control::Network_Retry);
    }
}

// The radiometer PC that does not confirm a part: the chain stops and says so.
TEST_F(TcpFileTransferTest, UnconfirmedSendReportedAsFailure) {
    WriteFileBytes(host + "/A.DAT", Pattern(kPart + 1, 4));
    const std::size_t mark = link->server.Codes().size();
    EXPECT_FALSE(Send(host + "/A.DAT", "C:\\..\\A.DAT"));  // the radiometer PC refuses the path
    EXPECT_EQ(CodesSince(mark), std::vector<int>{9});      // no second part after a refused first
    EXPECT_EQ(ETHCOM.File_Job.Last_Transfer_Error, "No confirmation from radiometer PC!");
    EXPECT_EQ(events->Status_Text_Of(Status_Bar::Network, 0),
              "Master TCP / IP: Command=9: No confirmation from radiometer PC!");
}

}  // namespace
