// The main window: the program-wide state that every window, thread and service reads through
// Form1 (the settings the data core reads among it, as Program_Settings), the sample time
// conversions, and the main window's own controls.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/DefaultTexts.h"
#include "base/ProgramSettings.h"
#include "base/SampleTime.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "commands/MeasurementReadouts.h"
#include "link/InstrumentState.h"
#include "platform/Action.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/InstanceLock.h"
#include "platform/Menu.h"
#include "platform/StatusBar.h"
#include "platform/Sync.h"
#include "platform/Timer.h"
#include "shell/ChannelBitmaps.h"
#include "shell/MainWindowPanels.h"

// The start timer (100 ms) is the first part of the main window to be made, so that its time
// runs while the rest of the window and the other windows are made. Its time-out still arrives
// through the message loop only, once every window exists. It is precise: the start sequence
// waits for nothing else, and a coarse timer may fire up to 5 ms off.
namespace panel_commands {
struct Controls;
}

struct MainWindowStartTimer {
    explicit MainWindowStartTimer(bool enabled) : StartTimer(100, enabled, plat::Timer::Accuracy::Precise) {}
    plat::Timer StartTimer;
};

class TForm1 : public MainWindowStartTimer,
               public Program_Settings,
               public Instrument_State,
               public plat::Form,
               public MainWindowPanels,
               public MeasurementReadouts {
  public:
    // Set by the program entry for the main window it makes: that window's start timer runs
    // from its construction. The constructor takes the setting back, so a window made for a
    // test starts nothing by itself.
    static bool StartTimerOnCreation;

    TForm1();
    ~TForm1() override;

    void FormCreate() override;

    // ---- Sample times: seconds since 2001-01-01 00:00:00 (no state; any thread may call), as
    // base/SampleTime.h converts them.
    static void Sec2001_to_DateTime(std::int32_t s, int& year, int& month, int& day, int& hour, int& minute,
                                    int& second);
    static std::int32_t DateTime_to_Sec2001(int yearFrom2000, int month, int day, int hour, int minute,
                                            int second);
    // Sets the PC clock to the given UTC moment (full year); a refusal is ignored.
    static void Set_Host_Clock(int year, int month, int day, int hour, int minute, int second);

    // ---- Text table
    void Fill_Default_Texts();

    // ---- Connection display
    // Starts a new connection: the connecting-status window, the master view, then a port scan.
    void Start_Connection();
    // Puts the main window and the link windows into the master view (no slave).
    void Set_Slave_Controls();
    // Status-bar prefixes for a master/slave pair or one radiometer.
    void Set_StatusBar_Captions(bool pair);
    void Show_Rec1_Stability(std::int32_t status);
    void Show_Rec2_Stability(std::int32_t status);
    void Show_Rec1_Stability_Slave(std::int32_t status);
    void Show_Rec2_Stability_Slave(std::int32_t status);
    void Check_Flash_Memory(std::int32_t flashFree);
    // Configures the windows for the slot's model code (applies the model table first).
    void Configure_For_Instrument(int slot);
    // Fills the channel lists of the windows from RAD (the lists arrive with the live displays).
    void Fill_Frequency_Lists();
    void Redraw_All_Displays();
    // The master's reported operation mode: status word, measurement state, the halt and end
    // commands, and the end of a measurement the radiometer finished by itself.
    void Update_Measurement_Status(int operationMode);
    // The mode words of the status bars from RAD.Operation_Mode (master, slave).
    void Show_Master_Operation_Mode();
    void Show_Operation_Mode();
    // Joins a measurement the master runs already (after connecting); counts its calls.
    void Resume_Running_Measurement();
    void Reset_Measurement_Controls();
    void Reset_File_Periods();
    void Set_Control_States(bool enable);
    void OfflineExecute();
    void OnlineExecute();
    // Degrees, minutes and seconds of the absolute values of a position.
    static void DecDeg_to_DegMinSec(float latitude, float longitude, int& latDeg, int& latMin, int& latSec,
                                    int& lonDeg, int& lonMin, int& lonSec);
    void StartTimerTimer();
    void Read_Startup_Settings();

    // ---- Start-up and shut-down (TForm1Startup.cpp)
    // Takes the first keyboard message kept back since the program started; an Escape key-down
    // opens the start-up settings editor.
    void Check_Escape_Key();
    void Start_Master_Threads();
    void Show_Data_Format_Labels();
    // Shows T550 when the language's translation file is missing (the parser of the file itself
    // arrives with the localisation).
    void Language_File_Parser();
    std::string Translation_File() const;
    void FormCloseQuery(bool& canClose);
    void FormClose(plat::CloseAction& action);
    // The system asks the program to end (a shut-down, a closed terminal, Ctrl+C): the window
    // closes without the question; before the start-up sequence is through it closes at its end.
    void End_By_System();
    // Asks the worker threads of the main window to end (slave, azimuth drive, master, in this
    // order), waits for them and clears their slots; then releases the drawing surfaces.
    void FormDestroy();
    void Stop_Worker_Threads();
    void Release_Surfaces();
    void Build_Thermodynamic_Diagrams();
    // ---- Thermodynamic diagram page (TForm1ThermoDiagram.cpp): the set-up of each projection
    //      (its background copied into SkewHidden, its two axis strips, the captions), the
    //      projection selectors, the Tpp button and the pointer read-out, whose CursorShown entry
    //      is SkewCursorSlot.
    static constexpr int SkewCursorSlot = 8;
    void Setup_SkewT_Diagram();
    void Setup_Tephigram();
    void Setup_Stueve_Diagram();
    void Setup_Emagram();
    // The set-up routine of projection type 0 .. 3 (others: nothing).
    void Setup_Diagram_Projection(std::int32_t type);
    // The layout resized the projections' background images: each is drawn anew when next shown.
    void Diagram_Backgrounds_Resized();
    void Select_Diagram_Projection(std::int32_t type);
    void TppButClick();
    void SkewPBMouseMove(const plat::ShiftState& shift, int x, int y);
    void SkewCursorMouseMove(int x, int y);
    void SkewCursor2MouseMove(int x, int y);
    void Wire_Thermodynamic_Diagram();
    void Check_AbsCal_File();
    void FormDblClick();
    void TryAccessRadButClick();
    // View options of the "BTs" page, handed to BRTWin.
    void BRTCBChange();
    void IRTMonCBChange();
    void BLFreqListChange();
    // The scan chart and its list of plotted points take each other's place.
    void BLBMonPBDblClick();
    void RichBLBDblClick();
    void AngCBChange();
    void HKDTempsCBChange();
    void NDClick();
    void UpButClick();
    void DownButClick();
    // View options of the "Attenuation" page, handed to ATNWin.
    void ATNCBChange();
    void UpButATNClick();
    void DownButATNClick();
    void butSwitchDbTauClick();
    // The attenuation spectrum window's limits: frequency ends (GHz) and the top of the value
    // axis (dB), checked, written back and applied on leaving the edit.
    void ATNLowLimitExit();
    void ATNHighLimitExit();
    void ATNYMaxExit();
    // The attenuation spectrum's channel list shown over the chart, and hidden again.
    void ATNPBDblClick();
    void RichATNDblClick();
    void MaConnectingTimer();
    void SlConnectingTimer();
    // The application's message hook: true (handled) for the screen saver's system command.
    static bool Block_Screen_Saver(unsigned message, std::uintptr_t wParam);

    // ---- Layout of the monitor panels (TForm1Layout.cpp)
    // redrawFollows: Redraw_All_Displays follows at once (the start-up sequence) and draws every
    // live chart anew from its start ranges, so the layout leaves those charts to it.
    void Layout_Panels(int width, int height, bool redrawFollows = false);
    // Places the calibration timing group again after the slave's group came or went.
    void Place_Calibration_Timing();
    // Sets bit 0x04 in a display thread's request byte and wakes the thread.
    static void Request_Relayout(std::uint8_t& flags, plat::Event& wake);
    float PageFactorX = 1;   // fx
    float PageFactorY = 1;   // fy
    float ChartFactorZ = 1;  // hz of the "Time Series" page

    // ---- Off-screen drawing surfaces (ChannelBitmaps.cpp)
    void Create_24h_Bitmaps();
    void Create_TimeSeries_Bitmaps();
    void Create_IRT_Bitmaps();
    void Create_BRT_Bitmaps();
    void Create_ATN_Bitmaps();
    void Create_STA_Bitmaps();
    void Create_HKD_Bitmaps();
    void Create_Hovmoeller_Bitmaps();
    ChannelSurfaces ChannelBitmaps;
    std::array<std::uint8_t, SG_COUNT> BitmapsCreated{};

    // ---- Instrument model (TForm1Model.cpp)
    void Select_Instrument_Model();
    // Sets the master's model code and applies it (the model actions).
    void Choose_Instrument_Model(int code);
    void QWVFENDRAExecute();
    void QWVSUMRIXExecute();
    void QWVKOLVARExecute();
    void QWV15U90Execute();
    void QWVLKOLVARExecute();
    void QWV150U90Execute();
    void QWV36U90Execute();
    void QWVLWPExecute();
    void QWVLWPU90Execute();
    void QWVBRINDOExecute();
    void QWVVESKKVExecute();
    void VESK183Execute();
    void VESK119Execute();
    void QWVTipping225Execute();
    void QWVTipping225_340Execute();
    void QWVLWPU7282Execute();
    void QWVLWPFENDRAExecute();
    void QWVLSUMRIXExecute();
    void QWVLSUM225_340Execute();
    plat::Action QWVFENDRA, QWVSUMRIX, QWVKOLVAR, QWV15U90, QWVLKOLVAR, QWV150U90, QWV36U90, QWVLWP,
        QWVLWPU90, QWVBRINDO, QWVVESKKV, VESK183, VESK119, QWVTipping225, QWVTipping225_340, QWVLWPU7282,
        QWVLWPFENDRA, QWVLSUMRIX, QWVLSUM225_340;
    // The caption and enabled state of the "Configuration" menu, whose items are the model
    // actions (an edition locks it).
    plat::Action Configuration1;

    // ---- Clock timer and quicklooks (TForm1Clock.cpp)
    void LocTimeDateTimer();
    // Writes the quicklook images of the selected diagrams for the moment given.
    void Export_Quicklooks(const plat::DateTimeParts& t);
    // The picture of a quicklook diagram code (0 to 58); null when the code has none.
    plat::BitmapPtr Quicklook_Picture(int code);
    static const char* Quicklook_Name(int code);
    // The local clock the timer reads (tests set their own).
    plat::DateTimeParts (*Local_Clock)() = &plat::Clock::LocalNow;
    plat::Timer LocTimeDate{1000, false};
    // While the disk is full: "Disk full: N samples waiting for DIR" in the message panel of the
    // status bar and in a warning box that shows it; the panel's former text comes back once
    // nothing waits any longer.
    void Show_Disk_Full();
    std::string DiskFullPanel;        // the panel's text while it tells of the full disk
    std::string PanelBeforeDiskFull;  // the panel's text before

    // ---- Steps of creation whose own work grows with later parts of the program.
    void Build_Status_Control_Pairs();
    void Initial_Layout(int width, int height);

    // ---- Status control pairs: [pair - 1][slot], master control in slot 0 (StatusControls.cpp)
    static constexpr int StatusPairCount = 56;
    std::array<std::array<plat::Control*, 2>, StatusPairCount> StatusControls{};

    // ---- Single-instance lock
    plat::NamedLock hMutex;
    std::uint8_t FirstInstance = 0;

    // ---- Versions and format codes
    std::int32_t HostSubVersion = 0;
    std::int32_t ShowSubVersion = 0;
    float RadSoftwareVersion = 0;
    std::int32_t RadSoftwareSubVersion = 0;
    std::array<std::int32_t, 2> MDFFileCode{};

    // ---- Language and edition
    std::int32_t Language = 0;
    // The language whose texts are in force (English, 0, until a translation file was read). A
    // choice whose file is missing falls back to it, so the configuration never stores a
    // language that cannot be loaded.
    std::int32_t LoadedLanguage = 0;
    std::string VendorName;

    // ---- Texts
    std::array<std::string, 7> StatusBarPrefix;
    std::string MainCaption;
    // The program's text table (base/TextTable.h) under the main window's names: TextTable[n] is
    // text Tn and FormatTexts[n] format Fn; index 0 is unused.
    std::array<std::string, DefaultTexts::TextCount + 1>& TextTable = Program_Texts().Texts;
    std::array<FormatText, DefaultTexts::FormatCount + 1>& FormatTexts = Program_Texts().Formats;

    // ---- Data-format, quicklook and archiving switches
    std::int32_t QuicklookEnabled = 0;
    std::int32_t QuicklookPeriod = 0;
    std::int32_t QuicklookOverwrite = 0;
    std::int32_t QuicklookJPEG = 0;
    std::int32_t ArchiveEnabled = 0;
    std::int32_t ArchiveDaily = 0;
    std::int32_t ArchiveDelay = 0;
    std::int32_t ArchiveNow = 0;

    // ---- Connection settings
    // The start-up settings' scan switch: the start looks for the radiometers' ports.
    std::int32_t ScanForCOMs = 1;
    std::int32_t DualTry = 0;
    std::int32_t OfflineMode = 0;
    std::int32_t LastClockSync = 0;

    // ---- Measurement state
    std::int32_t MeasState = 0;
    std::int32_t LastMeasStatus = 0;
    std::uint8_t SkipEndQuery = 0;
    std::uint8_t MeasFinished = 0;    // the end is reported as finished, not terminated
    std::uint8_t SkipEndCommand = 0;  // the end sends no end command to the master
    std::uint8_t AutoMDFEnabled = 0;
    std::int32_t FlashCheckCount = 0;
    std::array<std::int32_t, 2> SkyTipSuccess{};

    // ---- Start-up and error flags
    std::uint8_t FormCreated = 0;
    std::uint8_t StartupDone = 0;
    std::uint8_t SystemEndRequested = 0;  // the system asked the program to end

    // ---- Display settings
    std::int32_t ThermoDiagramType = 0;
    std::int32_t IWVDisplayHours = 0;
    std::int32_t LWPDisplayHours = 0;
    std::int32_t METDisplayHours = 0;
    std::int32_t HumidityMode = 0;
    std::int32_t TPBMaxHeight = 0;
    // The boundary-layer diagram's y-axis dialog writes its limits and switch here (the top height
    // it sets is TPBMaxHeight).
    float TPBYAxisMin = 0, TPBYAxisMax = 0;
    std::int32_t TPBYAxisAuto = 0;
    std::array<std::int32_t, 2> ContourCursor{};
    std::array<std::int32_t, 39> CursorShown{};
    std::int32_t CursorCount = 0;
    // The surface-sensor read-outs' entries of CursorShown, one per chart place (chart mod 3; the
    // wind charts share the places of pressure and temperature).
    static constexpr int MonitorCursorSlot = 27, MainCursorSlot = 17;
    // The "2D-Maps" page's read-outs: the three sky maps, then the three Hovmoeller diagrams.
    static constexpr int MapsCursorSlot = 33;
    std::span<std::int32_t, 3> MonitorCursorShown{CursorShown.data() + MonitorCursorSlot, 3};
    std::span<std::int32_t, 3> MainCursorShown{CursorShown.data() + MainCursorSlot, 3};

    // ---- Window size
    std::int32_t MainSizeMode = 0;
    std::int32_t MainWidth = 0;
    std::int32_t MainHeight = 0;

    // ---- Shared helpers: small services, the edition, help and the windows opened from here
    // Relative humidity (%) of air with an absolute humidity (g/m3) at a temperature (K).
    float calc_relative_humidity(float absoluteHumidity, float kelvin);
    // A long path cut for a label: its root, "...", and its end from a separator on.
    static void Shorten_Path(const std::string& path, std::string& out, int maxLength);
    // Replaces a directory in which no file can be written by the program directory.
    void test_directory(std::string& directory);
    void BlinkTimer();
    void ToggleSubVersExecute();
    void ListEventStatusExecute();
    // Edition: the marker file found, then its texts applied to the windows.
    void Detect_Edition();
    void Apply_Edition();
    void Analyze_Vendor_ID();
    void get_new_line(std::string& line);
    void Load_Vendor_Icon(const std::string& iconFile);
    std::string VendorURL;
    std::string RadiosondeURL;
    int VendorFileHandle = -1;
    // Help in the language (and edition) folder, and the main window's help buttons.
    std::string Help_Folder() const;
    void DisplayHelp(const std::string& topic);
    void ButDiagVertClick();
    void BitBtn1Click();
    void InfoHKDClick();
    void InterSiteExecute();
    void LocalSettingsExecute();
    void ScreenSizeExecute();
    // Model choice and languages an edition locks.
    plat::Action ChangeInstr, Lang_German, Lang_French, Lang_Spanish, Lang_Italian, Lang_Korean;
    plat::Action Lang_English{"Lang_English"}, Lang_Chinese{"Lang_Chinese"};
    plat::Timer Blink{250, false};
    plat::Timer ClearCursor{50, false};
    // The Continue tool button and its two images, between which it blinks.
    static constexpr std::int32_t ContinueImage = 10, ContinueBlinkImage = 72;
    plat::ToolButton* ContButton = nullptr;
    std::int32_t ContButtonImage = ContinueImage;
    void Show_Continue_Image(std::int32_t image);

    // ---- Colour palette of the time-height fields (0x00BBGGRR)
    static constexpr int PaletteSize = 54;
    std::array<plat::Color, PaletteSize> ColorPalette{};
    // The palette colour at an index; indexes below or above the scale take its ends.
    plat::Color Palette_At(int index) const { return ColorPalette[std::clamp(index, 0, PaletteSize - 1)]; }

    // ---- Shared fonts of the display routines
    plat::Font hFontNarrow;
    plat::Font hFontNarrow2;
    plat::Font hFontBodoni;
    plat::Font hFontArial;

    // ---- The Execute buttons of the automatic calibrations: start code 20 (gain), 21 (noise) or
    // 22 (sky tipping) to the master and to a connected slave; the three buttons stay grey until a
    // data package reports no calibration in progress.
    void Start_Calibration_Now(std::uint8_t code);

    // ---- Retrieval source of the LWP and IWV products (0 LWP, 1 IWV): set, the product's
    // retrieval takes its brightness temperatures from the spectrum; clear, from the sample. The
    // button of the product shows "BRT" while it is set and "SPC" while it is clear; the level-2
    // thread enables it once the product's retrieval channels are all found in the spectrum.
    void Set_Retrieval_Source(int product, bool fromSpectrum);
    plat::Button* Retrieval_Source_Button(int product);

    // ---- Controls
    plat::Button LWPSPCbut{&LWPGB, "SPC"}, IWVSPCbut{&IWVGB, "SPC"};
    plat::Panel MutexMessage;
    plat::ComboBox CombMTemp;
    plat::ComboBox GCSetIntTime;
    plat::ComboBox GCSetPeriod;
    plat::ComboBox NCSetPeriod;
    plat::ComboBox SCSetPeriod;
    plat::ComboBox IRTMonCB;
    plat::ComboBox CBHCB;
    plat::ComboBox SENSCB;
    plat::ComboBox LWPCB;
    plat::ComboBox IWVCB;
    plat::ComboBox HKDTempsCB;
    // Contour levels of the 24-hour panels (kept in text order), and the obstacle azimuth ranges
    // of the live Hovmoeller diagrams with their on/off panels.
    plat::ComboBox AHContours{&AbsHContGroup}, RHContours{&RelHContGroup}, TPContours{&TContGroup},
        LPRContours{&LContGroup};
    plat::Edit ObstRang1Min_Hv{this, "0"}, ObstRang1Max_Hv{this, "0"};
    plat::Edit ObstRang2Min_Hv{this, "0"}, ObstRang2Max_Hv{this, "0"};
    plat::Edit ObstRang3Min_Hv{this, "0"}, ObstRang3Max_Hv{this, "0"};
    plat::Panel ObstRang1Max_ON_OFF{this}, ObstRang2Max_ON_OFF{this}, ObstRang3Max_ON_OFF{this};

    // ---- Connection display: timers, status bars, status pairs and link controls
    plat::Timer TimerOnline{1000, false};
    plat::Timer MeasurementTimer{200, false};
    plat::StatusBar StatusBar1{this};
    plat::StatusBar StatusBar2{this};
    plat::StatusBar StatusBar3{this};
    std::int32_t StatusDisplayOff = 1;
    std::int32_t ResumeCount = 0;
    plat::GroupBox MRadiometerStatus{&StatusArea, "Master Radiometer"};
    plat::GroupBox SRadiometerStatus{&StatusArea, "Slave Radiometer"};
    plat::Label M_ID_L1{&MRadiometerStatus}, S_ID_L1{&SRadiometerStatus};
    plat::Label MAVersion{&MRadiometerStatus}, SLVersion{&SRadiometerStatus};
    plat::Label MACable{&MRadiometerStatus}, SLCable{&SRadiometerStatus};
    plat::Label RTCStatus_M{&MRadiometerStatus}, RTCStatus_S{&SRadiometerStatus};
    plat::Label MRecStatus{&MRadiometerStatus}, SRecStatus{&SRadiometerStatus};
    plat::Label GPSStatus{&MRadiometerStatus}, GPSStatus_S{&SRadiometerStatus};
    plat::Label GPSPos_M{&MRadiometerStatus}, GPSPos_S{&SRadiometerStatus};
    plat::Label UpdatePos_M{&MRadiometerStatus}, UpdatePos_S{&SRadiometerStatus};
    plat::Label UpdateSync_M{&MRadiometerStatus}, UpdateSync_S{&SRadiometerStatus};
    plat::Label MMainContr{&MRadiometerStatus}, SMainContr{&SRadiometerStatus};
    plat::Label MStepperContr{&MRadiometerStatus}, SStepperContr{&SRadiometerStatus};
    plat::Label MCalStepLb{&MRadiometerStatus, "Cal. Stepper:"},
        SCalStepLb{&SRadiometerStatus, "Cal. Stepper:"};
    plat::Label MCalMirContr{&MRadiometerStatus}, SCalMirContr{&SRadiometerStatus};
    plat::Label MIRRStatus{&MRadiometerStatus}, SIRRStatus{&SRadiometerStatus};
    plat::Label IRR2Status_M{&MRadiometerStatus}, IRR2Status_S{&SRadiometerStatus};
    plat::Label MRadAzi{&MRadiometerStatus}, SRadAzi{&SRadiometerStatus};
    plat::Label MMetStat{&MRadiometerStatus}, SMetStat{&SRadiometerStatus};
    plat::Label MADOMCap{&MRadiometerStatus}, SLDOMCap{&SRadiometerStatus};
    plat::Label MElev{&MRadiometerStatus}, SElev{&SRadiometerStatus};
    plat::Label MElevIR{&MRadiometerStatus}, SElevIR{&SRadiometerStatus};
    plat::Label MAzi{&MRadiometerStatus}, SAzi{&SRadiometerStatus};
    plat::Label MTempRec1{&MRadiometerStatus}, STempRec1{&SRadiometerStatus};
    plat::Panel TS1Panel{&MRadiometerStatus}, TS1Panel_S{&SRadiometerStatus};
    plat::Label MTempRec2{&MRadiometerStatus}, STempRec2{&SRadiometerStatus};
    plat::Panel TS2Panel{&MRadiometerStatus}, TS2Panel_S{&SRadiometerStatus};
    plat::Label MTempTarget{&MRadiometerStatus}, STempTarget{&SRadiometerStatus};
    plat::Label MTempEnv{&MRadiometerStatus}, STempEnv{&SRadiometerStatus};
    plat::Label MBaro{&MRadiometerStatus}, SBaro{&SRadiometerStatus};
    plat::Label MHumidity{&MRadiometerStatus}, SHumidity{&SRadiometerStatus};
    plat::Label WindSp{&MRadiometerStatus}, WindSp_SL{&SRadiometerStatus};
    plat::Label WindD{&MRadiometerStatus}, WindD_SL{&SRadiometerStatus};
    plat::Panel TS1{&MRadiometerStatus}, TS1_S{&SRadiometerStatus};
    plat::Panel TS2{&MRadiometerStatus}, TS2_S{&SRadiometerStatus};
    plat::Label RadDate{&MRadiometerStatus}, RadDate_S{&SRadiometerStatus};
    plat::Label MRain{&MRadiometerStatus}, SRain{&SRadiometerStatus};
    plat::Label BLScan_M{&MRadiometerStatus}, BLScan_S{&SRadiometerStatus};
    plat::Label MGainCal{&MRadiometerStatus}, SGainCal{&SRadiometerStatus};
    plat::Label MNoiseCal{&MRadiometerStatus}, SNoiseCal{&SRadiometerStatus};
    plat::Label MTippingCal{&MRadiometerStatus}, STippingCal{&SRadiometerStatus};
    // Captions of the rows that the instrument model shows or hides.
    plat::Label TRec1LB_M{&MRadiometerStatus, "Rec. 1 Temp.:"},
        TRec1LB_S{&SRadiometerStatus, "Rec. 1 Temp.:"};
    plat::Label TRec2LB_M{&MRadiometerStatus, "Rec. 2 Temp.:"},
        TRec2LB_S{&SRadiometerStatus, "Rec. 2 Temp.:"};
    plat::Label Rec1StabLB_M{&MRadiometerStatus, "Rec. 1 Stability:"},
        Rec1StabLB_S{&SRadiometerStatus, "Rec. 1 Stability:"};
    plat::Label Rec2StabLB_M{&MRadiometerStatus, "Rec. 2 Stability:"},
        Rec2StabLB_S{&SRadiometerStatus, "Rec. 2 Stability:"};
    plat::Label AmbTarLB_M{&MRadiometerStatus, "Amb. Target:"},
        AmbTarLB_S{&SRadiometerStatus, "Amb. Target:"};
    plat::Label ElevStepLB_M{&MRadiometerStatus, "Elev. Stepper:"},
        ElevStepLB_S{&SRadiometerStatus, "Elev. Stepper:"};
    plat::Label RelHumLB_M{&MRadiometerStatus, "Relative Humidity:"},
        RelHumLB_S{&SRadiometerStatus, "Relative Humidity:"};
    plat::Label WindSpLB_M{&MRadiometerStatus, "Wind Speed:"}, WindSpLB_S{&SRadiometerStatus, "Wind Speed:"};
    plat::Label WindDirLB_M{&MRadiometerStatus, "Wind Direction:"},
        WindDirLB_S{&SRadiometerStatus, "Wind Direction:"};
    plat::Label RainFLB_M{&MRadiometerStatus, "Rain Flag:"}, RainFLB_S{&SRadiometerStatus, "Rain Flag:"};
    // Channel frequencies of the receivers and the infrared radiometer group of each radiometer.
    plat::ComboBox MAR1Freqs{&MRadiometerStatus}, SLR1Freqs{&SRadiometerStatus};
    plat::ComboBox MAR2Freqs{&MRadiometerStatus}, SLR2Freqs{&SRadiometerStatus};
    plat::GroupBox IRRGB_M{&MRadiometerStatus, "Infrared Radiometer(s)"},
        IRRGB_S{&SRadiometerStatus, "Infrared Radiometer(s)"};
    plat::Label IRTemp{&IRRGB_M}, IRTemp_S{&IRRGB_S};
    plat::Label IR2Temp_M{&IRRGB_M}, IR2Temp_S{&IRRGB_S};
    plat::GroupBox MetPanel{&StatusArea, "Surface Sensors"};
    plat::Label MTempEnv2{&MetPanel}, MBaro2{&MetPanel}, MHumidity2{&MetPanel}, MTempTarget2{&MetPanel};
    plat::Panel ITS1{&MetPanel}, ITS2{&MetPanel};
    plat::Label IElev{&MetPanel}, IAzi{&MetPanel};
    plat::Label IRR1WL{&MetPanel}, IRR2WL{&MetPanel};
    plat::Label IRR2WLLB{&MetPanel, "IRT 2"};  // caption of IRR2WL
    plat::Label HostIPLb{&StatusArea, "Host IP:"}, HostIP{&StatusArea};
    // The host configuration: the slave switches, the data formats, archiving and data
    // directory, and the list of the products measured.
    plat::GroupBox HostConfig{&StatusArea, "Host Configuration"};
    plat::Button MSBut{&HostConfig, "Slave"};
    plat::Button SlaveHKD{&HostConfig, "Slave HKD"};
    plat::ComboBox BRTCB{&TiSeGB}, ATNCB{&ATNTiSeGB};
    plat::Button UpBut{&TiSeGB, "+"}, DownBut{&TiSeGB, "-"}, UpButATN{&ATNTiSeGB, "+"},
        DownButATN{&ATNTiSeGB, "-"};
    std::vector<std::unique_ptr<plat::Label>> StatusRowCaptions;
    // The monitor panels' command controls (calibration timing, legend, stability info), made
    // and bound by this window: each main window holds its own, so a second window made and
    // ended beside the first leaves the first one's controls in place.
    std::unique_ptr<panel_commands::Controls> PanelControls;
    // Data formats and directory of the status page, and its list of the products measured.
    plat::Label ASCIIFileLB{&HostConfig}, SuppBinary{&HostConfig}, NetCDFFileLB{&HostConfig},
        BUFRFileLB{&HostConfig};
    plat::Label LBArchiveEna{&HostConfig}, LBArchivePeriod{&HostConfig}, LBDatDir{&HostConfig};
    plat::ListBox Products{&HostConfig};
    // Shown by the TCP client while this PC is a secondary client of a host PC.
    plat::Button TryAccessRadBut{&ClientArea, "&Try to Access Rad."};
    plat::Timer MaConnecting{100, false};
    plat::Timer SlConnecting{100, false};
    std::array<std::int32_t, 2> ConnectAnimCount{};
    // Repeats a failed TCP request once, five seconds later (armed by the TCP client).
    plat::Timer RepeatLAN{5000, false};
    void RepeatLANTimer();

    // ---- Measurement control: sending a batch, launching, halting, continuing and ending a
    // measurement, and the measurement timer that paces a single radiometer's data packages
    // (TForm1Measurement.cpp)
    void Wire_Measurement_Commands();
    void SendCFGExecute();
    void LaunchMeasurementExecute();
    void StopMeasurementExecute();
    void StopMeasurementNPExecute();
    void ContinueMeasurementExecute();
    void EndMeasurementExecute();
    void CutConnectionExecute();
    void MeasurementTimerTimer();
    void TimerOnlineTimer();
    void Prepare_Measurement_Start();
    void Clear_Measurement_End_Report();
    // The utility thread's answer to an end command: confirmed when the radiometer took it.
    // Once every end command of the last end has its answer, the end is reported, and only
    // when each was confirmed (a failed one shows the communication-error window instead).
    void Measurement_End_Confirmed(int slot, bool confirmed);
    void Report_Measurement_End();
    // End commands sent and not answered yet, per radiometer; the end's report waits for them.
    std::array<std::uint8_t, 2> EndCommandAwaited{};
    std::uint8_t EndReportPending = 0;   // an end waits for its answers before it is reported
    std::uint8_t EndReportFailed = 0;    // one of them failed: the end is not reported
    std::uint8_t EndReportFinished = 0;  // reported as finished, not terminated

    // ---- Control states of the connection and of a measurement (ControlStateSets.cpp)
    // Commands, panels and pages of a running and of a halted measurement.
    void Set_Running_Controls();
    void Set_Halted_Controls();
    // state: 0 idle, 1 running, 2 halted.
    void Apply_Measurement_Controls(int state);
    // The Status label: the word of MeasState, or any text, in the colour given.
    void Show_Measurement_State(plat::Color colour);
    // `entry`: the text-table entry the text is, 0 for a text of no entry.
    void Show_Status_Label(const std::string& text, plat::Color colour, int entry = 0);
    // Ends the blinking of the Continue button and leaves it with its own image.
    void Stop_Blinking();
    // Halting, ending and cutting stop the measurement timer for good: the communication-error
    // window, should it be open, does not start it again when it resumes the link.
    void Stop_Measurement_Timer();

    // ---- The shell's own commands, their shortcuts, the help buttons and the diagram read-outs
    // (TForm1Actions.cpp)
    void Wire_Shell_Commands();
    void ConcatFilesExecute();
    // Hides the read-outs of the diagrams the pointer has left; stops itself when none is left.
    void ClearCursorTimer();
    // The surface-sensor switches: the monitor's hours, its reset (after the question), the two
    // wind switches and the temperature unit.
    void Wire_Met_Controls();
    void METResetClick();
    void TogWindButClick();
    void Tog24WindButClick();
    // Switches the LWP offset correction of the master's level-2 thread and shows the offset.
    void LWPOffsDblClick();
    // Runs the enabled action whose shortcut the key is; true when one ran.
    bool Run_Shortcut(int key, const plat::ShiftState& shift);
    plat::Action ConcatFiles{"&Concatenate Files", "Concatenate Data Files"};
    plat::Action ScreenSize{"Application Size", "Change Application Dimensions"};
    plat::Action InterSite{"Internet Site"};
    plat::Action LocalSettings{"Local Settings"};
    plat::Action ListEventStatus{"List Event Status", "Event Status Display"};
    plat::Action ToggleSubVers{"Toggle Sub-Version Number"};
    // Help buttons of the status page (status group, host configuration) and the housekeeping
    // page (in the margin left of the temperature chart).
    plat::Button ButDiagVert{&MRadiometerStatus, "?"};
    plat::Button BitBtn1{&HostConfig, "?"};
    plat::Button InfoHKD{&HKDTGB, "?"};
    // Read-out labels beside the pointer: profile monitors, spectrum windows, 24-hour contour
    // panels, and the time labels of the brightness-temperature and attenuation channel charts.
    plat::Label ProfCursor{&TabSheet5}, ProfCursor2{&TabSheet5};
    plat::Label TBCursor{&TabSheet2}, TBCursor2{&TabSheet2};
    plat::Label ACursor{&TabSheet3}, ACursor2{&TabSheet3};
    plat::Label CurTime{&TiSeGB}, ACurTime{&ATNTiSeGB};
    // The IWV and LWP charts of the "Time Series" page share one pair; each 24-hour strip has its
    // own.
    plat::Label TSCursor{&TabSheet4}, TSCursor2{&TabSheet4};
    plat::Label IWVCursor{&TabSheet3}, IWVCursor2{&TabSheet3};
    plat::Label LWPCursor{&TabSheet3}, LWPCursor2{&TabSheet3};

    // ---- Actions of the menus and tool bar
    plat::Action MeasureDef{"&Measurement Definition", "Define Measurement Parameter Files (MDF and MBF)"};
    plat::Action SendCFG;
    plat::Action DataTrans;
    plat::Action LaunchMeasurement;
    plat::Action StopMeasurement;
    plat::Action StopMeasurementNP;  // halting without the question; on no menu
    plat::Action ContinueMeasurement;
    plat::Action EndMeasurement;
    plat::Action Online;
    plat::Action Offline;
    plat::Action AbsolutCal;
    plat::Action ManualControl;
    plat::Action Connect;
    plat::Action Viewer;
    plat::Action AdjustAzimuth;
    plat::Action SerConf;
    plat::Action CutConnection;
    plat::Action Quit{"Quit"};
    plat::Action SaveConfiguration, DataDirectory, TransLev2{"TransLevel2"}, FreqShift, CalHistory,
        ActualSamples, AutoMDF, AllenVar{"AllenVar"}, AbsCalHistory{"&Absolute Calibration History"};
    // The list conversions of stored files.
    plat::Action ASCII, ConvNetCDF, ConvBUFR, ConvBRT;
    // The viewers of stored files ("&Open File" and the tool bar's open drop-down); OpenBT is
    // on no menu.
    plat::Action OpenTPC, OpenBTPC, OpenHPC, OpenLPR, OpenO2L, OpenWVL, OpenBRT, OpenBLB, OpenLWP, MapLWP,
        HovLWP, OpenIWV, MapIWV, HovIWV, OpenDelay, OpenIRT, MapIRT, HovIRT, OpenCBH, OpenSENS, OpenSTA,
        OpenBT, OpenHKD;
    // Gives ToolButton20 its caption; the button only drops OpenPopUp down.
    plat::Action OpenDataFiles{"Open"};

    // ---- Commands that open the other windows of the program (TForm1Windows.cpp)
    void Wire_Window_Commands();
    void QuitExecute();
    void SaveConfigurationExecute();
    void CalHistoryExecute();
    void DataTransExecute();
    void AbsolutCalExecute();
    void Stop_Detector_Voltage_Monitoring(bool switch_mode_off);
    // The list conversions (0 ASCII, 1 netCDF, 2 BUFR, 3 BRT to WVL/OLC): refused while one
    // runs, else the file-list window asked for the kind and shown.
    void Start_List_Conversion(int kind);

    // ---- Menus, context menu, tool bar and the action list of the shortcuts (TForm1Menus.cpp)
    void Build_Menus();
    plat::ActionList ActionList1;
    plat::MainMenu MainMenu1{this};
    plat::PopupMenu ContextPU{this};
    plat::PopupMenu ChangeInstPopUp;  // the models, dropped down by the tool button of ChangeInstr
    plat::PopupMenu OpenPopUp;        // the viewers, dropped down by ToolButton20
    plat::ToolBar ShortCuts{&ClientArea};
    plat::ToolButton* ToolButton20 = nullptr;

  private:
    void Take_Instance_Lock();
    void Create_Directories();
    void Reset_Program_State();
    void Fill_Palette();
    void Create_Fonts();
    void Read_Main_Form_Size();
    void Build_Link_Controls();
    void Bind_Readouts();
};

extern TForm1* Form1;
