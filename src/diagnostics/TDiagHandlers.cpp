// The diagnostics window's handlers of the link's commands: noise switching and noise diodes,
// the sensor calibration kept on the radiometer, the stores of configuration, shifts and
// customer code behind the user password, the dew blower and the closing of the window.
#include "base/MessageTexts.h"
#include "base/TextTable.h"
#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"
#include "link/windows/TPassword.h"
#include "platform/Text1252.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "tcp/EthernetCom.h"

namespace mt = message_text;

namespace {

// Use-flag index of the calibration record for each sensor row of the editor (receiver 1,
// receiver 2, ambient target 1 and 2, environment, pressure, humidity, IRR1, IRR2).
constexpr int kUseFlag[9] = {2, 3, 0, 6, 1, 4, 5, 7, 8};

// Text-table entries of the window's messages.
enum : int {
    tNotConnected = 328,
    tSensorCalStored = 509,
    tConfigStored = 510,
    tShiftsStored = 511,
    tCustomerStored = 576,
    tOverwriteHostCal = 659,
    tOverwriteSensorCal = 662,
    tOverwriteConfig = 663,
    tOverwriteShifts = 664,
    tOverwriteCustomer = 681,
};

constexpr std::size_t kCustomerCodeLimit = 99;

const std::string& Text(int entry) {
    return Form1->TextTable[static_cast<std::size_t>(entry)];
}

void Notice(int entry) {
    if (OKMess && Form1) OKMess->PMess(Text(entry));
}

bool Confirmed(int entry) {
    return YesNoDialog && Form1 && YesNoDialog->decide(Text(entry));
}

}  // namespace

void TDiag::Build_Command_Controls() {
    plat::CheckBox* dicke[2][2] = {{&Dicke1, &Dicke2}, {&Dicke1_S, &Dicke2_S}};
    plat::CheckBox* diodes[2][2] = {{&MADiagNDRec1, &MADiagNDRec2}, {&SLDiagNDRec1, &SLDiagNDRec2}};
    for (int ms = 0; ms < 2; ++ms) {
        for (int r = 0; r < 2; ++r) {
            dicke[ms][r]->OnClick = [this, ms, r] { Noise_Switching_Click(ms, r + 1); };
            diodes[ms][r]->OnClick = [this, ms, r] { Noise_Diode_Click(ms, r + 1); };
        }
        for (int k = 0; k < 9; ++k) Use_Boxes[ms][k]->OnClick = [this, ms, k] { Use_Box_Click(ms, k); };
    }
    LoadCalibRad.OnClick = [this] { LoadCalibRadClick(); };
    Button29.OnClick = [this] { Button29Click(); };
    ReloadCalib.OnClick = [this] { ReloadCalibClick(); };
    GetVoltage.OnTimer = [this] { GetVoltageTimer(); };
    for (plat::Button* b : {&butStoreConf, &Button1}) b->OnClick = [this] { butStoreConfClick(); };
    for (plat::Button* b : {&butStoreShifts, &Button16}) b->OnClick = [this] { butStoreShiftsClick(); };
    for (plat::Button* b : {&CustCodeBut, &CustCodeBut_S}) b->OnClick = [this] { CustCodeButClick(); };
    MAHeaterToggle.OnClick = [this] { Heater_Toggle_Click(0); };
    SLHeaterToggle.OnClick = [this] { Heater_Toggle_Click(1); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
}

bool TDiag::Reachable(int ms) const {
    if (ETHCOM.Use_TCP[ms & 1]) return true;
    return RAD.Connected != 0 && (ms == 0 || RAD.Slave_Connected != 0);
}

// ---- Noise switching and noise diodes

void TDiag::Noise_Switching_Click(int ms, int receiver) {
    plat::CheckBox& box = receiver == 1 ? (ms == 0 ? Dicke1 : Dicke1_S) : (ms == 0 ? Dicke2 : Dicke2_S);
    const std::int32_t on = box.Checked() ? 1 : 0;
    if (receiver == 2) {
        Dicke_Setting[ms][1] = on;
        RAD.send_Dicke_U2(ms);
        return;
    }
    // With full noise switching one box serves both receivers.
    const bool full = RAD.Full_Dicke[ms] != 0;
    Dicke_Setting[ms][0] = on;
    if (full) Dicke_Setting[ms][1] = on;
    RAD.send_Dicke_U1(ms);
    if (full) RAD.send_Dicke_U2(ms);
}

void TDiag::Noise_Diode_Click(int ms, int receiver) {
    if (Quiet_) return;
    plat::CheckBox& box =
        receiver == 1 ? (ms == 0 ? MADiagNDRec1 : SLDiagNDRec1) : (ms == 0 ? MADiagNDRec2 : SLDiagNDRec2);
    RAD.set_ND(ms, receiver, box.Checked() ? 1 : 0);
}

// ---- Sensor calibration on the radiometer

void TDiag::Use_Box_Click(int ms, int sensor) {
    Received_Calibration[ms].Use[kUseFlag[sensor]] = Use_Boxes[ms][sensor]->Checked() ? 1 : 0;
}

void TDiag::show_sensor_calibration() {
    const int s = Selected_Radiometer & 1;
    SensCal_Format[s] = Received_Calibration[s].Version != 0 ? 1 : 0;
    Take_Current_Into_Editor(s);
    Display_Sensor_Calibration(s);
}

void TDiag::LoadCalibRadClick() {
    const int s = Selected_Radiometer & 1;
    if (!Reachable(s)) return Notice(tNotConnected);
    if (!Confirmed(tOverwriteHostCal)) return;
    // Over the network the link fills the copies and shows them when its reply arrives.
    const bool tcp = ETHCOM.Use_TCP[s] != 0;
    RAD.get_sensor_calibration(s);
    if (!tcp) show_sensor_calibration();
}

void TDiag::ReloadCalibClick() {
    const int s = Selected_Radiometer & 1;
    if (!Reachable(s)) return Notice(tNotConnected);
    RAD.reload_sensor_calibration(s);
}

void TDiag::GetVoltageTimer() {
    const int s = Selected_Radiometer & 1;
    if (Reachable(s)) RAD.get_sensor_voltages(s);
}

// ---- Stores on the radiometer behind the user password

void TDiag::Protected_Send(int question, int success, bool (*send)(int ms)) {
    const int s = Selected_Radiometer & 1;
    if (!Reachable(s)) return Notice(tNotConnected);
    // The password is asked once per opening of the window; a refusal ends the store silently.
    if (Store_Password_Needed) {
        if (!Password || !Password->check_password(0)) return;
        Store_Password_Needed = 0;
    }
    if (!Confirmed(question)) return;
    // A failed exchange has shown the communication-error window; no success is claimed then.
    if (send(s)) Notice(success);
}

void TDiag::Button29Click() {
    Protected_Send(tOverwriteSensorCal, tSensorCalStored,
                   [](int ms) { return RAD.send_sensor_calibration(ms); });
}

void TDiag::butStoreConfClick() {
    Protected_Send(tOverwriteConfig, tConfigStored,
                   [](int ms) { return RAD.send_radiometer_configuration(ms) == 1; });
}

void TDiag::butStoreShiftsClick() {
    Protected_Send(tOverwriteShifts, tShiftsStored,
                   [](int ms) { return RAD.send_radiometer_frequ_shifts(ms); });
}

void TDiag::CustCodeButClick() {
    // The code travels in a field of 99 characters and its zero: a longer one is refused whole
    // rather than cut short on the radiometer.
    const std::string code =
        plat::Utf8ToCp1252((Selected_Radiometer == 0 ? CustomCode : CustomCode_S).Text());
    if (code.size() > kCustomerCodeLimit) {
        if (OKMess) OKMess->PMess(Program_Text(mt::Diag_Customer_Code));
        return;
    }
    Protected_Send(tOverwriteCustomer, tCustomerStored, [](int ms) { return RAD.Send_Customer_Code(ms); });
}

// ---- Dew blower

void TDiag::Heater_Toggle_Click(int ms) {
    if (!Reachable(ms)) return Notice(tNotConnected);
    const std::int32_t state = 1 - Heater_State[ms];
    // The shown state stays the radiometer's when the command does not get through.
    if (!RAD.set_Heater(ms, state)) return;
    Heater_State[ms] = state;
    (ms == 0 ? MAHeaterStatus : SLHeaterStatus)
        .SetCaption(Program_Text(state ? 30 : 31));  // the table's "ON" and "OFF"
}

// ---- Closing

void TDiag::FormClose() {
    DiagTimerMA.SetEnabled(false);
    Release_Actions();
    const bool slave = RAD.Slave_Connected != 0;
    if (RAD.Connected != 0 || ETHCOM.Use_TCP[0]) {
        if (Chan_Volts_Started) {
            Chan_Volts_Started = 0;
            RAD.stop_Channel12_Volts(0);
            if (slave) RAD.stop_Channel12_Volts(1);
        }
        // Both radiometers go back to the master's angle at opening.
        if (ResPos.Checked())
            for (int ms = 0; ms < (slave ? 2 : 1); ++ms) Reset_Elevation_Position(ms);
        for (int ms = 0; ms < (slave ? 2 : 1); ++ms) {
            RAD.set_ND(ms, 1, 0);
            RAD.set_ND(ms, 2, 0);
        }
    }
    Quiet_ = true;
    for (plat::CheckBox* b : {&MADiagNDRec1, &MADiagNDRec2, &SLDiagNDRec1, &SLDiagNDRec2})
        b->SetChecked(false);
    Quiet_ = false;
    Store_Password_Needed = 1;
    GetVoltage.SetEnabled(false);
}
