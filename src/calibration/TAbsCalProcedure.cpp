// The absolute-calibration window's side of the procedure that runs on the radiometer: start
// with the operator's parameters, poll the radiometer's message spooler, show each message and
// pass "Continue" and "Cancel" back; the dew blower follows the window's opening and closing.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "calibration/TAbsCal.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

namespace {

// The radiometer's status texts are entries 135 to 156 of the text table, as it sends them
// (always English); entries 160 to 181 are the same texts as the operator reads them.
constexpr int kStatusTexts = 22, kSentTexts = 135, kShownTexts = 160;
// The status text with which the radiometer offers to save its results.
constexpr int kSaveOffer = 4;
// The status text with which the radiometer reports the new calibration stored: the run is over.
constexpr int kSaved = 6;
// Utility code that fetches the stored and the new calibration results.
constexpr std::uint8_t kShowCalibrationResults = 28;

// Blower states while the window is open and after it was closed.
constexpr int kBlowerCalibration = 3, kBlowerNormal = 2;

constexpr int kClientWidth = 492, kClientHeight = 465;
constexpr char kEnter = 13;
// Text-table entries: the window's title and the refusal to close during a calibration.
constexpr int kTitleText = 602, kAnswerFirstText = 443;

// The main window's commands locked while the window is open.
std::vector<plat::Action*> Locked_Actions() {
    if (!Form1) return {};
    TForm1& f = *Form1;
    return {&f.SerConf,           &f.Connect,         &f.CutConnection,
            &f.DataTrans,         &f.AbsolutCal,      &f.SendCFG,
            &f.LaunchMeasurement, &f.StopMeasurement, &f.ContinueMeasurement,
            &f.EndMeasurement,    &f.ManualControl};
}

const std::vector<std::string> kIntegrationTimes = {
    "        5 sec     ", "       10 sec     ", "       15 sec     ", "       20 sec     ",
    "       30 sec     ", "       40 sec     ", "       50 sec     ", "       60 sec     "};

// The index of a status text, or -1 when the radiometer sent a text this window does not know.
int Status_Text_Index(const char* text) {
    if (!Form1) return -1;
    for (int i = 0; i < kStatusTexts; ++i)
        if (Form1->TextTable[static_cast<std::size_t>(kSentTexts + i)] == text) return i;
    return -1;
}

void Show_Value(plat::Panel& panel, const std::string& text) {
    panel.SetCaption(text);
    panel.Repaint();
}

// A frequency of 0 or below and a voltage of -1 or below mean "no value".
std::string Frequency_Text(float value, const char* format) {
    return value > 0 ? Sprintf(format, static_cast<double>(value)) : std::string();
}
std::string Voltage_Text(float value) {
    return value > -1 ? Sprintf("%5.3f V", static_cast<double>(value)) : std::string();
}

std::int32_t Cycle_Number(float value) {
    const double v = static_cast<double>(value) + 0.1;
    return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<std::int32_t>(v) : 0;
}

}  // namespace

void TAbsCal::Build_Procedure_Controls() {
    ACIntTimeCB.SetItems(kIntegrationTimes);
    ACIntTimeCB.SetEditable(false);
    FirstQuad.SetChecked(true);
    AutoPress.SetChecked(true);
    ACContBut2.SetEnabled(false);
    ACCancelBut.SetEnabled(false);

    ACStartBut.OnClick = [this] { ACStartButClick(); };
    ACContBut2.OnClick = [this] { ACContBut2Click(); };
    ACCancelBut.OnClick = [this] { ACCancelButClick(); };
    Button1.OnClick = [this] { Close(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
    MSBut.OnClick = [this] { MSButClick(); };
    MAAbsCalTimer.OnTimer = [this] { MAAbsCalTimerTimer(); };
    ACIntTimeCB.OnChange = [this] { ACIntTimeCBChange(); };
    MAACRec1CB.OnClick = [this] { Receiver_Click(MAACRec1CB, MAACRec2CB); };
    MAACRec2CB.OnClick = [this] { Receiver_Click(MAACRec2CB, MAACRec1CB); };
    SLACRec1CB.OnClick = [this] { Receiver_Click(SLACRec1CB, SLACRec2CB); };
    SLACRec2CB.OnClick = [this] { Receiver_Click(SLACRec2CB, SLACRec1CB); };
    FirstQuad.OnClick = [this] {
        if (FirstQuad.Checked()) AbsCal_Quadrant = 0;
    };
    SecondQuad.OnClick = [this] {
        if (SecondQuad.Checked()) AbsCal_Quadrant = 1;
    };
    PressureValue.OnExit = [this] { PressureValueExit(); };
    AmbTempTarget.OnExit = [this] { AmbTempTargetExit(); };
    PressureValue.OnKeyPress = [this](char& key) {
        if (key == kEnter) PressureValueExit();
    };
    AmbTempTarget.OnKeyPress = [this](char& key) {
        if (key == kEnter) AmbTempTargetExit();
    };
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { canClose = FormCloseQuery(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
}

void TAbsCal::ACStartButClick() {
    const int s = AbsCal_Slot & 1;
    AbsCal_Use_Rec1 = (s == 0 ? MAACRec1CB : SLACRec1CB).Checked() ? 1 : 0;
    AbsCal_Use_Rec2 = (s == 0 ? MAACRec2CB : SLACRec2CB).Checked() ? 1 : 0;
    Button1.SetEnabled(false);
    ACStartBut.SetEnabled(false);
    ACCancelBut.SetEnabled(true);
    // The radiometer's answer shows the targets and starts the polling.
    RAD.Start_AC(s);
}

void TAbsCal::ACContBut2Click() {
    Button1.SetEnabled(true);
    RAD.Send_Continue(AbsCal_Slot & 1);
    MSBut.SetEnabled(true);
}

void TAbsCal::ACCancelButClick() {
    RAD.Send_Cancel(AbsCal_Slot & 1);
    Ready_For_Next_Run();
    ACMess.SetCaption("");
}

// After a run, cancelled or stored: a new one may start, the window may close, and the values of
// the last step no longer stand.
void TAbsCal::Ready_For_Next_Run() {
    Button1.SetEnabled(true);
    ACStartBut.SetEnabled(true);
    ACContBut2.SetEnabled(false);
    ACCancelBut.SetEnabled(false);
    for (plat::Panel* p : {&ACLNTemp, &ACAmbTemp, &ACElAng, &ACFrqRec1, &ACFrqRec2, &ACTimeOnLoad})
        p->SetCaption("");
    ACTimeOnLoad.Repaint();
    MSBut.SetEnabled(true);
}

void TAbsCal::MSButClick() {
    Switch_To(AbsCal_Slot == 0 ? 1 : 0);
}

void TAbsCal::Receiver_Click(plat::CheckBox& clicked, plat::CheckBox& other) {
    if (switching_) return;
    if (!clicked.Checked() && !other.Checked()) clicked.SetChecked(true);
}

// The leading number of an edit's text (leading blanks skipped, 0 without a number).
static double Leading_Value(const std::string& text) {
    const double v = std::strtod(text.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

void TAbsCal::PressureValueExit() {
    const double p = std::clamp(Leading_Value(PressureValue.Text()), 200.0, 1200.0);
    PressureValue.SetText(Sprintf("%6.1f mbar", p));
    PressureValue.Repaint();
}

void TAbsCal::AmbTempTargetExit() {
    AmbTempTarget.SetText(Sprintf(" %5.1f°C", Leading_Value(AmbTempTarget.Text())));
}

void TAbsCal::BitBtn7Click() {
    Show_Help_Topic(kTitleText, "Absolute Calibration", "Absolute_Calibration.rtf");
}

void TAbsCal::MAAbsCalTimerTimer() {
    RAD.Get_Spooler_Count(AbsCal_Slot & 1);
}

void TAbsCal::ACIntTimeCBChange() {
    const int index = ACIntTimeCB.ItemIndex();
    if (index < 0) return;
    // A translated item keeps working as long as it begins with the number of seconds.
    AbsCal_Integration_Time =
        static_cast<std::int32_t>(std::strtol(ACIntTimeCB.Item(index).c_str(), nullptr, 10));
}

void TAbsCal::FormShow() {
    Fix_Client_Size(*this, kClientWidth, kClientHeight);
    Centre_Over_Main_Window(*this);
    if (Form1) Form1->Offline.Execute();
    for (int i = 0; i < static_cast<int>(kIntegrationTimes.size()); ++i)
        if (std::atoi(kIntegrationTimes[static_cast<std::size_t>(i)].c_str()) == AbsCal_Integration_Time)
            ACIntTimeCB.SetItemIndex(i);
    ACStartBut.SetEnabled(true);
    ACContBut2.SetEnabled(false);
    ACCancelBut.SetEnabled(false);
    for (plat::Panel* p : {&ACLNTemp, &ACAmbTemp, &ACElAng, &ACMess, &ACFrqRec1, &ACFrqRec2, &ACTimeOnLoad})
        p->SetCaption("");
    RAD.set_Heater(AbsCal_Slot & 1, kBlowerCalibration);
    (AbsCal_Quadrant != 0 ? SecondQuad : FirstQuad).SetChecked(true);
    Switch_To(AbsCal_Slot);
    // The commands that would disturb a calibration wait until the window closes.
    Saved_Action_States.clear();
    for (plat::Action* a : Locked_Actions()) {
        Saved_Action_States.push_back(a->Enabled());
        a->SetEnabled(false);
    }
}

bool TAbsCal::FormCloseQuery() {
    if (Button1.Enabled()) return true;
    if (OKMess && Form1) OKMess->PMess(Form1->TextTable[kAnswerFirstText]);
    return false;
}

void TAbsCal::FormClose() {
    const std::vector<plat::Action*> actions = Locked_Actions();
    for (std::size_t i = 0; i < actions.size() && i < Saved_Action_States.size(); ++i)
        if (Saved_Action_States[i]) actions[i]->SetEnabled(true);
    Saved_Action_States.clear();
    MAAbsCalTimer.SetEnabled(false);
    RAD.set_Heater(AbsCal_Slot & 1, kBlowerNormal);
}

void TAbsCal::show_calibration_progress() {
    ++Progress_Count;
    const float value = RAD.AbsCal_Message_Value;
    switch (RAD.AbsCal_Message_Code) {
        case 1: {
            // A text this window does not know leaves the previous message standing.
            const int i = Status_Text_Index(AbsCal_Message_Text);
            if (i < 0) return;
            Show_Value(ACMess, Form1->TextTable[static_cast<std::size_t>(kShownTexts + i)]);
            if (i == kSaveOffer) RAD.Post_Utility_Command(kShowCalibrationResults, AbsCal_Slot & 1);
            if (i == kSaved) Ready_For_Next_Run();
            return;
        }
        case 101:
            return Show_Value(ACElAng, Sprintf(" %5.1f°", static_cast<double>(value)));
        case 102:
            return Show_Value(ACAmbTemp, Sprintf("%5.1f K", static_cast<double>(value)));
        case 103:
            return Show_Value(ACFrqRec1, Frequency_Text(value, "%6.3f GHz"));
        case 104:
            return Show_Value(ACFrqRec2, Frequency_Text(value, "%6.3f GHz"));
        case 105:
            return Show_Value(ACTimeOnLoad, Sprintf("%4.1f sec", static_cast<double>(value)));
        case 106:
            return Show_Value(ACRec1Volts, Voltage_Text(value));
        case 107:
            return Show_Value(ACRec2Volts, Voltage_Text(value));
        case 108:
            Cycle_Count = Cycle_Number(value);
            return;
        case 109:
            return Show_Value(CalCycle, Sprintf("%2.0f / %d", static_cast<double>(value) + 0.1, Cycle_Count));
        case 206:
            return Show_Value(ACRec1VoltsC, Voltage_Text(value));
        case 207:
            return Show_Value(ACRec2VoltsC, Voltage_Text(value));
        case 1002:
            if (RAD.AbsCal_Message_Param == 1) ACContBut2.SetEnabled(true);
            if (RAD.AbsCal_Message_Param == 2) {
                // Called while the spooler poll still holds the serial lock, which is re-entrant.
                ACContBut2.SetEnabled(false);
                RAD.Send_Continue(AbsCal_Slot & 1);
            }
            return;
        default:
            return;
    }
}
