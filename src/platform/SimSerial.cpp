// The in-process simulated serial line: a host end opened as a COM port and a device end driven
// by a simulated instrument. Bytes and line changes from the host reach the device as one
// ordered stream of events, so that an engine never misses a short pulse on a line. Whatever
// reaches the host (bytes, error flags, line changes) wakes the host's waits. The device can
// vanish and return: a host port opened before it vanished stays gone, as a descriptor of an
// unplugged adapter does.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "platform/SerialPort.h"

namespace plat {

class SimWire {
  public:
    explicit SimWire(SimCable c) : cable(c) {}

    mutable std::mutex mutex;
    std::condition_variable changed;  // host to device: a new event
    std::condition_variable toHost;   // device to host: bytes, error flags or lines changed
    std::deque<SimHostEvent> events;  // host to device
    std::deque<std::uint8_t> hostRx;  // device to host
    std::atomic<bool> rts{false}, dtr{false};
    std::atomic<bool> cts{false}, dsr{false}, ri{false};
    std::atomic<SimCable> cable;
    std::atomic<std::uint32_t> hostErrors{0};
    std::atomic<int> hostBaud{0}, deviceBaud{0};
    bool hostOpen = false;
    bool interrupted = false;
    bool present = true;             // the device is there (not vanished)
    std::atomic<int> generation{0};  // counts the vanishings: a port of an older one is gone
    SimWireObserver observer;

    // A byte sent at one rate and read at another arrives as a different byte, with a framing
    // error on the receiving side.
    bool Garbled() const {
        const int h = hostBaud.load(), d = deviceBaud.load();
        return h != 0 && d != 0 && h != d;
    }

    void PushEvent(SimHostEvent e) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // A device without an engine must not grow the queue for ever.
            if (events.size() > 200000) events.pop_front();
            events.push_back(std::move(e));
        }
        changed.notify_all();
    }

    // Changes a value the host's waits test, under the lock, and wakes them; false when the
    // value was already so.
    bool ChangeForHost(std::atomic<bool>& state, bool on) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (state.exchange(on) == on) return false;
        }
        toHost.notify_all();
        return true;
    }

    void HostLineChange(SimLine line, bool on) {
        // DTR comes back on CTS and DSR through the adapters, so the host's own waits see it.
        if (!ChangeForHost(line == SimLine::RTS ? rts : dtr, on)) return;
        if (observer.OnLine) observer.OnLine(line, on);
        if (cable.load() != SimCable::SixWire) return;  // only the six-wire cable carries them
        SimHostEvent e;
        e.kind = SimHostEvent::Line;
        e.line = line;
        e.on = on;
        PushEvent(std::move(e));
    }
};

namespace {

class SimHostPort : public SerialPort {
  public:
    SimHostPort(std::shared_ptr<SimWire> wire, int generation)
        : wire_(std::move(wire)), generation_(generation) {}
    ~SimHostPort() override {
        // A port of a device that vanished has nothing left to close: the lines and the open
        // state belong to whoever opened the device since.
        if (Gone()) return;
        wire_->HostLineChange(SimLine::RTS, false);
        wire_->HostLineChange(SimLine::DTR, false);
        std::lock_guard<std::mutex> lock(wire_->mutex);
        if (wire_->generation.load() == generation_) wire_->hostOpen = false;
    }

    bool Gone() override { return wire_->generation.load() != generation_; }

    bool Configure(const SerialSettings& s) override {
        if (!BaudRateSupported(s.BaudRate)) return false;
        settings_ = s;
        wire_->hostBaud = s.BaudRate;
        return true;
    }
    SerialSettings Settings() const override { return settings_; }

    int Write(const std::uint8_t* data, int n) override {
        if (Gone()) return -1;
        if (n <= 0) return 0;
        if (wire_->cable.load() == SimCable::None) return n;  // the bytes leave and reach nobody
        if (wire_->observer.OnData) wire_->observer.OnData(true, data, n);
        SimHostEvent e;
        e.kind = SimHostEvent::Data;
        e.bytes.assign(data, data + n);
        if (wire_->Garbled())
            for (auto& b : e.bytes) b = static_cast<std::uint8_t>(b ^ 0x5A);
        wire_->PushEvent(std::move(e));
        return n;
    }

    int Read(std::uint8_t* data, int n) override {
        std::lock_guard<std::mutex> lock(wire_->mutex);
        if (Gone()) return 0;
        int got = 0;
        while (got < n && !wire_->hostRx.empty()) {
            data[got++] = wire_->hostRx.front();
            wire_->hostRx.pop_front();
        }
        return got;
    }

    int InputQueue() override {
        std::lock_guard<std::mutex> lock(wire_->mutex);
        return Gone() ? 0 : static_cast<int>(wire_->hostRx.size());
    }

    std::uint32_t TakeErrors(int* queued) override {
        std::lock_guard<std::mutex> lock(wire_->mutex);
        if (Gone()) {
            if (queued) *queued = 0;
            return 0;
        }
        if (queued) *queued = static_cast<int>(wire_->hostRx.size());
        return wire_->hostErrors.exchange(0);
    }

    // What the host wrote has reached the device already (the line takes every byte at once):
    // only the input is discarded.
    void Purge() override {
        std::lock_guard<std::mutex> lock(wire_->mutex);
        if (!Gone()) wire_->hostRx.clear();
    }

    void SetRTS(bool on) override {
        if (!Gone()) wire_->HostLineChange(SimLine::RTS, on);
    }
    void SetDTR(bool on) override {
        if (!Gone()) wire_->HostLineChange(SimLine::DTR, on);
    }

    bool CTS() override {
        switch (wire_->cable.load()) {
            case SimCable::TwoWire:
                return wire_->dtr.load();
            case SimCable::SixWire:
                return wire_->cts.load();
            default:
                return false;
        }
    }
    bool DSR() override { return wire_->cable.load() != SimCable::None && wire_->dtr.load(); }
    bool RI() override { return wire_->cable.load() == SimCable::SixWire && wire_->ri.load(); }
    std::uint32_t ModemStatus() override {
        if (Gone()) return 0;
        return (CTS() ? modem::CTS : 0u) | (DSR() ? modem::DSR : 0u) | (RI() ? modem::RI : 0u);
    }

    // The waits end at once when the device has vanished, and end early when it vanishes.
    bool WaitForInput(int timeoutMs) override {
        std::unique_lock<std::mutex> lock(wire_->mutex);
        wire_->toHost.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
            return Gone() || !wire_->hostRx.empty() || wire_->hostErrors.load() != 0;
        });
        return !Gone() && (!wire_->hostRx.empty() || wire_->hostErrors.load() != 0);
    }
    bool WaitForOutputRoom(int) override { return !Gone(); }  // the line takes every byte at once
    bool WaitForModemChange(std::uint32_t seen, int timeoutMs) override {
        std::unique_lock<std::mutex> lock(wire_->mutex);
        wire_->toHost.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [this, seen] { return Gone() || ModemStatus() != seen; });
        return !Gone() && ModemStatus() != seen;
    }

  private:
    std::shared_ptr<SimWire> wire_;
    const int generation_;
    SerialSettings settings_;
};

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
std::map<int, std::shared_ptr<SimWire>>& Registry() {
    static std::map<int, std::shared_ptr<SimWire>> r;
    return r;
}

}  // namespace

// ---- Device end

bool SimDeviceEnd::WaitForHostEvent(int timeoutMs) {
    std::unique_lock<std::mutex> lock(wire_->mutex);
    const auto ready = [this] { return !wire_->events.empty() || wire_->interrupted; };
    if (!wire_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready)) return false;
    if (wire_->events.empty()) {
        wire_->interrupted = false;
        return false;
    }
    return true;
}

bool SimDeviceEnd::Next(SimHostEvent& e, int timeoutMs) {
    if (!WaitForHostEvent(timeoutMs)) return false;
    std::lock_guard<std::mutex> lock(wire_->mutex);
    if (wire_->events.empty()) return false;
    e = std::move(wire_->events.front());
    wire_->events.pop_front();
    return true;
}

bool SimDeviceEnd::HostEventsWaiting() const {
    std::lock_guard<std::mutex> lock(wire_->mutex);
    return !wire_->events.empty();
}

bool SimDeviceEnd::HostInputEmpty() const {
    std::lock_guard<std::mutex> lock(wire_->mutex);
    return wire_->hostRx.empty();
}

void SimDeviceEnd::Write(const std::uint8_t* data, int n, std::uint32_t errors) {
    if (n <= 0 || wire_->cable.load() == SimCable::None) return;
    if (wire_->observer.OnData) wire_->observer.OnData(false, data, n);
    const bool garbled = wire_->Garbled();
    {
        std::lock_guard<std::mutex> lock(wire_->mutex);
        if (!wire_->present) return;  // a vanished device reaches nobody
        for (int i = 0; i < n; ++i)
            wire_->hostRx.push_back(garbled ? static_cast<std::uint8_t>(data[i] ^ 0x5A) : data[i]);
        wire_->hostErrors |= errors | (garbled ? comerr::Frame : 0u);
    }
    wire_->toHost.notify_all();
}

void SimDeviceEnd::SetLine(SimLine line, bool on) {
    std::atomic<bool>& state = line == SimLine::CTS   ? wire_->cts
                               : line == SimLine::DSR ? wire_->dsr
                                                      : wire_->ri;
    if (!wire_->ChangeForHost(state, on)) return;
    if (wire_->observer.OnLine) wire_->observer.OnLine(line, on);
}

bool SimDeviceEnd::HostLine(SimLine line) const {
    return line == SimLine::RTS ? wire_->rts.load() : wire_->dtr.load();
}

void SimDeviceEnd::InjectHostErrors(std::uint32_t flags) {
    {
        std::lock_guard<std::mutex> lock(wire_->mutex);
        wire_->hostErrors |= flags;
    }
    wire_->toHost.notify_all();
}

void SimDeviceEnd::SetCable(SimCable c) {
    {
        std::lock_guard<std::mutex> lock(wire_->mutex);
        wire_->cable = c;
    }
    wire_->toHost.notify_all();
}
SimCable SimDeviceEnd::Cable() const {
    return wire_->cable.load();
}
void SimDeviceEnd::SetBaudRate(int baud) {
    wire_->deviceBaud = baud;
}
int SimDeviceEnd::HostBaudRate() const {
    return wire_->hostBaud.load();
}

void SimDeviceEnd::Vanish() {
    {
        std::lock_guard<std::mutex> lock(wire_->mutex);
        wire_->present = false;
        ++wire_->generation;
        wire_->hostOpen = false;
        wire_->events.clear();
        wire_->hostRx.clear();
        wire_->hostErrors = 0;
        wire_->rts = false;
        wire_->dtr = false;
    }
    wire_->toHost.notify_all();
    wire_->changed.notify_all();
}

void SimDeviceEnd::Return() {
    std::lock_guard<std::mutex> lock(wire_->mutex);
    wire_->present = true;
}

void SimDeviceEnd::Interrupt() {
    {
        std::lock_guard<std::mutex> lock(wire_->mutex);
        wire_->interrupted = true;
    }
    wire_->changed.notify_all();
}

// ---- Registry

std::shared_ptr<SimWire> MakeSimWire(SimCable cable) {
    return std::make_shared<SimWire>(cable);
}

void SetSimWireObserver(const std::shared_ptr<SimWire>& wire, SimWireObserver observer) {
    std::lock_guard<std::mutex> lock(wire->mutex);
    wire->observer = std::move(observer);
}

void RegisterSimPort(int number, std::shared_ptr<SimWire> wire) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry()[number] = std::move(wire);
}

void UnregisterSimPort(int number) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry().erase(number);
}

void UnregisterAllSimPorts() {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry().clear();
}

bool SimPortOpen(const std::shared_ptr<SimWire>& wire) {
    std::lock_guard<std::mutex> lock(wire->mutex);
    return wire->hostOpen;
}

// Opens a registered simulated port; *found tells whether the number is simulated at all.
std::unique_ptr<SerialPort> OpenSimPort(int number, bool* found) {
    std::shared_ptr<SimWire> wire;
    {
        std::lock_guard<std::mutex> lock(RegistryMutex());
        auto it = Registry().find(number);
        *found = it != Registry().end();
        if (!*found) return nullptr;
        wire = it->second;
    }
    std::lock_guard<std::mutex> lock(wire->mutex);
    if (wire->hostOpen || !wire->present) return nullptr;  // not shared; a vanished device is absent
    wire->hostOpen = true;
    wire->hostRx.clear();
    wire->hostErrors = 0;
    return std::make_unique<SimHostPort>(wire, wire->generation.load());
}

}  // namespace plat
