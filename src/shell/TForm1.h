// The main window: the program-wide state that every window, thread and service reads through
// Form1, the sample time conversions, and the main window's own controls.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/InstanceLock.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "shell/DefaultTexts.h"
#include "shell/TextFormat.h"

class TForm1 : public plat::Form {
public:
    TForm1();
    ~TForm1() override;

    void FormCreate() override;

    // ---- Sample times: seconds since 2001-01-01 00:00:00 (no state; any thread may call).
    static void Sec2001_to_DateTime(std::int32_t s, int& year, int& month, int& day, int& hour, int& minute,
                                    int& second);
    // yearFrom2000 is the year minus 2000.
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
    void Update_Measurement_Status(int operationMode);
    void Show_Operation_Mode();
    // Joins a measurement the master runs already (arrives with the measurement control);
    // counts its calls meanwhile.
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

    // ---- Steps of creation whose own work grows with later parts of the program.
    void Build_Status_Control_Pairs();
    void Initial_Layout(int width, int height);

    // ---- Single-instance lock
    plat::NamedLock hMutex;
    std::uint8_t FirstInstance = 0;

    // ---- Versions and format codes
    float HostVersion = 0;
    std::int32_t HostSubVersion = 0;
    std::int32_t ShowSubVersion = 0;
    float RadSoftwareVersion = 0;
    std::int32_t RadSoftwareSubVersion = 0;
    std::array<std::int32_t, 2> MDFFileCode{};

    // ---- Language and edition
    std::int32_t Language = 0;
    std::int32_t VendorIDFound = 0;
    std::string VendorName;
    std::string VendorModel;

    // ---- Directories (each ending with "/")
    std::string ProgramDir;
    std::string DataDir;
    std::string CurrentDataDir;
    std::string TempDir;
    std::string QuicklooksDir;
    std::string ObstaclesDir;
    std::string CSDir;
    std::string RSDir;
    std::string MDFDir;
    std::string RetrievalDir;
    std::string AutoMDFDir;
    std::string CalibrationDir;

    // ---- Texts
    std::array<std::string, 7> StatusBarPrefix;
    std::string MainCaption;
    // TextTable[n] is text Tn and FormatTexts[n] format Fn; index 0 is unused.
    std::array<std::string, DefaultTexts::TextCount + 1> TextTable;
    std::array<FormatText, DefaultTexts::FormatCount + 1> FormatTexts;

    // ---- Data-format, quicklook and archiving switches
    std::int32_t GenNetCDF = 0;
    std::int32_t GenASCII = 0;
    std::int32_t SuppressBinary = 0;
    std::int32_t GenBUFR = 0;
    std::int32_t QuicklookEnabled = 0;
    std::int32_t QuicklookPeriod = 0;
    std::int32_t QuicklookOverwrite = 0;
    std::int32_t QuicklookJPEG = 0;
    std::int32_t ArchiveEnabled = 0;
    std::int32_t ArchiveDaily = 0;
    std::int32_t ArchiveDelay = 0;
    std::int32_t ArchiveNow = 0;
    std::int32_t AutoConcatEnabled = 0;
    std::int32_t ConcatDeleteHours = 0;

    // ---- Connection settings
    std::int32_t AutoConnect = 0;
    std::int32_t SyncToRadClock = 0;
    std::int32_t DualTry = 0;
    std::int32_t OfflineMode = 0;
    std::int32_t LastClockSync = 0;
    std::array<std::int32_t, 2> LineTestResult{};

    // ---- Measurement state
    std::int32_t MeasState = 0;
    std::int32_t LastMeasStatus = 0;
    std::uint8_t SkipEndQuery = 0;
    std::uint8_t EndByInstrument = 0;
    std::uint8_t NoEndCommand = 0;
    std::array<std::uint8_t, 30> ProductActive{};
    std::int32_t DetVoltsRecorded = 0;
    std::int32_t AutoViewerActive = 0;
    std::uint8_t AutoMDFEnabled = 0;
    std::uint8_t AcqThreadsStarted = 0;
    std::uint8_t AzimuthThreadStarted = 0;
    std::int32_t FlashCheckCount = 0;
    std::array<std::int32_t, 2> SkyTipSuccess{};
    std::array<std::uint8_t, 20> RetrievalSource{};

    // ---- Start-up and error flags
    std::uint8_t FormCreated = 0;
    std::uint8_t StartupDone = 0;
    std::uint8_t AccessErrorPending = 0;

    // ---- Synchronisation mirrors: 1 while the event is set, 0 while reset
    std::array<std::uint8_t, 100> SyncEventState{};

    // ---- Display settings
    std::int32_t ThermoDiagramType = 0;
    std::int32_t IWVDisplayHours = 0;
    std::int32_t LWPDisplayHours = 0;
    std::int32_t METDisplayHours = 0;
    std::int32_t HumidityMode = 0;
    std::int32_t TPBMaxHeight = 0;
    std::array<std::int32_t, 2> ContourCursor{};
    std::array<std::int32_t, 33> CursorShown{};
    std::int32_t CursorCount = 0;
    std::int32_t MathLocation = 0;
    std::int32_t PowLocation = 0;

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
    plat::Timer Blink{250, false};
    plat::Timer ClearCursor{50, false};
    std::int32_t ContButtonImage = 10;  // image index of the Continue tool button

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

    // ---- Controls
    plat::Panel MutexMessage;
    plat::Timer StartTimer;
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

    // ---- Connection display: timers, status bars, status pairs and link controls
    plat::Timer TimerOnline{1000, false};
    plat::Timer MeasurementTimer{200, false};
    plat::StatusBar StatusBar1{this};
    plat::StatusBar StatusBar2{this};
    plat::StatusBar StatusBar3{this};
    std::int32_t StatusDisplayOff = 1;
    std::int32_t ResumeCount = 0;
    plat::GroupBox MRadiometerStatus{this, "Master Radiometer"};
    plat::GroupBox SRadiometerStatus{this, "Slave Radiometer"};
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
    plat::GroupBox MetPanel{this, "Surface Sensors"};
    plat::Label MTempEnv2{&MetPanel}, MBaro2{&MetPanel}, MHumidity2{&MetPanel}, MTempTarget2{&MetPanel};
    plat::Panel ITS1{&MetPanel}, ITS2{&MetPanel};
    plat::Label IElev{&MetPanel}, IAzi{&MetPanel};
    plat::Label IRR1WL{&MetPanel}, IRR2WL{&MetPanel};
    plat::Label IRTMonitorIRT2{&MetPanel, "IRT 2"};
    plat::Label HostIPLb{this, "Host IP:"}, HostIP{this};
    plat::Panel AutoCalibTiming{this};
    plat::Button MSBut{this, "Slave"};
    plat::Button SlaveHKD{this, "Slave HKD"};
    plat::ComboBox BRTCB{this}, ATNCB{this};
    plat::Button UpBut{this, "+"}, DownBut{this, "-"}, UpButATN{this, "+"}, DownButATN{this, "-"};
    std::vector<std::unique_ptr<plat::Label>> StatusRowCaptions;

    // ---- Actions of the menus and tool bar
    plat::Action SendCFG;
    plat::Action DataTrans;
    plat::Action LaunchMeasurement;
    plat::Action StopMeasurement;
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

  private:
    void Take_Instance_Lock();
    void Create_Directories();
    void Reset_Program_State();
    void Fill_Palette();
    void Create_Fonts();
    void Read_Main_Form_Size();
    void Build_Link_Controls();
};

extern TForm1* Form1;
