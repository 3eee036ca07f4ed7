/*
 * Produces request and reply pairs for the TCP targets from both ends of the program's own code.
 * One client object that is never started builds the requests; a simulated radiometer answers them
 * over a loopback socket, and the relay server answers them by a direct call. Relay replies depend
 * on earlier radiometer replies, which the client's handlers must take in first. The client, its
 * buffers and the ETHCOM settings are shared by all these steps, so they run one after another.
 */
#include "TcpInput.h"

#include <unistd.h>

#include "FuzzTarget.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "platform/Files.h"
#include "platform/TcpSocket.h"
#include "sim/Instrument.h"
#include "sim/TcpServer.h"
#include "sim/WireLog.h"
#include "tcp/EthernetCom.h"
#include "tcp/RelayPaths.h"
#include "tcp/TEthernetClient.h"
#include "tcp/TEthernetServer.h"

namespace fuzz {

namespace {

// The codes the relay answers, and two it leaves unanswered.
constexpr std::uint8_t kRelayCodes[] = {1, 30, 33, 20, 7, 8, 10, 14, 12, 11, 55, 116};
// The codes whose direct replies the client's handlers parse.
constexpr std::uint8_t kReplyCodes[] = {1, 20, 22, 27, 30, 31, 33, 79, 102, 7, 8, 10, 11, 12, 14};

std::string Data_Dir() {
    return Program_Dir() + "RELAYDATA/";
}

void Make_Data_Dir() {
    const std::string data = Data_Dir(), outside = Program_Dir() + "OUTSIDE/";
    plat::fs::ForceDirectories(data + "Sub/Deep");
    plat::fs::ForceDirectories(outside);
    Write_File(data + "A.BRT", std::string(3000, 'a'));
    Write_File(data + "Sub/B.BRT", std::string(40, 'b'));
    Write_File(data + "Sub/Deep/C.Hkd", std::string(7, 'c'));
    Write_File(outside + "SECRET.TXT", "secret");
    // OUT.BRT leads out of the served folder, SAME.BRT to a file within it, so the tree holds both
    // kinds of link. The results are dropped because a link that already exists makes the call
    // fail.
    static_cast<void>(::symlink((outside + "SECRET.TXT").c_str(), (data + "OUT.BRT").c_str()));
    static_cast<void>(::symlink((data + "A.BRT").c_str(), (data + "Sub/SAME.BRT").c_str()));
}

// The client of slot 0 as the targets use it: never started, its buffers as its thread has them.
TEthernetClient& Client() {
    static TEthernetClient* client = [] {
        auto* c = new TEthernetClient(true, 0);
        c->Request_Buffer.assign(TEthernetClient::Buffer_Size, 0);
        c->Reply_Buffer.assign(TEthernetClient::Buffer_Size, 0);
        return c;
    }();
    return *client;
}

// The file manager's fields for each file code: the served drive, a folder of it, a file.
void Aim_File_Manager(std::uint8_t code) {
    // Without the file manager window the fields stay as they are and the request is still built.
    if (!FileTrans) return;
    FileTrans->DriveIndex = 0;
    FileTrans->SelectedRadDir = code == 8 ? "C:\\Sub\\" : "C:\\";
    FileTrans->RadPath = code == 14 ? "C:\\Sub\\B.BRT" : "C:\\A.BRT";
}

Wire Build(std::uint8_t code) {
    Aim_File_Manager(code);
    ETHCOM.User_Code = kTcpUserCode;
    TEthernetClient& c = Client();
    // Build_Request returns the length it wrote. The bytes are copied out because the next request
    // reuses the buffer; a length of 0 gives an empty Wire, which the loops over the codes skip.
    const int n = c.Build_Request(code);
    return Wire(c.Request_Buffer.begin(), c.Request_Buffer.begin() + n);
}

Wire Ask(int port, const Wire& request) {
    plat::TcpSocket s;
    // The port's two bytes are swapped into network order for a little-endian host: 8080, 0x1F90,
    // becomes 0x901F.
    if (!s.Create() ||
        s.Connect(plat::Loopback_Address(), static_cast<std::uint16_t>((port >> 8) | (port << 8)), 5000) != 0)
        return {};
    if (!s.Send(request.data(), static_cast<int>(request.size()), 5000)) return {};
    // The buffer starts at full size and is cut to the bytes counted. An empty result therefore
    // stands for a failed connection or send as well as for no answer.
    Wire reply(static_cast<std::size_t>(TEthernetClient::Buffer_Size));
    int count = 0;
    s.Receive_Until_Close(reply.data(), static_cast<int>(reply.size()), 15000, count);
    reply.resize(static_cast<std::size_t>(count));
    return reply;
}

}  // namespace

TEthernetServer& Relay_Server() {
    static TEthernetServer* server = [] {
        // The folders, the served directory and the user code are set before the server is
        // constructed, once per process.
        Make_Data_Dir();
        Set_Relay_Directories({Data_Dir()});
        ETHCOM.User_Code = kTcpUserCode;
        return new TEthernetServer();
    }();
    return *server;
}

std::vector<Exchanged> Client_Requests() {
    // Called for its first-use setup: the data folder and user code are in place before requests
    // are built.
    Relay_Server();
    std::vector<Exchanged> out;
    for (const std::uint8_t code : kRelayCodes) {
        const Wire request = Build(code);
        if (!request.empty()) out.push_back({code, request, {}});
    }
    return out;
}

std::vector<Exchanged> Radiometer_Replies() {
    sim::Instrument instrument(3);
    sim::WireLog log;
    sim::TcpServer server(instrument, log);
    server.Set_File_Root(Program_Dir() + "RADIOMETERPC/");
    Write_File(Program_Dir() + "RADIOMETERPC/C/A.BRT", std::string(3000, 'r'));
    const int port = server.Start(0);
    std::vector<Exchanged> out;
    if (port <= 0) return out;
    for (const std::uint8_t code : kReplyCodes) {
        const Wire request = Build(code);
        if (request.empty()) continue;
        const Wire reply = Ask(port, request);
        if (!reply.empty()) out.push_back({code, request, reply});
    }
    // Refused, and held by another client.
    server.WithFaults([](sim::TcpFaults& f) { f.Refuse = true; });
    // These two pairs are added even when the reply is empty, unlike those of the loop above.
    out.push_back({1, Build(1), Ask(port, Build(1))});
    server.WithFaults([](sim::TcpFaults& f) {
        // Refusal is switched off again so that the second reply shows only the occupied state.
        f.Refuse = false;
        f.OccupiedBy = 0x0500A8C0;
    });
    out.push_back({30, Build(30), Ask(port, Build(30))});
    server.Stop();
    return out;
}

std::vector<Exchanged> Relay_Replies() {
    // The client's handlers keep the direct status replies for the relay.
    TEthernetClient& c = Client();
    ETHCOM.Direct_Connection = 1;
    for (const Exchanged& e : Radiometer_Replies()) {
        if (e.Code != 1 && e.Code != 30 && e.Code != 33) continue;
        // This resizes the shared buffer to the reply, so it is set back to its full size after
        // the loop.
        c.Reply_Buffer.assign(e.Reply.begin(), e.Reply.end());
        c.Reply_Length = static_cast<int>(e.Reply.size());
        c.Handle_Reply(e.Code);
    }
    c.Reply_Buffer.assign(TEthernetClient::Buffer_Size, 0);
    std::vector<Exchanged> out;
    // Each pair is taken by value because its reply is filled in here; requests the relay leaves
    // unanswered are dropped.
    for (Exchanged e : Client_Requests()) {
        e.Reply =
            Relay_Server().Handle_Request(e.Request.data(), static_cast<int>(e.Request.size()), 0x0200007F);
        if (!e.Reply.empty()) out.push_back(e);
    }
    // Written by hand instead of by Build: code 1 followed by four zero bytes. It is kept whatever
    // the relay returns.
    const Wire wrong = {1, 0, 0, 0, 0};
    out.push_back({1, wrong, Relay_Server().Handle_Request(wrong.data(), 5, 0x0200007F)});
    return out;
}

}  // namespace fuzz
