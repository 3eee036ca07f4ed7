#include "link/TCommunicationError.h"

#include "diagnostics/TDiag.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Clock.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"

TCommunicationError* CommunicationError = nullptr;

namespace {
const char* const kContext = "CommError --> TCommunicationError::FormShow";
}

TCommunicationError::TCommunicationError() {
    SetCaption("Radiometer Communication Error");
    SetSystemMenu(false);
    SetStayOnTop(true);
    SetClientSize(353, 143);
    plat::Font red = Label1.GetFont();
    red.Color = plat::colors::Red;
    Label1.SetFont(red);
    BreakTime.SetFont(red);
    plat::Font green = Label1.GetFont();
    green.Color = plat::colors::Green;
    green.SetBold(true);
    RoutineName.SetFont(green);
    Seconds.SetFont(green);
    Label1.SetBounds(40, 8, 280, 16);
    BreakTime.SetBounds(40, 26, 280, 16);
    Label3.SetBounds(40, 48, 280, 16);
    RoutineName.SetBounds(40, 66, 280, 16);
    Label2.SetAutoSize(false);
    Label2.SetAlignment(plat::Alignment::Right);
    Label2.SetBounds(20, 88, 180, 16);
    Seconds.SetBounds(204, 88, 120, 16);
    Button1.SetBounds(40, 110, 130, 25);
    Button2.SetBounds(180, 110, 140, 25);
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
}

void TCommunicationError::FormShow() {
    SetClientSize(353, 143);
    SetConstraints(Width(), Height(), Width(), Height());
    SavedTimerOnline = false;
    SavedDiagTimer = false;
    if (Form1 && Form1->TimerOnline.Enabled()) {
        SavedTimerOnline = true;
        Form1->TimerOnline.SetEnabled(false);
    }
    if (Form1 && Form1->MeasurementTimer.Enabled()) Form1->MeasurementTimer.SetEnabled(false);
    if (Diag && Diag->DiagTimerMA.Enabled()) {
        SavedDiagTimer = true;
        Diag->DiagTimerMA.SetEnabled(false);
    }
    RAD.Com_Error_Countdown = 2;
    Seconds.SetCaption("1 Seconds");
    GoOffline = false;
    const plat::DateTimeParts t = plat::Clock::UtcNow();
    const std::string text = Sprintf("(Break detected on %02d-%02d-%04d, %02d:%02d:%02d)", t.Day, t.Month,
                                     t.Year, t.Hour, t.Minute, t.Second);
    BreakTime.SetCaption(text);
    const std::string dir = Form1 ? Form1->ProgramDir : std::string();
    const int handle = FileStore.safe_open(kContext, dir + "COMM.ERR", "w+b");
    if (handle >= 0) {
        FileStore.safe_write(kContext, text.data(), 1, text.size(), handle);
        FileStore.safe_close(handle);
    }
    Timer1.SetEnabled(true);
}

void TCommunicationError::Timer1Timer() {
    const int left = --RAD.Com_Error_Countdown;
    Seconds.SetCaption(Sprintf("%d Seconds", left));
    if (left <= 0) {
        RAD.Com_Error_Countdown = 0;
        Timer1.SetEnabled(false);
        if (Form1 && SavedTimerOnline) Form1->TimerOnline.SetEnabled(true);
        if (Form1 && RAD.Operation_Mode[0] != 0 && RAD.Operation_Mode[0] != 4 && RAD.Slave_Connected == 0)
            Form1->MeasurementTimer.SetEnabled(true);
        if (Diag && SavedDiagTimer) Diag->DiagTimerMA.SetEnabled(true);
        Close();
        return;
    }
    if (!GoOffline) return;
    Timer1.SetEnabled(false);
    RAD.Com_Error_Countdown = 0;
    if (Form1) {
        Form1->TimerOnline.SetEnabled(false);
        Form1->MeasurementTimer.SetEnabled(false);
        Form1->Reset_Measurement_Controls();
        Form1->CutConnection.SetEnabled(false);  // the link is down already
        Form1->Reset_File_Periods();
        Form1->StatusBar1.SetPanelText(1, Form1->TextTable[257] + Form1->TextTable[259]);
        Form1->StatusBar1.SetPanelText(0, Form1->TextTable[256] + Form1->TextTable[269]);
    }
    if (Diag) Diag->DiagTimerMA.SetEnabled(false);
    RAD.Connected = 0;
    Close();
}

void TCommunicationError::FormCloseQuery(bool& canClose) {
    canClose = RAD.Com_Error_Countdown == 0;
}

void TCommunicationError::Button1Click() {
    GoOffline = true;
}

void TCommunicationError::Button2Click() {
    RAD.Com_Error_Countdown = 1;
}
