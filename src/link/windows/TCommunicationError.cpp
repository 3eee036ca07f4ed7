#include "link/windows/TCommunicationError.h"

#include <algorithm>

#include "base/LayoutWords.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "diagnostics/TDiag.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Clock.h"
#include "shell/TForm1.h"

plat::Lazy_Form<TCommunicationError> CommunicationError{"CommunicationError"};

namespace {
const char* const kContext = "CommError --> TCommunicationError::FormShow";

// The countdown's read-out: the seconds left and the word for them.
std::string Seconds_Left(int seconds) {
    return std::to_string(seconds) + " " + Program_Text(layout_word::Seconds);
}
constexpr int kDesignWidth = 353, kDesignHeight = 143;
constexpr int kMargin = 8;
// Ticks of the countdown: the pace of the resumption, and of the attempts to open a lost port.
constexpr int kCountdown = 2;
// Entries of the main window's text table.
constexpr int kConnectionFailed = 260, kDisconnected = 259;

// "COM3", or "COM1 and COM2", of the lost ports.
std::string Lost_Port_Names() {
    std::string names;
    for (int ms = 0; ms < 2; ++ms) {
        if (!RAD.Port_Lost[ms]) continue;
        if (!names.empty()) names += Program_Text(layout_word::And);
        names += Sprintf("COM%d", RAD.ComPortNumber[static_cast<std::size_t>(ms)]);
    }
    return names;
}
}  // namespace

TCommunicationError::TCommunicationError() {
    SetCaption("Radiometer Communication Error");
    SetSystemMenu(false);
    SetStayOnTop(true);
    // Every text in the window's own font, stated, so that the lines are measured in the font
    // they are drawn with.
    const plat::Font plain;
    plat::Font red = plain;
    red.Color = plat::colors::Red;
    plat::Font green = plain;
    green.Color = plat::colors::Green;
    green.SetBold(true);
    for (plat::Label* l : {&Label1, &BreakTime}) l->SetFont(red);
    for (plat::Label* l : {&Label3, &Label2}) l->SetFont(plain);
    for (plat::Label* l : {&RoutineName, &Seconds}) l->SetFont(green);
    Seconds.SetCaption(Seconds_Left(1));
    Place_Controls();
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
}

// The lines stand centred one below the other, each as wide as its text; the countdown line
// joins its label and the seconds. The window keeps its designed size unless a line (a long
// routine name) needs more, so that no text is cut.
void TCommunicationError::Place_Controls() {
    for (plat::Label* l : {&Label1, &BreakTime, &Label3, &RoutineName, &Label2, &Seconds})
        l->SetAutoSize(true);  // measured again in the label's own font
    const int countdownWidth = Label2.Width() + Seconds.Width();
    int widest = countdownWidth;
    for (plat::Label* l : {&Label1, &BreakTime, &Label3, &RoutineName}) widest = std::max(widest, l->Width());
    const int width = std::max(kDesignWidth, widest + 2 * kMargin);
    auto centre = [width](int w) { return (width - w) / 2; };
    int top = kMargin;
    auto line = [&](plat::Label& l, int gapAfter) {
        l.SetLeft(centre(l.Width()));
        l.SetTop(top);
        top += l.Height() + gapAfter;
    };
    line(Label1, 2);
    line(BreakTime, 6);
    line(Label3, 2);
    line(RoutineName, 6);
    const int countdownLeft = centre(countdownWidth);
    Label2.SetLeft(countdownLeft);
    Label2.SetTop(top);
    Seconds.SetLeft(countdownLeft + Label2.Width());
    Seconds.SetTop(top);
    top += std::max(Label2.Height(), Seconds.Height()) + 6;
    const int buttonsTop = std::max(top, 110);
    Button1.SetBounds(centre(280), buttonsTop, 130, 25);
    Button2.SetBounds(Button1.Left() + 140, buttonsTop, 140, 25);
    const int height = std::max(kDesignHeight, buttonsTop + 25 + kMargin);
    SetConstraints(0, 0, 0, 0);
    SetClientSize(width, height);
}

// Lays the lines out again after a text changed, keeping the window's size fixed.
void TCommunicationError::Fit() {
    Place_Controls();
    SetConstraints(Width(), Height(), Width(), Height());
}

void TCommunicationError::FormShow() {
    SavedTimerOnline = false;
    SavedDiagTimer = false;
    if (Form1 && Form1->TimerOnline.Enabled()) {
        SavedTimerOnline = true;
        Form1->TimerOnline.SetEnabled(false);
    }
    SavedMeasurementTimer = Form1 && Form1->MeasurementTimer.Enabled();
    if (SavedMeasurementTimer) Form1->MeasurementTimer.SetEnabled(false);
    if (Diag && Diag->DiagTimerMA.Enabled()) {
        SavedDiagTimer = true;
        Diag->DiagTimerMA.SetEnabled(false);
    }
    RAD.Com_Error_Countdown = kCountdown;
    Seconds.SetCaption(Seconds_Left(1));
    GoOffline = false;
    Reconnecting = false;
    Button2.SetEnabled(true);
    const plat::DateTimeParts t = plat::Clock::UtcNow();
    Break_Time =
        Sprintf("%02d-%02d-%04d, %02d:%02d:%02d", t.Day, t.Month, t.Year, t.Hour, t.Minute, t.Second);
    Show_Break_Time();
    if (RAD.Close_Gone_Ports())
        Show_Link_Lost(false);
    else
        Show_Resume_Text();
    Fit();
    const std::string dir = Form1 ? Form1->ProgramDir : std::string();
    const int handle = FileStore.safe_open(kContext, dir + "COMM.ERR", "w+b");
    if (handle >= 0) {
        // The log file keeps its English line, whatever the window shows.
        const std::string text = "(Break detected on " + Break_Time + ")";
        FileStore.safe_write(kContext, text.data(), 1, text.size(), handle);
        FileStore.safe_close(handle);
    }
    Timer1.SetEnabled(true);
}

void TCommunicationError::Show_Break_Time() {
    if (!Break_Time.empty())
        BreakTime.SetCaption(With_Value(Program_Text(layout_word::Break_Detected), Break_Time));
}

void TCommunicationError::Timer1Timer() {
    const int left = --RAD.Com_Error_Countdown;
    Seconds.SetCaption(Seconds_Left(left));
    // A device that vanished during the countdown is noticed before the link resumes on it.
    const bool lost = left <= 0 && RAD.Close_Gone_Ports();
    if (left <= 0 && !lost) {
        Resume();
        return;
    }
    if (GoOffline) {
        Go_Offline();
        return;
    }
    if (lost) Retry_Lost_Link();
}

void TCommunicationError::Resume() {
    RAD.Com_Error_Countdown = 0;
    Timer1.SetEnabled(false);
    if (Form1 && SavedTimerOnline) Form1->TimerOnline.SetEnabled(true);
    // A launched measurement goes on being polled also when the radiometer has reported no
    // measurement yet (its first package may come before it began).
    const bool measuring = RAD.Operation_Mode[0] != 0 && RAD.Operation_Mode[0] != 4;
    if (Form1 && (measuring || SavedMeasurementTimer) && RAD.Slave_Connected == 0)
        Form1->MeasurementTimer.SetEnabled(true);
    if (Diag && SavedDiagTimer) Diag->DiagTimerMA.SetEnabled(true);
    Close();
}

void TCommunicationError::Go_Offline() {
    Timer1.SetEnabled(false);
    RAD.Com_Error_Countdown = 0;
    // A lost port is given up: it stays closed until the next connect.
    RAD.Port_Lost[0] = RAD.Port_Lost[1] = 0;
    if (Form1) {
        Form1->TimerOnline.SetEnabled(false);
        Form1->MeasurementTimer.SetEnabled(false);
        Form1->Reset_Measurement_Controls();
        Form1->CutConnection.SetEnabled(false);  // the link is down already
        Form1->Reset_File_Periods();
        Form1->StatusBar1.SetPanelText(1, Form1->StatusBarPrefix[2] + Form1->TextTable[259], 259);
        Form1->StatusBar1.SetPanelText(0, Form1->StatusBarPrefix[0] + Form1->TextTable[269], 269);
    }
    if (Diag) Diag->DiagTimerMA.SetEnabled(false);
    RAD.Connected = 0;
    Close();
}

void TCommunicationError::Show_Link_Lost(bool silent) {
    // The link is down until the radiometers have been connected again: no command reaches a
    // port meanwhile, and the operation mode is unknown until the radiometer reports it again.
    RAD.Connected = 0;
    const std::string ports = Lost_Port_Names();
    const bool both = RAD.Port_Lost[0] && RAD.Port_Lost[1];
    Keep_Resume_Text();
    Label2.SetCaption(With_Value(Program_Text(silent ? layout_word::No_Answer_Reconnecting
                                              : both ? layout_word::Ports_Gone
                                                     : layout_word::Port_Gone),
                                 ports));
    Seconds.SetCaption(Seconds_Left(RAD.Com_Error_Countdown.load()));
    Fit();
    if (!Form1) return;
    TForm1& f = *Form1;
    f.LastMeasStatus = -1;
    for (int ms = 0; ms < 2; ++ms) {
        if (!RAD.Port_Lost[ms]) continue;
        plat::StatusBar& bar = ms == 0 ? f.StatusBar1 : f.StatusBar2;
        bar.SetPanelText(0, f.StatusBarPrefix[static_cast<std::size_t>(ms)] + f.TextTable[kConnectionFailed],
                         kConnectionFailed);
        bar.SetPanelText(1, f.StatusBarPrefix[static_cast<std::size_t>(2 + ms)] + f.TextTable[kDisconnected],
                         kDisconnected);
    }
}

void TCommunicationError::Count_Again() {
    RAD.Com_Error_Countdown = kCountdown;
    Seconds.SetCaption(Seconds_Left(kCountdown));
    Timer1.SetEnabled(true);
}

void TCommunicationError::Retry_Lost_Link() {
    if (!RAD.Reopen_Lost_Ports()) {
        Count_Again();
        return;
    }
    // Every port is open again: the radiometers are connected as at a connect, which joins a
    // measurement the master kept running. The countdown stays at 0 meanwhile, so that the
    // connection's own commands go out.
    Timer1.SetEnabled(false);
    RAD.Com_Error_Countdown = 0;
    Reconnecting = true;
    Button2.SetEnabled(false);
    Keep_Resume_Text();
    Label2.SetCaption(Program_Text(layout_word::Port_Open_Again));
    Seconds.SetCaption("");
    Fit();
    RAD.Start_Reconnection();
}

void TCommunicationError::Keep_Resume_Text() {
    if (ResumeTextKept) return;
    ResumeText = Label2.Caption();
    ResumeTextKept = true;
}

void TCommunicationError::Show_Resume_Text() {
    if (!ResumeTextKept) return;
    Label2.SetCaption(ResumeText);
    ResumeTextKept = false;
}

bool TCommunicationError::Reconnection_Done() {
    Reconnecting = false;
    Button2.SetEnabled(true);
    // A command of the connection that failed has raised the countdown again.
    if (RAD.Slot_Connected[0] && RAD.Com_Error_Countdown == 0) {
        // The connection put the main window's status display off; it comes back as it was.
        if (Form1 && SavedTimerOnline) Form1->OnlineExecute();
        Resume();
        return true;
    }
    // The port is open but nobody answers on it (or the device went again): it is closed and
    // opened anew at the next attempt.
    RAD.Close_Lost_Port(0);
    Count_Again();
    Show_Link_Lost(true);
    return false;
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
