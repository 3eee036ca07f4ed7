// The "Continuous File Generation of Current Samples" window and the settings of the current-sample
// files it edits: the global switch, the naming, content, conversion and archiving options, the
// station data, and per product its switch, file interval and shifting-average length. Every
// choice is stored the moment it is made; the intervals, averaging lengths and the switches held
// twice go into use only when a run starts (Reset_CS_Files, Apply_CS_Settings).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/Sync.h"
#include "products/common/CurrentSampleSettings.h"

class TContFileGeneration : public plat::Form {
  public:
    TContFileGeneration();
    ~TContFileGeneration() override;

    // ---- Settings (the configuration file keeps all but the in-use copies)
    // Those the live products read are theirs (products/common/CurrentSampleSettings.h).
    std::int32_t& CSEnabled = CSSettings.CSEnabled;
    std::int32_t& MaxAltitude = CSSettings.MaxAltitude;
    std::int32_t& OneSamplePerFile = CSSettings.OneSamplePerFile;
    std::int32_t& GenASCII = CSSettings.GenASCII;
    std::int32_t& FileOverwrite = CSSettings.FileOverwrite;
    std::int32_t& AltitudeASL = CSSettings.AltitudeASL;
    std::int32_t& GenNetCDF = CSSettings.GenNetCDF;
    std::int32_t& GenBUFR = CSSettings.GenBUFR;
    std::int32_t& AppendRH = CSSettings.AppendRH;  // relative-humidity block in the humidity-profile file
    std::int32_t SplineLowLimit = 1200;            // m, as the user states it (kept and reported only)
    std::int32_t& StationAltitude = CSSettings.StationAltitude;
    std::string StationName = "Observatory Site";
    std::int32_t ConcatArchived = 0;  // concatenate archived current-sample files, as chosen
    std::int32_t ArchiveCSFiles = 0;  // archive current-sample files, as chosen
    // The three switches above as in use since the last start of a run.
    std::int32_t& AppendRHActive = CSSettings.AppendRHActive;
    std::int32_t ConcatArchivedActive = 0;
    std::int32_t ArchiveCSFilesActive = 0;
    // Samples of the shifting average per product as chosen (see Current_Sample_Settings).
    std::array<std::int32_t, 12>& ShiftSamples = CSSettings.ShiftSamples;

    // The longest station name kept: what the configuration file reader takes back.
    static constexpr std::size_t StationNameLimit = 1000;
    // The station name for readers on other threads (the export workers): a whole copy, never a
    // text half replaced. The window replaces it through Set_Station_Name.
    std::string Station_Name() const;
    void Set_Station_Name(const std::string& name);

    // Restarts the current-sample accumulation of the live products (measurement launch,
    // take-over, replay start): a period under way is dropped.
    void Reset_CS_Files();
    // Puts the chosen intervals, shifting-average lengths and the switches held twice in use.
    void Apply_CS_Settings();
    // What of that is this window's own: the boundary-layer averaging list held at one sample
    // and the archiving switches.
    void Use_Window_Settings();

    // ---- Controls
    plat::GroupBox GroupBox1{this, "File Directory"};
    plat::DirectoryListBox DirectoryListBox1{&GroupBox1};
    plat::DriveComboBox DriveComboBox1{&GroupBox1};
    plat::CheckBox EnaCurrSamp{this, "Enable Current Sample File Generation"};
    plat::CheckBox AddASCII{this, "ASCII"}, AddNetCDF{this, "netCDF"}, AddBUFR{this, "BUFR"};
    plat::CheckBox AppendRelH{this, "Append Rel. Humidity to HP-File"};
    plat::CheckBox OneSampleCB{this, "One Sample / File"};
    plat::CheckBox FileOverwriteCB{this, "File Overwrite (Name: CS.XXX)"};
    plat::CheckBox ArchiveCS{this, "Archive"}, ConcatArchFiles{this, "Concat. archived files"};
    plat::Button Button1{this, "Close"};
    plat::Button Button2{this, "Add Settings to CS.CFG"};

    plat::GroupBox GroupBox19{this, "List of Products"};
    plat::GroupBox GroupBox22{this, "File Interval"};
    plat::GroupBox GroupBox2{this, "Shifting Average"};
    plat::CheckBox BRTCB{&GroupBox19, "BRT"}, BLBCB{&GroupBox19, "BLB"}, LWPCB{&GroupBox19, "LWP"},
        IWVCB{&GroupBox19, "IWV"}, ATNCB{&GroupBox19, "ATN"}, HPCCB{&GroupBox19, "HPC"},
        TPCCB{&GroupBox19, "TPC / CMP.TPC"}, TPBCB{&GroupBox19, "TPB"}, HKDCB{&GroupBox19, "HKD"},
        METCB{&GroupBox19, "MET"}, IRRCB{&GroupBox19, "IRT / CBH"};
    plat::ComboBox RepBRT{&GroupBox22}, RepBLB{&GroupBox22}, RepLWP{&GroupBox22}, RepIWV{&GroupBox22},
        RepATN{&GroupBox22}, RepHPC{&GroupBox22}, RepTPC{&GroupBox22}, RepTPB{&GroupBox22},
        RepHKD{&GroupBox22}, RepMET{&GroupBox22}, RepIRR{&GroupBox22};
    plat::ComboBox ShiftBRT{&GroupBox2}, ShiftBLB{&GroupBox2}, ShiftLWP{&GroupBox2}, ShiftIWV{&GroupBox2},
        ShiftATN{&GroupBox2}, ShiftHPC{&GroupBox2}, ShiftTPC{&GroupBox2}, ShiftTPB{&GroupBox2},
        ShiftHKD{&GroupBox2}, ShiftMET{&GroupBox2}, ShiftIRR{&GroupBox2};

    plat::Label Label12{this, "Max. Alt.: "};
    plat::Edit MaxAlt{this, " 10000 m"};
    plat::Label Label14{this, "CMP.TPC Cubic Spline Lower Limit:"};
    plat::Edit CSCSLowLimit{this, " 1200 m"};
    plat::Label Label16{this, "Station Alt.: "};
    plat::Edit StationAlt{this, " 175 m"};
    plat::Label Label15{this, "Station:"};
    plat::Edit StationN{this};
    plat::CheckBox aslUnits{this, "Altitude Axis in asl units"};
    plat::CheckBox MetSwissForm{this, "M.Swiss Format"};
    plat::Button BitBtn7{this, "Help"};

    // ---- Handlers (public: the window's events and the tests run them)
    void FormShow();
    void StationNExit();
    void MaxAltExit();
    void StationAltExit();
    void CSCSLowLimitExit();
    void DirectoryListBox1Change();
    void Button1Click();
    // Appends a report of the settings to "CS.CFG" in the program directory.
    void Button2Click();
    void BitBtn7Click();

  private:
    // One product's row: its switch, interval and averaging lists, the live object's members
    // they store into, and the window's averaging member (null where the length is fixed at 1).
    struct Product_Row {
        const char* ReportLabel;
        plat::CheckBox* Box;
        plat::ComboBox* Interval;
        plat::ComboBox* Averaging;
        std::int32_t* ProductOn;
        std::int32_t* ChosenInterval;
        std::int32_t* ChosenAveraging;
    };
    // The rows in the order of the report (LWP, IWV, ATN, BRT, HKD, HPC, TPC, TPB, BLB, MET, IRT).
    std::vector<Product_Row> Rows;

    void Place_Controls();
    void Connect_Handlers();
    void Fill_Product_Lists();
    void Number_Edit_Exit(plat::Edit& edit, std::int32_t& member, std::int32_t low, std::int32_t high,
                          const char* rewriteFormat);

    mutable plat::CriticalSection StationLock;
};

extern TContFileGeneration* ContFileGeneration;
