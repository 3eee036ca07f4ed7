#include "link/THostAzimuth.h"

#include <algorithm>
#include <cmath>

#include "base/Notices.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "link/InstrumentEvents.h"
#include "link/LinkClock.h"
#include "link/Radiometer.h"
#include "platform/SerialPort.h"

namespace {

constexpr std::uint32_t kLineErrors = plat::comerr::RxOver | plat::comerr::RxParity | plat::comerr::Frame |
                                      plat::comerr::Break | plat::comerr::IOE;
constexpr int kSendMs = 100, kReplyMs = 500, kReplyMax = 100;
// A line spoilt by line errors is sent again, but not for ever.
constexpr int kLineErrorRetries = 5;
// Before a line follows one whose reply was not taken, the input is dropped until the drive
// has been silent this long (at most kDrainRounds times, so a line that never falls silent
// cannot hold the thread for ever).
constexpr int kSilenceMs = 200, kDrainRounds = 20;
// Homing and the re-waits of a go-to that stopped short end after these.
constexpr int kHomingMs = 120000, kGoToMs = 30000, kStallRounds = 5;

constexpr std::uint32_t kReached = 0x20, kDriver = 0x4000, kOperating = 0x8000, kReferenced = 0x100000,
                        kNegLimit = 0x4, kPosLimit = 0x8, kHoming = 0x1, kReady2 = 0x2;

enum : int {
    tDriveFound = 107,
    tDriveNotFound = 108,
    tDrivingToReference = 106,
    tSearchRef = 247,
    tPortPrefix = 254,
    tNoPort = 264,
    tNoConnection = 333,
    tNoResponse = 334,
    tTimeout = 335,
};

void Notice(int entry) {
    Tell(Notice_Kind::Notice, Program_Text(entry));
}

void Show_Port(int port, int rate, Host_Azimuth_Search step) {
    const float values[1] = {static_cast<float>(rate)};
    Events().Show(Instrument_View::Host_Azimuth_Port, port, {{}, values, static_cast<std::int32_t>(step)});
}

// Drops what arrives until the drive is silent. A reply that comes after its line timed out
// would otherwise be read as the reply to the next line, which then takes the value of another
// register (a position taken for the status word, whose bits it does not mean).
void Drain_Late_Replies(plat::SerialPort& port, LinkClock& clock) {
    for (int round = 0; round < kDrainRounds; ++round) {
        port.Purge();
        port.TakeErrors();
        if (!clock.Wait(kSilenceMs, [&port](int ms) { return port.WaitForInput(ms); })) return;
    }
    port.Purge();
    port.TakeErrors();
}

}  // namespace

THostAzimuth::THostAzimuth(bool createSuspended) {
    SetName("HostAzimuthThread");
    if (!createSuspended) Start();
}

void THostAzimuth::WakeForTerminate() {
    RAD.hHostAzimuth.Set();
}

void THostAzimuth::Execute() {
    while (!Terminated()) {
        RAD.hHostAzimuth.Wait();
        if (Terminated()) break;
        request_ = RAD.HostAzimuthRequest;
        switch (request_) {
            case 1:
                Init_Drive();
                break;
            case 2:
                Reset_Drive();
                break;
            case 3:
                Reference_Run();
                break;
            case 4:
                Go_To(RAD.TargetAzimuth);
                break;
            case 5:
                Read_Status(true);
                RAD.hHostAzimuthDone.Set();
                break;
            case 6:
                Connect_Drive();
                break;
            case 7:
                Read_Position(true);
                break;
            default:
                break;
        }
    }
}

// ---- Helpers

std::int32_t THostAzimuth::Hex_Value(const std::string& reply) {
    std::uint32_t sum = 0, place = 1;
    for (auto it = reply.rbegin(); it != reply.rend(); ++it, place *= 16) {
        const char c = *it;
        if (c >= '0' && c <= '9') sum += static_cast<std::uint32_t>(c - '0') * place;
        if (c >= 'A' && c <= 'F') sum += static_cast<std::uint32_t>(c - 'A' + 10) * place;
    }
    return static_cast<std::int32_t>(sum);
}

float THostAzimuth::Degrees(std::int32_t counts, float countsPerDegree) {
    float angle = static_cast<float>(counts) / countsPerDegree;
    if (angle >= 360) angle -= 360;
    return angle;
}

std::int32_t THostAzimuth::Counts(float degrees, float countsPerDegree) {
    const double c = static_cast<double>(degrees) * countsPerDegree;
    if (!std::isfinite(c)) return 0;
    return static_cast<std::int32_t>(std::clamp(c, -2147483648.0, 2147483647.0));
}

int THostAzimuth::Speed_Step(float d) {
    if (d < 2) return 2;
    if (d < 5) return 3;
    if (d < 6) return 5;
    return 20;
}

int THostAzimuth::Slot() const {
    return RAD.Azimuth_Drive_Slot == 1 ? 1 : 0;
}

bool THostAzimuth::Quiet() const {
    return request_ == 6;
}

std::int64_t THostAzimuth::Now_ms() {
    return RAD.Link_Clock.load()->Now_ms();
}

void THostAzimuth::Pause(int ms) {
    RAD.Link_Clock.load()->Pause(ms);
}

// ---- The line

bool THostAzimuth::Exchange(std::string& line) {
    plat::Lock lock(RAD.csAzimuthDrive);
    plat::SerialPort* port = RAD.hAzimuthPort.get();
    if (!port) return false;
    LinkClock& clock = *RAD.Link_Clock.load();
    const std::string out = line + "\r";
    for (int attempt = 0; attempt < kLineErrorRetries; ++attempt) {
        if (replyOutstanding_) Drain_Late_Replies(*port, clock);
        port->Purge();
        replyOutstanding_ = true;  // until its reply is taken
        const std::int64_t start = clock.Now_ms();
        for (std::size_t sent = 0; sent < out.size();) {
            const int n = port->Write(reinterpret_cast<const std::uint8_t*>(out.data()) + sent,
                                      static_cast<int>(out.size() - sent));
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
                continue;
            }
            port->TakeErrors();
            if (clock.Now_ms() - start > kSendMs) return false;
            clock.Pause(1);
        }
        std::string reply;
        const std::int64_t readStart = clock.Now_ms();
        bool lineError = false;
        while (true) {
            int queued = 0;
            if (port->TakeErrors(&queued) & kLineErrors) {
                lineError = true;
                break;
            }
            if (queued > 0) {
                std::uint8_t buffer[kReplyMax];
                const int want = std::min<int>(queued, kReplyMax - static_cast<int>(reply.size()));
                const int n = port->Read(buffer, want);
                if (n > 0) reply.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
                if (!reply.empty() && (reply.back() == '\r' || static_cast<int>(reply.size()) >= kReplyMax)) {
                    // A reply cut at its hundredth character may still have more to come.
                    replyOutstanding_ = reply.back() != '\r';
                    reply.pop_back();
                    line = reply;
                    return true;
                }
                continue;
            }
            const std::int64_t left = kReplyMs - (clock.Now_ms() - readStart);
            if (left <= 0) return false;
            clock.Wait(static_cast<int>(left), [port](int ms) { return port->WaitForInput(ms); });
        }
        if (lineError) clock.Pause(100);
    }
    return false;
}

bool THostAzimuth::Write_Register(const char* reg, std::uint32_t value) {
    std::string line = Sprintf("OW:%s:%08X", reg, value);
    return Exchange(line);
}

std::optional<std::int32_t> THostAzimuth::Read_Register(const char* reg, std::size_t skip) {
    std::string line = Sprintf("OR:%s", reg);
    if (!Exchange(line)) return std::nullopt;
    return Hex_Value(line.size() > skip ? line.substr(skip) : std::string());
}

// ---- Finding and initialising

bool THostAzimuth::Find_Baud_Rate() {
    const int rates[] = {RAD.AzimuthBaudRate, 9600, 19200, 38400, 57600, 115200};
    const int port = RAD.AzimuthPortNumber;
    for (int rate : rates) {
        Synchronize([rate, port] { Show_Port(port, rate, Host_Azimuth_Search::Trying); });
        if (!RAD.AzimuthPortOpen)
            RAD.Open_Azimuth_Drive_Port(port, rate);
        else
            RAD.Set_Azimuth_Drive_Baud_Rate(rate);
        std::string line = "BOOT?";
        if (!Exchange(line)) continue;
        Pause(100);
        line = "BOOT?";
        if (!Exchange(line) || line != "APPLICATION") continue;
        RAD.AzimuthBaudRate = rate;
        RAD.Azimuth_Drive_Found = 1;
        Synchronize([rate, port] {
            Show_Port(port, rate, Host_Azimuth_Search::Found);
            Events().Status_Text(Status_Bar::Master, 3,
                                 Program_Text(tPortPrefix) + Sprintf("COM%d [%d]", port, rate), 0);
        });
        return true;
    }
    RAD.Azimuth_Drive_Found = 0;
    Synchronize([port] {
        Show_Port(port, 0, Host_Azimuth_Search::Not_Found);
        Events().Status_Text(Status_Bar::Master, 3, Program_Text(tPortPrefix) + Program_Text(tNoPort), 0);
    });
    return false;
}

void THostAzimuth::Connect_Drive() {
    if (Find_Baud_Rate())
        Init_Drive();
    else
        Synchronize([] { Notice(tNoConnection); });
    RAD.hConnectDone[2].Set();
}

void THostAzimuth::Init_Drive() {
    if (!Write_Register("0112", 0)) return;
    for (int i = 0; i < 3; ++i) Reset_Drive();
    if (!Is_Referenced()) Reference_Run();
    if (!Is_Referenced()) Reference_Run();
    if (!Quiet()) Read_Position(true);
}

void THostAzimuth::Reset_Drive() {
    if (!Write_Register("0112", 0)) return;
    Write_Register("0061", 0x40);
    Write_Register("0061", 0x01);
    Pause(200);
}

bool THostAzimuth::Is_Referenced() {
    const auto status = Read_Register("0032");
    return status && (static_cast<std::uint32_t>(*status) & kReferenced) != 0;
}

void THostAzimuth::Reference_Run() {
    const int ms = Slot();
    const bool quiet = Quiet();
    Synchronize([ms, quiet] { Events().Show(Instrument_View::Host_Azimuth_Reference, ms, {{}, {}, quiet}); });
    if (!Write_Register("0112", 0)) {
        Synchronize([] { Notice(tNoResponse); });
        return;
    }
    for (int pass = 0; pass < 2; ++pass) {
        Write_Register("011B", 0x150);
        Write_Register("0061", 0x01);
        Pause(200);
        Write_Register("0061", 0x22);
        if (!quiet) RAD.Moving_Axes[static_cast<std::size_t>(ms)] |= 8;
        // Homing ends when its bit clears, on an error (the drive is reset), on silence, or at
        // the latest after its time-out.
        const std::int64_t start = Now_ms();
        while (Now_ms() - start < kHomingMs) {
            const auto status = Read_Register("0032");
            if (!status || (static_cast<std::uint32_t>(*status) & kHoming) == 0) break;
            const auto error = Read_Register("0070");
            if (!error) break;
            if (*error != 0) {
                Pause(200);
                Write_Register("0061", 0x40);
                Write_Register("0061", 0x01);
                Pause(200);
                break;
            }
            Pause(50);
        }
        Pause(500);
        if (Is_Referenced()) break;
    }
    Read_Position(!quiet);
    if (!quiet) RAD.Moving_Axes[static_cast<std::size_t>(ms)] &= static_cast<std::uint8_t>(~8u);
}

// ---- Reading

void THostAzimuth::Read_Scaling() {
    const int ms = Slot();
    const auto pz = Read_Register("0054"), pn = Read_Register("0055");
    const auto vz = Read_Register("0059"), vn = Read_Register("005A");
    RAD.Azimuth_PosZ[static_cast<std::size_t>(ms)] = pz.value_or(0);
    RAD.Azimuth_PosN[static_cast<std::size_t>(ms)] = pn.value_or(0);
    RAD.Azimuth_VelZ[static_cast<std::size_t>(ms)] = vz.value_or(0);
    RAD.Azimuth_VelN[static_cast<std::size_t>(ms)] = vn.value_or(0);
    Counts_Per_Degree = pn.value_or(0) > 0
                            ? static_cast<float>(pz.value_or(0)) * 65536.0f / static_cast<float>(*pn)
                            : 6553.6f;
    Velocity_Factor = vn.value_or(0) > 0
                          ? static_cast<float>(vz.value_or(0)) * 4096.0f / static_cast<float>(*vn)
                          : 24576.0f;
    // A scaling that would divide by zero keeps the default.
    if (!(Counts_Per_Degree > 0) || !std::isfinite(Counts_Per_Degree)) Counts_Per_Degree = 6553.6f;
    Write_Register("0112", 0);
    Write_Register("0123", 1);
}

void THostAzimuth::Read_Status(bool show) {
    const auto status = Read_Register("0032");
    // A status that did not come keeps the last one read.
    if (status) Drive_Status = *status;
    if (!show || Quiet()) return;
    const int ms = Slot();
    const std::uint32_t word = static_cast<std::uint32_t>(Drive_Status);
    Synchronize([ms, word] {
        static constexpr std::uint32_t bits[6] = {kReached,    kDriver,   kOperating,
                                                  kReferenced, kNegLimit, kPosLimit};
        std::uint8_t mirror = 0;
        for (int b = 0; b < 6; ++b)
            if (word & bits[b]) mirror = static_cast<std::uint8_t>(mirror | (1u << b));
        RAD.Local_Azimuth_Status[static_cast<std::size_t>(ms)] = mirror;
        Events().Show(Instrument_View::Host_Azimuth_Status, ms, {{}, {}, mirror});
    });
}

float THostAzimuth::Read_Position(bool show) {
    if (Scaling_Unread) {
        Scaling_Unread = false;
        Read_Scaling();
    }
    const int ms = Slot();
    const auto counts = Read_Register("0110", 5);
    // Without an answer the last position stays.
    if (counts) position_[ms] = Degrees(*counts, Counts_Per_Degree);
    const float angle = position_[ms];
    RAD.Azimuth[static_cast<std::size_t>(ms)] = angle;
    if (show && !Quiet()) {
        Synchronize([ms, angle] {
            const std::string text = Sprintf("%-.2f°", static_cast<double>(angle));
            Events().Show(Instrument_View::Host_Azimuth_Position, ms, {text, {}, 0});
        });
    }
    return angle;
}

// ---- Driving

void THostAzimuth::Go_To(float target) {
    const int ms = Slot();
    const auto slot = static_cast<std::size_t>(ms);
    RAD.Moving_Axes[slot] |= 8;
    if (!Write_Register("0112", 0)) {
        Synchronize([] { Notice(tNoResponse); });
    } else {
        if (!Is_Referenced()) Reference_Run();
        if (!Is_Referenced()) Reference_Run();
        if (Scaling_Unread) {
            Scaling_Unread = false;
            Read_Scaling();
        }
        Read_Status(true);
        const auto word = [this] { return static_cast<std::uint32_t>(Drive_Status); };
        if ((word() & (kDriver | kOperating)) != (kDriver | kOperating)) {
            Reset_Drive();
            Reset_Drive();
        }
        float d = std::fabs(target - Read_Position(true));
        const auto speed = static_cast<std::uint32_t>(static_cast<float>(Speed_Step(d)) * Velocity_Factor);
        const auto counts = static_cast<std::uint32_t>(Counts(target, Counts_Per_Degree));
        Write_Register("0125", speed);
        Write_Register("0124", counts);
        Write_Register("0061", 0x21);
        Pause(100);
        bool timedOut = false;
        for (int round = 0; round < kStallRounds; ++round) {
            Read_Status(true);
            const std::int64_t start = Now_ms();
            float previous = 400;
            while (d >= 0.2f && std::fabs(previous - d) >= 0.1f && (word() & kReached) == 0) {
                previous = d;
                const auto error = Read_Register("0070");
                if (error.value_or(0) != 0 || (word() & (kReady2 | kNegLimit)) != (kReady2 | kNegLimit)) {
                    Reset_Drive();
                    Reset_Drive();
                    Write_Register("0124", counts);
                    Write_Register("0061", 0x21);
                }
                Read_Status(true);
                d = std::fabs(Read_Position(true) - target);
                if (Now_ms() - start > kGoToMs) {
                    timedOut = true;
                    break;
                }
            }
            if (timedOut || d < 0.5f || (word() & kReached) != 0) break;
        }
        if (timedOut) {
            Synchronize([] { Notice(tTimeout); });
        } else if (d < 0.5f || (word() & kReached) != 0) {
            position_[ms] = target >= 360 ? target - 360 : target;
        }
    }
    RAD.Moving_Axes[slot] &= static_cast<std::uint8_t>(~8u);
    Synchronize([ms] { Events().Control_State(Instrument_Control::Azimuth_Buttons, ms, true); });
    Report_Azimuth(position_[ms]);
}

void THostAzimuth::Report_Azimuth(float degrees) {
    const int ms = Slot();
    const auto units =
        static_cast<std::int16_t>(std::clamp(static_cast<double>(degrees) * 50.0, -32768.0, 32767.0));
    const std::uint8_t frame[4] = {'O', '1', static_cast<std::uint8_t>(units & 0xFF),
                                   static_cast<std::uint8_t>((units >> 8) & 0xFF)};
    plat::Lock lock(RAD.csSerial[ms]);
    RAD.Send_Frame(ms, frame, 4);
}
