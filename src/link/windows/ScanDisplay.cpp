// What the windows show of the port scan: its progress on the link settings dialog and the
// connection status window, the connecting texts, the slave and azimuth drive left out, the
// windows laid out without a slave, the status window closed for a relay, and the scan's result
// on the main window's status bars and controls, with the messages that name what is missing;
// then the connections' outcome and the operation modes read after them.
#include <string>

#include "base/TextFormat.h"
#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "link/TEstablishCOMs.h"
#include "link/windows/ScanViews.h"
#include "link/windows/TCommunicationError.h"
#include "link/windows/TConnStatus.h"
#include "link/windows/TDefComPorts.h"
#include "shell/TAttention.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/WindowInstrumentEvents.h"
#include "tcp/EthernetCom.h"

namespace {

// Text the connection window's scanning text (the dialog's comes as the scan panel's text).
void Show_Scan_Progress(int, const View_Values& values) {
    if (ConnStatus) ConnStatus->ScanCOMs.SetCaption(std::string(values.Text));
}

// The texts are cleared before the window is shown, so that it does not appear with those of an
// earlier connection.
void Show_Connecting_Status(int, const View_Values&) {
    if (!ConnStatus) return;
    ConnStatus->Clear_Status();
    ConnStatus->ShowForm();
}

// A part of the connection left out (no slave, no azimuth drive): what it is, in green.
void Show_Left_Out(plat::Panel& action, plat::Panel& message, int actionEntry) {
    // The panel's font is copied, recoloured and set back, so the message keeps its face and size.
    // The action panel's font is left alone.
    plat::Font f = message.GetFont();
    f.Color = plat::colors::Green;
    message.SetFont(f);
    // Form1 is used here without a check, and the two callers test only ConnStatus, so the main
    // window must exist before these views are shown.
    action.SetCaption(Form1->TextTable[static_cast<std::size_t>(actionEntry)]);
    message.SetCaption(Form1->TextTable[98]);
    action.Repaint();
    message.Repaint();
}

// The slave and the azimuth drive differ only in their panels and in the entry for the action, 96
// or 97. The message is entry 98 for both.
void Show_No_Slave(int, const View_Values&) {
    if (!ConnStatus) return;
    Show_Left_Out(ConnStatus->SlaveAction, ConnStatus->SlaveMessage, 96);
}

void Show_No_Azimuth_Drive(int, const View_Values&) {
    if (!ConnStatus) return;
    Show_Left_Out(ConnStatus->AzimuthAction, ConnStatus->AzimuthMessage, 97);
}

// The slave's model, cleared in RAD just before.
void Configure_Without_Slave(int, const View_Values&) {
    // 1 is the slave's index here, as in RAD's arrays, where 0 is the master.
    Form1->Configure_For_Instrument(1);
}

// Show_Scan_Result disables DataTrans, so this view has to come after a scan result for the action
// to stay enabled.
void Close_Status_For_Relay(int, const View_Values&) {
    if (ConnStatus) ConnStatus->Close();
    Form1->DataTrans.SetEnabled(true);
}

// Numbers the scan's findings (TEstablishCOMs::Scan_Result_Value).
void Show_Scan_Result(int, const View_Values& values) {
    // A finding beyond the end of the list reads as -1, which raises no message below: -1 is not
    // zero for anyPort, not equal to 0 for cables, and not above 0 for the missing ports.
    const auto found = [&values](TEstablishCOMs::Scan_Result_Value v) {
        return v < values.Numbers.size() ? static_cast<int>(values.Numbers[v]) : -1;
    };
    const int anyPort = found(TEstablishCOMs::Any_Port_Present);
    const int cables = found(TEstablishCOMs::Cable_Count);
    const int masterMissing = found(TEstablishCOMs::Master_Missing);
    const int slaveMissing = found(TEstablishCOMs::Slave_Missing);
    const int azimuthMissing = found(TEstablishCOMs::Azimuth_Missing);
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
    // Without the link settings dialog there is no check box to read, and AutoConnect becomes 0.
    f.AutoConnect = DefComPorts && DefComPorts->AutoConn.Checked() ? 1 : 0;
    // The master's link alone decides whether the serial messages are shown. The slave's own TCP
    // choice is looked at further down.
    const bool serial = !ETHCOM.TCP_Selected[0];
    if (serial) {
        if (DefComPorts) DefComPorts->Update_Port_Selection();
        // With no port at all the cable message is left out, as it would add nothing.
        if (!anyPort)
            message(f.TextTable[336]);
        else if (cables == 0)
            message(f.TextTable[337]);
        // PortStatus is indexed by the port number less one, so COM3 is found at PortStatus[2].
        // Valid_Port has to be tested first, because a port number of -1 would index before the
        // array. Status 2 is the state marked "-NC" on the status bars below.
        const int master = RAD.ComPortNumber[0];
        if (TEstablishCOMs::Valid_Port(master) && RAD.PortStatus[master - 1] == 2)
            message(Sprintf(f.FormatTexts[53].c_str(), master));
        // The finding is both the condition and the number put into the text: 4 gives the message
        // with 4 in it, 0 or -1 gives none.
        if (masterMissing > 0) message(Sprintf(f.FormatTexts[54].c_str(), masterMissing));
        const int slave = RAD.ComPortNumber[1];
        if (RAD.SlaveEnabled && TEstablishCOMs::Valid_Port(slave) && RAD.PortStatus[slave - 1] == 2)
            message(Sprintf(f.FormatTexts[55].c_str(), slave));
        if (slaveMissing > 0) message(Sprintf(f.FormatTexts[56].c_str(), slaveMissing));
        if (azimuthMissing > 0) message(Sprintf(f.FormatTexts[57].c_str(), azimuthMissing));
    }
    // The controls are set before the branches below, because the first of those returns early and
    // must leave them in the same state.
    f.Connect.SetEnabled(true);
    for (plat::Action* a : {&f.SendCFG, &f.DataTrans, &f.StopMeasurement, &f.ContinueMeasurement,
                            &f.EndMeasurement, &f.AbsolutCal})
        a->SetEnabled(false);
    f.Viewer.SetEnabled(true);
    f.Set_StatusBar_Captions(false);
    const auto& prefix = f.StatusBarPrefix;
    // The layout for a master alone: the third status bar moves up into the place of the hidden
    // second one, and the calibration and diagnostics windows turn to the master. It serves both a
    // scan without a master and one without a slave.
    auto master_view = [&f] {
        f.StatusBar2.Hide();
        f.StatusBar3.SetTop(f.StatusBar2.Top());
        for (int i = 3; i <= 5; ++i) f.StatusBar3.SetPanelText(i, "");
        f.Set_Slave_Controls();
        if (AbsCal) AbsCal->Switch_To(0);
        if (Diag) Diag->Switch_To(0);
    };
    // A port number of -1 is not enough to count the master as absent: if its slot is connected,
    // the ordinary branches below are taken.
    if (RAD.ComPortNumber[0] == -1 && RAD.Slot_Connected[0] == 0) {
        // The last argument repeats the number of the text entry shown. Panel texts built from
        // port numbers pass none.
        f.StatusBar1.SetPanelText(0, prefix[0] + f.TextTable[258], 258);
        f.StatusBar1.SetPanelText(1, prefix[2] + f.TextTable[259], 259);
        f.StatusBar1.SetPanelText(2, prefix[4] + f.TextTable[264], 264);
        master_view();
        scan_panel(f.TextTable[265]);
        close_status();
        // The return skips the azimuth drive's panel and the closing of Attention at the end, so
        // Attention is closed here too.
        if (Attention) Attention->Close();
        return;
    }
    {
        const int master = RAD.ComPortNumber[0];
        // A master on TCP has no COM port to report, so its panels are not written here.
        if (!serial) {
            close_status();
        } else if (TEstablishCOMs::Valid_Port(master) && RAD.PortStatus[master - 1] == 2) {
            f.StatusBar1.SetPanelText(0, prefix[0] + f.TextTable[261], 261);
            scan_panel(f.TextTable[265]);
            f.StatusBar1.SetPanelText(1, prefix[2] + f.TextTable[259], 259);
            close_status();
            // Port 3 at 38400 baud reads "COM3 [38400]-NC" here, and "COM3 [38400]" in the branch
            // below.
            f.StatusBar1.SetPanelText(2, prefix[4] + Sprintf("COM%d [%d]-NC", master, RAD.BaudRate[0]));
        } else {
            scan_panel(f.TextTable[266]);
            // The connection window stays open in this branch and gets a new text, whereas the two
            // branches above close it.
            if (ConnStatus) ConnStatus->ScanCOMs.SetCaption(f.TextTable[95]);
            f.StatusBar1.SetPanelText(0, prefix[0] + f.TextTable[262], 262);
            f.StatusBar1.SetPanelText(1, prefix[2] + f.TextTable[263], 263);
            f.StatusBar1.SetPanelText(2, prefix[4] + Sprintf("COM%d [%d]", master, RAD.BaudRate[0]));
        }
        // The slave comes after the master, so where both are serial the slave's text is the one
        // that stays on the scan panel.
        if (RAD.SlaveEnabled) {
            const int slave = RAD.ComPortNumber[1];
            if (ETHCOM.TCP_Selected[1]) {
                close_status();
            } else if (TEstablishCOMs::Valid_Port(slave) && RAD.PortStatus[slave - 1] == 2) {
                f.StatusBar2.SetPanelText(0, f.StatusBarPrefix[1] + f.TextTable[261], 261);
                scan_panel(f.TextTable[265]);
                f.StatusBar2.SetPanelText(1, f.StatusBarPrefix[3] + f.TextTable[259], 259);
                f.Set_StatusBar_Captions(false);
                // The second status bar is filled in but not shown in this branch. Show is called
                // only in the branch below.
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
                // The third bar stands 19 above the top of the second, so both can be seen: with
                // the second at 500 it goes to 481, while master_view puts it at 500 itself.
                f.StatusBar3.SetTop(f.StatusBar2.Top() - 19);
                f.StatusBar1.SetPanelText(
                    2, f.StatusBarPrefix[4] + Sprintf("COM%d [%d]", master, RAD.BaudRate[0]));
            }
        } else {
            master_view();
        }
    }
    // Every path except the early return ends here. A drive on port 4 at 9600 baud reads "COM4
    // [9600]", and without a drive entry 264 takes its place.
    f.StatusBar1.SetPanelText(
        3, f.StatusBarPrefix[6] + (RAD.AzimuthDriveEnabled
                                       ? Sprintf("COM%d [%d]", RAD.AzimuthPortNumber, RAD.AzimuthBaudRate)
                                       : f.TextTable[264]));
    if (Attention) Attention->Close();
}

// The operation modes just read (in RAD, while the collector waits).
void Show_Measurement_Status(int, const View_Values&) {
    // The measurement status follows the master's mode alone. The separate mode display is
    // refreshed only while a slave is connected.
    Form1->Update_Measurement_Status(RAD.Operation_Mode[0]);
    if (RAD.Slave_Connected) Form1->Show_Operation_Mode();
}

// The connections' outcome, once every radiometer and the azimuth drive have finished.
void Show_Connection_Results(int, const View_Values&) {
    // A reconnection after a lost device belongs to the communication-error window: a
    // radiometer that does not answer yet is tried again there, without a message each time.
    // A window not made yet has never started a reconnection.
    if (TCommunicationError* e = CommunicationError.existing();
        e && e->Reconnecting && !e->Reconnection_Done())
        return;
    // Reached after an ordinary connect, or after a reconnection for which Reconnection_Done
    // returned true. In that case it has already restarted the saved timers and closed the error
    // window. When it returned false it has closed the port and started the countdown again.
    TForm1& f = *Form1;
    auto message = [](const std::string& text) {
        if (OKMess) OKMess->PMess(text);
    };
    if (ConnStatus) ConnStatus->Close();
    f.Fill_Frequency_Lists();
    f.Redraw_All_Displays();
    if (RAD.Slot_Connected[0]) {
        // Calibration states 0 and 2 each have a message of their own; other values pass silently.
        if (RAD.Calibration_State[0] == 0) message(f.TextTable[338]);
        if (RAD.Calibration_State[0] == 2) message(f.TextTable[339]);
        if (Diag) Diag->IRR2SensGB_M.SetVisible(RAD.IRR2_Fitted[0] != 0);
        // Modes 0 and 4 count as not measuring, as in TCommunicationError::Resume. In another mode
        // the master is already measuring, and the main window joins that run.
        if (RAD.Operation_Mode[0] != 0 && RAD.Operation_Mode[0] != 4) f.Resume_Running_Measurement();
    } else {
        message(f.TextTable[340]);
        f.StatusBar1.SetPanelText(0, f.StatusBarPrefix[0] + f.TextTable[260], 260);
        f.StatusBar1.SetPanelText(1, f.StatusBarPrefix[2] + f.TextTable[259], 259);
    }
    if (RAD.Slot_Connected[1]) {
        if (RAD.Calibration_State[1] == 0) message(f.TextTable[341]);
        if (RAD.Calibration_State[1] == 2) message(f.TextTable[342]);
        if (Diag) Diag->IRR2SensGB_S.SetVisible(RAD.IRR2_Fitted[1] != 0);
    }
    // A slave without a COM port, such as one at -1, is not reported as failed, since no serial
    // connection to it was expected.
    if (RAD.ComPortNumber[1] > 0 && !RAD.Slot_Connected[1]) {
        message(f.TextTable[343]);
        f.StatusBar2.SetPanelText(0, f.StatusBarPrefix[1] + f.TextTable[260], 260);
        f.StatusBar2.SetPanelText(1, f.StatusBarPrefix[3] + f.TextTable[259], 259);
    }
    if (Diag) Diag->Switch_To(0);
}

}  // namespace

// The handlers are local to this file, so they are reached only through the views registered here.
// A view that is not registered would leave its handler uncalled.
void Register_Scan_Display_Views() {
    Register_View(Instrument_View::Scan_Progress, Show_Scan_Progress);
    Register_View(Instrument_View::Connecting_Status, Show_Connecting_Status);
    Register_View(Instrument_View::No_Slave, Show_No_Slave);
    Register_View(Instrument_View::No_Azimuth_Drive, Show_No_Azimuth_Drive);
    Register_View(Instrument_View::Slave_Model_Cleared, Configure_Without_Slave);
    Register_View(Instrument_View::Relay_Status_Closed, Close_Status_For_Relay);
    Register_View(Instrument_View::Scan_Result, Show_Scan_Result);
    Register_View(Instrument_View::Operation_Mode, Show_Measurement_Status);
    Register_View(Instrument_View::Connection_Results, Show_Connection_Results);
}
