// Port and line operations of the radiometer object: the modem-control lines, purging, single
// bytes, closing the ports, the line-mode test and the external azimuth drive's port.
#include "link/InstrumentEvents.h"
#include "link/InstrumentState.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"

namespace {
// The port of a slot (2: the port being probed); null when it is not open.
plat::SerialPort* Port(Radiometer& r, int ms) {
    return ms >= 0 && ms <= 2 ? r.hComPort[static_cast<std::size_t>(ms)].get() : nullptr;
}
}  // namespace

void Radiometer::Set_RTS(int ms, int on) {
    if (auto* p = Port(*this, ms)) p->SetRTS(on != 0);
}

void Radiometer::Set_DTR(int ms, int on) {
    if (auto* p = Port(*this, ms)) p->SetDTR(on != 0);
}

void Radiometer::Purge_Port(int ms) {
    if (auto* p = Port(*this, ms)) p->Purge();
}

int Radiometer::Get_CTS(int ms) {
    auto* p = Port(*this, ms);
    return p && p->CTS() ? 1 : 0;
}

int Radiometer::Get_DSR(int ms) {
    auto* p = Port(*this, ms);
    return p && p->DSR() ? 1 : 0;
}

int Radiometer::Get_RI(int ms) {
    auto* p = Port(*this, ms);
    return p && p->RI() ? 1 : 0;
}

void Radiometer::Write_Byte(int ms, std::uint8_t byte) {
    auto* p = Port(*this, ms);
    if (!p) return;
    // A port that takes no byte for a second is given up on; the handshake that follows fails.
    constexpr std::int32_t kWriteTimeOut = 1000;
    const std::int32_t start = Get_Time_ms();
    while (p->Write(&byte, 1) != 1 && !Wait_Over(*p, start, kWriteTimeOut))
        Wait_For_Output_Room(*p, start, kWriteTimeOut);
}

void Radiometer::Close_Radiometer_Ports() {
    for (int ms = 0; ms < 2; ++ms) {
        if (PortOpen[ms]) {
            // A worker thread may be inside an exchange on the port: it is closed between two.
            plat::Lock lock(csSerial[ms]);
            hComPort[ms].reset();
            PortOpen[ms] = 0;
        }
    }
}

void Radiometer::Close_Ports() {
    Close_Radiometer_Ports();
    if (AzimuthPortOpen) {
        hAzimuthPort.reset();
        AzimuthPortOpen = 0;
    }
}

int Radiometer::Test_6Wire_Lines(int ms, int& baud_out) {
    int score = 0;
    if (LineModeSetting[ms] == 0) {
        Is2Wire[ms] = 0;
        // The repetitions give the line time to settle.
        for (int i = 0; i < 50; ++i) Set_DTR(ms, 0);
        if (!Get_CTS(ms)) ++score;
        for (int i = 0; i < 50; ++i) Set_DTR(ms, 1);
        if (Get_CTS(ms)) ++score;
        for (int i = 0; i < 50; ++i) Set_DTR(ms, 0);
    } else if (LineModeSetting[ms] == 2) {
        score = 2;
    }
    // The two-wire adapter loops DTR back to CTS.
    const bool twoWire = score == 2;
    Is2Wire[ms] = twoWire ? 1 : 0;
    if (twoWire) baud_out = 115200;
    plat::MainThread::Send([ms, twoWire] {
        Current_Instrument_State().LineTestResult[ms] = twoWire ? 1 : 2;
        Events().Show(Instrument_View::Line_Test_Result, ms, {{}, {}, twoWire ? 1 : 0});
    });
    return score;
}

void Radiometer::Open_Azimuth_Drive_Port(int port_number, int baud) {
    if (AzimuthPortOpen) hAzimuthPort.reset();
    hAzimuthPort = plat::OpenComPort(port_number);
    AzimuthPortOpen = 1;  // marked open whatever the result; a missing device fails later
    if (!hAzimuthPort) return;
    hAzimuthPort->SetRTS(false);
    // A rate the port cannot run at would talk to the drive at another: such a port counts as
    // missing, and the drive's exchanges fail as for a missing device.
    if (!hAzimuthPort->Configure({baud, true})) {
        hAzimuthPort.reset();
        return;
    }
    hAzimuthPort->Purge();
}

void Radiometer::Set_Azimuth_Drive_Baud_Rate(int baud) {
    if (!hAzimuthPort) return;
    plat::SerialSettings s = hAzimuthPort->Settings();
    s.BaudRate = baud;
    hAzimuthPort->Configure(s);  // a rate the port cannot run at leaves it at its rate
}
