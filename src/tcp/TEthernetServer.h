// The relay server of the host client: secondary host PCs, which the radiometer PC turns away,
// connect here instead (one request per connection, as with the radiometer PC) and get the
// group status, configuration and measurement state from the copies of this host's own replies,
// listings of this host's data directories and the parts of its data files. It never forwards
// anything to the radiometer PC, so a secondary PC can watch but not command the instrument.
//
// Only a request that carries the user password set on this host (or a master access value of
// its own) is answered, whatever the radiometer PC's own setting: with no user password set
// every request is refused. Only the served directories are reachable (see RelayPaths.h); each
// client (by its address) keeps its own read positions and directory slots. Connections are
// served side by side, each within its deadlines (see RelayConnections.h).
//
// A fetch names only its file, so two transfers of one file from one address could not be told
// apart: while one is under way, a second start of it is refused with the refusal byte, as is a
// transfer beyond an address's share of open transfers. A transfer that has asked for nothing for
// a while counts as given up and makes room.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Thread.h"
#include "tcp/RelayConnections.h"

struct Relay_Root;
namespace plat {
class TcpSocket;
}

class TEthernetServer : public plat::Thread {
  public:
    // clock: milliseconds of a monotonic clock, for how long a transfer has been quiet (tests give
    // their own; none: the system's).
    explicit TEthernetServer(const Relay_Limits& limits = {}, std::function<std::uint64_t()> clock = {});
    ~TEthernetServer() override;
    void WakeForTerminate() override;

    // Parts are no larger than the TCP client's receive buffer takes with its header.
    static constexpr int Buffer_Size = 2000000;
    static constexpr int Max_Part_Size = Buffer_Size - 500;
    static constexpr int Request_Limit = 10000;
    // A request path with its terminating zero.
    static constexpr int Path_Limit = 304;
    // Open transfers of one address, and how long one may ask for nothing before it counts as
    // given up (well beyond the pause a chain of parts makes between two of them).
    static constexpr std::size_t Max_Open_Transfers = 16;
    static constexpr std::uint64_t Transfer_Idle_Ms = 60000;

    // The port listened on (host byte order), 0 while not listening.
    int Port() const { return port_.load(); }

    using Bytes = std::vector<std::uint8_t>;
    // The reply to one request of count bytes from the peer (IPv4, network byte order); empty
    // when the request gets no reply. Any thread.
    Bytes Handle_Request(const std::uint8_t* request, int count, std::uint32_t peer);

    // The connections being served now, by phase.
    Relay_Connections::Counts Connections() const;

    // Seconds since 2001-01-01 of a file time (100 ns units since 1601-01-01, in halves).
    static std::int32_t FileTime_to_Sec2001(std::uint32_t low, std::uint32_t high);

    // Whether secondary host PCs are served at all (a user password is set on this host), and
    // the text that tells the user so.
    static bool Relay_Open();
    static std::string Relay_Status_Text();

  protected:
    void Execute() override;

  private:
    // What the server keeps per client between its requests.
    struct Client_State {
        std::int32_t Dir_Slot = 0;
        std::array<std::string, 10> Dir_Text;
        struct Transfer {
            std::int64_t Read_Position = 0;  // of the next part
            std::uint64_t Last_Request = 0;  // clock time of its last part
        };
        std::map<std::string, Transfer> Transfers;  // per canonical file
        std::uint64_t Last_Use = 0;
    };

    // Serves on listener, bound to address, until that is no longer this PC's own address.
    void Serve(plat::TcpSocket& listener, std::uint32_t address);
    Client_State& Client(std::uint32_t peer, const std::vector<Relay_Root>& roots);
    Bytes Serve_Cache(std::uint8_t code);
    Bytes List_Directory(std::uint8_t code, const std::string& wire, const std::vector<Relay_Root>& roots);
    Bytes Read_File_Part(std::uint8_t code, const std::string& wire, Client_State& client,
                         const std::vector<Relay_Root>& roots);
    // Whether a first part of a file of size bytes may be served: a transfer that goes on past it
    // needs a position of its own (false: refused).
    bool Open_Transfer(Client_State& client, const std::string& file, std::int64_t size);
    Bytes List_Files(std::uint8_t code, const std::string& wire, const std::vector<Relay_Root>& roots);

    const Relay_Limits limits_;
    const std::function<std::uint64_t()> clock_;
    std::unique_ptr<Relay_Connections> connections_;
    // The clients' states, and the files read for them (a file is opened by one reader at a
    // time), under stateLock_.
    std::mutex stateLock_;
    std::map<std::uint32_t, Client_State> clients_;
    std::uint64_t useCount_ = 0;
    std::atomic<int> port_{0};
};
