// The recovery of a vanished serial device: an adapter pulled out and plugged in again, or a
// pseudo-terminal closed and made anew behind the same link. The descriptor of the old device
// never works again, so the port is closed and opened again by its path, and the radiometers are
// connected again as at a connect (without the port scan), which joins a measurement the master
// kept running meanwhile. The communication-error window paces the attempts; everything here
// runs on the main thread and never waits for a port that an exchange holds.
#include "link/Radiometer.h"
#include "link/TCollectResults.h"

bool Radiometer::Port_Gone(int ms) {
    const auto& port = hComPort[static_cast<std::size_t>(ms)];
    return port && port->Gone();
}

bool Radiometer::Close_Lost_Port(int ms) {
    plat::CriticalSection& line = csSerial[ms];
    if (!line.TryEnter()) return false;
    auto& port = hComPort[static_cast<std::size_t>(ms)];
    if (port) Lost_Port_Settings[static_cast<std::size_t>(ms)] = port->Settings();
    port.reset();
    Port_Lost[ms] = 1;
    line.Leave();
    return true;
}

bool Radiometer::Close_Gone_Ports() {
    for (int ms = 0; ms < 2; ++ms)
        if (Port_Gone(ms)) Close_Lost_Port(ms);
    return Port_Lost[0] || Port_Lost[1];
}

bool Radiometer::Reopen_Lost_Ports() {
    for (int ms = 0; ms < 2; ++ms) {
        if (!Port_Lost[ms]) continue;
        auto port = plat::OpenComPort(ComPortNumber[static_cast<std::size_t>(ms)]);
        if (!port || !port->Configure(Lost_Port_Settings[static_cast<std::size_t>(ms)])) continue;
        // The lines rest as after the line test; the connection drives them from there.
        port->SetRTS(false);
        port->SetDTR(false);
        port->Purge();
        plat::CriticalSection& line = csSerial[ms];
        if (!line.TryEnter()) continue;
        hComPort[static_cast<std::size_t>(ms)] = std::move(port);
        Port_Lost[ms] = 0;
        line.Leave();
    }
    return !Port_Lost[0] && !Port_Lost[1];
}

void Radiometer::Start_Collect_Results() {
    // The new collector waits for this connection's threads only.
    for (plat::Event& done : hConnectDone) done.Reset();
    auto* t = new TCollectResults(true);
    t->SetFreeOnTerminate(true);
    CollectResults = t;
    CollectStarted = 1;
    t->Start();
}

void Radiometer::Start_Reconnection() {
    const bool slave = SlaveEnabled && ComPortNumber[1] > 0 && hComPort[1];
    Start_Collect_Results();
    if (!slave) hConnectDone[1].Set();
    // The external azimuth drive has a port of its own, which stays as it is.
    hConnectDone[2].Set();
    Start_Rad_Connect(0);
    if (slave) Start_Rad_Connect(1);
}
