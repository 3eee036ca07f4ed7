// The main window's control states: the greyed or live value fields of the radiometer status
// pages, and the commands, panels and pages offered while connected and idle, while a
// measurement runs and while it is halted. One table says, for every control the measurement
// states touch, what each state does with it, so that the three states cannot drift apart.
#include <algorithm>

#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"
#include "live/radiometric/TSLHKDWin.h"
#include "shell/TForm1.h"

namespace {

// What a state does with a control: enable, disable, show, hide, or leave it as it is.
enum class Set : char { Enable = 'E', Disable = 'D', Show = 'V', Hide = 'H', Keep = ' ' };

// A control of the table: an action, a control, or a page of the diagnostics window (whose tab
// is shown or hidden; the window may not exist yet).
class Target {
  public:
    Target(plat::Action& a) : action_(&a) {}
    Target(plat::Control& c) : control_(&c) {}
    explicit Target(plat::TabSheet TDiag::*page) : page_(page) {}

    void Apply(Set s) const {
        if (s == Set::Keep) return;
        const bool on = s == Set::Enable || s == Set::Show;
        if (action_) {
            action_->SetEnabled(on);
        } else if (page_) {
            if (Diag) (Diag->*page_).SetTabVisible(on);
        } else if (s == Set::Enable || s == Set::Disable) {
            control_->SetEnabled(on);
        } else {
            control_->SetVisible(on);
        }
    }

  private:
    plat::Action* action_ = nullptr;
    plat::Control* control_ = nullptr;
    plat::TabSheet TDiag::*page_ = nullptr;
};

struct StateRow {
    Target target;
    Set idle, running, halted;
};

// The states, in the order of the table's columns.
enum class MeasurementControls { Idle, Running, Halted };

// The state word of the Status label for each measurement state ("STANDBY" first).
constexpr int kStateWords = 77;
constexpr int kStandbyWord = 272;

}  // namespace

// The value fields of the status pages are live while the radiometer is polled or measures,
// greyed otherwise; the slave's page only when a slave is connected.
void TForm1::Set_Control_States(bool enable) {
    plat::Control* const master[] = {
        &GPSStatus,    &GPSStatus_S,  &IRTemp,        &IR2Temp_M,     &MTempEnv,
        &MTempTarget,  &MTempRec1,    &MTempRec2,     &MBaro,         &MHumidity,
        &WindSp,       &WindD,        &MRain,         &MGainCal,      &MNoiseCal,
        &MTippingCal,  &MElev,        &MElevIR,       &MAzi,          &BLScan_M,
        &MADOMCap,     &TimeRef,      &MeasDate,      &MeasTime,      &FileBackupStatus,
        &Repetitions,  &MeasDuration, &MeasStartTi,   &MeasStopTi,    &MeasFn,
        &GPSPos_M,     &UpdatePos_M,  &UpdateSync_M,  &RadDate,       &MIRRStatus,
        &IRR2Status_M, &MMainContr,   &MStepperContr, &TS1,           &TS2,
        &MCalMirContr, &TS1Panel,     &TS2Panel,      &RetrievalList, &MDFList,
        &BatchName,    &DetVolts,     &MRadAzi,       &MMetStat,      &RTCStatus_M,
        &MRecStatus};
    plat::Control* const slave[] = {
        &IRTemp_S,      &STempEnv,    &STempTarget,  &STempRec1,    &STempRec2,  &SBaro,
        &SHumidity,     &WindSp_SL,   &WindD_SL,     &SRain,        &SGainCal,   &SNoiseCal,
        &STippingCal,   &SElev,       &SElevIR,      &SAzi,         &BLScan_S,   &SLDOMCap,
        &GPSPos_S,      &UpdatePos_S, &UpdateSync_S, &RadDate_S,    &SIRRStatus, &SMainContr,
        &SStepperContr, &TS1_S,       &TS2_S,        &SCalMirContr, &TS1Panel_S, &TS2Panel_S,
        &SMetStat,      &RTCStatus_S, &SRadAzi,      &IRR2Status_S, &SRecStatus, &IR2Temp_S};
    // Both GPS labels lead the master's list: they follow the status display whatever the pair.
    for (plat::Control* c : master) c->SetEnabled(enable);
    if (RAD.Slave_Connected == 0) return;
    for (plat::Control* c : slave) c->SetEnabled(enable);
}

void TForm1::Apply_Measurement_Controls(int state) {
    using S = Set;
    constexpr S E = S::Enable, D = S::Disable, V = S::Show, H = S::Hide, K = S::Keep;
    // In the order the controls are set: idle, running, halted.
    const StateRow rows[] = {
        {AutoCalibTiming, H, V, V},
        {CutConnection, E, D, D},
        {SerConf, E, D, D},
        {Connect, E, D, D},
        {DataTrans, E, K, E},
        {AbsolutCal, E, D, D},
        {SendCFG, E, D, D},
        {LaunchMeasurement, D, D, D},
        {StopMeasurement, D, E, D},
        {ContinueMeasurement, D, D, E},
        {EndMeasurement, D, E, E},
        {ManualControl, E, D, E},
        {Viewer, E, D, D},
        {InfoPanel, H, V, V},
        {MessagePanel, V, H, H},
        {ChangeInstr, E, D, D},
        {Offline, E, K, K},
        {Target(&TDiag::PCSensCal), V, H, V},
        {Target(&TDiag::PCDetVolt), V, H, V},
    };
    constexpr Set StateRow::*columns[] = {&StateRow::idle, &StateRow::running, &StateRow::halted};
    const Set StateRow::*column = columns[static_cast<std::size_t>(state)];
    for (const StateRow& r : rows) r.target.Apply(r.*column);
}

void TForm1::Set_Running_Controls() {
    Apply_Measurement_Controls(static_cast<int>(MeasurementControls::Running));
}

void TForm1::Set_Halted_Controls() {
    Apply_Measurement_Controls(static_cast<int>(MeasurementControls::Halted));
}

void TForm1::Reset_Measurement_Controls() {
    Apply_Measurement_Controls(static_cast<int>(MeasurementControls::Idle));
    if (RAD.Slave_Connected && SLHKDWin.existing()) SLHKDWin->Close();
    StatusBar1.SetPanelText(1, StatusBarPrefix[2] + TextTable[kStandbyWord], kStandbyWord);
    MeasState = 0;
    Show_Measurement_State(plat::colors::Green);
    IBL.SetColor(plat::colors::White);
    RAD.Operation_Mode[0] = 0;
    if (RAD.Slave_Connected) RAD.Operation_Mode[1] = 0;
}

// The Status label names the measurement state kept in MeasState, so that the word can be set
// again from it (in another language) without a new report.
void TForm1::Show_Measurement_State(plat::Color colour) {
    const int entry = kStateWords + std::clamp(MeasState, 0, 5);
    Show_Status_Label(TextTable[static_cast<std::size_t>(entry)], colour, entry);
}

void TForm1::Show_Status_Label(const std::string& text, plat::Color colour, int entry) {
    plat::Font f = Status.GetFont();
    f.Color = colour;
    Status.SetFont(f);
    Status.SetCaptionFromEntry(text, entry);
}
