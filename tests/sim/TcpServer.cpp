#include "sim/TcpServer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Files.h"
#include "platform/Sync.h"
#include "platform/TcpSocket.h"
#include "sim/SimFrame.h"
#include "sim/StatusGroup.h"

namespace sim {

namespace {

constexpr int kRequestWaitMs = 3000;
constexpr int kSendWaitMs = 5000;
constexpr std::uint8_t kRefused = 255, kOccupied = 254;

// The serial twin of each code whose request and reply carry the same bytes on both links.
struct Twin {
    std::uint8_t code;
    const char* letters;
    int parameters;  // bytes after the header; -1: a zero-terminated text, -2: a name list
};

constexpr Twin kTwins[] = {
    {32, "T5", 2},  {33, "V3", 0},  {34, "J2", 1},  {35, "I5", 8},  {36, "DC", 0},  {38, "HD", 0},
    {39, "G2", 0},  {40, "G3", 1},  {41, "HE", 0},  {42, "HH", 0},  {43, "D1", 1},  {44, "DD", -1},
    {45, "DB", 14}, {47, "D8", 0},  {49, "D2", 0},  {54, "FF", 1},  {56, "D4", 0},  {57, "I1", 0},
    {58, "I2", 0},  {59, "K4", 0},  {61, "I8", 0},  {62, "IA", 0},  {63, "L1", 0},  {64, "L5", 0},
    {65, "L6", 0},  {66, "FI", 8},  {67, "FG", 4},  {69, "F4", 0},  {70, "F5", 0},  {71, "F6", 0},
    {72, "D6", 0},  {73, "D7", 0},  {74, "F8", 0},  {75, "J8", 0},  {76, "K1", 0},  {77, "K2", 0},
    {78, "K3", 0},  {79, "A3", 0},  {82, "O5", 0},  {97, "E7", 0},  {98, "E6", 0},  {99, "C5", 0},
    {100, "C4", 0}, {101, "C3", 0}, {102, "V1", 0}, {103, "J9", 4}, {104, "E9", 0}, {105, "F7", -2},
    {107, "D5", 0}, {111, "C9", 0}, {112, "M3", 2}, {113, "E8", 0}, {114, "N6", 0}, {115, "N7", 0},
    {117, "CB", 0}, {48, "DA", 22}, {60, "K6", -3}, {68, "FH", 21}, {80, "CA", 0},  {81, "O7", 8},
    {83, "L7", -4}, {84, "V4", 4},  {85, "V6", -5}, {86, "V5", 0},  {93, "VD", 1},  {108, "C7", 1},
    {109, "C8", 1}, {110, "C6", 6},
};

// The length of a request whose parameters size themselves, once enough of it arrived to tell
// (0: not yet). After the five header bytes: "K6" quadrant, time, receivers, the temperature
// entry when the model takes one, the pressure mode and value; "L7" a count and five bytes per
// satellite; "V6" the pair settings with their two angle lists.
std::size_t Sized_Length(const Bytes& r, int kind, bool temperatureEntry) {
    std::size_t at = 5;
    auto need = [&](std::size_t n) { return r.size() >= at + n; };
    if (kind == -3) {
        at += 7;
        if (temperatureEntry) {
            if (!need(1)) return 0;
            at += r[at] == 0 ? 3 : 1;
        }
        if (!need(1)) return 0;
        return at + (r[at] == 1 ? 3 : 1);
    }
    if (kind == -4) return need(1) ? at + 1 + 5 * static_cast<std::size_t>(r[at]) : 0;
    at += 2;  // recording and backup
    if (!need(1)) return 0;
    at += 1 + 4 * static_cast<std::size_t>(r[at]) + 32 + 3;
    if (!need(1)) return 0;
    return at + 1 + 4 * static_cast<std::size_t>(r[at]) + 4 + 2 + 1 + 4 + 1;
}

// Parameter bytes of the codes that have no serial twin here.
int Own_Parameters(std::uint8_t code) {
    switch (code) {
        case 21:
            return 5;
        case 24:
            return 4;
        case 25:
            return 8;
        case 27:
            return 10;
        case 37:
        case 52:
            return 4;
        case 116:
            return 1;
        default:
            return 0;
    }
}

const Twin* Find_Twin(std::uint8_t code) {
    for (const Twin& t : kTwins)
        if (t.code == code) return &t;
    return nullptr;
}

// Whether the request in r is whole: the radiometer PC knows the length of each code's request.
bool Request_Complete(const Bytes& r, bool temperatureEntry) {
    if (r.size() < 5) return false;
    const std::uint8_t code = r[0];
    if (code >= 7 && code <= 19) return TcpFiles::Request_Complete(r);
    if (code == 106) {
        std::vector<Bytes> frames;
        return Split_Batch_Request(Bytes(r.begin() + 5, r.end()), frames);
    }
    const Twin* t = Find_Twin(code);
    const int n = t ? t->parameters : Own_Parameters(code);
    if (n >= 0) return r.size() >= 5 + static_cast<std::size_t>(n);
    if (n <= -3) {
        const std::size_t length = Sized_Length(r, n, temperatureEntry);
        return length != 0 && r.size() >= length;
    }
    if (n == -1) return std::find(r.begin() + 5, r.end(), 0) != r.end();
    // A count and that many zero-terminated names.
    if (r.size() < 6) return false;
    const std::size_t names = r[5];
    std::size_t found = 0;
    for (std::size_t i = 6; i < r.size(); ++i)
        if (r[i] == 0) ++found;
    return found >= names;
}

}  // namespace

TcpServer::TcpServer(Instrument& instrument, WireLog& log) : inst_(instrument), log_(log) {}

TcpServer::~TcpServer() {
    Stop();
}

int TcpServer::Start(int port) {
    Stop();
    listener_ = std::make_unique<plat::TcpSocket>();
    const std::uint16_t wire = static_cast<std::uint16_t>(((port & 0xFF) << 8) | ((port >> 8) & 0xFF));
    if (!listener_->Create() || listener_->Listen(plat::Loopback_Address(), wire) != 0) {
        listener_.reset();
        return -1;
    }
    port_ = listener_->Local_Port();
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
    return port_;
}

void TcpServer::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    listener_.reset();
}

std::vector<TcpRequest> TcpServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<int> TcpServer::Codes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<int> codes;
    for (const TcpRequest& r : requests_) codes.push_back(r.Data.empty() ? -1 : r.Data[0]);
    return codes;
}

Bytes TcpServer::Last_Reply(std::uint8_t code) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sent_[code];
}

void TcpServer::Set_File_Root(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_ = std::make_unique<TcpFiles>(folder);
}

void TcpServer::Set_Drives(std::vector<std::string> drives) {
    std::lock_guard<std::mutex> lock(mutex_);
    drives_ = std::move(drives);
}

Bytes TcpServer::Last(std::uint8_t code) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
        if (!it->Data.empty() && it->Data[0] == code) return it->Data;
    return {};
}

void TcpServer::Run() {
    while (!stop_) {
        std::uint32_t peer = 0;
        std::unique_ptr<plat::TcpSocket> client = listener_->Accept(50, &peer);
        if (client) Serve(*client, peer);
    }
}

void TcpServer::Serve(plat::TcpSocket& client, std::uint32_t peer) {
    // Reads until the request is whole (the client sends it at once and then waits).
    Bytes request;
    const std::uint64_t start = plat::TickCount();
    std::uint8_t chunk[65536];
    bool entry;
    {
        std::lock_guard<std::recursive_mutex> lock(inst_.Mutex);
        entry = TakesAmbientTemperature(inst_.Config.Model);
    }
    while (!Request_Complete(request, entry) && plat::TickCount() - start < kRequestWaitMs) {
        int count = 0;
        const plat::ReceiveEnd end = client.Receive_Until_Close(chunk, sizeof chunk, 20, count);
        request.insert(request.end(), chunk, chunk + count);
        if (end == plat::ReceiveEnd::Closed || end == plat::ReceiveEnd::Failed) break;
    }
    if (request.empty()) return;
    TcpFaults faults;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back({peer, request});
        faults = faults_;
        if (faults_.SilentReplies > 0) --faults_.SilentReplies;
        if (faults_.CutReplies > 0) --faults_.CutReplies;
        if (faults_.DropReplies > 0) --faults_.DropReplies;
    }
    log_.Add(WireEntry::HostBytes, request, "request " + std::to_string(request[0]));
    if (faults.SilentReplies > 0) {
        // Holds the connection without a word until the server stops or the client gives up.
        std::uint8_t rest[16];
        int count = 0;
        while (!stop_ &&
               client.Receive_Until_Close(rest, sizeof rest, 50, count) == plat::ReceiveEnd::TimedOut) {
        }
        return;
    }
    Bytes reply = Answer(request, peer);
    log_.Add(WireEntry::DeviceBytes, reply, "reply " + std::to_string(reply.empty() ? -1 : reply[0]));
    const bool drop = faults.DropReplies > 0 || (faults.DropCode != 0 && faults.DropCode == request[0]);
    const bool cut = faults.CutReplies > 0 || drop;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sent_[request[0]] =
            cut ? Bytes(reply.begin(), reply.begin() + static_cast<long>(reply.size() / 2)) : reply;
    }
    if (cut) {
        const int half = static_cast<int>(reply.size() / 2);
        client.Send(reply.data(), half, kSendWaitMs);
        if (drop) {
            plat::Sleep(20);
            client.Abort();
        }
        return;
    }
    client.Send(reply.data(), static_cast<int>(reply.size()), kSendWaitMs);
}

Bytes TcpServer::Answer(const Bytes& request, std::uint32_t peer) {
    if (request.size() < 5) return {};  // a request cut before the end of its header
    const std::uint8_t code = request[0];
    TcpFaults faults;
    std::uint32_t host;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        faults = faults_;
        // The first client served holds the radiometer; another address is sent to it.
        if (host_ == 0) host_ = peer;
        host = host_;
    }
    auto occupied = [](std::uint32_t address) {
        Bytes b{kOccupied};
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(address >> (8 * i)));
        return b;
    };
    if (faults.Refuse) return {kRefused};
    if (faults.OccupiedBy != 0 && code != 55) return occupied(faults.OccupiedBy);
    if (peer != host && code != 55) return occupied(host);
    if (code == 55) {
        std::lock_guard<std::mutex> lock(mutex_);
        host_ = peer;  // the lock-out: this client takes the radiometer
    }
    const std::int32_t access = I32(request, 1);
    // A new user secret (21) travels in the header, the old one behind the check option; a new
    // administrator secret (25) is followed by the old one. Either change, and the lock-out that
    // takes the radiometer from its client (55), is refused without the secret held.
    if (code == 21 && User_Access != 0 && (request.size() < 10 || I32(request, 6) != User_Access))
        return {kRefused};
    if (code == 25 && Admin_Access != 0 && (request.size() < 13 || I32(request, 9) != Admin_Access))
        return {kRefused};
    if (code == 55 && User_Access != 0 && access != User_Access) return {kRefused};
    if (code != 21 && Check_User && User_Access != 0 && access != User_Access) return {kRefused};

    if (code >= 7 && code <= 19) {
        std::optional<Bytes> r = files_ ? files_->Answer(request) : std::nullopt;
        return r ? *r : Bytes{};
    }
    Packer p;
    p.u8(code);
    if (faults.Relay && (code == 1 || code == 30 || code == 33)) p.u8(1);
    switch (code) {
        case 1:
            return p.raw(Group_Status()).data;
        case 21:
            Check_User = request.size() > 5 ? request[5] : 0;
            User_Access = access;
            return p.data;
        case 22:
            return p.u8(Check_User).i32(Admin_Access).data;

        case 24: {
            std::lock_guard<std::recursive_mutex> lock(inst_.Mutex);
            inst_.ClockOffset = static_cast<std::int64_t>(I32(request, 5)) - inst_.Clock->NowMs() / 1000;
            return p.data;
        }
        case 25:
            Admin_Access = I32(request, 5);
            return p.data;
        case 27:
            return p.i32(33).data;
        case 30:
            return p.raw(Configuration()).data;
        case 31:
            return p.i32(inst_.ClockSeconds()).data;
        case 51:
        case 52:
        case 53:
            return Elevation(request, faults.ElevationStuck, p);
        case 37:
        case 50:
        case 118:
            return Azimuth(request, faults.AzimuthStuck, p);
        case 106: {
            std::vector<Bytes> frames;
            if (!Split_Batch_Request(Bytes(request.begin() + 5, request.end()), frames)) return {};
            inst_.Handle({'J', '7'});
            for (const Bytes& f : frames) inst_.Handle(f);
            return p.data;
        }
        case 116: {
            const bool status = request.size() > 5 && request[5] == 1;
            const std::optional<Bytes> r = inst_.Handle({'A', static_cast<std::uint8_t>(status ? '4' : '2')});
            return r ? p.raw(*r).data : p.data;
        }
        default:
            break;
    }
    const Twin* t = Find_Twin(code);
    if (!t) return p.data;
    // The letters in place of the header, then the parameters.
    Bytes serial(request.size() - 3);
    serial[0] = static_cast<std::uint8_t>(t->letters[0]);
    serial[1] = static_cast<std::uint8_t>(t->letters[1]);
    std::copy(request.begin() + 5, request.end(), serial.begin() + 2);
    std::optional<Bytes> r = inst_.Handle(serial);
    if (code == 33 && Slave && r && !r->empty()) r->resize(1);  // the slave reports its state alone
    return r ? p.raw(*r).data : p.data;
}

// The elevation stepper and the infrared radiometer's positioner over the network: 52 moves the
// stepper to a float32 angle, 53 runs it to its reference, 51 reports the moving axes (bit 0
// the stepper, bit 1 the infrared positioner) and both angles as float32. Each poll brings a
// moving axis a step nearer; a stuck stepper reports moving for ever.
Bytes TcpServer::Elevation(const Bytes& request, bool stuck, Packer& p) {
    std::lock_guard<std::recursive_mutex> lock(inst_.Mutex);
    MeasurementState& m = inst_.Meas;
    const std::uint8_t code = request[0];
    if (code == 52 || code == 53) {
        float target = 90.0f;
        if (code == 52 && request.size() >= 9) std::memcpy(&target, request.data() + 5, 4);
        m.Target[AxInternal] = static_cast<int>(std::lround(target * 100.0f));
        m.StepsLeft[AxInternal] = m.MoveSteps;
        m.MovingAxes |= 0x01;
        return p.data;
    }
    inst_.Handle({'G', '2'});  // one poll of the moving axes
    if (stuck) m.MovingAxes |= 0x01;
    const std::uint8_t mask =
        static_cast<std::uint8_t>((m.MovingAxes & 0x01) | ((m.MovingAxes & 0x02) ? 2 : 0));
    return p.u8(mask)
        .f32(static_cast<float>(m.Position[AxInternal]) / 100.0f)
        .f32(static_cast<float>(m.Position[AxInfrared]) / 100.0f)
        .data;
}

// The internal azimuth positioner over the network: 37 starts a move to a float32 azimuth, 50
// reports the status bits (bit 0 position reached, bits 1 and 2 driver on and operating) and the
// float32 angle, each poll bringing a moving positioner up to 45 degrees nearer; a stuck one never
// moves. 118 answers 14 float32 channel values, the Sun's signal where the positioner points
// (channel c adds c / 100), as the sun scan sees them.
Bytes TcpServer::Azimuth(const Bytes& request, bool stuck, Packer& p) {
    constexpr float kStep = 45.0f;
    const std::uint8_t code = request[0];
    if (code == 118) {
        float angle;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            angle = azimuth_.Angle;
            azimuth_.Sampled.push_back(angle);
        }
        // The scene's lock is taken alone: other replies take it before the server's own.
        std::lock_guard<std::recursive_mutex> scene(inst_.Mutex);
        const SunScanState& s = inst_.SunScan;
        for (int c = 0; c < 14; ++c) p.f32(s.Signal_At(angle, s.SunAzimuth) + 0.01f * static_cast<float>(c));
        return p.data;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    auto& a = azimuth_;
    if (code == 37) {
        if (request.size() >= 9) a.Target = F32(request, 5);
        a.Moving = true;
        return p.data;
    }
    if (a.Moving && !stuck) {
        const float left = a.Target - a.Angle;
        if (std::fabs(left) <= kStep) {
            a.Angle = a.Target;
            a.Moving = false;
        } else {
            a.Angle += left > 0 ? kStep : -kStep;
        }
    }
    return p.u8(a.Moving ? 0x06 : 0x07).f32(a.Angle).data;
}

float TcpServer::Azimuth_Angle() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return azimuth_.Angle;
}

std::vector<float> TcpServer::Sampled_Azimuths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return azimuth_.Sampled;
}

// The group status: time, rain, the housekeeping group, the infrared temperatures when an
// infrared radiometer is fitted, and the GPS state.
Bytes TcpServer::Group_Status() {
    std::lock_guard<std::recursive_mutex> lock(inst_.Mutex);
    // The same scene as the serial line's group status: live values of a varying instrument.
    bool raining = false;
    const ConfigReply c = inst_.Status_Now(raining);
    Packer p;
    p.i32(inst_.ClockSeconds()).u8(inst_.Meas.VaryingSensors && raining ? 1 : 0);
    Pack_Status_Group(p, c);
    if (c.IRRStatus) {
        const int n = static_cast<int>(c.IRWavelengths.size());
        p.u8(n);
        for (int i = 0; i < n; ++i) p.i16(-1500 - 100 * i);  // -15 and -16 °C
    }
    Pack_Gps_State(p, c);
    return p.data;
}

// The configuration record of the serial link, with the measurement state after the system
// block, and the radiometer PC's drives, access check and administrator access value after it.
Bytes TcpServer::Configuration() {
    std::lock_guard<std::recursive_mutex> lock(inst_.Mutex);
    Bytes record = inst_.ConfigurationRecord();
    const ConfigReply& c = inst_.Config;
    const std::size_t lists = 14 + 1 + 2 * c.Rec1.size() + 1 + 2 * c.Rec2.size() + 1 +
                              2 * c.IRWavelengths.size() + 1 +
                              (c.Spectrum.empty() ? 0 : 1 + 2 * c.Spectrum.size());
    if (lists <= record.size())
        record.insert(record.end() - static_cast<long>(lists),
                      static_cast<std::uint8_t>(inst_.OperationMode));
    Packer p;
    p.raw(record);
    std::vector<std::string> drives;
    bool relay;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        drives = drives_;
        relay = faults_.Relay;
    }
    auto pack_drives = [&p](const std::vector<std::string>& list) {
        p.i32(static_cast<std::int32_t>(list.size()));
        for (const std::string& d : list) p.i32(static_cast<std::int32_t>(d.size() + 1)).text(d).u8(0);
    };
    pack_drives(drives);
    p.u8(Check_User).i32(Admin_Access);
    if (relay) pack_drives({"E:\\"});  // the host client's own drives
    return p.data;
}

// A few files on the radiometer PC's disk C: for a person who tries the file manager.
static void Make_Sample_Files(const std::string& root) {
    const std::string meas = root + "/C/Meas";
    plat::fs::ForceDirectories(meas + "/Day1");
    const std::pair<const char*, int> files[] = {
        {"/README.TXT", 64}, {"/Day1/A.BRT", 5000}, {"/Day1/B.HKD", 2500000}};
    for (const auto& [name, size] : files) {
        std::FILE* f = std::fopen((meas + name).c_str(), "wb");
        if (!f) continue;
        for (int i = 0; i < size; ++i) std::fputc((i * 7 + 3) & 0xFF, f);
        std::fclose(f);
    }
}

bool Tcp_Option(int argc, char** argv, int& i, TcpOptions& o) {
    const std::string a = argv[i];
    if (a == "--tcp" && i + 1 < argc) {
        o.Port = std::atoi(argv[++i]);
    } else if (a == "--tcp-files" && i + 1 < argc) {
        o.Files = argv[++i];
    } else if (a == "--tcp-refuse") {
        o.Refuse = true;
    } else if (a == "--tcp-occupied" && i + 1 < argc) {
        unsigned b[4];
        if (std::sscanf(argv[++i], "%u.%u.%u.%u", &b[0], &b[1], &b[2], &b[3]) != 4) return false;
        o.OccupiedBy = b[0] | (b[1] << 8) | (b[2] << 16) | (b[3] << 24);
    } else {
        return false;
    }
    return true;
}

bool Start_Tcp(TcpServer& server, const TcpOptions& o) {
    if (o.Port < 0) return true;
    server.WithFaults([&o](TcpFaults& f) {
        f.Refuse = o.Refuse;
        f.OccupiedBy = o.OccupiedBy;
    });
    std::string files = o.Files;
    if (files.empty()) {
        files = plat::fs::MakeTempDirectory("radiometer-pc");
        Make_Sample_Files(files);
    }
    server.Set_File_Root(files);
    const int port = server.Start(o.Port);
    if (port < 0) return false;
    std::printf("radiometer-sim: radiometer PC disks in %s (C: and D: below it)\n", files.c_str());
    std::printf(
        "radiometer-sim: radiometer PC on TCP 127.0.0.1:%d (set the program to TCP/IP with this server "
        "address and port)\n",
        port);
    return true;
}

}  // namespace sim
