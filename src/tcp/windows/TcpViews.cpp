#include "tcp/windows/TcpViews.h"

#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "link/InstrumentEvents.h"
#include "link/windows/TDefComPorts.h"
#include "link/windows/TEthernetPW.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/WindowInstrumentEvents.h"
#include "tcp/EthernetCom.h"

namespace {

// The positioner's azimuth on the diagnostics window (the angle, whether it moves, the six status
// bits) and on the azimuth adjustment window when that shows the slot.
void Show_Azimuth_State(int s, const View_Values& values) {
    const std::size_t i = static_cast<std::size_t>(s);
    const std::string angle(values.Text);
    const std::int32_t bits = values.Bits;
    if (Diag) {
        (s == 0 ? Diag->AzPos_M : Diag->AzPos_S).SetCaption(angle);
        (s == 0 ? Diag->AzStatus_M : Diag->AzStatus_S).SetCaption(bits & 1 ? "NOT MOVING" : "MOVING");
        plat::CheckBox* const boxes[2][6] = {{&Diag->PosReach, &Diag->Driver, &Diag->Operating, &Diag->PosRef,
                                              &Diag->NegLimSW, &Diag->PosLimSW},
                                             {&Diag->PosReach_S, &Diag->Driver_S, &Diag->Operating_S,
                                              &Diag->PosRef_S, &Diag->NegLimSW_S, &Diag->PosLimSW_S}};
        for (int b = 0; b < 6; ++b) boxes[i][b]->SetChecked((bits >> b) & 1);
    }
    if (AzimuthAdjustment && AzimuthAdjustment->Selected_MS == s) AzimuthAdjustment->Azi.SetCaption(angle);
}

void Show_Azimuth_Target(int s, const View_Values& values) {
    if (Diag) Diag->Positioner[s].AziTarget->SetText(std::string(values.Text));
}

void Show_Azimuth_Ended(int s, const View_Values&) {
    if (Diag) Diag->Azimuth_Sequence_Ended(s);
}

// The elevation axes on the diagnostics window: Numbers the stepper's and the infrared stepper's
// angle, Bits the moving mask (bit 0 the stepper, bit 1 the infrared stepper) and which of them
// the radiometer has (0x100, 0x200).
void Show_Elevation_State(int s, const View_Values& values) {
    if (!Diag) return;
    const std::int32_t mask = values.Bits;
    if (mask & 0x100) {
        (s == 0 ? Diag->StepPosition_M : Diag->StepPosition_S)
            .SetCaption(Sprintf("   %-.2f°", static_cast<double>(values.Numbers[0])));
        (s == 0 ? Diag->StepStat_M : Diag->StepStat_S).SetCaption(mask & 1 ? "MOVING" : "NOT MOVING");
    }
    if (mask & 0x200) {
        (s == 0 ? Diag->IRPos_M : Diag->IRPos_S)
            .SetCaption(Sprintf("   %-.2f°", static_cast<double>(values.Numbers[1])));
        (s == 0 ? Diag->IRStatus_M : Diag->IRStatus_S).SetCaption(mask & 2 ? "MOVING" : "NOT MOVING");
    }
}

void Enable_Elevation_Buttons(int s, bool enabled) {
    if (Diag) Diag->Enable_Elevation_Buttons(s, enabled);
}

// The drives of the other PC for the file manager: Text the names, each ended by a NUL, Bits
// their count.
void Show_Remote_Drives(int, const View_Values& values) {
    std::vector<std::string> drives;
    std::string_view rest = values.Text;
    for (std::int32_t i = 0; i < values.Bits; ++i) {
        const std::size_t end = rest.find('\0');
        drives.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    TFileTrans::Show_Remote_Drives(drives);
}

// Bits 1 for a direct connection to the radiometer PC, 0 for one through a relay.
void Show_Link_Role(int, const View_Values& values) {
    TFileTrans::Show_Link_Role(values.Bits != 0);
}

void Cut_Connection(int, std::string_view) {
    if (!Form1) return;
    Form1->CutConnection.Execute();
}

// ---- The link's role and the access to the radiometer PC

// The role on the main window: Text "This PC" for the host client, else the host's address;
// Bits 1 for the host client (nothing to try for it).
void Show_Role(int, const View_Values& values) {
    if (!Form1) return;
    Form1->HostIP.SetCaption(std::string(values.Text));
    Form1->HostIP.Show();
    Form1->HostIPLb.Show();
    Form1->TryAccessRadBut.SetVisible(values.Bits == 0);
}

// A secondary client starts nothing on the radiometer; it may still read its configuration.
void Show_Secondary_Client(int, const View_Values&) {
    if (!Form1) return;
    for (plat::Action* a : {&Form1->StopMeasurement, &Form1->ContinueMeasurement, &Form1->EndMeasurement,
                            &Form1->SendCFG, &Form1->LaunchMeasurement, &Form1->ManualControl})
        a->SetEnabled(false);
    Form1->SerConf.SetEnabled(true);
}

// The user access value was refused. Bits 1: this PC was a secondary client, and is the host
// client again (its notice of the host goes, the role shows Text).
void Show_Access_Refused(int slot, const View_Values& values) {
    if (values.Bits != 0) {
        if (OKMess) OKMess->Hide();
        Show_Role(slot, {values.Text, {}, 1});
    }
    if (EthernetPW) EthernetPW->User_Password_Refused();
}

// The lock-out of the other clients went through: the dialogs that led to it close.
void Show_Locked_Out(int, const View_Values&) {
    if (EthernetPW.existing()) EthernetPW->Hide();  // a window never made is not shown
    if (DefComPorts) DefComPorts->Hide();
}

// Bit 0 the user check is on, bit 1 an administrator secret is set. The secret itself the link
// left in ETHCOM, and it waits while this runs.
void Show_Access_Check(int, const View_Values& values) {
    if (!EthernetPW) return;
    EthernetPW->EnaUserPWCheck.SetEnabled(true);
    EthernetPW->Take_Password_State((values.Bits & 1) != 0, ETHCOM.Admin_Code);
}

void Show_Password_Accepted(int, const View_Values&) {
    if (EthernetPW) EthernetPW->User_Password_Accepted();
}

void Start_Connection(int, std::string_view) {
    if (Form1) Form1->Start_Connection();
}

// ---- The main window's network controls

// The connecting animation of the slot starts from its first picture.
void Show_Connecting(int slot, bool on) {
    if (!Form1) return;
    if (on) Form1->ConnectAnimCount[static_cast<std::size_t>(slot)] = 0;
    (slot == 0 ? Form1->MaConnecting : Form1->SlConnecting).SetEnabled(on);
}

void Enable_Network_Retry(int, bool enabled) {
    if (Form1) Form1->RepeatLAN.SetEnabled(enabled);
}

// ---- The remote file window

void Show_Listing(int, const View_Values&) {
    if (TFileTrans* w = FileTrans.existing()) w->Show_Listing();
}

void Show_Copied_Bytes(int, const View_Values&) {
    if (TFileTrans* w = FileTrans.existing()) w->Show_Copied_Bytes();
}

}  // namespace

void Register_Tcp_Views() {
    Register_View(Instrument_View::Tcp_Azimuth_State, Show_Azimuth_State);
    Register_View(Instrument_View::Tcp_Azimuth_Target, Show_Azimuth_Target);
    Register_View(Instrument_View::Tcp_Azimuth_Ended, Show_Azimuth_Ended);
    Register_View(Instrument_View::Tcp_Elevation_State, Show_Elevation_State);
    Register_View(Instrument_View::Tcp_Remote_Drives, Show_Remote_Drives);
    Register_View(Instrument_View::Tcp_Link_Role, Show_Link_Role);
    Register_Control(Instrument_Control::Elevation_Buttons, Enable_Elevation_Buttons);
    Register_Request(Window_Request::Cut_Connection, Cut_Connection);
    Register_View(Instrument_View::Tcp_Role, Show_Role);
    Register_View(Instrument_View::Secondary_Client, Show_Secondary_Client);
    Register_View(Instrument_View::Access_Refused, Show_Access_Refused);
    Register_View(Instrument_View::Locked_Out, Show_Locked_Out);
    Register_View(Instrument_View::Access_Check, Show_Access_Check);
    Register_View(Instrument_View::Password_Accepted, Show_Password_Accepted);
    Register_Request(Window_Request::Start_Connection, Start_Connection);
    Register_Control(Instrument_Control::Connecting_Animation, Show_Connecting);
    Register_Control(Instrument_Control::Network_Retry, Enable_Network_Retry);
    Register_View(Instrument_View::Tcp_Listing, Show_Listing);
    Register_View(Instrument_View::Tcp_Copied_Bytes, Show_Copied_Bytes);
}
