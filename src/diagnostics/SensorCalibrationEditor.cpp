// The "Sensor Calibration" page beyond its voltage read-outs: per sensor row the editor's
// offset and gain edits, the status of the sensor's calibration, the "Change" box that lets an
// acquired pair replace the current one on store, and the reference edits and acquire buttons
// that take calibration points from the radiometer and turn two of them into a new pair; the
// sensor calibration file loaded and stored.
#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "diagnostics/SensorCalibrationFile.h"
#include "diagnostics/TDiag.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

namespace {

// Rows (as the voltage panels): receiver 1, receiver 2, ambient target 1, ambient target 2,
// environment, pressure, humidity, IRR1, IRR2.
enum Row { rRec1, rRec2, rAmb1, rAmb2, rEnv, rPres, rHum, rIR1, rIR2 };

// Fixed description of one sensor row. The same sensor has different numbers as a row, as a flag,
// in the thermal arrays and as a housekeeping code, and this struct is where they are brought
// together.
struct Row_Info {
    // Names of the offset and gain edits; the second radiometer's controls get "_S" appended.
    const char* a;
    const char* g;
    const char* aFormat;
    const char* gFormat;
    int flag;            // sensor index of the flags
    int thermal;         // index of A and G for the thermal rows, -1 for the others
    std::uint8_t code;   // housekeeping sensor code
    const char* status;  // status panel after a new pair
    // A null second entry marks a row that is calibrated from one reading, as the infrared
    // radiometers are.
    const char* buttons[2];
    // Two names even for the infrared rows, whose second edit holds the minimum temperature
    // instead of a second reference.
    const char* refs[2];
};

// Indexed by Row, so the order must match the enum and that of the voltage panels. The numberings
// do not run in step: receiver 1 is row 0 with flag 2, thermal index 2 and code 3, while ambient
// target 2 is row 3 with flag 6, thermal index 4 and code 7.
constexpr Row_Info kRows[9] = {
    {"R1A",
     "R1G",
     " %5.3f",
     " %6.3f",
     2,
     2,
     3,
     "CALIB.",
     {"&Measure T1", "M&easure T2"},
     {"TempR1T1", "TempR1T2"}},
    {"R2A",
     "R2G",
     " %5.3f",
     " %6.3f",
     3,
     3,
     2,
     "calib.",
     {"Me&asure T1", "Mea&sure T2"},
     {"TempR2T1", "TempR2T2"}},
    {"AT1A",
     "AT1G",
     " %5.3f",
     " %6.3f",
     0,
     0,
     8,
     "calib.",
     {"Meas&ure T1", "Measu&re T2"},
     {"TempTarT1", "TempTarT2"}},
    {"AT2A",
     "AT2G",
     " %5.3f",
     " %6.3f",
     6,
     4,
     7,
     "calib.",
     {"Meas&ure T1", "Measu&re T2"},
     {"TempTarT3", "TempTarT4"}},
    {"EnvA",
     "EnvG",
     " %5.3f",
     " %6.3f",
     1,
     1,
     4,
     "calib.",
     {"Measure &T1", "Measure T&2"},
     {"TempEnvT1", "TempEnvT2"}},
    {"PA",
     "PG",
     " %5.3f",
     " %6.2f",
     4,
     -1,
     1,
     "calib.",
     {"Acquire P&1", "Acquire &P2"},
     {"PresP1", "PresP2"}},
    {"HA", "HG", " %5.3f", " %7.5f", 5, -1, 5, "calib.", {"A&quire H1", "Aqu&ire H2"}, {"HH1", "HH2"}},
    {"IR1A",
     "IR1G",
     " %6.2f",
     " %6.2f",
     7,
     -1,
     6,
     "calib.",
     {"Acquire &IRR1", nullptr},
     {"IncY1", "IRTOffset"}},
    {"IR2A",
     "IR2G",
     " %6.2f",
     " %6.2f",
     8,
     -1,
     9,
     "calib.",
     {"Acquire &IRR2", nullptr},
     {"IRT2", "IRT2Offset"}},
};

// The names of each row's acquire buttons and "Change" box, as the translation tables call them.
constexpr const char* kRowNames[9][3] = {
    {"ButAquT1", "ButAquT2", "DiagCbR1"},  {"ButAquT3", "ButAquT4", "DiagCbR2"},
    {"ButAquT5", "ButAquT6", "DiagCbTar"}, {"ButAquT9", "ButAquT10", "DiagCbTar2"},
    {"ButAquT7", "ButAquT8", "DiagCbEnv"}, {"ButAquP1", "ButAquP2", "DiagCbP"},
    {"ButH1", "ButH2", "DiagCbH"},         {"ButAquY1", nullptr, "DiagCbIncY"},
    {"ButIRT2", nullptr, "DiagCbIRR2"},
};

// Text-table entries.
enum : int {
    tNotConnected = 328,
    tOpenTitle = 306,
    tSaveTitle = 308,
    tNotSensorFile = 483,
    tZeroReading = 484,
    tSamePressure = 485,
    tSameTemperature = 486,
    tSameHumidity = 487,
    tIntegrating = 198,
    tReady = 199,
    tUncal = 200,
    tCalib = 201,
};

// Gives an empty string while the main form does not exist, which the caller has to expect;
// Build_Sensor_Controls falls back to "ready" for that reason.
std::string Text(int entry) {
    return Form1 ? Form1->TextTable[static_cast<std::size_t>(entry)] : std::string();
}

// Returns nothing, which lets the handlers leave with "return Notice(...)" in one statement.
void Notice(int entry) {
    if (OKMess && Form1) OKMess->PMess(Text(entry));
}

// Stops at the unit, so "  295 K" reads 295. An edit still holding just its unit, such as "
// [°C]", reads 0 and cannot be told from an entered zero.
float Number(const plat::Edit& e) {
    return static_cast<float>(std::atof(e.Text().c_str()));
}

// The coefficients of a row in a set.
float& Coefficient(SensorCalibration& s, int row, bool gain) {
    // Hands back a reference, so the same function serves for reading and for assigning. Thermal
    // rows go to the arrays, the others to named fields; rIR2 is taken by the default branch, so a
    // new row without a case would end up on the second infrared pair.
    const Row_Info& r = kRows[row];
    if (r.thermal >= 0) return gain ? s.G[r.thermal] : s.A[r.thermal];
    switch (row) {
        case rPres:
            return gain ? s.PressureG : s.PressureA;
        case rHum:
            return gain ? s.HumidityG : s.HumidityA;
        case rIR1:
            return gain ? s.IRR1G : s.IRR1A;
        default:
            return gain ? s.IRR2G : s.IRR2A;
    }
}

// Accepts both kinds of slash. Without one the name starts at 0, and the result is cut to 100
// characters.
std::string Without_Directory(const std::string& name) {
    const std::size_t slash = name.find_last_of("/\\");
    return name.substr(slash == std::string::npos ? 0 : slash + 1, 100);
}

}  // namespace

// ---- Construction and layout

void TDiag::Build_Sensor_Controls() {
    // Adds the editor controls beside the existing voltage panels, in the same parent. The panels
    // must therefore have been created before this runs.
    for (int ms = 0; ms < 2; ++ms) {
        const std::string suffix = ms == 0 ? "" : "_S";
        for (int row = 0; row < 9; ++row) {
            plat::Control* parent = Voltage_Panels[ms][row]->Parent();
            Sensor_Row& r = Sensor_Rows[ms][row];
            auto make = [&](auto control, const std::string& name) {
                control->SetName(name + suffix);
                auto* raw = control.get();
                owned_.push_back(std::move(control));
                return raw;
            };
            r.A = make(std::make_unique<plat::Edit>(parent), kRows[row].a);
            r.G = make(std::make_unique<plat::Edit>(parent), kRows[row].g);
            r.Status = make(std::make_unique<plat::Panel>(parent, "----------"), "Status");
            r.Change = make(std::make_unique<plat::CheckBox>(parent, "Change"), kRowNames[row][2]);
            // Stays locked until there is something to take over: a computed pair from
            // Take_Acquired, or "Use Voltages" for humidity.
            r.Change->SetEnabled(false);
            for (int n = 0; n < 2; ++n) {
                r.Ref[n] = make(std::make_unique<plat::Edit>(parent), kRows[row].refs[n]);
                // Rows with one reading get no second button, and the later code tests Acquire[n]
                // before using it.
                if (kRows[row].buttons[n])
                    r.Acquire[n] = make(std::make_unique<plat::Button>(parent, kRows[row].buttons[n]),
                                        kRowNames[row][n]);
            }
            r.A->OnExit = [this, ms, row] { Coefficient_Exit(ms, row, false); };
            r.G->OnExit = [this, ms, row] { Coefficient_Exit(ms, row, true); };
            for (plat::Edit* e : {r.A, r.G}) {
                // Settled while the handler is built and captured by value, as the loop variable e
                // is gone by the time a key is pressed.
                const bool gain = e == r.G;
                e->OnKeyPress = [this, ms, row, gain](char& key) {
                    if (key == 13) Coefficient_Exit(ms, row, gain);
                };
            }
            for (int n = 0; n < 2; ++n) {
                r.Ref[n]->OnExit = [this, ms, row, n] { Reference_Exit(ms, row, n); };
                r.Ref[n]->OnKeyPress = [this, ms, row, n](char& key) {
                    if (key == 13) Reference_Exit(ms, row, n);
                };
                // Buttons count their points from 1 and the reference edits from 0, hence n + 1.
                // The slot is not passed, because Acquire_Click works on the selected radiometer.
                if (r.Acquire[n]) r.Acquire[n]->OnClick = [this, row, n] { Acquire_Click(row, n + 1); };
            }
            const char* ref = row == rPres ? "     [mbar]" : row == rHum ? "    [%]" : "    [°C]";
            for (int n = 0; n < 2; ++n) r.Ref[n]->SetText(ref);
        }
        plat::GroupBox* hum = ms == 0 ? &HumSensGB_M : &HumSensGB_S;
        auto edit = [&](const char* name, const char* text) {
            auto e = std::make_unique<plat::Edit>(hum);
            e->SetName(name + suffix);
            e->SetText(text);
            auto* raw = e.get();
            owned_.push_back(std::move(e));
            return raw;
        };
        auto box = [&](const char* name, const char* caption) {
            auto b = std::make_unique<plat::CheckBox>(hum, caption);
            b->SetName(name + suffix);
            auto* raw = b.get();
            owned_.push_back(std::move(b));
            return raw;
        };
        HT_MS[ms] = edit("HT", "  295 K");
        HOffset_MS[ms] = edit("HOffset", " 0.850 V");
        HSlope_MS[ms] = edit("HSlope", " 0.025 V/%");
        CapSens_MS[ms] = box("CapSens", "Capacitive Sens.");
        HUseVoltages_MS[ms] = box("HUseVoltages", "Use Voltages");
        for (plat::Edit* e : {HT_MS[ms], HOffset_MS[ms], HSlope_MS[ms]})
            e->OnExit = [this, ms] { HT_Exit(ms); };
        HUseVoltages_MS[ms]->OnClick = [this, ms] { HUseVoltagesClick(ms); };
    }
    DiagLoad.OnClick = [this] { DiagLoadClick(); };
    MADiagSave.OnClick = [this] { MADiagSaveClick(); };
    DiagAction.SetCaption(Text(tReady).empty() ? "ready" : Text(tReady));
    Equations.SetCaption(
        "Equ.: T=(A+V)*G (thermal sensors), P=(A+V)*G, H=(V-A) / G, IR1=A+V*G, IR2=A+V*G, V=Voltage");
    TPC1.OnChange = [this] { Follow_Active_Page(); };
}

// Lines the editor columns up with the voltage panels. Those panels and the voltage group must
// have been placed already, since the rows take their top, and the lines below take their start,
// from them.
void TDiag::Place_Sensor_Controls() {
    // Columns right of the voltage, result and enable box of each row.
    constexpr int kA = 380, kG = 450, kStatus = 520, kChange = 596, kRef1 = 672, kAcq1 = 740, kRef2 = 818,
                  kAcq2 = 886;
    for (int ms = 0; ms < 2; ++ms) {
        plat::GroupBox& sensors = ms == 0 ? VoltGB_M : VoltGB_S;
        Caption(&sensors, "Offset A:", kA, 20, 64);
        Caption(&sensors, "Gain G:", kG, 20, 64);
        Caption(&sensors, "Status", kStatus, 20, 70);
        Caption(&sensors, "Reference 1", kRef1, 20, 140, plat::Alignment::Left);
        Caption(&sensors, "Reference 2", kRef2, 20, 140, plat::Alignment::Left);
        for (int row = 0; row < 9; ++row) {
            plat::Control* parent = Voltage_Panels[ms][row]->Parent();
            // The column constants count from the left of the voltage group, but the edits sit in
            // their sensor's own group. Subtracting that group's left converts them: with a group
            // at 8, column 380 becomes 372.
            const int dx = -Sensor_Group_Left(ms, row);
            const int top = Voltage_Panels[ms][row]->Top();
            Sensor_Row& r = Sensor_Rows[ms][row];
            r.A->SetBounds(kA + dx, top, 64, 20);
            r.G->SetBounds(kG + dx, top, 64, 20);
            r.Status->SetBounds(kStatus + dx, top, 70, 20);
            r.Change->SetBounds(kChange + dx, top, 72, 20);
            r.Ref[0]->SetBounds(kRef1 + dx, top, 64, 20);
            r.Acquire[0]->SetBounds(kAcq1 + dx, top - 2, 74, 24);
            if (r.Acquire[1]) {
                r.Ref[1]->SetBounds(kRef2 + dx, top, 64, 20);
                r.Acquire[1]->SetBounds(kAcq2 + dx, top - 2, 74, 24);
            } else {
                // The infrared radiometers: T1 and the temperature at zero voltage.
                Caption(parent, "Minimum Temp.:", kRef2 + dx - 10, top + 2, 88);
                // Takes over the place of the missing second button. The caption runs from 808 to
                // 896 (818 - 10, plus 88) and the edit starts at 898 (886 + 12), so the two do not
                // touch.
                r.Ref[1]->SetBounds(kAcq2 + dx + 12, top, 62, 20);
            }
        }
        // The humidity sensor's settings in the second row of its group.
        plat::GroupBox& hum = ms == 0 ? HumSensGB_M : HumSensGB_S;
        Caption(&hum, "Temp.:", 4, 46, 50).SetName(ms == 0 ? "Label66" : "Label258");
        HT_MS[ms]->SetBounds(58, 44, 80, 20);
        CapSens_MS[ms]->SetBounds(150, 44, 140, 20);
        Caption(&hum, "Offset:", 300, 46, 50);
        HOffset_MS[ms]->SetBounds(354, 44, 80, 20);
        Caption(&hum, "Slope:", 440, 46, 50);
        HSlope_MS[ms]->SetBounds(494, 44, 90, 20);
        HUseVoltages_MS[ms]->SetBounds(596, 44, 140, 20);
    }
    const int below = VoltGB_M.Top() + VoltGB_M.Height() + 2;
    Equations.SetBounds(8, below, 980, 16);
    DiagLoad.SetBounds(4, below + 18, 160, 25);
    MADiagSave.SetBounds(170, below + 18, 160, 25);
    Caption(&PCSensCal, "File:", 336, below + 22, 36);
    DiagFileDisp.SetBounds(376, below + 20, 360, 21);
    Caption(&PCSensCal, "Action:", 742, below + 22, 50);
    DiagAction.SetBounds(796, below + 20, 190, 21);
    // Moves these three down and leaves their left edge and size as set elsewhere.
    for (plat::Button* b : {&LoadCalibRad, &Button29, &ReloadCalib}) b->SetTop(below + 48);
}

// ---- Editor

void TDiag::Coefficient_Exit(int slot, int row, bool gain) {
    // Changes the editor's set alone. The typed value reaches the current set in Set_To_Store, and
    // just for rows whose "Change" box is checked.
    const Sensor_Row& r = Sensor_Rows[slot & 1][row];
    Coefficient(Editor_Calibration[slot & 1], row, gain) = Number(gain ? *r.G : *r.A);
}

// Shows the current set, not the editor's. It writes the edits' text without touching
// Editor_Calibration, so Take_Current_Into_Editor has to follow where both should agree, as it
// does after a file is loaded.
void TDiag::Display_Sensor_Calibration(int slot) {
    const int s = slot & 1;
    SensorCalibration& cur = Received_Calibration[s];
    // Raised while boxes are set by code, so that a click handler testing it can tell this from
    // the operator's tick.
    Quiet_ = true;
    for (int row = 0; row < 9; ++row) {
        // Format 0 skips the second infrared row, whose edits and box keep what they showed
        // before.
        if (row == rIR2 && SensCal_Format[s] == 0) continue;
        const Row_Info& info = kRows[row];
        Sensor_Row& r = Sensor_Rows[s][row];
        // A sensor not in use shows empty edits rather than coefficients that are not applied.
        const bool on = cur.Use[info.flag] != 0;
        r.A->SetText(on ? Sprintf(info.aFormat, static_cast<double>(Coefficient(cur, row, false))) : "");
        r.G->SetText(on ? Sprintf(info.gFormat, static_cast<double>(Coefficient(cur, row, true))) : "");
        Use_Boxes[s][row]->SetChecked(on);
    }
    Quiet_ = false;
}

// Starts a new editing round from the current set: the coefficients are copied, the status follows
// the use flag, and half-finished acquisitions are dropped.
void TDiag::Take_Current_Into_Editor(int slot) {
    const int s = slot & 1;
    SensorCalibration& ed = Editor_Calibration[s];
    SensorCalibration& cur = Received_Calibration[s];
    for (int row = 0; row < 9; ++row)
        for (bool gain : {false, true}) Coefficient(ed, row, gain) = Coefficient(cur, row, gain);
    // These two belong to the humidity sensor but are not reached through Coefficient, so they are
    // copied by hand.
    ed.HumidityRefT = cur.HumidityRefT;
    ed.HumidityCoeff = cur.HumidityCoeff;
    for (int row = 0; row < 9; ++row) {
        Sensor_Row& r = Sensor_Rows[s][row];
        const int word = cur.Use[kRows[row].flag] != 0 ? tCalib : tUncal;
        r.Status->SetCaptionFromEntry(Text(word), word);
        // The infrared boxes keep their state.
        if (row != rIR1 && row != rIR2) r.Change->SetEnabled(false);
        // Forgets both points. Otherwise a point taken before the load could be paired with one
        // taken after it.
        Taken[s][row][0] = Taken[s][row][1] = 0;
    }
}

void TDiag::DiagLoadClick() {
    DiagOpen.Title = Text(tOpenTitle);
    if (!DiagOpen.Execute()) return;
    const int s = Selected_Radiometer & 1;
    // The file goes straight into the current set. On failure that set, the editor and the
    // displayed file name stay as they were.
    if (!load_sensor_calibration_file(FileStore, DiagOpen.FileName, static_cast<std::int8_t>(s)))
        return Notice(tNotSensorFile);
    DiagFileDisp.SetCaption(Without_Directory(voltage::Upper_File_Name(DiagOpen.FileName)));
    // Must come after the load, since it copies from the set that the load has just replaced.
    Take_Current_Into_Editor(s);
}

// Saving also alters the current set, because store_sensor_calibration_file fetches its data
// through Set_To_Store.
void TDiag::MADiagSaveClick() {
    DiagSave.Title = Text(tSaveTitle);
    if (!DiagSave.Execute()) return;
    const std::string name = voltage::With_Extension(DiagSave.FileName, "SCL");
    DiagFileDisp.SetCaption(Without_Directory(name));
    store_sensor_calibration_file(FileStore, name, static_cast<std::int8_t>(Selected_Radiometer & 1));
}

// The set of a slot as a store writes it: the edited pair of each row whose "Change" box is
// checked (humidity from the "Offset" and "Slope" edits when "Use Voltages" is checked too),
// which then becomes the current pair; the current pair of the others.
SensorCalibration TDiag::Set_To_Store(int slot) {
    const int s = slot & 1;
    SensorCalibration& cur = Received_Calibration[s];
    SensorCalibration& ed = Editor_Calibration[s];
    for (int row = 0; row < 9; ++row) {
        if (!Sensor_Rows[s][row].Change->Checked()) continue;
        // The two voltage edits are read at this moment and override a humidity pair acquired or
        // typed earlier, so they need no exit handler to reach the editor's set.
        if (row == rHum && HUseVoltages_MS[s]->Checked()) {
            ed.HumidityA = Number(*HOffset_MS[s]);
            ed.HumidityG = Number(*HSlope_MS[s]);
        }
        for (bool gain : {false, true}) Coefficient(cur, row, gain) = Coefficient(ed, row, gain);
        // The reference temperature and the coefficient belong to the humidity pair and must move
        // with it, or the new pair would be used with the old temperature.
        if (row == rHum) {
            cur.HumidityRefT = ed.HumidityRefT;
            cur.HumidityCoeff = ed.HumidityCoeff;
        }
    }
    // Returned by value, so the caller can encode it without holding on to the current set.
    return cur;
}

// ---- Acquisition

void TDiag::Acquire_Click(int row, int point) {
    const int s = Selected_Radiometer & 1;
    if (RAD.Connected == 0 && !ETHCOM.Use_TCP[s]) return Notice(tNotConnected);
    // The infrared rows have a single reading, so for them the point number is left as it was.
    if (row != rIR1 && row != rIR2) Calibration_Point = static_cast<std::uint8_t>(point);
    RAD.HK(s, kRows[row].code, 100);
}

// Stores one reading as a calibration point and, once a row has what it needs, works out a new
// pair. The pair goes into the editor's set; the current one is replaced when the set is stored
// with "Change" checked.
void TDiag::Take_Acquired(int handler) {
    // Handlers P1, P2, T1..T10, H1, H2, Y1, IRT2 by row and point.
    static constexpr int kRowOf[16] = {rPres, rPres, rRec1, rRec1, rRec2, rRec2, rAmb1, rAmb1,
                                       rEnv,  rEnv,  rAmb2, rAmb2, rHum,  rHum,  rIR1,  rIR2};
    // The table has 16 entries, so handler must lie in 0 to 15.
    const int row = kRowOf[handler];
    // The two points of a row sit at an even and the following odd handler: 11 is ambient target
    // 2, second point. The second infrared radiometer has the odd number 15 but a single reading,
    // hence the forced 0.
    const int n = row == rIR1 || row == rIR2 ? 0 : handler % 2;
    const int s = Selected_Radiometer & 1;
    DiagAction.SetCaption(Text(tIntegrating));
    const float v = RAD.HK_Value;
    // Written as a negated comparison so that a NaN is refused too. The second test compares in
    // double: 0.02f is slightly below 0.02, so a reading of exactly 0.02f is refused as well.
    if (!(v >= 0.02f) || static_cast<double>(v) < 0.02) return Notice(tZeroReading);
    DiagAction.SetCaption(Text(tReady));
    Acquired[s][handler] = v;
    Sensor_Row& r = Sensor_Rows[s][row];
    std::optional<sensor_cal::Pair> pair;
    if (row == rIR1 || row == rIR2) {
        // Needs no second point: the reference, the minimum temperature and this reading are
        // enough, with the temperatures passed in °C as entered.
        pair = sensor_cal::Infrared_Pair(Number(*r.Ref[0]), Number(*r.Ref[1]), v);
    } else {
        float* p = Points[s][row];
        // Converts the entry into the unit of the calculation: 1013 mbar stays 1013, 50 % becomes
        // 0.5 and 20 °C becomes 293.15 K.
        const float ref = row == rPres  ? Number(*r.Ref[n])
                          : row == rHum ? Number(*r.Ref[n]) * 0.01f
                                        : Number(*r.Ref[n]) + 273.15f;
        // A row's points lie as reference, voltage, reference, voltage, so p[0] and p[2] are the
        // references and p[1] and p[3] the readings.
        p[2 * n] = ref;
        p[2 * n + 1] = v;
        Taken[s][row][n] = 1;
        // Waits for the other point, in whichever order the two are taken. The marks are not
        // cleared after a pair is formed, so measuring one point again yields a new pair with the
        // stored other one.
        if (Taken[s][row][1 - n] != 1) return;
        const int conflict = row == rPres ? tSamePressure : row == rHum ? tSameHumidity : tSameTemperature;
        // Equal references leave the gain undetermined, so this is caught before the calculation.
        if (p[0] == p[2]) return Notice(conflict);
        if (row == rHum) {
            const float t = Number(*HT_MS[s]);
            pair = sensor_cal::Humidity_Pair(p[0], p[1], p[2], p[3], t, CapSens_MS[s]->Checked());
            // Kept with the new pair in the editor, and only if there is one, so a refused pair
            // does not change the temperature.
            if (pair) Editor_Calibration[s].HumidityRefT = t;
        } else {
            // By the page's equation T=(A+V)*G, 280 K at 1 V and 300 K at 2 V correspond to G = 20
            // and A = 13: (13 + 1) * 20 = 280 and (13 + 2) * 20 = 300.
            pair = sensor_cal::Linear_Pair(p[0], p[1], p[2], p[3]);
        }
        // Points that give no finite pair (equal readings) are refused like equal references.
        if (!pair) return Notice(conflict);
    }
    // Reached without a pair by the infrared rows alone; the two-point rows have already returned
    // above.
    if (!pair) return Notice(tZeroReading);
    Coefficient(Editor_Calibration[s], row, false) = pair->A;
    Coefficient(Editor_Calibration[s], row, true) = pair->G;
    // Unlocks the box but does not tick it: taking the new pair over remains the operator's
    // decision.
    r.Change->SetEnabled(true);
    r.Status->SetCaption(kRows[row].status);
    // The use flag is set in the current set at once, not on store, to match the box ticked below.
    Received_Calibration[s].Use[kRows[row].flag] = 1;
    r.A->SetText(Sprintf(kRows[row].aFormat, static_cast<double>(pair->A)));
    r.G->SetText(Sprintf(kRows[row].gFormat, static_cast<double>(pair->G)));
    Use_Boxes[s][row]->SetChecked(true);
}

// ---- Reference edits and the humidity options

void TDiag::Reference_Exit(int slot, int row, int point) {
    // Rewrites the entry with its unit. The result still starts with the number, so Number reads
    // it back when a point is taken.
    plat::Edit& e = *Sensor_Rows[slot & 1][row].Ref[point];
    const double v = std::atof(e.Text().c_str());
    if (row == rPres) {
        // Whole millibars, cut and not rounded: 1013.6 becomes 1013. Negative entries become 0.
        e.SetText(Sprintf(" %d mbar", std::max(0, std::atoi(e.Text().c_str()))));
    } else if (row == rHum) {
        // The percent sign is appended outside the format, where it would start a conversion.
        e.SetText(Sprintf(" %5.1f", std::clamp(v, 0.0, 100.0)) + "%");
    } else if ((row == rIR1 || row == rIR2) && point == 1) {
        e.SetText(Sprintf(" %5.1f°C", static_cast<double>(static_cast<float>(v))));
    } else {
        // Temperatures are not limited, since a cold reference in °C is rightly negative.
        e.SetText(Sprintf("%5.1f°C", static_cast<double>(static_cast<float>(v))));
    }
}

void TDiag::HT_Exit(int slot) {
    // A temperature in kelvin cannot be negative, so such entries become 0.
    plat::Edit& e = *HT_MS[slot & 1];
    e.SetText(Sprintf(" %5.1f K", std::max(0.0, static_cast<double>(Number(e)))));
}

void TDiag::HUseVoltagesClick(int slot) {
    const int s = slot & 1;
    // No acquisition is needed here, as Set_To_Store takes the pair from the "Offset" and "Slope"
    // edits.
    if (HUseVoltages_MS[s]->Checked()) Sensor_Rows[s][rHum].Change->SetEnabled(true);
    // Index 5 is the humidity row's flag in kRows.
    Received_Calibration[s].Use[5] = 1;
}

// ---- The file service's side

void store_sensor_calibration_file(Files& f, const std::string& fileName, std::int8_t slot) {
    if (!Diag) return;
    // Runs before the file is opened, so the checked pairs become current even when the opening
    // fails.
    const std::string bytes = sensor_cal::Encode(Diag->Set_To_Store(slot));
    const char* context = "Files --> Files::store_sensor_calibration_file";
    // This mode empties an existing file, so the old contents are gone before the new bytes are
    // written.
    const int h = f.safe_open(context, fileName, "w+b");
    if (h < 0) return;
    f.safe_write(context, bytes.data(), 1, bytes.size(), h);
    f.safe_close(h);
}

bool load_sensor_calibration_file(Files& f, const std::string& fileName, std::int8_t slot) {
    const char* context = "Files --> Files::load_sensor_calibration_file";
    if (!Diag || !f.safe_exists(context, fileName)) return false;
    const int h = f.safe_open(context, fileName, "rb");
    if (h < 0) return false;
    // The size is held between 0 and Size_New: a negative size gives an empty buffer, which is
    // refused below, and a huge file cannot demand a huge buffer.
    std::string bytes(
        static_cast<std::size_t>(std::clamp<std::int64_t>(f.safe_size(h), 0, sensor_cal::Size_New)), '\0');
    const bool read = !bytes.empty() && f.safe_read(context, bytes.data(), 1, bytes.size(), h);
    // Closed before the result is examined, so a failed read leaves no open handle behind.
    f.safe_close(h);
    const int s = slot & 1;
    // A short or foreign file changes nothing of the set in use.
    const auto set = read ? sensor_cal::Decode(bytes, Diag->Received_Calibration[s]) : std::nullopt;
    if (!set) return false;
    // Set and format are both replaced before the display call, which reads the two together to
    // decide whether the second infrared row is shown.
    Diag->Received_Calibration[s] = *set;
    Diag->SensCal_Format[s] = set->Version;
    display_sensor_calibration(static_cast<std::int8_t>(s));
    return true;
}

// Lets callers outside the window request a refresh without checking whether it exists.
void display_sensor_calibration(std::int8_t slot) {
    if (Diag) Diag->Display_Sensor_Calibration(slot);
}
