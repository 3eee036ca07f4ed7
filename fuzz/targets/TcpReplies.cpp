// The TCP replies the client parses: any reply to a request of slot 0 or 1, from the radiometer
// PC or through a host PC's relay, handed to the client's reply dispatcher as its thread hands
// it over, with or without a poster's own reader waiting for the body.
// Input: the code of the request (byte 0), the way it went (byte 1: bit 0 the slave's slot, bit
// 1 through a relay, bit 2 a poster's reader waits for the body), then the reply.
// Seeds: the replies of the simulated radiometer PC to this host's own requests (status,
// configuration, time, passwords, directories and files, refused and occupied), and the relay's
// replies to the same requests.
#include "FuzzTarget.h"
#include "TcpInput.h"
#include "platform/MainThread.h"
#include "tcp/EthernetCom.h"
#include "tcp/TEthernetClient.h"

namespace {

// The data packages (116) have a target of their own; a lock-out (55) starts the connection
// sequence, and is answered by no handler.
bool Parsed_Elsewhere(std::uint8_t code) {
    return code == 116 || code == 55;
}

TEthernetClient& Client(int slot) {
    static TEthernetClient* clients[2] = {nullptr, nullptr};
    if (!clients[slot]) {
        clients[slot] = new TEthernetClient(true, slot);
        clients[slot]->Request_Buffer.assign(TEthernetClient::Buffer_Size, 0);
    }
    return *clients[slot];
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size - 2 > static_cast<std::size_t>(TEthernetClient::Buffer_Size)) return;
    const std::uint8_t code = data[0], way = data[1];
    if (Parsed_Elsewhere(code)) return;
    const int slot = way & 1;
    TEthernetClient& c = Client(slot);
    // The reply exactly as long as it came: a handler that reads past it is caught.
    c.Reply_Buffer.assign(data + 2, data + size);
    c.Reply_Length = static_cast<int>(size - 2);
    c.Host_Shown = 1;
    ETHCOM.Direct_Connection = (way & 2) ? 0 : 1;
    ETHCOM.Secondary_Client = (way & 2) ? 1 : 0;
    if (way & 4) {
        ETHCOM.Expect_Reply(slot, code, [](const std::uint8_t* body, int length) {
            unsigned sum = 0;
            for (int i = 0; i < length; ++i) sum += body[i];
            return sum % 2 == 0;
        });
    }
    c.Handle_Reply(code);
    ETHCOM.Drop_Reply(slot, code);
    ETHCOM.Clear_Pending(slot);
    plat::MainThread::CheckSynchronize();
}

void Write_Seeds() {
    auto seed = [](const std::string& name, const fuzz::Exchanged& e, std::uint8_t way) {
        std::string input;
        input += static_cast<char>(e.Code);
        input += static_cast<char>(way);
        input.append(e.Reply.begin(), e.Reply.end());
        fuzz::Seed(name, input);
    };
    int n = 0;
    for (const fuzz::Exchanged& e : fuzz::Radiometer_Replies()) {
        const std::string name = "direct-" + std::to_string(e.Code) + "-" + std::to_string(n++);
        seed(name, e, 0);
        seed(name + "-reader", e, 4);
    }
    for (const fuzz::Exchanged& e : fuzz::Relay_Replies())
        seed("relayed-" + std::to_string(e.Code) + "-" + std::to_string(n++), e, 2);
}

}  // namespace

const fuzz::Registration Registered{{"tcp_replies", fuzz::Windows::Always, Write_Seeds, Run}};
