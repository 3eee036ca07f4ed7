#include "link/windows/CommandDisplay.h"

#include <cstddef>
#include <string>

#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "link/windows/TCommunicationError.h"
#include "link/windows/TDefComPorts.h"
#include "measdef/TMeasDef.h"
#include "shell/TForm1.h"
#include "shell/WindowInstrumentEvents.h"

namespace {

// Bits 1 when the line test found the two-wire adapter: its rate is chosen and the cable named.
void Show_Line_Test_Result(int ms, const View_Values& values) {
    const bool twoWire = values.Bits != 0;
    if (twoWire && DefComPorts) (ms == 0 ? DefComPorts->ComboBox1 : DefComPorts->ComboBox2).SetItemIndex(2);
    if (!Form1) return;
    (ms == 0 ? Form1->MACable : Form1->SLCable).SetCaption(Program_Text(twoWire ? 58 : 59));
}

// Bits the positioner's six status bits, Text its four counts (position and velocity, zenith and
// north), one a line.
void Show_Local_Azimuth_Status(int ms, const View_Values& values) {
    if (!Diag) return;
    plat::CheckBox* boxes[2][6] = {
        {&Diag->PosReach, &Diag->Driver, &Diag->Operating, &Diag->PosRef, &Diag->NegLimSW, &Diag->PosLimSW},
        {&Diag->PosReach_S, &Diag->Driver_S, &Diag->Operating_S, &Diag->PosRef_S, &Diag->NegLimSW_S,
         &Diag->PosLimSW_S}};
    plat::Label* labels[2][4] = {{&Diag->PosZ_M, &Diag->PosN_M, &Diag->VelZ_M, &Diag->VelN_M},
                                 {&Diag->PosZ_S, &Diag->PosN_S, &Diag->VelZ_S, &Diag->VelN_S}};
    for (int b = 0; b < 6; ++b) boxes[ms][b]->SetChecked((values.Bits >> b) & 1);
    std::string_view rest = values.Text;
    for (int v = 0; v < 4; ++v) {
        const std::size_t end = rest.find('\n');
        labels[ms][v]->SetCaption(std::string(rest.substr(0, end)));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
}

void Show_Sensor_Calibration(int, const View_Values&) {
    if (Diag) Diag->show_sensor_calibration();
}

// Numbers the nine sensor voltages: each shown, and for each sensor whose box is ticked the value
// the editor's calibration makes of it.
void Show_Sensor_Voltages(int ms, const View_Values& values) {
    if (!Diag || values.Numbers.size() < 9) return;
    const auto& v = values.Numbers;
    const SensorCalibration& e = Diag->Editor_Calibration[ms];
    const double results[9] = {(e.A[2] + v[0]) * e.G[2] - 273.16,
                               (e.A[3] + v[1]) * e.G[3] - 273.16,
                               (e.A[0] + v[2]) * e.G[0] - 273.16,
                               (e.A[4] + v[3]) * e.G[4] - 273.16,
                               (e.A[1] + v[4]) * e.G[1] - 273.16,
                               (e.PressureA + v[5]) * e.PressureG,
                               (v[6] - e.HumidityA) / e.HumidityG,
                               e.IRR1A + v[7] * e.IRR1G,
                               e.IRR2A + v[8] * e.IRR2G};
    for (int k = 0; k < 9; ++k) {
        Diag->Voltage_Panels[ms][k]->SetCaption(Sprintf(" %-.3f V", v[static_cast<std::size_t>(k)]));
        if (!Diag->Use_Boxes[ms][k]->Checked()) continue;
        const std::string text = k == 5   ? Sprintf(" %-.1f mb", results[k])
                                 : k == 6 ? Sprintf(" %-.1f", results[k]) + "%"
                                          : Sprintf(" %-.1f°C", results[k]);
        Diag->Result_Panels[ms][k]->SetCaption(text);
    }
}

void Show_GPS_Position(int, const View_Values& values) {
    if (Diag) Diag->GPSPos.SetCaption(std::string(values.Text));
}

// Bits the recovery state the radiometer reported (0 off).
void Show_Recovery_State(int ms, const View_Values& values) {
    if (!Diag || !Form1) return;
    (ms == 0 ? Diag->RecoveryStatus : Diag->RecoveryStatus_S)
        .SetCaption(Program_Text(values.Bits != 0 ? 203 : 202));
}

// index: the sensor (1..9) times two, plus one for the second calibration point.
void Take_Acquired_Sensor_Value(int index, const View_Values&) {
    using Handler = void (TDiag::*)();
    static const Handler handlers[10][2] = {
        {nullptr, nullptr},
        {&TDiag::take_acquired_P1, &TDiag::take_acquired_P2},
        {&TDiag::take_acquired_T3, &TDiag::take_acquired_T4},
        {&TDiag::take_acquired_T1, &TDiag::take_acquired_T2},
        {&TDiag::take_acquired_T7, &TDiag::take_acquired_T8},
        {&TDiag::take_acquired_H1, &TDiag::take_acquired_H2},
        {&TDiag::take_acquired_Y1, &TDiag::take_acquired_Y1},
        {&TDiag::take_acquired_T9, &TDiag::take_acquired_T10},
        {&TDiag::take_acquired_T5, &TDiag::take_acquired_T6},
        {&TDiag::take_acquired_IRT2, &TDiag::take_acquired_IRT2},
    };
    const int sensor = index / 2;
    if (sensor < 1 || sensor > 9) return;
    if (Diag) (Diag->*handlers[sensor][index % 2])();
}

// Numbers the liquid-nitrogen and ambient target temperatures (K) and the elevation angle.
void Show_Abs_Cal_Started(int, const View_Values& values) {
    if (!AbsCal || values.Numbers.size() < 3) return;
    AbsCal->ACLNTemp.SetCaption(Sprintf("%-.1f K", values.Numbers[0]));
    AbsCal->ACAmbTemp.SetCaption(Sprintf("%-.1f K", values.Numbers[1]));
    AbsCal->ACElAng.SetCaption(Sprintf(" %-.1f°", values.Numbers[2]));
    AbsCal->MSBut.SetEnabled(false);
    AbsCal->MAAbsCalTimer.SetEnabled(true);
}

void Show_Abs_Cal_Progress(int, const View_Values&) {
    if (AbsCal) AbsCal->show_calibration_progress();
}

// The list item of a configuration byte: bytes 11 and 17 hold tens from the item index, byte 18
// the index plus one.
int Decode_Setting(int byte, int value) {
    if (byte == 11 || byte == 17) return value / 10 - 1;
    if (byte == 18) return value - 1;
    return value;
}

// Text the 22 bytes of the configuration block, Numbers the seven frequency shifts (GHz).
void Show_Radiometer_Configuration(int ms, const View_Values& values) {
    if (!Diag || !Form1 || values.Text.size() < 22 || values.Numbers.size() < 7) return;
    for (int b = 0; b < 22; ++b) {
        // A value outside the list shows no item rather than a wrong one.
        const int index =
            Decode_Setting(b, static_cast<std::uint8_t>(values.Text[static_cast<std::size_t>(b)]));
        plat::ComboBox& box = *Diag->SystemSettings[ms][b];
        box.SetItemIndex(index >= 0 && index < box.ItemCount() ? index : -1);
    }
    const double res = RAD.Elevation_Resolution[ms];
    (ms == 0 ? Diag->ElResLb_M : Diag->ElResLb_S).SetCaption(Sprintf(Program_Format(5), res));
    if (ms == 0 && MeasDef) {
        MeasDef->ElevStepResLb.SetCaption(Sprintf(Program_Format(6), res));
        MeasDef->SKDELStepResLb.SetCaption(Sprintf(Program_Format(7), res));
    }
    for (int i = 0; i < 7; ++i)
        Diag->Shift_Fields[ms][i]->SetText(
            Sprintf(" %-.3f GHz", values.Numbers[static_cast<std::size_t>(i)]));
}

// text: the routine's caption, "Name()".
void Show_Communication_Error(int, std::string_view text) {
    if (!CommunicationError) return;
    CommunicationError->RoutineName.SetCaption(std::string(text));
    CommunicationError->ShowForm();
}

}  // namespace

void Register_Command_Display() {
    Register_View(Instrument_View::Line_Test_Result, Show_Line_Test_Result);
    Register_View(Instrument_View::Local_Azimuth_Status, Show_Local_Azimuth_Status);
    Register_View(Instrument_View::Sensor_Calibration, Show_Sensor_Calibration);
    Register_View(Instrument_View::Sensor_Voltages, Show_Sensor_Voltages);
    Register_View(Instrument_View::GPS_Position, Show_GPS_Position);
    Register_View(Instrument_View::Recovery_State, Show_Recovery_State);
    Register_View(Instrument_View::Acquired_Sensor_Value, Take_Acquired_Sensor_Value);
    Register_View(Instrument_View::Abs_Cal_Started, Show_Abs_Cal_Started);
    Register_View(Instrument_View::Abs_Cal_Progress, Show_Abs_Cal_Progress);
    Register_View(Instrument_View::Radiometer_Configuration, Show_Radiometer_Configuration);
    Register_Request(Window_Request::Communication_Error, Show_Communication_Error);
}
