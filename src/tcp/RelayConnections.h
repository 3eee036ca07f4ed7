// The connections of the relay server, served side by side: one thread waits on all of them at
// once (the listener, the requests still to come, the replies still to send) and a small pool
// of workers builds the replies. A client that connects and sends nothing, or that does not
// read its reply, holds only its own connection, and only until its deadline: the request must
// arrive within a short time of the connect, the reply must be taken within a longer one.
// Each peer address holds a few connections at most; when all places are taken, the connection
// that has been quiet the longest (and is not being answered) gives its place to the new one.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/TcpSocket.h"
#include "platform/Thread.h"

struct Relay_Limits {
    int Workers = 4;
    std::size_t Max_Connections = 64;
    std::size_t Max_Per_Peer = 4;
    // From the connect to the request's first bytes.
    int Request_Deadline_Ms = 2000;
    // From the reply's completion to its last byte taken by the peer.
    int Reply_Deadline_Ms = 15000;
};

class Relay_Connections {
  public:
    using Bytes = std::vector<std::uint8_t>;
    // Builds the reply to one request of a peer (IPv4, network byte order); empty: no reply.
    using Handler = std::function<Bytes(const std::uint8_t* request, int count, std::uint32_t peer)>;

    Relay_Connections(Handler handler, const Relay_Limits& limits, int requestLimit);
    ~Relay_Connections();  // ends the workers
    Relay_Connections(const Relay_Connections&) = delete;
    Relay_Connections& operator=(const Relay_Connections&) = delete;

    // Serves the listener's connections until keep_serving says no (asked at least every
    // 100 ms and after each Wake); then closes every connection.
    void Serve(plat::TcpSocket& listener, const std::function<bool()>& keep_serving);
    // Makes Serve ask keep_serving at once (any thread).
    void Wake() { sockets_.Wake(); }

    // The connections that wait for their request, whose reply is being built, and whose reply
    // is being sent; and all connections taken from the listener so far, served or not.
    struct Counts {
        int Reading = 0, Building = 0, Writing = 0;
        std::uint64_t Accepted = 0;
    };
    Counts Current() const;

  private:
    enum class Phase { Reading, Building, Writing };
    struct Connection {
        std::unique_ptr<plat::TcpSocket> Socket;
        std::uint32_t Peer = 0;
        Phase State = Phase::Reading;
        std::uint64_t Deadline = 0;  // tick count; none while Building
        std::uint64_t Last_Activity = 0;
        Bytes Reply;
        std::size_t Sent = 0;
    };
    struct Job {
        std::uint64_t Id = 0;
        std::uint32_t Peer = 0;
        Bytes Request;  // empty in a result: see Reply
        Bytes Reply;
    };
    class Worker;

    void Admit(std::unique_ptr<plat::TcpSocket> socket, std::uint32_t peer);
    bool Evict_Quietest();
    void Remove(std::uint64_t id);
    void Take_Request(std::uint64_t id, Connection& c);
    void Take_Results();
    void Send_Some(std::uint64_t id, Connection& c);
    void Expire();
    int Wait_Time() const;
    void Count_Phases();
    // Workers: the next job (false once the pool ends) and a finished one.
    bool Next_Job(Job& job, const plat::Thread& worker);
    void Finish_Job(Job job);

    const Handler handler_;
    const Relay_Limits limits_;
    const int requestLimit_;
    plat::SocketSet sockets_;
    // Touched by the serving thread only.
    std::map<std::uint64_t, Connection> connections_;
    std::map<std::uint32_t, std::size_t> perPeer_;
    std::uint64_t nextId_ = 0, accepted_ = 0;
    Bytes scratch_;
    // Between the serving thread and the workers.
    std::mutex jobLock_;
    std::condition_variable jobWake_;
    std::deque<Job> jobs_, results_;
    bool ending_ = false;
    std::vector<std::unique_ptr<Worker>> workers_;
    mutable std::mutex countLock_;
    Counts counts_;
};
