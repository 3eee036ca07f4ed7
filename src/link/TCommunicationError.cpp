/*
 * Runs the error window around RAD.Com_Error_Countdown. FormShow stops the polling timers, records
 * the break and starts Timer1; each tick lowers the count and resumes the link when it reaches
 * zero, or disconnects if GoOffline is set with time left. The buttons change just the flag or the
 * count, so both endings run in Timer1Timer. While the count is not zero the window refuses to
 * close and get_Measurement_Status sends no serial query.
 */
#include "link/TCommunicationError.h"

#include <algorithm>

#include "diagnostics/TDiag.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Clock.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"

TCommunicationError* CommunicationError = nullptr;

namespace {
const char* const kContext = "CommError --> TCommunicationError::FormShow";
constexpr int kDesignWidth = 353, kDesignHeight = 143;
constexpr int kMargin = 8;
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
    Seconds.SetCaption("1 Seconds");
    // Comes after the fonts and captions, because the layout is computed from the measured label
    // sizes.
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
    // A routine name 400 pixels wide gives max(353, 400 + 16) = 416, and centring puts it at (416
    // - 400) / 2 = 8, exactly the margin.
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
    // The two labels are centred as one piece: at width 353, with 150 + 60 pixels of text, the
    // label starts at 71 and the seconds at 221.
    const int countdownLeft = centre(countdownWidth);
    Label2.SetLeft(countdownLeft);
    Label2.SetTop(top);
    Seconds.SetLeft(countdownLeft + Label2.Width());
    Seconds.SetTop(top);
    top += std::max(Label2.Height(), Seconds.Height()) + 6;
    // At the minimum of 110 the height is 110 + 25 + 8 = 143, the designed one; taller text pushes
    // the buttons down and the window grows. The buttons span 130 + 10 + 140 = 280 pixels, the
    // width centred below.
    const int buttonsTop = std::max(top, 110);
    Button1.SetBounds(centre(280), buttonsTop, 130, 25);
    Button2.SetBounds(Button1.Left() + 140, buttonsTop, 140, 25);
    const int height = std::max(kDesignHeight, buttonsTop + 25 + kMargin);
    // FormShow pins the window to its size, so the limits of an earlier showing must be lifted
    // before it can be resized.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(width, height);
}

void TCommunicationError::FormShow() {
    SavedTimerOnline = false;
    SavedDiagTimer = false;
    if (Form1 && Form1->TimerOnline.Enabled()) {
        SavedTimerOnline = true;
        Form1->TimerOnline.SetEnabled(false);
    }
    // This timer's state is not saved: Timer1Timer decides from the operation mode and the slave
    // whether it runs again.
    if (Form1 && Form1->MeasurementTimer.Enabled()) Form1->MeasurementTimer.SetEnabled(false);
    if (Diag && Diag->DiagTimerMA.Enabled()) {
        SavedDiagTimer = true;
        Diag->DiagTimerMA.SetEnabled(false);
    }
    // With a 1000 ms timer the first tick leaves 1 and the second reaches 0, so the link is held
    // for about two seconds.
    RAD.Com_Error_Countdown = 2;
    Seconds.SetCaption("1 Seconds");
    GoOffline = false;
    const plat::DateTimeParts t = plat::Clock::UtcNow();
    const std::string text = Sprintf("(Break detected on %02d-%02d-%04d, %02d:%02d:%02d)", t.Day, t.Month,
                                     t.Year, t.Hour, t.Minute, t.Second);
    BreakTime.SetCaption(text);
    Place_Controls();
    SetConstraints(Width(), Height(), Width(), Height());
    const std::string dir = Form1 ? Form1->ProgramDir : std::string();
    // The mode "w+b" empties an existing file, so it holds the latest break only. If opening
    // fails, the record is skipped and the countdown still runs.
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
        // Must be exactly 0 before Close, or FormCloseQuery refuses; a tick can also take the
        // count below zero.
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
    // Zeroed for the same reason: going offline happens with time left, and Close would otherwise
    // be refused.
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
    // From here get_Measurement_Status returns 0 for a serial slot without touching the line.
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
    // The next tick lowers this to 0 and takes the normal resume path, so resuming takes up to one
    // second.
    RAD.Com_Error_Countdown = 1;
}
