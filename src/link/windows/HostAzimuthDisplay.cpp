// What the windows show of the external azimuth drive's thread: the search for its port on the
// connection status window and the link settings dialog, the reference run, the drive's status
// and position on the diagnostics window, the main window and the azimuth adjustment window.
#include <string>

#include "base/TextFormat.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "link/THostAzimuth.h"
#include "link/windows/ScanViews.h"
#include "link/windows/TConnStatus.h"
#include "link/windows/TDefComPorts.h"
#include "shell/TForm1.h"
#include "shell/WindowInstrumentEvents.h"

namespace {

constexpr int tDriveFound = 107, tDriveNotFound = 108, tDrivingToReference = 106, tSearchRef = 247;

std::string Text(int entry) {
    return Form1 ? Form1->TextTable[static_cast<std::size_t>(entry)] : std::string();
}

// index the port; Numbers[0] the baud rate; Bits the step of the search.
void Show_Port(int port, const View_Values& values) {
    const int rate = values.Numbers.empty() ? 0 : static_cast<int>(values.Numbers[0]);
    switch (static_cast<Host_Azimuth_Search>(values.Bits)) {
        case Host_Azimuth_Search::Trying:
            if (!ConnStatus || !Form1) return;
            ConnStatus->AzimuthAction.SetCaption(Sprintf(Form1->FormatTexts[3].c_str(), port));
            ConnStatus->AzimuthMessage.SetCaption(Sprintf(Form1->FormatTexts[4].c_str(), rate));
            return;
        case Host_Azimuth_Search::Found:
            if (!Form1) return;
            if (ConnStatus) ConnStatus->AzimuthMessage.SetCaption(Text(tDriveFound));
            if (DefComPorts) DefComPorts->AziBaudR.SetCaption(Sprintf("%d", rate));
            return;
        case Host_Azimuth_Search::Not_Found:
            if (!Form1) return;
            if (ConnStatus) ConnStatus->AzimuthMessage.SetCaption(Text(tDriveNotFound));
            return;
    }
}

// Bits: the run is part of the search (only the connection window shows it).
void Show_Reference_Run(int ms, const View_Values& values) {
    const bool quiet = values.Bits != 0;
    if (ConnStatus) ConnStatus->AzimuthAction.SetCaption(Text(tDrivingToReference));
    if (!quiet && Diag) (ms == 0 ? Diag->AzPos_M : Diag->AzPos_S).SetCaption(Text(tSearchRef));
}

// Bits the six status bits (reached, driver, operating, referenced, negative and positive limit);
// the scaling comes from RAD, read while the thread waits.
void Show_Status(int ms, const View_Values& values) {
    if (!Diag) return;
    TDiag& d = *Diag;
    plat::CheckBox* boxes[2][6] = {
        {&d.PosReach, &d.Driver, &d.Operating, &d.PosRef, &d.NegLimSW, &d.PosLimSW},
        {&d.PosReach_S, &d.Driver_S, &d.Operating_S, &d.PosRef_S, &d.NegLimSW_S, &d.PosLimSW_S}};
    for (int b = 0; b < 6; ++b) boxes[ms][b]->SetChecked(((values.Bits >> b) & 1) != 0);
    const auto slot = static_cast<std::size_t>(ms);
    (ms == 0 ? d.PosZ_M : d.PosZ_S).SetCaption(Sprintf("%d", RAD.Azimuth_PosZ[slot]));
    (ms == 0 ? d.PosN_M : d.PosN_S).SetCaption(Sprintf("%d", RAD.Azimuth_PosN[slot]));
    (ms == 0 ? d.VelZ_M : d.VelZ_S).SetCaption(Sprintf("%d", RAD.Azimuth_VelZ[slot]));
    (ms == 0 ? d.VelN_M : d.VelN_S).SetCaption(Sprintf("%d", RAD.Azimuth_VelN[slot]));
}

// Text the angle as shown.
void Show_Position(int ms, const View_Values& values) {
    const std::string text(values.Text);
    if (Diag) (ms == 0 ? Diag->AzPos_M : Diag->AzPos_S).SetCaption(text);
    if (!Form1) return;
    (ms == 0 ? Form1->MAzi : Form1->SAzi).SetCaption(text);
    if (ms != 0) return;
    Form1->IAzi.SetCaption(text);
    if (AzimuthAdjustment) AzimuthAdjustment->Azi.SetCaption(text);
}

void Enable_Azimuth_Buttons(int ms, bool enabled) {
    if (Diag) Diag->Enable_Azimuth_Buttons(ms, enabled);
}

}  // namespace

void Register_Host_Azimuth_Views() {
    Register_View(Instrument_View::Host_Azimuth_Port, Show_Port);
    Register_View(Instrument_View::Host_Azimuth_Reference, Show_Reference_Run);
    Register_View(Instrument_View::Host_Azimuth_Status, Show_Status);
    Register_View(Instrument_View::Host_Azimuth_Position, Show_Position);
    Register_Control(Instrument_Control::Azimuth_Buttons, Enable_Azimuth_Buttons);
}
