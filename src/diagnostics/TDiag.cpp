/*
 * Builds and lays out the manual-control window with a master and a slave set of controls side by
 * side, and switches between the two. The constructor creates the per-slot boxes and panels,
 * stores them in tables indexed by slot and row, and then places them, so the layout code can rely
 * on filled tables. Switch_To shows one radiometer's groups and hides the other's, then hides axes
 * that radiometer lacks. Opening the window takes the main window offline and holds its commands
 * until Release_Actions gives them back. Readings arrive through small numbered entry points that
 * all lead to one handler.
 */
#include "diagnostics/TDiag.h"

#include <cstdlib>
#include <string>

#include "base/LayoutWords.h"
#include "base/TextTable.h"
#include "diagnostics/TDiagLoop.h"
#include "files/ConfigurationFields.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

// Config_Member below takes this variable itself as a template argument, so it must stay a global
// object. The settings are bound to whatever window it points at, not to a fixed address.
TDiag* Diag = nullptr;

namespace {

// The items of the 22 settings of the radiometer configuration block, in block order.
const std::vector<std::vector<std::string>>& Setting_Items() {
    // The outer index is the setting's place in the block and also the second index of
    // SystemSettings, so entries cannot be reordered on their own. Follow_Dicke_Lists, for
    // example, relies on entries 3 and 4 being the two noise switches with OFF as item 0. The
    // table is built once, on the first call.
    static const std::vector<std::vector<std::string>> items = {
        {" NOT INSTALLED", " INSTALLED"},
        // The fourth item names its sensor by its kind, not by a maker.
        {" READ BY SHUTTER CONTROLLER", " DIRECT READING (ANALOG)", " DIRECT READING (DIGITAL)",
         " WEATHER SENSOR"},
        {" CAPACITIVE SENSOR", " INTEGRATED SENSOR"},
        {" OFF", " ON"},
        {" OFF", " ON"},
        {" NOT INSTALLED", " INSTALLED"},
        {" NOT INSTALLED", " INSTALLED"},
        {" ONE SENSOR", " TWO SENSORS"},
        {" NOT INSTALLED", " INSTALLED (Version 1.0)", " INSTALLED (Version 2.0)"},
        {" Old Version (12 V)", " New Version (NL-222MP)", " New Version (NL-422MP)"},
        {" NO", " YES"},
        {" 10", " 20", " 30", " 40", " 50", " 60", " 70", " 80", " 90"},
        {" NO", " YES"},
        {" NO", " YES"},
        {" AQUISITION BOARD", " CHANNEL READOUT "},
        {" AQUISITION BOARD", " CHANNEL READOUT "},
        {" NO", " YES"},
        {" 10", " 20", " 30", " 40"},
        {" 1", " 2", " 3", " 4", " 5"},
        {" AUTO DETECT", " ENFORCE 6 WIRE", " ENFORCE 2 WIRE"},
        {" ARCOM ELAN 104", " TRI-M VDX104+1E"},
        {" 0.6 Degree", " 0.15 Degree"},
    };
    return items;
}

// Columns are the voltage panel, the result panel and the use box. The constructor appends "_S"
// for the slave, so row 0 gives "R1TV" and "R1TV_S". The row order must match kSensorLabels and
// the constructor's rowParent table, because all three are read with the same index.
const char* const kSensorPanels[9][3] = {
    {"R1TV", "R1TRes", "CBRec1T"}, {"R2TV", "R2TRes", "CBRec2T"}, {"A1TV", "A1TRes", "CBAT1"},
    {"A2TV", "A2TRes", "CBAT2"},   {"EnTV", "EnTRes", "CBEnvT"},  {"PV", "PRes", "CBP"},
    {"HuV", "HuRes", "CBH"},       {"IR1V", "IR1Res", "CBIRR1"},  {"IR2V", "IR2Res", "CBIRR2"},
};

// The labels of the 22 settings, in block order.
constexpr const char* kSettingLabels[22] = {
    "Inclination Sensor:", "Rain Sensor:",          "Humidity Sensor:",
    "Noise Switching 1:",  "Noise Switching 2:",    "Elevation Encoder:",
    "IRR Interface:",      "Amb. T. Sensors:",      "VERIFY LCA:",
    "GPS Clock:",          "Full Dicke Switch:",    "Switch Delay [ms]:",
    "Second IR Radiom.:",  "Invert Noise Inject.:", "Rec.1 T. Readout:",
    "Rec.2 T. Readout:",   "IRR El. Positioner:",   "Overhead [%]:",
    "Filter Depth:",       "No. of Com. Lines:",    "Embedded PC:",
    "Elev.  Resolution:"};

// The sensors of the calibration table, in panel order.
constexpr const char* kSensorLabels[9] = {
    "Temperature:", "Temperature:", "Amb. Target 1:", "Amb. Target 2:", "Environment:",
    "Pressure:",    "Humidity:",    "IRR 1:",         "Temperature:"};

// Vertical distance in pixels between caption rows; captions are 16 high, which leaves a gap of 6.
// It has nothing to do with the 22 settings, whose loops use the literal.
constexpr int kRow = 22;

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    // The chart code mostly reaches these members through references such as DiagTimeSpan for
    // ChartSpan and DiagValueMin for ValueStart. A change made through either name is therefore a
    // change to the bound setting.
    Bind_Configuration_Fields({
        Config_Member<Diag, &TDiag::ChartSpan>(Config_Id::Diag_ChartSpan),
        Config_Member<Diag, &TDiag::ValueSpan>(Config_Id::Diag_ValueSpan),
        Config_Member<Diag, &TDiag::ValueStart>(Config_Id::Diag_ValueStart),
        Config_Member<Diag, &TDiag::SpanIndex>(Config_Id::Diag_SpanIndex),
        Config_Member<Diag, &TDiag::IntTimeIndex>(Config_Id::Diag_IntTimeIndex),
        Config_Member<Diag, &TDiag::ChannelSource>(Config_Id::Diag_ChannelSource),
    });
}

}  // namespace

TDiag::TDiag() {
    Bind_Configuration_Settings();
    SetCaption("Diagnostics and Manual Control");
    SetClientSize(1010, 695);
    // The shift edits are plain members with individual names; this table gives them a slot and an
    // index so that Shift_Fields can be walked in a loop.
    plat::Edit* shifts[2][7] = {{&F1, &F2, &F3, &F4, &F5, &F6, &F7},
                                {&F1_S, &F2_S, &F3_S, &F4_S, &F5_S, &F6_S, &F7_S}};
    plat::GroupBox* configuration[2] = {&ConfigGB_M, &ConfigGB_S};
    for (int ms = 0; ms < 2; ++ms) {
        const std::string suffix = ms == 0 ? "" : "_S";
        for (int b = 0; b < 22; ++b) {
            auto box = std::make_unique<plat::ComboBox>(configuration[ms]);
            box->SetItems(Setting_Items()[static_cast<std::size_t>(b)]);
            SystemSettings[ms][b] = box.get();
            // owned_ keeps the control alive while SystemSettings holds only a plain pointer.
            // Growth of the vector moves the owning pointers, not the controls, so the stored
            // addresses stay valid.
            owned_.push_back(std::move(box));
        }
        for (int i = 0; i < 7; ++i) Shift_Fields[ms][i] = shifts[ms][i];
        // The receivers' and the second infrared radiometer's rows stand in their own groups,
        // which the instrument model shows or hides.
        const bool m = ms == 0;
        // Rows 0 to 4 have parents inside the thermal group, rows 5 to 8 directly inside the
        // sensors group. Place_Controls finds each group again through the voltage panel's parent,
        // so all three controls of a row need the same parent.
        plat::Control* rowParent[9] = {m ? &ThermSensRec1GB_M : &ThermSensRec1GB_S,
                                       m ? &ThermSensRec2GB_M : &ThermSensRec2GB_S,
                                       m ? &AmbTarget1GB_M : &AmbTarget1GB_S,
                                       m ? &AmbTarget2GB_M : &AmbTarget2GB_S,
                                       m ? &EnvTempGB_M : &EnvTempGB_S,
                                       m ? &PresSensGB_M : &PresSensGB_S,
                                       m ? &HumSensGB_M : &HumSensGB_S,
                                       m ? &IRR1SensGB_M : &IRR1SensGB_S,
                                       m ? &IRR2SensGB_M : &IRR2SensGB_S};
        for (int k = 0; k < 9; ++k) {
            auto volt = std::make_unique<plat::Panel>(rowParent[k]);
            auto result = std::make_unique<plat::Panel>(rowParent[k]);
            auto use = std::make_unique<plat::CheckBox>(rowParent[k], "");
            volt->SetName(kSensorPanels[k][0] + suffix);
            result->SetName(kSensorPanels[k][1] + suffix);
            use->SetName(kSensorPanels[k][2] + suffix);
            Voltage_Panels[ms][k] = volt.get();
            Result_Panels[ms][k] = result.get();
            Use_Boxes[ms][k] = use.get();
            owned_.push_back(std::move(volt));
            owned_.push_back(std::move(result));
            owned_.push_back(std::move(use));
        }
    }
    // The translation tables' names of the ambient targets' and the environment's groups.
    const std::pair<plat::Control*, const char*> named[] = {
        {&AmbTarget1GB_M, "GroupBox29"}, {&AmbTarget1GB_S, "GroupBox25"}, {&AmbTarget2GB_M, "GroupBox3"},
        {&AmbTarget2GB_S, "GroupBox36"}, {&EnvTempGB_M, "GroupBox33"},    {&EnvTempGB_S, "GroupBox30"},
        {&ConfigGB_M, "GroupBox2"},      {&ConfigGB_S, "GroupBox21"}};
    for (const auto& [group, name] : named) group->SetName(name);
    // This has to follow the loop above, because it dereferences SystemSettings, Shift_Fields and
    // the sensor panels. It also calls Place_Voltage_Controls, which therefore runs before
    // Build_Voltage_Controls and cannot count on anything created there.
    Place_Controls();
    MSBut.Hide();
    SlaveStatus.Hide();
    TPC1.SetActivePage(&PCDetVolt);
    ButDiagLeave.OnClick = [this] { ButDiagLeaveClick(); };
    MSBut.OnClick = [this] { MSButClick(); };
    HelpBut.OnClick = [this] { HelpButClick(); };
    OnShow = [this] { FormShow(); };
    Build_Command_Controls();
    Build_Voltage_Controls();
    Build_Sensor_Controls();
    Place_Sensor_Controls();
    Build_Positioner_Controls();
    Place_Positioner_Controls();
    Build_System_Controls();
    Place_System_Controls();
    // Runs last, so the groups are complete before the slave's are hidden and the window starts on
    // the master.
    Switch_To(0);
}

TDiag::~TDiag() {
    // The loop is woken to see the request and joined before the buffers go.
    if (DiagLoop) {
        // Joining here matters because DiagLoop is declared before Loop_Event and the sample
        // buffers. Members are destroyed in reverse order, so without the join those would be gone
        // while the thread object still existed.
        DiagLoop->Terminate();
        DiagLoop->WaitFor();
    }
}

plat::Label& TDiag::Caption(plat::Control* parent, const std::string& text, int left, int top, int width,
                            plat::Alignment align) {
    // The returned reference stays valid when more captions are added, since the vector holds
    // pointers to the labels. Place_Controls uses it to name the azimuth position caption.
    Captions.push_back(std::make_unique<plat::Label>(parent, text));
    Captions.back()->Place(align, left, top, width, 16);
    return *Captions.back();
}

void TDiag::Place_Controls() {
    TPC1.SetBounds(4, 4, 1002, 648);
    SlaveStatus.SetBounds(4, 654, 200, 38);
    MSBut.SetBounds(212, 662, 80, 25);
    ButDiagLeave.SetBounds(922, 662, 80, 25);
    HelpBut.SetBounds(836, 662, 80, 25);
    for (int ms = 0; ms < 2; ++ms) {
        const bool m = ms == 0;
        // "Elevation / Azimuth": positions and states beside their captions; the moves below
        // them (Place_Positioner_Controls).
        plat::GroupBox& elevation = m ? ElevationGB_M : ElevationGB_S;
        const std::pair<const char*, plat::Control*> elevationRows[] = {
            {"MW-Position:", m ? &StepPosition_M : &StepPosition_S},
            {"Motion Status:", m ? &StepStat_M : &StepStat_S},
            {"IRR-Position:", m ? &IRPos_M : &IRPos_S},
            {"Motion Status:", m ? &IRStatus_M : &IRStatus_S}};
        // Shared by two layouts: here it runs through 22, 44, 66 and 88 for the elevation rows,
        // and further down it is set anew for the sensor groups.
        int y = 22;
        for (const auto& [text, value] : elevationRows) {
            Caption(&elevation, text, 8, y, 110);
            value->SetBounds(122, y, 200, 16);
            y += kRow;
        }
        plat::GroupBox& azimuth = m ? AzimuthGB_M : AzimuthGB_S;
        // The translation tables name the azimuth's position caption.
        Caption(&azimuth, "Position:", 8, 22, 110).SetName(m ? "Label45" : "Label229");
        (m ? AzPos_M : AzPos_S).SetBounds(122, 22, 200, 16);
        Caption(&azimuth, "Motion Status:", 8, 44, 110);
        (m ? AzStatus_M : AzStatus_S).SetBounds(122, 44, 200, 16);
        plat::GroupBox& status = m ? AziStatusGB_M : AziStatusGB_S;
        const std::pair<const char*, plat::Control*> statusRows[] = {{"Pos. Z:", m ? &PosZ_M : &PosZ_S},
                                                                     {"Pos. N:", m ? &PosN_M : &PosN_S},
                                                                     {"Vel. Z:", m ? &VelZ_M : &VelZ_S},
                                                                     {"Vel. N:", m ? &VelN_M : &VelN_S}};
        for (int i = 0; i < 4; ++i) {
            // The four values fill column by column: i / 2 picks the column and i % 2 the row. For
            // i = 3 that gives left 240 and top 74, with the value at 314.
            const int left = 4 + 236 * (i / 2), top = 52 + kRow * (i % 2);
            Caption(&status, statusRows[i].first, left, top, 70);
            statusRows[i].second->SetBounds(left + 74, top, 150, 16);
        }
        plat::CheckBox* states[] = {m ? &PosReach : &PosReach_S,   m ? &Driver : &Driver_S,
                                    m ? &Operating : &Operating_S, m ? &PosRef : &PosRef_S,
                                    m ? &NegLimSW : &NegLimSW_S,   m ? &PosLimSW : &PosLimSW_S};
        // Unlike the values above, the boxes fill row by row, so each pair in the array stands
        // side by side. The last one, i = 5, lands at left 244 and top 144.
        for (int i = 0; i < 6; ++i) states[i]->SetBounds(8 + 236 * (i % 2), 100 + 22 * (i / 2), 220, 20);

        // "Sensor Calibration": one row per sensor in its sensor's group: caption, voltage,
        // result, use; the thermal sensors' groups within one; the humidity's group is two rows high.
        plat::GroupBox& sensors = m ? VoltGB_M : VoltGB_S;
        Caption(&sensors, "Voltage", 140, 20, 90);
        Caption(&sensors, "Result", 236, 20, 90);
        Caption(&sensors, "Use", 332, 20, 40);
        plat::GroupBox& thermal = m ? ThermSensGB_M : ThermSensGB_S;
        // Room for a heading and five rows of 48, which makes 260. The next free position y is
        // then 38 + 260 + 2 = 300.
        thermal.SetBounds(4, 38, 978, 20 + 5 * 48);
        y = thermal.Top() + thermal.Height() + 2;
        for (int k = 0; k < 9; ++k) {
            plat::Control* group = Voltage_Panels[ms][k]->Parent();
            if (k < 5) {
                // These coordinates are relative to the thermal group, while those in the other
                // branch are relative to the sensors group. The fifth row ends at 18 + 192 + 46 =
                // 256, just inside the 260.
                group->SetBounds(4, 18 + 48 * k, 970, 46);
            } else {
                // Only the humidity row is 70 high. The tops from row 5 on are 300, 348, 420 and
                // 468, and y ends at 516.
                const int height = k == 6 ? 70 : 46;
                group->SetBounds(4, y, 978, height);
                y += height + 2;
            }
            // The columns line up with the captions above them.
            const int left = 140 - Sensor_Group_Left(ms, k);
            Caption(group, kSensorLabels[k], 8, 22, 120);
            Voltage_Panels[ms][k]->SetBounds(left, 20, 90, 20);
            Result_Panels[ms][k]->SetBounds(left + 96, 20, 90, 20);
            Use_Boxes[ms][k]->SetBounds(left + 192, 20, 20, 20);
        }
        // Sized after the loop because y is known only once every row has its height; here the
        // height becomes 520.
        sensors.SetBounds(4, 4, 986, y + 4);

        // "Radiometer System": the 22 settings in two columns, the frequency shifts and the
        // customer code beside them, the stores below, all in the configuration group.
        plat::GroupBox& system = m ? MEmbeddedGB : SEmbeddedGB;
        system.SetBounds(4, 4, 990, 612);
        plat::GroupBox& configuration = m ? ConfigGB_M : ConfigGB_S;
        configuration.SetBounds(4, 22, 982, 326);
        for (int b = 0; b < 22; ++b) {
            // Eleven settings per column. Setting 13 falls in column 1, row 2, so left is 376 and
            // top 70, with its box at 514. The lowest box ends at 292, clear of the store buttons
            // at 298.
            const int left = 4 + 372 * (b / 11), top = 20 + 25 * (b % 11);
            Caption(&configuration, kSettingLabels[b], left, top + 3, 134);
            SystemSettings[ms][b]->SetBounds(left + 138, top, 220, 22);
        }
        Caption(&configuration, "Frequency Shifts:", 752, 20, 200);
        for (int i = 0; i < 7; ++i) {
            // The caption sits 3 pixels lower than its edit so that the 16-high text is centred on
            // the 22-high field.
            Caption(&configuration, "F" + std::to_string(i + 1) + " :", 752, 45 + 26 * i, 30);
            Shift_Fields[ms][i]->SetBounds(786, 42 + 26 * i, 120, 22);
        }
        Caption(&configuration, "Customer Code:", 752, 232, 200);
        (m ? CustomCode : CustomCode_S).SetBounds(752, 250, 154, 22);
        (m ? butStoreConf : Button1).SetBounds(4, 298, 220, 25);
        (m ? butStoreShifts : Button16).SetBounds(232, 298, 220, 25);
        (m ? CustCodeBut : CustCodeBut_S).SetBounds(460, 298, 270, 25);
        (m ? ElResLb_M : ElResLb_S).SetBounds(8, 357, 500, 16);
    }
    // The external axis has a single set of controls for both radiometers, so it is placed outside
    // the slot loop.
    Caption(&ExtElevGB, "Position:", 8, 22, 110);
    ExtElevPos.SetBounds(122, 22, 200, 16);
    Caption(&ExtElevGB, "Motion Status:", 8, 44, 110);
    ExtElevStatus.SetBounds(122, 44, 200, 16);
    Place_Voltage_Controls();
    LoadCalibRad.SetBounds(4, 560, 230, 25);
    Button29.SetBounds(242, 560, 230, 25);
    ReloadCalib.SetBounds(480, 560, 240, 25);
}

// Adds up the left edges from the row's group up to, but not including, the sensors group, so the
// groups must already have their bounds. A thermal row gives 4 + 4 = 8 and its voltage panel goes
// to 132; a pressure row gives 4 and goes to 136. Both end up under the heading at 140.
int TDiag::Sensor_Group_Left(int slot, int row) const {
    const plat::Control* group = Voltage_Panels[slot & 1][row]->Parent();
    const plat::Control* sensors = slot == 0 ? &VoltGB_M : &VoltGB_S;
    int left = 0;
    for (const plat::Control* c = group; c && c != sensors; c = c->Parent()) left += c->Left();
    return left;
}

// Switch_To hides and shows exactly these groups, so a new per-radiometer group on a page must be
// added to both lists, unless its parent is already there. The external elevation group is absent
// because both radiometers share it.
std::vector<plat::Control*> TDiag::Slot_Groups(int ms) {
    if (ms == 0)
        return {&ElevationGB_M, &AzimuthGB_M, &MReceiversGB, &MADiagPB,
                &VoltGB_M,      &HumSensGB_M, &MEmbeddedGB};
    return {&ElevationGB_S, &AzimuthGB_S, &SReceiversGB, &SLDiagPB, &VoltGB_S, &HumSensGB_S, &SEmbeddedGB};
}

void TDiag::Show_Noise_Words(int slot, bool oneForAll) {
    // The words per receiver, and those for one diode and one switch for all channels.
    constexpr int kPerReceiver[3] = {763, 764, 765}, kOneForAll[3] = {767, 768, 769};
    // The second switch keeps the same word in both configurations; only the other three boxes
    // change theirs.
    constexpr int kSecondSwitch = 766;
    const int* words = oneForAll ? kOneForAll : kPerReceiver;
    const bool master = slot == 0;
    (master ? MADiagNDRec1 : SLDiagNDRec1).SetCaption(Program_Text(words[0]));
    (master ? MADiagNDRec2 : SLDiagNDRec2).SetCaption(Program_Text(words[1]));
    (master ? Dicke1 : Dicke1_S).SetCaption(Program_Text(words[2]));
    (master ? Dicke2 : Dicke2_S).SetCaption(Program_Text(kSecondSwitch));
}

void TDiag::Switch_To(int slot) {
    Selected_Radiometer = slot;
    // Everything of the chosen slot is shown first, and the visibility calls further down then
    // hide what it lacks. In the opposite order, Show would bring a missing axis back.
    for (plat::Control* c : Slot_Groups(slot == 0 ? 1 : 0)) c->Hide();
    for (plat::Control* c : Slot_Groups(slot == 0 ? 0 : 1)) c->Show();
    // Without a main window there is no text table yet, and the caption set by the constructor
    // stays.
    if (Form1) SetCaption(Form1->TextTable[slot == 0 ? 623 : 622]);
    // The button names the radiometer a press would switch to, not the one on display.
    MSBut.SetCaption(Program_Text(slot == 0 ? layout_word::Slave : layout_word::Master));
    const auto s = static_cast<std::size_t>(slot & 1);
    ExtElevGB.SetVisible(RAD.External_Elevation[s] != 0);
    // A stepper that does not answer, or a missing azimuth positioner, leaves nothing to drive;
    // a stepper that has not reported yet keeps its group.
    (slot == 0 ? ElevationGB_M : ElevationGB_S).SetVisible(RAD.Stepper_Status[s] != 0);
    (slot == 0 ? AzimuthGB_M : AzimuthGB_S).SetVisible(RAD.Azimuth_Positioner_Type[s] != 0);
    (slot == 0 ? MADiagPB : SLDiagPB).Invalidate();
}

void TDiag::MSButClick() {
    Switch_To(Selected_Radiometer == 0 ? 1 : 0);
}

void TDiag::ButDiagLeaveClick() {
    // A level marker or a pan in progress keeps the window open until it ends.
    if (LevelMarkerMode != 0 || PanMode != 0) return;
    // Stopped only after the guard has passed, so a refused close leaves the timer running.
    DiagTimerMA.SetEnabled(false);
    Close();
}

namespace {

struct Diag_Help_Page {
    int title;  // text-table entry of the help window's title
    const char* topic;
};

}  // namespace

void TDiag::HelpButClick() {
    if (!Form1 || !HelpWin) return;
    const Diag_Help_Page* page = nullptr;
    static constexpr Diag_Help_Page kElevation{624, "Elevation.rtf"}, kVoltages{625, "Channel_Voltages.rtf"},
        kSystem{626, "Radiometer_System.rtf"};
    if (TPC1.ActivePage() == &TabSheet2) page = &kElevation;
    if (TPC1.ActivePage() == &PCDetVolt) page = &kVoltages;
    if (TPC1.ActivePage() == &TabSheet3) page = &kSystem;
    // The sensor calibration page matches none of the tests, so page is still null there and
    // nothing opens.
    if (!page) return;
    HelpWin->SetCaption(Form1->TextTable[static_cast<std::size_t>(page->title)]);
    Form1->DisplayHelp(page->topic);
}

void TDiag::Follow_Active_Page() {
    // The 500 ms voltage timer runs only while the sensor calibration page is active. The page is
    // read at the moment of the call, so this has to be called again after a page change.
    GetVoltage.SetEnabled(TPC1.ActivePage() == &PCSensCal);
    HelpBut.SetVisible(TPC1.ActivePage() != &PCSensCal);
}

void TDiag::FormShow() {
    // The window cannot be resized: its pages are laid out for this client area.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(1010, 695);
    // Width and height are read after the client size is set, so the fixed outer size includes the
    // frame around the pages.
    SetConstraints(Width(), Height(), Width(), Height());
    if (Form1) {
        // Half the difference in size is added to the main window's corner. With a main window
        // 1400 wide at left 100 and this one 1020 wide, the left edge becomes 100 + 190 = 290. A
        // smaller main window gives a negative offset.
        SetBounds(Form1->Left() + (Form1->Width() - Width()) / 2,
                  Form1->Top() + (Form1->Height() - Height()) / 2, Width(), Height());
        Form1->Offline.Execute();
        // Online is not among the held commands below. Release_Actions enables it outright,
        // whatever its state was before the window opened.
        Form1->Online.SetEnabled(false);
    }
    // The main window's commands that would talk to the radiometer, or start a measurement,
    // while the operator drives it by hand.
    if (Form1) {
        TForm1& f = *Form1;
        Held.Hold({&f.SerConf, &f.Connect, &f.CutConnection, &f.DataTrans, &f.AbsolutCal, &f.SendCFG,
                   &f.LaunchMeasurement, &f.StopMeasurement, &f.ContinueMeasurement, &f.EndMeasurement,
                   &f.ManualControl});
    }
    // The dew blower is switched as the window last knew it, over the serial link only.
    if (RAD.Connected != 0 && !ETHCOM.Use_TCP[0]) {
        // The slave's blower is included only when a slave is connected; otherwise the loop ends
        // after the master.
        for (int ms = 0; ms < (RAD.Slave_Connected != 0 ? 2 : 1); ++ms) {
            RAD.set_Heater(ms, Heater_State[ms]);
            (ms == 0 ? MAHeaterStatus : SLHeaterStatus)
                .SetCaption(Program_Text(Heater_State[ms] ? 30 : 31));  // the table's "ON" and "OFF"
        }
    }
    for (int ms = 0; ms < 2; ++ms) Fill_Set_Time(ms);
    // This index is another name for SpanIndex, so the list opens on the span kept in the
    // configuration.
    DiagDetVoltsTime.SetItemIndex(DiagTimeSpanIndex);
    DiagIntTime.SetItemIndex(0);
    // atof takes the leading number and ignores any text after it. A caption that does not start
    // with a number gives 0.
    Elev_Position_At_Show = static_cast<float>(std::atof(StepPosition_M.Caption().c_str()));
    init_voltage_charts();
    Follow_Dicke_Lists();
    Follow_Active_Page();
}

void TDiag::Follow_Dicke_Lists() {
    const int ms = Selected_Radiometer & 1;
    plat::CheckBox* dicke[2][2] = {{&Dicke1, &Dicke2}, {&Dicke1_S, &Dicke2_S}};
    plat::CheckBox* diodes[2][2] = {{&MADiagNDRec1, &MADiagNDRec2}, {&SLDiagNDRec1, &SLDiagNDRec2}};
    for (int r = 0; r < 2; ++r) {
        // Settings 3 and 4 are the switches of receivers 1 and 2. With no item selected the index
        // is -1 and the box keeps its state. Item 0 clears and disables the box; item 1 enables it
        // but still clears it, so the operator has to tick it again.
        plat::ComboBox& dickeSw = *SystemSettings[ms][3 + r];  // DickeSw1, DickeSw2
        plat::CheckBox& box = *dicke[ms][r];
        // The first item means the radiometer has no noise switching on this receiver.
        if (dickeSw.ItemIndex() >= 0) {
            box.SetChecked(false);
            box.SetEnabled(dickeSw.ItemIndex() != 0);
        }
        // Without a noise diode there is nothing to switch.
        if (!diodes[ms][r]->Enabled()) {
            // Comes after the list has been applied, so a disabled diode box wins even when the
            // setting is ON.
            box.SetChecked(false);
            box.SetEnabled(false);
        }
    }
}

void TDiag::Release_Actions() {
    // Only a close that follows an opening gives the commands back.
    if (!Held.Holding()) return;
    // Holding() above is false if nothing was held, which makes a second call harmless and keeps
    // Online untouched in that case.
    Held.Release();
    if (Form1) Form1->Online.SetEnabled(true);
}

// The number passed on is the reading's place in the second dimension of Acquired: P1 and P2 are 0
// and 1, Tn is n + 1, and H1, H2, Y1 and IRT2 follow as 12 to 15. These functions take no
// arguments, so each reading needs its own entry point to say which one it is.
void TDiag::take_acquired_P1() {
    Take_Acquired(0);
}
void TDiag::take_acquired_P2() {
    Take_Acquired(1);
}
void TDiag::take_acquired_T1() {
    Take_Acquired(2);
}
void TDiag::take_acquired_T2() {
    Take_Acquired(3);
}
void TDiag::take_acquired_T3() {
    Take_Acquired(4);
}
void TDiag::take_acquired_T4() {
    Take_Acquired(5);
}
void TDiag::take_acquired_T5() {
    Take_Acquired(6);
}
void TDiag::take_acquired_T6() {
    Take_Acquired(7);
}
void TDiag::take_acquired_T7() {
    Take_Acquired(8);
}
void TDiag::take_acquired_T8() {
    Take_Acquired(9);
}
void TDiag::take_acquired_T9() {
    Take_Acquired(10);
}
// By the same rule T10 is 11, directly before H1 at 12, so another temperature could not be added
// without renumbering what follows.
void TDiag::take_acquired_T10() {
    Take_Acquired(11);
}
void TDiag::take_acquired_H1() {
    Take_Acquired(12);
}
void TDiag::take_acquired_H2() {
    Take_Acquired(13);
}
void TDiag::take_acquired_Y1() {
    Take_Acquired(14);
}
// Index 15 is the last element of the 16 in Acquired; a further reading would need a larger array
// as well.
void TDiag::take_acquired_IRT2() {
    Take_Acquired(15);
}
