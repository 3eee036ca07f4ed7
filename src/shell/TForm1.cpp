/*
 * Builds the program's main window, gives its state the start-up values and switches the displays
 * between no connection, one instrument and a master with a slave. The constructor fills and wires
 * the controls and, if no main window is published in Form1 yet, registers the object as the
 * core's settings and instrument state; the destructor withdraws both. FormCreate then runs steps
 * that build on each other: the directories give the path of the size file, and the size read from
 * it drives the first layout. Later, connection requests, status words and the online and offline
 * actions change the same controls and RAD fields.
 */
#include "shell/TForm1.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "acquisition/MeasurementServices.h"
#include "base/LayoutWords.h"
#include "calibration/TAbsCal.h"
#include "commands/HistoryCuts.h"
#include "commands/HistoryPage.h"
#include "commands/PanelCommands.h"
#include "diagnostics/TDiag.h"
#include "filemgmt/archive/TFileArchiving.h"
#include "filemgmt/transfer/TTransData.h"
#include "files/Files.h"
#include "link/LinkClock.h"
#include "link/Radiometer.h"
#include "link/windows/TConnStatus.h"
#include "link/windows/TDefComPorts.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/radiometric/METChart.h"
#include "measdef/TMeasDef.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "products/radiometric/METWindows.h"
#include "shell/ConversionProgressView.h"
#include "shell/Diagrams.h"
#include "shell/MainWindowConfiguration.h"
#include "shell/TAppSize.h"
#include "shell/TAttention.h"
#include "shell/TEditCFG.h"
#include "shell/TOKMess.h"
#include "shell/WindowInstrumentEvents.h"
#include "shell/WindowNotices.h"
#include "tcp/EthernetCom.h"

// Null until a main window is published. The constructor tests it to tell the first window from a
// second one, so it must not be set before the first constructor has finished, or that window
// would not register its settings.
TForm1* Form1 = nullptr;
// A one-shot request: the constructor takes it with std::exchange, which sets it back to false, so
// that one window created after the request gets the timer and the next does not.
bool TForm1::StartTimerOnCreation = false;

namespace {

const char* const kContext = "Unit1 --> TForm1::FormCreate";

// Fill_Palette copies the whole table. The array type ties it to PaletteSize: more entries than
// that do not compile, while fewer would leave default values at its end.
constexpr std::array<plat::Color, TForm1::PaletteSize> kPalette = {
    0x110000, 0x420000, 0x6B0000, 0x860000, 0xAA0000, 0xC50000, 0xE10000, 0xFF0000, 0xFF2B00,
    0xFF3D00, 0xFF4A00, 0xFF5E00, 0xFF7300, 0xFF8C00, 0xFFAC00, 0xFFC300, 0xFFDE00, 0xFFE900,
    0xFFFF00, 0xBBFF00, 0x8FFF00, 0x5EFF00, 0x3AFF00, 0x00FF00, 0x00FF53, 0x00FF80, 0x00FFA2,
    0x00FFC8, 0x00FFE4, 0x00FFFF, 0x00E4FF, 0x00D1FF, 0x00C5FF, 0x00B3FF, 0x00A2FF, 0x0091FF,
    0x0083FF, 0x0074FF, 0x0063FF, 0x0052FF, 0x0044FF, 0x0034FF, 0x0022FF, 0x0000FF, 0x1F2CFF,
    0x1F4CFF, 0x355CFF, 0x586EFF, 0x7983FF, 0x9D9DFF, 0xC5A5FF, 0xC5BEFF, 0xD5D5FF, 0xFFFFFF};

// Time spans of the monitor charts, padded so that the numbers line up.
const std::vector<std::string> kTimeSpans = {
    "   100 s     ", "   200 s     ", "   500 s     ", "  1000 s     ", "  2000 s     ",
    "  5000 s     ", " 10000 s     ", " 20000 s     ", " 50000 s     ", "100000 s  "};
// The selections are made by position, so an entry inserted here shifts the default that
// Reset_Program_State sets by index.
const std::vector<std::string> kIntegrationTimes = {"1 sec",  "2 sec",  "3 sec",  "4 sec",  "5 sec",
                                                    "8 sec",  "10 sec", "15 sec", "20 sec", "25 sec",
                                                    "30 sec", "40 sec", "50 sec", "60 sec"};
// Shared by the gain and the noise calibration, so a change of the list reaches both boxes.
const std::vector<std::string> kCalPeriods = {"1 min",   "2 min",   "5 min",   "10 min",  "20 min",
                                              "30 min",  "60 min",  "120 min", "240 min", "360 min",
                                              "600 min", "720 min", "1440 min"};
// Begins at 5 minutes, unlike the list above, so an index is not interchangeable between the two:
// index 6 is 240 min here and 60 min in kCalPeriods.
const std::vector<std::string> kTipPeriods = {"5 min",   "10 min",  "20 min",  "30 min",
                                              "60 min",  "120 min", "240 min", "360 min",
                                              "600 min", "720 min", "1440 min"};

// Sets the five values that differ between the window's fonts; what it does not name keeps the
// default of plat::Font.
plat::Font MakeFont(const char* face, int height, int width, int escapement, int weight) {
    plat::Font f;
    f.Name = face;
    f.Height = height;
    f.Width = width;
    f.Escapement = escapement;
    f.Weight = weight;
    return f;
}

}  // namespace

// The members exist before the body runs, so the wiring helpers called there can take the window
// by reference. The state values are not set here but in FormCreate, which relies on the combo box
// items filled below.
TForm1::TForm1()
    : MainWindowStartTimer(std::exchange(StartTimerOnCreation, false)),
      MainWindowPanels(this),
      MeasurementReadouts(&StatusArea, &TabSheet8, &TiSeCurPar),
      QWVFENDRA("QWV-&FENDRA"),
      QWVSUMRIX("QWV-&SUMRIX"),
      QWVKOLVAR("QWV-&KOLVAR"),
      QWV15U90("QWV-15-90"),
      QWVLKOLVAR("QWV-&LKOLVAR"),
      QWV150U90("QWV-150-90"),
      QWV36U90("QWV-36-90"),
      QWVLWP("QWV-LWP"),
      QWVLWPU90("QWV-LWP-U90"),
      QWVBRINDO("QWV-BRINDO"),
      QWVVESKKV("QWV-VESK-KV"),
      VESK183("QWV-VESK-183"),
      VESK119("QWV-VESK-119-90"),
      QWVTipping225("QWV-Tip-225"),
      QWVTipping225_340("QWV-Tip-225-340"),
      QWVLWPU7282("QWV-LWP-U72-82"),
      QWVLWPFENDRA("QWV-LWP-FENDRA"),
      QWVLSUMRIX("QWV-LSUMRIX"),
      QWVLSUM225_340("QWV-LSUMRIX-225-340"),
      Configuration1("Configuration"),
      MutexMessage(this, "Application Already Running!"),
      CombMTemp(this),
      GCSetIntTime(&AutoCalibTiming),
      GCSetPeriod(&AutoCalibTiming),
      NCSetPeriod(&AutoCalibTiming),
      SCSetPeriod(&AutoCalibTiming),
      IRTMonCB(&IRRGB),
      CBHCB(&CBHGB),
      SENSCB(&METGB),
      LWPCB(&LWPGB),
      IWVCB(&IWVGB),
      HKDTempsCB(&HKDTGB),
      SendCFG("Send &Configuration"),
      DataTrans("Data Transfer"),
      LaunchMeasurement("Launch Measurement"),
      StopMeasurement("Stop Measurement"),
      ContinueMeasurement("Continue Measurement"),
      EndMeasurement("End Measurement"),
      Online("Online"),
      Offline("Offline"),
      AbsolutCal("Absolute Calibration"),
      ManualControl("Manual Control"),
      Connect("Connect"),
      Viewer("Viewer"),
      AdjustAzimuth("Adjust Azimuth"),
      SerConf("&Serial Configuration") {
    Bind_Main_Window_Configuration();
    SetBorderStyle(plat::BorderStyle::Single);

    MutexMessage.SetColor(plat::colors::Yellow);
    plat::Font warn;
    warn.Name = "Arial";
    warn.Height = -15;
    warn.SetBold(true);
    warn.Color = plat::colors::Red;
    MutexMessage.SetFont(warn);
    // Stays hidden until Take_Instance_Lock finds the lock already taken; a double click puts it
    // away again.
    MutexMessage.Hide();
    MutexMessage.OnDblClick = [this] { MutexMessage.Hide(); };

    // The order is that of RAD.Temperature_Unit, which Reset_Program_State uses directly as the
    // index: 0 is Kelvin, 1 Celsius, 2 Fahrenheit.
    CombMTemp.SetItems({"Kelvin", "Celsius", "Fahrenheit"});
    GCSetIntTime.SetItems(kIntegrationTimes);
    GCSetPeriod.SetItems(kCalPeriods);
    NCSetPeriod.SetItems(kCalPeriods);
    SCSetPeriod.SetItems(kTipPeriods);
    for (plat::ComboBox* spans :
         {&IRTMonCB, &CBHCB, &SENSCB, &LWPCB, &IWVCB, &HKDTempsCB, &BRTCB, &ATNCB, &STACB})
        spans->SetItems(kTimeSpans);
    // Has to come before Build_Link_Controls, which shows IRTMonCB again once it has its place;
    // the other way round the infrared list would stay hidden.
    for (plat::ComboBox* c : {&CombMTemp, &IRTMonCB, &CBHCB, &LWPCB, &IWVCB}) c->Hide();
    AHContours.SetItems({"   1 g/m^3",  "   2 g/m^3",  "   3 g/m^3",  "   4 g/m^3",  "   5 g/m^3",
                         "   6 g/m^3",  "   7 g/m^3",  "   8 g/m^3",  "  9.0 g/m^3", " 10.0 g/m^3",
                         " 11.0 g/m^3", " 12.0 g/m^3", " 13.0 g/m^3", " 14.0 g/m^3", " 15.0 g/m^3",
                         " 16.0 g/m^3", " 17.0 g/m^3", " 18.0 g/m^3", " 19.0 g/m^3", " 20.0 g/m^3"});
    RHContours.SetItems({"  10%", "  20%", "  30%", "  40%", "  50%", "  60%", "  70%", "  80%", "  90%"});
    TPContours.SetItems({"  230 K", "  235 K", "  240 K", "  245 K", "  250 K", "  255.0 K", "  260.0 K",
                         "  265.0 K", "  270.0 K", "  275.0 K", "  280.0 K", "  285.0 K", "  290.0 K",
                         "  295.0 K", "  300.0 K", "  305.0 K", "  310.0 K"});
    LPRContours.SetItems({"  0.05 g/m^3", "  0.05 g/m^3", "  0.10 g/m^3", "  0.15 g/m^3", "  0.20 g/m^3",
                          "  0.25 g/m^3", "  0.30 g/m^3", "  0.40 g/m^3", "  0.50 g/m^3", "  0.60 g/m^3",
                          "  0.70 g/m^3", "  0.80 g/m^3", "  0.90 g/m^3", "  1.00 g/m^3", "  1.20 g/m^3",
                          "  1.50 g/m^3", "  2.00 g/m^3"});
    for (plat::Control* c : std::initializer_list<plat::Control*>{
             &ObstRang1Min_Hv, &ObstRang1Max_Hv, &ObstRang2Min_Hv, &ObstRang2Max_Hv, &ObstRang3Min_Hv,
             &ObstRang3Max_Hv, &ObstRang1Max_ON_OFF, &ObstRang2Max_ON_OFF, &ObstRang3Max_ON_OFF})
        c->Hide();
    for (plat::Panel* p : {&ObstRang1Max_ON_OFF, &ObstRang2Max_ON_OFF, &ObstRang3Max_ON_OFF})
        p->SetColor(plat::colors::Gray);
    // The two buttons start disabled. A click reads RetrievalSource at that moment and asks for
    // the opposite: with a 0 stored it passes true, with another value false. The product number
    // is captured by value, because the loop variable is gone when the click comes.
    for (int product : {0, 1}) {
        plat::Button* b = Retrieval_Source_Button(product);
        b->SetBounds(8, 14, 36, 18);
        b->SetEnabled(false);
        b->OnClick = [this, product] {
            Set_Retrieval_Source(product, RetrievalSource[static_cast<std::size_t>(product)] == 0);
        };
    }
    panel_commands::Wire_Panel_Commands(*this);
    history_cuts::Wire_Cut_Controls(*this);
    history_page::Wire_History_Controls(*this);
    Build_Link_Controls();
    Bind_Readouts();
    // The screen saver would hide the live displays of a running measurement.
    plat::Application::Instance().SetMessageHook(&TForm1::Block_Screen_Saver);
    Wire_Shell_Commands();
    Wire_Measurement_Commands();
    // Comes before the notice is placed, whose top is read from the bounds of ShortCuts; these
    // have to be final by then.
    Build_Menus();
    // The notice stands in the strip below the menu and tool bars, over neither.
    MutexMessage.SetBounds(8, ShortCuts.Top() + ShortCuts.Height(), 260, 26);
    // These four calls are made for a second main window too; the guard on Form1 covers the
    // registrations below and the bindings in Bind_Readouts.
    Install_Window_Notices();
    Install_Window_Instrument_Events();
    Install_File_Archiving();
    Install_Conversion_Progress_View();
    // The core works with the program's main window's settings; a second main window (the
    // "already running" case) leaves them to the first.
    if (!Form1) {
        // From here on the core reaches into this object, so its life must cover that use. The
        // destructor takes both registrations back, otherwise they would refer to a destroyed
        // window.
        Use_Settings(this);
        Use_Instrument_State(this);
    }
}

// The read-outs find the monitor diagrams and their cursor labels here.
void TForm1::Bind_Readouts() {
    if (Form1 && Form1 != this) return;  // a second main window leaves the program's alone
    // The bindings hold plain addresses of this window's controls and own nothing, so they are
    // good only while the window lives.
    DiagramReadoutBindings& b = DiagramBindings;
    b.ProfileBox = {&TPBMonPB, &TPMonPB, &TPCompPB, &HPMonPB, &RHPMonPB, &LPRMonPB};
    b.LineBox = {&TBWin1PB, &TBWin2PB, &TBWin3PB};
    b.ContourBox = {&AHPB, &TPPB, &LPRPB};
    // In the first index 0 is the ATN set and 1 the BRT set, for the boxes and the cursor labels
    // alike. The arrays keep the ownership and get() lends the pointer, so the panels must have
    // been created before, or nulls are bound.
    for (int k = 0; k < ChannelPanels; ++k) {
        b.ChannelBox[0][static_cast<std::size_t>(k)] = ATNChannelPB[static_cast<std::size_t>(k)].get();
        b.ChannelBox[1][static_cast<std::size_t>(k)] = BRTChannelPB[static_cast<std::size_t>(k)].get();
        b.ChannelCursor[0][static_cast<std::size_t>(k)] = ATNChannelCursor[static_cast<std::size_t>(k)].get();
        b.ChannelCursor[1][static_cast<std::size_t>(k)] = BRTChannelCursor[static_cast<std::size_t>(k)].get();
    }
}

// Lays out the status bars, the instrument status page and the host settings, then ties actions,
// timers and controls to their handlers. The pages are driven by row tables with a running top
// position, so an added row moves everything placed after it.
void TForm1::Build_Link_Controls() {
    StatusBar1.SetPanelWidths({400, 250, 180, 150});
    StatusBar2.SetPanelWidths({400, 250, 180});
    // Panels 0 to 2 belong to the master and 3 to 5 to the slave; Set_Slave_Controls and
    // Set_StatusBar_Captions blank the second half when the master stands alone.
    StatusBar3.SetPanelWidths({400, 60, 60, 380, 60, 60});
    // The bars' words before any message: each panel's prefix, and no positioner port.
    constexpr int kNoPortWord = 642;
    // StatusBarPrefix holds the same words interleaved: entries 0, 2 and 4 are the first three
    // panels of this bar, entries 1, 3 and 5 those of the second bar, and entry 6 is the prefix of
    // this bar's fourth panel.
    const std::string bar1[] = {TextTable[252], TextTable[250], TextTable[248],
                                TextTable[254] + TextTable[kNoPortWord]};
    const std::string bar2[] = {TextTable[253], TextTable[251], TextTable[249]};
    const std::string bar3[] = {
        TextTable[layout_word::Master_Tcp], ">:", "<:", TextTable[layout_word::Slave_Tcp], ">:", "<:"};
    // The prefixes the messages take until a connection says which set is in force, so that a
    // language pass finds them from the start.
    StatusBarPrefix = {TextTable[252], TextTable[253], TextTable[250], TextTable[251],
                       TextTable[248], TextTable[249], TextTable[254]};
    // The counts 4, 3 and 6 have to agree with the text arrays and with the panel widths above; a
    // new panel needs a change in all three places.
    for (int i = 0; i < 4; ++i) StatusBar1.SetPanelText(i, bar1[i]);
    for (int i = 0; i < 3; ++i) StatusBar2.SetPanelText(i, bar2[i]);
    for (int i = 0; i < 6; ++i) StatusBar3.SetPanelText(i, bar3[i]);
    StatusBar1.SetBounds(0, 700, 1240, 19);
    StatusBar2.SetBounds(0, 719, 1240, 19);
    StatusBar3.SetBounds(0, 738, 1240, 19);
    // There is no slave yet, so the second bar is hidden and the third takes its place, moving
    // from 738 up to 719 instead of leaving a gap.
    StatusBar2.Hide();
    StatusBar3.SetTop(StatusBar2.Top());

    // The instrument status page: a caption and the value of the master or the slave per row.
    // Rows whose caption the instrument model shows or hides have named caption labels.
    struct Row {
        // Null for a row whose caption labels are members; those labels keep their own text.
        const char* caption;
        // Null, like slaveCaption, when the row has caption text instead; the layout loop then
        // creates a label for each of the two boxes.
        plat::Label* masterCaption;
        plat::Label* slaveCaption;
        // Null marks a heading row. The loop tests this pointer alone and then uses slave without
        // a test, so both have to be set or both null.
        plat::Control* master;
        plat::Control* slave;
    };
    // A row without values heads the rows below it: the groups the rows fall in (clock, GPS,
    // controllers, position, temperatures, sensors, calibrations).
    const Row rows[] = {
        {"Instrument:", nullptr, nullptr, &M_ID_L1, &S_ID_L1},
        {"Software Version:", nullptr, nullptr, &MAVersion, &SLVersion},
        {"Data Cable:", nullptr, nullptr, &MACable, &SLCable},
        {"Real Time Clock", nullptr, nullptr, nullptr, nullptr},
        {"Real Time Clock:", nullptr, nullptr, &RTCStatus_M, &RTCStatus_S},
        {"Radiometer Time:", nullptr, nullptr, &RadDate, &RadDate_S},
        {"Clock Sync.:", nullptr, nullptr, &UpdateSync_M, &UpdateSync_S},
        {"GPS-Clock", nullptr, nullptr, nullptr, nullptr},
        {"GPS:", nullptr, nullptr, &GPSStatus, &GPSStatus_S},
        {"GPS Position:", nullptr, nullptr, &GPSPos_M, &GPSPos_S},
        {"Position Update:", nullptr, nullptr, &UpdatePos_M, &UpdatePos_S},
        {"Controllers", nullptr, nullptr, nullptr, nullptr},
        {"Receivers (2 / 1):", nullptr, nullptr, &MRecStatus, &SRecStatus},
        {"Main Controller:", nullptr, nullptr, &MMainContr, &SMainContr},
        {nullptr, &ElevStepLB_M, &ElevStepLB_S, &MStepperContr, &SStepperContr},
        {nullptr, &MCalStepLb, &SCalStepLb, &MCalMirContr, &SCalMirContr},
        {"IR Radiometer 1:", nullptr, nullptr, &MIRRStatus, &SIRRStatus},
        {"IR Radiometer 2:", nullptr, nullptr, &IRR2Status_M, &IRR2Status_S},
        {"Azimuth Positioner:", nullptr, nullptr, &MRadAzi, &SRadAzi},
        {"Met. Station:", nullptr, nullptr, &MMetStat, &SMetStat},
        {"Flash Disk Capacity:", nullptr, nullptr, nullptr, nullptr},
        {"Flash Memory:", nullptr, nullptr, &MADOMCap, &SLDOMCap},
        {"Position", nullptr, nullptr, nullptr, nullptr},
        {"Elevation:", nullptr, nullptr, &MElev, &SElev},
        {"IRR Elevation:", nullptr, nullptr, &MElevIR, &SElevIR},
        {"Azimuth:", nullptr, nullptr, &MAzi, &SAzi},
        {"BL Scan:", nullptr, nullptr, &BLScan_M, &BLScan_S},
        {"Temperatures", nullptr, nullptr, nullptr, nullptr},
        {nullptr, &TRec1LB_M, &TRec1LB_S, &MTempRec1, &STempRec1},
        {nullptr, &Rec1StabLB_M, &Rec1StabLB_S, &TS1Panel, &TS1Panel_S},
        {nullptr, &TRec2LB_M, &TRec2LB_S, &MTempRec2, &STempRec2},
        {nullptr, &Rec2StabLB_M, &Rec2StabLB_S, &TS2Panel, &TS2Panel_S},
        {nullptr, &AmbTarLB_M, &AmbTarLB_S, &MTempTarget, &STempTarget},
        {"Air Temperature:", nullptr, nullptr, &MTempEnv, &STempEnv},
        {"Other Surface Sensors", nullptr, nullptr, nullptr, nullptr},
        {"Air Pressure:", nullptr, nullptr, &MBaro, &SBaro},
        {nullptr, &RelHumLB_M, &RelHumLB_S, &MHumidity, &SHumidity},
        {nullptr, &WindSpLB_M, &WindSpLB_S, &WindSp, &WindSp_SL},
        {nullptr, &WindDirLB_M, &WindDirLB_S, &WindD, &WindD_SL},
        {nullptr, &RainFLB_M, &RainFLB_S, &MRain, &SRain},
        {"Calibrations", nullptr, nullptr, nullptr, nullptr},
        {"Gain Calibration:", nullptr, nullptr, &MGainCal, &SGainCal},
        {"Noise Calibration:", nullptr, nullptr, &MNoiseCal, &SNoiseCal},
        {"Sky Tipping:", nullptr, nullptr, &MTippingCal, &STippingCal},
        {"Rec. 1 Channels:", nullptr, nullptr, &MAR1Freqs, &SLR1Freqs},
        {"Rec. 2 Channels:", nullptr, nullptr, &MAR2Freqs, &SLR2Freqs},
    };
    constexpr int kRowHeight = 17;
    const int rowCount = static_cast<int>(std::size(rows));
    // The rows start below the group's title, which a CJK face draws taller.
    constexpr int kFirstRow = 21;
    // The last term leaves room for the infrared box below the rows. With the 46 rows here they
    // end at 21 + 17 * 46 = 803, the infrared box reaches from 807 to 861, and the group is 875
    // high.
    MRadiometerStatus.SetBounds(8, 4, 400, kFirstRow + 10 + kRowHeight * rowCount + 62);
    SRadiometerStatus.SetBounds(818, 4, 400, MRadiometerStatus.Height());
    SRadiometerStatus.Hide();
    // One font for the whole page, so that a value shown in colour keeps its size.
    plat::Font font;
    font.Height = -11;
    // The names that the translation tables give the captions of the master's and the slave's
    // rows, for the rows whose caption is no member.
    struct Row_Names {
        const char* caption;
        const char* master;
        const char* slave;
    };
    // The caption is the key and has to match the row's text exactly, colon included: "Real Time
    // Clock" is the heading with the GroupBox names, "Real Time Clock:" the value row with the
    // Label names.
    static constexpr Row_Names kNames[] = {
        {"Data Cable:", "Label14", "Label15"},
        {"Real Time Clock:", "Label80", "Label81"},
        {"Receivers (2 / 1):", "Label210", "Label211"},
        {"GPS:", "Label44", "Label110"},
        {"GPS Position:", "Label45", "Label111"},
        {"Main Controller:", "Label3", "Label118"},
        {"Azimuth Positioner:", "Label55", "Label58"},
        {"Air Pressure:", "Label13", "Label67"},
        {"Azimuth:", "Label22", "Label123"},
        {"BL Scan:", "Label54", "Label126"},
        {"Position Update:", "Label34", "Label16"},
        {"Clock Sync.:", "Label26", "Label115"},
        {"Flash Memory:", "Label48", "Label128"},
        {"Air Temperature:", "Label9", "Label56"},
        {"Sky Tipping:", "Label20", "Label79"},
        {"Real Time Clock", "GroupBox20", "GroupBox26"},
        {"GPS-Clock", "GroupBox11", "GroupBox21"},
        {"Controllers", "GroupBox12", "GroupBox22"},
        {"Flash Disk Capacity:", "GroupBox16", "GroupBox24"},
        {"Position", "GroupBox14", "GroupBox23"},
        {"Temperatures", "GroupBox3", "GroupBox13"},
        {"Other Surface Sensors", "GroupBox4", "GroupBox15"},
        {"Calibrations", "GroupBox5", "GroupBox17"},
    };
    // Compares the text, not the addresses, and tests for null first because a string_view must
    // not be made from a null pointer. A caption without an entry, such as "Instrument:", gives
    // null, and its label is left without a name.
    const auto name_of = [](const char* caption, bool master) -> const char* {
        for (const Row_Names& n : kNames)
            if (caption && std::string_view(caption) == n.caption) return master ? n.master : n.slave;
        return nullptr;
    };
    int top = kFirstRow;
    plat::Font headingFont = font;
    headingFont.SetBold(true);
    // Master and slave are placed in the same pass at the same top, so the two boxes stay aligned
    // row by row.
    for (const Row& r : rows) {
        if (!r.master) {
            for (plat::GroupBox* box : {&MRadiometerStatus, &SRadiometerStatus}) {
                // StatusRowCaptions owns the labels. Each is allocated on its own, so the
                // reference taken next stays good when the vector grows and moves its pointers.
                StatusRowCaptions.push_back(std::make_unique<plat::Label>(box, r.caption));
                plat::Label& heading = *StatusRowCaptions.back();
                if (const char* name = name_of(r.caption, box == &MRadiometerStatus)) heading.SetName(name);
                heading.SetFont(headingFont);
                heading.SetBounds(10, top, 380, kRowHeight - 1);
            }
            // The heading leaves the loop body early, so it has to advance the position itself;
            // without this the next row would be drawn over it.
            top += kRowHeight;
            continue;
        }
        r.master->SetFont(font);
        r.slave->SetFont(font);
        for (plat::GroupBox* box : {&MRadiometerStatus, &SRadiometerStatus}) {
            plat::Label* caption = box == &MRadiometerStatus ? r.masterCaption : r.slaveCaption;
            // Captions that are members are only given their font and place; created ones are also
            // named here when the table has an entry for them.
            if (!caption) {
                StatusRowCaptions.push_back(std::make_unique<plat::Label>(box, r.caption));
                caption = StatusRowCaptions.back().get();
                if (const char* name = name_of(r.caption, box == &MRadiometerStatus)) caption->SetName(name);
            }
            caption->SetFont(font);
            caption->Place(plat::Alignment::Right, 10, top, 150, kRowHeight - 1);  // flush against its value
        }
        // The caption column ends at 10 + 150 = 160 and the value runs from 170 to 390, inside the
        // box's width of 400.
        r.master->SetBounds(170, top, 220, kRowHeight - 1);
        r.slave->SetBounds(170, top, 220, kRowHeight - 1);
        top += kRowHeight;
    }
    // Has to follow the loop, which gave these lists a height one less, like the other values.
    for (plat::ComboBox* c : {&MAR1Freqs, &SLR1Freqs, &MAR2Freqs, &SLR2Freqs}) c->SetHeight(kRowHeight);
    // After the loop top is the first free position below the last row, so the infrared boxes
    // follow the table when rows are added.
    for (plat::GroupBox* g : {&IRRGB_M, &IRRGB_S}) g->SetBounds(10, top + 4, 380, 54);
    IRTemp.SetBounds(10, 18, 170, 16);
    IRTemp_S.SetBounds(10, 18, 170, 16);
    IR2Temp_M.SetBounds(10, 34, 170, 16);
    IR2Temp_S.SetBounds(10, 34, 170, 16);
    // The indicators speak by colour alone, which Colour_Stability sets, so they carry no text.
    // Their tops are read back from the value panels of their rows, which the loop above must
    // already have placed.
    for (plat::Panel* p : {&TS1, &TS2, &TS1_S, &TS2_S}) p->SetCaption("");
    // The stability indicators sit at the right of their rows.
    TS1.SetBounds(360, TS1Panel.Top(), 24, kRowHeight - 2);
    TS2.SetBounds(360, TS2Panel.Top(), 24, kRowHeight - 2);
    TS1_S.SetBounds(360, TS1Panel_S.Top(), 24, kRowHeight - 2);
    TS2_S.SetBounds(360, TS2Panel_S.Top(), 24, kRowHeight - 2);
    MetPanel.SetBounds(414, 4, 396, 200);
    // The surface-sensor values of the master, each right of its caption. The second infrared
    // wavelength has the caption "IRT 2", which is shown and hidden with it.
    // The names the translations give the captions: the short sensor words of the design.
    struct Met_Row {
        // Null selects the existing label IRR2WLLB instead of creating one, so at most one row may
        // leave it out; a second would move that same label again.
        const char* caption;
        // Null leaves the created label without a name, as for "IRT 1".
        const char* name;
        plat::Label* value;
    };
    const Met_Row met[] = {{"Air Temperature:", "Label303", &MTempEnv2},
                           {"Air Pressure:", "Label301", &MBaro2},
                           {"Rel. Humidity:", "Label304", &MHumidity2},
                           {"Amb. Target:", "Label287", &MTempTarget2},
                           {"Elevation:", "Label281", &IElev},
                           {"Azimuth:", "Label282", &IAzi},
                           {"IRT 1", nullptr, &IRR1WL},
                           {nullptr, nullptr, &IRR2WL}};
    // Eight rows of 20 end at 24 + 8 * 20 = 184, within the panel's height of 200.
    int y = 24;
    for (const auto& [caption, name, value] : met) {
        plat::Label* captionLabel = &IRR2WLLB;
        if (caption) {
            StatusRowCaptions.push_back(std::make_unique<plat::Label>(&MetPanel, caption));
            captionLabel = StatusRowCaptions.back().get();
            if (name) captionLabel->SetName(name);
        }
        captionLabel->Place(plat::Alignment::Right, 10, y, 110, 18);
        value->SetBounds(124, y, 90, 18);
        y += 20;
    }
    // A second pair of indicators for the master's receivers, coloured together with TS1 and TS2
    // by the stability methods; the slave has no such pair.
    ITS1.SetBounds(220, 24, 24, 16);
    ITS2.SetBounds(250, 24, 24, 16);
    ITS1.SetCaption("");
    ITS2.SetCaption("");
    HostIPLb.SetBounds(414, 212, 60, 18);
    HostIP.SetBounds(480, 212, 150, 18);
    HostIPLb.Hide();
    HostIP.Hide();
    HostConfig.SetBounds(414, 238, 396, 316);
    MSBut.SetBounds(8, 24, 75, 25);
    MSBut.Hide();
    SlaveHKD.SetBounds(94, 24, 75, 25);
    // The slave's controls start out of reach; Start_Connection puts them back to this state at
    // the start of each attempt.
    SlaveHKD.SetEnabled(false);
    // Data formats, archiving and data directory, under the names the translations give them.
    struct Format_Row {
        // Caption and name are both required here: the loop below passes them on without a test
        // for null, unlike the rows of the surface sensors.
        const char* caption;
        const char* name;
        plat::Label* value;
    };
    const Format_Row formats[] = {
        {"ASCII Files:", "Label23", &ASCIIFileLB},   {"Suppress Binary:", "Label59", &SuppBinary},
        {"netCDF Files:", "Label29", &NetCDFFileLB}, {"BUFR Files:", "Label302", &BUFRFileLB},
        {"Archiving:", "Label24", &LBArchiveEna},    {"Archive Period:", "Label25", &LBArchivePeriod},
        {"Data Directory:", "Label50", &LBDatDir},
    };
    y = 58;
    for (const auto& [caption, name, value] : formats) {
        StatusRowCaptions.push_back(std::make_unique<plat::Label>(&HostConfig, caption));
        StatusRowCaptions.back()->SetName(name);
        StatusRowCaptions.back()->Place(plat::Alignment::Right, 4, y, 150, 16);
        value->SetBounds(160, y, 230, 16);
        y += 18;
    }
    // Fills the rest of the host box. After seven rows y is 58 + 7 * 18 = 184, so it starts at 188
    // and is 118 high. The lower edge stays at 306 whatever y is; a further row only makes the box
    // 18 shorter.
    Products.SetBounds(8, y + 4, 380, 310 - y - 8);
    // Channel-panel controls of the time series (the channel layouts place them).
    BRTCB.SetBounds(830, 16, 74, 20);
    ATNCB.SetBounds(830, 16, 74, 20);
    // The infrared chart's span list heads the value column left of the chart, as the frequency
    // list does beside the scan chart.
    IRTMonCB.SetBounds(8, 40, 70, 22);
    IRTMonCB.SetHint("time axis span");
    // Undoes the Hide that the constructor applied to this list.
    IRTMonCB.Show();
    // The housekeeping span list stands in the column left of the temperature chart.
    HKDTempsCB.SetHint("time axis span");
    HKDTempsCB.Show();
    for (plat::Button* b : {&UpBut, &DownBut, &UpButATN, &DownButATN}) b->SetBounds(0, 0, 22, 18);
    TryAccessRadBut.SetBounds(700, 4, 140, 22);
    TryAccessRadBut.Hide();

    Offline.OnExecute = [this] { OfflineExecute(); };
    Online.OnExecute = [this] { OnlineExecute(); };
    Connect.OnExecute = [this] { Start_Connection(); };
    SerConf.OnExecute = [] {
        // The window pointer is read when the action runs, not when it is bound, so the window may
        // be created later; while there is none the action does nothing.
        if (DefComPorts) DefComPorts->ShowForm();
    };
    // The measurement definition window, and from it the retrieval file editor.
    MeasureDef.OnExecute = [] {
        if (MeasDef) MeasDef->ShowForm();
    };
    // A hidden page draws no live profile: the one shown draws what it missed.
    MainRegister.OnPageShown = [](plat::TabSheet* page) { hidden_pages::Page_Shown(page); };
    StartTimer.OnTimer = [this] { StartTimerTimer(); };
    LocTimeDate.OnTimer = [this] { LocTimeDateTimer(); };
    MaConnecting.OnTimer = [this] { MaConnectingTimer(); };
    SlConnecting.OnTimer = [this] { SlConnectingTimer(); };
    RepeatLAN.OnTimer = [this] { RepeatLANTimer(); };
    TryAccessRadBut.OnClick = [this] { TryAccessRadButClick(); };
    BRTCB.OnChange = [this] { BRTCBChange(); };
    SENSCB.OnChange = [] { METChart.options_changed(); };
    IRTMonCB.OnChange = [this] { IRTMonCBChange(); };
    BLFreqList.OnChange = [this] { BLFreqListChange(); };
    BLBMonPB.OnDblClick = [this] { BLBMonPBDblClick(); };
    RichBLB.OnDblClick = [this] { RichBLBDblClick(); };
    HKDTempsCB.OnChange = [this] { HKDTempsCBChange(); };
    AngCB.OnChange = [this] { AngCBChange(); };
    ND.OnClick = [this] { NDClick(); };
    UpBut.OnClick = [this] { UpButClick(); };
    DownBut.OnClick = [this] { DownButClick(); };
    ATNCB.OnChange = [this] { ATNCBChange(); };
    UpButATN.OnClick = [this] { UpButATNClick(); };
    DownButATN.OnClick = [this] { DownButATNClick(); };
    butSwitchDbTau.OnClick = [this] { butSwitchDbTauClick(); };
    ATNLowLimit.OnExit = [this] { ATNLowLimitExit(); };
    ATNHighLimit.OnExit = [this] { ATNHighLimitExit(); };
    ATNYMax.OnExit = [this] { ATNYMaxExit(); };
    ATNPB.OnDblClick = [this] { ATNPBDblClick(); };
    RichATN.OnDblClick = [this] { RichATNDblClick(); };
    // Paging starts at the channels; a spectrum page is offered once a measurement has one.
    UpButATN.SetEnabled(false);
    DownButATN.SetEnabled(false);
    OnDblClick = [this] { FormDblClick(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](plat::CloseAction& action) { FormClose(action); };
    // Pairs each instrument model's menu action with the method that handles it, so a new model
    // needs one line here besides its action and its method.
    const std::pair<plat::Action*, void (TForm1::*)()> models[] = {
        {&QWVFENDRA, &TForm1::QWVFENDRAExecute},
        {&QWVSUMRIX, &TForm1::QWVSUMRIXExecute},
        {&QWVKOLVAR, &TForm1::QWVKOLVARExecute},
        {&QWV15U90, &TForm1::QWV15U90Execute},
        {&QWVLKOLVAR, &TForm1::QWVLKOLVARExecute},
        {&QWV150U90, &TForm1::QWV150U90Execute},
        {&QWV36U90, &TForm1::QWV36U90Execute},
        {&QWVLWP, &TForm1::QWVLWPExecute},
        {&QWVLWPU90, &TForm1::QWVLWPU90Execute},
        {&QWVBRINDO, &TForm1::QWVBRINDOExecute},
        {&QWVVESKKV, &TForm1::QWVVESKKVExecute},
        {&VESK183, &TForm1::VESK183Execute},
        {&VESK119, &TForm1::VESK119Execute},
        {&QWVTipping225, &TForm1::QWVTipping225Execute},
        {&QWVTipping225_340, &TForm1::QWVTipping225_340Execute},
        {&QWVLWPU7282, &TForm1::QWVLWPU7282Execute},
        {&QWVLWPFENDRA, &TForm1::QWVLWPFENDRAExecute},
        {&QWVLSUMRIX, &TForm1::QWVLSUMRIXExecute},
        {&QWVLSUM225_340, &TForm1::QWVLSUM225_340Execute}};
    // The handler is copied into the lambda by an initialiser, because a name from a structured
    // binding cannot be captured directly before C++20.
    for (const auto& [action, handler] : models)
        action->OnExecute = [this, handler = handler] { (this->*handler)(); };
    // The thermodynamic diagram choice: the radio buttons run their actions.
    const std::pair<plat::RadioButton*, plat::Action*> diagrams[] = {
        {&DTSkewT, &SelectSkewT}, {&DTTephi, &SelectTephi}, {&DTStueve, &SelectStueve}, {&DTEma, &SelectEma}};
    // The position in the table is the number handed to Select_Diagram_Projection: 0 for the
    // skew-T, 1 tephi, 2 Stueve, 3 Ema. Reordering the pairs would change what each choice
    // selects.
    for (int type = 0; type < 4; ++type) {
        diagrams[type].second->OnExecute = [this, type] { Select_Diagram_Projection(type); };
        // The button goes through the action, so both ways of choosing run the same code. The
        // action's address is copied, because the table itself is gone when this method returns.
        diagrams[type].first->OnClick = [action = diagrams[type].second] { action->Execute(); };
    }
}

// FormDestroy runs first, while the window is still registered as settings and instrument state.
// Each registration is withdrawn only if it is this object, so that closing a second main window
// leaves the first one's in force.
TForm1::~TForm1() {
    FormDestroy();
    if (&Current_Settings() == this) Use_Settings(nullptr);
    if (&Current_Instrument_State() == this) Use_Instrument_State(nullptr);
}

// The order carries dependencies: Create_Directories sets ProgramDir, from which
// Read_Main_Form_Size makes its file path, and Initial_Layout needs the width and height that this
// reads.
void TForm1::FormCreate() {
    Take_Instance_Lock();
    Language = 0;
    LoadedLanguage = 0;
    HostVersion = 8.42f;
    HostSubVersion = 1;
    RadSoftwareVersion = 8.42f;
    RadSoftwareSubVersion = 1;
    MDFFileCode = {830, 830};
    ShowSubVersion = 0;
    Build_Status_Control_Pairs();
    Create_Directories();
    Reset_Program_State();
    Fill_Default_Texts();
    Fill_Palette();
    Create_Fonts();
    Read_Main_Form_Size();
    Initial_Layout(MainWidth, MainHeight);
    // Set last, so that code which tests it finds directories, texts, fonts and layout in place.
    FormCreated = 1;
}

// The system-wide name makes a second running program visible. Finding it does not stop the start:
// the notice is shown, FirstInstance becomes 0 and FormCreate goes on. Every result other than
// AlreadyExists counts as the first instance.
void TForm1::Take_Instance_Lock() {
    const auto result = hMutex.Acquire("Orlenta");
    if (result == plat::NamedLock::Result::AlreadyExists) {
        MutexMessage.Show();
        MutexMessage.BringToFront();
        FirstInstance = 0;
    } else {
        FirstInstance = 1;
    }
}

void TForm1::Create_Directories() {
    // The base of all folders is the working directory at the start, which need not be the one
    // that holds the program file.
    ProgramDir = plat::fs::CurrentDirectory();
    // The names below are appended without a separator, so the path has to end in a slash; one
    // that already does, such as the root, does not get a second.
    if (ProgramDir.empty() || ProgramDir.back() != '/') ProgramDir += "/";
    // Single-level creation in this order: DATA exists before the folders inside it. A folder
    // that cannot be made is not reported; the file layer logs the later failures in it.
    auto make = [](const std::string& path) {
        if (!plat::fs::DirectoryExists(path)) plat::fs::CreateDirectory(path);
        // Takes the path without the slash and returns it with one, whether or not the folder
        // could be made, so the members can be joined with file names directly.
        return path + "/";
    };
    DataDir = make(ProgramDir + "DATA");
    TempDir = make(ProgramDir + "TEMP");
    QuicklooksDir = make(DataDir + "QUICKLOOKS");
    ObstaclesDir = make(DataDir + "OBSTACLES");
    CSDir = make(DataDir + "CS");
    RSDir = make(DataDir + "RS");
    MDFDir = make(ProgramDir + "MDF_MBF");
    RetrievalDir = make(ProgramDir + "RETRIEVALS");
    // Starts at the top of the data folder.
    CurrentDataDir = DataDir;
    // The returned path is dropped; only the folder itself is wanted here.
    make(ProgramDir + "RADIOMETER PC");
    AutoMDFDir = make(ProgramDir + "AutoMDF");
    // Calibration files share the AutoMDF folder; no separate one is made.
    CalibrationDir = AutoMDFDir;
}

// Puts flags, counters and selections to the values of a program without a connection. It selects
// entries by index, so the constructor must have filled the lists before.
void TForm1::Reset_Program_State() {
    ProductActive.fill(0);
    std::fill(CursorShown.begin(), CursorShown.begin() + 20, 0);
    SyncEventState.fill(1);
    SkipEndCommand = 0;
    AcqThreadsStarted = 0;
    AzimuthThreadStarted = 0;
    AccessErrorPending = 0;
    LastMeasStatus = -1;
    CursorCount = 0;
    LastClockSync = 0;
    CombMTemp.SetItemIndex(RAD.Temperature_Unit);
    MeasFinished = 0;
    StartupDone = 0;
    SystemEndRequested = 0;

    // An unconnected program offers only connecting, manual control and the viewers.
    for (plat::Action* a : {&SendCFG, &DataTrans, &LaunchMeasurement, &StopMeasurement, &ContinueMeasurement,
                            &EndMeasurement, &Online, &Offline, &AbsolutCal, &CutConnection})
        a->SetEnabled(false);
    for (plat::Action* a : {&ManualControl, &Connect, &Viewer}) a->SetEnabled(true);
    AutoMDFEnabled = 0;

    // Traced through the lists, the defaults are 5 seconds of integration, a gain calibration
    // every 5 minutes, a noise calibration every 30 minutes and a sky tipping every 240 minutes.
    GCSetIntTime.SetItemIndex(4);
    GCSetPeriod.SetItemIndex(2);
    NCSetPeriod.SetItemIndex(5);
    SCSetPeriod.SetItemIndex(6);
    // Index 4 is the span of 2000 s. These lists are also disabled, while the housekeeping list
    // after the loop gets the same span and is left usable.
    for (plat::ComboBox* spans : {&IRTMonCB, &CBHCB, &SENSCB, &LWPCB, &IWVCB}) {
        spans->SetItemIndex(4);
        spans->SetEnabled(false);
    }
    HKDTempsCB.SetItemIndex(4);

    GenNetCDF = GenASCII = SuppressBinary = GenBUFR = 0;
    ConcatDeleteHours = 0;
    QuicklookPeriod = 2;
    QuicklookEnabled = 0;
    QuicklookOverwrite = 1;
    QuicklookJPEG = 1;
    AutoConcatEnabled = 0;
    AutoViewerActive = 0;
    SkipEndQuery = 0;
    DetVoltsRecorded = -1;
    RAD.Connected = 0;
    SyncToRadClock = 1;
    AutoConnect = 0;
    DualTry = 1;
    ContourCursor = {-100, -100};
    ArchiveEnabled = 1;
    ArchiveDelay = 1;
    ArchiveDaily = 1;
    ArchiveNow = 0;
    // The program starts offline; OnlineExecute clears this together with StatusDisplayOff.
    OfflineMode = 1;
    // Zero makes the very first call of Check_Flash_Memory look at the free space instead of
    // waiting for a full round of calls.
    FlashCheckCount = 0;
    // Stands for the skew-T, the first entry of the diagram table in Build_Link_Controls.
    ThermoDiagramType = 0;
    METDisplayHours = LWPDisplayHours = IWVDisplayHours = 24;
    HumidityMode = 0;
    LineTestResult = {0, 0};
    SkyTipSuccess = {0, 0};
    MeasState = 0;
    MathLocation = PowLocation = 0;
    VendorIDFound = 0;
    SyncEventState.fill(1);
    TPBMaxHeight = 2000;
}

void TForm1::Fill_Default_Texts() {
    // The defaults have to be filled in before they are published, or the readers would be handed
    // the texts from before.
    Program_Texts().Fill_Defaults();
    Publish_Texts();
}

void TForm1::Fill_Palette() {
    ColorPalette = kPalette;
}

// ---- Connection display

void TForm1::Start_Connection() {
    // Index 0 is the master. The progress window opens only if a serial port or a TCP link is
    // chosen for it; the attempt itself is started at the end in either case.
    if (RAD.ComPortNumber[0] > 0 || ETHCOM.TCP_Selected[0]) {
        if (ConnStatus) {
            ConnStatus->Clear_Status();
            ConnStatus->ShowForm();
            // Draws the emptied window at once, so that it is on the screen before the connection
            // attempt begins.
            ConnStatus->Repaint();
        }
    }
    // Each attempt starts from the view of a master alone; all that a former slave had on display
    // is taken away first.
    SRadiometerStatus.Hide();
    Place_Calibration_Timing();
    SlaveHKD.SetEnabled(false);
    MSBut.Hide();
    if (Diag) {
        Diag->MSBut.Hide();
        Diag->SlaveStatus.Hide();
    }
    TTransData::Show_Slave_Button(false);
    if (AbsCal) AbsCal->MSBut.Hide();
    // Has to be cleared before Set_Slave_Controls, which derives the visibility of the switch
    // buttons from it; otherwise they would come back for a slave of the previous connection.
    RAD.Slave_Connected = 0;
    Set_Slave_Controls();
    RAD.Connected = 0;
    AutoConnect = 1;
    // Comes last, after the flags and the display are reset, so that nothing the attempt reports
    // is overwritten by the steps above.
    RAD.Start_Establish_COMs();
}

// Brings the diagnostics, calibration and transfer windows and the status bars back to the
// master's view. The first two may not exist yet and are then passed over.
void TForm1::Set_Slave_Controls() {
    if (Diag) {
        for (plat::Control* c :
             std::initializer_list<plat::Control*>{&Diag->MEmbeddedGB, &Diag->MReceiversGB, &Diag->MADiagPB})
            c->Show();
        for (plat::Control* c :
             std::initializer_list<plat::Control*>{&Diag->SEmbeddedGB, &Diag->SReceiversGB, &Diag->SLDiagPB})
            c->Hide();
        Diag->Switch_To(0);
        // The button names the instrument it would switch to, hence the slave's word while the
        // master is shown.
        Diag->MSBut.SetCaption(TextTable[layout_word::Slave]);
        Diag->MSBut.SetVisible(RAD.Slave_Connected != 0);
    }
    if (AbsCal) {
        AbsCal->MAAbsCalID.Show();
        AbsCal->MReceiverGB.Show();
        AbsCal->SLAbsCalID.Hide();
        AbsCal->SReceiverGB.Hide();
        AbsCal->Switch_To(0);
        AbsCal->MSBut.SetCaption(TextTable[layout_word::Slave]);
        const int model = RAD.Radiometer_Type[0];
        // The ambient target temperature is shown for model 4 and for models from 11 up; model 10,
        // for instance, hides it.
        AbsCal->AmbTarTemp.SetVisible(model == 4 || model > 10);
        AbsCal->MSBut.SetVisible(RAD.Slave_Connected != 0);
    }
    TTransData::Master_Alone();
    // Happens whatever RAD.Slave_Connected says, unlike the buttons above, so showing the second
    // bar for a slave has to come after this method.
    StatusBar2.Hide();
    StatusBar3.SetTop(StatusBar2.Top());
    for (int i = 3; i <= 5; ++i) StatusBar3.SetPanelText(i, "");
}

// Chooses the words put before the messages. With a pair the master's three prefixes are entries
// 252, 250 and 248, alone they are 256, 257 and 255; the slave's and the last one are the same in
// both sets. Text already in the first bar is not rewritten here, and a pair does not make the
// second bar visible.
void TForm1::Set_StatusBar_Captions(bool pair) {
    if (pair) {
        StatusBarPrefix = {TextTable[252], TextTable[253], TextTable[250], TextTable[251],
                           TextTable[248], TextTable[249], TextTable[254]};
        return;
    }
    StatusBarPrefix = {TextTable[256], TextTable[253], TextTable[257], TextTable[251],
                       TextTable[255], TextTable[249], TextTable[254]};
    StatusBar2.Hide();
    StatusBar3.SetTop(StatusBar2.Top());
    for (int i = 3; i <= 5; ++i) StatusBar3.SetPanelText(i, "");
}

namespace {
// Colours a receiver's stability indicators from its two status bits (stable, unstable).
void Colour_Stability(std::int32_t status, int bit, std::initializer_list<plat::Panel*> panels) {
    // The bit given means stable and the one above it unstable. For receiver 1 with bit 24, a
    // status of 0x01000000 gives green, 0x02000000 red and neither bit yellow. With both set the
    // two contradict each other and the panels keep their last colour.
    const bool stable = (status >> bit) & 1, unstable = (status >> (bit + 1)) & 1;
    if (stable && unstable) return;
    // The colour values have red in the lowest byte: 0x8000 is a dark green, 0xFF red and 0xFFFF
    // yellow.
    const plat::Color c = stable ? plat::Color(0x8000) : unstable ? plat::Color(0xFF) : plat::Color(0xFFFF);
    for (plat::Panel* p : panels) p->SetColor(c);
}
}  // namespace

// Receiver 1 uses bits 24 and 25, receiver 2 bits 26 and 27, in the master's and the slave's
// status word alike. Only the master has a second indicator to keep in step.
void TForm1::Show_Rec1_Stability(std::int32_t status) {
    Colour_Stability(status, 24, {&TS1, &ITS1});
}
void TForm1::Show_Rec2_Stability(std::int32_t status) {
    Colour_Stability(status, 26, {&TS2, &ITS2});
}
void TForm1::Show_Rec1_Stability_Slave(std::int32_t status) {
    Colour_Stability(status, 24, {&TS1_S});
}
void TForm1::Show_Rec2_Stability_Slave(std::int32_t status) {
    Colour_Stability(status, 26, {&TS2_S});
}

// Warns on the first call and then on every 3600th, so a lasting shortage does not raise a message
// each time. The counter counts calls, not time. A value of 19999 warns and 20000 does not; a
// value that turns low between two checks is reported at the next one.
void TForm1::Check_Flash_Memory(std::int32_t flashFree) {
    if (FlashCheckCount % 3600 == 0 && flashFree < 20000 && OKMess) {
        // A message still open is closed first, so that the warning replaces it.
        OKMess->Close();
        OKMess->SetColor(plat::colors::Yellow);
        OKMess->PMess(TextTable[546]);
        // The message window is shared, so its normal colour is put back for the messages that
        // follow.
        OKMess->SetColor(plat::colors::BtnFace);
    }
    // Advances even when no check was due or no message window exists, which keeps the rhythm of
    // the checks.
    ++FlashCheckCount;
}

void TForm1::Reset_File_Periods() {
    acquisition::Reset_File_Periods();
}

// Stops the online timer and locks the controls, but does not touch the connection flags in RAD.
// It and OnlineExecute are mirror images: each leaves just the opposite action enabled, and a flag
// added to one belongs in the other as well.
void TForm1::OfflineExecute() {
    StatusDisplayOff = 1;
    OfflineMode = 1;
    TimerOnline.SetEnabled(false);
    Offline.SetEnabled(false);
    Online.SetEnabled(true);
    Set_Control_States(false);
}

void TForm1::OnlineExecute() {
    StatusDisplayOff = 0;
    OfflineMode = 0;
    TimerOnline.SetEnabled(true);
    Offline.SetEnabled(true);
    Online.SetEnabled(false);
    Set_Control_States(true);
}

// The leading :: picks the free function of the same name; without it the method would call itself
// without end. The same holds for the other conversion methods below.
void TForm1::DecDeg_to_DegMinSec(float latitude, float longitude, int& latDeg, int& latMin, int& latSec,
                                 int& lonDeg, int& lonMin, int& lonSec) {
    ::DecDeg_to_DegMinSec(latitude, longitude, latDeg, latMin, latSec, lonDeg, lonMin, lonSec);
}

void TForm1::Create_Fonts() {
    // The two narrow fonts have an escapement of 900 and so write turned text; the other two run
    // level.
    hFontNarrow = MakeFont("Arial Narrow", -10, 5, 900, 400);
    hFontNarrow2 = MakeFont("Arial Narrow", -10, 5, 900, 400);
    hFontBodoni = MakeFont("Bodoni MT", -11, 5, 0, 400);
    hFontArial = MakeFont("Arial", -15, 8, 0, 400);
}

void TForm1::Read_Main_Form_Size() {
    const plat::Application& app = plat::Application::Instance();
    // The screen's size goes along with the file path, and the answer holds a mode besides the
    // width and height. FormCreate hands only the latter two to Initial_Layout.
    const TAppSize::Kept_Size k = TAppSize::Start_Size(ProgramDir + "MainFormSize.DAT", kContext,
                                                       app.ScreenWidth(), app.ScreenHeight());
    MainSizeMode = k.Mode;
    MainWidth = k.Width;
    MainHeight = k.Height;
}

// A signed 32-bit count of seconds from the start of 2001 reaches into January 2069, which bounds
// the dates that can be converted.
void TForm1::Sec2001_to_DateTime(std::int32_t s, int& year, int& month, int& day, int& hour, int& minute,
                                 int& second) {
    ::Sec2001_to_DateTime(s, year, month, day, hour, minute, second);
}

// The first argument is named as a year counted from 2000, whereas Sec2001_to_DateTime gives the
// full year that the date entry window prints with four digits; converting there and back has to
// allow for this.
std::int32_t TForm1::DateTime_to_Sec2001(int yearFrom2000, int month, int day, int hour, int minute,
                                         int second) {
    return ::DateTime_to_Sec2001(yearFrom2000, month, day, hour, minute, second);
}

void TForm1::Set_Host_Clock(int year, int month, int day, int hour, int minute, int second) {
    ::Set_Host_Clock(year, month, day, hour, minute, second);
}
