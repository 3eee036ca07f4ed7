#include "platform/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Sync.h"

namespace plat {

namespace {

int Map_Errno(int e) {
    switch (e) {
        case EINPROGRESS:
        case EWOULDBLOCK:
            return sockerr::WouldBlock;
        case EALREADY:
            return sockerr::InProgress;
        case ENOTSOCK:
        case EBADF:
            return sockerr::NotSocket;
        case EAFNOSUPPORT:
            return sockerr::AddressFamily;
        case EADDRINUSE:
            return sockerr::AddressInUse;
        case EADDRNOTAVAIL:
            return sockerr::AddressNotAvailable;
        case ENETDOWN:
            return sockerr::NetworkDown;
        case ENETUNREACH:
            return sockerr::NetworkUnreachable;
        case ENOBUFS:
        case ENOMEM:
            return sockerr::NoBuffers;
        case EISCONN:
            return sockerr::IsConnected;
        case ETIMEDOUT:
            return sockerr::TimedOut;
        case ECONNREFUSED:
            return sockerr::Refused;
        case EHOSTUNREACH:
            return sockerr::HostUnreachable;
        case EINVAL:
            return sockerr::Invalid;
        case EFAULT:
            return sockerr::Fault;
        case ECONNRESET:
        case EPIPE:
            return sockerr::Reset;
        default:
            return e;
    }
}

sockaddr_in Address(std::uint32_t address, std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = address;  // both already in network byte order
    a.sin_port = port;
    return a;
}

void Set_Blocking(int fd, bool blocking) {
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK));
}

// Milliseconds left of a time-out that started at start (never negative).
int Left(std::uint64_t start, int timeoutMs) {
    const std::uint64_t spent = TickCount() - start;
    return spent >= static_cast<std::uint64_t>(timeoutMs) ? 0 : timeoutMs - static_cast<int>(spent);
}

}  // namespace

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() {
    Close();
}

bool TcpSocket::Create() {
    Close();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return fd_ >= 0;
}

void TcpSocket::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int TcpSocket::Bind(std::uint32_t address, std::uint16_t port) {
    const sockaddr_in a = Address(address, port);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) return 0;
    return Map_Errno(errno);
}

int TcpSocket::Connect(std::uint32_t address, std::uint16_t port, int timeoutMs) {
    const sockaddr_in a = Address(address, port);
    Set_Blocking(fd_, false);
    int result = 0;
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        if (errno != EINPROGRESS) {
            result = Map_Errno(errno);
        } else {
            pollfd p{fd_, POLLOUT, 0};
            const int ready = ::poll(&p, 1, timeoutMs);
            if (ready <= 0) {
                result = sockerr::WouldBlock;
            } else {
                int error = 0;
                socklen_t len = sizeof error;
                ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &len);
                result = error == 0 ? 0 : Map_Errno(error);
            }
        }
    }
    Set_Blocking(fd_, true);
    return result;
}

bool TcpSocket::Send(const std::uint8_t* data, int n, int timeoutMs) {
    const std::uint64_t start = TickCount();
    int sent = 0;
    while (sent < n) {
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, Left(start, timeoutMs)) <= 0) return false;
        const ssize_t k = ::send(fd_, data + sent, static_cast<std::size_t>(n - sent), MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        sent += static_cast<int>(k);
    }
    return true;
}

ReceiveEnd TcpSocket::Receive_Until_Close(std::uint8_t* buffer, int capacity, int timeoutMs, int& count) {
    const std::uint64_t start = TickCount();
    count = 0;
    while (count < capacity) {
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, Left(start, timeoutMs));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return ReceiveEnd::TimedOut;
        const ssize_t k = ::recv(fd_, buffer + count, static_cast<std::size_t>(capacity - count), 0);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return ReceiveEnd::Failed;
        if (k == 0) return ReceiveEnd::Closed;
        count += static_cast<int>(k);
    }
    return ReceiveEnd::Full;
}

bool TcpSocket::Receive_Once(std::uint8_t* buffer, int capacity, int timeoutMs, int& count) {
    const std::uint64_t start = TickCount();
    count = 0;
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, Left(start, timeoutMs));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return ready == 0;
        const ssize_t k = ::recv(fd_, buffer, static_cast<std::size_t>(capacity), 0);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return false;
        count = static_cast<int>(k);
        return true;
    }
}

void TcpSocket::Abort() {
    if (fd_ < 0) return;
    linger l{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    Close();
}

void TcpSocket::Set_Receive_Buffer(int bytes) {
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

void TcpSocket::Set_Send_Buffer(int bytes) {
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
}

int TcpSocket::Send_Now(const std::uint8_t* data, int n) {
    for (;;) {
        const ssize_t k = ::send(fd_, data, static_cast<std::size_t>(n), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (k >= 0) return static_cast<int>(k);
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    }
}

int TcpSocket::Listen(std::uint32_t address, std::uint16_t port, int backlog) {
    const int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (const int e = Bind(address, port)) return e;
    if (::listen(fd_, backlog) != 0) return Map_Errno(errno);
    return 0;
}

int TcpSocket::Local_Port() const {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return 0;
    return ntohs(a.sin_port);
}

std::unique_ptr<TcpSocket> TcpSocket::Accept(int timeoutMs, std::uint32_t* peer) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return nullptr;
    sockaddr_in a{};
    socklen_t len = sizeof a;
    const int fd = ::accept4(fd_, reinterpret_cast<sockaddr*>(&a), &len, SOCK_CLOEXEC);
    if (fd < 0) return nullptr;
    if (peer) *peer = a.sin_addr.s_addr;
    return std::unique_ptr<TcpSocket>(new TcpSocket(fd));
}

SocketSet::SocketSet() : wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

SocketSet::~SocketSet() {
    if (wake_ >= 0) ::close(wake_);
}

void SocketSet::Wait(std::vector<Entry>& entries, int timeoutMs) {
    std::vector<pollfd> p;
    p.reserve(entries.size() + 1);
    p.push_back({wake_, POLLIN, 0});
    for (const Entry& e : entries) {
        const short events = static_cast<short>((e.Want_Read ? POLLIN : 0) | (e.Want_Write ? POLLOUT : 0));
        p.push_back({e.Socket ? e.Socket->fd_ : -1, events, 0});
    }
    int ready = ::poll(p.data(), p.size(), timeoutMs);
    if (ready < 0) ready = 0;  // an interrupted wait counts as one that ran out
    if (ready > 0 && (p[0].revents & POLLIN)) {
        std::uint64_t count = 0;
        static_cast<void>(::read(wake_, &count, sizeof count));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const short r = ready > 0 ? p[i + 1].revents : 0;
        entries[i].Readable = (r & (POLLIN | POLLHUP)) != 0;
        entries[i].Writable = (r & POLLOUT) != 0;
        entries[i].Broken = (r & (POLLERR | POLLNVAL)) != 0;
    }
}

void SocketSet::Wake() {
    const std::uint64_t one = 1;
    static_cast<void>(::write(wake_, &one, sizeof one));
}

std::uint32_t Loopback_Address() {
    return htonl(INADDR_LOOPBACK);
}

}  // namespace plat
