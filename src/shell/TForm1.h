// The main window: the program-wide state that every window, thread and service reads through
// Form1, the sample time conversions, and the main window's own controls.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/InstanceLock.h"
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

private:
    void Take_Instance_Lock();
    void Create_Directories();
    void Reset_Program_State();
    void Fill_Palette();
    void Create_Fonts();
    void Read_Main_Form_Size();
};

extern TForm1* Form1;
