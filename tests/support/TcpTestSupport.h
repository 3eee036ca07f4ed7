// The simulated radiometer PC for the tests: the instrument of a simulated radiometer served on
// a loopback port, and the slot's TCP link pointed at it with its client running.
#pragma once

#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/TcpSocket.h"
#include "sim/TcpServer.h"
#include "support/LinkTestSupport.h"
#include "tcp/EthernetCom.h"

namespace tcptest {

// A port number in network byte order, as the link settings hold it.
inline std::uint16_t Wire_Port(int port) {
    return static_cast<std::uint16_t>(((port & 0xFF) << 8) | ((port >> 8) & 0xFF));
}

// A folder's path without the slashes at its end, the form the file manager keeps a host
// directory in.
inline std::string Without_Slash(std::string dir) {
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

// Shows what the client queued for the main thread before it went idle (its status texts).
inline void Show_Queued() {
    plat::Application::Instance().ProcessMessages();
}

// Waits until the slot's ring is empty and its client idle.
inline bool Idle(int slot = 0) {
    const bool idle = linktest::PumpUntil([slot] {
        int count = 0;
        ETHCOM.Pending(slot, count);
        return count == 0 && ETHCOM.Client_Idle[static_cast<std::size_t>(slot)] != 0;
    });
    Show_Queued();
    return idle;
}

// Posts a code and waits until the client has carried it out.
inline bool Exchange(std::uint8_t code, int slot = 0) {
    ETHCOM.Post_Command(code, slot);
    return Idle(slot);
}

class TcpLink {
  public:
    TcpLink(sim::Instrument& instrument, sim::WireLog& log) : server(instrument, log) {}
    ~TcpLink() {
        ETHCOM.Stop(0);
        ETHCOM.Stop(1);
        server.Stop();
        ETHCOM.Use_TCP = ETHCOM.TCP_Selected = ETHCOM.TCP_Link_Up = ETHCOM.TCP_Connected = {0, 0};
        ETHCOM.Secondary_Client = 0;
        ETHCOM.Direct_Connection = 0;
        ETHCOM.User_Code = 0;
        ETHCOM.Connect_Timeout_Ms = 5000;
        ETHCOM.Reply_Timeout_Ms = 15000;
    }
    // Serves the instrument on a free loopback port and points the slot's link at it.
    bool Start(int slot = 0) {
        // Test processes run side by side: the relay server takes a free port, not the
        // protocol's 7878, and a secondary client finds no relay server of another test there.
        ETHCOM.Relay_Port = 0;
        port = server.Start(0);
        if (port < 0) return false;
        Point(slot, port);
        ETHCOM.Start(slot);
        return true;
    }
    static void Point(int slot, int port) {
        const std::size_t s = static_cast<std::size_t>(slot);
        ETHCOM.ActiveIP[s] = ETHCOM.Radiometer_IP[s] = plat::Loopback_Address();
        ETHCOM.ActivePort[s] = ETHCOM.Radiometer_Port[s] = Wire_Port(port);
        ETHCOM.Host_IP[s] = plat::Loopback_Address();
        ETHCOM.TCP_Selected[s] = 1;
        ETHCOM.Use_TCP[s] = 1;
    }
    sim::TcpServer server;
    int port = -1;
};

}  // namespace tcptest
