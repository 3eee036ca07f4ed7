#include "link/TEstablishCOMs.h"

#include "base/TextTable.h"
#include "link/InstrumentEvents.h"
#include "link/InstrumentState.h"
#include "link/Radiometer.h"
#include "link/THostAzimuth.h"
#include "tcp/EthernetCom.h"

namespace {
constexpr int kScanPort = 2;  // the slot index through which the line operations reach the probed port
// Without a TCP client a probe would wait for ever; the client bounds its own attempts well
// below this.
constexpr std::uint32_t kTcpProbeWaitMs = 30000;
// How long each handshake-line wait of a slot may last.
constexpr std::int32_t kSixWireHandshakeMs = 20000;
constexpr std::int32_t kTwoWireHandshakeMs = 50;
}  // namespace

TEstablishCOMs::TEstablishCOMs(bool createSuspended) {
    SetName("EstablishCOMsThread");
    if (!createSuspended) Start();
}

void TEstablishCOMs::Execute() {
    Scan_COM_Ports();
    if (ETHCOM.TCP_Selected[0] && ETHCOM.Direct_Connection == 0)
        Synchronize([] { Events().Show(Instrument_View::Relay_Status_Closed, 0); });
}

void TEstablishCOMs::Scan_COM_Ports() {
    if (ETHCOM.TCP_Selected[0]) {
        Scan_TCP();
        return;
    }
    int found[4] = {};
    Survey_Ports(found);
    Assign_Ports(found);
    Start_Connections();
}

// ---- TCP/IP

void TEstablishCOMs::Scan_TCP() {
    RAD.AzimuthPortNumber = -1;
    RAD.AzimuthDriveEnabled = 0;
    ETHCOM.Lan_Test_Active = 0;
    auto probe = [](int slot) {
        ETHCOM.hTCPReplyDone[slot].Wait(kTcpProbeWaitMs);
        ETHCOM.hTCPReplyDone[slot].Reset();
        ETHCOM.Post_Command(22, slot);
        ETHCOM.hTCPReplyDone[slot].Wait(kTcpProbeWaitMs);
    };
    probe(0);
    if (ETHCOM.TCP_Selected[1] && RAD.SlaveEnabled) probe(1);
    // The collector first: starting, it clears the connection-done events that the steps below
    // set, and would then wait for them for good.
    if (!RAD.CollectStarted && RAD.TcpClientReady[0] && ETHCOM.Direct_Connection == 1)
        RAD.Start_Collect_Results();
    if (RAD.TcpClientReady[0]) {
        if (RAD.TcpClientReady[1]) {
            RAD.Start_Acquisition_Threads();
        } else {
            RAD.hConnectDone[1].Set();
            Synchronize([] { Events().Show(Instrument_View::No_Slave, 1); });
        }
        RAD.hConnectDone[2].Set();
        Synchronize([] { Events().Show(Instrument_View::No_Azimuth_Drive, 0); });
        RAD.Start_Rad_Connect(0);
        if (RAD.TcpClientReady[1])
            RAD.Start_Rad_Connect(1);
        else
            Synchronize([] { Clear_Slave_Model(); });
    }
    Synchronize([this] { Show_Scan_Result(); });
}

// ---- Serial lines

void TEstablishCOMs::Progress_Dot() {
    ConnStatusScanText += ".";
    DialogScanText += ".";
    Synchronize([this] { Show_Scan_Progress(); });
}

bool TEstablishCOMs::Has_Cable(int com) const {
    return Valid_Port(com) && RAD.PortStatus[com - 1] == 1;
}

void TEstablishCOMs::Survey_Ports(int found[4]) {
    ConnStatusScanText = Program_Text(99);
    DialogScanText = Program_Text(100);
    Synchronize([this] { Show_Scan_Progress(); });
    CableCount = 0;
    RAD.Slot_Connected[0] = RAD.Slot_Connected[1] = 0;
    RAD.TcpClientReady = {0, 0};
    AnyPortPresent = 0;
    RAD.Close_Ports();
    for (int i = 0; i < 4; ++i) {
        RAD.hScanPort = plat::OpenComPort(i + 1);
        if (!RAD.hScanPort) {
            RAD.PortStatus[i] = 0;
        } else {
            RAD.PortStatus[i] = 2;
            AnyPortPresent = 1;
            RAD.hScanPort->Configure(RAD.hScanPort->Settings());
            int score = 2;
            // A cable is plugged in when DSR follows DTR.
            if (!RAD.SkipCableCheck[0]) {
                score = 0;
                RAD.Set_DTR(kScanPort, 0);
                plat::Sleep(1);
                if (!RAD.Get_DSR(kScanPort)) ++score;
                RAD.Set_DTR(kScanPort, 1);
                plat::Sleep(1);
                if (RAD.Get_DSR(kScanPort)) ++score;
                RAD.Set_DTR(kScanPort, 0);
                plat::Sleep(1);
            }
            if (score == 2) {
                found[CableCount++] = i + 1;
                RAD.PortStatus[i] = 1;
            }
            RAD.hScanPort.reset();
        }
        Progress_Dot();
    }
}

void TEstablishCOMs::Assign_Ports(const int found[4]) {
    masterMissing_ = slaveMissing_ = azimuthMissing_ = -1;
    // A stored number outside COM1..COM4 can only come from an old configuration: unset.
    for (std::int32_t* n : {&RAD.ComPortNumber[0], &RAD.ComPortNumber[1], &RAD.AzimuthPortNumber})
        if (!Valid_Port(*n)) *n = -1;
    if (RAD.ComPortNumber[0] == -1) {
        RAD.ComPortNumber[1] = -1;
        RAD.SlaveEnabled = 0;
        RAD.AzimuthPortNumber = -1;
        RAD.AzimuthDriveEnabled = 0;
        if (CableCount > 0) {
            RAD.ComPortNumber[0] = found[0];
        } else if (AnyPortPresent) {
            for (int i = 3; i >= 0; --i)
                if (RAD.PortStatus[i] != 0) RAD.ComPortNumber[0] = i + 1;
        }
        if (RAD.ComPortNumber[0] > 0) Open_Radiometer_Port(0, RAD.ComPortNumber[0], RAD.BaudRate[0]);
    } else if (RAD.PortStatus[RAD.ComPortNumber[0] - 1] != 0) {
        Open_Radiometer_Port(0, RAD.ComPortNumber[0], RAD.BaudRate[0]);
    } else {
        masterMissing_ = RAD.ComPortNumber[0];
        RAD.ComPortNumber[0] = -1;
    }
    if (RAD.SlaveEnabled && RAD.ComPortNumber[1] > 0) {
        if (RAD.PortStatus[RAD.ComPortNumber[1] - 1] != 0) {
            Open_Radiometer_Port(1, RAD.ComPortNumber[1], RAD.BaudRate[1]);
        } else {
            slaveMissing_ = RAD.ComPortNumber[1];
            RAD.ComPortNumber[1] = -1;
            RAD.SlaveEnabled = 0;
        }
    } else {
        RAD.SlaveEnabled = 0;
        RAD.ComPortNumber[1] = -1;
    }
    if (RAD.AzimuthDriveEnabled && RAD.AzimuthPortNumber > 0) {
        if (RAD.PortStatus[RAD.AzimuthPortNumber - 1] == 0) {
            azimuthMissing_ = RAD.AzimuthPortNumber;
            RAD.AzimuthPortNumber = -1;
            RAD.AzimuthDriveEnabled = 0;
        }
    } else {
        RAD.AzimuthPortNumber = -1;
        RAD.AzimuthDriveEnabled = 0;
    }
}

void TEstablishCOMs::Start_Connections() {
    const bool masterCable = Has_Cable(RAD.ComPortNumber[0]);
    const bool slaveCable = Has_Cable(RAD.ComPortNumber[1]);
    Instrument_State& state = Current_Instrument_State();
    const bool connect = state.AutoConnect != 0 && RAD.ComPortNumber[0] > 0;
    if (!RAD.CollectStarted && masterCable && state.AutoConnect) RAD.Start_Collect_Results();
    const bool startConnections = connect && masterCable;
    if (connect) {
        Synchronize([] { Events().Show(Instrument_View::Connecting_Status, 0); });
        if (masterCable) {
            if (slaveCable) {
                RAD.Start_Acquisition_Threads();
            } else {
                RAD.hConnectDone[1].Set();
                Synchronize([] { Events().Show(Instrument_View::No_Slave, 1); });
            }
            if (!RAD.AzimuthDriveEnabled) {
                RAD.hConnectDone[2].Set();
                Synchronize([] { Events().Show(Instrument_View::No_Azimuth_Drive, 0); });
            } else if (!state.AzimuthThreadStarted) {
                state.AzimuthThreadStarted = 1;
                auto* drive = new THostAzimuth(true);
                drive->SetFreeOnTerminate(true);
                RAD.HostAzimuth = drive;
                drive->Start();
                plat::Sleep(100);
            }
            if (!slaveCable) Synchronize([] { Clear_Slave_Model(); });
        }
    }
    // The result display comes before the connection threads start, so that a radiometer that
    // answers at once does not have its "connected" texts overwritten by the scan's own.
    Synchronize([this] { Show_Scan_Result(); });
    if (!startConnections) return;
    RAD.Start_Rad_Connect(0);
    if (slaveCable) RAD.Start_Rad_Connect(1);
    if (RAD.AzimuthDriveEnabled) {
        RAD.HostAzimuthRequest = 6;
        RAD.hHostAzimuth.Set();
    }
}

void TEstablishCOMs::Open_Radiometer_Port(int ms, int com, int baud) {
    if (RAD.PortOpen[ms]) RAD.hComPort[ms].reset();
    RAD.hComPort[ms] = plat::OpenComPort(com);
    RAD.PortOpen[ms] = 1;
    const int mode = RAD.Test_6Wire_Lines(ms, baud);
    if (RAD.hComPort[ms]) {
        // A rate the port cannot run at would talk to the radiometer at another: the port then
        // counts as one that could not be opened, and connecting fails with the link's own
        // message.
        if (RAD.hComPort[ms]->Configure({baud, mode == 2}))
            RAD.Purge_Port(ms);
        else
            RAD.hComPort[ms].reset();
    }
    // A time, not a count of status reads measured on this host: a busy host must not make the
    // handshake fail.
    RAD.HandshakeTimeOut[ms] = mode == 2 ? kTwoWireHandshakeMs : kSixWireHandshakeMs;
    Progress_Dot();
}

// ---- What the windows show, on the main thread

void TEstablishCOMs::Show_Scan_Progress() {
    Events().Status_Text(Status_Bar::Port_Scan, 0, DialogScanText, 0);
    Events().Show(Instrument_View::Scan_Progress, 0, {ConnStatusScanText, {}, 0});
}

void TEstablishCOMs::Clear_Slave_Model() {
    RAD.Radiometer_Type[1] = 0;
    Events().Show(Instrument_View::Slave_Model_Cleared, 1);
}

void TEstablishCOMs::Show_Scan_Result() {
    const float values[Scan_Result_Values] = {
        static_cast<float>(AnyPortPresent), static_cast<float>(CableCount),
        static_cast<float>(masterMissing_), static_cast<float>(slaveMissing_),
        static_cast<float>(azimuthMissing_)};
    Events().Show(Instrument_View::Scan_Result, 0, {{}, values, 0});
}
