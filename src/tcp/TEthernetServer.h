// The relay server of the host client: secondary host PCs, which the radiometer PC turns away,
// connect here instead (one request per connection, as with the radiometer PC) and get the
// group status, configuration and measurement state from the copies of this host's own replies,
// listings of this host's data directories and the parts of its data files. It never forwards
// anything to the radiometer PC, so a secondary PC can watch but not command the instrument.
//
// Every request is checked against this host's user access value (or the master access value),
// whatever the radiometer PC's own setting; only the served directories are reachable (see
// RelayPaths.h); each client (by its address) keeps its own read positions and directory slots.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Thread.h"

struct Relay_Root;
namespace plat {
class TcpSocket;
}

class TEthernetServer : public plat::Thread {
  public:
    TEthernetServer();

    // Parts are no larger than the TCP client's receive buffer takes with its header.
    static constexpr int Buffer_Size = 2000000;
    static constexpr int Max_Part_Size = Buffer_Size - 500;
    static constexpr int Request_Limit = 10000;
    // A request path with its terminating zero.
    static constexpr int Path_Limit = 304;

    // The port listened on (host byte order), 0 while not listening.
    int Port() const { return port_.load(); }

    // Seconds since 2001-01-01 of a file time (100 ns units since 1601-01-01, in halves).
    static std::int32_t FileTime_to_Sec2001(std::uint32_t low, std::uint32_t high);

  protected:
    void Execute() override;

  private:
    using Bytes = std::vector<std::uint8_t>;
    // What the server keeps per client between its requests.
    struct Client_State {
        std::int32_t Dir_Slot = 0;
        std::array<std::string, 10> Dir_Text;
        std::map<std::string, std::int64_t> Read_Position;  // per canonical file
        std::uint64_t Last_Use = 0;
    };

    // Serves on listener, bound to address, until that is no longer this PC's own address.
    void Serve(plat::TcpSocket& listener, std::uint32_t address);
    // The reply to one request of count bytes from the peer (IPv4, network byte order); empty
    // when the request gets no reply.
    Bytes Handle_Request(const std::uint8_t* request, int count, std::uint32_t peer);
    Client_State& Client(std::uint32_t peer, const std::vector<Relay_Root>& roots);
    Bytes Serve_Cache(std::uint8_t code);
    Bytes List_Directory(std::uint8_t code, const std::string& wire, const std::vector<Relay_Root>& roots);
    Bytes Read_File_Part(std::uint8_t code, const std::string& wire, Client_State& client,
                         const std::vector<Relay_Root>& roots);
    Bytes List_Files(std::uint8_t code, const std::string& wire, const std::vector<Relay_Root>& roots);

    std::map<std::uint32_t, Client_State> clients_;
    std::uint64_t useCount_ = 0;
    std::atomic<int> port_{0};
};
