// The relay server as a secondary host PC meets it: test clients on their own loopback
// addresses connect to the server that the master's link starts, and get the copies of the
// direct status replies byte for byte, listings and parts of the files in the data directory,
// nothing outside it, positions of their own, and the refusal without the right access value.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "base/ProgramSettings.h"
#include "base/TextFormat.h"
#include "link/AccessPasswords.h"
#include "platform/Files.h"
#include "platform/Sync.h"
#include "sim/SimFrame.h"
#include "support/ProgramDirectories.h"
#include "support/TcpTestSupport.h"
#include "tcp/RelayPaths.h"
#include "tcp/TEthernetServer.h"

namespace {

using acqtest::AcquisitionTest;
using linktest::PumpUntil;
using sim::Bytes;
using tcptest::Exchange;

constexpr std::int32_t kUserCode = 0x04030201;
constexpr int kPart = TEthernetServer::Max_Part_Size;

std::uint32_t Loopback(int last) {
    const std::uint8_t bytes[4] = {127, 0, 0, static_cast<std::uint8_t>(last)};
    std::uint32_t a = 0;
    std::memcpy(&a, bytes, 4);
    return a;
}

void Put32(Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

std::int32_t Get32(const Bytes& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(b[at + static_cast<std::size_t>(i)]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

Bytes Request(std::uint8_t code, const std::string& path = "", std::int32_t access = kUserCode) {
    Bytes b{code};
    Put32(b, access);
    if (!path.empty()) {
        b.insert(b.end(), path.begin(), path.end());
        b.push_back(0);
    }
    return b;
}

Bytes Body(const Bytes& reply) {
    return reply.empty() ? Bytes{} : Bytes(reply.begin() + 1, reply.end());
}

Bytes Pattern(std::size_t n, unsigned seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 7 + seed + i / 251) & 0xFF);
    return b;
}

void Write_File(const std::string& path, const Bytes& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

class RelayServerTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Connected = 0;
        ETHCOM.User_Code = kUserCode;
        ETHCOM.Relay_Port = 0;  // a free port instead of the protocol's 7878
        data = Current_Settings().DataDir;
        outside = Current_Settings().ProgramDir + "OUTSIDE/";
        plat::fs::ForceDirectories(outside);
        link = std::make_unique<tcptest::TcpLink>(Inst(), sim->Log());
        ASSERT_TRUE(link->Start());
        ASSERT_TRUE(PumpUntil([] { return ETHCOM.Relay_Server_Port() != 0; }));
    }
    void TearDown() override {
        link.reset();
        ETHCOM.Relay_Port = 0xC61E;
        ETHCOM.Master_Access_Code = Master_Code;
        AcquisitionTest::TearDown();
    }
    sim::TcpServer& Server() { return link->server; }
    // One request from a secondary PC at 127.0.0.<from>; the whole reply until the server closes.
    static Bytes Ask(const Bytes& request, std::uint8_t from = 2, int port = 0) {
        plat::TcpSocket s;
        EXPECT_TRUE(s.Create());
        EXPECT_EQ(s.Bind(Loopback(from), 0), 0);
        EXPECT_EQ(s.Connect(plat::Loopback_Address(),
                            tcptest::Wire_Port(port ? port : ETHCOM.Relay_Server_Port()), 5000),
                  0);
        EXPECT_TRUE(s.Send(request.data(), static_cast<int>(request.size()), 5000));
        Bytes reply(TEthernetServer::Buffer_Size + 1);
        int count = 0;
        EXPECT_EQ(s.Receive_Until_Close(reply.data(), static_cast<int>(reply.size()), 15000, count),
                  plat::ReceiveEnd::Closed);
        reply.resize(static_cast<std::size_t>(count));
        return reply;
    }
    // The part length of a file-part reply and its data.
    static Bytes Part(const Bytes& reply) {
        EXPECT_GE(reply.size(), 5u);
        if (reply.size() < 5) return {};
        EXPECT_EQ(static_cast<std::size_t>(Get32(reply, 1)), reply.size() - 5);
        return Bytes(reply.begin() + 5, reply.end());
    }
    // The served data directory, fresh for each test (the relay takes it when its server starts).
    testsupport::Program_Directories_For_Test directories;
    std::unique_ptr<tcptest::TcpLink> link;
    std::string data, outside;
};

// A relay server of the test's own, with the limits it is given, listening on a free port.
std::unique_ptr<TEthernetServer> Own_Server(const Relay_Limits& limits) {
    auto server = std::make_unique<TEthernetServer>(limits);
    server->Start();
    EXPECT_TRUE(PumpUntil([&] { return server->Port() != 0; }));
    return server;
}

// A connection from 127.0.0.<from> to a relay port that sends request (when not empty) and
// then neither sends nor reads.
// A small receive buffer keeps the system from taking a whole reply in the reader's place.
std::unique_ptr<plat::TcpSocket> Open(int port, int from, const Bytes& request = {}) {
    auto s = std::make_unique<plat::TcpSocket>();
    EXPECT_TRUE(s->Create());
    s->Set_Receive_Buffer(4096);
    EXPECT_EQ(s->Bind(Loopback(from), 0), 0);
    EXPECT_EQ(s->Connect(plat::Loopback_Address(), tcptest::Wire_Port(port), 5000), 0);
    if (!request.empty()) {
        EXPECT_TRUE(s->Send(request.data(), static_cast<int>(request.size()), 5000));
    }
    return s;
}

void Empty_Relay_Caches() {
    plat::Lock lock(ETHCOM.Relay_CS);
    ETHCOM.Group_Cache.Flag = ETHCOM.Config_Cache.Flag = ETHCOM.Meas_Status_Cache.Flag = 0;
}

// ---- Status, configuration and measurement state from this host's own replies

TEST_F(RelayServerTest, CachedRepliesReachASecondaryClientByteForByte) {
    Empty_Relay_Caches();
    for (const std::uint8_t code : {1, 30, 33}) EXPECT_EQ(Ask(Request(code)), (Bytes{code, 0})) << int(code);
    EXPECT_EQ(Ask(Request(20)), Bytes{20});
    EXPECT_TRUE(Ask(Request(55)).empty());  // no command reaches the radiometer through the relay
    EXPECT_TRUE(Ask(Request(116)).empty());

    for (const std::uint8_t code : {1, 30, 33}) ASSERT_TRUE(Exchange(code));
    // The relay serves its copy whole: what the radiometer PC sent as far as it parsed, and for
    // the configuration the drives this host serves after it.
    Bytes drives;
    Put32(drives, 1);
    Put32(drives, 4);
    for (const char c : std::string("C:\\")) drives.push_back(static_cast<std::uint8_t>(c));
    drives.push_back(0);
    for (const std::uint8_t code : {1, 30, 33}) {
        SCOPED_TRACE(int(code));
        const Bytes kept = ETHCOM.Cached(code).Data;
        const Bytes sent = Body(Server().Last_Reply(code));
        const std::size_t own = code == 30 ? kept.size() - drives.size() : kept.size();
        ASSERT_GE(kept.size(), code == 30 ? drives.size() + 1 : 1u);
        ASSERT_LE(own, sent.size());
        EXPECT_TRUE(std::equal(kept.begin(), kept.begin() + static_cast<long>(own), sent.begin()));
        if (code == 30) {
            EXPECT_EQ(Bytes(kept.begin() + static_cast<long>(own), kept.end()), drives);
        }
        Bytes expected{code, 1};
        expected.insert(expected.end(), kept.begin(), kept.end());
        EXPECT_EQ(Ask(Request(code)), expected);
    }
}

// ---- Access

// Only a password the user has set opens the relay: with none set on this host every request
// is refused, access value 0 too; the shipped master value, which anybody may know, never opens
// it, a master value set in its place does.
TEST_F(RelayServerTest, OnlyAPasswordTheUserHasSetIsServed) {
    Write_File(data + "A.BRT", Pattern(10, 1));
    ETHCOM.Access_Check = 0;  // the radiometer PC's own setting does not open the relay
    constexpr std::int32_t kOwnMaster = 0x01020304;
    struct Case {
        std::int32_t user, master, access;
        bool served;
    } const cases[] = {
        {kUserCode, Master_Code, kUserCode, true}, {kUserCode, Master_Code, kUserCode + 1, false},
        {kUserCode, Master_Code, 0, false},        {kUserCode, Master_Code, Master_Code, false},
        {kUserCode, kOwnMaster, kOwnMaster, true}, {0, Master_Code, 0, false},
        {0, Master_Code, Master_Code, false},      {0, kOwnMaster, kOwnMaster, false},
        {0, Master_Code, kUserCode, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.user << " " << c.master << " " << c.access);
        ETHCOM.User_Code = c.user;
        ETHCOM.Master_Access_Code = c.master;
        for (const Bytes& request :
             {Request(1, "", c.access), Request(20, "", c.access), Request(10, "C:\\A.BRT", c.access),
              Request(12, "C:\\", c.access), Request(7, "", c.access)}) {
            Bytes r = request;
            if (r[0] == 7) r.push_back(0);
            const Bytes reply = Ask(r);
            if (c.served) {
                ASSERT_FALSE(reply.empty());
                EXPECT_EQ(reply[0], r[0]);
            } else {
                EXPECT_EQ(reply, Bytes{0xFF});
            }
        }
        EXPECT_EQ(TEthernetServer::Relay_Open(), c.user != 0);
    }
    ETHCOM.User_Code = 0;
    EXPECT_EQ(TEthernetServer::Relay_Status_Text(), "Secondary host PCs: refused, no user password set");
    ETHCOM.User_Code = kUserCode;
    EXPECT_EQ(TEthernetServer::Relay_Status_Text(), "Secondary host PCs: served with the user password");
}

// ---- Serving many at once

// 50 clients that connect and send nothing and 50 that ask for a full part and do not read it
// neither delay a legal request nor the host's own link: a server that serves one connection
// at a time would answer it only after several seconds per idle client.
TEST_F(RelayServerTest, IdleAndNonReadingClientsDoNotHoldBackALegalRequest) {
    Write_File(data + "BIG.BRT", Pattern(static_cast<std::size_t>(kPart), 10));
    Write_File(data + "A.BRT", Pattern(100, 11));
    const Relay_Limits limits;
    const auto server = Own_Server(limits);
    const int port = server->Port();
    std::vector<std::unique_ptr<plat::TcpSocket>> attackers;
    // Four connections per address, as many as an address may hold.
    for (int i = 0; i < 50; ++i) {
        attackers.push_back(Open(port, 10 + i / 4, Request(10, "C:\\BIG.BRT")));
        // The reply has begun: the connection now waits for its reader.
        std::uint8_t first = 0;
        int count = 0;
        ASSERT_TRUE(attackers.back()->Receive_Once(&first, 1, 15000, count));
        ASSERT_EQ(count, 1);
    }
    for (int i = 0; i < 50; ++i) attackers.push_back(Open(port, 30 + i / 4));
    ASSERT_TRUE(PumpUntil([&] { return server->Connections().Accepted == 100; }));

    const std::uint64_t start = plat::TickCount();
    EXPECT_EQ(Ask(Request(20), 2, port), Bytes{20});
    EXPECT_EQ(Part(Ask(Request(10, "C:\\A.BRT"), 3, port)), Pattern(100, 11));
    const std::uint64_t took = plat::TickCount() - start;
    // A serial server needs 5 s for one idle client; these take a few milliseconds, and stay
    // well within the bound on a loaded machine running the sanitizers.
    EXPECT_LT(took, 1000u);
    // The link to the radiometer PC goes on as before.
    EXPECT_TRUE(Exchange(1));
    const Relay_Connections::Counts held = server->Connections();
    EXPECT_LE(static_cast<std::size_t>(held.Reading + held.Building + held.Writing), limits.Max_Connections);
}

// A client that sends nothing is let go once its request deadline has passed, one that does
// not take its reply once its reply deadline has; an address holds a few connections at most.
TEST_F(RelayServerTest, DeadlinesAndTheShareOfAnAddressBoundWhatAClientHolds) {
    Write_File(data + "BIG.BRT", Pattern(static_cast<std::size_t>(kPart), 12));
    Relay_Limits limits;
    limits.Request_Deadline_Ms = 200;
    limits.Reply_Deadline_Ms = 300;
    const auto server = Own_Server(limits);
    const int port = server->Port();
    Bytes buffer(static_cast<std::size_t>(TEthernetServer::Buffer_Size));
    int count = 0;

    const auto idle = Open(port, 5);
    EXPECT_EQ(idle->Receive_Until_Close(buffer.data(), static_cast<int>(buffer.size()), 15000, count),
              plat::ReceiveEnd::Closed);
    EXPECT_EQ(count, 0);

    const auto slow = Open(port, 6, Request(10, "C:\\BIG.BRT"));
    ASSERT_TRUE(slow->Receive_Once(buffer.data(), 1, 15000, count));
    ASSERT_TRUE(PumpUntil([&] {
        const Relay_Connections::Counts n = server->Connections();
        return n.Reading + n.Building + n.Writing == 0;
    }));
    const int first = count;
    slow->Receive_Until_Close(buffer.data(), static_cast<int>(buffer.size()), 15000, count);
    EXPECT_LT(first + count, kPart + 5);  // cut off before its end

    // Of six connections from one address four are served, two are closed unserved.
    std::vector<std::unique_ptr<plat::TcpSocket>> six;
    for (int i = 0; i < 6; ++i) six.push_back(Open(port, 7));
    ASSERT_TRUE(PumpUntil([&] { return server->Connections().Accepted == 8; }));
    int served = 0;
    for (auto& s : six) {
        const Bytes request = Request(20);
        s->Send(request.data(), static_cast<int>(request.size()), 5000);
        s->Receive_Until_Close(buffer.data(), static_cast<int>(buffer.size()), 15000, count);
        if (count == 1 && buffer[0] == 20) ++served;
    }
    EXPECT_EQ(served, static_cast<int>(limits.Max_Per_Peer));
}

// ---- Paths

TEST_F(RelayServerTest, NoPathOutsideTheDataDirectoryIsServed) {
    Write_File(data + "A.BRT", Pattern(100, 2));
    Write_File(outside + "SECRET.TXT", Pattern(100, 3));
    plat::fs::ForceDirectories(data + "CS");
    ASSERT_EQ(::symlink(outside.c_str(), (data + "OUT").c_str()), 0);
    ASSERT_EQ(::symlink((outside + "SECRET.TXT").c_str(), (data + "SECRET.BRT").c_str()), 0);
    ASSERT_EQ(::symlink((data + "A.BRT").c_str(), (data + "CS/SAME.BRT").c_str()), 0);
    const std::string refused[] = {
        "..",
        "C:\\..\\OUTSIDE\\SECRET.TXT",
        "C:\\CS\\..\\..\\OUTSIDE\\SECRET.TXT",
        "C:/../OUTSIDE/SECRET.TXT",
        outside + "SECRET.TXT",  // a path of this PC
        "/etc/passwd",
        "\\\\server\\share\\SECRET.TXT",
        "E:\\SECRET.TXT",  // no such drive
        "C:SECRET.TXT",
        "C:\\OUT\\SECRET.TXT",  // through a link to a directory outside
        "C:\\SECRET.BRT",       // a link to a file outside
        "C:\\OUT\\",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        for (const std::uint8_t code : {8, 10, 11, 12, 14})
            EXPECT_TRUE(Ask(Request(code, path)).empty()) << int(code);
    }
    // A code-7 listing still shows the slot the refused code 8 did not change.
    const Bytes listing = Ask(Bytes{7, 1, 2, 3, 4, 0});
    ASSERT_GE(listing.size(), 5u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(listing.data()) + 1), "C:\\");
    EXPECT_TRUE(Ask(Bytes{7, 1, 2, 3, 4, 1}).empty());  // a drive this host does not serve

    // Inside: the file itself and a link that stays inside.
    EXPECT_EQ(Part(Ask(Request(10, "C:\\A.BRT"))), Pattern(100, 2));
    EXPECT_EQ(Part(Ask(Request(10, "C:/CS/./SAME.BRT"))), Pattern(100, 2));
    EXPECT_EQ(Part(Ask(Request(10, "c:\\NONE.BRT"))), Bytes{});
    // The whole tree lists the linked file inside, not the ones that lead out.
    const Bytes list = Ask(Request(11, "C:\\"));
    ASSERT_GE(list.size(), 9u);
    EXPECT_EQ(Get32(list, 1), static_cast<std::int32_t>(list.size()) - 5);
    std::vector<std::string> names;
    for (std::size_t p = 9; p < list.size(); p += names.back().size() + 1)
        names.emplace_back(reinterpret_cast<const char*>(list.data()) + p);
    EXPECT_EQ(Get32(list, 5), static_cast<std::int32_t>(names.size()));
    EXPECT_NE(std::find(names.begin(), names.end(), "C:\\A.BRT"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "C:\\CS\\SAME.BRT"), names.end());
    for (const std::string& n : names) EXPECT_EQ(n.find("SECRET"), std::string::npos) << n;
    // A listing shows neither the links that lead out nor the size and time of what they reach;
    // the link that stays inside is listed with its file's size.
    const Bytes top = Ask(Request(8, "C:\\"));
    const std::string text(top.begin(), top.end());
    for (const char* hidden : {"SECRET", "OUT"}) EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
    const Bytes cs = Ask(Request(8, "C:\\CS\\"));
    Bytes same;
    for (const char c : std::string("SAME.BRT")) same.push_back(static_cast<std::uint8_t>(c));
    same.push_back(0);
    Put32(same, 100);
    EXPECT_NE(std::search(cs.begin(), cs.end(), same.begin(), same.end()), cs.end());
}

// Wire paths are Windows paths: a name asked for in another case than the file's is the file,
// and a path in any case still never leads out of the data directory.
TEST_F(RelayServerTest, NamesAreFoundInAnyCaseButNeverOutside) {
    plat::fs::ForceDirectories(data + "Mixed/Inner");
    Write_File(data + "Mixed/Inner/Data.Brt", Pattern(40, 13));
    Write_File(outside + "Hidden.txt", Pattern(40, 14));
    ASSERT_EQ(::symlink(outside.c_str(), (data + "Away").c_str()), 0);
    for (const char* path :
         {"C:\\Mixed\\Inner\\Data.Brt", "c:\\MIXED\\inner\\DATA.BRT", "C:/mixed/INNER/data.brt"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Part(Ask(Request(10, path))), Pattern(40, 13));
    }
    Bytes files{12};
    const std::string listed = std::string("C:\\MIXED\\INNER\\Data.Brt") + '\0';
    Put32(files, static_cast<std::int32_t>(4 + listed.size()));
    Put32(files, 1);
    files.insert(files.end(), listed.begin(), listed.end());
    EXPECT_EQ(Ask(Request(12, "C:\\MIXED\\INNER\\")), files);
    const Bytes listing = Ask(Request(8, "C:\\MIXED\\"));
    const std::string text(listing.begin(), listing.end());
    EXPECT_NE(text.find(std::string("Inner") + '\0'), std::string::npos);
    for (const char* path :
         {"C:\\AWAY\\HIDDEN.TXT", "C:\\away\\hidden.txt", "C:\\MIXED\\..\\..\\OUTSIDE\\hidden.txt",
          "C:\\mixed\\inner\\..\\..\\..\\outside\\HIDDEN.TXT"}) {
        SCOPED_TRACE(path);
        for (const std::uint8_t code : {8, 10, 11, 12})
            EXPECT_TRUE(Ask(Request(code, path)).empty()) << int(code);
    }
    // A wildcard is a name like any other, not a search.
    EXPECT_EQ(Part(Ask(Request(10, "C:\\*\\*\\DATA.BRT"))), Bytes{});
}

// A request is read only as far as it arrived: a path whose zero did not come is refused, even
// when an earlier, longer request left its end in the server's buffer.
TEST_F(RelayServerTest, AShortRequestNeverReadsTheRestOfAnEarlierOne) {
    Write_File(data + "A.BRT", Pattern(50, 4));
    Write_File(data + "A", Pattern(60, 5));
    ASSERT_EQ(Part(Ask(Request(10, "C:\\A.BRT"))), Pattern(50, 4));
    Bytes cut = Request(10, "C:\\A");
    cut.pop_back();  // no terminating zero
    EXPECT_TRUE(Ask(cut).empty());
    EXPECT_TRUE(Ask(Bytes{10, 1, 2}).empty());       // not even the access value
    EXPECT_TRUE(Ask(Bytes{7, 1, 2, 3, 4}).empty());  // no drive index
    EXPECT_TRUE(Ask(Request(10, "C:\\" + std::string(TEthernetServer::Path_Limit, 'X'))).empty());
}

// ---- Listings

TEST_F(RelayServerTest, ListingsShowTheDirectoriesAndFilesOfTheDataDirectory) {
    plat::fs::ForceDirectories(data + "EMPTY");
    plat::fs::ForceDirectories(data + "SUB/DEEP");
    Write_File(data + "SUB/B.BRT", Pattern(7, 6));
    Write_File(data + "SUB/DEEP/C.BRT", Pattern(9, 7));
    // Code 8 lists a directory and keeps it in the slot of the last code 7.
    const Bytes sub = Ask(Request(8, "C:\\SUB\\"));
    Bytes expected{8};
    for (const char c : std::string("C:\\SUB\\")) expected.push_back(static_cast<std::uint8_t>(c));
    expected.push_back(0);
    Put32(expected, 1);
    for (const char c : std::string("DEEP")) expected.push_back(static_cast<std::uint8_t>(c));
    expected.push_back(0);
    Put32(expected, 1);
    for (const char c : std::string("B.BRT")) expected.push_back(static_cast<std::uint8_t>(c));
    expected.push_back(0);
    Put32(expected, 7);
    ASSERT_EQ(sub.size(), expected.size() + 4);
    EXPECT_EQ(Bytes(sub.begin(), sub.end() - 4), expected);
    Bytes again = Ask(Bytes{7, 1, 2, 3, 4, 0});
    ASSERT_FALSE(again.empty());
    again[0] = 8;
    EXPECT_EQ(again, sub);
    // Another client still starts at the drive's directory.
    const Bytes other = Ask(Bytes{7, 1, 2, 3, 4, 0}, 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(other.data()) + 1), "C:\\");

    EXPECT_EQ(Ask(Request(12, "C:\\EMPTY\\")), (Bytes{12, 4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Ask(Request(8, "C:\\EMPTY\\")),
              (Bytes{8, 'C', ':', '\\', 'E', 'M', 'P', 'T', 'Y', '\\', 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Bytes files{11};
    const std::string paths = std::string("C:\\SUB\\B.BRT") + '\0' + "C:\\SUB\\DEEP\\C.BRT" + '\0';
    Put32(files, static_cast<std::int32_t>(4 + paths.size()));
    Put32(files, 2);
    files.insert(files.end(), paths.begin(), paths.end());
    // Depth first in listing order (by name): B.BRT, then what DEEP holds.
    EXPECT_EQ(Ask(Request(11, "C:\\SUB\\")), files);
}

TEST(RelayFileTime, SecondsSince2001) {
    // 2001-01-01 00:00:00 is 12,622,780,800 s after 1601-01-01; a file time in 100 ns units.
    const auto at = [](std::uint64_t seconds100ns) {
        return TEthernetServer::FileTime_to_Sec2001(static_cast<std::uint32_t>(seconds100ns),
                                                    static_cast<std::uint32_t>(seconds100ns >> 32));
    };
    EXPECT_EQ(at(126227808000000000ULL), 0);
    EXPECT_EQ(at(126227808000000000ULL + 864000000000ULL), 86400);
    EXPECT_EQ(at(126227808000000000ULL + 9000000ULL), 0);  // truncated toward zero
    EXPECT_EQ(at(126227808000000000ULL - 10000000ULL), -1);
}

// ---- File parts

// Two secondary PCs fetch at once, their requests interleaved: each gets its own file whole, a
// file of exactly one part ends with an empty part, and a third part follows two full ones.
TEST_F(RelayServerTest, TwoClientsFetchingAtOnceKeepTheirOwnPositions) {
    const Bytes a = Pattern(2 * static_cast<std::size_t>(kPart) + 7, 8);
    const Bytes b = Pattern(static_cast<std::size_t>(kPart), 9);
    Write_File(data + "A.BRT", a);
    Write_File(data + "B.BRT", b);
    Bytes gotA = Part(Ask(Request(10, "C:\\A.BRT"), 2));
    Bytes gotB = Part(Ask(Request(10, "C:\\B.BRT"), 3));
    ASSERT_EQ(gotA.size(), static_cast<std::size_t>(kPart));
    ASSERT_EQ(gotB.size(), static_cast<std::size_t>(kPart));
    // The same file from the other client starts at its beginning and does not move client 2.
    EXPECT_EQ(Part(Ask(Request(10, "C:\\A.BRT"), 3)).size(), static_cast<std::size_t>(kPart));
    const Bytes a2 = Part(Ask(Request(14, "C:\\A.BRT"), 2));
    EXPECT_EQ(Part(Ask(Request(14, "C:\\B.BRT"), 3)), Bytes{});  // B is complete
    const Bytes a3 = Part(Ask(Request(14, "C:\\A.BRT"), 2));
    ASSERT_EQ(a2.size(), static_cast<std::size_t>(kPart));
    ASSERT_EQ(a3.size(), 7u);
    gotA.insert(gotA.end(), a2.begin(), a2.end());
    gotA.insert(gotA.end(), a3.begin(), a3.end());
    EXPECT_EQ(gotA, a);
    EXPECT_EQ(gotB, b);
    // After the last part, and without a first one, a next part is refused: an empty one would
    // end a transfer as a whole file.
    EXPECT_EQ(Ask(Request(14, "C:\\A.BRT"), 2), Bytes{0xFF});
    EXPECT_EQ(Ask(Request(14, "C:\\A.BRT"), 4), Bytes{0xFF});
    // Client 3's transfer of A goes on from where it was.
    EXPECT_EQ(Part(Ask(Request(14, "C:\\A.BRT"), 3)), Bytes(a.begin() + kPart, a.begin() + 2 * kPart));
}

// A fetch names only its file: a second start of a file whose transfer is under way from the
// same address cannot be told apart from the first, so it is refused, and the first goes on
// with the part after its last one instead of repeating one.
TEST_F(RelayServerTest, ASecondStartOfAFileUnderWayIsRefusedAndTheFirstGoesOn) {
    const Bytes a = Pattern(2 * static_cast<std::size_t>(kPart) + 7, 5);
    Write_File(data + "A.BRT", a);
    Bytes got = Part(Ask(Request(10, "C:\\A.BRT")));
    const Bytes second = Part(Ask(Request(14, "C:\\A.BRT")));
    got.insert(got.end(), second.begin(), second.end());
    // Another spelling of the same file is the same file.
    for (const char* start : {"C:\\A.BRT", "c:\\a.brt"})
        EXPECT_EQ(Ask(Request(10, start)), Bytes{0xFF}) << start;
    const Bytes last = Part(Ask(Request(14, "C:\\A.BRT")));
    ASSERT_EQ(last.size(), 7u);
    got.insert(got.end(), last.begin(), last.end());
    EXPECT_EQ(got, a);
    // Once it has ended, the file can be fetched again, and a next part without a transfer under
    // way is refused rather than an empty part that would end a transfer as a short file.
    EXPECT_EQ(Ask(Request(14, "C:\\A.BRT")), Bytes{0xFF});
    EXPECT_EQ(Part(Ask(Request(10, "C:\\A.BRT"))), Bytes(a.begin(), a.begin() + kPart));
}

// An address holds a bounded share of open transfers: one beyond it is refused, and none of
// those under way is cut short; another address has a share of its own, and a transfer that
// ends makes room.
TEST_F(RelayServerTest, ATransferBeyondAnAddresssShareIsRefusedAndNoneIsCutShort) {
    const int share = static_cast<int>(TEthernetServer::Max_Open_Transfers);
    std::vector<Bytes> files;
    for (int i = 0; i <= share; ++i) {
        files.push_back(Pattern(static_cast<std::size_t>(kPart) + 1, static_cast<unsigned>(i)));
        Write_File(data + Sprintf("F%02d.BRT", i), files.back());
    }
    auto name = [](int i) { return Sprintf("C:\\F%02d.BRT", i); };
    for (int i = 0; i < share; ++i)
        ASSERT_EQ(Part(Ask(Request(10, name(i)))).size(), static_cast<std::size_t>(kPart));
    EXPECT_EQ(Ask(Request(10, name(share))), Bytes{0xFF});
    EXPECT_EQ(Part(Ask(Request(10, name(share)), 3)).size(), static_cast<std::size_t>(kPart));
    // The oldest goes on first: every one ends with its own last byte.
    for (int i = 0; i < share; ++i)
        EXPECT_EQ(Part(Ask(Request(14, name(i)))), Bytes{files[static_cast<std::size_t>(i)].back()}) << i;
    EXPECT_EQ(Part(Ask(Request(10, name(share)))).size(), static_cast<std::size_t>(kPart));
}

// A transfer that has asked for nothing for the idle time counts as given up: it makes room for
// a new one, and a late next part of it is refused; one that keeps asking keeps its place.
TEST_F(RelayServerTest, AQuietTransferGivesWayAfterTheIdleTime) {
    std::uint64_t now = 1000;
    TEthernetServer server(Relay_Limits{}, [&now] { return now; });
    auto ask = [&server](const Bytes& request) {
        return server.Handle_Request(request.data(), static_cast<int>(request.size()), Loopback(2));
    };
    const int share = static_cast<int>(TEthernetServer::Max_Open_Transfers);
    for (int i = 0; i <= share; ++i)
        Write_File(data + Sprintf("Q%02d.BRT", i), Pattern((i == 0 ? 2u : 1u) * kPart + 1u, 3));
    auto name = [](int i) { return Sprintf("C:\\Q%02d.BRT", i); };
    const std::size_t full = 5u + kPart;
    for (int i = 0; i < share; ++i) ASSERT_EQ(ask(Request(10, name(i))).size(), full) << i;
    now += TEthernetServer::Transfer_Idle_Ms;
    EXPECT_EQ(ask(Request(10, name(share))), Bytes{0xFF});
    ASSERT_EQ(ask(Request(14, name(0))).size(), full);  // the first one asks on
    now += 1;
    EXPECT_EQ(ask(Request(10, name(share))).size(), full);
    EXPECT_EQ(ask(Request(14, name(5))), Bytes{0xFF});
    EXPECT_EQ(ask(Request(10, name(0))), Bytes{0xFF});
    EXPECT_EQ(ask(Request(14, name(0))).size(), 6u);
}

}  // namespace

// The link (and the relay with it) starts before this PC's own address is entered: once it is,
// the relay listens there and no longer where it started.
TEST_F(RelayServerTest, TheServerMovesToThisPCsNewAddress) {
    auto reachable = [](std::uint32_t address) {
        const int port = ETHCOM.Relay_Server_Port();
        if (port == 0) return false;
        plat::TcpSocket s;
        return s.Create() && s.Connect(address, tcptest::Wire_Port(port), 1000) == 0;
    };
    ASSERT_TRUE(reachable(plat::Loopback_Address()));
    const std::uint32_t before = ETHCOM.Host_IP[0];
    ETHCOM.Host_IP[0] = Loopback(3);
    EXPECT_TRUE(PumpUntil([&] { return reachable(Loopback(3)) && !reachable(plat::Loopback_Address()); }));
    ETHCOM.Host_IP[0] = before;
    EXPECT_TRUE(PumpUntil([&] { return reachable(plat::Loopback_Address()); }));
}
