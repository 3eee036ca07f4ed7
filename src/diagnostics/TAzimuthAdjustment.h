// The "Azimuth Adjustment" window: the positions of the Sun, the Moon, the planets and a fixed
// star, which the master's utility thread refreshes once a second while the window is shown
// (utility code 3); the station position with its archive of named locations
// (LocationArchive.cpp); and the scan across the Sun that shows how far the azimuth positioner's
// zero direction is turned away from true north (AziAdjustScan).
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "diagnostics/AzimuthScanChart.h"
#include "diagnostics/HeldActions.h"
#include "link/Radiometer.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/Timer.h"

class AziAdjustScan;

class TAzimuthAdjustment : public plat::Form {
  public:
    TAzimuthAdjustment();

    // The positioner of the selected radiometer.
    plat::Label ElevLb{this, "Elevation:"};
    plat::Panel Elev{this};
    plat::Label AziLb{this, "Azimuth:"};
    plat::Panel Azi{this};
    plat::Label RecLb{this, "Receiver:"};
    plat::ComboBox Rec{this};  // channel whose signal is scanned

    // Object positions, elevation / azimuth (counted counter-clockwise from north).
    plat::GroupBox GroupBox1{this, "Object Position (EL/AZ)"};
    plat::Label SolarLb{&GroupBox1, "Sun:"};
    plat::Panel SolarPos{&GroupBox1};
    plat::Label MoonLb{&GroupBox1, "Moon:"};
    plat::Panel MoonPos{&GroupBox1};
    plat::Label MercuryLb{&GroupBox1, "Mercury:"};
    plat::Panel MercuryPos{&GroupBox1};
    plat::Label VenusLb{&GroupBox1, "Venus:"};
    plat::Panel VenusPos{&GroupBox1};
    plat::Label MarsLb{&GroupBox1, "Mars:"};
    plat::Panel MarsPos{&GroupBox1};
    plat::Label JupiterLb{&GroupBox1, "Jupiter:"};
    plat::Panel JupiterPos{&GroupBox1};
    plat::Label SaturnLb{&GroupBox1, "Saturn:"};
    plat::Panel SaturnPos{&GroupBox1};
    plat::Label UranusLb{&GroupBox1, "Uranus:"};
    plat::Panel UranusPos{&GroupBox1};
    plat::Label NeptuneLb{&GroupBox1, "Neptune:"};
    plat::Panel NeptunePos{&GroupBox1};
    plat::Label FixedStarLb{&GroupBox1, "Fixed Star:"};
    plat::Panel FixedStarPos{&GroupBox1};
    plat::Label CCWLb1{&GroupBox1, "Azimuth counted CCW:"};
    plat::Label CCWLb2{&GroupBox1, "0\xC2\xB0: North, 90\xC2\xB0: West"};
    plat::Label CCWLb3{&GroupBox1, "180\xC2\xB0: South, 270\xC2\xB0: East"};
    // The fixed star: right ascension and declination in degrees, and the same in hours (degrees),
    // minutes and seconds.
    plat::Label RALb{&GroupBox1, "Right Ascension:"};
    plat::Edit AstroRA{&GroupBox1, "100.00\xC2\xB0"};
    plat::Edit RAh{&GroupBox1, "6h"};
    plat::Edit RAm{&GroupBox1, "40'"};
    plat::Edit RAs{&GroupBox1, "0.0\""};
    plat::Label DeclLb{&GroupBox1, "Declination:"};
    plat::Edit AstroDecl{&GroupBox1, "50.00\xC2\xB0"};
    plat::Edit DECd{&GroupBox1, "50\xC2\xB0"};
    plat::Edit DECm{&GroupBox1, "0'"};
    plat::Edit DECs{&GroupBox1, "0.0\""};

    // The station position of the selected radiometer and the location archive.
    plat::GroupBox GroupBox24{this, "Location on Earth"};
    plat::Label LongLb{&GroupBox24, "GPS Long.:"};
    plat::Edit LongDeg{&GroupBox24}, LongMin{&GroupBox24}, LongSec{&GroupBox24}, LongEW{&GroupBox24};
    plat::Label LatLb{&GroupBox24, "GPS Lat.:"};
    plat::Edit LatDeg{&GroupBox24}, LatMin{&GroupBox24}, LatSec{&GroupBox24}, LatNS{&GroupBox24};
    plat::Label LocationLb{&GroupBox24, "Location:"};
    plat::Edit Location{&GroupBox24};
    plat::Label LocArchiveLb{&GroupBox24, "Location Archive:"};
    plat::ComboBox LocArchive{&GroupBox24};
    plat::Button AddToArchiveBut{&GroupBox24, "Add"};
    plat::Button OverwriteEntryBut{&GroupBox24, "Overwrite"};
    plat::Button DelFromArchiveBut{&GroupBox24, "Delete"};

    // Moment of the last position computation.
    plat::Label DateLb{this, "GPS Date:"};
    plat::Panel Date{this};
    plat::Label TimeLb{this, "GPS Time:"};
    plat::Panel Time{this};

    // The scan and its result.
    plat::Label AziScanSpanLb{this, "Azi. Scan Span:"};
    plat::ComboBox AziScanSpan{this};
    plat::Label FullRangeLb{this, "(full range)"};
    plat::Label MisAlignLb{this, "Misalignm.:"};
    plat::Panel MisAlign{this};
    plat::Label MisAlignNoteLb{this, "(Real Azimuth -- Pos. Azimuth)"};
    plat::PaintBox IWVMonPB{this};
    plat::Bitmap IWVMonHidden;
    plat::Button StartScan{this, "&Start Scan"};
    plat::Button MSBut{this, "&Slave"};
    plat::Button BitBtn7{this, "&Help"};
    plat::Button CloseBut{this, "&Close"};
    plat::Label CancelLb{this, "<CTRL+C>: CANCEL"};
    plat::Action CANCEL{"CANCEL"};
    plat::ActionList ActionList1;

    // Asks the master's utility thread for fresh positions; started by the first answer.
    plat::Timer SunPos{1000, false};

    // The radiometer slot the window works on (0 master, 1 slave).
    std::int32_t Selected_MS = 0;
    // Steps of the scan being started, and the vertical range the chart was last drawn with.
    std::int32_t Scan_Steps = 0;
    float Chart_Range = 0.0f;
    // The span of the scan being started (degrees), for the chart's azimuth axis.
    float Scan_Span = 0.0f;
    // The scan thread last started; it frees itself when it ends.
    AziAdjustScan* Scan_Thread = nullptr;
    // Set by CANCEL, read and cleared by the scan thread.
    std::atomic<bool> Cancel_Requested{false};
    // The Sun's position last computed by the utility thread, which writes it from its own thread.
    std::atomic<float>& Sun_Elevation = RAD.Sun_Elevation;
    std::atomic<float>& Sun_Azimuth = RAD.Sun_Azimuth;

    void FormShow();
    void FormClose();
    // The main window's commands disabled while the window is shown.
    Held_Actions Held;
    void SunPosTimer();
    void MSButClick();
    void StartScanClick();
    void CANCELExecute();
    void BitBtn7Click();

    // ---- Station position
    void Apply_Longitude();
    void Apply_Latitude();
    void Show_Location();
    void Check_LongDeg();
    void Check_LongMin();
    void Check_LongSec();
    void Check_LongEW();
    void Check_LatDeg();
    void Check_LatMin();
    void Check_LatSec();
    void Check_LatNS();
    void LocationExit();

    // ---- Fixed star
    void Check_AstroRA();
    void Check_AstroDecl();
    void Check_RAh();
    void Check_RAm();
    void Check_RAs();
    void Check_DECd();
    void Check_DECm();
    void Check_DECs();

    // ---- Location archive (LocationArchive.cpp)
    void LoadLocationArchive();
    void get_new_position_from_archive();
    void LocArchiveChange();
    void LocArchiveDblClick();
    void AddToArchiveButClick();
    void OverwriteEntryButClick();
    void DelFromArchiveButClick();

    // ---- Scan
    // The step width of a span (degrees) and the number of steps that covers it.
    static float Scan_Step_Width(float span);
    static std::int32_t Scan_Step_Count(float span);
    void Start_Scan_Thread(int steps, float span);
    // Draws samples[0..last_index] into the chart (main thread).
    void Plot_Scan_Samples(int last_index, const float* samples);
    void Show_Misalignment(float degrees);
    void IWVMonPBPaint();

  private:
    void Place_Controls();
    void Name_Controls();
    void Wire_Entries();
    void Show_Slot_Caption();
    // The empty chart of the window as made, drawn when the chart is first shown or drawn on:
    // a window never opened takes no picture.
    void Draw_Waiting_Chart();
    scan_chart::View Chart_View(float min, float range) const;
    std::optional<scan_chart::View> Waiting_Chart;
};

extern TAzimuthAdjustment* AzimuthAdjustment;

// The archive of named station positions next to the program.
constexpr const char* LocationArchiveFile = "LOCATION.ARC";
