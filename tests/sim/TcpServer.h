// The simulated radiometer PC: a TCP server on loopback that answers one request per
// connection as the instrument's embedded computer does, with the simulated instrument behind
// it. Each request is turned into the instrument's own command (the same parameters as on the
// serial line) and its reply sent back after the echoed code; the status, configuration and
// time codes get the network layouts. Faults: every request refused (255), the radiometer held
// by another client (254 and its address, also given to any client from a second address),
// replies cut short, a connection dropped in the middle of a reply, a server that stays silent.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/Instrument.h"
#include "sim/TcpFiles.h"
#include "sim/WireLog.h"

namespace plat {
class TcpSocket;
}

namespace sim {
struct Packer;
}

namespace sim {

struct TcpFaults {
    bool Refuse = false;           // every request answered 255 (access refused)
    std::uint32_t OccupiedBy = 0;  // non-zero: every request answered 254 and this address
    int CutReplies = 0;            // replies of which only the first half is sent
    int DropReplies = 0;           // replies broken off in the middle by a reset
    int SilentReplies = 0;         // requests never answered (the connection is held)
    std::uint8_t DropCode = 0;     // replies to this code broken off in the middle
    // Answers the status codes 1, 30 and 33 as a host client's relay server does: the code, the
    // cache flag 1 and the body (the configuration with the host's drive list after it).
    bool Relay = false;
    bool ElevationStuck = false;  // the elevation stepper never reports its arrival
    bool AzimuthStuck = false;    // the internal azimuth positioner never reports its arrival
};

// A request as the server received it.
struct TcpRequest {
    std::uint32_t Peer = 0;  // the client's address, network byte order
    Bytes Data;              // code, access value and parameters
};

// Cuts the batch part of a code-106 request (after its five header bytes) into the frames the
// serial link would have carried: the batch header, then thirteen per definition. False when the
// request ends before its fields or holds more.
bool Split_Batch_Request(const Bytes& body, std::vector<Bytes>& frames);

class TcpServer {
  public:
    TcpServer(Instrument& instrument, WireLog& log);
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Listens on 127.0.0.1 at the port (host byte order, 0: any free one) and serves until Stop.
    // The port served, or -1.
    int Start(int port = 0);
    void Stop();
    int Port() const { return port_; }

    template <class F>
    void WithFaults(F f) {
        std::lock_guard<std::mutex> lock(mutex_);
        f(faults_);
    }
    // The requests received so far, in order.
    std::vector<TcpRequest> Requests() const;
    // The codes received so far, in order.
    std::vector<int> Codes() const;
    // The last request with the code (empty when none).
    Bytes Last(std::uint8_t code) const;
    // The bytes last sent in answer to the code, as they went on the wire (empty when none).
    Bytes Last_Reply(std::uint8_t code) const;
    // The radiometer PC's disks for the file requests, kept in a host folder (none: file
    // requests get no reply). Files() is null until a folder was given.
    void Set_File_Root(const std::string& folder);
    TcpFiles* Files() { return files_.get(); }
    // The radiometer PC's drives listed in the configuration reply.
    void Set_Drives(std::vector<std::string> drives);
    // The user access value the server expects (0: none is checked) and its own settings.
    std::atomic<std::int32_t> User_Access{0};
    std::atomic<std::int32_t> Admin_Access{0};
    std::atomic<std::uint8_t> Check_User{0};
    // The internal azimuth positioner of the network codes (37 moves, 50 reports): its angle,
    // and the angle it stood at for each code-118 sample.
    float Azimuth_Angle() const;
    std::vector<float> Sampled_Azimuths() const;
    // This instrument is the slave of a pair (its measurement status is one byte).
    std::atomic<bool> Slave{false};

  private:
    void Run();
    void Serve(plat::TcpSocket& client, std::uint32_t peer);
    Bytes Answer(const Bytes& request, std::uint32_t peer);
    Bytes Group_Status();
    Bytes Elevation(const Bytes& request, bool stuck, Packer& p);
    Bytes Configuration();
    Bytes Azimuth(const Bytes& request, bool stuck, Packer& p);

    Instrument& inst_;
    WireLog& log_;
    mutable std::mutex mutex_;
    TcpFaults faults_;
    std::vector<TcpRequest> requests_;
    std::uint32_t host_ = 0;  // the address of the host client, once one was served
    std::array<Bytes, 256> sent_;
    struct {
        float Angle = 0.0f, Target = 0.0f;
        bool Moving = false;
        std::vector<float> Sampled;
    } azimuth_;
    std::vector<std::string> drives_{"C:\\", "D:\\"};
    std::unique_ptr<TcpFiles> files_;
    std::unique_ptr<plat::TcpSocket> listener_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    int port_ = -1;
};

// The radiometer-sim options of the TCP server: --tcp PORT, --tcp-refuse, --tcp-occupied ADDR,
// --tcp-files DIR.
struct TcpOptions {
    int Port = -1;      // -1: no TCP server
    std::string Files;  // the radiometer PC's disks; empty: a temporary folder with sample files
    bool Refuse = false;
    std::uint32_t OccupiedBy = 0;
};
// Takes the option at argv[i] (and its value) when it is one of them.
bool Tcp_Option(int argc, char** argv, int& i, TcpOptions& o);
// Starts the server when a port was asked for and prints where it listens; false when it cannot.
bool Start_Tcp(TcpServer& server, const TcpOptions& o);

}  // namespace sim
