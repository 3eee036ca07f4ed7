#include "tcp/RelayConnections.h"

#include <algorithm>

#include "platform/Sync.h"

namespace {

// The longest wait between two looks at keep_serving and at the deadlines.
constexpr int kLongestWaitMs = 100;
// Connections taken from the listener in one round, so that a flood of connects cannot keep
// the requests and replies of those already admitted waiting.
constexpr int kAcceptsPerRound = 32;
// What the system holds of a reply that its peer has not taken: the rest waits here, and goes
// with the connection at its deadline, instead of up to a whole part per connection in the
// system's own memory. Ample for a local network.
constexpr int kSendBufferBytes = 256 * 1024;

}  // namespace

// A worker of the pool: builds replies until the pool ends.
class Relay_Connections::Worker : public plat::Thread {
  public:
    explicit Worker(Relay_Connections& owner) : owner_(owner) {}
    // The end of the program ends the workers too.
    void WakeForTerminate() override {
        std::lock_guard<std::mutex> lock(owner_.jobLock_);
        owner_.jobWake_.notify_all();
    }

  protected:
    void Execute() override {
        SetName("TCP_IP_Server_Worker");
        Job job;
        while (owner_.Next_Job(job, *this)) {
            job.Reply = owner_.handler_(job.Request.data(), static_cast<int>(job.Request.size()), job.Peer);
            job.Request.clear();
            owner_.Finish_Job(std::move(job));
        }
    }

  private:
    Relay_Connections& owner_;
};

Relay_Connections::Relay_Connections(Handler handler, const Relay_Limits& limits, int requestLimit)
    : handler_(std::move(handler)),
      limits_(limits),
      requestLimit_(requestLimit),
      scratch_(static_cast<std::size_t>(requestLimit)) {
    for (int i = 0; i < std::max(limits_.Workers, 1); ++i) {
        workers_.push_back(std::make_unique<Worker>(*this));
        workers_.back()->Start();
    }
}

Relay_Connections::~Relay_Connections() {
    {
        std::lock_guard<std::mutex> lock(jobLock_);
        ending_ = true;
        jobs_.clear();
    }
    jobWake_.notify_all();
    for (auto& w : workers_) {
        w->Terminate();
        w->WaitFor();
    }
}

Relay_Connections::Counts Relay_Connections::Current() const {
    std::lock_guard<std::mutex> lock(countLock_);
    return counts_;
}

void Relay_Connections::Serve(plat::TcpSocket& listener, const std::function<bool()>& keep_serving) {
    std::vector<plat::SocketSet::Entry> entries;
    std::vector<std::uint64_t> ids;
    while (keep_serving()) {
        Take_Results();
        Expire();
        Count_Phases();
        entries.assign(1, {&listener, true, false});
        ids.clear();
        for (auto& [id, c] : connections_) {
            if (c.State == Phase::Building) continue;
            entries.push_back({c.Socket.get(), c.State == Phase::Reading, c.State == Phase::Writing});
            ids.push_back(id);
        }
        sockets_.Wait(entries, Wait_Time());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const plat::SocketSet::Entry& e = entries[i + 1];
            const auto it = connections_.find(ids[i]);
            if (it == connections_.end()) continue;
            if (e.Broken) {
                Remove(ids[i]);
            } else if (e.Readable && it->second.State == Phase::Reading) {
                Take_Request(ids[i], it->second);
            } else if (e.Writable && it->second.State == Phase::Writing) {
                Send_Some(ids[i], it->second);
            }
        }
        if (entries[0].Readable) {
            for (int n = 0; n < kAcceptsPerRound; ++n) {
                std::uint32_t peer = 0;
                std::unique_ptr<plat::TcpSocket> socket = listener.Accept(0, &peer);
                if (!socket) break;
                ++accepted_;
                Admit(std::move(socket), peer);
            }
            Count_Phases();
        }
    }
    while (!connections_.empty()) Remove(connections_.begin()->first);
    {
        // Replies still being built are dropped when they come: their connections are gone.
        std::lock_guard<std::mutex> lock(jobLock_);
        jobs_.clear();
        results_.clear();
    }
    Count_Phases();
}

void Relay_Connections::Admit(std::unique_ptr<plat::TcpSocket> socket, std::uint32_t peer) {
    // Over the peer's share, or with every place held by a connection being answered, the
    // connection is closed unserved.
    const auto held = perPeer_.find(peer);
    if (held != perPeer_.end() && held->second >= limits_.Max_Per_Peer) return;
    if (connections_.size() >= limits_.Max_Connections && !Evict_Quietest()) return;
    const std::uint64_t now = plat::TickCount();
    Connection c;
    c.Socket = std::move(socket);
    c.Socket->Set_Send_Buffer(kSendBufferBytes);
    c.Peer = peer;
    c.Deadline = now + static_cast<std::uint64_t>(limits_.Request_Deadline_Ms);
    c.Last_Activity = now;
    connections_.emplace(++nextId_, std::move(c));
    ++perPeer_[peer];
}

bool Relay_Connections::Evict_Quietest() {
    auto quietest = connections_.end();
    for (auto it = connections_.begin(); it != connections_.end(); ++it) {
        if (it->second.State == Phase::Building) continue;
        if (quietest == connections_.end() || it->second.Last_Activity < quietest->second.Last_Activity)
            quietest = it;
    }
    if (quietest == connections_.end()) return false;
    Remove(quietest->first);
    return true;
}

void Relay_Connections::Remove(std::uint64_t id) {
    const auto it = connections_.find(id);
    if (it == connections_.end()) return;
    const auto peer = perPeer_.find(it->second.Peer);
    if (peer != perPeer_.end() && --peer->second == 0) perPeer_.erase(peer);
    connections_.erase(it);
}

// The request is what one read brings (a secondary PC sends it in one piece); a connection
// that closes or breaks before it sent a byte gets no reply.
void Relay_Connections::Take_Request(std::uint64_t id, Connection& c) {
    int count = 0;
    if (!c.Socket->Receive_Once(scratch_.data(), requestLimit_, 0, count) || count <= 0) {
        Remove(id);
        return;
    }
    c.State = Phase::Building;
    c.Deadline = 0;
    Job job;
    job.Id = id;
    job.Peer = c.Peer;
    job.Request.assign(scratch_.begin(), scratch_.begin() + count);
    {
        std::lock_guard<std::mutex> lock(jobLock_);
        jobs_.push_back(std::move(job));
    }
    jobWake_.notify_one();
}

void Relay_Connections::Take_Results() {
    std::deque<Job> done;
    {
        std::lock_guard<std::mutex> lock(jobLock_);
        done.swap(results_);
    }
    const std::uint64_t now = plat::TickCount();
    for (Job& job : done) {
        const auto it = connections_.find(job.Id);
        if (it == connections_.end()) continue;
        Connection& c = it->second;
        if (job.Reply.empty()) {
            Remove(job.Id);
            continue;
        }
        c.State = Phase::Writing;
        c.Reply = std::move(job.Reply);
        c.Sent = 0;
        c.Deadline = now + static_cast<std::uint64_t>(limits_.Reply_Deadline_Ms);
        c.Last_Activity = now;
        Send_Some(job.Id, c);
    }
}

void Relay_Connections::Send_Some(std::uint64_t id, Connection& c) {
    const int n = c.Socket->Send_Now(c.Reply.data() + c.Sent, static_cast<int>(c.Reply.size() - c.Sent));
    if (n < 0) {
        Remove(id);
        return;
    }
    if (n > 0) c.Last_Activity = plat::TickCount();
    c.Sent += static_cast<std::size_t>(n);
    if (c.Sent == c.Reply.size()) Remove(id);  // the close ends the reply
}

void Relay_Connections::Expire() {
    const std::uint64_t now = plat::TickCount();
    for (auto it = connections_.begin(); it != connections_.end();) {
        const auto next = std::next(it);
        if (it->second.State != Phase::Building && now >= it->second.Deadline) Remove(it->first);
        it = next;
    }
}

int Relay_Connections::Wait_Time() const {
    const std::uint64_t now = plat::TickCount();
    std::uint64_t wait = kLongestWaitMs;
    for (const auto& [id, c] : connections_)
        if (c.State != Phase::Building) wait = std::min(wait, c.Deadline > now ? c.Deadline - now : 0);
    return static_cast<int>(wait);
}

void Relay_Connections::Count_Phases() {
    Counts n;
    n.Accepted = accepted_;
    for (const auto& [id, c] : connections_)
        ++(c.State == Phase::Reading ? n.Reading : c.State == Phase::Building ? n.Building : n.Writing);
    std::lock_guard<std::mutex> lock(countLock_);
    counts_ = n;
}

bool Relay_Connections::Next_Job(Job& job, const plat::Thread& worker) {
    std::unique_lock<std::mutex> lock(jobLock_);
    jobWake_.wait(lock, [&] { return ending_ || worker.Terminated() || !jobs_.empty(); });
    if (ending_ || worker.Terminated()) return false;
    job = std::move(jobs_.front());
    jobs_.pop_front();
    return true;
}

void Relay_Connections::Finish_Job(Job job) {
    {
        std::lock_guard<std::mutex> lock(jobLock_);
        if (ending_) return;
        results_.push_back(std::move(job));
    }
    sockets_.Wake();
}
