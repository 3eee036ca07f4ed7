// The main window's measurement control: the send dialog, launching a measurement, halting,
// continuing and ending it, joining one the radiometer runs already, the radiometer's own end
// of a measurement, and the measurement timer that paces a single radiometer's data packages.
// Everything that talks to a radiometer is queued as a utility code; in pair mode the
// master/slave measurement thread paces the packages of both radiometers instead of the timer.
#include "acquisition/MeasurementServices.h"
#include "link/Radiometer.h"
#include "measdef/TSendMDB.h"
#include "shell/TForm1.h"
#include "shell/TYesNoDialog.h"

namespace {

// Utility codes queued here.
constexpr std::uint8_t kGroupAndMeasurementStatus = 8;
constexpr std::uint8_t kStopMeasurement = 11;
constexpr std::uint8_t kContinueMeasurement = 12;
constexpr std::uint8_t kStartMeasurement = 13;
constexpr std::uint8_t kEndMeasurement = 14;
constexpr std::uint8_t kReceiveList = 15;
constexpr std::uint8_t kReceiveListAndStart = 16;
constexpr std::uint8_t kConfirmTermination = 31;
constexpr std::uint8_t kDetectorParameters = 32;

// Pair measurement states.
constexpr std::uint8_t kPairRunning = 1, kPairHalted = 2, kPairEnded = 3;

// Texts of the main window's text table.
constexpr int kInactiveText = 71;
constexpr int kMasterMessagePrefix = 252;
constexpr int kMeasurementFinished = 280;
constexpr int kMeasurementTerminated = 281;
constexpr int kTerminateQuestion = 667;

bool Pair_Mode() {
    return RAD.Slave_Connected != 0;
}

}  // namespace

void TForm1::Wire_Measurement_Commands() {
    SendCFG.OnExecute = [this] { SendCFGExecute(); };
    LaunchMeasurement.OnExecute = [this] { LaunchMeasurementExecute(); };
    StopMeasurement.OnExecute = [this] { StopMeasurementNPExecute(); };
    ContinueMeasurement.OnExecute = [this] { ContinueMeasurementExecute(); };
    EndMeasurement.OnExecute = [this] { EndMeasurementExecute(); };
    MeasurementTimer.OnTimer = [this] { MeasurementTimerTimer(); };
    TimerOnline.OnTimer = [this] { TimerOnlineTimer(); };
}

// While online and no measurement runs, the monitor panels are refreshed each second from the
// group and measurement status; the calibration indicators are cleared, since only a running
// measurement reports calibrations.
void TForm1::TimerOnlineTimer() {
    TimerOnline.SetEnabled(false);
    RAD.Post_Utility_Command(kGroupAndMeasurementStatus, 0);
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

void TForm1::Set_Running_Controls(bool halted) {
    for (plat::Action* a : {&Connect, &SendCFG, &DataTrans, &AbsolutCal, &LaunchMeasurement})
        a->SetEnabled(false);
    StopMeasurement.SetEnabled(!halted);
    ContinueMeasurement.SetEnabled(halted);
    EndMeasurement.SetEnabled(true);
}

void TForm1::LaunchMeasurementExecute() {
    Stop_Detector_Voltage_Monitoring(false);
    // Alpha and delta-T of the detectors go into the level-0 files of the new measurement.
    RAD.Post_Utility_Command(kDetectorParameters, 0);
    RAD.hMeasStarted[0].Reset();
    RAD.hMeasStarted[1].Reset();
    // The master is asked with "A4" until its measurement-status block has arrived.
    RAD.A4_Request = 1;
    if (Pair_Mode()) RAD.Post_Utility_Command(kStartMeasurement, 1);
    RAD.Post_Utility_Command(kReceiveListAndStart, 0);
    EndByInstrument = 0;
    Set_Running_Controls(false);
    if (Pair_Mode()) {
        RAD.Pair_Meas_State = kPairRunning;
        RAD.Start_Master_Slave_Measurement();
    } else {
        MeasurementTimer.SetEnabled(true);
    }
}

void TForm1::Resume_Running_Measurement() {
    ++ResumeCount;
    RAD.A4_Request = 1;
    Set_Running_Controls(RAD.Operation_Mode[0] == 3);
    if (Pair_Mode()) {
        RAD.hMeasStarted[0].Reset();
        RAD.hMeasStarted[1].Reset();
        RAD.Post_Utility_Command(kStartMeasurement, 1);
        RAD.Post_Utility_Command(kReceiveList, 0);
        RAD.Pair_Meas_State = kPairRunning;
        // The master measures already: the pair thread need not wait for a start command.
        RAD.hMeasStarted[0].Set();
        RAD.hMeasStarted[1].Set();
        RAD.Start_Master_Slave_Measurement();
    } else {
        MeasurementTimer.SetEnabled(true);
    }
}

void TForm1::StopMeasurementNPExecute() {
    RAD.Post_Utility_Command(kStopMeasurement, 0);
    if (Pair_Mode()) RAD.Pair_Meas_State = kPairHalted;
    Set_Running_Controls(true);
}

void TForm1::ContinueMeasurementExecute() {
    RAD.Post_Utility_Command(kContinueMeasurement, 0);
    if (Pair_Mode()) RAD.Pair_Meas_State = kPairRunning;
    Set_Running_Controls(false);
}

void TForm1::EndMeasurementExecute() {
    if (SkipEndQuery) {
        SkipEndQuery = 0;
    } else if (!YesNoDialog || !YesNoDialog->decide(TextTable[kTerminateQuestion])) {
        return;
    }
    if (!NoEndCommand) {
        RAD.Post_Utility_Command(kEndMeasurement, 0);
        if (Pair_Mode()) RAD.Post_Utility_Command(kEndMeasurement, 1);
    }
    if (Pair_Mode()) RAD.Pair_Meas_State = kPairEnded;
    MeasurementTimer.SetEnabled(false);
    Reset_Measurement_Controls();
    // The samples of the open file periods are stored and the files get their dated names.
    acquisition::Store_Temporary_Files();
    StatusBar1.SetPanelText(0,
                            TextTable[kMasterMessagePrefix] +
                                TextTable[EndByInstrument ? kMeasurementFinished : kMeasurementTerminated]);
    EndByInstrument = 0;
    // The next status report is shown whatever it is.
    LastMeasStatus = -1;
}

void TForm1::MeasurementTimerTimer() {
    if (RAD.Package_Busy[0] == 0) RAD.hAcquirePackage[0].Set();
}
