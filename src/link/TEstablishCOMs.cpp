#include "link/TEstablishCOMs.h"

#include "base/TextFormat.h"
#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "diagnostics/THostAzimuth.h"
#include "link/Radiometer.h"
#include "link/windows/TConnStatus.h"
#include "link/windows/TDefComPorts.h"
#include "shell/TAttention.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

namespace {
constexpr int kScanPort = 2;  // the slot index through which the line operations reach the probed port
// Without a TCP client a probe would wait for ever; the client bounds its own attempts well
// below this.
constexpr std::uint32_t kTcpProbeWaitMs = 30000;
// How long each handshake-line wait of a slot may last.
constexpr std::int32_t kSixWireHandshakeMs = 20000;
constexpr std::int32_t kTwoWireHandshakeMs = 50;

bool Valid_Port(int n) {
    return n >= 1 && n <= 4;
}
}  // namespace

TEstablishCOMs::TEstablishCOMs(bool createSuspended) {
    SetName("EstablishCOMsThread");
    if (!createSuspended) Start();
}

void TEstablishCOMs::Execute() {
    Scan_COM_Ports();
    if (ETHCOM.TCP_Selected[0] && ETHCOM.Direct_Connection == 0)
        Synchronize([this] { Close_Status_For_Relay(); });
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
    if (DefComPorts) DefComPorts->LanTestActive = 0;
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
            Synchronize([this] { Show_No_Slave(); });
        }
        RAD.hConnectDone[2].Set();
        Synchronize([this] { Show_No_Azimuth_Drive(); });
        RAD.Start_Rad_Connect(0);
        if (RAD.TcpClientReady[1])
            RAD.Start_Rad_Connect(1);
        else
            Synchronize([this] { Clear_Slave_Model(); });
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
    ConnStatusScanText = Form1->TextTable[99];
    DialogScanText = Form1->TextTable[100];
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
    const bool connect = Form1->AutoConnect != 0 && RAD.ComPortNumber[0] > 0;
    if (!RAD.CollectStarted && masterCable && Form1->AutoConnect) RAD.Start_Collect_Results();
    const bool startConnections = connect && masterCable;
    if (connect) {
        Synchronize([this] { Show_Connecting_Status(); });
        if (masterCable) {
            if (slaveCable) {
                RAD.Start_Acquisition_Threads();
            } else {
                RAD.hConnectDone[1].Set();
                Synchronize([this] { Show_No_Slave(); });
            }
            if (!RAD.AzimuthDriveEnabled) {
                RAD.hConnectDone[2].Set();
                Synchronize([this] { Show_No_Azimuth_Drive(); });
            } else if (!Form1->AzimuthThreadStarted) {
                Form1->AzimuthThreadStarted = 1;
                auto* drive = new THostAzimuth(true);
                drive->SetFreeOnTerminate(true);
                RAD.HostAzimuth = drive;
                drive->Start();
                plat::Sleep(100);
            }
            if (!slaveCable) Synchronize([this] { Clear_Slave_Model(); });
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

// ---- Main-thread parts

void TEstablishCOMs::Show_Scan_Progress() {
    if (DefComPorts) DefComPorts->ScanningCOMs.SetCaption(DialogScanText);
    if (ConnStatus) ConnStatus->ScanCOMs.SetCaption(ConnStatusScanText);
}

void TEstablishCOMs::Show_Connecting_Status() {
    if (!ConnStatus) return;
    ConnStatus->Clear_Status();
    ConnStatus->ShowForm();
}

void TEstablishCOMs::Show_No_Slave() {
    if (!ConnStatus) return;
    plat::Font f = ConnStatus->SlaveMessage.GetFont();
    f.Color = plat::colors::Green;
    ConnStatus->SlaveMessage.SetFont(f);
    ConnStatus->SlaveAction.SetCaption(Form1->TextTable[96]);
    ConnStatus->SlaveMessage.SetCaption(Form1->TextTable[98]);
    ConnStatus->SlaveAction.Repaint();
    ConnStatus->SlaveMessage.Repaint();
}

void TEstablishCOMs::Show_No_Azimuth_Drive() {
    if (!ConnStatus) return;
    plat::Font f = ConnStatus->AzimuthMessage.GetFont();
    f.Color = plat::colors::Green;
    ConnStatus->AzimuthMessage.SetFont(f);
    ConnStatus->AzimuthAction.SetCaption(Form1->TextTable[97]);
    ConnStatus->AzimuthMessage.SetCaption(Form1->TextTable[98]);
    ConnStatus->AzimuthAction.Repaint();
    ConnStatus->AzimuthMessage.Repaint();
}

void TEstablishCOMs::Clear_Slave_Model() {
    RAD.Radiometer_Type[1] = 0;
    Form1->Configure_For_Instrument(1);
}

void TEstablishCOMs::Close_Status_For_Relay() {
    if (ConnStatus) ConnStatus->Close();
    Form1->DataTrans.SetEnabled(true);
}

void TEstablishCOMs::Show_Scan_Result() {
    TForm1& f = *Form1;
    auto message = [](const std::string& text) {
        if (OKMess) OKMess->PMess(text);
    };
    auto close_status = [] {
        if (ConnStatus) ConnStatus->Close();
    };
    auto scan_panel = [](const std::string& text) {
        if (DefComPorts) DefComPorts->ScanningCOMs.SetCaption(text);
    };
    f.AutoConnect = DefComPorts && DefComPorts->AutoConn.Checked() ? 1 : 0;
    const bool serial = !ETHCOM.TCP_Selected[0];
    if (serial) {
        if (DefComPorts) DefComPorts->Update_Port_Selection();
        if (!AnyPortPresent)
            message(f.TextTable[336]);
        else if (CableCount == 0)
            message(f.TextTable[337]);
        const int master = RAD.ComPortNumber[0];
        if (Valid_Port(master) && RAD.PortStatus[master - 1] == 2)
            message(Sprintf(f.FormatTexts[53].c_str(), master));
        if (masterMissing_ > 0) message(Sprintf(f.FormatTexts[54].c_str(), masterMissing_));
        const int slave = RAD.ComPortNumber[1];
        if (RAD.SlaveEnabled && Valid_Port(slave) && RAD.PortStatus[slave - 1] == 2)
            message(Sprintf(f.FormatTexts[55].c_str(), slave));
        if (slaveMissing_ > 0) message(Sprintf(f.FormatTexts[56].c_str(), slaveMissing_));
        if (azimuthMissing_ > 0) message(Sprintf(f.FormatTexts[57].c_str(), azimuthMissing_));
    }
    f.Connect.SetEnabled(true);
    for (plat::Action* a : {&f.SendCFG, &f.DataTrans, &f.StopMeasurement, &f.ContinueMeasurement,
                            &f.EndMeasurement, &f.AbsolutCal})
        a->SetEnabled(false);
    f.Viewer.SetEnabled(true);
    f.Set_StatusBar_Captions(false);
    const auto& prefix = f.StatusBarPrefix;
    auto master_view = [&f] {
        f.StatusBar2.Hide();
        f.StatusBar3.SetTop(f.StatusBar2.Top());
        for (int i = 3; i <= 5; ++i) f.StatusBar3.SetPanelText(i, "");
        f.Set_Slave_Controls();
        if (AbsCal) AbsCal->Switch_To(0);
        if (Diag) Diag->Switch_To(0);
    };
    if (RAD.ComPortNumber[0] == -1 && RAD.Slot_Connected[0] == 0) {
        f.StatusBar1.SetPanelText(0, prefix[0] + f.TextTable[258], 258);
        f.StatusBar1.SetPanelText(1, prefix[2] + f.TextTable[259], 259);
        f.StatusBar1.SetPanelText(2, prefix[4] + f.TextTable[264], 264);
        master_view();
        scan_panel(f.TextTable[265]);
        close_status();
        if (Attention) Attention->Close();
        return;
    }
    {
        const int master = RAD.ComPortNumber[0];
        if (!serial) {
            close_status();
        } else if (Valid_Port(master) && RAD.PortStatus[master - 1] == 2) {
            f.StatusBar1.SetPanelText(0, prefix[0] + f.TextTable[261], 261);
            scan_panel(f.TextTable[265]);
            f.StatusBar1.SetPanelText(1, prefix[2] + f.TextTable[259], 259);
            close_status();
            f.StatusBar1.SetPanelText(2, prefix[4] + Sprintf("COM%d [%d]-NC", master, RAD.BaudRate[0]));
        } else {
            scan_panel(f.TextTable[266]);
            if (ConnStatus) ConnStatus->ScanCOMs.SetCaption(f.TextTable[95]);
            f.StatusBar1.SetPanelText(0, prefix[0] + f.TextTable[262], 262);
            f.StatusBar1.SetPanelText(1, prefix[2] + f.TextTable[263], 263);
            f.StatusBar1.SetPanelText(2, prefix[4] + Sprintf("COM%d [%d]", master, RAD.BaudRate[0]));
        }
        if (RAD.SlaveEnabled) {
            const int slave = RAD.ComPortNumber[1];
            if (ETHCOM.TCP_Selected[1]) {
                close_status();
            } else if (Valid_Port(slave) && RAD.PortStatus[slave - 1] == 2) {
                f.StatusBar2.SetPanelText(0, f.StatusBarPrefix[1] + f.TextTable[261], 261);
                scan_panel(f.TextTable[265]);
                f.StatusBar2.SetPanelText(1, f.StatusBarPrefix[3] + f.TextTable[259], 259);
                f.Set_StatusBar_Captions(false);
                f.StatusBar2.SetPanelText(
                    2, f.StatusBarPrefix[5] + Sprintf("COM%d [%d]-NC", slave, RAD.BaudRate[1]));
                close_status();
            } else {
                scan_panel(f.TextTable[266]);
                if (ConnStatus) ConnStatus->ScanCOMs.SetCaption(f.TextTable[95]);
                f.StatusBar2.SetPanelText(0, f.StatusBarPrefix[1] + f.TextTable[262], 262);
                f.StatusBar2.SetPanelText(1, f.StatusBarPrefix[3] + f.TextTable[263], 263);
                f.Set_StatusBar_Captions(true);
                f.StatusBar2.SetPanelText(
                    2, f.StatusBarPrefix[5] + Sprintf("COM%d [%d]", slave, RAD.BaudRate[1]));
                f.StatusBar2.Show();
                f.StatusBar3.SetTop(f.StatusBar2.Top() - 19);
                f.StatusBar1.SetPanelText(
                    2, f.StatusBarPrefix[4] + Sprintf("COM%d [%d]", master, RAD.BaudRate[0]));
            }
        } else {
            master_view();
        }
    }
    f.StatusBar1.SetPanelText(
        3, f.StatusBarPrefix[6] + (RAD.AzimuthDriveEnabled
                                       ? Sprintf("COM%d [%d]", RAD.AzimuthPortNumber, RAD.AzimuthBaudRate)
                                       : f.TextTable[264]));
    if (Attention) Attention->Close();
}
