#include "support/WindowTestHooks.h"

#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "link/windows/TCommunicationError.h"
#include "link/windows/TConnStatus.h"
#include "link/windows/TDefComPorts.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TWarning.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"

namespace testsupport {

namespace {

// A scan fills the port dialog's "Sync. to Rad. GPS Clock" box from the setting, and the first
// time that turns the box on, its handler asks the master for its clock (utility code 1). Posted
// during a scan, that request reaches the radiometer whenever the utility thread gets to it,
// after the connection came up when the machine is slow; the box is brought into line before the
// reset's rings run out, so that its request runs out with the link down.
void Align_Clock_Box() {
    if (DefComPorts && Form1) DefComPorts->SyncToRad.SetChecked(Form1->SyncToRadClock != 0);
}

void Put_Back_Windows() {
    if (TCommunicationError* e = CommunicationError.existing()) {
        e->Timer1.SetEnabled(false);
        e->Reconnecting = false;
        e->Close();
        e->RoutineName.SetCaption("");
    }
    if (ConnStatus) ConnStatus->Close();
    if (OKMess) OKMess->Close();
    if (TWarning* w = Warning.existing()) w->Close();
    if (Form1) {
        Form1->LastMeasStatus = -1;
        Form1->ResumeCount = 0;
        Form1->TimerOnline.SetEnabled(false);
        Form1->MeasurementTimer.SetEnabled(false);
        // A failed network command is not sent again into the next test's exchanges.
        Form1->RepeatLAN.SetEnabled(false);
        Form1->Stop_Blinking();
        // A start sequence run by a test leaves the clock running, whose hourly step would send
        // its own clock commands into the next test's exchanges.
        Form1->LocTimeDate.SetEnabled(false);
        Form1->StatusBarPrefix = {Form1->TextTable[252], Form1->TextTable[253], Form1->TextTable[250],
                                  Form1->TextTable[251], Form1->TextTable[248], Form1->TextTable[249],
                                  Form1->TextTable[254]};
    }
    // The windows' polling timers would talk to the next test's radiometer.
    if (Diag) {
        Diag->DiagTimerMA.SetEnabled(false);
        Diag->GetVoltage.SetEnabled(false);
    }
    if (AbsCal) AbsCal->MAAbsCalTimer.SetEnabled(false);
}

}  // namespace

void Install_Window_Test_Hooks() {
    linktest::Link_Window_Hooks& hooks = linktest::Window_Hooks();
    hooks.Make_Windows = EnsureProgramWindows;
    hooks.Before_Ring_Drain = Align_Clock_Box;
    hooks.Put_Back = Put_Back_Windows;
    hooks.Start_Master_Threads = [] { Form1->Start_Master_Threads(); };
    hooks.Stop_Pulse = [] {
        if (Form1) Form1->MeasurementTimer.SetEnabled(false);
    };
    hooks.Error_Window_Routine = [] {
        return CommunicationError && CommunicationError->Visible() ? CommunicationError->RoutineName.Caption()
                                                                   : std::string();
    };
}

}  // namespace testsupport
