#include "tcp/TEthernetServer.h"

#include <algorithm>

#include "acquisition/PayloadReader.h"
#include "base/LayoutWords.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "link/AccessPasswords.h"
#include "platform/DirectoryEntries.h"
#include "platform/Files.h"
#include "platform/Sync.h"
#include "platform/TcpSocket.h"
#include "tcp/EthernetCom.h"
#include "tcp/RelayPaths.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kRefused = 0xFF;
constexpr int kAcceptPollMs = 100;
constexpr std::size_t kMaxClients = 64;
constexpr int kMaxDepth = 32;
const char* const kReadFirstContext = "Ethernet ==>> TEthernetServer::Read_File_To_Buffer(void)";
const char* const kReadNextContext = "Ethernet ==>> TEthernetServer::Read_Append_From_Buffer(void)";

// A reply under construction; nothing is added beyond the buffer the client receives into.
class Reply_Writer {
  public:
    explicit Reply_Writer(std::uint8_t code) { b_.push_back(code); }
    bool Fits(std::size_t n) const {
        return b_.size() + n <= static_cast<std::size_t>(TEthernetServer::Buffer_Size);
    }
    std::size_t Position() const { return b_.size(); }
    void I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            b_.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    }
    void Set_I32(std::size_t at, std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            b_[at + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
    }
    void Text(const std::string& s) {
        b_.insert(b_.end(), s.begin(), s.end());
        b_.push_back(0);
    }
    Bytes& Data() { return b_; }

  private:
    Bytes b_;
};

// A directory text as the lists join names to it.
std::string With_Backslash(std::string wire) {
    if (wire.empty() || (wire.back() != '\\' && wire.back() != '/')) wire += '\\';
    return wire;
}

std::int32_t Sec2001_Of_Unix(std::int64_t seconds) {
    constexpr std::uint64_t kUnixToFileTime = 11644473600ULL;
    const std::uint64_t ft =
        (static_cast<std::uint64_t>(std::max<std::int64_t>(seconds, 0)) + kUnixToFileTime) * 10000000ULL;
    return TEthernetServer::FileTime_to_Sec2001(static_cast<std::uint32_t>(ft),
                                                static_cast<std::uint32_t>(ft >> 32));
}

// Only a password the user has set opens the relay: the user password of this host, or a
// master access value set in place of the shipped one, which anybody may know.
bool Access_Granted(std::int32_t value) {
    if (!TEthernetServer::Relay_Open()) return false;
    if (value == ETHCOM.User_Code) return true;
    const std::int32_t master = ETHCOM.Master_Access_Code.load();
    return ETHCOM.Master_Code_Known.load() && master != Master_Code && value == master;
}

// A symbolic link whose target lies outside the served directory: it is not listed at all, so
// that neither the name nor the size and time of what it reaches is shown.
bool Leads_Out(const plat::fs::DirectoryEntry& e, const std::string& directory, const std::string& root) {
    return e.IsLink && !plat::fs::IsWithin(root, plat::fs::ResolvedPath(plat::fs::Join(directory, e.Name)));
}
bool Leads_Out(const plat::fs::DirectoryEntry& e, const Resolved_Path& listed) {
    return Leads_Out(e, listed.Host, listed.Root);
}

// The files of a directory (and, recursively, of the directories below it, depth first in
// listing order) as wire paths. A symbolic link is followed only when it stays in the served
// directory; linked directories are not entered, so a walk neither leaves it nor runs in a
// circle. False when the reply is full.
bool Add_Files(const std::string& wire, const std::string& host, const std::string& root, bool recursive,
               int depth, Reply_Writer& w, std::int32_t& count) {
    for (const plat::fs::DirectoryEntry& e : plat::fs::ListEntries(host, "*")) {
        if (e.Special || Leads_Out(e, host, root)) continue;
        const std::string path = plat::fs::Join(host, e.Name);
        if (e.IsDirectory) {
            if (!recursive || e.IsLink || depth >= kMaxDepth) continue;
            if (!Add_Files(wire + e.Name + "\\", path, root, true, depth + 1, w, count)) return false;
            continue;
        }
        const std::string name = wire + e.Name;
        if (!w.Fits(name.size() + 1)) return false;
        w.Text(name);
        ++count;
    }
    return true;
}

// The path of a request: it must end within what arrived and within the server's copy of it,
// and name something in a served directory. Empty when it does not.
std::string Request_Path(PayloadReader& r, const std::vector<Relay_Root>& roots) {
    const std::string wire = r.Text();
    if (!r.Ok() || wire.empty() || wire.size() + 1 > static_cast<std::size_t>(TEthernetServer::Path_Limit))
        return {};
    if (Resolve_Relay_Path(wire, roots).Verdict == Path_Verdict::Refused) return {};
    return wire;
}

}  // namespace

TEthernetServer::TEthernetServer(const Relay_Limits& limits, std::function<std::uint64_t()> clock)
    : limits_(limits),
      clock_(clock ? std::move(clock) : std::function<std::uint64_t()>(plat::TickCount)),
      connections_(std::make_unique<Relay_Connections>(
          [this](const std::uint8_t* request, int count, std::uint32_t peer) {
              return Handle_Request(request, count, peer);
          },
          limits_, Request_Limit)) {}

TEthernetServer::~TEthernetServer() {
    // The serving thread and the workers use this object's members: they end before it goes.
    Terminate();
    WaitFor();
    connections_.reset();
}

void TEthernetServer::WakeForTerminate() {
    connections_->Wake();
}

Relay_Connections::Counts TEthernetServer::Connections() const {
    return connections_->Current();
}

bool TEthernetServer::Relay_Open() {
    return ETHCOM.User_Code != 0;
}

std::string TEthernetServer::Relay_Status_Text() {
    return Program_Text(Relay_Open() ? layout_word::Secondary_Hosts_Served
                                     : layout_word::Secondary_Hosts_Refused);
}

std::int32_t TEthernetServer::FileTime_to_Sec2001(std::uint32_t low, std::uint32_t high) {
    const double seconds =
        (static_cast<double>(high) * 4294967296.0 + static_cast<double>(low)) * 1e-7 - 12622780800.0;
    return static_cast<std::int32_t>(seconds);
}

void TEthernetServer::Execute() {
    SetName("TCP_IP_Server_Thread");
    while (!Terminated()) {
        plat::TcpSocket listener;
        if (!listener.Create()) return;
        // The address is read afresh for each socket: a changed own address is taken up.
        const std::uint32_t address = ETHCOM.Host_IP[0];
        if (listener.Listen(address, ETHCOM.Relay_Port, 10) != 0) {
            for (int waited = 0; waited < 1000 && !Terminated(); waited += kAcceptPollMs)
                plat::Sleep(kAcceptPollMs);
            continue;
        }
        port_ = listener.Local_Port();
        Serve(listener, address);
        port_ = 0;
    }
}

void TEthernetServer::Serve(plat::TcpSocket& listener, std::uint32_t address) {
    // The link starts (and this server with it) before the user has entered this PC's own
    // address: once it is set, or changed, the server listens there instead, not on the address
    // it happened to find (every interface, for none).
    connections_->Serve(listener, [&] { return !Terminated() && ETHCOM.Host_IP[0] == address; });
}

TEthernetServer::Client_State& TEthernetServer::Client(std::uint32_t peer,
                                                       const std::vector<Relay_Root>& roots) {
    auto it = clients_.find(peer);
    if (it == clients_.end()) {
        if (clients_.size() >= kMaxClients)
            clients_.erase(std::min_element(
                clients_.begin(), clients_.end(),
                [](const auto& a, const auto& b) { return a.second.Last_Use < b.second.Last_Use; }));
        it = clients_.emplace(peer, Client_State{}).first;
        for (std::size_t i = 0; i < roots.size() && i < it->second.Dir_Text.size(); ++i)
            it->second.Dir_Text[i] = roots[i].Drive;
    }
    it->second.Last_Use = ++useCount_;
    return it->second;
}

TEthernetServer::Bytes TEthernetServer::Handle_Request(const std::uint8_t* request, int count,
                                                       std::uint32_t peer) {
    PayloadReader r(request, count);
    const std::uint8_t code = r.U8();
    const std::int32_t access = r.I32();
    if (!r.Ok()) return {};  // not even a whole header
    if (!Access_Granted(access)) return {kRefused};
    switch (code) {
        case 1:
        case 30:
        case 33:
            return Serve_Cache(code);
        case 20:
            return {code};
        default:
            break;
    }
    const std::vector<Relay_Root> roots = Relay_Roots();
    if (code == 11 || code == 12) {
        const std::string wire = Request_Path(r, roots);
        if (wire.empty()) return {};
        return List_Files(code, wire, roots);
    }
    if (code != 7 && code != 8 && code != 10 && code != 14) return {};
    std::lock_guard<std::mutex> lock(stateLock_);
    Client_State& client = Client(peer, roots);
    if (code == 7) {
        const std::uint8_t drive = r.U8();
        if (!r.Ok() || drive >= roots.size()) return {};
        client.Dir_Slot = drive;
        return List_Directory(code, client.Dir_Text[drive], roots);
    }
    const std::string wire = Request_Path(r, roots);
    if (wire.empty()) return {};
    if (code == 8) {
        client.Dir_Text[static_cast<std::size_t>(client.Dir_Slot)] = wire;
        return List_Directory(code, wire, roots);
    }
    return Read_File_Part(code, wire, client, roots);
}

TEthernetServer::Bytes TEthernetServer::Serve_Cache(std::uint8_t code) {
    const Cached_Reply c = ETHCOM.Cached(code);
    const std::size_t n = c.Flag ? c.Data.size() : 0;
    Bytes reply(2 + n);
    reply[0] = code;
    reply[1] = c.Flag;
    std::copy(c.Data.begin(), c.Data.begin() + static_cast<long>(n), reply.begin() + 2);
    return reply;
}

TEthernetServer::Bytes TEthernetServer::List_Directory(std::uint8_t code, const std::string& wire,
                                                       const std::vector<Relay_Root>& roots) {
    const Resolved_Path p = Resolve_Relay_Path(wire, roots);
    std::vector<plat::fs::DirectoryEntry> entries;
    if (p.Verdict == Path_Verdict::Inside) entries = plat::fs::ListEntries(p.Host, "*");
    Reply_Writer w(code);
    w.Text(wire);
    // Directories first, then files; an entry that would not fit ends its part of the list.
    for (const bool directories : {true, false}) {
        const std::size_t countAt = w.Position();
        w.I32(0);
        std::int32_t n = 0;
        for (const plat::fs::DirectoryEntry& e : entries) {
            if (e.Special || e.IsDirectory != directories || Leads_Out(e, p)) continue;
            const std::size_t need = e.Name.size() + 1 + (directories ? 0 : 8) + (directories ? 4 : 0);
            if (!w.Fits(need)) break;
            w.Text(e.Name);
            if (!directories) {
                w.I32(static_cast<std::int32_t>(static_cast<std::uint32_t>(e.Size)));
                w.I32(Sec2001_Of_Unix(e.ModifiedTime));
            }
            ++n;
        }
        w.Set_I32(countAt, n);
    }
    return std::move(w.Data());
}

TEthernetServer::Bytes TEthernetServer::Read_File_Part(std::uint8_t code, const std::string& wire,
                                                       Client_State& client,
                                                       const std::vector<Relay_Root>& roots) {
    Reply_Writer w(code);
    w.I32(0);
    const Resolved_Path p = Resolve_Relay_Path(wire, roots);
    const bool first = code == 10;
    // A part that cannot be given ends the transfer: a first part with 0 bytes, a next part with
    // the refusal, since 0 bytes would end it as a whole file, short of what it lacks.
    auto failed = [&]() -> Bytes {
        if (!first) {
            client.Transfers.erase(p.Host);
            return {kRefused};
        }
        w.Data().resize(5);
        return std::move(w.Data());
    };
    if (!first && !client.Transfers.contains(p.Host)) return {kRefused};  // none under way
    if (p.Verdict != Path_Verdict::Inside || !plat::fs::FileExists(p.Host)) return failed();
    const char* context = first ? kReadFirstContext : kReadNextContext;
    const int handle = FileStore.safe_open(context, p.Host, "rb");
    if (handle < 0) return failed();
    const std::int64_t size = FileStore.safe_size(handle);
    if (first && !Open_Transfer(client, p.Host, size)) {
        FileStore.safe_close(handle);
        return {kRefused};
    }
    // A first part of a file shorter than a part has no transfer to go on with.
    Client_State::Transfer* transfer = nullptr;
    if (!first || size >= Max_Part_Size) transfer = &client.Transfers.at(p.Host);
    const std::int64_t from = transfer ? transfer->Read_Position : 0;
    const int n =
        static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(size - from, 0), Max_Part_Size));
    bool read = n == 0;
    if (n > 0 && FileStore.safe_seek(handle, from, 0) == from) {
        w.Data().resize(5 + static_cast<std::size_t>(n));
        read = FileStore.safe_read(context, w.Data().data() + 5, 1, static_cast<std::size_t>(n), handle);
    }
    FileStore.safe_close(handle);
    if (!read) return failed();  // never bytes that were not read
    w.Set_I32(1, n);
    // The next part starts after this one; the transfer is over once a part is not full.
    if (transfer && n == Max_Part_Size) {
        transfer->Read_Position += n;
        transfer->Last_Request = clock_();
    } else if (transfer) {
        client.Transfers.erase(p.Host);
    }
    return std::move(w.Data());
}

bool TEthernetServer::Open_Transfer(Client_State& client, const std::string& file, std::int64_t size) {
    // A file shorter than a part goes whole: nothing asks for more of it.
    if (size < Max_Part_Size) return true;
    const std::uint64_t now = clock_();
    std::erase_if(client.Transfers,
                  [now](const auto& t) { return now - t.second.Last_Request > Transfer_Idle_Ms; });
    if (client.Transfers.contains(file) || client.Transfers.size() >= Max_Open_Transfers) return false;
    client.Transfers[file] = {0, now};
    return true;
}

TEthernetServer::Bytes TEthernetServer::List_Files(std::uint8_t code, const std::string& wire,
                                                   const std::vector<Relay_Root>& roots) {
    Reply_Writer w(code);
    w.I32(0);
    w.I32(0);
    const Resolved_Path p = Resolve_Relay_Path(wire, roots);
    std::int32_t count = 0;
    if (p.Verdict == Path_Verdict::Inside && plat::fs::DirectoryExists(p.Host)) {
        Add_Files(With_Backslash(wire), p.Host, p.Root, code == 11, 0, w, count);
    }
    w.Set_I32(1, static_cast<std::int32_t>(w.Position()) - 5);
    w.Set_I32(5, count);
    return std::move(w.Data());
}
