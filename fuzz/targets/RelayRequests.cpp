// The relay server's requests: any request of a secondary host PC, answered by this host's
// relay as a connection's worker answers it, from a served data directory that holds files, a
// folder, a link that stays inside and one that leads out.
// Input: the request as it arrived (code, access value, parameters).
// Seeds: the requests of this host's own TCP client for every code the relay answers (and two
// it does not), with the right access value and with a wrong one.
#include "FuzzTarget.h"
#include "TcpInput.h"
#include "tcp/TEthernetServer.h"

namespace {

void Run(const std::uint8_t* data, std::size_t size) {
    if (size > static_cast<std::size_t>(TEthernetServer::Request_Limit)) return;
    TEthernetServer& server = fuzz::Relay_Server();
    const TEthernetServer::Bytes reply = server.Handle_Request(data, static_cast<int>(size), 0x0200007F);
    if (reply.size() > static_cast<std::size_t>(TEthernetServer::Buffer_Size)) __builtin_trap();
}

void Write_Seeds() {
    for (const fuzz::Exchanged& e : fuzz::Client_Requests()) {
        const std::string name = "request-" + std::to_string(e.Code);
        fuzz::Seed(name, std::string(e.Request.begin(), e.Request.end()));
        fuzz::Wire wrong = e.Request;
        wrong[1] ^= 0xFF;
        fuzz::Seed(name + "-refused", std::string(wrong.begin(), wrong.end()));
    }
}

}  // namespace

const fuzz::Registration Registered{{"relay_requests", fuzz::Windows::For_Seeds, Write_Seeds, Run}};
