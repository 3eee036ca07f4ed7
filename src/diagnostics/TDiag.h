// The "Diagnostics and Manual Control" window: for now the controls and fields that the link's
// commands and the connection read and write, per radiometer slot (the slave's controls carry
// the suffix _S). Its pages and their handlers arrive with the diagnostics subsystem.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"

// A sensor calibration as the radiometer keeps it: offsets A and gains G of the five
// thermometers (ambient target 1, environment, receiver 1, receiver 2, ambient target 2), the
// pressure, humidity and infrared coefficients, and two values the wire record does not carry.
struct SensorCalibration {
    std::int32_t Version = 0;
    std::int32_t Use[12]{};
    float A[5]{0, 0, 0, 0, 0};
    float G[5]{100, 100, 100, 100, 100};
    float PressureA = 0, PressureG = 227;
    float HumidityA = 0.238f, HumidityG = 0.0834f;
    float HumidityRefT = 293, HumidityCoeff = 0;
    float IRR1A = -2.5f, IRR1G = 16, IRR2A = -2.5f, IRR2G = 16;
    float Further[2]{};
};

class TDiag : public plat::Form {
  public:
    TDiag();

    // Shows the given radiometer's controls.
    void Switch_To(int slot);

    // Receivers of a housekeeping reading: a reading below 0.02 V is refused with a message,
    // otherwise it becomes the sensor's calibration point for the selected radiometer.
    void take_acquired_P1();
    void take_acquired_P2();
    void take_acquired_T1();
    void take_acquired_T2();
    void take_acquired_T3();
    void take_acquired_T4();
    void take_acquired_T5();
    void take_acquired_T6();
    void take_acquired_T7();
    void take_acquired_T8();
    void take_acquired_T9();
    void take_acquired_T10();
    void take_acquired_H1();
    void take_acquired_H2();
    void take_acquired_Y1();
    void take_acquired_IRT2();

    // ---- Handlers of the link's commands (TDiagHandlers.cpp)
    // Noise switching of a slot's receiver (1 or 2) and its noise diodes, from their boxes.
    void Noise_Switching_Click(int ms, int receiver);
    void Noise_Diode_Click(int ms, int receiver);
    // A sensor's use box writes its flag into the slot's received calibration.
    void Use_Box_Click(int ms, int sensor);
    // Shows the selected radiometer's received calibration in the editor's boxes.
    void show_sensor_calibration();
    void LoadCalibRadClick();
    void Button29Click();
    void ReloadCalibClick();
    void butStoreConfClick();
    void butStoreShiftsClick();
    void CustCodeButClick();
    void Heater_Toggle_Click(int ms);
    void GetVoltageTimer();
    void FormClose();

    // ---- Fields
    std::int32_t Selected_Radiometer = 0;
    std::uint8_t Calibration_Point = 1;
    std::uint8_t Set_Date_Time[6]{};
    std::uint8_t GPS_Date_Time[6]{};
    std::int32_t Dicke_Setting[2][2]{};
    std::int32_t Recovery_State[2]{};
    std::int32_t Heater_State[2]{};
    // 1: the next protected send asks for the user password (again after every closing).
    std::int32_t Store_Password_Needed = 1;
    // 1 while the radiometers stream channel voltages for the voltage display.
    std::int32_t Chan_Volts_Started = 0;
    std::int32_t Noise_Switch_State[2][2]{};
    SensorCalibration Received_Calibration[2];
    SensorCalibration Editor_Calibration[2];
    // The last accepted reading per slot and handler (P1, P2, T1..T10, H1, H2, Y1, IRT2).
    float Acquired[2][16]{};

    // ---- Channel-voltage chart settings (kept in the configuration file)
    std::int32_t ChartSpan = 100;   // time span in seconds
    std::int32_t ValueSpan = 5000;  // span of the value axis
    std::int32_t ValueStart = 0;    // lower end of the value axis
    std::int32_t SpanIndex = 2;     // item of DiagDetVoltsTime: 10, 25, 50, 100 ... 100000 s
    std::int32_t IntTimeIndex = 3;  // item of DiagIntTime: 1, 2, 5, 10, 20, 30, 60 s
    // Item of DiagSource1..4 per chart channel: 0 disabled, 1/2 receiver 1/2 detector, 3 ambient
    // target, 4 environment, 5/6 receiver 1/2 temperature, 7 pressure, 8 humidity.
    std::array<std::int32_t, 4> ChannelSource{1, 2, 5, 6};

    // ---- "Radiometer System" page: the 22 settings of the configuration block per slot
    plat::ComboBox* SystemSettings[2][22]{};
    plat::Edit F1{this}, F2{this}, F3{this}, F4{this}, F5{this}, F6{this}, F7{this};
    plat::Edit F1_S{this}, F2_S{this}, F3_S{this}, F4_S{this}, F5_S{this}, F6_S{this}, F7_S{this};
    plat::Edit* Shift_Fields[2][7]{};
    plat::Label ElResLb_M{this}, ElResLb_S{this};
    plat::Edit CustomCode{this}, CustomCode_S{this};

    // ---- Receivers, noise switching, steppers and positioners
    plat::CheckBox IRCouplingEna_M{this, "Enable IRR Coupling"}, IRCouplingEna_S{this, "Enable IRR Coupling"};
    plat::CheckBox MADiagNDRec1{this, "ND1"}, SLDiagNDRec1{this, "ND1"};
    plat::CheckBox MADiagNDRec2{this, "ND2"}, SLDiagNDRec2{this, "ND2"};
    plat::CheckBox Dicke1{this, "Noise Switching (Rec.1)"}, Dicke1_S{this, "Noise Switching (Rec.1)"};
    plat::CheckBox Dicke2{this, "Noise Switching (Rec.2)"}, Dicke2_S{this, "Noise Switching (Rec.2)"};
    plat::Label StepPosition_M{this}, StepPosition_S{this}, StepStat_M{this}, StepStat_S{this};
    plat::Label IRPos_M{this}, IRPos_S{this}, IRStatus_M{this}, IRStatus_S{this};
    plat::Label AzPos_M{this}, AzPos_S{this}, AzStatus_M{this}, AzStatus_S{this};
    // External elevation axis (one pair for both radiometers) and the latest sample's date and time.
    plat::Label ExtElevPos{this}, ExtElevStatus{this};
    plat::Label RadDate{this}, RadDate_S{this}, RadTime{this}, RadTime_S{this};
    // Movement buttons of the elevation and azimuth axes per radiometer (disabled while an axis
    // moves; the position watcher enables them again), and the flag of a running reference run.
    plat::Button ButStepMove{this, "Move"}, ButStepGoto{this, "Go To"}, ButRef{this, "Ref."};
    plat::Button ButStepMove_S{this, "Move"}, ButStepGoto_S{this, "Go To"}, ButRef_S{this, "Ref."};
    plat::Button AziMovBut{this, "Move"}, AziGoToBut{this, "Go To"}, AziGetStat{this, "Status"},
        AziReset{this, "Reset"}, RandMovBut_M{this, "Random"};
    plat::Button AziMovBut_S{this, "Move"}, AziGoToBut_S{this, "Go To"}, AziGetStat_S{this, "Status"},
        AziReset_S{this, "Reset"}, RandMovBut_S{this, "Random"};
    std::uint8_t Reference_Run = 0;
    plat::CheckBox IgnoreAzi{this, "Ignore Azim."}, IgnoreAzi_S{this, "Ignore Azim."};
    plat::ComboBox DiagRec1Freq{this}, DiagRec1Freq_S{this}, DiagRec2Freq{this}, DiagRec2Freq_S{this};
    plat::GroupBox IRR2SensGB_M{this, "IR Radiometer 2"}, IRR2SensGB_S{this, "IR Radiometer 2"};
    plat::Button ButDiagStart{this, "Start"};
    plat::Button MSBut{this, "Slave"};
    plat::GroupBox SlaveStatus{this, "Slave"};
    // Per radiometer: the embedded-PC and receiver groups, the voltage chart, and the receivers'
    // thermal sensor groups.
    plat::GroupBox MEmbeddedGB{this, "Embedded PC"}, SEmbeddedGB{this, "Embedded PC"};
    plat::GroupBox MReceiversGB{this, "Receivers"}, SReceiversGB{this, "Receivers"};
    plat::PaintBox MADiagPB{this}, SLDiagPB{this};
    plat::GroupBox ThermSensRec1GB_M{this, "Receiver 1"}, ThermSensRec1GB_S{this, "Receiver 1"};
    plat::GroupBox ThermSensRec2GB_M{this, "Receiver 2"}, ThermSensRec2GB_S{this, "Receiver 2"};
    plat::Timer DiagTimerMA{1000, false};

    // ---- Azimuth status ("Status" group)
    plat::CheckBox PosReach{this, "position reached"}, Driver{this, "driver turned on"};
    plat::CheckBox Operating{this, "operating"}, PosRef{this, "position referenced"};
    plat::CheckBox NegLimSW{this, "neg. LS"}, PosLimSW{this, "pos. LS"};
    plat::CheckBox PosReach_S{this, "position reached"}, Driver_S{this, "driver turned on"};
    plat::CheckBox Operating_S{this, "operating"}, PosRef_S{this, "position referenced"};
    plat::CheckBox NegLimSW_S{this, "neg. LS"}, PosLimSW_S{this, "pos. LS"};
    plat::Label PosZ_M{this}, PosN_M{this}, VelZ_M{this}, VelN_M{this};
    plat::Label PosZ_S{this}, PosN_S{this}, VelZ_S{this}, VelN_S{this};

    // ---- System page
    plat::Panel GPSPos{this};
    plat::Panel RecoveryStatus{this}, RecoveryStatus_S{this};

    // ---- Sensor-calibration page: per slot the voltage and result panels of the nine sensors
    // (receiver 1, receiver 2, ambient target 1 and 2, environment, pressure, humidity, IRR1,
    // IRR2) and their use check boxes.
    plat::Panel* Voltage_Panels[2][9]{};
    plat::Panel* Result_Panels[2][9]{};
    plat::CheckBox* Use_Boxes[2][9]{};
    plat::Button LoadCalibRad{this, "Load Parameters from Radiometer"};
    plat::Button Button29{this, "Send Parameters to Radiometer"};
    plat::Button ReloadCalib{this, "Reload Calib. File on Radiometer"};
    plat::Timer GetVoltage{500, false};

    // ---- Stores on the radiometer (the slave group's buttons act on the shown radiometer too)
    plat::Button butStoreConf{this, "&Store Config. on Radiometer"},
        Button1{this, "&Store Config. on Radiometer"};
    plat::Button butStoreShifts{this, "&Store Shifts on Radiometer"},
        Button16{this, "&Store Shifts on Radiometer"};
    plat::Button CustCodeBut{this, "&Send Customer Code to Radiometer"};
    plat::Button CustCodeBut_S{this, "&Send Customer Code to Radiometer"};

    // ---- Dew blower per radiometer
    plat::GroupBox DewBlowerGB_M{this, "Dew Blower Speed"}, DewBlowerGB_S{this, "Dew Blower Speed"};
    plat::Panel MAHeaterStatus{&DewBlowerGB_M, "OFF"}, SLHeaterStatus{&DewBlowerGB_S, "OFF"};
    plat::Button MAHeaterToggle{&DewBlowerGB_M, "&Speed Toggle"},
        SLHeaterToggle{&DewBlowerGB_S, "&Speed Toggle"};

  private:
    void Take_Acquired(int handler);
    void Build_Command_Controls();
    // Guard, password gate, question, send and success message of a store on the radiometer.
    void Protected_Send(int question, int success, bool (*send)(int ms));
    bool Reachable(int ms) const;
    // Set while the window changes its own boxes, so that their handlers send nothing.
    bool Quiet_ = false;
    std::vector<std::unique_ptr<plat::Control>> owned_;
};

extern TDiag* Diag;
