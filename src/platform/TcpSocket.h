// A TCP stream socket over IPv4: the client side binds to a local address, connects with a
// time-out, sends its request and reads the reply until the peer closes; the server side
// listens and accepts. Failures are reported with the Windows socket error numbers, whose texts
// the program shows (10061 a refused connection, 10060 a time-out, and so on). Addresses and
// ports are taken in network byte order, as the link settings hold them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

// Windows socket error numbers the program has texts for.
namespace sockerr {
constexpr int WouldBlock = 10035;  // a connect that is under way (and did not end in time)
constexpr int InProgress = 10037;
constexpr int NotSocket = 10038;
constexpr int AddressFamily = 10047;
constexpr int AddressInUse = 10048;
constexpr int AddressNotAvailable = 10049;
constexpr int NetworkDown = 10050;
constexpr int NetworkUnreachable = 10051;
constexpr int NoBuffers = 10055;
constexpr int IsConnected = 10056;
constexpr int TimedOut = 10060;
constexpr int Refused = 10061;
constexpr int HostUnreachable = 10065;
constexpr int Invalid = 10022;
constexpr int Fault = 10014;
constexpr int Reset = 10054;
}  // namespace sockerr

// How a read of a whole reply ended.
enum class ReceiveEnd {
    Closed,  // the peer closed the connection: the reply is complete
    Full,    // the buffer is full
    TimedOut,
    Failed,  // the connection broke (reset by the peer)
};

class TcpSocket {
  public:
    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    bool Create();
    bool Valid() const { return fd_ >= 0; }
    void Close();
    // 0 or the error number.
    int Bind(std::uint32_t address, std::uint16_t port);
    // Connects, waiting at most timeoutMs; 0 or the error number (WouldBlock when the wait ran
    // out). The socket is blocking again afterwards.
    int Connect(std::uint32_t address, std::uint16_t port, int timeoutMs);
    // Sends all n bytes within timeoutMs; false when the connection broke or the time ran out.
    bool Send(const std::uint8_t* data, int n, int timeoutMs);
    // Reads until the peer closes, the buffer is full or timeoutMs passed; count = bytes read.
    ReceiveEnd Receive_Until_Close(std::uint8_t* buffer, int capacity, int timeoutMs, int& count);
    // One read of what has arrived, waiting at most timeoutMs for the first byte; count = bytes
    // read (0 when the peer closed or nothing came in time). False when the connection broke.
    bool Receive_Once(std::uint8_t* buffer, int capacity, int timeoutMs, int& count);
    // Ends the connection with a reset instead of an orderly close (a peer that drops it).
    void Abort();
    // Limits what the system holds of data that arrived and was not read yet (before Connect:
    // it also bounds what the peer may send ahead).
    void Set_Receive_Buffer(int bytes);
    // Limits what the system holds of data sent and not yet taken by the peer.
    void Set_Send_Buffer(int bytes);
    // Sends what the connection takes now, without waiting: the number of bytes sent (0 when
    // it takes none now), -1 when the connection broke.
    int Send_Now(const std::uint8_t* data, int n);

    // Server side. Listen returns 0 or the error number; port 0 takes a free one.
    int Listen(std::uint32_t address, std::uint16_t port, int backlog = 8);
    // The bound port in host byte order.
    int Local_Port() const;
    // Waits up to timeoutMs for a connection; null when none came.
    std::unique_ptr<TcpSocket> Accept(int timeoutMs, std::uint32_t* peer = nullptr);

  private:
    friend class SocketSet;
    explicit TcpSocket(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// Waits on many sockets at once, for the first that can be read or written, and can be woken
// from another thread while it waits.
class SocketSet {
  public:
    struct Entry {
        const TcpSocket* Socket = nullptr;
        bool Want_Read = false, Want_Write = false;
        // Filled by Wait: data (or the peer's close, or a connection to accept) can be read,
        // data can be sent, the connection broke.
        bool Readable = false, Writable = false, Broken = false;
    };
    SocketSet();
    ~SocketSet();
    SocketSet(const SocketSet&) = delete;
    SocketSet& operator=(const SocketSet&) = delete;

    // Waits up to timeoutMs until an entry is ready or Wake was called; fills the entries'
    // flags. A Wake that came before the wait ends it at once.
    void Wait(std::vector<Entry>& entries, int timeoutMs);
    // Ends the current or the next Wait (any thread).
    void Wake();

  private:
    int wake_ = -1;
};

// The loopback address 127.0.0.1 in network byte order.
std::uint32_t Loopback_Address();

}  // namespace plat
