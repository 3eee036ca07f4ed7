// The main window's measurement control: the send dialog, launching a measurement, halting,
// continuing and ending it, joining one the radiometer runs already, cutting the connection,
// the radiometer's own end of a measurement with the status words it reports, and the
// measurement timer that paces a single radiometer's data packages.
// Everything that talks to a radiometer is queued as a utility code; in pair mode the
// master/slave measurement thread paces the packages of both radiometers instead of the timer.
#include <utility>

#include "acquisition/MeasurementRun.h"
#include "acquisition/MeasurementServices.h"
#include "acquisition/TGetDataPackage.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "link/Radiometer.h"
#include "link/windows/TCommunicationError.h"
#include "measdef/TSendMDB.h"
#include "products/common/CurrentSampleSettings.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "tcp/EthernetCom.h"

namespace {

// Utility codes queued here.
constexpr std::uint8_t kGroupAndMeasurementStatus = 8;
constexpr std::uint8_t kStopMeasurement = 11;
constexpr std::uint8_t kContinueMeasurement = 12;
constexpr std::uint8_t kConfirmTermination = 31;

// The termination byte of a status reply after the radiometer ended its measurement by itself;
// it stays until the confirmation has gone out.
constexpr std::uint8_t kEndedByRadiometer = 123;

// Texts of the main window's text table.
constexpr int kInactiveText = 71;
constexpr int kHaltQuestion = 666;
constexpr int kDisconnectedWord = 259;
constexpr int kDisconnectedByUser = 269;
constexpr int kStandbyWord = 272;
constexpr int kMeasurementFinished = 280;
constexpr int kMeasurementTerminated = 281;
constexpr int kFinishedMessage = 535;
constexpr int kTerminatedMessage = 536;
constexpr int kTerminateQuestion = 667;
constexpr int kCutQuestion = 668;

// What the Status label shows for an operation mode.
enum class StatusLabel {
    Keep,         // its text and colour stay
    StateWord,    // the word of the measurement state, in green
    TriggerTime,  // the moment of the awaited trigger, in red
};

// The status-bar word of each operation mode the radiometer reports, with the measurement state
// it stands for (-1: the state stays), whether halting and ending may be chosen in it (-1: they
// stay as they are) and what the Status label shows.
struct OperationModeWord {
    int mode;
    int word;
    int measState;
    int haltAndEnd;
    StatusLabel label;
};
constexpr OperationModeWord kModeWords[] = {
    {0, kStandbyWord, -1, -1, StatusLabel::Keep}, {1, 271, 1, 1, StatusLabel::StateWord},
    {2, 273, 2, 0, StatusLabel::StateWord},       {3, 274, 3, -1, StatusLabel::StateWord},
    {4, 275, -1, -1, StatusLabel::Keep},          {14, 276, 4, 1, StatusLabel::StateWord},
    {15, 277, -1, 1, StatusLabel::TriggerTime},   {100, 82, 5, -1, StatusLabel::StateWord},
};

const OperationModeWord* Mode_Word(int mode) {
    for (const OperationModeWord& m : kModeWords)
        if (m.mode == mode) return &m;
    return nullptr;
}

// The moment of the trigger the radiometer waits for: time first, then the date.
std::string Trigger_Text(std::int32_t trigger) {
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(trigger, year, month, day, hour, minute, second);
    return Sprintf("T:%02d:%02d:%02d,%02d-%02d-%d", hour, minute, second, day, month, year);
}

bool Pair_Mode() {
    return RAD.Slave_Connected != 0;
}

void Message(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

}  // namespace

void TForm1::Wire_Measurement_Commands() {
    SendCFG.OnExecute = [this] { SendCFGExecute(); };
    LaunchMeasurement.OnExecute = [this] { LaunchMeasurementExecute(); };
    StopMeasurement.OnExecute = [this] { StopMeasurementExecute(); };
    StopMeasurementNP.OnExecute = [this] { StopMeasurementNPExecute(); };
    ContinueMeasurement.OnExecute = [this] { ContinueMeasurementExecute(); };
    EndMeasurement.OnExecute = [this] { EndMeasurementExecute(); };
    CutConnection.OnExecute = [this] { CutConnectionExecute(); };
    MeasurementTimer.OnTimer = [this] { MeasurementTimerTimer(); };
    TimerOnline.OnTimer = [this] { TimerOnlineTimer(); };
}

// While online and no measurement runs, the monitor panels and the mode words are refreshed
// each second from the group and measurement status; the calibration indicators are cleared,
// since only a running measurement reports calibrations. The timer is off during its own tick,
// so that a slow tick never overlaps the next.
void TForm1::TimerOnlineTimer() {
    TimerOnline.SetEnabled(false);
    RAD.Post_Utility_Command(kGroupAndMeasurementStatus, 0);
    Show_Master_Operation_Mode();
    const std::string& inactive = TextTable[kInactiveText];
    MGainCal.SetCaption(inactive);
    MNoiseCal.SetCaption(inactive);
    for (plat::Panel* p : {&IGain, &INoise, &ISKT, &IBL}) p->SetColor(plat::colors::White);
    if (RAD.Slave_Connected) {
        RAD.Post_Utility_Command(kGroupAndMeasurementStatus, 1);
        Show_Operation_Mode();
        SGainCal.SetCaption(inactive);
        SNoiseCal.SetCaption(inactive);
    }
    TimerOnline.SetEnabled(true);
}

void TForm1::SendCFGExecute() {
    if (SendMDB) SendMDB->Show();
}

// What a launch and the joining of a running measurement share: the current-sample files start
// afresh with the chosen settings, the detector parameters for the level-0 files are asked, the
// data directory stays as it is while the measurement runs, the products derived from profiles
// wait for this measurement's first profiles, no status polling while packages are asked, the
// start events cleared.
void TForm1::Prepare_Measurement_Start() {
    acquisition::Prepare_Run();
    if (ContFileGeneration && CSSettings.CSEnabled) ContFileGeneration->Use_Window_Settings();
    TDefDatDir::Allow_Data_Directory_Choice(false);
    TimerOnline.SetEnabled(false);
    Set_Control_States(true);
    Online.SetEnabled(false);
    Offline.SetEnabled(false);
    // A late answer to the end of an earlier measurement is no report of this one.
    EndCommandAwaited = {0, 0};
    EndReportPending = 0;
    Clear_Measurement_End_Report();
}

// The end of the previous measurement is no news once the next one runs.
void TForm1::Clear_Measurement_End_Report() {
    for (const int text : {kMeasurementFinished, kMeasurementTerminated}) {
        const std::string& word = TextTable[static_cast<std::size_t>(text)];
        if (MessagePanel.Caption() == word) MessagePanel.SetCaption("");
        if (StatusBar1.PanelText(0) == StatusBarPrefix[0] + word)
            StatusBar1.SetPanelText(0, StatusBarPrefix[0]);
    }
}

void TForm1::LaunchMeasurementExecute() {
    Stop_Detector_Voltage_Monitoring(false);
    Prepare_Measurement_Start();
    acquisition::Post_Launch_Commands(Pair_Mode(), false);
    MeasFinished = 0;
    Set_Running_Controls();
    Redraw_All_Displays();
    acquisition::Begin_Package_Requests(Pair_Mode());
    if (!Pair_Mode()) MeasurementTimer.SetEnabled(true);
}

// The radiometer measures already: it gets no start command, only the question for its list of
// definitions. A halted radiometer is joined halted, so that it can be continued.
void TForm1::Resume_Running_Measurement() {
    ++ResumeCount;
    Prepare_Measurement_Start();
    acquisition::Post_Launch_Commands(Pair_Mode(), true);
    const bool halted = RAD.Operation_Mode[0] == 3;
    if (halted)
        Set_Halted_Controls();
    else
        Set_Running_Controls();
    Blink.SetEnabled(halted);
    Redraw_All_Displays();
    // The master measures already: neither the pair thread nor the measurement timer waits for
    // a start command.
    RAD.hMeasStarted[0].Set();
    RAD.hMeasStarted[1].Set();
    acquisition::Begin_Package_Requests(Pair_Mode());
    if (!Pair_Mode()) MeasurementTimer.SetEnabled(true);
}

void TForm1::StopMeasurementExecute() {
    if (YesNoDialog && YesNoDialog->decide(TextTable[kHaltQuestion])) StopMeasurementNP.Execute();
}

void TForm1::StopMeasurementNPExecute() {
    if (Pair_Mode())
        RAD.Pair_Meas_State = pair_state::Halted;
    else
        Stop_Measurement_Timer();
    RAD.Post_Utility_Command(kStopMeasurement, 0);
    if (Pair_Mode()) RAD.Post_Utility_Command(kStopMeasurement, 1);
    Set_Halted_Controls();
    // The Continue button blinks, and the status is polled, while the measurement is halted.
    Blink.SetEnabled(true);
    TimerOnline.SetEnabled(true);
}

void TForm1::ContinueMeasurementExecute() {
    RAD.Post_Utility_Command(kContinueMeasurement, 0);
    if (Pair_Mode()) RAD.Post_Utility_Command(kContinueMeasurement, 1);
    Set_Running_Controls();
    TimerOnline.SetEnabled(false);
    Stop_Blinking();
    if (Pair_Mode())
        RAD.Pair_Meas_State = pair_state::Running;
    else
        MeasurementTimer.SetEnabled(true);
}

void TForm1::EndMeasurementExecute() {
    if (!SkipEndQuery) SkipEndQuery = YesNoDialog && YesNoDialog->decide(TextTable[kTerminateQuestion]);
    if (!SkipEndQuery) return;
    SkipEndQuery = 0;
    if (Pair_Mode())
        RAD.Pair_Meas_State = pair_state::Ended;
    else
        Stop_Measurement_Timer();
    Stop_Blinking();
    // A radiometer that ended by itself gets no end command; the slave always gets one. The end
    // is reported once each radiometer that got the command has taken it. Its answer may come
    // while the periods below settle (their wait runs the main thread's handed-over work), so the
    // report's state is set before the command goes out: a failure that came meanwhile stays.
    EndReportPending = 0;
    EndReportFinished = MeasFinished;
    EndReportFailed = 0;
    MeasFinished = 0;
    EndCommandAwaited[0] = SkipEndCommand ? 0 : 1;
    EndCommandAwaited[1] = Pair_Mode() ? 1 : 0;
    acquisition::Post_End_Commands(!SkipEndCommand, Pair_Mode());
    Reset_Measurement_Controls();
    acquisition::Close_Run();
    // Status polling takes over from the data packages.
    Online.SetEnabled(true);
    Online.Execute();
    EndReportPending = 1;
    // Until the radiometer has answered, the panel claims nothing.
    MessagePanel.SetCaption("");
    Report_Measurement_End();
    TDefDatDir::Allow_Data_Directory_Choice(true);
}

void TForm1::Measurement_End_Confirmed(int slot, bool confirmed) {
    if (slot < 0 || slot > 1 || !EndCommandAwaited[static_cast<std::size_t>(slot)]) return;
    EndCommandAwaited[static_cast<std::size_t>(slot)] = 0;
    if (!confirmed) EndReportFailed = 1;
    Report_Measurement_End();
}

// "Measurement terminated!" (or "finished!") only once the radiometers took the end: an end
// command that was queued but never reached the radiometer leaves it measuring, and the
// communication-error window says so instead.
void TForm1::Report_Measurement_End() {
    if (!EndReportPending || EndCommandAwaited[0] || EndCommandAwaited[1]) return;
    EndReportPending = 0;
    if (EndReportFailed) return;
    const bool finished = EndReportFinished != 0;
    const int word = finished ? kMeasurementFinished : kMeasurementTerminated;
    MessagePanel.SetCaptionFromEntry(TextTable[word], word);
    StatusBar1.SetPanelText(0, StatusBarPrefix[0] + TextTable[word], word);
    Message(TextTable[finished ? kFinishedMessage : kTerminatedMessage]);
}

// Only the host lets go: the radiometer gets no command and keeps measuring, and no data file
// is closed. The host's pacing stops first, then the link counts as down and the radiometer
// ports are given back, so that no exchange is left half done on them.
void TForm1::CutConnectionExecute() {
    if (!SkipEndQuery) SkipEndQuery = YesNoDialog && YesNoDialog->decide(TextTable[kCutQuestion]);
    if (!SkipEndQuery) return;
    SkipEndQuery = 0;
    for (plat::Action* a : {&SendCFG, &Online, &AbsolutCal}) a->SetEnabled(false);
    StatusBar1.SetPanelText(1, StatusBarPrefix[2] + TextTable[kDisconnectedWord], kDisconnectedWord);
    StatusBar1.SetPanelText(0, StatusBarPrefix[0] + TextTable[kDisconnectedByUser], kDisconnectedByUser);
    AutoCalibTiming.Hide();
    TimerOnline.SetEnabled(false);
    Offline.SetEnabled(false);
    Stop_Measurement_Timer();
    Stop_Blinking();
    RAD.Pair_Meas_State = pair_state::Ended;
    RAD.Connected = 0;
    ETHCOM.Use_TCP[0] = ETHCOM.Use_TCP[1] = 0;
    RAD.Close_Radiometer_Ports();
    // Answers to an end still awaited can no longer come.
    EndCommandAwaited = {0, 0};
    EndReportPending = 0;
    // The samples of the running measurement end up in dated data files, not in temporary
    // files that the next launch would have to discard.
    acquisition::Close_Periods_Once_Settled(5000);
    // Without a link only connecting again is offered.
    CutConnection.SetEnabled(false);
    for (plat::Action* a : {&StopMeasurement, &ContinueMeasurement, &EndMeasurement, &LaunchMeasurement})
        a->SetEnabled(false);
    for (plat::Action* a : {&Connect, &SerConf}) a->SetEnabled(true);
    MessagePanel.SetCaption(TextTable[kDisconnectedByUser]);
}

// No package is asked before the radiometer took the start command: asked earlier, it reports
// that nothing is measured yet, and over the network the request would go out before the start.
void TForm1::MeasurementTimerTimer() {
    if (!RAD.hMeasStarted[0].IsSet()) return;
    TGetDataPackage::Pulse(0);
}

void TForm1::Stop_Measurement_Timer() {
    MeasurementTimer.SetEnabled(false);
    // A window not made yet has saved no timer.
    if (TCommunicationError* e = CommunicationError.existing()) e->SavedMeasurementTimer = false;
}

void TForm1::Stop_Blinking() {
    Blink.SetEnabled(false);
    Show_Continue_Image(ContinueImage);
}

// ---- The operation mode the radiometer reports

void TForm1::Update_Measurement_Status(int operationMode) {
    // Acts on changes only: a repeated report does nothing, so that the end below runs once per
    // termination even while the radiometer repeats it until the confirmation has gone out.
    if (operationMode == LastMeasStatus) return;
    if (operationMode == 0 && RAD.Termination_Code == kEndedByRadiometer) {
        // The radiometer ended the measurement by itself: the window ends its part without the
        // question and without an end command to the master, then confirms the end.
        Reset_Measurement_Controls();
        MessagePanel.SetCaption(TextTable[kMeasurementFinished]);
        Message(TextTable[kFinishedMessage]);
        SkipEndQuery = 1;
        MeasFinished = 1;
        SkipEndCommand = 1;
        EndMeasurement.SetEnabled(true);
        EndMeasurement.Execute();
        SkipEndCommand = 0;
        RAD.Post_Utility_Command(kConfirmTermination, 0);
    }
    const OperationModeWord* m = Mode_Word(operationMode);
    if (m && operationMode != 0) {
        StatusBar1.SetPanelText(1, StatusBarPrefix[2] + TextTable[static_cast<std::size_t>(m->word)],
                                m->word);
        if (m->measState >= 0) MeasState = m->measState;
        if (m->label == StatusLabel::StateWord) Show_Measurement_State(plat::colors::Green);
        if (m->label == StatusLabel::TriggerTime)
            Show_Status_Label(Trigger_Text(RAD.Measurement_Info), plat::colors::Red);
        // A replay's samples report a measurement, but there is none to halt or end.
        if (m->haltAndEnd >= 0 && !RAD.AutoViewer_Running) {
            StopMeasurement.SetEnabled(m->haltAndEnd != 0);
            EndMeasurement.SetEnabled(m->haltAndEnd != 0);
        }
    }
    LastMeasStatus = operationMode;
}

void TForm1::Show_Master_Operation_Mode() {
    if (const OperationModeWord* m = Mode_Word(RAD.Operation_Mode[0]))
        StatusBar1.SetPanelText(1, StatusBarPrefix[2] + TextTable[static_cast<std::size_t>(m->word)],
                                m->word);
}

void TForm1::Show_Operation_Mode() {
    const int mode = RAD.Operation_Mode[1];
    // The slave never waits for an object and reports no break of its own.
    if (mode == 14 || mode == 100) return;
    if (const OperationModeWord* m = Mode_Word(mode))
        StatusBar2.SetPanelText(1, StatusBarPrefix[3] + TextTable[static_cast<std::size_t>(m->word)],
                                m->word);
}
