#include "sim/AzimuthDrive.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/SerialPort.h"
#include "sim/HostWaiters.h"

namespace sim {

namespace {

constexpr std::uint32_t kReached = 0x20, kDriver = 0x4000, kOperating = 0x8000, kReferenced = 0x100000,
                        kReady = 0x2 | 0x4;

std::string Hex8(std::int32_t v) {
    char b[9];
    std::snprintf(b, sizeof b, "%08X", static_cast<unsigned>(v));
    return b;
}

}  // namespace

AzimuthDrive::AzimuthDrive(int baud) : Baud(baud) {}

AzimuthDrive::~AzimuthDrive() {
    Stop();
}

void AzimuthDrive::AttachPort(int number) {
    Stop();
    auto wire = plat::MakeSimWire(plat::SimCable::TwoWire);
    auto io = std::make_unique<SimPairIo>(wire);
    io->SetBaudRate(Baud);  // the host's bytes arrive garbled at any other rate
    Serve(std::move(io));
    plat::RegisterSimPort(number, wire);
    port_ = number;
}

void AzimuthDrive::Serve(std::unique_ptr<DeviceIo> io) {
    End_Thread();
    io_ = std::move(io);
    stop_ = false;
    // The tests' link clock lets a reply time-out pass only while the drive has nothing to do.
    RegisterHostWaiter(this, [this] { return Waiting_For_Host(); });
    thread_ = std::thread([this] { Run(); });
}

void AzimuthDrive::End_Thread() {
    stop_ = true;
    if (io_) io_->Interrupt();
    if (thread_.joinable()) thread_.join();
    UnregisterHostWaiter(this);
}

void AzimuthDrive::Stop() {
    End_Thread();
    if (port_ >= 0) plat::UnregisterSimPort(port_);
    port_ = -1;
}

bool AzimuthDrive::Waiting_For_Host() const {
    // Pending first: the drive is busy before it takes a line, so a line the host sent is either
    // still pending here or the drive counts as busy. Asked the other way round, a line taken
    // between the two looks as if the drive had nothing to do, and the host's time-out passes
    // while its reply is being made.
    if (io_->Pending() || busy_) return false;
    // A reply held back lets the host's time-out pass, and then comes.
    if (!holding_ || HostGiveUpCount() == heldAt_) return true;
    hostWaits_ = true;  // the host gave up and waits again, without a new line
    return false;
}

bool AzimuthDrive::Answers_Late(const std::string& line) {
    std::lock_guard<std::mutex> lock(Mutex);
    if (LateSkip < 0 || line != "OR:" + LateRegister) return false;
    return LateSkip-- == 0;
}

void AzimuthDrive::Send_Late_Reply() {
    // Each wait is bounded in real time: beside a host without a paced clock no give-up is
    // ever counted.
    const auto wait_until = [this](const std::function<bool()>& done, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!stop_ && !done() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    using std::chrono::milliseconds;
    wait_until([this] { return HostGiveUpCount() != heldAt_; }, milliseconds(5000));
    // The late reply comes after the host's next line when the host sends one at once, else as
    // soon as the host waits for something again.
    hostWaits_ = false;
    wait_until([this] { return io_->Pending() || hostWaits_; }, milliseconds(1000));
    io_->Write(reinterpret_cast<const std::uint8_t*>(held_.data()), static_cast<int>(held_.size()));
    holding_ = false;
    // The host reads it before the next line's reply follows, as it would on a real line.
    wait_until([this] { return io_->HostTookAll(); }, milliseconds(2000));
}

std::string AzimuthDrive::Answer(const std::string& line) {
    std::lock_guard<std::mutex> lock(Mutex);
    Lines.push_back(line);
    if (line == "BOOT?") return "APPLICATION";
    if (line.rfind("OR:", 0) == 0 && line.size() >= 7) {
        const std::string reg = line.substr(3, 4);
        std::int32_t v = 0;
        if (reg == "0032") {
            std::uint32_t s = kDriver | kOperating | kReady;
            if (Referenced) s |= kReferenced;
            if (Counts == Target) s |= kReached;
            v = static_cast<std::int32_t>(s);
        } else if (reg == "0110") {
            // The drive turns one degree further toward its target at every read.
            const std::int32_t step = PosZ * 65536 / PosN;
            if (Counts < Target) Counts = std::min(Target, Counts + step);
            if (Counts > Target) Counts = std::max(Target, Counts - step);
            v = Counts;
        } else if (reg == "0054") {
            v = PosZ;
        } else if (reg == "0055") {
            v = PosN;
        } else if (reg == "0059") {
            v = VelZ;
        } else if (reg == "005A") {
            v = VelN;
        }
        return "R" + reg + "=" + Hex8(v);
    }
    if (line.rfind("OW:", 0) == 0 && line.size() >= 16) {
        const std::string reg = line.substr(3, 4);
        const auto v = static_cast<std::int32_t>(std::strtoul(line.substr(8, 8).c_str(), nullptr, 16));
        if (reg == "0124") Target = v;
        if (reg == "0125") Speed = v;
        if (reg == "0061" && v == 0x22) {
            ++Homings;
            Referenced = true;
            Counts = 0;
            Target = 0;
        }
        if (reg == "0061" && v == 0x21) ++Moves;
        return "OK";
    }
    return "ERR";
}

void AzimuthDrive::Run() {
    std::string line;
    while (!stop_) {
        if (holding_) Send_Late_Reply();
        plat::SimHostEvent e;
        if (!io_->WaitForHost(50)) continue;
        busy_ = true;
        if (!io_->Take(e) || e.kind != plat::SimHostEvent::Data) {
            busy_ = false;
            continue;
        }
        for (std::uint8_t b : e.bytes) {
            if (b != '\r') {
                if (line.size() < 200) line.push_back(static_cast<char>(b));
                continue;
            }
            const bool late = Answers_Late(line);
            const std::string reply = Answer(line) + "\r";
            line.clear();
            if (late) {
                held_ = reply;
                heldAt_ = HostGiveUpCount();
                holding_ = true;
                continue;
            }
            io_->Write(reinterpret_cast<const std::uint8_t*>(reply.data()), static_cast<int>(reply.size()));
        }
        busy_ = false;
    }
}

}  // namespace sim
