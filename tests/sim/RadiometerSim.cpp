/*
 * Runs the instrument's serial engine on a thread of its own, over a simulated COM port or another
 * device I/O. Attaching or serving stops the old engine first, then replaces the I/O object, then
 * starts a new engine on it, so that the thread never outlives what it works on. A list of running
 * engines and a map of host waiters, both process-wide and under one mutex, tell whether the whole
 * simulation is idle.
 */
#include "sim/RadiometerSim.h"

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <map>
#include <vector>

#include "sim/HostWaiters.h"

namespace sim {

namespace {
// The engines that run, for AllInstrumentsWaitingForHost.
std::mutex& RunningMutex() {
    static std::mutex m;
    return m;
}
std::vector<const Engine*>& Running() {
    static std::vector<const Engine*> r;
    return r;
}

const char* LineName(plat::SimLine l) {
    switch (l) {
        case plat::SimLine::RTS:
            return "RTS";
        case plat::SimLine::DTR:
            return "DTR";
        case plat::SimLine::CTS:
            return "CTS";
        case plat::SimLine::DSR:
            return "DSR";
        default:
            return "RI";
    }
}
}  // namespace

RadiometerSim::RadiometerSim(int model, LineMode mode) : instrument_(model, mode) {}

RadiometerSim::~RadiometerSim() {
    // The thread uses this object's members, and destroying a std::thread that is still joinable
    // ends the process.
    Stop();
}

void RadiometerSim::AttachPort(int number) {
    AttachPort(number,
               instrument_.Mode == LineMode::TwoWire ? plat::SimCable::TwoWire : plat::SimCable::SixWire);
}

void RadiometerSim::AttachPort(int number, plat::SimCable cable) {
    Stop();
    port_ = number;
    wire_ = plat::MakeSimWire(cable);
    plat::SimWireObserver observer;
    observer.OnData = [this](bool fromHost, const std::uint8_t* d, int n) {
        log_.Add(fromHost ? WireEntry::HostBytes : WireEntry::DeviceBytes, Bytes(d, d + n));
    };
    observer.OnLine = [this](plat::SimLine line, bool on) {
        // RTS and DTR are driven by the host, the other lines by the device: RTS going high is
        // logged as a HostLine entry "RTS=1".
        const bool host = line == plat::SimLine::RTS || line == plat::SimLine::DTR;
        log_.Add(host ? WireEntry::HostLine : WireEntry::DeviceLine, {},
                 std::string(LineName(line)) + (on ? "=1" : "=0"));
    };
    plat::SetSimWireObserver(wire_, observer);
    auto io = std::make_unique<SimPairIo>(wire_);
    {
        std::lock_guard<std::recursive_mutex> lock(instrument_.Mutex);
        // Two-wire mode has one fixed rate. Six-wire mode takes the programmed rate, or the
        // power-on rate while the programmed one is 0.
        const int baud = instrument_.Mode == LineMode::TwoWire ? 115200
                         : instrument_.ProgrammedBaud          ? instrument_.ProgrammedBaud
                                                               : instrument_.PowerOnBaud;
        io->SetBaudRate(baud);
    }
    io_ = std::move(io);
    // Registered once the wire has its observer and baud rate, so a host that opens the port finds
    // both in place.
    plat::RegisterSimPort(number, wire_);
    StartEngine();
}

void RadiometerSim::Serve(std::unique_ptr<DeviceIo> io) {
    Stop();
    io_ = std::move(io);
    StartEngine();
}

static std::map<const void*, std::function<bool()>>& Waiters() {
    static std::map<const void*, std::function<bool()>> w;
    return w;
}

void RegisterHostWaiter(const void* owner, std::function<bool()> waiting) {
    std::lock_guard<std::mutex> lock(RunningMutex());
    // A second registration by the same owner replaces the first.
    Waiters()[owner] = std::move(waiting);
}

// Callbacks run under this same mutex, so once this returns the owner's callback is neither
// running nor called again, and the owner may be destroyed.
void UnregisterHostWaiter(const void* owner) {
    std::lock_guard<std::mutex> lock(RunningMutex());
    Waiters().erase(owner);
}

bool AllInstrumentsWaitingForHost() {
    std::lock_guard<std::mutex> lock(RunningMutex());
    // The mutex stays locked during the callbacks and is not recursive: a callback must not
    // register, unregister or ask this question itself.
    return std::all_of(Running().begin(), Running().end(),
                       [](const Engine* e) { return e->WaitingForHost(); }) &&
           std::all_of(Waiters().begin(), Waiters().end(), [](const auto& w) { return w.second(); });
}

void RadiometerSim::StartEngine() {
    // Cleared before the thread starts, since the previous stop left it true. The earlier thread
    // must already be joined: assigning to a joinable std::thread ends the process.
    stop_ = false;
    engine_ = std::make_unique<Engine>(instrument_, faults_, faultMutex_, log_, *io_);
    {
        std::lock_guard<std::mutex> lock(RunningMutex());
        Running().push_back(engine_.get());
    }
    thread_ = std::thread([this] { engine_->Run(stop_); });
}

void RadiometerSim::StopEngine() {
    // Leaves the list before the thread ends, so no query reaches an engine that is shutting down.
    // A repeated call finds nothing to erase or join.
    if (engine_) {
        std::lock_guard<std::mutex> lock(RunningMutex());
        auto& r = Running();
        r.erase(std::remove(r.begin(), r.end(), engine_.get()), r.end());
    }
    if (thread_.joinable()) {
        // The flag is set before the wake-up; in the other order the engine could wake, see no
        // stop and wait again.
        stop_ = true;
        io_->Interrupt();
        thread_.join();
    }
}

void RadiometerSim::Stop() {
    StopEngine();
    if (port_) plat::UnregisterSimPort(port_);
    port_ = 0;
}

void RadiometerSim::Vanish() {
    // The engine has to stop before io_ is released, because its thread works on that object. The
    // port number and its registration are kept for Return.
    StopEngine();
    if (wire_) plat::SimDeviceEnd(wire_).Vanish();
    io_.reset();
}

void RadiometerSim::Return() {
    // Acts only on a wire whose I/O object Vanish has released; after a plain Stop io_ is still
    // set and nothing happens.
    if (!wire_ || io_) return;
    plat::SimDeviceEnd(wire_).Return();
    auto io = std::make_unique<SimPairIo>(wire_);
    {
        std::lock_guard<std::recursive_mutex> lock(instrument_.Mutex);
        if (instrument_.Mode == LineMode::SixWire)
            io->SetBaudRate(instrument_.ProgrammedBaud ? instrument_.ProgrammedBaud
                                                       : instrument_.PowerOnBaud);
        else
            io->SetBaudRate(115200);
    }
    io_ = std::move(io);
    StartEngine();
}

double RadiometerSim::EngineCpuSeconds() {
    clockid_t clock;
    timespec t{};
    // The thread's CPU clock can be asked for only while the thread is joinable. A reading of 2 s
    // and 500000000 ns gives 2.5.
    if (!thread_.joinable() || pthread_getcpuclockid(thread_.native_handle(), &clock) != 0 ||
        clock_gettime(clock, &t) != 0)
        return 0;
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void RadiometerSim::SetCable(plat::SimCable cable) {
    if (wire_) plat::SimDeviceEnd(wire_).SetCable(cable);
}

// The engine keeps running through the power cycle; the instrument's state, its six-wire baud rate
// and the CTS and RI lines are what go back.
void RadiometerSim::Restart() {
    instrument_.Restart();
    if (wire_) {
        plat::SimDeviceEnd end(wire_);
        std::lock_guard<std::recursive_mutex> lock(instrument_.Mutex);
        if (instrument_.Mode == LineMode::SixWire) end.SetBaudRate(instrument_.PowerOnBaud);
        end.SetLine(plat::SimLine::CTS, false);
        end.SetLine(plat::SimLine::RI, false);
    }
}

}  // namespace sim
