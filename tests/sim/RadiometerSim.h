// The simulated radiometer as tests use it: an instrument, its serial engine on its own
// thread, the faults to inject and the wire log, attached to a simulated COM port of this
// process or to any other device I/O (a pseudo-terminal).
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/SerialPort.h"
#include "sim/Engine.h"
#include "sim/Instrument.h"
#include "sim/WireLog.h"

namespace sim {

// Whether every simulated instrument whose engine runs waits for its host, with nothing the host
// sent left to take (true when none runs). The tests' link clock lets time pass only then.
bool AllInstrumentsWaitingForHost();

class RadiometerSim {
  public:
    explicit RadiometerSim(int model = 3, LineMode mode = LineMode::TwoWire);
    ~RadiometerSim();
    RadiometerSim(const RadiometerSim&) = delete;
    RadiometerSim& operator=(const RadiometerSim&) = delete;

    Instrument& Inst() { return instrument_; }
    WireLog& Log() { return log_; }
    // Changes the faults under their lock.
    template <class F>
    void WithFaults(F f) {
        std::lock_guard<std::mutex> lock(faultMutex_);
        f(faults_);
    }

    // Makes this instrument the far end of "COM<number>" with the given cable and starts its
    // engine. The cable defaults to the one that suits the line mode.
    void AttachPort(int number);
    void AttachPort(int number, plat::SimCable cable);
    // Serves another device I/O (takes it over) until Stop.
    void Serve(std::unique_ptr<DeviceIo> io);
    void Stop();

    // Pulls the cable (None) or plugs one in.
    void SetCable(plat::SimCable cable);
    // The device vanishes (an adapter unplugged; a pseudo-terminal closed): the engine stops,
    // what was on the line is lost, and the host's open port is gone for good. The instrument
    // keeps its state, a running measurement included.
    void Vanish();
    // The simulated COM port's device returns, to be opened anew, and the engine serves it. (A
    // pseudo-terminal returns as a new one, given to Serve.)
    void Return();
    // A power cycle of the instrument.
    void Restart();
    std::shared_ptr<plat::SimWire> Wire() const { return wire_; }
    // CPU time the engine's thread has used so far, s (0 while it does not run): a benchmark
    // counts the instrument apart from the program.
    double EngineCpuSeconds();
    int Port() const { return port_; }

  private:
    void StartEngine();
    void StopEngine();

    Instrument instrument_;
    WireLog log_;
    Faults faults_;
    std::mutex faultMutex_;
    std::shared_ptr<plat::SimWire> wire_;
    std::unique_ptr<DeviceIo> io_;
    std::unique_ptr<Engine> engine_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    int port_ = 0;
};

}  // namespace sim
